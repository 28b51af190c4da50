/*
 * Boots the whole game and checks that saved volumes reach the audio mixers as decibels and come
 * back unchanged after restarts. The fixture runs frames until the manager reports itself loaded,
 * and the volume and mixer checks rely on that wait. The last test uses the bare engine fixture
 * and checks how a multi-channel source steps through its channels.
 */
#include "support/GameFixture.h"

#include "../platform/core/EngineFixture.h"
#include "foundation/AudioManager.h"
#include "foundation/DependencyController.h"
#include "foundation/MultiChannelAudioSource.h"
#include "platform/audio/AudioSource.h"
#include "platform/storage/SettingsStore.h"

#include <cmath>

class AudioManagerTest : public GameTest
{
protected:
    void Ready()
    {
        ASSERT_TRUE(RunUntil([] { return DependencyController::IsLoaded(AudioManager::kClassName); }));
    }
    static float MixerDb(const std::shared_ptr<engine::AudioMixer>& mixer)
    {
        // A start value far from the expected 0 and -80, so a mixer that writes nothing into db
        // fails the comparison.
        float db = 1234;
        mixer->GetFloat("Volume", db);
        return db;
    }
};

TEST_F(AudioManagerTest, FreshStorePlaysAtUnity)
{
    Boot();
    Ready();
    EXPECT_FLOAT_EQ(AudioManager::GetMusicVolume(), 1);
    EXPECT_NEAR(MixerDb(AudioManager::Instance()->m_MusicChannelMixer), 0, 1e-4);
    EXPECT_NEAR(MixerDb(AudioManager::Instance()->m_SFXChannelMixer), 0, 1e-4);
    EXPECT_TRUE(AudioManager::MusicChannel()->loop);
}

TEST_F(AudioManagerTest, AMutedChannelStaysMutedAcrossStarts)
{
    Boot();
    Ready();
    // Zero has no finite decibel value, so it is held at 0.0001: 20 * log10(0.0001) = -80 dB.
    AudioManager::SetMusicVolume(0);
    AudioManager::SetSFXVolume(0.5f);
    AudioManager::Save();
    EXPECT_FLOAT_EQ(AudioManager::GetMusicVolume(), 0.0001f);
    EXPECT_NEAR(MixerDb(AudioManager::Instance()->m_MusicChannelMixer), -80, 1e-3);
    // Several starts show up a value that is mapped again on every load. The 0.5 reads back as
    // 0.0001 + 0.5 * 0.9999 = 0.50005, and a second mapping would give about 0.5001.
    for (int start = 0; start < 3; ++start)
    {
        Restart();
        Ready();
        EXPECT_FLOAT_EQ(AudioManager::GetMusicVolume(), 0.0001f);
        EXPECT_NEAR(MixerDb(AudioManager::Instance()->m_MusicChannelMixer), -80, 1e-3);
        EXPECT_FLOAT_EQ(AudioManager::GetSFXVolume(), 0.50005f);
    }
}

TEST_F(EngineTest, MultiChannelRotationAndForcedChannels)
{
    auto& object = Active().CreateObject("gun");
    auto& multi = object.AddComponent<MultiChannelAudioSource>();
    multi.ForceInitialize(); // before the object's start
    Frames(1);
    EXPECT_EQ(object.GetComponents<engine::AudioSource>().size(), 2u);

    std::vector<int> used;
    for (int i = 0; i < 4; ++i)
    {
        // Read before playing, because the play call moves the channel on.
        used.push_back(multi.CurrentChannel());
        multi.PlayAtSequence(nullptr);
    }
    EXPECT_EQ(used, (std::vector<int>{0, 1, 0, 1}));
    used.clear();
    for (int i = 0; i < 3; ++i)
    {
        // The four plays above end back on channel 0. With 1 as the second argument the channel
        // stays there, where the plain call would give 0, 1, 0.
        used.push_back(multi.CurrentChannel());
        multi.PlayAtSequence(nullptr, 1);
    }
    EXPECT_EQ(used, (std::vector<int>{0, 0, 0}));
}
