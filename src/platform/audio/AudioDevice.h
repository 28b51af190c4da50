#pragma once

#include "platform/audio/AudioClip.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine
{

/// The library side of the audio system: one output (a device or the loopback renderer), a
/// fixed set of hardware voices addressed by index, and a buffer per clip that lives as long
/// as the clip. Knows nothing of sources or ranking.
class AudioDevice
{
public:
    struct VoiceParams
    {
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        /// Relative to the listener, in the listener's frame (x right, y up, z forward).
        /// Zero is straight ahead.
        glm::vec3 direction{0};
    };

    /// Null when no device opens.
    static std::unique_ptr<AudioDevice> OpenDefault(int voices);
    /// Throws `Exception` when the library offers no loopback rendering.
    static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate, int voices);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    const std::string& Name() const { return m_Name; }
    int SampleRate() const { return m_SampleRate; }
    int VoiceCount() const { return static_cast<int>(m_Sources.size()); }

    /// Starts `clip` at `offset` seconds. A placed mono clip is panned by `direction`; an
    /// unplaced one plays equally on both sides, and stereo clips play as they are.
    void Start(int voice, const AudioClipPtr& clip, bool placed, double offset, const VoiceParams& params);
    void Apply(int voice, const VoiceParams& params, bool placed);
    void Stop(int voice);
    void Pause(int voice, bool paused);
    /// Whether the voice has played to its end (or never started).
    bool Finished(int voice) const;
    /// Seconds into the clip.
    double Offset(int voice) const;

    /// Loopback only: renders `frames` stereo frames into `out`.
    void Render(float* out, int frames);
    /// Frees the buffers of clips that no longer exist.
    void PurgeBuffers();

private:
    struct Buffer;
    AudioDevice() = default;
    bool Init(void* device, bool loopback, int sampleRate, int voices);
    unsigned BufferFor(const AudioClipPtr& clip, bool duplicateMono);

    void* m_Device = nullptr;
    void* m_Context = nullptr;
    void* m_Render = nullptr;
    std::string m_Name;
    int m_SampleRate = 0;
    int m_Resampler = -1;
    float m_MaxGain = 1;
    std::vector<unsigned> m_Sources;
    std::vector<Buffer> m_Buffers;
};

} // namespace engine
