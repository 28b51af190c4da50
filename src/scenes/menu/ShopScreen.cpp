/*
 * Builds the shop as two offer cards of equal size, side by side under the usual title, back
 * button and cash line. The left card is one large button, while the right one is a panel that
 * shows a state. Band and BandText make the foot of both cards, and OfferTitle gives the right
 * card the heading that the left one gets by restyling its button label. The widgets the script
 * drives are stored in the view, which is recorded in screens last.
 */
#include "menus/ShopView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Factory.h"
#include "platform/ui/Image.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "scenes/menu/MenuKit.h"
#include "scenes/menu/MenuScreens.h"

using namespace engine::ui;
using namespace engine::ui::style;
using engine::Transform;

namespace
{
constexpr glm::vec2 kOffer{600, 680};
constexpr float kBand = 128;
constexpr float kPicture = 300;

/// The band along an offer card's foot, holding its call to action or its state.
Image& Band(Transform& card, const char* name, engine::Color color)
{
    Image& band = MenuKit::Plain(card, name, color);
    band.anchorMin = {0, 1};
    band.anchorMax = {1, 1};
    band.pivot = {0.5f, 1};
    band.anchoredPosition = {0, -kSpace3};
    // With the anchors stretched across the card, the x value is added to the card's width: a card
    // of 600 gives a band of 600 less kSpace3 on either side.
    band.sizeDelta = {-2 * kSpace3, kBand};
    // Six units tighter than the kCornerRadius + 4 of the cards, because the band sits inside
    // their corners.
    band.cornerRadius = kCornerRadius - 2;
    return band;
}

Text& BandText(Transform& band, const char* name, engine::Color color)
{
    Text& text = MenuKit::Heading(band, name, kButtonSize + 4);
    text.Fill(kSpace3);
    text.horizontal = engine::HorizontalAlign::Center;
    text.vertical = engine::VerticalAlign::Middle;
    text.color = color;
    return text;
}

Text& OfferTitle(Transform& card, const char* name)
{
    Text& title = MenuKit::Heading(card, name, kHeadingSize);
    title.anchorMin = {0, 0};
    title.anchorMax = {1, 0};
    title.pivot = {0.5f, 0};
    title.anchoredPosition = {0, kSpace5};
    title.sizeDelta = {-2 * kSpace5, 90};
    title.horizontal = engine::HorizontalAlign::Center;
    title.vertical = engine::VerticalAlign::Middle;
    title.color = kText;
    return title;
}
} // namespace

void BuildShopScreen(MenuScreens& screens)
{
    Widget& root = MenuKit::ScreenRoot(*screens.canvas, "Shop");
    MenuKit::Veil(root.GetTransform());
    auto& view = screens.scene->CreateObject("ShopView").AddComponent<View::ShopView>();
    view.viewObject = &root.Owner();
    view.m_TitleText = &MenuKit::Title(root.GetTransform());
    view.m_BackToArmoryButton = &MenuKit::BackButton(root.GetTransform());
    view.m_CashText = &MenuKit::CornerText(root.GetTransform(), "CashText");

    Widget& offers = CreateWidget(root.GetTransform(), "Offers");
    // Two cards of 600 plus one gap: the cards are placed at the left and right ends, which leaves
    // kSpace6 between them.
    offers.Place({0.5f, 0.5f}, {0, 40}, {2 * kOffer.x + kSpace6, kOffer.y});
    Transform& o = offers.GetTransform();

    // Free cash: the whole card is the button; its title is the label, its foot the action.
    Button& ads = CreateButton(o, "", false, "WatchAdsButton");
    ads.Place({0, 0.5f}, {0, 0}, kOffer);
    ads.cornerRadius = kCornerRadius + 4;
    // Taken before the band adds a text of its own, so the first text found is the button's label.
    Text& adsTitle = MenuKit::LabelOf(ads);
    adsTitle.Owner().SetName("Title");
    // The same placement as in OfferTitle; change both together or the two headings no longer line
    // up.
    adsTitle.anchorMin = {0, 0};
    adsTitle.anchorMax = {1, 0};
    adsTitle.pivot = {0.5f, 0};
    adsTitle.anchoredPosition = {0, kSpace5};
    adsTitle.sizeDelta = {-2 * kSpace5, 90};
    adsTitle.fontSize = kHeadingSize;
    // Icon and band both come from Plain and take no pointer, so a press on them still reaches the
    // card's button.
    MenuKit::Icon(ads.GetTransform(), "MenuFreeCash", {0.5f, 0.5f}, {0, -10}, {kPicture, kPicture});
    Image& down = Band(ads.GetTransform(), "DownPanel", kAccent);
    BandText(down.GetTransform(), "Cost", kTextOnAccent);
    view.m_WatchAdsButton = &ads;

    // Double experience: always held, so its card only shows that it is owned.
    Image& exp = MenuKit::Panel(o, "DoubleExp", {1, 0.5f}, {0, 0}, kOffer);
    exp.cornerRadius = kCornerRadius + 4;
    view.m_DoubleExpText = &OfferTitle(exp.GetTransform(), "Title");
    MenuKit::Icon(exp.GetTransform(), "MenuDoubleExp", {0.5f, 0.5f}, {0, -10}, {kPicture, kPicture});
    Image& owned = Band(exp.GetTransform(), "DoubleExpOwned", kPanelRaised);
    owned.borderWidth = kBorderWidth;
    owned.borderColor = kOutline;
    BandText(owned.GetTransform(), "OwnedText", kTextDim);
    // Hidden at first. The view receives the object, not the image, so one switch shows or hides
    // the band together with its text.
    owned.Owner().SetActive(false);
    view.m_DoubleExpOwned = &owned.Owner();

    screens.shop = &view;
}
