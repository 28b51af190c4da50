/*
 * Runs the shop screen, where watching an advert earns cash, and the dialog that sends a player
 * short of cash there. The static functions reach the one registered shop through `m_Instance`, so
 * other screens need no pointer to it to set where its back button leads. An advert answers later
 * through callbacks: success pays into the saved profile and stores it before touching the screen,
 * and failure only allows another try.
 */
#include "menus/ShopView.h"

#include "foundation/GameSettings.h"
#include "foundation/LanguageManager.h"
#include "menus/DialogsView.h"
#include "menus/MenuFormat.h"
#include "menus/ViewManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "profile/PlayerDataManager.h"
#include "services/AdsManager.h"
#include "services/PlayGamesManager.h"

#include <fmt/format.h>

namespace View
{

// Not an owner: set in OnInitialized, cleared in OnDestroy, and null while no shop exists.
ShopView* ShopView::m_Instance = nullptr;

void ShopView::OfferMoreCash(ViewBase& from, ViewBase* shop)
{
    const auto& menu = LanguageManager::Data().Menu;
    // The player answers after this function has returned, so the callback holds Refs and tests
    // them before use instead of relying on raw pointers.
    engine::Ref<ViewBase> self(&from);
    engine::Ref<ViewBase> target(shop);
    DialogsView::Confirm({.message = menu.NotEnoughCashShopRedirectAsk,
                          .okText = menu.MoveToShop,
                          .closeText = menu.NextTime,
                          .onClosed = [self, target](bool toShop)
                          {
                              if (!toShop || !self)
                                  return;
                              // Set before the switch, so the shop's back button leads to the
                              // screen that offered the trip.
                              SetDestinationView(*self);
                              if (ViewBase* view = target.Get())
                                  ViewManager::SwitchView(*view);
                          }});
}

void ShopView::SetDestinationView(ViewBase& view)
{
    // Without a registered shop the call does nothing. Only the address is kept, so the view must
    // still exist when the back button is used.
    if (m_Instance)
        m_Instance->m_DestinationView = &view;
}

void ShopView::OnInitialized()
{
    m_Instance = this;
    if (m_BackToArmoryButton)
        m_BackToArmoryButton->onClick.AddListener(*this, [this] { SwitchToDestinationView(); });
    if (m_WatchAdsButton)
        m_WatchAdsButton->onClick.AddListener(*this, [this] { WatchAds(); });
    // Every player holds the double-experience reward.
    if (m_DoubleExpOwned)
        m_DoubleExpOwned->SetActive(true);
}

void ShopView::OnDestroy()
{
    // Tested so that destroying an older shop does not unregister a newer one that has taken its
    // place.
    if (m_Instance == this)
        m_Instance = nullptr;
}

void ShopView::OnLanguageChanged(const LanguageScheme& locale)
{
    const auto& menu = locale.Menu;
    SetText(m_TitleText, menu.Shop);
    SetLabel(m_BackToArmoryButton, menu.Back);
    // The format text comes from the language data at run time, so `fmt::runtime` is needed in
    // place of the compile-time check.
    SetLabel(m_WatchAdsButton, fmt::format(fmt::runtime(menu.ShopFreeCash), GameSettings::WatchAdsCash));
    // The price caption sits below the button at DownPanel/Cost. If either is absent, this text is
    // skipped.
    if (m_WatchAdsButton)
        if (engine::Transform* panel = m_WatchAdsButton->GetTransform().Find("DownPanel"))
            if (engine::Transform* cost = panel->Find("Cost"))
                SetText(cost->Owner().GetComponent<engine::ui::Text>(), menu.WatchAds);
    if (m_DoubleExpOwned)
        SetText(m_DoubleExpOwned->GetComponentInChildren<engine::ui::Text>(true), menu.Owned);
    SetText(m_DoubleExpText, menu.DoubleExp);
    // The cash line contains a translated word, so it is rebuilt with the other texts.
    UpdateCash();
}

void ShopView::UpdateCash()
{
    // Reads the profile on each call, so whoever changes the cash must do so before calling.
    SetText(m_CashText, fmt::format("{0}: {1} CP", LanguageManager::Data().Menu.Cash,
                                    MenuFormat::Grouped(PlayerDataManager::SavedData().cash)));
}

void ShopView::SwitchToDestinationView()
{
    PlayConfirmSound();
    // Without a destination the shop stays open.
    if (m_DestinationView)
        ViewManager::SwitchView(*m_DestinationView);
}

void ShopView::WatchAds()
{
    // The limit is checked first, so a player who has reached it learns how many hours and minutes
    // remain.
    if (!AdsManager::CanWatchAds(AdsType::Cash))
    {
        DialogsView::Alert({.message = fmt::format(fmt::runtime(LanguageManager::Data().Menu.AdsLimitReached),
                                                   AdsManager::GetRemainHoursForNextWatch(AdsType::Cash),
                                                   AdsManager::GetRemainMinutesForNextWatch(AdsType::Cash))});
        PlayErrorSound();
        return;
    }
    // One advert at a time: a second press before either callback has run only plays the error
    // sound.
    if (m_WatchingAds)
    {
        PlayErrorSound();
        return;
    }
    // Set before ShowAds, so that a callback run from inside that call would clear it and not be
    // overwritten.
    m_WatchingAds = true;
    PlayConfirmSound();
    engine::Ref<ShopView> self(this);
    AdsManager::ShowAds(
        AdsType::Cash,
        [self]
        {
            engine::Log::Info("Ads Success");
            // The advert was watched, so it pays even if the menu has gone meanwhile; only the
            // thanks need the screen.
            PlayerData& profile = PlayerDataManager::SavedData();
            // The cash is added before both saves, so the local store and the online services
            // receive the new balance.
            profile.cash += GameSettings::WatchAdsCash;
            if (PlayerDataManager* store = PlayerDataManager::Instance())
                store->Save();
            if (PlayGamesManager* services = PlayGamesManager::Instance())
                services->Save(profile, {}, {});
            if (!self)
                return;
            self->m_WatchingAds = false;
            // The thanks need a dialog view, but the sound and the new cash figure do not wait for
            // one.
            if (DialogsView::Instance())
                DialogsView::Alert(
                    {.message = fmt::format(fmt::runtime(LanguageManager::Data().Menu.WatchAdsReward),
                                            GameSettings::WatchAdsCash)});
            PlayPurchasedSound();
            self->UpdateCash();
        },
        [self]
        {
            // Nothing is paid and no dialog appears; clearing the flag lets the button work again.
            if (self)
                self->m_WatchingAds = false;
            engine::Log::Info("Ads Failed");
        });
}

} // namespace View
