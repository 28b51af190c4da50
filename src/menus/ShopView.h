#pragma once

#include "menus/ViewBase.h"

namespace engine::ui
{
class Button;
class Text;
} // namespace engine::ui

namespace View
{

/// The menu's shop: free cash for a rewarded advert, the owned double-experience reward, and a
/// way back to whichever screen sent the player here. The screens that find the player short
/// of cash name themselves with `SetDestinationView` before they switch here.
class ShopView : public ViewBase
{
public:
    engine::ui::Text* m_TitleText = nullptr;
    /// The back button: it returns to the destination screen, whichever that is.
    engine::ui::Button* m_BackToArmoryButton = nullptr;
    /// The free-cash advert button; its cost line is the text at "DownPanel/Cost".
    engine::ui::Button* m_WatchAdsButton = nullptr;
    /// The double-experience owned marker, with a text of its own.
    engine::GameObject* m_DoubleExpOwned = nullptr;
    /// The name of the double-experience reward, over its marker.
    engine::ui::Text* m_DoubleExpText = nullptr;
    engine::ui::Text* m_CashText = nullptr;

    /// The screen that the back button returns to; does nothing before the shop is set up.
    static void SetDestinationView(ViewBase& view);
    /// The question a screen asks when the player is short of cash: on yes, `shop` opens and
    /// its back returns to `from`. The asking screen plays its own refusal sound.
    static void OfferMoreCash(ViewBase& from, ViewBase* shop);
    static ShopView* Instance() { return m_Instance; }
    ViewBase* DestinationView() const { return m_DestinationView; }
    bool WatchingAds() const { return m_WatchingAds; }

    /// Confirm sound, then the destination screen becomes the current one.
    void SwitchToDestinationView();
    /// Shows a cash advert when the view limit allows, and pays for one watched to its end.
    void WatchAds();
    void UpdateCash();

    void OnInitialized() override;
    void OnLanguageChanged(const LanguageScheme& locale) override;
    void OnShow() override { UpdateCash(); }
    void OnEscaped() override { SwitchToDestinationView(); }
    void OnDestroy() override;

private:
    static ShopView* m_Instance;
    ViewBase* m_DestinationView = nullptr;
    /// Set while an advert asked for here runs; a second tap meanwhile is refused.
    bool m_WatchingAds = false;
};

} // namespace View
