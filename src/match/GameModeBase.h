#pragma once

#include "combatants/Enemy.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace engine
{
class AudioSource;
}

class Enemy;
struct LanguageScheme;
class PointSystem;

/// The match's game mode: what every mode shares (the kill count, the mission-cleared flag,
/// the texts, its audio source and the point counter) around the mode's own main loop,
/// `CoManageGame`. At start it waits for the language, the profile and the player, then
/// registers in the readiness table under "GameModeBase", whatever its class, so that
/// dependants find the mode of any scene by one name.
///
/// Who starts the loop: the match controller at the end of its own start-up when `autoStart`
/// holds, or a map script through `StartGame`.
class GameModeBase : public engine::Component
{
public:
    static constexpr const char* kClassName = "GameModeBase";
    /// The scene's mode; the last one created wins.
    static GameModeBase* Instance() { return m_Instance.Get(); }

    /// Seconds between the mode's start and its first wave or area.
    float preparingTime = 10;
    bool autoStart = true;

    bool Clear() const { return m_Clear; }
    void SetClear(bool clear) { m_Clear = clear; }
    int Killed() const { return m_Killed; }
    void SetKilled(int killed) { m_Killed = killed; }

    /// The texts of the language current at start; null when no language manager ran.
    const LanguageScheme* Locale() const { return m_Locale.get(); }
    engine::AudioSource* AudioSourceComponent() const { return m_AudioSource.Get(); }
    PointSystem* Points() const { return m_PointSystem.Get(); }

    /// `BeforeStart`, then the mode's loop as a routine of this component.
    void StartGame();
    virtual void BeforeStart() {}
    virtual engine::Routine CoManageGame() = 0;

    /// Sets a spawned zombie's reward, raised for the match's difficulty. A zombie without a
    /// `KillReward` is a content fault and raises an error.
    static void SetKillReward(Enemy& zombie, int points);
    /// A mutant kind's default hit points; a kind that is no mutant raises "Invalid Mutant
    /// Zombie Type " with `className`.
    static float MutantDefaultHP(ZombieKind kind, const std::string& className);
    /// Runs `handler` at the zombie's next death, once: the listener removes itself.
    void OnceDead(Enemy& zombie, std::function<void(Enemy&)> handler);

    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine CoStart();

    static engine::Ref<GameModeBase> m_Instance;
    bool m_Clear = false;
    int m_Killed = 0;
    engine::Ref<engine::AudioSource> m_AudioSource;
    engine::Ref<PointSystem> m_PointSystem;
    std::shared_ptr<const LanguageScheme> m_Locale;
};
