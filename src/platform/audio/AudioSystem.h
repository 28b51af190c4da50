#pragma once

#include "platform/audio/AudioClip.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{

class AudioListener;
class AudioSource;

enum class AudioMode
{
    /// The default output device; silent when there is none.
    Device,
    /// No device: the mix is rendered into `Rendered()` in step with the engine's frames.
    Loopback,
    /// Nothing is heard, but every call works and voices keep time as if they played.
    Silent
};

struct AudioOptions
{
    AudioMode mode = AudioMode::Device;
    /// The rate the loopback mix is rendered at.
    int sampleRate = 48000;
    /// Voices heard at once; further voices are kept in time without being heard.
    int voiceLimit = 64;
    /// The most that the voices placed in the world (3D) may add up to, as a sum of their
    /// gains: past it they are all turned down together, so that a crowd never drowns or clips
    /// what plays unplaced (the player's own sounds, the music). 0: no such bound.
    float worldHeadroom = 0;
};

/// Owns the audio device and the voices that sources play. One at a time, for the current
/// engine: it updates in the engine's end-of-frame phase (listener and sources placed from
/// their transforms, mixer gains applied, the loopback mix rendered, finished voices reclaimed)
/// and closes when that engine shuts down.
///
/// Voices beyond the limit are virtual: they keep their place in the clip and are heard again
/// when they rank among the loudest. Ranking is by heard gain, the oldest losing ties, so a
/// quiet or old voice gives way first and muted music comes back when it is turned up.
class AudioSystem
{
public:
    /// Opens the system for the current engine, closing one that is already open. Device mode
    /// runs silent when SDL_AUDIODRIVER is "dummy" or when no device opens.
    static AudioSystem& Open(const AudioOptions& options = {});
    static void Close();
    /// The open system, or null.
    static AudioSystem* Current();
    /// The open system; opens a silent one when none is open, so sources always work.
    static AudioSystem& Get();

    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The mode in force: Device falls back to Silent.
    AudioMode Mode() const;
    bool IsSilent() const { return Mode() == AudioMode::Silent; }
    const std::string& DeviceName() const;
    int SampleRate() const;
    int VoiceLimit() const;
    /// Voices that play, heard or virtual.
    int VoiceCount() const;
    /// Voices that are heard now.
    int AudibleVoiceCount() const;
    /// The voices of one source that play (heard or virtual), and those of them heard now.
    int VoiceCount(const AudioSource& owner) const;
    int AudibleVoiceCount(const AudioSource& owner) const;
    /// The voices that play `clip`, from any source.
    int VoiceCount(const AudioClip& clip) const;
    /// The gain that the mix takes a source's or a clip's loudest heard voice at now (its
    /// volume, distance falloff and share of the world's headroom); 0 when none is heard.
    float HeardGain(const AudioSource& owner) const;
    float HeardGain(const AudioClip& clip) const;

    /// Loopback mode: the mix rendered since opening or the last `ClearRendered`, as
    /// interleaved stereo float samples.
    const std::vector<float>& Rendered() const;
    void ClearRendered();

    /// Runs once a frame (the engine phase calls it); `realSeconds` of sound pass.
    void Update(float realSeconds);

    // Used by AudioSource and AudioListener.
    void StartVoice(AudioSource& owner, const AudioClipPtr& clip, bool oneShot, float volumeScale);
    void StopVoices(const AudioSource& owner, bool mainOnly);
    void PauseVoices(const AudioSource& owner, bool paused);
    bool IsPlaying(const AudioSource& owner) const;
    float PlayTime(const AudioSource& owner) const;
    void AddListener(AudioListener& listener);
    void RemoveListener(AudioListener& listener);

private:
    explicit AudioSystem(const AudioOptions& options);
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace engine
