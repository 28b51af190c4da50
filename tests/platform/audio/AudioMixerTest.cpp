/*
 * Checks the mixer as plain data, without an audio system: groups form a tree under Master and are
 * found by path, and an exposed name reads and writes a group's volume in decibels.
 */
#include "platform/audio/AudioMixer.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(AudioMixer, GroupsAreFoundByPathWithMasterFirst)
{
    auto mixer = AudioMixer::Create("Effects");
    auto weapons = mixer->AddGroup("Weapons");
    auto shots = mixer->AddGroup("Shots", weapons);
    mixer->AddGroup("Interface");
    auto all = mixer->FindMatchingGroups("Master");
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0], mixer->Master());
    EXPECT_EQ(shots->Path(), "Master/Weapons/Shots");
    auto found = mixer->FindMatchingGroups("Weapons");
    // The search matches the path, so the child Shots comes along with Weapons itself.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[1], shots);
    EXPECT_TRUE(mixer->FindMatchingGroups("Music").empty());
    // A name may be used once under the same parent.
    EXPECT_THROW(mixer->AddGroup("Shots", weapons), Exception);
}

TEST(AudioMixer, VolumeParameterIsInDecibelsAndUnknownNamesAreErrors)
{
    Log::ResetCounters();
    auto mixer = AudioMixer::Create("Music");
    mixer->ExposeVolume("Volume", mixer->Master());
    float value = 99;
    ASSERT_TRUE(mixer->GetFloat("Volume", value));
    EXPECT_EQ(value, 0);
    EXPECT_FLOAT_EQ(mixer->Master()->Gain(), 1);

    mixer->SetFloat("Volume", -6.0206f);
    // 10^(-6.0206 / 20) = 0.5.
    EXPECT_NEAR(mixer->Master()->Gain(), 0.5, 1e-4);
    mixer->SetFloat("Volume", -120);
    mixer->GetFloat("Volume", value);
    EXPECT_EQ(value, -80) << "clamped to the silent floor";
    // At the floor the gain is exactly 0, not the 0.0001 that -80 dB works out to.
    EXPECT_EQ(mixer->Master()->Gain(), 0);
    EXPECT_EQ(Log::ErrorCount(), 0);

    EXPECT_FALSE(mixer->SetFloat("Volumes", 0));
    EXPECT_FALSE(mixer->GetFloat("Volumes", value));
    // A failed read leaves the caller's value as it was.
    EXPECT_EQ(value, -80);
    EXPECT_EQ(Log::ErrorCount(), 2);
    EXPECT_NE(Log::LastError().find("Volumes"), std::string::npos);
    Log::ResetCounters();
}
