#include "scenes/menu/MenuScreens.h"

#include "menus/EquipmentsView.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Font.h"
#include "platform/ui/Button.h"
#include "platform/ui/Factory.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "scenes/GameContent.h"
#include "scenes/menu/MenuKit.h"

using namespace engine::ui;
using namespace engine::ui::style;
using engine::GameObject;
using engine::Transform;

namespace
{
// The slots stand in two rows inside the content width: the three weapons, then the six items.
constexpr float kTop = 196;
constexpr float kCaptionHeight = 48;
constexpr float kWeaponCard = (MenuKit::kContentWidth - 2 * kSpace4) / 3;
constexpr float kItemCard = (MenuKit::kContentWidth - 5 * kSpace3) / 6;
constexpr float kCardHeight = 260;
constexpr float kRowHeight = kCaptionHeight + kSpace2 + kCardHeight;
constexpr float kSlotsHeight = 2 * kRowHeight + kSpace5;
// The list's entries.
constexpr glm::vec2 kEntry{316, 264};
constexpr float kEntryPicture = 184;

Text& Centred(Text& text)
{
    text.horizontal = engine::HorizontalAlign::Center;
    text.vertical = engine::VerticalAlign::Middle;
    return text;
}

/// A slot: its caption above, and the card (a button) with the item's picture and name; the
/// optional slots also carry the label shown while they are empty.
struct Picture
{
    float size;
    float top;
};
// Guns are side views across the square, with room above and below: they are drawn larger, and
// their empty margins may reach past the card. Melee weapons and items fill their square.
constexpr Picture kGunPicture{250, -24};
constexpr Picture kMeleePicture{196, 4};
constexpr Picture kItemPicture{148, 20};

GameObject& Slot(Transform& parent, const char* name, glm::vec2 position, float width, Picture picture,
                 bool optional)
{
    Widget& slot = CreateWidget(parent, name);
    slot.Place({0, 0}, position, {width, kRowHeight});
    Text& caption = MenuKit::Heading(slot.GetTransform(), "Caption", kBodySize);
    caption.Place({0, 0}, {kSpace1, 0}, {width - 2 * kSpace1, kCaptionHeight});
    caption.vertical = engine::VerticalAlign::Middle;
    caption.color = kTextDim;

    Button& card = CreateButton(slot.GetTransform(), "", false, "Button");
    card.Place({0, 0}, {0, kCaptionHeight + kSpace2}, {width, kCardHeight});
    const bool wide = !optional;
    Image& icon = MenuKit::Plain(card.GetTransform(), "Icon", engine::Color::White());
    icon.Place({0.5f, 0}, {0, picture.top}, {picture.size, picture.size});
    // The button's own label becomes the item's name, under the picture.
    Text& label = MenuKit::LabelOf(card);
    label.Owner().SetName("EquipmentName");
    label.anchorMin = {0, 1};
    label.anchorMax = {1, 1};
    label.pivot = {0.5f, 1};
    label.anchoredPosition = {0, -kSpace3};
    label.sizeDelta = {-2 * kSpace3, wide ? 56.0f : 68.0f};
    label.fontSize = wide ? kButtonSize : kSmallSize + 4;
    label.minFontSize = wide ? kBodySize : 20;
    label.wrap = !wide;
    label.lineSpacing = 0.9f;
    label.vertical = engine::VerticalAlign::Middle;
    if (optional)
    {
        Text& empty = Centred(MenuKit::Body(card.GetTransform(), "EmptyText", kBodySize));
        empty.Fill(kSpace3);
        empty.bestFit = true;
        empty.minFontSize = kSmallSize;
        empty.color = kTextDim;
    }
    return slot.Owner();
}

/// One entry of the item list: a card with the picture and the name, and the price band that
/// the screen switches on for an item still to be bought.
GameObject& BuildEntry(engine::Scene& scene)
{
    GameObject& object = scene.CreateObject("Entry");
    Button& button = object.AddComponent<Button>();
    button.sizeDelta = kEntry;
    button.cornerRadius = kCornerRadius;
    button.swapColors = true;
    button.colors = {kPanelRaised, kPanelHover, kPanelPressed, kDisabled};
    button.borderWidth = kBorderWidth;
    button.borderColor = kOutline;

    Widget& border = CreateWidget(button.GetTransform(), "Border");
    border.Fill();
    Image& icon = MenuKit::Plain(border.GetTransform(), "Icon", engine::Color::White());
    icon.Place({0.5f, 0}, {0, kSpace2}, {kEntryPicture, kEntryPicture});
    Text& name = Centred(MenuKit::Heading(border.GetTransform(), "Name", kBodySize));
    name.Place({0.5f, 1}, {0, -kSpace3}, {kEntry.x - 2 * kSpace3, 56});
    name.wrap = true;
    name.lineSpacing = 0.9f;
    name.minFontSize = 20;
    name.color = kText;

    // A band across the picture: the lock and the price, over a dark glass.
    Image& lock = MenuKit::Plain(border.GetTransform(), "BuyLock", engine::Color::Rgb(0x0B0E13, 0.66f));
    lock.Place({0.5f, 0}, {0, kSpace2 + kEntryPicture - 84}, {kEntry.x - 2 * kSpace2, 84});
    lock.cornerRadius = kCornerRadius - 4;
    MenuKit::Icon(lock.GetTransform(), "MenuLock", {0, 0.5f}, {kSpace3, 0}, {60, 60}).Owner().SetName("Icon");
    Text& price = MenuKit::Heading(lock.GetTransform(), "Text", kSmallSize + 4);
    price.Place({0, 0.5f}, {kSpace3 + 60 + kSpace3, 0}, {kEntry.x - 2 * kSpace2 - 60 - 3 * kSpace3, 80});
    price.vertical = engine::VerticalAlign::Middle;
    price.wrap = true;
    price.lineSpacing = 0.9f;
    price.minFontSize = 20;
    lock.Owner().SetActive(false);
    return object;
}

/// The list of what fits the slot being edited, over the slots: cards in rows, scrolled by the
/// wheel or a finger.
void BuildList(View::EquipmentsView& view, Transform& root)
{
    Image& panel =
        MenuKit::Panel(root, "SelectContent", {0.5f, 0}, {0, kTop}, {MenuKit::kContentWidth, kSlotsHeight});
    panel.raycastTarget = true;
    // Opaque: the slots' texts must not show through the list.
    panel.color = kPanel.WithAlpha(1);
    ScrollView& scroll = panel.Owner().AddComponent<ScrollView>();
    // The panel draws itself; the scroll view only takes the pointer.
    scroll.color = engine::Color::Clear();
    Widget& viewport = CreateWidget(panel.GetTransform(), "Viewport");
    viewport.Fill(kSpace3);
    viewport.clipChildren = true;
    Widget& content = CreateWidget(viewport.GetTransform(), "Content");
    content.anchorMin = {0, 0};
    content.anchorMax = {1, 0};
    content.pivot = {0.5f, 0};
    content.sizeDelta = {0, 0};
    auto& grid = content.Owner().AddComponent<GridLayoutGroup>();
    grid.cellSize = kEntry;
    grid.spacing = {kSpace3, kSpace3};
    grid.columns = 4;
    grid.padding = Padding::All(kSpace3);
    grid.childAlignment = Alignment::TopCenter;
    content.Owner().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    scroll.viewport = &viewport;
    scroll.content = &content;

    view.selectContent = &panel.Owner();
    view.selectScroll = &scroll;
    view.equipmentGroupContainer = &content.GetTransform();
    view.equipmentGroupTemplate = {"EquipmentGroup", BuildEntry};
    panel.Owner().SetActive(false);
}

/// The preview of one item over the list: its picture, name and description, what it costs or
/// that it can be put on, and a way back to the list.
void BuildPreview(View::EquipmentsView& view, Transform& root)
{
    // Below the top bar, so that the back button still closes it.
    Widget& layer = CreateWidget(root, "Preview");
    layer.Fill();
    layer.SetOffsets({0, kTop - kSpace5}, {0, 0});
    MenuKit::Veil(layer.GetTransform(), 0.5f);
    constexpr glm::vec2 kSize{1180, 600};
    Image& panel = MenuKit::Panel(layer.GetTransform(), "Card", {0.5f, 0.5f}, {0, -kSpace7}, kSize);
    panel.color = kPanelRaised;
    Transform& p = panel.GetTransform();

    Image& plate = MenuKit::Plain(p, "Plate", kPanel);
    plate.Place({0, 0}, {kSpace5, kSpace5}, {400, 400});
    plate.cornerRadius = kCornerRadius;
    plate.borderWidth = kBorderWidth;
    plate.borderColor = kOutline;
    view.m_PreviewEquipmentImage = &MenuKit::Plain(plate.GetTransform(), "Image", engine::Color::White());
    view.m_PreviewEquipmentImage->Fill(kSpace5);

    constexpr float kTextLeft = kSpace5 + 400 + kSpace5;
    constexpr float kTextWidth = kSize.x - kTextLeft - kSpace5;
    view.m_PreviewEquipmentName = &MenuKit::Heading(p, "Name", kHeadingSize);
    view.m_PreviewEquipmentName->Place({0, 0}, {kTextLeft, kSpace5}, {kTextWidth, 80});
    view.m_PreviewEquipmentName->vertical = engine::VerticalAlign::Middle;
    view.m_PreviewEquipmentName->color = kText;
    Image& rule = MenuKit::Plain(p, "Rule", kAccent);
    rule.Place({0, 0}, {kTextLeft, kSpace5 + 80 + kSpace2}, {96, 5});
    rule.cornerRadius = 2.5f;
    view.m_PreviewEquipmentDescription = &MenuKit::Body(p, "Description", kBodySize);
    view.m_PreviewEquipmentDescription->Place({0, 0}, {kTextLeft, kSpace5 + 80 + kSpace4},
                                              {kTextWidth, 400 - 80 - kSpace4});
    view.m_PreviewEquipmentDescription->bestFit = true;
    view.m_PreviewEquipmentDescription->minFontSize = kSmallSize;
    view.m_PreviewEquipmentDescription->lineSpacing = 1.15f;
    view.m_PreviewEquipmentDescription->color = kText;

    view.m_PreviewEquipmentExitButton = &CreateButton(p, "", false, "CloseButton");
    view.m_PreviewEquipmentExitButton->Place({1, 1}, {-(kSpace5 + 460 + kSpace3), -kSpace5},
                                             {300, kTouchTarget});
    view.m_PreviewEquipmentPurchaseButton = &CreateButton(p, "", true, "ActionButton");
    view.m_PreviewEquipmentPurchaseButton->Place({1, 1}, {-kSpace5, -kSpace5}, {460, kTouchTarget});
    view.m_Preview = &layer.Owner();
    layer.Owner().SetActive(false);
}
} // namespace

void BuildEquipmentsScreen(MenuScreens& screens)
{
    Widget& root = MenuKit::ScreenRoot(*screens.canvas, "Equipments");
    MenuKit::Veil(root.GetTransform(), 0.6f);
    auto& view = screens.scene->CreateObject("EquipmentsView").AddComponent<View::EquipmentsView>();
    view.viewObject = &root.Owner();
    Transform& r = root.GetTransform();
    view.titleText = &MenuKit::Title(r);
    view.backButton = &MenuKit::BackButton(r);
    view.cashText = &MenuKit::CornerText(r, "CashText");

    Widget& slots = CreateWidget(r, "Slots");
    slots.Place({0.5f, 0}, {0, kTop}, {MenuKit::kContentWidth, kSlotsHeight});
    Transform& s = slots.GetTransform();
    view.primary = &Slot(s, "Primary", {0, 0}, kWeaponCard, kGunPicture, false);
    view.secondary = &Slot(s, "Secondary", {kWeaponCard + kSpace4, 0}, kWeaponCard, kGunPicture, false);
    view.melee = &Slot(s, "Melee", {2 * (kWeaponCard + kSpace4), 0}, kWeaponCard, kMeleePicture, false);
    GameObject** items[] = {&view.grenade,  &view.utility,       &view.armor,
                            &view.ammoBelt, &view.mobilityBoots, &view.medikit};
    const char* names[] = {"Grenade", "Utility", "Armor", "AmmoBelt", "MobilityBoots", "Medikit"};
    for (int i = 0; i < 6; ++i)
        *items[i] = &Slot(s, names[i], {i * (kItemCard + kSpace3), kRowHeight + kSpace5}, kItemCard,
                          kItemPicture, true);

    view.nextButton = &CreateButton(r, "", true, "NextButton");
    view.nextButton->Place({1, 1}, {-kSpace6, -kSpace6}, {520, kTouchTarget});
    BuildList(view, r);
    BuildPreview(view, r);
    view.selectSound = GameContent::Sounds().Get("equip");
    screens.equipments = &view;
}
