/*
 * Checks the cash, experience and levels that MatchReward::Apply gives for a match outcome. Apply
 * returns the figures for the report and also updates the profile passed to it, so the tests
 * compare both. The expected numbers are written out by hand, which makes any change to the rates
 * or the rounding show up here.
 */
#include "match/MatchReward.h"

#include "profile/GameResultData.h"
#include "profile/PlayerData.h"

#include <gtest/gtest.h>

using Kind = MatchReward::ModeKind;
using TessarokGame::Difficulty;

TEST(MatchRewardTest, TheWorkedFiguresOfEachMode)
{
    struct Case
    {
        const char* name;
        MatchReward::Outcome outcome;
        int cash, extraCash, extraExp, gained;
    };
    // Survival pays 15 for each wave before the last one reached, plus half the kills: 5x15 + 60/2
    // = 105. Defended and secured areas pay 25 each, as in 3x25 + 600/2 = 375. On Insane half is
    // added and fractions are dropped: 187 cash and 712 experience, so the gain is 2 × (1425 +
    // 712) = 4274.
    const Case cases[] = {
        {"Survival, 60 kills, wave 6", {Kind::Survival, 60, 6}, 105, 0, 0, 450},
        {"Survival lost in the first preparation", {Kind::Survival, 0, 0}, 0, 0, 0, 0},
        {"Survival, wave 1, no kills", {Kind::Survival, 0, 1}, 0, 0, 0, 0},
        {"Defense cleared, 600 kills, 3 defended", {Kind::Defense, 600, 0, 3, 0, true}, 375, 0, 0, 2850},
        {"the same on Insane",
         {Kind::Defense, 600, 0, 3, 0, true, Difficulty::Insane},
         375 + 187,
         187,
         712,
         4274},
        {"Defense lost: the areas pay nothing", {Kind::Defense, 600, 0, 3, 0, false}, 300, 0, 0, 2400},
        {"Offense lost: the secured areas pay cash only", {Kind::Offense, 40, 0, 0, 2, false}, 70, 0, 0, 160},
        {"Offense cleared", {Kind::Offense, 40, 0, 0, 2, true}, 70, 0, 0, 460},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new profile for each case, so its cash and kills must equal that one match's figures.
        PlayerData profile;
        auto result = MatchReward::Apply(c.outcome, profile);
        EXPECT_EQ(result.TotalCash, c.cash);
        EXPECT_EQ(result.ExtraCash, c.extraCash);
        EXPECT_EQ(result.ExtraEXP, c.extraExp);
        EXPECT_EQ(result.TotalEXP, c.gained);
        EXPECT_EQ(profile.cash, c.cash);
        EXPECT_EQ(profile.totalKills, c.outcome.killed);
    }
}

TEST(MatchRewardTest, VeteranDoublesOnlyTheBaseExperience)
{
    PlayerData profile;
    MatchReward::Outcome hardcore{Kind::Survival, 60, 6, 0, 0, false, Difficulty::Hardcore, true};
    auto result = MatchReward::Apply(hardcore, profile);
    // Experience 225, extra trunc(225 / 4) = 56: 2 × (225 × 2 + 56).
    EXPECT_EQ(result.ExtraEXP, 56);
    EXPECT_EQ(result.TotalEXP, 1012);
    // The Hardcore cash bonus is a quarter, 105/4 cut to 26; Veteran leaves cash alone.
    EXPECT_EQ(result.TotalCash, 105 + 26);
}

TEST(MatchRewardTest, LevelsComeSeveralAtOnceAndStopAtTheTop)
{
    // 1500 gained: 2 × 750 from 375 kills of a lost Defense.
    MatchReward::Outcome outcome{Kind::Defense, 375};
    PlayerData profile;
    profile.level = 3;
    // 700 + 1500 = 2200; taking off 800 and then 1000 leaves 400 at level 5, short of the 1200
    // needed next.
    profile.exp = 700;
    auto result = MatchReward::Apply(outcome, profile);
    EXPECT_EQ(result.TotalEXP, 1500);
    EXPECT_EQ(profile.level, 5); // 800 for level 3, 1000 for level 4; level 5 needs 1200
    EXPECT_EQ(profile.exp, 400);
    EXPECT_EQ(result.GainedLevel, 2);

    PlayerData top;
    top.level = 35;
    top.cash = 10;
    result = MatchReward::Apply(outcome, top);
    EXPECT_EQ(top.level, 35);
    // At level 35 experience no longer accumulates, but cash is still paid: 375/2 cut to 187.
    EXPECT_EQ(top.exp, 0);
    EXPECT_EQ(top.cash, 10 + 187);
    EXPECT_EQ(result.GainedLevel, 0);
}
