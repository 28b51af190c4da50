/*
 * Builds the widget tree of the abilities screen and hands its parts to an AbilityView, which is
 * left in `screens.abilities` for the rest of the menu. The title, the cash, the back and play
 * buttons and an empty scroll list are made at once. The list's contents are not: the view gets
 * BuildRow and BuildItem as templates. The sizes at the top tie these together, since the cards
 * are measured from the list's height and from the same gaps that the row and the list use as
 * spacing.
 */
#include "scenes/menu/MenuScreens.h"

#include "menus/AbilityView.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Font.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Factory.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "scenes/menu/MenuKit.h"

#include <filesystem>

using namespace engine::ui;
using namespace engine::ui::style;
using engine::GameObject;
using engine::Transform;

namespace
{
constexpr float kTop = 196;
constexpr float kListHeight = 680;
// Two items a row across the list's inner width (its viewport and the content's padding), and
// two rows whole in its inner height: the third is scrolled to, never cut through.
constexpr float kItemWidth = (MenuKit::kContentWidth - 2 * kSpace2 - 2 * kSpace2 - kSpace3) / 2;
// Solves 2 * height + one gap + the paddings = kListHeight. The gap is the list's spacing, set to
// kSpace3 in BuildAbilitiesScreen, so the two have to change together.
constexpr float kItemHeight = (kListHeight - 2 * kSpace2 - 2 * kSpace2 - kSpace3) / 2;
constexpr float kIcon = 144;
constexpr float kTextLeft = kSpace5 + kIcon + kSpace5;
constexpr float kTextWidth = kItemWidth - kTextLeft - kSpace5;
// Shared by the buy button and the owned mark, and its height is also taken off the description's,
// so a taller button shortens the text by itself.
constexpr glm::vec2 kBuy{320, kTouchTarget};

// The name serves as the sprite's name and as the file's: "AbilityVeteran" is read from
// icons/AbilityVeteran.png under the generated path.
std::shared_ptr<const engine::Sprite> IconSprite(const std::string& name)
{
    auto path = std::filesystem::path(engine::Application::GeneratedPath()) / "icons" / (name + ".png");
    return std::make_shared<const engine::Sprite>(name, path.string());
}

// Makes an empty row. Its height equals an item's, so a row adds nothing to the card height that
// kItemHeight was solved for.
GameObject& BuildRow(engine::Scene& scene)
{
    GameObject& object = scene.CreateObject("AbilityRow");
    Widget& row = object.AddComponent<Widget>();
    row.sizeDelta = {0, kItemHeight};
    auto& layout = object.AddComponent<HorizontalLayoutGroup>();
    layout.spacing = kSpace3;
    layout.childForceExpandHeight = false;
    return object;
}

/// One ability: its icon on a plate, the title and what it does for the next match, and the
/// buy button, which covers the owned mark until the ability is bought.
GameObject& BuildItem(engine::Scene& scene)
{
    GameObject& object = scene.CreateObject("AbilityItem");
    Widget& item = object.AddComponent<Widget>();
    item.sizeDelta = {kItemWidth, kItemHeight};
    Image& background = CreatePanel(item.GetTransform(), "Background");
    background.Fill();
    background.color = kPanelRaised;
    Transform& b = background.GetTransform();

    Image& plate = MenuKit::Plain(b, "Plate", kPanel);
    // Larger than the icon by kSpace3 on each side; the icon below is shifted by the same amount,
    // which centres it on the plate.
    plate.Place({0, 0}, {kSpace5, kSpace4}, {kIcon + 2 * kSpace3, kIcon + 2 * kSpace3});
    plate.cornerRadius = kCornerRadius;
    Image& icon = MenuKit::Plain(b, "Icon", engine::Color::White());
    icon.Place({0, 0}, {kSpace5 + kSpace3, kSpace4 + kSpace3}, {kIcon, kIcon});

    Text& title = MenuKit::Heading(b, "Title", kHeadingSize - 8);
    title.Place({0, 0}, {kTextLeft, kSpace4}, {kTextWidth, 56});
    title.vertical = engine::VerticalAlign::Middle;
    title.color = kText;
    Text& description = MenuKit::Body(b, "Description", kSmallSize + 4);
    // Above the buy button, which takes the bottom right.
    description.Place({0, 0}, {kTextLeft, kSpace4 + 56 + kSpace2},
                      {kTextWidth, kItemHeight - kSpace4 - kBuy.y - kSpace2 - (kSpace4 + 56 + kSpace2)});
    // Longer descriptions shrink to stay in the box instead of running under the buy button, but
    // not below 22.
    description.bestFit = true;
    description.minFontSize = 22;
    description.lineSpacing = 1.1f;

    // The owned mark stands where the buy button is, so it shows once the button is hidden.
    Image& owned = MenuKit::Plain(b, "Owned", engine::Color::Clear());
    owned.Place({1, 1}, {-kSpace5, -kSpace4}, kBuy);
    owned.cornerRadius = kCornerRadius;
    owned.borderWidth = kBorderWidth + 1;
    owned.borderColor = kAccent;
    Text& ownedText = MenuKit::Heading(owned.GetTransform(), "Text", kButtonSize);
    ownedText.Fill(kSpace3);
    ownedText.horizontal = engine::HorizontalAlign::Center;
    ownedText.vertical = engine::VerticalAlign::Middle;
    ownedText.color = kAccent;

    // Made after the owned mark and with the same anchor, offset and size, so it lies exactly over
    // it. Moving one means moving the other.
    Button& buy = CreateButton(b, "", true, "BuyButton");
    buy.Place({1, 1}, {-kSpace5, -kSpace4}, kBuy);
    return object;
}
} // namespace

// Needs `screens.canvas` and `screens.scene` to be set, as both are used unchecked. The view sits
// on an object of its own outside the root, so hiding the root does not switch the view off.
void BuildAbilitiesScreen(MenuScreens& screens)
{
    Widget& root = MenuKit::ScreenRoot(*screens.canvas, "Abilities");
    MenuKit::Veil(root.GetTransform(), 0.6f);
    auto& view = screens.scene->CreateObject("AbilityView").AddComponent<View::AbilityView>();
    view.viewObject = &root.Owner();
    Transform& r = root.GetTransform();
    view.m_TitleText = &MenuKit::Title(r);
    view.m_BackButton = &MenuKit::BackButton(r);
    view.m_CashText = &MenuKit::CornerText(r, "CashText");

    ScrollView& list = CreateScrollView(r, "AbilityList");
    list.Place({0.5f, 0}, {0, kTop}, {MenuKit::kContentWidth, kListHeight});
    list.content->Owner().GetComponent<VerticalLayoutGroup>()->spacing = kSpace3;
    view.m_AbilityListScrollRect = &list;
    view.m_AbilityList = &ScrollContent(list);
    view.m_AbilityRowTemplate = {"AbilityRow", BuildRow};
    view.m_AbilityItemTemplate = {"AbilityItem", BuildItem};
    view.m_ExtraAmmoSprite = IconSprite("AbilityExtraAmmo");
    view.m_BackupPlanSprite = IconSprite("AbilityBackupPlan");
    view.m_SportsmanSprite = IconSprite("AbilitySportsman");
    view.m_GrenadierSprite = IconSprite("AbilityGrenadier");
    view.m_ArmsDealerSprite = IconSprite("AbilityArmsDealer");
    view.m_VeteranSprite = IconSprite("AbilityVeteran");

    view.m_PlayButton = &CreateButton(r, "", true, "PlayButton");
    view.m_PlayButton->Place({1, 1}, {-kSpace6, -kSpace6}, {520, kTouchTarget});
    screens.abilities = &view;
}
