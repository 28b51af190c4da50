#pragma once

#include "foundation/GameSettings.h"
#include "match/MatchReward.h"
#include "match/ShopCatalogue.h"
#include "match/ShopType.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class PointSystem;
class ShopBase;
class WeaponBase;
struct LanguageScheme;

/// The controller of every match scene: starts the match once its managers are ready
/// (weapons, starting points, equipment, the one-match abilities, then the game mode's loop),
/// turns the pause input into the pause panel, slows time while the buy menu is open, and ends
/// the match exactly once with the reward saved and the result scene loaded.
class GameManager : public engine::Component
{
public:
    static constexpr const char* kClassName = "GameManager";
    static GameManager* Instance() { return m_Instance.Get(); }

    /// The flashbang's price in the buy menu.
    static constexpr int kFlashbangCost = 150;

    /// Set by the scene: the time scale while the buy menu is open.
    float m_ShopTimeScale = 0.1f;

    bool HasArmsDealerAbility() const { return m_HasArmsDealerAbility; }
    bool HasVeteranAbility() const { return m_HasVeteranAbility; }
    /// Hand grenades the player may carry in this match.
    int MaxGrenades() const { return m_MaxGrenades; }
    int M67Cost() const { return m_M67Cost; }
    int FlashbangCost() const { return m_FlashbangCost; }
    const std::string& Utility() const { return m_Utility; }
    bool IsGameOver() const { return m_GameOver; }
    /// True once the start-up has run and the game mode was handed the match.
    bool Started() const { return m_Started; }

    static bool IsTutorial();
    static bool IsTesting();
    /// The price of a hand grenade with that many levels of the Grenadier skill.
    static int M67CostForLevel(int grenadierLevel);
    /// The time scale of a match that is not paused: slowed while the buy menu is open.
    static float PlayingTimeScale();

    // The in-level shops. The detector sets the shop in front of the player every frame; the use
    // input acts on it; the buy menu's entries select an item and its purchase button buys it.
    /// Set by the scene; unset, the game's purchase and error sounds.
    engine::AudioClipPtr m_PurchasedSound;
    engine::AudioClipPtr m_ErrorSound;
    ShopBase* CurrentShop() const { return m_CurrentShop.Get(); }
    ShopType CurrentShopType() const { return m_CurrentShopType; }
    /// The shop in front of the player, or null; its kind becomes the current kind.
    void SetCurrentShop(ShopBase* shop);
    const ShopCatalogue& Catalogue() const { return m_Catalogue; }
    /// The buy menu's item of that name ("M67", "Flashbang" or a gun of the catalogue).
    const std::optional<std::string>& SelectedItem() const { return m_SelectedWeaponType; }
    int SelectedPrice() const { return m_SelectedWeaponPrice; }
    /// The point price of a buy-menu item, or none for a name the menu does not sell.
    std::optional<int> PriceOf(std::string_view item) const;

    void HandleInteractShop();
    void BuyAmmo();
    /// The sentry place or turret that the current shop marks (the object hit), or null.
    engine::GameObject* TargetSentry() const { return m_TargetSentry.Get(); }
    void Purchase();
    /// A buy-menu entry switched on or off: on selects the item with its price and offers it on
    /// the purchase button; off clears the selection (the price stays).
    void SetItem(std::string_view item, bool on);

    /// Ends the match; every later call does nothing.
    void GameOver();
    void SetTimeScale(float timeScale);
    void ResetTimeScale();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    engine::Routine CoStart();
    engine::Routine CoGameOver();
    void ApplyEquipment();
    void ApplyAbilities();
    void HandleShopOpened();
    void HandleShopClosed();
    void CalculateRewardAndSave();
    void OpenBuyMenu(ShopType category);
    void BuildSentry();
    void RefillSentry();
    /// Hands the bought gun over; false when the match has no such weapon to make.
    bool PurchaseGun(const std::string& name);
    /// True when the gun sits in either slot; tells the player so.
    bool RejectBuyIfItHas(std::string_view name, const WeaponBase* primary, const WeaponBase* secondary);
    static bool HasWeapon(std::string_view name, const WeaponBase* primary, const WeaponBase* secondary);
    void Refuse(const std::string& text, bool inBuyMenu);
    void PlayPurchased();
    /// The finished match as the reward reads it; a mode class outside the table raises
    /// "Invalid Game Mode: " with the mode's name.
    MatchReward::Outcome Outcome() const;
    static void SaveProfile();

    static engine::Ref<GameManager> m_Instance;
    engine::Ref<PointSystem> m_PointSystem;
    std::shared_ptr<const LanguageScheme> m_Locale;
    bool m_GameOver = false;
    bool m_Started = false;
    int m_MaxGrenades = GameSettings::MaxGrenades;
    bool m_HasArmsDealerAbility = false;
    bool m_HasVeteranAbility = false;
    int m_M67Cost = 0;
    int m_FlashbangCost = kFlashbangCost;
    std::string m_Utility;
    engine::Ref<ShopBase> m_CurrentShop;
    engine::Ref<engine::GameObject> m_TargetSentry;
    ShopType m_CurrentShopType = ShopType::Ammo;
    ShopCatalogue m_Catalogue;
    std::optional<std::string> m_SelectedWeaponType;
    int m_SelectedWeaponPrice = 0;
};
