#pragma once

#include "match/Crosshair.h"
#include "match/ShopType.h"
#include "match/WaveHud.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

#include <map>
#include <memory>
#include <string>

namespace engine
{
class Animator;
class Sprite;
class GameObject;
namespace ui
{
class Button;
class Image;
class ScrollView;
class Slider;
class Text;
class ToggleGroup;
} // namespace ui
} // namespace engine
struct LanguageScheme;

/// The match's heads-up display: ammunition and weapon name, points pop-up, zombie counter,
/// wave text, timed info line, boosts, stamina and health bars, grenade and flashbang icons,
/// the interaction button of the shop in front of the player, the buy menu's open and closed
/// state, and the overlays (medikit cool-down, heal, flashbang, scope, Avenger). It holds no
/// rule: the match, the modes, the weapons and the player's body call it. The scene builds and
/// wires its widgets; one per match scene, reached through `Instance`.
class UIManager : public engine::Component, public WaveHud
{
public:
    static constexpr const char* kClassName = "UIManager";
    /// The scene's display, or null when the scene has none.
    static UIManager* Instance() { return m_Instance.Get(); }

    // Set by the scene. Any may be missing; its calls then do nothing.
    engine::Ref<engine::GameObject> firstLoadingScreen;
    engine::Ref<engine::ui::Text> zombiesCount;
    engine::Ref<engine::ui::Text> ammoText;
    engine::Ref<engine::ui::Text> weaponNameText;
    /// Carries a machine with the state "ShowPointInfo".
    engine::Ref<engine::ui::Text> pointInfoText;
    /// Carries a machine with the states "WaveChange" and "Idle".
    engine::Ref<engine::ui::Text> waveText;
    engine::Ref<engine::ui::Text> completedText;
    /// The shop's use button, with its shop picture and its text.
    engine::Ref<engine::GameObject> interactionButton;
    engine::Ref<engine::ui::Image> interactionIcon;
    engine::Ref<engine::ui::Text> interactionText;
    engine::Ref<engine::ui::Text> infoText;
    /// Shown and hidden with the info line (its backdrop); unset, the line's own object.
    engine::Ref<engine::GameObject> infoPanel;
    engine::Ref<engine::ui::Text> boostText;
    engine::Ref<engine::ui::Slider> staminaSlider;
    engine::Ref<engine::ui::Slider> healthSlider;
    engine::Ref<engine::GameObject> scopeLine;
    /// Covers the heal control from the bottom up by the share of the cool-down left.
    engine::Ref<engine::ui::Image> medikitCoolTimeEffect;
    /// Machine with the state "Show" on the heal overlay's object.
    engine::Ref<engine::Animator> m_HealEffectAnimator;
    engine::Ref<engine::ui::Image> avengerEffect;
    /// One icon child per hand grenade, and per flashbang.
    engine::Ref<engine::GameObject> grenadeCountContainer;
    engine::Ref<engine::GameObject> flashbangCountContainer;
    /// Machine with the states "Start" and "End".
    engine::Ref<engine::Animator> flashbangHitEffectAnimator;
    engine::Ref<engine::GameObject> buyMenu;
    engine::Ref<engine::GameObject> buyMenuErrorText;
    engine::Ref<engine::ui::Text> buyMenuCategoryText;
    engine::Ref<engine::ui::Text> buyMenuPointText;
    engine::Ref<engine::ui::Button> closeBuyMenuButton;
    engine::Ref<engine::ui::Button> purchaseButton;
    /// The buy menu's category pages, one per weapon locker kind, each holding a scroll view.
    std::map<ShopType, engine::Ref<engine::GameObject>> buyMenuPages;
    /// The entries of each page: every child of a group's object is one entry, named as its
    /// weapon ("M67" and "Flashbang" in the explosive page). The group's parent is the list
    /// hidden when no entry is shown; that list's parent has a child "Text" for the hint.
    std::map<ShopType, engine::Ref<engine::ui::ToggleGroup>> toggleGroups;
    /// The hand grenade's price in the buy menu's explosive page.
    engine::Ref<engine::ui::Text> m67PointText;
    /// Trigger "ShowCompleted".
    engine::Ref<engine::Animator> completedAnimator;
    /// The tutorial's instruction panels under one root, and their texts; only the tutorial
    /// writes them. All start hidden.
    engine::Ref<engine::GameObject> tutorialRoot;
    engine::Ref<engine::GameObject> tutorialMovement;
    engine::Ref<engine::ui::Text> tutorialMovementText;
    engine::Ref<engine::GameObject> tutorialRotate;
    engine::Ref<engine::ui::Text> tutorialRotateText;
    engine::Ref<engine::GameObject> tutorialSprint;
    engine::Ref<engine::ui::Text> tutorialSprintText;
    engine::Ref<engine::GameObject> tutorialCombat;
    engine::Ref<engine::ui::Text> tutorialCombatFireText;
    engine::Ref<engine::ui::Text> tutorialCombatReloadText;
    engine::Ref<engine::GameObject> tutorialCombat2;
    engine::Ref<engine::ui::Text> tutorialCombat2MeleeText;
    engine::Ref<engine::ui::Text> tutorialCombat2HealText;
    engine::Ref<engine::ui::Text> tutorialCombat2SwitchText;
    engine::Ref<engine::GameObject> tutorialCombat3;
    engine::Ref<engine::ui::Text> tutorialCombat3AimText;
    engine::Ref<engine::ui::Text> tutorialCombat3SwitchText;

    bool ShopOpened() const { return m_ShopOpened; }
    engine::Event<>& OnShopOpened() { return m_OnShopOpened; }
    engine::Event<>& OnShopClosed() { return m_OnShopClosed; }

    void ShowBuyMenu();
    void HideBuyMenu();
    void SetPurchaseButton(float price);
    void ResetPurchaseButton();
    /// Shows the buy menu's error line for 3 s of game time.
    void ShowBuyMenuErrorText(const std::string& text);
    void HideBuyMenuErrorText();
    void SetM67PointText(int points);
    void HideAllWeaponsInBuyMenu();
    void ShowBuyMenuPage(ShopType category);
    /// The scroll view found at start-up in that category's page, or null.
    engine::ui::ScrollView* ShopScrollRect(ShopType category) const;
    /// Moves the page's list back to its start on the next frame, once the page has its layout.
    void ScrollShopLeft(ShopType category);
    /// Lists in each page only the weapons the profile owns (and the flashbang only when it is
    /// the equipped utility); decided once per match, at start-up.
    void UpdateShopWeapons();
    void DeactivateNonePurchasedWeapons(engine::GameObject& container);

    void HideFirstLoadingScreen();
    void ShowAmmoText();
    void HideAmmoText();
    void SetAmmoText(const std::string& text);
    void SetWeaponNameText(const std::string& text);
    void ShowPointInfo(const std::string& text) override;
    void ShowInteractionButton(ShopType type, const std::string& text);
    void HideInteractionButton();
    void SetZombieCount(int count);
    void SetZombieCount(int count, int remains) override;
    void SetWaveText(const std::string& text) override;
    void HideWaveText() override;
    void SetWaveTextBlink() override;
    void StopWaveTextBlink() override;
    void ShowCompletedScreen() override;
    /// Shows the line for `time` seconds of game time; a new line replaces it and restarts the time.
    void ShowInfoText(const std::string& text, float time) override;
    void HideInfoText();
    void ActiveMedikitCoolTime();
    void ShowHealEffect();
    void ShowFlashbangHitEffect(float time);
    void ShowAvengerEffect(bool show);
    void UpdateM67GrenadeCount();
    void UpdateFlashbangCount();

    /// Writes one line per boost above 0, in this order, each as a percentage.
    void UpdateBoostText(float damage, float reduction, float speed, float reload);
    /// The text `UpdateBoostText` writes: "Damage +5%\n" and so on; empty when no boost is above 0.
    static std::string BoostText(float damage, float reduction, float speed, float reload);
    void UpdateStaminaSliderMaxValue(float value);
    /// Hidden at or above the maximum, shown with the value below it.
    void UpdateStaminaSlider(float value);
    void UpdateHealthSlider();
    void ShowScopeTexture();
    void HideScopeTexture();
    /// The weapons' crosshair calls, passed on to the scene's `CrosshairController`; nothing
    /// happens in a scene without one.
    void ShowCrosshair();
    void HideCrosshair();
    void SetCrosshair(Crosshair crosshair);
    void MarkHit();
    void MarkScopeHit();
    /// The image of the player's alt-fire touch button.
    void SetAltFireButtomSprite(std::shared_ptr<const engine::Sprite> sprite);
    /// Puts a picture on a touch button: on its child "Icon" when it has one (a glyph over the
    /// button's face), else on the button itself.
    static void SetButtonIcon(engine::ui::Image& button, std::shared_ptr<const engine::Sprite> sprite);

    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine CoStart();
    engine::Routine CoHideInfoText(float time);
    engine::Routine CoScrollShopLeft(engine::Ref<engine::ui::ScrollView> view);
    engine::Routine CoUpdateMedikitCoolTime();
    engine::Routine CoAnimateHealEffect();
    engine::Routine CoShowFlashbangHitEffect(float time);
    void SetMedikitFill(float fill);
    static void ShowFirstIcons(engine::GameObject* container, int hide, int show);

    // A reference, so it empties by itself when the scene that held the display goes.
    static engine::Ref<UIManager> m_Instance;
    bool m_ShopOpened = false;
    engine::Event<> m_OnShopOpened;
    engine::Event<> m_OnShopClosed;
    engine::Ref<engine::Animator> m_PointInfoAnimator;
    engine::Ref<engine::Animator> m_WaveTextAnimator;
    std::shared_ptr<const LanguageScheme> m_Locale;
    std::map<ShopType, engine::Ref<engine::ui::ScrollView>> m_ShopScrollRects;
    engine::RoutineHandle m_CoHideInfoText;
    engine::RoutineHandle coUpdateMedikitCoolTime;
    engine::RoutineHandle m_CoAnimateHealEffect;
    engine::RoutineHandle m_CoShowFlashbangHitEffect;
};
