#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/Component.h"

namespace engine
{

/// Plays clips from its object's position. The fields may be changed at any time; playing
/// voices take them up at the next audio update (once a frame). A source has one main voice
/// (`Play`) and any number of one-shot voices (`PlayOneShot`), all within the system's voice
/// limit. Disabling or destroying the source stops all of them, and a disabled source (or one
/// on an inactive object) does not play: it warns instead.
class AudioSource : public Component
{
public:
    AudioClipPtr clip;
    /// 0..1.
    float volume = 1;
    /// Playback speed and pitch factor, 0.01..10.
    float pitch = 1;
    bool loop = false;
    /// Plays `clip` each time the source becomes enabled.
    bool playOnAwake = false;
    bool mute = false;
    /// 0 plays as it is (2D), 1 places the sound at the transform (3D), between blends them.
    /// Whether a voice is placed at all (above 0) is settled when it starts. Stereo clips are
    /// not placed, only faded with distance.
    float spatialBlend = 0;
    /// Within `minDistance` a 3D sound is at full volume; beyond it the gain falls as
    /// minDistance / distance, down to its value at `maxDistance`, where it stays.
    float minDistance = 1;
    float maxDistance = 500;
    /// The mixer group that carries the sound; none plays at the source's own volume.
    AudioMixerGroupPtr outputAudioMixerGroup;

    ~AudioSource() override;

    /// Plays `clip` from the start, cutting off what the main voice played. One-shots go on.
    void Play();
    /// Plays `oneShot` once on a voice of its own, overlapping whatever the source plays, at
    /// `volume * volumeScale`. A missing clip is a logged error.
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
    /// Stops the main voice and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    /// Whether the main voice plays (a paused voice does not).
    bool IsPlaying() const;
    /// The main voice's position in the clip, in seconds; 0 when it does not play.
    float Time() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanPlay() const;
};

} // namespace engine
