/*
 * Computes a match's base cash and experience by mode, then books them into the profile with the
 * difficulty share, the doublings and the level-ups. Apply changes the profile in place and fills
 * the result record from the same figures, so the screen shows what was booked.
 */
#include "match/MatchReward.h"

#include "foundation/GameSettings.h"
#include "profile/GameResultData.h"
#include "profile/PlayerData.h"

#include <algorithm>

using TessarokGame::Difficulty;

int MatchReward::BaseCash(const Outcome& o)
{
    int cash = 0;
    switch (o.mode)
    {
    case ModeKind::Survival:
        // For 41 kills in wave 7 this is 20 + 105 - 15 = 110. With 10 kills in wave 0 it is -10,
        // which the clamp below turns into 0.
        cash = o.killed / 2 + 15 * o.waves - 15;
        break;
    case ModeKind::Defense:
        cash = o.killed / 2 + (o.clear ? 25 * o.defended : 0);
        break;
    case ModeKind::Offense:
        // Secured areas pay cash even when the match is lost; their experience needs a clear.
        cash = o.killed / 2 + 25 * o.secured;
        break;
    }
    return std::max(0, cash);
}

int MatchReward::BaseExperience(const Outcome& o)
{
    int exp = 0;
    switch (o.mode)
    {
    case ModeKind::Survival:
        exp = 2 * o.killed + 15 * o.waves + 30 * (o.waves / 5) - 15;
        break;
    case ModeKind::Defense:
        exp = 2 * o.killed + (o.clear ? 75 * o.defended : 0);
        break;
    case ModeKind::Offense:
        exp = 2 * o.killed + (o.clear ? 75 * o.secured : 0);
        break;
    }
    return std::max(0, exp);
}

TessarokGame::GameResultData MatchReward::Apply(const Outcome& o, PlayerData& profile)
{
    const int cash = BaseCash(o);
    const int exp = BaseExperience(o);
    // A quarter on Hardcore, a half on Insane, of the figures before any doubling.
    const double share = o.difficulty == Difficulty::Hardcore ? 0.25
                         : o.difficulty == Difficulty::Insane ? 0.5
                                                              : 0;
    const int extraCash = static_cast<int>(cash * share);
    const int extraExp = static_cast<int>(exp * share);

    profile.totalKills += o.killed;
    profile.cash += cash + extraCash;
    // The veteran factor leaves the extra alone, while the outer 2 covers both. With 202 base and
    // 50 extra, a veteran gains 2 * (404 + 50) = 908, others 504.
    const int gained = 2 * (exp * (o.veteran ? 2 : 1) + extraExp);
    profile.exp += gained;

    int levels = 0;
    // The cost is read again for each level, and what is left over counts towards the next one.
    while (profile.level < GameSettings::MaxLevel && profile.exp >= GameSettings::GetREXP(profile.level))
    {
        profile.exp -= GameSettings::GetREXP(profile.level);
        ++profile.level;
        ++levels;
    }
    if (profile.level >= GameSettings::MaxLevel)
        profile.exp = 0;

    TessarokGame::GameResultData result;
    result.TotalCash = cash + extraCash;
    result.TotalEXP = gained;
    result.ExtraCash = extraCash;
    result.ExtraEXP = extraExp;
    result.GainedLevel = levels;
    result.Killed = o.killed;
    if (o.mode == ModeKind::Survival)
        result.ClearWaves = o.waves;
    if (o.mode == ModeKind::Defense)
    {
        result.Cleared = o.clear;
        result.Defended = o.defended;
    }
    if (o.mode == ModeKind::Offense)
        result.Secured = o.secured;
    return result;
}
