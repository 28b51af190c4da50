/*
 * Builds the skills screen: a strip with level, loadout slots and reset on top, the scrolling
 * skill list at the lower left and the chosen skill's details at the right. Widths are worked out
 * from the left, so the reset button and the detail panel take what the fixed columns leave of
 * kContentWidth. SkillGroupRow creates the cards and ties each to the view by its skill number,
 * which also picks the icon field and the select operation. The view therefore has to exist before
 * the list is built.
 */
#include "menus/SkillButton.h"
#include "menus/SkillCardHighlight.h"
#include "menus/SkillsView.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Font.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Factory.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "scenes/GameContent.h"
#include "scenes/menu/MenuKit.h"
#include "scenes/menu/MenuScreens.h"

#include <filesystem>

using namespace engine::ui;
using namespace engine::ui::style;
using engine::Transform;

namespace
{
// The screen's grid, in canvas units inside the content area (kContentWidth wide).
constexpr float kContentTop = 184;
constexpr float kStripHeight = 128;
constexpr float kColumnGap = kSpace4;
constexpr float kListWidth = 820;
constexpr float kCard = 140;
constexpr float kCardGap = 12;
constexpr float kGroupHeading = 60;
// The heading, one row of cards and the space before the next group; with these sizes that is 200
// units plus kSpace4.
constexpr float kGroupHeight = kGroupHeading + kCard + kSpace4;

// Loads the sprite without making an object, because a card's picture and the view's icon field
// share the same one.
std::shared_ptr<const engine::Sprite> IconSprite(const std::string& name)
{
    auto path = std::filesystem::path(engine::Application::GeneratedPath()) / "icons" / (name + ".png");
    return std::make_shared<const engine::Sprite>(name, path.string());
}

/// A loadout slot: its number, and a lock over it until the slot is open.
Button& SlotButton(Transform& parent, const char* name, int number, float x)
{
    Button& slot = CreateButton(parent, "", false, name);
    slot.Place({0, 0.5f}, {x, 0}, {kTouchTarget, kTouchTarget});
    // The button's own label is the caption, the "Text" child.
    Text& caption = MenuKit::LabelOf(slot);
    caption.Owner().SetName("Text");
    caption.text = std::to_string(number);
    caption.fontSize = kHeadingSize;
    caption.color = kText;
    Image& lock = MenuKit::Icon(slot.GetTransform(), "MenuLock", {0.5f, 0.5f}, {0, 0}, {72, 72});
    // Renamed only now, because Icon uses its name argument to find the file as well.
    lock.Owner().SetName("Locked");
    lock.color = kTextDim;
    // A slot starts out locked: the number is hidden and the lock is left showing.
    caption.Owner().SetActive(false);
    return slot;
}

/// One group of the list: its label over a row of its five skill cards.
Text& SkillGroupRow(View::SkillsView& view, Transform& list, const char* name, int first)
{
    Widget& row = CreateWidget(list, name);
    row.sizeDelta = {0, kGroupHeight};
    Text& label = MenuKit::Heading(row.GetTransform(), "Label", kBodySize + 4);
    label.Place({0, 0}, {kSpace4, 0}, {5 * kCard + 4 * kCardGap, kGroupHeading});
    label.vertical = engine::VerticalAlign::Middle;
    label.color = kText;
    Image& rule = MenuKit::Plain(label.GetTransform(), "Rule", kAccent);
    rule.Place({0, 0.5f}, {-kSpace3, 0}, {6, 30});
    rule.cornerRadius = 3;
    // Moves the label right by as much as the rule stands to its left, so the rule ends up at
    // kSpace4, in line with the first card.
    label.anchoredPosition.x += kSpace3;

    for (int i = 0; i < 5; ++i)
    {
        // Skill numbers run on within a group: first = 6 and i = 2 give skill 8.
        const auto skill = static_cast<Skill>(first + i);
        const std::string skillName = SkillName(skill);
        Button& card = CreateButton(row.GetTransform(), "0", false, "Skill_" + skillName);
        card.Owner().AddComponent<SkillButton>();
        // Cards step by 140 + 12 = 152 units, so the fifth starts 608 after the first and the row
        // is 748 wide, within the list's 820.
        card.Place({0, 0}, {kSpace4 + i * (kCard + kCardGap), kGroupHeading}, {kCard, kCard});
        // The first text is the level: a small figure in the card's lower right.
        Text& level = MenuKit::LabelOf(card);
        level.anchorMin = {1, 1};
        level.anchorMax = {1, 1};
        level.pivot = {1, 1};
        level.anchoredPosition = {-kSpace2, -kSpace1};
        level.sizeDelta = {60, 40};
        level.fontSize = kBodySize;
        level.horizontal = engine::HorizontalAlign::Right;
        level.color = kTextDim;
        auto sprite = IconSprite("SkillIcon" + skillName);
        // Skills count from 1 and the table from 0, so skill 8 uses entry 7. The entries of
        // IconFields and SelectOperations must keep the order of the Skill values, or a card gets
        // another skill's icon or action.
        view.*View::SkillsView::IconFields()[static_cast<std::size_t>(first + i - 1)] = sprite;
        Image& icon = MenuKit::Plain(card.GetTransform(), "Icon", engine::Color::White());
        icon.Place({0.5f, 0}, {0, 14}, {96, 96});
        icon.sprite = sprite;
        // The chosen card wears an accent outline.
        Image& frame = MenuKit::Plain(card.GetTransform(), "Selected", engine::Color::Clear());
        // A negative inset makes the frame 4 units larger than the card on each side, 148 against
        // 140. Neighbouring cards are 12 apart, so the outline stays clear of them.
        frame.Fill(-4);
        frame.cornerRadius = kCornerRadius + 4;
        frame.borderWidth = 4;
        frame.borderColor = kAccent;
        frame.Owner().SetActive(false);
        // The component sits on the card and not on the frame, which is inactive at first; it is
        // given the frame's object to switch.
        auto& highlight = card.Owner().AddComponent<View::SkillCardHighlight>();
        highlight.view = &view;
        highlight.skill = skill;
        highlight.frame = &frame.Owner();
        auto select = View::SkillsView::SelectOperations()[static_cast<std::size_t>(first + i - 1)];
        // The member pointer is captured by value, as select ends with this pass of the loop; view
        // refers to the component itself and not to a local.
        card.onClick.AddListener(view, [&view, select] { (view.*select)(); });
    }
    // The heading is still empty; the caller stores it in the view's field for this group.
    return label;
}
} // namespace

void BuildSkillsScreen(MenuScreens& screens)
{
    Widget& root = MenuKit::ScreenRoot(*screens.canvas, "Skills");
    MenuKit::Veil(root.GetTransform());
    auto& view = screens.scene->CreateObject("SkillsView").AddComponent<View::SkillsView>();
    view.viewObject = &root.Owner();
    view.progressSound = GameContent::Sounds().Get("skill_progress");
    view.titleText = &MenuKit::Title(root.GetTransform());
    view.backButton = &MenuKit::BackButton(root.GetTransform());
    view.pointsText = &MenuKit::CornerText(root.GetTransform(), "PointsText");

    Widget& content = CreateWidget(root.GetTransform(), "Content");
    content.Place({0.5f, 0}, {0, kContentTop}, {MenuKit::kContentWidth, 1080 - kContentTop - kSpace6});
    Transform& c = content.GetTransform();

    // The strip: level and experience, the four loadouts, the reset.
    constexpr float kProgressWidth = 600;
    Image& progress = MenuKit::Panel(c, "Progress", {0, 0}, {0, 0}, {kProgressWidth, kStripHeight});
    view.levelText = &MenuKit::Heading(progress.GetTransform(), "LevelText", kBodySize + 6);
    view.levelText->Place({0, 0}, {kSpace4, kSpace3}, {kProgressWidth - 2 * kSpace4, 52});
    view.levelText->vertical = engine::VerticalAlign::Middle;
    view.levelText->color = kText;
    Slider& exp = CreateSlider(progress.GetTransform(), "ExpSlider");
    exp.Place({0, 0}, {kSpace4, 80}, {kProgressWidth - 2 * kSpace4, 28});
    // The slider serves as a progress bar here: it takes no input and its handle is hidden. The
    // lookup relies on CreateSlider naming that child "Handle".
    exp.interactable = false;
    exp.raycastTarget = false;
    exp.GetTransform().Find("Handle")->Owner().SetActive(false);
    view.expSlider = &exp;

    // Four buttons, three gaps and a kSpace2 margin at both ends. The slot offsets below use the
    // same step of kTouchTarget + kSpace3, so the fourth ends exactly one margin before the edge.
    constexpr float kSlotsWidth = 4 * kTouchTarget + 3 * kSpace3 + 2 * kSpace2;
    Image& slots = MenuKit::Panel(c, "SkillSlots", {0, 0}, {kProgressWidth + kColumnGap, 0},
                                  {kSlotsWidth, kStripHeight});
    Transform& s = slots.GetTransform();
    view.m_FirstSkillSlotButton = &SlotButton(s, "FirstSkillSlot", 1, kSpace2);
    view.m_SecondSkillSlotButton = &SlotButton(s, "SecondSkillSlot", 2, kSpace2 + (kTouchTarget + kSpace3));
    view.m_ThirdSkillSlotButton = &SlotButton(s, "ThirdSkillSlot", 3, kSpace2 + 2 * (kTouchTarget + kSpace3));
    view.m_FourthSkillSlotButton =
        &SlotButton(s, "FourthSkillSlot", 4, kSpace2 + 3 * (kTouchTarget + kSpace3));

    const float resetX = kProgressWidth + kColumnGap + kSlotsWidth + kColumnGap;
    view.resetSkillsButton = &CreateButton(c, "", false, "ResetSkillsButton");
    // Centred in the height of the strip, and as wide as what remains up to the right edge of the
    // content.
    view.resetSkillsButton->Place({0, 0}, {resetX, (kStripHeight - kTouchTarget) / 2},
                                  {MenuKit::kContentWidth - resetX, kTouchTarget});

    // The skills: six groups of five cards in a list that scrolls by wheel and by drag.
    const float mainTop = kStripHeight + kColumnGap;
    // The content is anchored to a point, so sizeDelta holds its full height; it has to be read
    // after Place has set it.
    const float mainHeight = content.sizeDelta.y - mainTop;
    ScrollView& list = CreateScrollView(c, "SkillList");
    list.Place({0, 0}, {0, mainTop}, {kListWidth, mainHeight});
    Transform& items = ScrollContent(list);
    // The last argument is the group's first skill number. Steps of five from 1 to 26 cover skills
    // 1 to 30 without gap or overlap.
    view.m_FieldMedicSkillText = &SkillGroupRow(view, items, "FieldMedic", 1);
    view.m_SurvivalSkillText = &SkillGroupRow(view, items, "Survival", 6);
    view.m_CombatSkillText = &SkillGroupRow(view, items, "Combat", 11);
    view.m_TechnicianSkillText = &SkillGroupRow(view, items, "Technician", 16);
    view.m_DemolitionSkillText = &SkillGroupRow(view, items, "Demolition", 21);
    view.m_MeleeCombatSkillText = &SkillGroupRow(view, items, "MeleeCombat", 26);

    // The chosen skill: its icon and name, what it does, its effect now and next, the price.
    const float detailWidth = MenuKit::kContentWidth - kListWidth - kColumnGap;
    const float inner = detailWidth - 2 * kSpace5;
    Image& detail = MenuKit::Panel(c, "SkillDetail", {0, 0}, {kListWidth + kColumnGap, mainTop},
                                   {detailWidth, mainHeight});
    Transform& d = detail.GetTransform();
    constexpr float kIconFrame = 148;
    Image& frame = MenuKit::Plain(d, "IconFrame", kPanelRaised);
    frame.Place({0, 0}, {kSpace5, kSpace5}, {kIconFrame, kIconFrame});
    frame.cornerRadius = kCornerRadius;
    frame.borderWidth = kBorderWidth;
    frame.borderColor = kOutline;
    view.selectedSkillIcon =
        &MenuKit::Plain(frame.GetTransform(), "SelectedSkillIcon", engine::Color::White());
    view.selectedSkillIcon->Fill(kSpace3);

    view.selectedSkillName = &MenuKit::Heading(d, "SelectedSkillName", kHeadingSize - 12);
    view.selectedSkillName->Place({0, 0}, {kSpace5 + kIconFrame + kSpace4, kSpace5},
                                  {inner - kIconFrame - kSpace4, kIconFrame});
    // Heading turns wrapping off; the name stands in the narrow space beside the icon, so it may
    // break over several lines.
    view.selectedSkillName->wrap = true;
    view.selectedSkillName->vertical = engine::VerticalAlign::Middle;
    view.selectedSkillName->color = kText;

    float y = kSpace5 + kIconFrame + kSpace3;
    view.selectedSkillDescription = &MenuKit::Body(d, "SelectedSkillDescription", kBodySize - 2);
    view.selectedSkillDescription->Place({0, 0}, {kSpace5, y}, {inner, 100});
    view.selectedSkillDescription->bestFit = true;
    view.selectedSkillDescription->minFontSize = kSmallSize - 4;
    // Steps past the description's height of 100 and a gap of 12 to where the details start.
    y += 100 + 12;
    view.selectedSkillDetails = &MenuKit::Body(d, "SelectedSkillDetails", kBodySize - 2);
    view.selectedSkillDetails->Place({0, 0}, {kSpace5, y}, {inner, 168});
    view.selectedSkillDetails->bestFit = true;
    view.selectedSkillDetails->minFontSize = kSmallSize - 4;
    view.selectedSkillDetails->color = kText;

    // While nothing is chosen the panel says what to do.
    Text& hint = MenuKit::Body(d, "Hint", kBodySize);
    // Going back by the same 12 and 100 returns to the top of the description, so the hint shares
    // the area of both texts. If the step above changes, this has to follow.
    hint.Place({0, 0}, {kSpace5, y - 12 - 100}, {inner, 268});
    hint.horizontal = engine::HorizontalAlign::Center;
    hint.vertical = engine::VerticalAlign::Middle;
    auto& hinting = detail.Owner().AddComponent<View::SkillDetailHint>();
    hinting.view = &view;
    hinting.text = &hint;

    view.buyButton = &CreateButton(d, "", true, "BuyButton");
    view.buyButton->Place({0, 1}, {kSpace5, -kSpace5}, {inner, kTouchTarget});
    view.selectedSkillCost = &MenuKit::Heading(d, "SelectedSkillCost", kBodySize + 2);
    // Measured up from the panel's foot, past the buy button's margin and height and one gap, so
    // button and price keep their places whatever the panel's height.
    view.selectedSkillCost->Place({0, 1}, {kSpace5, -(kSpace5 + kTouchTarget + kSpace3)}, {inner, 52});
    view.selectedSkillCost->vertical = engine::VerticalAlign::Middle;
    view.selectedSkillCost->color = kText;

    screens.skills = &view;
}
