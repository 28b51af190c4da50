#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"

#include <memory>

namespace engine
{
class AudioSource;
}

/// Kept-alive owner of the two global sound channels (effects, and looping music) with the
/// player's stored volumes, and of the interface sounds and music that every screen uses.
///
/// A volume is stored as r = 0.0001 + 0.9999 × the slider value, and its mixer level is
/// 20 × log10(r) dB: a slider at 1 gives 0 dB, at 0 gives -80 dB. Loading applies the stored r
/// as it is, so a muted channel stays muted across starts.
class AudioManager : public engine::Component
{
public:
    static constexpr const char* kClassName = "AudioManager";
    static AudioManager* Instance() { return m_Instance; }

    std::shared_ptr<engine::AudioMixer> m_SFXChannelMixer;
    std::shared_ptr<engine::AudioMixer> m_MusicChannelMixer;
    engine::AudioClipPtr menuMusic, resultMusic, missionCompleteMusic;
    engine::AudioClipPtr cancelSound, confirmSound, errorSound, clickSound, purchasedSound;
    engine::AudioClipPtr pickupHandGrenadeSound, ammoPickupSound;

    static void PlaySoundOneShot(const engine::AudioClipPtr& clip);
    static void PlaySound(const engine::AudioClipPtr& clip);
    static void PlayMusic(const engine::AudioClipPtr& clip);
    static void StopMusic();
    /// Slider value 0..1.
    static void SetMusicVolume(float value);
    static void SetSFXVolume(float value);
    static float GetMusicVolume();
    static float GetSFXVolume();
    static void Save();
    static void Load();
    static engine::AudioSource* SFXChannel();
    static engine::AudioSource* MusicChannel();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static AudioManager& Kept();
    static float Remap(float value);
    void ApplyStored(engine::AudioMixer* mixer, float stored);

    static AudioManager* m_Instance;
    bool m_Kept = false;
    engine::AudioSource* m_SFXChannel = nullptr;
    engine::AudioSource* m_MusicChannel = nullptr;
    float m_MusicVolume = 1;
    float m_SFXVolume = 1;
};
