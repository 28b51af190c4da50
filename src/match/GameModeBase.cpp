/*
 * Gives every game mode its shared start-up and a few helpers for handling spawned zombies. On
 * start, a routine waits for the language, the profile and the player, gathers the texts, audio
 * source and point counter, and only then reports the mode as ready. StartGame is a separate step
 * that launches the derived mode's loop, so whoever calls it should first wait for that readiness.
 * The zombie helpers raise an error on unsuitable content instead of carrying on with a default.
 */
#include "match/GameModeBase.h"

#include "foundation/GameSettings.h"

#include "combatants/Enemy.h"
#include "foundation/DependencyController.h"
#include "foundation/GlobalData.h"
#include "foundation/LanguageManager.h"
#include "match/KillReward.h"
#include "match/PointSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "profile/PlayerDataManager.h"

// A reference, so it empties by itself when the scene that held the mode is unloaded.
engine::Ref<GameModeBase> GameModeBase::m_Instance;

namespace
{
/// The player's body registers under this name once it is set up.
constexpr const char* kPlayer = "Player";
} // namespace

void GameModeBase::OnCreate()
{
    m_Instance = this;
}

void GameModeBase::OnStart()
{
    StartRoutine(CoStart());
}

engine::Routine GameModeBase::CoStart()
{
    std::vector<std::string> needs = {LanguageManager::kClassName, PlayerDataManager::kClassName, kPlayer};
    co_await DependencyController::WaitUntilDependenciesLoaded(std::move(needs));
    if (!LanguageManager::Instance())
        engine::Log::Warning("Cannot find LanguageManager.");
    else
        m_Locale = std::make_shared<const LanguageScheme>(LanguageManager::Data());
    m_AudioSource = Owner().GetComponent<engine::AudioSource>();
    m_PointSystem = engine::Engine::Current().FindObjectOfType<PointSystem>();
    // Must stay last: dependants released by it may read the locale, audio source and points at
    // once.
    DependencyController::SetLoaded(kClassName, DependencyType::Local);
}

// BeforeStart returns before the loop is launched, so a mode can prepare there the state its loop
// expects.
void GameModeBase::StartGame()
{
    BeforeStart();
    StartRoutine(CoManageGame());
}

void GameModeBase::SetKillReward(Enemy& zombie, int points)
{
    // The search goes through the parents, so the reward component may sit above the object that
    // carries the Enemy.
    auto* reward = zombie.Owner().GetComponentInParent<KillReward>();
    if (!reward)
        throw engine::Exception("Target Enemy doesn't have KillReward Component.");
    reward->points = KillReward::ForDifficulty(points, GlobalData::Difficulty);
}

float GameModeBase::MutantDefaultHP(ZombieKind kind, const std::string& className)
{
    switch (kind)
    {
    case ZombieKind::Brute:
        return GameSettings::DefaultBruteHP;
    case ZombieKind::Bomber:
        return GameSettings::DefaultBomberHP;
    case ZombieKind::Swat:
        return GameSettings::DefaultSwatHP;
    case ZombieKind::Hunter:
        return GameSettings::DefaultHunterHP;
    case ZombieKind::Commando:
        return GameSettings::DefaultCommandoHP;
    default:
        throw engine::Exception("Invalid Mutant Zombie Type " + className);
    }
}

void GameModeBase::OnceDead(Enemy& zombie, std::function<void(Enemy&)> handler)
{
    // The listener's id is known only after AddListener returns, yet the lambda needs it to remove
    // itself. The shared cell is captured empty and filled by the assignment, and every copy of
    // the lambda sees the same id.
    auto listener = std::make_shared<engine::ListenerId>();
    *listener = zombie.OnDead().AddListener(*this,
                                            [listener, handler = std::move(handler)](Enemy& dead)
                                            {
                                                dead.OnDead().RemoveListener(*listener);
                                                handler(dead);
                                            });
}
