/*
 * Builds the match's buy menu in two steps. BuildBuyMenu lays out the hidden menu with one empty
 * page per listed shop category, and hands the pages, their toggle groups, the texts and the
 * buttons to UIManager. AddBuyMenuEntries then fills the pages with a card for each stocked item,
 * finding the right row through ui.toggleGroups, so it has to run second. A tap on a card goes
 * straight to GameManager as a choice; the purchase and close buttons are only placed and
 * registered here.
 */
#include "scenes/MatchHudKit.h"

#include "scenes/MatchHud.h"

#include "foundation/LanguageText.h"

#include "foundation/LanguageManager.h"
#include "match/GameManager.h"
#include "match/ShopCatalogue.h"
#include "match/UIManager.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Font.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Factory.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::ui;
using namespace engine::ui::style;
using namespace hudkit;

namespace
{
// A card is 420 tall and must hold the 224 plate, the 56 name line and the 48 price line, 328
// together. The remaining 92 has to cover the kSpace3 gaps, so a bigger picture needs a taller
// card.
constexpr float kCardWidth = 272;
constexpr float kCardHeight = 420;
constexpr float kPictureSize = 224;
constexpr float kMenuWidth = 1240;
constexpr float kMenuHeight = 840;

/// One category page: a horizontal strip of cards over the whole card's middle, and a hint
/// behind it for a category with nothing listed.
void BuildBuyMenuPage(Transform& card, UIManager& ui, ShopType category, const std::string& name)
{
    Widget& page = CreateWidget(card, name);
    page.SetAnchors({0, 0}, {1, 1});
    // The page has no fixed size: the top inset clears the 80 high title row, the bottom inset
    // clears the button row (kTouchTarget) and the 48 high error line above it. Change these along
    // with the placements in BuildBuyMenu.
    page.SetOffsets({kSpace5, kSpace4 + 80 + kSpace4},
                    {-kSpace5, -(kSpace4 + kTouchTarget + kSpace3 + 48 + kSpace2)});
    // Made before the list so that it lies behind it and the cards cover it.
    Text& hint =
        Label(page.GetTransform(), "Text", kBodySize, &Fonts::Body(), kTextDim, HorizontalAlign::Center);
    hint.Fill(kSpace5);
    hint.wrap = true;
    ScrollView& list =
        page.Owner().GetScene().CreateObject("List", &page.GetTransform()).AddComponent<ScrollView>();
    list.Fill();
    list.color = kPanelPressed.WithAlpha(0.6f);
    list.cornerRadius = kCornerRadius;
    list.horizontal = true;
    list.vertical = false;
    list.clipChildren = true;
    // The list serves as its own viewport and clips its children, so no extra object is needed
    // between it and the cards.
    list.viewport = &list;
    Widget& entries = CreateWidget(list.GetTransform(), "Entries");
    // Pinned to the left edge over the full height, with the pivot on the left: when the fitter
    // below widens the row, it grows to the right only.
    entries.anchorMin = {0, 0};
    entries.anchorMax = {0, 1};
    entries.pivot = {0, 0.5f};
    entries.sizeDelta = {0, 0};
    auto& row = entries.Owner().AddComponent<HorizontalLayoutGroup>();
    row.padding = Padding::All(kSpace3);
    row.spacing = kSpace3;
    // With size control off, the layout only positions the cards and each keeps the kCardWidth by
    // kCardHeight that BuildBuyCard gave it.
    row.childControlWidth = false;
    row.childControlHeight = false;
    row.childForceExpandHeight = false;
    row.childAlignment = Alignment::MiddleLeft;
    entries.Owner().AddComponent<ContentSizeFitter>().horizontalFit = ContentSizeFitter::Fit::PreferredSize;
    list.content = &entries;
    auto& group = entries.Owner().AddComponent<ToggleGroup>();
    group.allowSwitchOff = true; // a second tap on the chosen card takes the choice back
    page.Owner().SetActive(false);
    // Both maps use the category as key. The group sits on the "Entries" object itself, which is
    // how AddBuyMenuEntries gets from a category to the parent of its cards.
    ui.buyMenuPages[category] = &page.Owner();
    ui.toggleGroups[category] = &group;
}

/// A card of the buy menu: the item's picture on a lit plate, its name and its price; the
/// whole card is the toggle, and an accent frame shows the one chosen.
/// `fallback`: the icon shown when the item has no picture of its own yet (its locker's sign).
Toggle& BuildBuyCard(Transform& entries, const std::string& item, const std::string& title,
                     const std::string& fallback)
{
    Toggle& card = Child(entries, item).AddComponent<Toggle>();
    card.sizeDelta = {kCardWidth, kCardHeight};
    card.color = kPanelRaised;
    card.cornerRadius = kCornerRadius;
    card.borderWidth = kBorderWidth;
    card.borderColor = kOutline;
    card.swapColors = false;
    Image& plate = Plain(card.GetTransform(), "Plate", Color::Rgb(0x2A3342));
    plate.Place({0.5f, 0}, {0, kSpace3}, {kCardWidth - 2 * kSpace3, kPictureSize});
    plate.pivot = {0.5f, 0};
    plate.cornerRadius = kCornerRadius - 4;
    plate.gradientBottom = Color::Rgb(0x161B23);
    Image& picture = Plain(plate.GetTransform(), "Picture", Color::White());
    picture.Place({0.5f, 0.5f}, {0, 0}, {kPictureSize - kSpace3, kPictureSize - kSpace3});
    // The picture is looked for on disk once, while the card is built. For "M67" that is
    // icons/EquipmentSpriteM67.png under the generated path; if it is absent, the card shows the
    // fallback, "ShopIconExplosive" in this case.
    const bool own = std::filesystem::exists(std::filesystem::path(Application::GeneratedPath()) / "icons" /
                                             ("EquipmentSprite" + item + ".png"));
    picture.sprite = Icon(own ? "EquipmentSprite" + item : fallback);
    Text& name = Label(card.GetTransform(), "Name", 40, &Fonts::Display(), kText, HorizontalAlign::Center);
    name.Place({0.5f, 0}, {0, kSpace3 + kPictureSize + kSpace3}, {kCardWidth - 2 * kSpace3, 56});
    name.pivot = {0.5f, 0};
    // Translated titles vary in length, so the text may shrink from 40 down to 26 to stay inside
    // the card.
    name.bestFit = true;
    name.minFontSize = 26;
    name.text = title;
    Text& price =
        Label(card.GetTransform(), "Price", kBodySize, &Fonts::Body(), kAccent, HorizontalAlign::Center);
    price.Place({0.5f, 1}, {0, -kSpace3}, {kCardWidth - 2 * kSpace3, 48});
    price.pivot = {0.5f, 1};
    Image& frame = Plain(card.GetTransform(), "Selected", Color::Clear());
    // The negative inset lets the frame stand 2 units outside the card, and its radius grows by
    // the same 2 so that the corners run parallel. Its fill is clear, so only the border covers
    // the picture.
    frame.Fill(-2);
    frame.cornerRadius = kCornerRadius + 2;
    frame.borderWidth = 6;
    frame.borderColor = kAccent;
    card.graphic = &frame;
    return card;
}
} // namespace

// Everything hangs under one "BuyMenu" object that starts inactive, so switching that object shows
// or hides the whole menu. The pages start inactive as well: showing the menu alone shows no cards
// until a page is switched on too.
void BuildBuyMenu(Transform& root, UIManager& ui)
{
    GameObject& menu = Child(root, "BuyMenu");
    Image& dim = menu.AddComponent<Image>();
    dim.Fill();
    dim.color = kBackground.WithAlpha(0.7f);
    Image& card = CreatePanel(menu.GetTransform(), "Card");
    card.Place({0.5f, 0.5f}, {0, 0}, {kMenuWidth, kMenuHeight});
    Text& title = Label(card.GetTransform(), "Category", kHeadingSize, &Fonts::Display(), kAccent);
    title.Place({0, 0}, {kSpace5, kSpace4}, {700, 80});
    title.pivot = {0, 0};
    Text& points = Label(card.GetTransform(), "Points", 48, &Fonts::Display(), kText, HorizontalAlign::Right);
    points.Place({1, 0}, {-kSpace5, kSpace4}, {420, 80});
    points.pivot = {1, 0};
    Plain(card.GetTransform(), "Rule", kOutline)
        .Place({0.5f, 0}, {0, kSpace4 + 80 + kSpace3}, {kMenuWidth - 2 * kSpace5, 2});
    // A category left out of this table gets no toggle group, and AddBuyMenuEntries then silently
    // skips the items that belong to it.
    const std::pair<ShopType, const char*> pages[] = {{ShopType::Handgun, "BuyMenuHandgun"},
                                                      {ShopType::SMG, "BuyMenuSMG"},
                                                      {ShopType::Shotgun, "BuyMenuShotgun"},
                                                      {ShopType::Rifle, "BuyMenuRifle"},
                                                      {ShopType::DMR, "BuyMenuDMR"},
                                                      {ShopType::SniperRifle, "BuyMenuSniperRifle"},
                                                      {ShopType::Explosive, "BuyMenuExplosive"}};
    for (const auto& [category, name] : pages)
        BuildBuyMenuPage(card.GetTransform(), ui, category, name);
    Text& error =
        Label(card.GetTransform(), "Error", kBodySize, &Fonts::Body(), kAccentHover, HorizontalAlign::Center);
    error.Place({0.5f, 1}, {0, -kSpace4 - kTouchTarget - kSpace3}, {1100, 48});
    error.pivot = {0.5f, 1};
    // Hidden until there is something to report. UIManager receives the object rather than the
    // text, since it is the object that gets switched.
    error.Owner().SetActive(false);
    Button& close = CreateButton(card.GetTransform(),
                                 LanguageManager::Instance() ? LanguageManager::Data().InGame.Close : "",
                                 false, "CloseBuyMenuButton");
    close.Place({0, 1}, {kSpace5, -kSpace4}, {320, kTouchTarget});
    close.pivot = {0, 1};
    Button& buy = CreateButton(card.GetTransform(), "", true, "PurchaseButton");
    buy.Place({1, 1}, {-kSpace5, -kSpace4}, {420, kTouchTarget});
    buy.pivot = {1, 1};
    menu.SetActive(false);
    ui.buyMenu = &menu;
    ui.buyMenuCategoryText = &title;
    ui.buyMenuPointText = &points;
    ui.buyMenuErrorText = &error.Owner();
    ui.closeBuyMenuButton = &close;
    ui.purchaseButton = &buy;
}

// Expects a menu made by BuildBuyMenu and adds to its rows without clearing them, so call it once
// per menu. Names in `items` that are neither in the catalogue nor one of the two thrown items get
// no card.
void AddBuyMenuEntries(const MatchHud& hud, const std::vector<std::string>& items)
{
    UIManager& ui = *hud.hud;
    const ShopCatalogue catalogue = ShopCatalogue::Load();
    const LanguageScheme* texts = LanguageManager::Instance() ? &LanguageManager::Data() : nullptr;
    // Each locker's cards in the price list's order, cheapest first, then the thrown items.
    std::vector<std::string> ordered;
    // Walking the catalogue instead of `items` gives the price list's order and drops repeated
    // names. With {"Flashbang", "M67", a listed gun} the cards are made as gun, M67, Flashbang.
    for (const ShopCatalogue::Item& gun : catalogue.items)
        if (std::find(items.begin(), items.end(), gun.name) != items.end())
            ordered.push_back(gun.name);
    for (const char* thrown : {"M67", "Flashbang"})
        if (std::find(items.begin(), items.end(), thrown) != items.end())
            ordered.push_back(thrown);
    for (const std::string& item : ordered)
    {
        const ShopCatalogue::Item* gun = catalogue.Find(item);
        const bool thrown = item == "M67" || item == "Flashbang";
        if (!gun && !thrown)
            continue;
        // A gun goes to the page of its catalogue category. A thrown item without a catalogue
        // entry has no category to look up and goes to the explosives.
        const ShopType category = gun ? *ShopCatalogue::CategoryOf(gun->category) : ShopType::Explosive;
        auto group = ui.toggleGroups.find(category);
        if (group == ui.toggleGroups.end() || !group->second)
            continue;
        std::string title = item;
        if (texts)
        {
            // An item without a translation keeps its identifier as the title.
            if (const std::string* name = FindText(texts->EquipmentNames, item))
                title = *name;
        }
        Toggle& card = BuildBuyCard(group->second->Owner().GetTransform(), item, title,
                                    "ShopIcon" + (gun ? gun->category : std::string("Explosive")));
        card.SetGroup(group->second.Get());
        // BuildBuyCard returns only the toggle, so the price is found again by its object name;
        // the name "Price" must stay the same in both places.
        Text& price = *card.Owner().GetTransform().Find("Price")->Owner().GetComponent<Text>();
        if (item == "M67")
            ui.m67PointText = &price; // priced by the match, by the Grenadier skill
        else
            price.text = fmt::format("{0} Points", gun ? gun->price : GameManager::kFlashbangCost);
        // The item is captured by value because `ordered` is gone by the time a card is tapped.
        // SetItem hears of both switching on and off, and a tap with no GameManager present does
        // nothing.
        card.onValueChanged.AddListener(card,
                                        [item](bool on)
                                        {
                                            if (GameManager* match = GameManager::Instance())
                                                match->SetItem(item, on);
                                        });
    }
}
