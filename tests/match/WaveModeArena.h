#pragma once

#include "combatants/ZombieArena.h"
#include "match/RecordingHud.h"

#include "foundation/DependencyController.h"
#include "foundation/LanguageManager.h"
#include "match/GameModeBase.h"
#include "match/PointSystem.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/storage/SettingsStore.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

/// A wave mode on the zombie arena, with English texts, a point counter and a recording
/// display; mutants are their own kind, so a test can tell them from plain zombies.
class WaveModeArena : public ZombieArena
{
protected:
    class Mutant : public Enemy
    {
    public:
        ZombieKind kind = ZombieKind::Brute;
        ZombieKind Kind() const override { return kind; }
    };

    /// One spawn as the mode left it, noted when the test kills it.
    struct Spawned
    {
        ZombieKind kind;
        float hp;
        int reward;
        glm::vec3 at;
        double time;
    };

    /// The arena with `normalPoints` Normal points in a row and one Mutant point, the mode
    /// created on its object, `configure` run before its start, and the mode's routine started.
    template <typename Mode>
    Mode& StartMode(int normalPoints, TessarokGame::Difficulty difficulty,
                    const std::function<void(Mode&)>& configure = {})
    {
        GlobalData::Difficulty = difficulty;
        makeZombie = [](engine::GameObject& root) -> Enemy&
        {
            static const std::map<std::string, ZombieKind> kinds = {{"Brute", ZombieKind::Brute},
                                                                    {"Bomber", ZombieKind::Bomber},
                                                                    {"SWAT", ZombieKind::Swat},
                                                                    {"Hunter", ZombieKind::Hunter},
                                                                    {"Commando", ZombieKind::Commando}};
            auto it = kinds.find(root.Name());
            if (it == kinds.end())
                return root.AddComponent<Enemy>();
            auto& mutant = root.AddComponent<Mutant>();
            mutant.kind = it->second;
            return mutant;
        };
        BuildLevel();
        Pools();
        for (int i = 0; i < normalPoints; ++i)
            Point({-15.0f + 3.0f * static_cast<float>(i), 0, 15}, SpawnType::Normal);
        Point({15, 0, 15}, SpawnType::Mutant);
        m_Target = &Target({0, 1, -15});
        m_Spawner = &Spawner(m_Target);

        engine::Application::SetContentPath(TESSAROK_CONTENT_DIR);
        engine::SettingsStore::Instance().SetInt("LanguageSet", 1);
        Active().CreateObject("Language").AddComponent<LanguageManager>();
        Active().CreateObject("Points").AddComponent<PointSystem>();
        DependencyController::SetLoaded(PlayerDataManager::kClassName, DependencyType::Global);
        DependencyController::SetLoaded("Player", DependencyType::Local);
        auto& object = Active().CreateObject("GameMode");
        object.AddComponent<engine::AudioSource>();
        Mode& mode = object.AddComponent<Mode>();
        mode.hud = &hud;
        Frames(3);
        EXPECT_TRUE(DependencyController::IsLoaded(GameModeBase::kClassName));
        if (configure)
            configure(mode);
        mode.StartGame();
        m_Start = engine::Time::GameTime();
        return mode;
    }

    /// Runs until `at` seconds after the start; with `kill`, every zombie dies the frame it is
    /// found, after its values are noted.
    void RunTo(double at, bool kill = false)
    {
        while (engine::Time::GameTime() < m_Start + at - 1e-6)
        {
            Frames(1);
            if (kill)
                KillAll();
        }
    }
    void KillAll()
    {
        for (auto& ref : std::vector<engine::Ref<Enemy>>(m_Spawner->zombies))
            if (Enemy* zombie = ref.Get(); zombie && !zombie->Dead())
            {
                spawned.push_back({zombie->Kind(), zombie->MainHealth()->MaxValue(),
                                   zombie->Owner().GetComponent<KillReward>()->points,
                                   zombie->GetTransform().Position(), Elapsed()});
                zombie->MainHealth()->TakeDamage(1e6f, DamageType::BallisticPistol);
            }
    }
    int Alive() const { return static_cast<int>(m_Spawner->zombies.size()); }
    double Elapsed() const { return engine::Time::GameTime() - m_Start; }

    RecordingHud hud;
    std::vector<Spawned> spawned;
    double m_Start = 0;
};
