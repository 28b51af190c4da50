/*
 * Builds the armory: a lit stand high above the camp for the weapon's model, and the flat screen
 * over it with browsing arrows, markers, a buy panel, an upgrade panel and two pop-ups.
 * BuildArmoryScreen runs it all and wires each part into an ArmoryView, left in `screens.armory`.
 * The stand starts with one empty, inactive slot per weapon; the view gets MakeArmoryModel to fill
 * a slot and WeaponTemplate's prefabs for working copies. ArmoryStage joins the two halves,
 * holding the stage, both cameras and the part of the screen that the panels leave free. The
 * layout counts in a canvas 1080 high.
 */
#include "scenes/menu/MenuScreens.h"

#include "menus/ArmoryView.h"
#include "menus/WeaponInfoViews.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/models/MeshBuilder.h"
#include "platform/models/Model.h"
#include "platform/render/Camera.h"
#include "platform/render/Font.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Factory.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "profile/WeaponNames.h"
#include "scenes/WeaponAssembly.h"
#include "scenes/art/WeaponArt.h"
#include "scenes/art/WeaponView.h"
#include "scenes/menu/ArmoryStage.h"
#include "scenes/menu/MenuKit.h"

#include <filesystem>
#include <type_traits>
#include <utility>
#include <vector>

using namespace engine::ui;
using namespace engine::ui::style;
using engine::Color;
using engine::GameObject;
using engine::Transform;

namespace
{
constexpr float kPanelWidth = 680;
constexpr float kPanelTop = 200;
// Runs from kPanelTop down to a margin of kSpace6 above the bottom edge. The buy and upgrade
// panels both use it, so they cover the same area.
constexpr float kPanelHeight = 1080 - kPanelTop - kSpace6;
// The width left between the panel's side paddings; full-width buttons and the slot rows take it
// whole.
constexpr float kInner = kPanelWidth - 2 * kSpace5;
/// Where the stand is: high over the camp, clear of its geometry and of its shadows.
constexpr glm::vec3 kStagePlace{0, 300, 0};

/// The browse order: pistols and revolvers, submachine guns, shotguns, rifles, marksman
/// rifles, sniper rifles and the crossbow, launchers, then the melee weapons.
constexpr std::string_view kBrowseOrder[] = {"M36",
                                             "PPK",
                                             "Glock17",
                                             "M1911",
                                             "DesertEagle",
                                             "Judge",
                                             "M500",
                                             "BugKillerMK1",
                                             "USP",
                                             "MP40",
                                             "Colt9mmSMG",
                                             "MP5K",
                                             "M12",
                                             "MPX",
                                             "Mac10",
                                             "Thompson",
                                             "Vityaz",
                                             "P90",
                                             "KrissVector",
                                             "Evo",
                                             "UMP45",
                                             "SG500",
                                             "M3",
                                             "DblShotgun",
                                             "M4",
                                             "Six12",
                                             "Saiga12K",
                                             "AA12",
                                             "KSG",
                                             "AKS74U",
                                             "MK18",
                                             "RecAR15",
                                             "M16A4",
                                             "G3",
                                             "AKM",
                                             "AN94",
                                             "AK12",
                                             "MK18MOD1",
                                             "RDB",
                                             "M1Carbine",
                                             "SVD",
                                             "M14",
                                             "HuntingRifle",
                                             "Crossbow",
                                             "M24",
                                             "AWM",
                                             "GrenadePistol",
                                             "STKGW",
                                             "M79",
                                             "M320",
                                             "XM25",
                                             "M72",
                                             "RPG7",
                                             "M9Knife",
                                             "ColdSteelBat",
                                             "Sledgehammer",
                                             "FireAxe",
                                             "BallisticKnife",
                                             "Warhammer"};

/// A weapon's template: its model made a working weapon with the numbers of its content, so
/// that a copy reads as the weapon in a match would.
engine::Prefab WeaponTemplate(const std::string& name)
{
    // The name is captured by value because the function outlives this call: it is kept in the
    // prefab and run when a copy is wanted.
    return {name,
            [name](engine::Scene& scene) -> GameObject&
            {
                GameObject& copy = WeaponModel(name)->Instantiate(scene);
                copy.SetName(name);
                scene.CreateObject("ShootPoint", &copy.GetTransform());
                WeaponAssembly::Assemble(
                    copy, name, std::filesystem::path(engine::Application::ContentPath()) / "weapons");
                return copy;
            }};
}

/// Gives an armory model child the weapon's parts as its direct children, standard parts on.
void MakeArmoryModel(GameObject& slot)
{
    // The slot's own name chooses the model, so the names that BuildStage gives the container's
    // children have to be names WeaponModel knows.
    engine::BuildScope building;
    const std::string name = slot.Name();
    GameObject& made = WeaponModel(name)->Instantiate(slot.GetScene(), &slot.GetTransform());
    // A copy of the list, since every SetParent in the loop takes a child away from `made` and
    // would upset a walk over its live children.
    const std::vector<Transform*> parts = made.GetTransform().Children();
    for (Transform* part : parts)
        part->SetParent(&slot.GetTransform(), true);
    // Once its children have moved out, the model's root is an empty wrapper and goes. If it
    // carries a renderer it is part of the picture itself and stays under the slot.
    if (made.GetComponent<engine::MeshRenderer>() == nullptr)
        engine::Destroy(made);
    // The parts that the upgrades switch are direct children of the model; the held art keeps
    // some inside the part they move with (a break-open barrel, a magazine well).
    for (std::string_view part : View::ArmoryView::ModelPartNames(name))
        if (!slot.GetTransform().Find(part))
            if (Transform* nested = slot.GetTransform().FindDeep(part))
                nested->SetParent(&slot.GetTransform(), true);
    // Comes last, when the nested parts have been lifted out and the ones to switch are direct
    // children of the slot.
    ShowWeaponUpgrades(slot.GetTransform(), name, false);
}

// Each call makes a new material, so the plinth's rim can be given a glow without lighting up the
// floor or the wall. Fog is off because the stand shares its scene with the camp and would be
// tinted by any fog there.
std::shared_ptr<engine::Material> StageMaterial(const char* name, Color color)
{
    auto material = engine::Material::Make(name, color);
    material->fog = false;
    return material;
}

// Builds the mesh and hangs it under `parent`; callers that need an offset set it on the returned
// object. The tones come from the builder's own colours, which is why the callers pass white
// materials.
GameObject& StageMesh(engine::Scene& scene, Transform& parent, const char* name, engine::MeshBuilder& b,
                      std::shared_ptr<engine::Material> material, float crease = 40)
{
    GameObject& object = scene.CreateObject(name, &parent);
    auto& renderer = object.AddComponent<engine::MeshRenderer>(b.Build(crease), std::move(material));
    renderer.castShadows = false;
    return object;
}

/// The stand: a dark studio wall and floor, a turned plinth with an orange rim, a warm key
/// lamp, a cool rim lamp and a soft fill, and the camera.
ArmoryStage& BuildStage(MenuScreens& screens, Transform& screenRoot, engine::Camera* menuCamera,
                        View::ArmoryView& view)
{
    engine::Scene& scene = *screens.scene;
    GameObject& stage = scene.CreateObject("ArmoryStage");
    stage.GetTransform().SetLocalPosition(kStagePlace);
    Transform& s = stage.GetTransform();

    engine::MeshBuilder floor;
    floor.SetColor(Color::Rgb(0x1B2029));
    floor.Plane({14, 14}, 28, 28);
    StageMesh(scene, s, "Floor", floor, StageMaterial("StageFloor", Color::White()))
        .GetTransform()
        .SetLocalPosition({0, -0.62f, 0});
    engine::MeshBuilder wall;
    wall.SetColor(Color::Rgb(0x202734));
    // A plane lies flat and faces up, as the floor does; the turn by -90 about X stands it upright
    // facing -Z, towards the plinth.
    wall.PushTransform(engine::MeshBuilder::Pose({0, 0, 0}, {-90, 0, 0}));
    wall.Plane({14, 8}, 28, 16);
    wall.PopTransform();
    StageMesh(scene, s, "Wall", wall, StageMaterial("StageWall", Color::White()))
        .GetTransform()
        .SetLocalPosition({0, 2.6f, 3.2f});

    // An object without a mesh that holds the plinth and its rim, so that ArmoryStage can handle
    // both through one transform.
    GameObject& pedestal = scene.CreateObject("Pedestal", &s);
    engine::MeshBuilder plinth;
    plinth.SetColor(Color::Rgb(0x2C3440));
    // The outline runs from the axis at the bottom, out and up the side, and back to the axis at
    // the top, which closes the solid. The top lies at height 0, level with the stage's origin.
    plinth.Lathe({{0, -0.34f}, {0.5f, -0.34f}, {0.56f, -0.3f}, {0.56f, -0.04f}, {0.52f, 0}, {0, 0}}, 48);
    StageMesh(scene, pedestal.GetTransform(), "Plinth", plinth, StageMaterial("Plinth", Color::White()), 35);
    engine::MeshBuilder rim;
    rim.SetColor(Color::Rgb(0xC4561A));
    // Reaches 0.004 above the plinth's top, so the two surfaces do not lie in one plane and
    // flicker. With 48 segments neighbouring side faces differ by 360 / 48 = 7.5 degrees, under
    // the crease of 10 passed below, so the ring looks round while its square edges stay sharp.
    rim.Lathe({{0.5f, -0.012f}, {0.535f, -0.012f}, {0.535f, 0.004f}, {0.5f, 0.004f}}, 48);
    auto rimMaterial = StageMaterial("PlinthRim", Color::White());
    rimMaterial->emission = kAccent;
    rimMaterial->emissionIntensity = 0.2f;
    StageMesh(scene, pedestal.GetTransform(), "Rim", rim, rimMaterial, 10);

    // Places a point light relative to the stage. The short ranges keep the light off the camp:
    // KeyLamp hangs at height 300 + 1.4 and reaches 6, so it ends at about 295.
    auto lamp = [&](const char* name, glm::vec3 at, Color color, float intensity, float range)
    {
        GameObject& object = scene.CreateObject(name, &s);
        object.GetTransform().SetLocalPosition(at);
        auto& light = object.AddComponent<engine::Light>();
        light.type = engine::LightType::Point;
        light.color = color;
        light.intensity = intensity;
        light.range = range;
        light.shadows = false;
    };
    lamp("KeyLamp", {-1.3f, 1.4f, -1.6f}, Color::Rgb(0xFFD2A6), 2.4f, 6);
    lamp("RimLamp", {1.6f, 1.0f, 1.4f}, Color::Rgb(0x8FB4FF), 2.0f, 5);
    lamp("FillLamp", {0.8f, 0.3f, -2.2f}, Color::Rgb(0xC9D4E6), 0.8f, 5);
    // Sits just 0.6 in front of the wall, which stands at z = 3.2, so it mostly lights a patch
    // behind the weapon.
    lamp("WallGlow", {0, 0.6f, 2.6f}, Color::Rgb(0xFF8A48), 1.2f, 3.5f);

    // One inactive child per weapon, in browse order and with nothing but its name. The models are
    // not made here; MakeArmoryModel turns a slot into one later, so opening the menu does not pay
    // for all of them.
    GameObject& container = scene.CreateObject("WeaponContainer", &s);
    for (std::string_view name : kBrowseOrder)
        scene.CreateObject(std::string(name), &container.GetTransform()).SetActive(false);
    view.weaponContainer = &container.GetTransform();

    GameObject& cameraObject = scene.CreateObject("StageCamera", &s);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.fieldOfView = 26;
    camera.nearClipPlane = 0.05f;
    // Far enough for the stage, whose wall is 3.2 behind the plinth, and far too short for the
    // camp some 300 below, which therefore never shows behind the weapon.
    camera.farClipPlane = 40;
    camera.depth = -1;
    camera.clearFlags = engine::CameraClear::SolidColor;
    camera.backgroundColor = Color::Rgb(0x10141B);
    cameraObject.AddComponent<engine::FxaaFilter>();

    // Added to the screen's root and not to the stage: the stage is switched off below, and a
    // component on it would be off as well, whereas this one follows the screen being shown and
    // hidden.
    auto& stand = screenRoot.Owner().AddComponent<ArmoryStage>();
    stand.stage = &stage;
    stand.stageCamera = &camera;
    stand.menuCamera = menuCamera;
    stand.container = &container.GetTransform();
    stand.pedestal = &pedestal.GetTransform();
    // The free area between the arrows. Left and right are insets from their own edges and repeat
    // the arrows' positions plus an arrow's width; top and bottom are both counted from the top.
    // Moving an arrow or resizing the panel has to be matched here.
    stand.areaLeft = kSpace6 + kTouchTarget;
    stand.areaRight = kSpace6 + kPanelWidth + kSpace5 + kTouchTarget;
    stand.areaTop = kPanelTop;
    stand.areaBottom = 1080 - kSpace6 - 96;
    // Takes the lamps and the stage camera with it, so none of them is at work until the stage is
    // switched on.
    stage.SetActive(false);
    return stand;
}

// A button of the standard touch height with an empty label. The label stays on one line and
// shrinks to the width, down to kSmallSize, so a long text does not wrap out of the button.
Button& WideButton(Transform& parent, const char* name, glm::vec2 anchor, glm::vec2 position, float width,
                   bool primary = false)
{
    Button& button = CreateButton(parent, "", primary, name);
    button.Place(anchor, position, {width, kTouchTarget});
    Text& label = MenuKit::LabelOf(button);
    label.wrap = false;
    label.bestFit = true;
    label.minFontSize = kSmallSize;
    return button;
}

// Returns the text it was given, so that a call can be chained, as in `Centered(mark).color =
// kText`.
Text& Centered(Text& text)
{
    text.horizontal = engine::HorizontalAlign::Center;
    text.vertical = engine::VerticalAlign::Middle;
    return text;
}

/// A pill over the stand that marks the weapon shown: a plain image, or a button.
template <typename Pill = Image>
Pill& Marker(Transform& parent, const char* name, glm::vec2 position, float width, Color frame)
{
    GameObject& object = parent.Owner().GetScene().CreateObject(name, &parent);
    Pill& pill = object.AddComponent<Pill>();
    pill.color = Color::Rgb(0x151A22, 0.9f);
    // True only for the button kind; a plain marker lets the pointer through to whatever lies
    // beneath.
    pill.raycastTarget = std::is_same_v<Pill, Button>;
    pill.Place({0, 1}, position, {width, kTouchTarget});
    // Half the height, which turns both ends into half circles.
    pill.cornerRadius = kTouchTarget / 2;
    pill.borderWidth = kBorderWidth;
    pill.borderColor = frame;
    // Inside the markers' row it is the layout group that arranges the pills, so the size is given
    // to it here too.
    auto& element = object.AddComponent<engine::ui::LayoutElement>();
    element.preferredWidth = width;
    element.preferredHeight = kTouchTarget;
    Text& text = MenuKit::Heading(pill.GetTransform(), "Text", kBodySize);
    text.Fill();
    // Keeps the text clear of the rounded ends, after Fill has stretched it over the whole pill.
    text.SetOffsets({kSpace5, 0}, {-kSpace5, 0});
    text.horizontal = engine::HorizontalAlign::Center;
    text.vertical = engine::VerticalAlign::Middle;
    text.color = frame;
    return pill;
}

/// Shows a slot's raised row only while the screen shows its place: a weapon with one slot
/// leaves the second place off, and its empty card would stay otherwise.
class SlotRows : public engine::Component
{
public:
    // The row is the raised card and the place is its child. An entry with either reference empty
    // is skipped.
    std::vector<std::pair<engine::Ref<GameObject>, engine::Ref<GameObject>>> rows; // row, place

    // Compares the objects' own flags, not whether they are visible. The place is inside the row,
    // so with the row off it could never count as visible and the row would not come back. Place
    // switched off: the row follows. Place switched on again: its own flag is true although the
    // row is still off, and the row returns.
    void OnLateFrame() override
    {
        for (auto& [row, place] : rows)
            if (row && place && row->ActiveSelf() != place->ActiveSelf())
                row->SetActive(place->ActiveSelf());
    }
};

/// One upgrade slot place on its row: the picture (an image on the place), its name and
/// description, and the buy, fit and remove buttons.
GameObject& SlotPlace(Transform& panel, const char* name, float y)
{
    // Returns the place, not the row made here; the caller reaches the row as the place's parent.
    // Switching only the place off would leave this card standing empty, which SlotRows takes care
    // of.
    Image& row = MenuKit::Plain(panel, std::string(name) + "Row", kPanelRaised);
    row.Place({0, 0}, {kSpace5, y}, {kInner, 320});
    row.cornerRadius = kCornerRadius;
    constexpr glm::vec2 kPicture{256, 160};
    Image& place = MenuKit::Plain(row.GetTransform(), name, Color::White());
    place.Place({0, 0}, {kSpace3, kSpace3}, kPicture);
    place.cornerRadius = kCornerRadius - 4;
    place.borderWidth = kBorderWidth;
    place.borderColor = kOutline;
    Text& text = MenuKit::Body(place.GetTransform(), "Text", kSmallSize + 2);
    // The text is a child of the picture but stands to its right, starting kSpace4 past the
    // picture's 256. Its width is what then remains of the row. As a child it disappears together
    // with the place.
    text.Place({0, 0}, {kPicture.x + kSpace4, 0}, {kInner - 2 * kSpace3 - kPicture.x - kSpace4, kPicture.y});
    text.vertical = engine::VerticalAlign::Middle;
    text.bestFit = true;
    text.minFontSize = 20;
    text.color = kText;
    // Below the picture, and relative to it. The three buttons share this one spot, so no more
    // than one should be active at a time; otherwise they lie on top of each other.
    const glm::vec2 buttonAt{0, kPicture.y + kSpace3};
    const float buttonWidth = kInner - 2 * kSpace3;
    WideButton(place.GetTransform(), "Upgrade", {0, 0}, buttonAt, buttonWidth, true);
    WideButton(place.GetTransform(), "Attach", {0, 0}, buttonAt, buttonWidth, true);
    WideButton(place.GetTransform(), "Detach", {0, 0}, buttonAt, buttonWidth);
    return place.Owner();
}

/// A pop-up over the armory: a veil and a raised panel with a close button.
Image& PopupPanel(Transform& root, glm::vec2 size)
{
    // The veil comes first so that the box lies over it. Callers add the texts and the close
    // button to the returned box.
    MenuKit::Veil(root, 0.7f);
    Image& box = MenuKit::Panel(root, "Box", {0.5f, 0.5f}, {0, 0}, size);
    box.color = kPanelRaised;
    return box;
}
} // namespace

// Needs `screens.canvas` and `screens.scene`. The order matters in places: the menu's camera is
// looked up first, the stand is built next, and the pop-ups come last so that they lie over the
// armory.
void BuildArmoryScreen(MenuScreens& screens)
{
    engine::Scene& scene = *screens.scene;
    // Has to run before BuildStage, which adds a second camera to the scene; a later search could
    // return the stage's camera in place of the menu's.
    engine::Camera* menuCamera = scene.FindObjectOfType<engine::Camera>();

    Widget& root = MenuKit::ScreenRoot(*screens.canvas, "Armory");
    Transform& r = root.GetTransform();
    auto& view = scene.CreateObject("ArmoryView").AddComponent<View::ArmoryView>();
    view.viewObject = &root.Owner();
    BuildStage(screens, r, menuCamera, view);

    // The templates follow the profile's weapon list while the stand's slots follow kBrowseOrder,
    // so a new weapon has to be entered in both.
    for (std::string_view name : WeaponNames::ProfileWeapons())
        view.weaponTemplates.emplace_back(std::string(name), WeaponTemplate(std::string(name)));
    // Handed over as a function and not called here, which leaves it to the view when a slot gets
    // its model.
    view.modelMaker = MakeArmoryModel;
    const auto pictures = std::filesystem::path(engine::Application::ContentPath()) / "pictures" / "upgrades";
    for (const auto& [weapon, upgrade] : View::ArmoryView::UpgradeSlots())
    {
        // The weapon and the upgrade joined by an underscore are both the key stored with the
        // sprite and the name of its picture, so files have to be named in the same way.
        const std::string key = std::string(weapon) + "_" + std::string(upgrade);
        view.upgradeSprites.emplace_back(
            key, std::make_shared<const engine::Sprite>(key, (pictures / (key + ".png")).string()));
    }

    // The top bar's shade, so that the title and the cash read over the stand.
    Image& bar = MenuKit::Plain(r, "TopShade", Color::Rgb(0x0B0E13, 0.85f));
    // The width of 0 counts on the next line: with the right anchor moved to the far edge, the bar
    // spans the screen and 0 is what is added to that span.
    bar.Place({0, 0}, {0, 0}, {0, kPanelTop - kSpace4});
    bar.anchorMax = {1, 0};
    bar.gradientBottom = Color::Rgb(0x0B0E13, 0.0f);
    view.titleText = &MenuKit::Title(r);
    view.backButton = &MenuKit::BackButton(r);
    view.cashText = &MenuKit::CornerText(r, "CashText");

    // Browsing, beside the stand.
    const float arrowsY = -40;
    view.prevWeaponButton = &CreateButton(r, "<", false, "PrevWeaponButton");
    view.prevWeaponButton->Place({0, 0.5f}, {kSpace6, arrowsY}, {kTouchTarget, 200});
    view.nextWeaponButton = &CreateButton(r, ">", false, "NextWeaponButton");
    // Stands just left of the panel, by the panel's width plus a margin on either side of it. The
    // stage's `areaRight` repeats this sum.
    view.nextWeaponButton->Place({1, 0.5f}, {-(kSpace6 + kPanelWidth + kSpace5), arrowsY},
                                 {kTouchTarget, 200});
    for (Button* arrow : {view.prevWeaponButton, view.nextWeaponButton})
    {
        MenuKit::LabelOf(*arrow).font = &engine::Fonts::Display();
        MenuKit::LabelOf(*arrow).fontSize = kHeadingSize;
    }

    // The markers of the weapon shown, along the bottom of the stand.
    // A row, so that the starting-gear marker moves up when the weapon is not owned.
    Widget& markers = CreateWidget(r, "Markers");
    // As wide as the two markers and the gap between them; 210 and 380 are the widths passed to
    // Marker below.
    markers.Place({0, 1}, {kSpace6, -kSpace6}, {210 + kSpace3 + 380, kTouchTarget});
    auto& row = markers.Owner().AddComponent<HorizontalLayoutGroup>();
    row.spacing = kSpace3;
    row.childAlignment = Alignment::MiddleLeft;
    Transform& m = markers.GetTransform();
    view.owned = &Marker(m, "Owned", {0, 0}, 210, kAccent).Owner();
    // The starting-gear marker is its own info button.
    Button& starting = Marker<Button>(m, "StartingEquipment", {0, 0}, 380, kText);
    starting.colors.hover = Color::Rgb(0xC8D0DC);
    starting.colors.pressed = Color::Rgb(0x9AA3B0);
    view.startingEquipment = &starting.Owner();
    view.startingEquipmentInfoButton = &starting;
    // Relies on Marker naming its label "Text"; the result of Find is used unchecked, so renaming
    // the label there would break this line.
    view.startingEquipmentText = starting.GetTransform().Find("Text")->Owner().GetComponent<Text>();
    // Widens the right inset by 56, the width of the badge made next, so that the text does not
    // run under it.
    view.startingEquipmentText->SetOffsets({kSpace5, 0}, {-(kSpace5 + 56), 0});
    Image& badge = MenuKit::Plain(starting.GetTransform(), "InfoBadge", kPanelRaised);
    badge.Place({1, 0.5f}, {-kSpace4, 0}, {56, 56});
    badge.cornerRadius = 28;
    badge.borderWidth = kBorderWidth;
    badge.borderColor = kText;
    Text& mark = MenuKit::Heading(badge.GetTransform(), "Mark", kBodySize);
    mark.text = "?";
    mark.Fill();
    Centered(mark).color = kText;

    // The buy panel: the statistics, the purchase or upgrade, the test fire and the cash.
    Image& buy = MenuKit::Panel(r, "BuyUI", {1, 0}, {-kSpace6, kPanelTop}, {kPanelWidth, kPanelHeight});
    view.buyUI = &buy.Owner();
    Transform& b = buy.GetTransform();
    view.weaponInfoText = &MenuKit::Body(b, "WeaponInfoText", 32);
    // Narrower than the panel's inner width by a button and a gap, which leaves the top right
    // corner to the info button.
    view.weaponInfoText->Place({0, 0}, {kSpace5, kSpace5}, {kInner - kTouchTarget - kSpace3, 400});
    view.weaponInfoText->color = kText;
    view.weaponInfoText->bestFit = true;
    view.weaponInfoText->minFontSize = 20;
    view.weaponInfoText->lineSpacing = 1.15f;
    view.infoButton = &CreateButton(b, "?", false, "InfoButton");
    view.infoButton->Place({1, 0}, {-kSpace4, kSpace4}, {kTouchTarget, kTouchTarget});
    // Counted upwards from the panel's bottom edge: row3 is the lowest, and each row above it is a
    // button's height and a gap higher.
    const float row1 = -(kSpace5 + 2 * (kTouchTarget + kSpace3));
    const float row2 = -(kSpace5 + kTouchTarget + kSpace3);
    const float row3 = -kSpace5;
    // Purchase, upgrade and limited-weapon info all sit in row1, as alternatives for one weapon.
    // The view should have just one of them active at a time.
    view.purchaseButton = &WideButton(b, "PurchaseButton", {0.5f, 1}, {0, row1}, kInner, true);
    view.upgradeButton = &WideButton(b, "UpgradeButton", {0.5f, 1}, {0, row1}, kInner, true);
    view.limitedWeaponInfoButton = &WideButton(b, "LimitedWeaponInfoButton", {0.5f, 1}, {0, row1}, kInner);
    view.testFireButton = &WideButton(b, "TestFireButton", {0.5f, 1}, {0, row2}, kInner);
    // Two halves and the gap between them add up to kInner, so the pair lines up with the wide
    // buttons above.
    const float half = (kInner - kSpace3) / 2;
    view.adsButton = &WideButton(b, "AdsButton", {0, 1}, {kSpace5, row3}, half);
    view.shopButton = &WideButton(b, "ShopButton", {1, 1}, {-kSpace5, row3}, half);

    // The upgrade panel in the same place.
    Image& upgrades =
        MenuKit::Panel(r, "UpgradeUI", {1, 0}, {-kSpace6, kPanelTop}, {kPanelWidth, kPanelHeight});
    view.upgradeUI = &upgrades.Owner();
    Transform& u = upgrades.GetTransform();
    view.UpgradesText = &MenuKit::Heading(u, "UpgradesText", kButtonSize);
    view.UpgradesText->Place({0, 0}, {kSpace5, kSpace5}, {kInner, 72});
    view.UpgradesText->vertical = engine::VerticalAlign::Middle;
    view.UpgradesText->color = kText;
    view.upgrade1 = &SlotPlace(u, "Upgrade1", 136);
    // The 320 is the height of the row that SlotPlace makes: the first one covers 136 to 456, and
    // the second starts a gap below. A change of height there has to be repeated here.
    view.upgrade2 = &SlotPlace(u, "Upgrade2", 136 + 320 + kSpace3);
    // Kept on the panel and not on the rows, because it has to go on running while a row is
    // switched off in order to bring it back.
    auto& rows = upgrades.Owner().AddComponent<SlotRows>();
    for (GameObject* place : {view.upgrade1, view.upgrade2})
        rows.rows.emplace_back(engine::Ref<GameObject>(place->GetTransform().Parent()->Owner()),
                               engine::Ref<GameObject>(*place));
    // Both panels fill the same area, so the upgrade panel starts hidden and the buy panel is the
    // one seen first.
    upgrades.Owner().SetActive(false);
    // Hidden from the start, so that the stand never takes the camp's camera before the screen
    // is first shown.
    root.Owner().SetActive(false);
    screens.armory = &view;

    // The pop-ups over the armory.
    {
        Widget& popup = MenuKit::ScreenRoot(*screens.canvas, "WeaponInfo");
        auto& info = scene.CreateObject("WeaponInfoView").AddComponent<View::WeaponInfoView>();
        info.viewObject = &popup.Owner();
        Image& box = PopupPanel(popup.GetTransform(), {1200, 760});
        info.weaponInfoTitle = &MenuKit::Heading(box.GetTransform(), "Title", kHeadingSize);
        info.weaponInfoTitle->Place({0.5f, 0}, {0, kSpace5}, {1200 - 2 * kSpace6, 80});
        info.weaponInfoTitle->color = kText;
        Centered(*info.weaponInfoTitle);
        info.weaponInfoText = &MenuKit::Body(box.GetTransform(), "Text", kBodySize - 2);
        // Covers 140 to 600 of the box's 760, which leaves the lowest 160 to the close button. The
        // 1200 in the widths is the box's own and has to change with it.
        info.weaponInfoText->Place({0.5f, 0}, {0, 140}, {1200 - 2 * kSpace6, 460});
        info.weaponInfoText->color = kText;
        info.weaponInfoText->bestFit = true;
        info.weaponInfoText->minFontSize = 20;
        info.closeButton =
            &WideButton(box.GetTransform(), "CloseButton", {0.5f, 1}, {0, -kSpace5}, 420, true);
        view.weaponInfoView = &info;
    }
    {
        Widget& popup = MenuKit::ScreenRoot(*screens.canvas, "LimitedWeaponInfo");
        auto& limited =
            scene.CreateObject("LimitedWeaponInfoView").AddComponent<View::LimitedWeaponInfoView>();
        limited.viewObject = &popup.Owner();
        Image& box = PopupPanel(popup.GetTransform(), {1000, 480});
        limited.weaponInfoText = &MenuKit::Body(box.GetTransform(), "Text", kBodySize + 2);
        limited.weaponInfoText->anchorMin = {0, 0};
        limited.weaponInfoText->anchorMax = {1, 1};
        // With the anchors at opposite corners the offsets are insets from the box's edges, so
        // this text follows the box's size. The bottom inset is the close button's height with
        // kSpace5 below and above it.
        limited.weaponInfoText->SetOffsets({kSpace6, kSpace6}, {-kSpace6, -(kTouchTarget + 2 * kSpace5)});
        limited.weaponInfoText->color = kText;
        limited.weaponInfoText->bestFit = true;
        limited.weaponInfoText->minFontSize = kSmallSize;
        Centered(*limited.weaponInfoText);
        limited.closeButton =
            &WideButton(box.GetTransform(), "CloseButton", {0.5f, 1}, {0, -kSpace5}, 420, true);
        view.limitedWeaponView = &limited;
    }
}
