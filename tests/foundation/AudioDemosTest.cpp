#include "../platform/audio/AudioFixture.h"

#include "foundation/AudioDemos.h"
#include "foundation/AutoDestroy.h"
#include "foundation/MultiChannelAudioSource.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

#include <cmath>
#include <vector>

using namespace engine;

namespace
{
/// The sample indexes (of the left channel) where a burst starts after a stretch of silence; a
/// sine burst from phase 0 is found a sample or two after it starts.
std::vector<std::size_t> Onsets(const std::vector<float>& stereo)
{
    std::vector<std::size_t> onsets;
    std::size_t quiet = 1000000;
    for (std::size_t i = 0; i < stereo.size() / 2; ++i)
    {
        if (std::abs(stereo[2 * i]) > 0.05f)
        {
            if (quiet > 480)
                onsets.push_back(i);
            quiet = 0;
        }
        else
            ++quiet;
    }
    return onsets;
}
} // namespace

// Both demonstrations fire their clip every 0.1 s for as long as they live, heard through the
// loopback mix: a 10 ms burst five times in each half second, 4800 samples apart. The
// multi-channel one waits a frame before its first play and rotates its two channels.
TEST_F(AudioTest, TheAudioDemonstrationsPlayTheirClipEveryTenthOfASecond)
{
    const AudioClipPtr burst = Sine(1000, 0.5f, 0.01f);
    for (bool multi : {false, true})
    {
        SCOPED_TRACE(multi ? "Demo_MultiChannelAudioSource" : "Demo_AudioSource");
        Audio().ClearRendered();
        auto& object = Active().CreateObject("speaker");
        MultiChannelAudioSource* channels = nullptr;
        if (multi)
        {
            channels = &object.AddComponent<MultiChannelAudioSource>();
            object.AddComponent<Demo_MultiChannelAudioSource>().audioClip = burst;
        }
        else
        {
            object.AddComponent<AudioSource>();
            object.AddComponent<Demo_AudioSource>().audioClip = burst;
        }
        Frames(static_cast<int>(std::lround(0.5f / kFrame)), kFrame);
        const std::vector<std::size_t> onsets = Onsets(Audio().Rendered());
        ASSERT_EQ(onsets.size(), 5u);
        for (std::size_t i = 1; i < onsets.size(); ++i)
            EXPECT_NEAR(static_cast<double>(onsets[i] - onsets[i - 1]), 4800, 2) << i;
        if (multi)
        {
            EXPECT_EQ(channels->CurrentChannel(), 1) << "five plays over two channels";
            EXPECT_NEAR(static_cast<double>(onsets[0]), 960, 2) << "one frame late";
        }
        else
            EXPECT_NEAR(static_cast<double>(onsets[0]), 0, 2);

        // Still at it two seconds on.
        Frames(static_cast<int>(std::lround(2.0f / kFrame)), kFrame);
        EXPECT_EQ(Onsets(Listen(0.5f)).size(), 5u);
        Destroy(object);
        Frames(1, kFrame);
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

// An object that is not pooled goes `time` seconds after its start, with its children.
TEST_F(EngineTest, AutoDestroyRemovesItsObjectAfterItsTime)
{
    for (float time : {3.0f, 0.5f})
    {
        SCOPED_TRACE(time);
        auto& object = Active().CreateObject("effect");
        Active().CreateObject("part", &object.GetTransform());
        object.AddComponent<AutoDestroy>().time = time;
        const std::size_t count = Active().ObjectCount();
        const int frames = static_cast<int>(std::lround(time * 60));
        Frames(frames - 1);
        EXPECT_EQ(Active().ObjectCount(), count);
        Frames(2);
        EXPECT_EQ(Active().ObjectCount(), count - 2);
    }
}
