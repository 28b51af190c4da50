/*
 * Keeps the match's on-screen display in step with the game: bars, counters, timed messages,
 * overlays, crosshair and the buy menu. On start it waits for the language, profile, player and
 * layout to load, copies the language texts, subscribes to the player's stamina and health, fills
 * the shop, and then reports itself as loaded. After that it is driven from outside: events, hooks
 * and direct calls each update one widget. Missing widgets are skipped, so a scene may leave parts
 * of the display out. Timed effects run as routines whose handles are kept, so that a new showing
 * stops the previous one first.
 */
#include "match/UIManager.h"

#include "combatants/FP_Input.h"
#include "combatants/Health.h"
#include "combatants/Player.h"
#include "combatants/PlayerHooks.h"
#include "combatants/Stamina.h"
#include "foundation/DependencyController.h"
#include "foundation/GameSettings.h"
#include "foundation/LanguageManager.h"
#include "foundation/SpriteManager.h"
#include "match/CrosshairController.h"
#include "match/GameManager.h"
#include "match/InGameLayoutManager.h"
#include "match/MatchHooks.h"
#include "match/PointSystem.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "profile/PlayerDataManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

engine::Ref<UIManager> UIManager::m_Instance;

namespace
{
/// The line of one boost: the fraction as a percentage with at most two decimals, ties to even
/// (0.05 shows 5, 0.125 shows 12.5); nothing when the boost is not above 0. The test is made
/// on the rounded figure: the rounding left by boosts that were given and taken back would
/// otherwise show as "+0%".
std::string Line(const char* label, float value)
{
    // nearbyint follows the rounding mode, which is to nearest, ties to even.
    double percent = std::nearbyint(static_cast<double>(value) * 100.0 * 100.0) / 100.0;
    // Written as a negated test so that a NaN also gives no line. A leftover of 0.00004 becomes
    // 0.4 before rounding, then 0, and is dropped.
    if (!(percent > 0))
        return {};
    return fmt::format("{} +{}%\n", label, percent);
}

void SetShown(engine::GameObject* object, bool shown)
{
    // An object already in the wanted state is left alone, so callers may repeat a request on
    // every update without switching the object again.
    if (object && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

// Takes a reference to a component and switches the whole object that owns it; an empty reference
// does nothing.
template <typename W>
void SetShown(const engine::Ref<W>& widget, bool shown)
{
    if (widget)
        SetShown(&widget->Owner(), shown);
}

// Picks the in-match texts: the given copy if there is one, otherwise the language manager's
// current data, otherwise null. The pointer leads into that data and owns nothing, so callers
// fetch it anew for each use and test it.
const LanguageSchemeInGame* InGame(const std::shared_ptr<const LanguageScheme>& locale)
{
    if (locale)
        return &locale->InGame;
    return LanguageManager::Instance() ? &LanguageManager::Data().InGame : nullptr;
}
} // namespace

void UIManager::OnCreate()
{
    m_Instance = this;
    // The hooks look the display up when they are called instead of capturing this one, so a call
    // that finds no instance does nothing.
    PlayerHooks::showAvengerEffect = [](bool show)
    {
        if (UIManager* hud = Instance())
            hud->ShowAvengerEffect(show);
    };
    PlayerHooks::showFlashbangHit = [](float time)
    {
        if (UIManager* hud = Instance())
            hud->ShowFlashbangHitEffect(time);
    };
}

void UIManager::OnStart()
{
    StartRoutine(CoStart());
}

// Sets the display up once its dependencies are there. Until this has passed the wait, the
// animators, the text copy and the shop's scroll views are unset, and the methods that use them
// fall back or do nothing.
engine::Routine UIManager::CoStart()
{
    std::vector<std::string> needs = {LanguageManager::kClassName, PlayerDataManager::kClassName,
                                      Player::kClassName, InGameLayoutManager::kClassName};
    co_await DependencyController::WaitUntilDependenciesLoaded(std::move(needs));
    if (pointInfoText)
        m_PointInfoAnimator = pointInfoText->Owner().GetComponent<engine::Animator>();
    if (waveText)
        m_WaveTextAnimator = waveText->Owner().GetComponent<engine::Animator>();
    // This is a copy, so the texts written later come from the language as it was at this point,
    // even if the manager's data changes afterwards.
    if (LanguageManager::Instance())
        m_Locale = std::make_shared<const LanguageScheme>(LanguageManager::Data());
    Player* player = Player::Instance();
    if (Stamina* stamina = player ? player->GetStamina() : nullptr)
    {
        stamina->OnStaminaChange().AddListener(*this,
                                               [this](float value) { UpdateStaminaSliderMaxValue(value); });
        stamina->OnDrain().AddListener(*this, [this](float value) { UpdateStaminaSlider(value); });
        stamina->OnRecover().AddListener(*this, [this](float value) { UpdateStaminaSlider(value); });
        // Events report only changes, so both calls are needed to show the starting state. The
        // maximum goes first, so that the slider has its range before a value is set.
        UpdateStaminaSliderMaxValue(stamina->MaxValue());
        UpdateStaminaSlider(stamina->Value());
    }
    if (Health* health = player ? player->GetHealth() : nullptr)
    {
        health->OnHit().AddListener(*this, [this](Health&, DamageType, float) { UpdateHealthSlider(); });
        health->OnHeal().AddListener(*this, [this](Health&) { UpdateHealthSlider(); });
        health->OnDead().AddListener(*this, [this](Health&) { UpdateHealthSlider(); });
        UpdateHealthSlider();
    }
    // Looks up each page's scroll view once and keeps it by category. A page without one leaves an
    // empty entry, which ShopScrollRect returns as null, just like an unknown category.
    for (const auto& [category, page] : buyMenuPages)
        if (page)
            m_ShopScrollRects[category] = page->GetComponentInChildren<engine::ui::ScrollView>(true);
    UpdateShopWeapons();
    // Comes last: whoever waits for this class must find the bars filled and the shop lists
    // already filtered.
    DependencyController::SetLoaded(kClassName, DependencyType::Local);
}

// Opens the shop. The flag is set and the points are written before the menu appears, and the
// event fires last, so its listeners find the menu already open.
void UIManager::ShowBuyMenu()
{
    m_ShopOpened = true;
    const LanguageSchemeInGame* texts = InGame(m_Locale);
    if (buyMenuPointText && texts && PointSystem::Instance())
        buyMenuPointText->text = fmt::format(fmt::runtime(texts->Points), PointSystem::Instance()->Points());
    SetShown(buyMenu.Get(), true);
    m_OnShopOpened.Invoke();
}

void UIManager::HideBuyMenu()
{
    m_ShopOpened = false;
    // Nothing stays selected: each entry's off handler clears the selection.
    for (const auto& [category, group] : toggleGroups)
        if (group)
        {
            // Remembers whether the group insists on one selected toggle. That rule has to be
            // lifted for the loop, or the last toggle could not be switched off, and it is put
            // back afterwards.
            const bool keepsOne = !group->allowSwitchOff;
            group->allowSwitchOff = true;
            // Runs over a copy of the list, so a handler that changes the group's toggles cannot
            // upset the loop.
            for (engine::ui::Toggle* toggle : std::vector<engine::ui::Toggle*>(group->Toggles()))
                toggle->SetIsOn(false, true);
            group->allowSwitchOff = !keepsOne;
        }
    SetShown(buyMenu.Get(), false);
    m_OnShopClosed.Invoke();
}

void UIManager::SetPurchaseButton(float price)
{
    if (!purchaseButton)
        return;
    const LanguageSchemeInGame* texts = InGame(m_Locale);
    // The pattern comes from the language data, hence the run-time format: its placeholders must
    // suit a single number, as fmt throws on a pattern that does not fit. The button is enabled
    // even when it has no label.
    if (auto* label = purchaseButton->Owner().GetComponentInChildren<engine::ui::Text>(true); label && texts)
        label->text = fmt::format(fmt::runtime(texts->Buy), price);
    purchaseButton->interactable = true;
}

// The counterpart of SetPurchaseButton: puts the prompt to choose a gun back on the label and
// disables the button until a price is set again.
void UIManager::ResetPurchaseButton()
{
    if (!purchaseButton)
        return;
    const LanguageSchemeInGame* texts = InGame(m_Locale);
    if (auto* label = purchaseButton->Owner().GetComponentInChildren<engine::ui::Text>(true); label && texts)
        label->text = texts->ChooseGun;
    purchaseButton->interactable = false;
}

void UIManager::ShowBuyMenuErrorText(const std::string& text)
{
    if (!buyMenuErrorText)
        return;
    if (auto* label = buyMenuErrorText->GetComponentInChildren<engine::ui::Text>(true))
        label->text = text;
    SetShown(buyMenuErrorText.Get(), true);
    // Drops the pending hide of an earlier message. With messages at 0 and 2 seconds, the second
    // stays until 5; without this call it would vanish at 3.
    CancelInvoke("HideBuyMenuErrorText");
    Invoke("HideBuyMenuErrorText", 3, [this] { HideBuyMenuErrorText(); });
}

void UIManager::HideBuyMenuErrorText()
{
    SetShown(buyMenuErrorText.Get(), false);
}

void UIManager::SetM67PointText(int points)
{
    if (m67PointText)
        m67PointText->text = fmt::format("{0} Points", points);
}

void UIManager::HideAllWeaponsInBuyMenu()
{
    for (const auto& [category, page] : buyMenuPages)
        SetShown(page.Get(), false);
}

void UIManager::ShowBuyMenuPage(ShopType category)
{
    if (auto it = buyMenuPages.find(category); it != buyMenuPages.end())
        SetShown(it->second.Get(), true);
}

engine::ui::ScrollView* UIManager::ShopScrollRect(ShopType category) const
{
    auto it = m_ShopScrollRects.find(category);
    return it == m_ShopScrollRects.end() ? nullptr : it->second.Get();
}

void UIManager::ScrollShopLeft(ShopType category)
{
    if (engine::ui::ScrollView* view = ShopScrollRect(category))
        StartRoutine(CoScrollShopLeft(view));
}

// Scrolls back to the start one frame after the request. The view is held by reference and tested
// again after the wait, since it may be gone by then.
engine::Routine UIManager::CoScrollShopLeft(engine::Ref<engine::ui::ScrollView> view)
{
    co_await engine::NextFrame();
    if (view)
        view->SetContentPosition({0, 0});
}

// Filters the weapon list of each category that has a toggle group. The object carrying the group
// is taken as the container whose children are the weapon entries.
void UIManager::UpdateShopWeapons()
{
    for (ShopType category : {ShopType::Handgun, ShopType::SMG, ShopType::Shotgun, ShopType::Rifle,
                              ShopType::DMR, ShopType::SniperRifle, ShopType::Explosive})
        if (auto it = toggleGroups.find(category); it != toggleGroups.end() && it->second)
            DeactivateNonePurchasedWeapons(it->second->Owner());
}

// Shows the entries the profile may use and hides the rest, matching by object name, so an entry
// must be named exactly like its weapon. If nothing remains, the list gives way to a hint on its
// page.
void UIManager::DeactivateNonePurchasedWeapons(engine::GameObject& container)
{
    PlayerData& profile = PlayerDataManager::SavedData();
    bool any = false;
    for (engine::Transform* child : container.GetTransform().Children())
    {
        const std::string& name = child->Owner().Name();
        // The M67 is shown whatever the profile holds, so a container with it never reaches the
        // hint below. The Flashbang must be the equipped utility; owning it is not looked at here.
        // Other names are checked against the owned weapons.
        const bool shown = name == "M67"         ? true
                           : name == "Flashbang" ? profile.equipment.utility.value_or("") == "Flashbang"
                                                 : profile.HasWeapon(name);
        child->Owner().SetActive(shown);
        any = any || shown;
    }
    if (any)
        return;
    // Expects the container inside a list object and that inside the page. The list is hidden as a
    // whole, while the hint is a direct child of the page named "Text" and so stays visible.
    engine::Transform* list = container.GetTransform().Parent();
    if (!list)
        return;
    list->Owner().SetActive(false);
    engine::Transform* page = list->Parent();
    const LanguageSchemeInGame* texts = InGame(m_Locale);
    if (!page || !texts)
        return;
    for (engine::Transform* child : page->Children())
        if (child->Owner().Name() == "Text")
            if (auto* hint = child->Owner().GetComponent<engine::ui::Text>())
                hint->text = texts->NeedToBuyFromArmory;
}

void UIManager::HideFirstLoadingScreen()
{
    SetShown(firstLoadingScreen.Get(), false);
}

void UIManager::ShowAmmoText()
{
    SetShown(ammoText, true);
}

void UIManager::HideAmmoText()
{
    SetShown(ammoText, false);
}

void UIManager::SetAmmoText(const std::string& text)
{
    if (ammoText)
        ammoText->text = text;
}

void UIManager::SetWeaponNameText(const std::string& text)
{
    if (weaponNameText)
        weaponNameText->text = text;
}

// Replaces the text and starts its animation afresh. Before start-up has found the animator, just
// the text changes.
void UIManager::ShowPointInfo(const std::string& text)
{
    if (!pointInfoText)
        return;
    pointInfoText->text = text;
    if (m_PointInfoAnimator)
        m_PointInfoAnimator->CrossFade("ShowPointInfo", 0.1f);
}

void UIManager::ShowInteractionButton(ShopType type, const std::string& text)
{
    if (!interactionButton)
        return;
    if (SpriteManager* sprites = SpriteManager::Instance(); sprites && interactionIcon)
        interactionIcon->sprite = sprites->GetShopSprite(type);
    if (interactionText)
        interactionText->text = text;
    SetShown(interactionButton.Get(), true);
}

void UIManager::HideInteractionButton()
{
    SetShown(interactionButton.Get(), false);
}

void UIManager::SetZombieCount(int count)
{
    const LanguageSchemeInGame* texts = InGame(m_Locale);
    if (zombiesCount && texts)
        zombiesCount->text = fmt::format(fmt::runtime(texts->Zombies), count);
}

// The form with two figures uses its own language pattern, which receives the count first and the
// remainder second.
void UIManager::SetZombieCount(int count, int remains)
{
    const LanguageSchemeInGame* texts = InGame(m_Locale);
    if (zombiesCount && texts)
        zombiesCount->text = fmt::format(fmt::runtime(texts->ZombiesLeft), count, remains);
}

void UIManager::SetWaveText(const std::string& text)
{
    if (waveText)
        waveText->text = text;
}

void UIManager::HideWaveText()
{
    if (!waveText)
        return;
    waveText->Owner().SetActive(false);
    // The wave text's panel holds the zombie counter too, which only the wave modes keep: the
    // panel goes with it rather than stand empty over a count of nobody.
    if (engine::Transform* panel = waveText->GetTransform().Parent();
        panel && zombiesCount && zombiesCount->GetTransform().Parent() == panel)
        panel->Owner().SetActive(false);
}

void UIManager::SetWaveTextBlink()
{
    if (m_WaveTextAnimator)
        m_WaveTextAnimator->Play("WaveChange");
}

void UIManager::StopWaveTextBlink()
{
    if (m_WaveTextAnimator)
        m_WaveTextAnimator->Play("Idle");
}

void UIManager::ShowCompletedScreen()
{
    if (completedAnimator)
        completedAnimator->SetTrigger("ShowCompleted");
}

void UIManager::ShowInfoText(const std::string& text, float time)
{
    if (!infoText)
        return;
    infoText->text = text;
    SetShown(infoText, true);
    SetShown(infoPanel.Get(), true);
    // Stops the countdown of the previous message, which would otherwise hide this one too early.
    // A 5-second text followed after 4 seconds by a 3-second one disappears at 7, not at 5.
    StopRoutine(m_CoHideInfoText);
    m_CoHideInfoText = StartRoutine(CoHideInfoText(time));
}

engine::Routine UIManager::CoHideInfoText(float time)
{
    co_await engine::Seconds(time);
    HideInfoText();
    m_CoHideInfoText = {};
}

// May also be called ahead of time. A countdown still running then just hides what is already
// hidden, and ShowInfoText stops it before showing anything new.
void UIManager::HideInfoText()
{
    if (!infoText)
        return;
    SetShown(infoText, false);
    SetShown(infoPanel.Get(), false);
    infoText->text.clear();
}

// Sets the height of the shade through its anchors, with the fill limited to 0 to 1. A fill of
// 0.25 puts the vertical anchors at 0.75 and 1, a quarter of the control; 0 makes them meet,
// leaving no shade.
void UIManager::SetMedikitFill(float fill)
{
    if (!medikitCoolTimeEffect)
        return;
    // The shade covers the control from the bottom up to the share of the cool-down left.
    medikitCoolTimeEffect->anchorMin = {0, 1 - std::clamp(fill, 0.0f, 1.0f)};
    medikitCoolTimeEffect->anchorMax = {1, 1};
}

void UIManager::ActiveMedikitCoolTime()
{
    SetMedikitFill(1);
    // Only one routine may write the shade, so a cool-down that is still being drawn is stopped
    // before the next begins.
    StopRoutine(coUpdateMedikitCoolTime);
    coUpdateMedikitCoolTime = StartRoutine(CoUpdateMedikitCoolTime());
}

engine::Routine UIManager::CoUpdateMedikitCoolTime()
{
    // Follows the match's own lock instead of counting time here. Without the lock hook the loop
    // is skipped and the shade is cleared at once.
    while (MatchHooks::medikitLocked && MatchHooks::medikitLocked())
    {
        co_await engine::Seconds(0.01);
        SetMedikitFill(MatchHooks::medikitCoolTimeFraction ? MatchHooks::medikitCoolTimeFraction() : 0);
    }
    // The last fraction read may be slightly above 0 when the lock ends, so the shade is cleared
    // explicitly.
    SetMedikitFill(0);
}

void UIManager::ShowHealEffect()
{
    // A second heal during the effect stops the first routine before it can switch the overlay
    // off, so the overlay gets its full 0.8 seconds again.
    StopRoutine(m_CoAnimateHealEffect);
    m_CoAnimateHealEffect = StartRoutine(CoAnimateHealEffect());
}

engine::Routine UIManager::CoAnimateHealEffect()
{
    if (!m_HealEffectAnimator)
        co_return;
    engine::GameObject& overlay = m_HealEffectAnimator->Owner();
    overlay.SetActive(true);
    m_HealEffectAnimator->CrossFade("Show", 0.01f);
    co_await engine::Seconds(0.8);
    overlay.SetActive(false);
}

void UIManager::ShowFlashbangHitEffect(float time)
{
    // A new hit replaces the running one, whose "End" is then not played. With 3 seconds at time 0
    // and 3 more at time 2, the fade-out starts at 5.
    StopRoutine(m_CoShowFlashbangHitEffect);
    m_CoShowFlashbangHitEffect = StartRoutine(CoShowFlashbangHitEffect(time));
}

engine::Routine UIManager::CoShowFlashbangHitEffect(float time)
{
    if (!flashbangHitEffectAnimator)
        co_return;
    flashbangHitEffectAnimator->CrossFade("Start", 0.1f);
    co_await engine::Seconds(time);
    flashbangHitEffectAnimator->CrossFade("End", 0.1f);
    m_CoShowFlashbangHitEffect = {};
}

void UIManager::ShowAvengerEffect(bool show)
{
    SetShown(avengerEffect, show);
}

// Switches off the first `hide` children, then switches on the first `show`, both limited to the
// children there are. With 4 icons, hide 4 and show 2, the first two end up lit. Children beyond
// both numbers keep their state.
void UIManager::ShowFirstIcons(engine::GameObject* container, int hide, int show)
{
    if (!container)
        return;
    const auto& icons = container->GetTransform().Children();
    const int count = static_cast<int>(icons.size());
    for (int i = 0; i < std::min(hide, count); ++i)
        icons[static_cast<std::size_t>(i)]->Owner().SetActive(false);
    for (int i = 0; i < std::min(show, count); ++i)
        icons[static_cast<std::size_t>(i)]->Owner().SetActive(true);
}

void UIManager::UpdateM67GrenadeCount()
{
    GameManager* match = GameManager::Instance();
    // The match's own limit decides how many icons are cleared, with the general setting as the
    // fallback when no match exists. A missing count hook counts as 0 and leaves those icons dark.
    const int limit = match ? match->MaxGrenades() : GameSettings::MaxGrenades;
    ShowFirstIcons(grenadeCountContainer.Get(), limit,
                   MatchHooks::grenadesHave ? MatchHooks::grenadesHave() : 0);
}

void UIManager::UpdateFlashbangCount()
{
    ShowFirstIcons(flashbangCountContainer.Get(), GameSettings::MaxGrenades,
                   MatchHooks::flashbangsHave ? MatchHooks::flashbangsHave() : 0);
}

// Joins the four lines in a fixed order. Each line brings its own line break and an inactive boost
// gives an empty string, so no gaps appear: 0.05, 0, 0.1, 0 yields "Damage +5%" and "Speed +10%"
// on two lines.
std::string UIManager::BoostText(float damage, float reduction, float speed, float reload)
{
    return fmt::format("{}{}{}{}", Line("Damage", damage), Line("Reduction", reduction), Line("Speed", speed),
                       Line("Reload", reload));
}

void UIManager::UpdateBoostText(float damage, float reduction, float speed, float reload)
{
    if (boostText)
        boostText->text = BoostText(damage, reduction, speed, reload);
}

// The event's argument is ignored; the maximum is read from the player's stamina, so the method
// can be called with any value.
void UIManager::UpdateStaminaSliderMaxValue(float)
{
    Player* player = Player::Instance();
    Stamina* stamina = player ? player->GetStamina() : nullptr;
    if (staminaSlider && stamina)
        staminaSlider->maxValue = stamina->MaxValue();
}

void UIManager::UpdateStaminaSlider(float value)
{
    if (!staminaSlider)
        return;
    Player* player = Player::Instance();
    Stamina* stamina = player ? player->GetStamina() : nullptr;
    const float max = stamina ? stamina->MaxValue() : staminaSlider->maxValue;
    // A full bar is hidden and its value left as it was; the first value below the maximum writes
    // the slider and shows it again. With a maximum of 100, 100 hides the bar and 99 brings it
    // back.
    if (value >= max)
    {
        SetShown(staminaSlider, false);
        return;
    }
    staminaSlider->SetValue(value, false);
    SetShown(staminaSlider, true);
}

// Serves hits, heals and death alike by reading the current state instead of the event's data. The
// maximum is refreshed each time too, so a changed one shows at the next event. Health below zero
// is drawn as 0.
void UIManager::UpdateHealthSlider()
{
    Player* player = Player::Instance();
    Health* health = player ? player->GetHealth() : nullptr;
    if (!healthSlider || !health)
        return;
    healthSlider->maxValue = health->MaxValue();
    healthSlider->SetValue(std::max(0.0f, health->Value()), false);
}

void UIManager::ShowScopeTexture()
{
    SetShown(scopeLine.Get(), true);
}

void UIManager::HideScopeTexture()
{
    SetShown(scopeLine.Get(), false);
}

void UIManager::ShowCrosshair()
{
    if (CrosshairController* crosshair = CrosshairController::Instance())
        crosshair->Show();
}

void UIManager::HideCrosshair()
{
    if (CrosshairController* crosshair = CrosshairController::Instance())
        crosshair->Hide();
}

void UIManager::SetCrosshair(Crosshair kind)
{
    if (CrosshairController* crosshair = CrosshairController::Instance())
        crosshair->SetCrosshair(kind);
}

void UIManager::MarkHit()
{
    if (CrosshairController* crosshair = CrosshairController::Instance())
        crosshair->MarkHit();
}

void UIManager::MarkScopeHit()
{
    if (CrosshairController* crosshair = CrosshairController::Instance())
        crosshair->MarkScopeHit();
}

// Reaches the button through the player's input and does nothing if the player, the input or the
// button is absent.
void UIManager::SetAltFireButtomSprite(std::shared_ptr<const engine::Sprite> sprite)
{
    Player* player = Player::Instance();
    FP_Input* input = player ? player->GetInput() : nullptr;
    if (input && input->mobileInputs.altFireButton)
        SetButtonIcon(*input->mobileInputs.altFireButton, std::move(sprite));
}

// Puts the sprite on the child named "Icon" if it has an image, and otherwise on the button's own
// image, so buttons with and without a separate icon both work.
void UIManager::SetButtonIcon(engine::ui::Image& button, std::shared_ptr<const engine::Sprite> sprite)
{
    engine::Transform* icon = button.GetTransform().Find("Icon");
    engine::ui::Image* image = icon ? icon->Owner().GetComponent<engine::ui::Image>() : nullptr;
    (image ? image : &button)->sprite = std::move(sprite);
}
