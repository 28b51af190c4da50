#pragma once

#include "foundation/GameSettings.h"
#include "match/MatchReward.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <memory>
#include <optional>
#include <string>

class PointSystem;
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
    int m_FlashbangCost = 150;
    std::string m_Utility;
};
