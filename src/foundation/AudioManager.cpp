/*
 * The static playing and volume calls reach the one kept instance through Kept, which throws until
 * OnStart has taken the channels. The volume setters remap the slider value, hold the result in
 * memory and pass it on to the mixer as decibels; Save writes it to the settings store, and Load
 * brings it back without a second remap.
 */
#include "foundation/AudioManager.h"

#include "foundation/DependencyController.h"
#include "foundation/KeptAlive.h"
#include "foundation/Utils.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/storage/SettingsStore.h"

#include <algorithm>
#include <cmath>

AudioManager* AudioManager::m_Instance = nullptr;

namespace
{
engine::SettingsStore& Store()
{
    return engine::SettingsStore::Instance();
}

void RouteToMaster(engine::AudioSource& source, const std::shared_ptr<engine::AudioMixer>& mixer)
{
    // Without a mixer or a "Master" group the source keeps the output it had.
    if (!mixer)
        return;
    auto groups = mixer->FindMatchingGroups("Master");
    if (!groups.empty())
        source.outputAudioMixerGroup = groups.front();
}
} // namespace

AudioManager& AudioManager::Kept()
{
    // The instance is known from OnCreate on but its channels only from OnStart on, so both are
    // tested; a call between the two steps throws instead of using a null channel.
    if (!m_Instance || !m_Instance->m_SFXChannel)
        throw engine::MissingReference("AudioManager is not running");
    return *m_Instance;
}

void AudioManager::OnCreate()
{
    m_Kept = TessarokGame::KeepFirstInstance(*this, m_Instance);
}

void AudioManager::OnStart()
{
    if (!m_Kept)
        return;
    auto sources = Owner().GetComponents<engine::AudioSource>();
    // The order of the sources on the object decides their roles: the first plays effects, the
    // second music. Swapping them in the scene swaps the channels.
    if (sources.size() < 2)
        throw engine::Exception("AudioManager needs two audio sources on its object");
    m_SFXChannel = sources[0];
    m_MusicChannel = sources[1];
    m_MusicChannel->playOnAwake = false;
    m_MusicChannel->loop = true;
    RouteToMaster(*m_SFXChannel, m_SFXChannelMixer);
    RouteToMaster(*m_MusicChannel, m_MusicChannelMixer);
    DependencyController::SetLoaded(kClassName, DependencyType::Global);
    // Has to follow the taking of the channels, because Load goes through Kept, which throws while
    // the effects channel is null.
    Load();
}

void AudioManager::OnDestroy()
{
    TessarokGame::ForgetInstance(*this, m_Instance);
}

// The lower end is 0.0001 rather than 0 because the level is a logarithm: 0 becomes 0.0001, and
// 0.5 becomes 0.50005.
float AudioManager::Remap(float value)
{
    return Utils::Remap(value, 0, 1, 0.0001f, 1);
}

void AudioManager::ApplyStored(engine::AudioMixer* mixer, float stored)
{
    // The floor keeps a stored 0 from giving minus infinity; it gives -80 dB instead, and a stored
    // 0.5 gives about -6 dB.
    if (mixer)
        mixer->SetFloat("Volume", 20 * std::log10(std::max(stored, 0.0001f)));
}

void AudioManager::SetMusicVolume(float value)
{
    auto& self = Kept();
    float r = Remap(value);
    self.m_MusicVolume = std::clamp(r, 0.0f, 1.0f);
    self.ApplyStored(self.m_MusicChannelMixer.get(), r);
}

void AudioManager::SetSFXVolume(float value)
{
    auto& self = Kept();
    float r = Remap(value);
    self.m_SFXVolume = std::clamp(r, 0.0f, 1.0f);
    self.ApplyStored(self.m_SFXChannelMixer.get(), r);
}

// Returns the remapped value, not the slider's: after SetMusicVolume(0) it is 0.0001. Passing it
// back to the setter would remap it again, to about 0.0002.
float AudioManager::GetMusicVolume()
{
    return Kept().m_MusicVolume;
}

float AudioManager::GetSFXVolume()
{
    return Kept().m_SFXVolume;
}

// The setters change only memory and the mixer, so a new volume is lost at the next start unless
// this is called.
void AudioManager::Save()
{
    auto& self = Kept();
    Store().SetFloat("MusicVolume", self.m_MusicVolume);
    Store().SetFloat("SFXVolume", self.m_SFXVolume);
    Store().Save();
}

void AudioManager::Load()
{
    // The stored values are already remapped: apply them as they are, so that loading never
    // moves a level (a remap at each start would let a muted channel creep back up).
    auto& self = Kept();
    // With nothing stored the volume is 1, which is 0 dB; the clamp keeps an out-of-range stored
    // value from raising the level above that.
    self.m_MusicVolume = std::clamp(Store().GetFloat("MusicVolume", 1), 0.0f, 1.0f);
    self.m_SFXVolume = std::clamp(Store().GetFloat("SFXVolume", 1), 0.0f, 1.0f);
    self.ApplyStored(self.m_MusicChannelMixer.get(), self.m_MusicVolume);
    self.ApplyStored(self.m_SFXChannelMixer.get(), self.m_SFXVolume);
}

void AudioManager::PlaySoundOneShot(const engine::AudioClipPtr& clip)
{
    Kept().m_SFXChannel->PlayOneShot(clip);
}

void AudioManager::PlaySound(const engine::AudioClipPtr& clip)
{
    auto& channel = *Kept().m_SFXChannel;
    channel.clip = clip;
    channel.Play();
}

void AudioManager::PlayMusic(const engine::AudioClipPtr& clip)
{
    auto& channel = *Kept().m_MusicChannel;
    channel.clip = clip;
    // Set again on each call, since MusicChannel hands the source out and a caller may have turned
    // looping off.
    channel.loop = true;
    channel.Play();
}

void AudioManager::StopMusic()
{
    Kept().m_MusicChannel->Stop();
}

engine::AudioSource* AudioManager::SFXChannel()
{
    return Kept().m_SFXChannel;
}

engine::AudioSource* AudioManager::MusicChannel()
{
    return Kept().m_MusicChannel;
}
