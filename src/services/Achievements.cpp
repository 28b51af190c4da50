/*
 * Turns the state of the match and the saved profile into reports by achievement name. Difficulty
 * and mode are read first, then the profile's counters run through tables of thresholds, and each
 * row that is met goes through the same report method. Nothing is remembered between calls, so a
 * row that is met is sent again on the next call. The mode must still exist when the check runs,
 * or its achievements are skipped.
 */
#include "services/Achievements.h"

#include "foundation/GameConfig.h"
#include "foundation/GlobalData.h"
#include "match/GameModeBase.h"
#include "match/SurvivalGameMode.h"
#include "profile/PlayerDataManager.h"
#include "services/PlayGamesManager.h"

#include <string>

namespace
{
/// A mode's class without its namespaces: the modes are told apart by their class.
std::string ClassName(const GameModeBase& mode)
{
    std::string name = mode.TypeName();
    // For "A::B::DefenseGameMode" the last "::" is found and both colons are skipped, giving
    // "DefenseGameMode". Without the npos test a plain name would lose its first letter, as npos +
    // 2 wraps to 1.
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void UnlockWhen(bool condition, std::string_view name)
{
    if (condition)
        Achievements::Unlock(name);
}

struct Threshold
{
    int at;
    const char* name;
};
} // namespace

void Achievements::Unlock(std::string_view name)
{
    // The lookup comes before the instance test, so an unknown name raises even when there is no
    // manager to report to.
    const std::string& id = GameConfig::Current().AchievementId(name);
    if (auto* services = PlayGamesManager::Instance())
        services->UnlockAchievement(id, {}, {});
}

void Achievements::CheckAchievements()
{
    using TessarokGame::Difficulty;
    if (GlobalData::Difficulty == Difficulty::Hardcore)
        Unlock("HardcoreMatch");
    else if (GlobalData::Difficulty == Difficulty::Insane)
        Unlock("InsaneMatch");

    if (const GameModeBase* mode = GameModeBase::Instance())
    {
        const std::string kind = ClassName(*mode);
        // Survival is told by a cast, as Waves() is needed from that class; the other two modes
        // need only Clear() from the base.
        if (auto* survival = dynamic_cast<const SurvivalGameMode*>(mode))
        {
            Unlock("SurvivalMatch");
            // No row ends the loop, so 25 waves report both the 10 and the 20.
            for (Threshold t : {Threshold{10, "SurvivalWave10"}, Threshold{20, "SurvivalWave20"},
                                Threshold{30, "SurvivalWave30"}, Threshold{40, "SurvivalWave40"}})
                UnlockWhen(survival->Waves() >= t.at, t.name);
        }
        else if (kind == "DefenseGameMode")
        {
            Unlock("DefenseMatch");
            UnlockWhen(mode->Clear(), "DefenseCleared");
        }
        else if (kind == "OffenseGameMode")
        {
            Unlock("OffenseMatch");
            UnlockWhen(mode->Clear(), "OffenseCleared");
        }
    }

    const PlayerData& p = PlayerDataManager::SavedData();
    for (Threshold t : {Threshold{100, "Kills100"}, Threshold{500, "Kills500"}, Threshold{1000, "Kills1000"},
                        Threshold{2000, "Kills2000"}, Threshold{5000, "Kills5000"},
                        Threshold{10000, "Kills10000"}, Threshold{20000, "Kills20000"}})
        UnlockWhen(p.totalKills >= t.at, t.name);

    // Each row brings its own count, as the rows read different fields. killsSentry stands in two
    // rows: 700 sentry kills report the 500 row and not the 1000 one.
    struct Counter
    {
        int kills;
        int at;
        const char* name;
    };
    for (Counter c :
         {Counter{p.killsRevolver, 500, "RevolverKills500"}, Counter{p.killsPistol, 500, "PistolKills500"},
          Counter{p.killsSMG, 500, "SMGKills500"}, Counter{p.killsShotgun, 500, "ShotgunKills500"},
          Counter{p.killsRifle, 500, "RifleKills500"}, Counter{p.killsDMR, 500, "DMRKills500"},
          Counter{p.killsSniperRifle, 500, "SniperRifleKills500"},
          Counter{p.killsExplosive, 500, "ExplosiveKills500"}, Counter{p.killsSentry, 500, "SentryKills500"},
          Counter{p.killsSentry, 1000, "SentryKills1000"},
          Counter{p.killsMobileSentry, 1000, "MobileSentryKills1000"},
          Counter{p.killsBrute, 100, "BruteKills100"}, Counter{p.killsBomber, 100, "BomberKills100"},
          Counter{p.killsSWAT, 100, "SWATKills100"}, Counter{p.killsHunter, 100, "HunterKills100"},
          Counter{p.killsCommando, 100, "CommandoKills100"}})
        UnlockWhen(c.kills >= c.at, c.name);

    for (Threshold t : {Threshold{1, "Level1"}, Threshold{5, "Level5"}, Threshold{10, "Level10"},
                        Threshold{15, "Level15"}, Threshold{20, "Level20"}, Threshold{25, "Level25"},
                        Threshold{30, "Level30"}, Threshold{35, "Level35"}})
        UnlockWhen(p.level >= t.at, t.name);

    // The test is "at least", so a count beyond 87 still reports.
    UnlockWhen(p.weaponsUpgraded >= 87, "UpgradeCollector");
}
