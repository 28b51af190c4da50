/*
 * Keeps the list of voices that sources play and decides which of them hold one of the device's
 * limited hardware voices. A started voice gets its parameters from Compute, its share of the
 * headroom from Rescale and a hardware voice from Promote if one can be had; otherwise it is
 * virtual and only its position is counted. Update repeats this for the whole list, with Rank
 * settling who is heard, then moves positions on and releases what ended. The one global system is
 * tied to the engine's life through a phase step.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine
{
namespace
{
std::unique_ptr<AudioSystem> g_System;

/// Logical voices beyond the limit are kept up to this many times the limit; past that the
/// lowest ranked is dropped for good.
constexpr int kVirtualFactor = 4;

/// Closes the system when the engine's phase steps are destroyed, that is when the engine
/// shuts down, after every source has been destroyed.
struct EngineTie
{
    bool engineGone = true;
    ~EngineTie()
    {
        if (engineGone)
            AudioSystem::Close();
    }
};
} // namespace

// A hardware index is either held by one voice or listed in `freeHardware`, and only Promote and
// Demote move it between the two. Without a device the list stays empty and every voice stays
// virtual.
struct AudioSystem::Impl
{
    struct Voice
    {
        // Not owned, and dereferenced whenever the voice is computed, so a source must stop its
        // voices before it is destroyed.
        AudioSource* owner = nullptr;
        AudioClipPtr clip;
        bool oneShot = false;
        float volumeScale = 1;
        float pitchFactor = 1;
        float gainFactor = 1;
        std::uint64_t order = 0;
        bool paused = false;
        /// Seconds into the clip; read from the device while heard, counted while virtual.
        double position = 0;
        /// The hardware voice, or -1 while virtual.
        int hardware = -1;
        bool placed = false;
        /// The gain before the world's headroom is shared out.
        float raw = 0;
        float heard = 0;
        AudioDevice::VoiceParams params;
    };

    AudioOptions options;
    AudioMode mode = AudioMode::Silent;
    std::unique_ptr<AudioDevice> device;
    std::vector<Voice> voices;
    std::vector<int> freeHardware;
    // Only the first entry serves as the ear; when it is removed, the next one takes over.
    std::vector<AudioListener*> listeners;
    std::uint64_t nextOrder = 0;
    std::vector<float> rendered;
    std::vector<float> scratch;
    double renderDebt = 0;
    /// What every placed voice's gain is multiplied by to keep the world within its headroom.
    float worldScale = 1;
    int phaseStep = -1;
    // Weak, because a strong reference would keep the tie alive after the phase steps are gone,
    // and its destructor would not close the system.
    std::weak_ptr<EngineTie> tie;
    std::string silentName = "silent";

    void Compute(Voice& v) const;
    void Promote(Voice& v);
    void Demote(Voice& v);
    void Release(std::size_t index);
    void Rank();
    /// Shares the headroom out again over the placed voices and hands changed gains to the
    /// hardware voices.
    void Rescale();
    // At equal gain the later start wins: of two voices at 0.5, order 7 outranks order 3. Paused
    // voices have a heard gain of 0 and sink to the bottom along with muted ones.
    bool Outranks(const Voice& a, const Voice& b) const
    {
        return a.heard != b.heard ? a.heard > b.heard : a.order > b.order;
    }
};

// Works from the source's present fields and changes only the voice, so the caller still has to
// hand the parameters to the device. The current `worldScale` is applied at once; Rescale corrects
// it when the sum has changed.
void AudioSystem::Impl::Compute(Voice& v) const
{
    const AudioSource& s = *v.owner;
    float gain = s.mute ? 0.0f : std::clamp(s.volume, 0.0f, 1.0f) * v.volumeScale * v.gainFactor;
    if (s.outputAudioMixerGroup)
        gain *= s.outputAudioMixerGroup->Gain();
    // std::clamp passes NaN through, so it is turned into 0 first.
    float blend = std::isnan(s.spatialBlend) ? 0.0f : std::clamp(s.spatialBlend, 0.0f, 1.0f);
    glm::vec3 direction(0);
    if (blend > 0)
    {
        glm::vec3 ear(0);
        glm::quat facing(1, 0, 0, 0);
        if (!listeners.empty())
        {
            ear = listeners.front()->GetTransform().Position();
            facing = listeners.front()->GetTransform().Rotation();
        }
        // Turned into the listener's own frame, so the direction is relative to where the listener
        // faces. With no listener the ear is at the origin, unrotated.
        glm::vec3 relative = glm::inverse(facing) * (s.GetTransform().Position() - ear);
        float distance = glm::length(relative);
        // Keeps the divisor above 0 and the clamp's lower bound no higher than its upper one,
        // which std::clamp requires.
        float nearest = std::max(s.minDistance, 0.001f);
        float farthest = std::max(s.maxDistance, nearest);
        float falloff = nearest / std::clamp(distance, nearest, farthest);
        // Fades between no falloff and the full one: at distance 4 with a minDistance of 1 the
        // falloff is 0.25, and a blend of 0.5 gives 1 - 0.75 * 0.5 = 0.625.
        gain *= 1.0f + (falloff - 1.0f) * blend;
        // A source at the ear has no direction to normalize and keeps the zero vector. Below a
        // full blend the direction is pulled towards the listener's +Z axis.
        if (distance > 1e-5f)
            direction = glm::normalize(blend * relative / distance + (1.0f - blend) * glm::vec3(0, 0, 1));
    }
    v.placed = blend > 0;
    // Stored before scaling, because Rescale sums it; summing scaled gains would feed the last
    // scale into the next.
    v.raw = gain;
    if (v.placed)
        gain *= worldScale;
    v.params.gain = gain;
    v.params.pitch = std::clamp(std::isnan(s.pitch) ? 1.0f : s.pitch, 0.01f, 10.0f) * v.pitchFactor;
    v.params.loop = !v.oneShot && s.loop;
    v.params.direction = direction;
    v.heard = v.paused ? 0.0f : gain;
}

// Starts the voice from its counted position, and does nothing when no hardware voice is free. A
// caller that wants to displace another voice must Demote that one first.
void AudioSystem::Impl::Promote(Voice& v)
{
    if (!device || v.hardware >= 0 || freeHardware.empty())
        return;
    v.hardware = freeHardware.back();
    freeHardware.pop_back();
    device->Start(v.hardware, v.clip, v.placed, v.position, v.params);
    if (v.paused)
        device->Pause(v.hardware, true);
}

// The offset is read before the stop, so that the voice goes on from there as a virtual one and a
// later Promote resumes it at that place.
void AudioSystem::Impl::Demote(Voice& v)
{
    if (v.hardware < 0)
        return;
    v.position = device->Offset(v.hardware);
    device->Stop(v.hardware);
    freeHardware.push_back(v.hardware);
    v.hardware = -1;
}

// Erasing shifts the later voices down, so loops that release walk backwards, and references into
// `voices` must not be used after the call.
void AudioSystem::Impl::Release(std::size_t index)
{
    Demote(voices[index]);
    voices.erase(voices.begin() + static_cast<std::ptrdiff_t>(index));
}

// The scale is headroom / sum of raw gains: with a headroom of 2 and placed voices adding up to 5
// it is 0.4, and a voice of raw gain 1 plays at 0.4. Paused voices are left out of the sum.
void AudioSystem::Impl::Rescale()
{
    float world = 0;
    for (const auto& v : voices)
        if (v.placed && !v.paused)
            world += v.raw;
    const float headroom = options.worldHeadroom;
    const float scale = headroom > 0 && world > headroom ? headroom / world : 1.0f;
    if (scale == worldScale)
        return;
    worldScale = scale;
    for (auto& v : voices)
        if (v.placed)
        {
            v.params.gain = v.raw * scale;
            v.heard = v.paused ? 0.0f : v.params.gain;
            if (v.hardware >= 0)
                device->Apply(v.hardware, v.params, v.placed);
        }
}

void AudioSystem::Impl::Rank()
{
    if (!device)
        return;
    std::vector<Voice*> order;
    for (auto& v : voices)
        order.push_back(&v);
    std::stable_sort(order.begin(), order.end(), [this](Voice* a, Voice* b) { return Outranks(*a, *b); });
    std::size_t heard = std::min(order.size(), static_cast<std::size_t>(device->VoiceCount()));
    // Demoting comes first, because Promote can only take hardware voices that are free.
    for (std::size_t i = heard; i < order.size(); ++i)
        Demote(*order[i]);
    for (std::size_t i = 0; i < heard; ++i)
        Promote(*order[i]);
}

// ---------------------------------------------------------------------------------------------

AudioSystem& AudioSystem::Open(const AudioOptions& options)
{
    Close();
    if (!Engine::Exists())
        throw Exception("The audio system needs a running engine.");
    g_System.reset(new AudioSystem(options));
    auto& impl = *g_System->m_Impl;
    auto tie = std::make_shared<EngineTie>();
    impl.tie = tie;
    // The step's closure holds the only lasting reference to the tie, so destroying the step
    // destroys the tie. The system is looked up on each run, not captured, so a step that runs
    // with none open does nothing.
    impl.phaseStep = Engine::Current().AddPhaseStep(FramePhase::EndOfFrame,
                                                    [tie]
                                                    {
                                                        (void)tie;
                                                        if (auto* system = AudioSystem::Current())
                                                            system->Update(Time::UnscaledDeltaTime());
                                                    });
    // Listeners that were enabled before the system opened.
    for (auto* listener : Engine::Current().FindObjectsOfType<AudioListener>())
        if (listener->IsActiveAndEnabled())
            impl.listeners.push_back(listener);
    return *g_System;
}

void AudioSystem::Close()
{
    // Emptying the global first makes Current return null during the teardown, and makes a nested
    // Close return at once.
    std::unique_ptr<AudioSystem> system = std::move(g_System);
    if (!system)
        return;
    auto& impl = *system->m_Impl;
    // Closed before the engine shuts down: untie, so that the engine's end does not close the
    // next system. When the engine itself is going, the tie is already gone.
    if (auto tie = impl.tie.lock(); tie && Engine::Exists())
    {
        tie->engineGone = false;
        Engine::Current().RemovePhaseStep(impl.phaseStep);
    }
}

AudioSystem* AudioSystem::Current()
{
    return g_System.get();
}

AudioSystem& AudioSystem::Get()
{
    if (!g_System)
    {
        AudioOptions silent;
        silent.mode = AudioMode::Silent;
        Open(silent);
    }
    return *g_System;
}

AudioSystem::AudioSystem(const AudioOptions& options) : m_Impl(std::make_unique<Impl>())
{
    auto& impl = *m_Impl;
    impl.options = options;
    impl.options.voiceLimit = std::max(1, options.voiceLimit);
    if (options.mode == AudioMode::Loopback)
    {
        impl.device = AudioDevice::OpenLoopback(options.sampleRate, impl.options.voiceLimit);
        impl.mode = AudioMode::Loopback;
    }
    else if (options.mode == AudioMode::Device)
    {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        if (driver && std::strcmp(driver, "dummy") == 0)
            Log::Info("Audio: the dummy driver is asked for; the game runs silent.");
        else if ((impl.device = AudioDevice::OpenDefault(impl.options.voiceLimit)))
        {
            impl.mode = AudioMode::Device;
            Log::Info("Audio: playing on '{}' at {} Hz.", impl.device->Name(), impl.device->SampleRate());
        }
        else
            Log::Info("Audio: no device could be opened; the game runs silent.");
    }
    // Filled from the top down, because Promote takes from the back: hardware voice 0 is used
    // first.
    if (impl.device)
        for (int i = impl.device->VoiceCount() - 1; i >= 0; --i)
            impl.freeHardware.push_back(i);
}

AudioSystem::~AudioSystem()
{
    auto& impl = *m_Impl;
    // Stops the hardware voices while the device still exists.
    while (!impl.voices.empty())
        impl.Release(impl.voices.size() - 1);
}

AudioMode AudioSystem::Mode() const
{
    return m_Impl->mode;
}

const std::string& AudioSystem::DeviceName() const
{
    return m_Impl->device ? m_Impl->device->Name() : m_Impl->silentName;
}

int AudioSystem::SampleRate() const
{
    return m_Impl->device ? m_Impl->device->SampleRate() : m_Impl->options.sampleRate;
}

int AudioSystem::VoiceLimit() const
{
    return m_Impl->device ? m_Impl->device->VoiceCount() : m_Impl->options.voiceLimit;
}

// Counts paused voices too, which AudibleVoiceCount leaves out.
int AudioSystem::VoiceCount() const
{
    return static_cast<int>(m_Impl->voices.size());
}

int AudioSystem::AudibleVoiceCount() const
{
    return static_cast<int>(std::count_if(m_Impl->voices.begin(), m_Impl->voices.end(),
                                          [](auto& v) { return v.hardware >= 0 && !v.paused; }));
}

int AudioSystem::VoiceCount(const AudioSource& owner) const
{
    return static_cast<int>(std::count_if(m_Impl->voices.begin(), m_Impl->voices.end(),
                                          [&](auto& v) { return v.owner == &owner; }));
}

int AudioSystem::VoiceCount(const AudioClip& clip) const
{
    return static_cast<int>(std::count_if(m_Impl->voices.begin(), m_Impl->voices.end(),
                                          [&](auto& v) { return v.clip.get() == &clip; }));
}

float AudioSystem::HeardGain(const AudioSource& owner) const
{
    float gain = 0;
    for (const auto& v : m_Impl->voices)
        if (v.owner == &owner && v.hardware >= 0)
            gain = std::max(gain, v.heard);
    return gain;
}

float AudioSystem::HeardGain(const AudioClip& clip) const
{
    float gain = 0;
    for (const auto& v : m_Impl->voices)
        if (v.clip.get() == &clip && v.hardware >= 0)
            gain = std::max(gain, v.heard);
    return gain;
}

int AudioSystem::AudibleVoiceCount(const AudioSource& owner) const
{
    return static_cast<int>(std::count_if(m_Impl->voices.begin(), m_Impl->voices.end(),
                                          [&](auto& v)
                                          { return v.owner == &owner && v.hardware >= 0 && !v.paused; }));
}

const std::vector<float>& AudioSystem::Rendered() const
{
    return m_Impl->rendered;
}

void AudioSystem::ClearRendered()
{
    m_Impl->rendered.clear();
}

// The order matters: gains are computed, then shared out, then ranked, so that the loopback mix is
// rendered with this frame's winners. Positions move after the render, so that ended voices are
// let go in the same update.
void AudioSystem::Update(float realSeconds)
{
    auto& impl = *m_Impl;
    for (auto& v : impl.voices)
    {
        impl.Compute(v);
        if (v.hardware >= 0)
            impl.device->Apply(v.hardware, v.params, v.placed);
    }
    impl.Rescale();
    impl.Rank();

    if (impl.mode == AudioMode::Loopback && realSeconds > 0)
    {
        // At 48000 Hz a frame of 0.0167 s owes 801.6 sample frames: 801 are rendered and 0.6 is
        // carried over, so the mix does not fall behind real time. Each sample frame takes two
        // floats.
        impl.renderDebt += static_cast<double>(realSeconds) * impl.device->SampleRate();
        int frames = static_cast<int>(impl.renderDebt);
        impl.renderDebt -= frames;
        std::size_t at = impl.rendered.size();
        impl.rendered.resize(at + 2 * static_cast<std::size_t>(frames));
        impl.device->Render(impl.rendered.data() + at, frames);
    }

    // Move every voice on by what was just played, and let go of those that ended.
    for (std::size_t i = impl.voices.size(); i-- > 0;)
    {
        auto& v = impl.voices[i];
        double length = v.clip->Length();
        bool ended = false;
        if (v.hardware >= 0)
        {
            ended = !v.paused && impl.device->Finished(v.hardware);
            v.position = impl.device->Offset(v.hardware);
        }
        else if (!v.paused)
        {
            // No device clock runs for a virtual voice, so it advances by time times pitch. A loop
            // wraps: in a 2 s clip, 1.9 s plus 0.25 s gives 2.15 s and goes on at 0.15 s.
            v.position += static_cast<double>(realSeconds) * v.params.pitch;
            if (v.position >= length)
            {
                if (v.params.loop && length > 0)
                    v.position = std::fmod(v.position, length);
                else
                    ended = true;
            }
        }
        if (ended)
            impl.Release(i);
    }
    if (impl.device)
        impl.device->PurgeBuffers();
}

// Needs a non-null clip. A voice that gets into the list but finds no hardware voice stays
// virtual, and Rank may promote it later.
void AudioSystem::StartVoice(AudioSource& owner, const AudioClipPtr& clip, bool oneShot, float volumeScale)
{
    auto& impl = *m_Impl;
    Impl::Voice voice;
    voice.owner = &owner;
    voice.clip = clip;
    voice.oneShot = oneShot;
    voice.volumeScale = std::max(0.0f, volumeScale);
    // Drawn in every mode, so that a silent run takes the same random numbers as a heard one.
    const auto& variation = clip->Variation();
    // Equal bounds draw nothing, so a clip without variation leaves the random sequence as it was.
    auto draw = [](float low, float high) { return low == high ? low : Random::Range(low, high); };
    voice.pitchFactor = draw(variation.pitchMin, variation.pitchMax);
    voice.gainFactor = AudioMixerGroup::DbToGain(draw(variation.gainDbMin, variation.gainDbMax));
    voice.order = impl.nextOrder++;
    impl.Compute(voice);

    // With a limit of 64 the list holds at most 256 voices.
    auto cap = static_cast<std::size_t>(kVirtualFactor) * static_cast<std::size_t>(VoiceLimit());
    if (impl.voices.size() >= cap)
    {
        std::size_t weakest = 0;
        for (std::size_t i = 1; i < impl.voices.size(); ++i)
            if (impl.Outranks(impl.voices[weakest], impl.voices[i]))
                weakest = i;
        // The newcomer has the highest order, so at equal gain it replaces the weakest.
        if (!impl.Outranks(voice, impl.voices[weakest]))
            return; // quieter than everything that plays: not worth keeping
        impl.Release(weakest);
    }
    impl.voices.push_back(std::move(voice));
    auto& added = impl.voices.back();
    // A crowd's blows that start in one frame share the headroom from their first sample.
    if (added.placed)
        impl.Rescale();
    if (!impl.device)
        return;
    // Taking the weakest hardware voice now lets a loud sound start at once instead of waiting for
    // the next Rank. `added` is still virtual here, so it cannot be picked itself.
    if (impl.freeHardware.empty())
    {
        Impl::Voice* weakest = nullptr;
        for (auto& v : impl.voices)
            if (v.hardware >= 0 && (!weakest || impl.Outranks(*weakest, v)))
                weakest = &v;
        if (weakest && impl.Outranks(added, *weakest))
            impl.Demote(*weakest);
    }
    impl.Promote(added);
}

void AudioSystem::StopVoices(const AudioSource& owner, bool mainOnly)
{
    auto& impl = *m_Impl;
    for (std::size_t i = impl.voices.size(); i-- > 0;)
        if (impl.voices[i].owner == &owner && (!mainOnly || !impl.voices[i].oneShot))
            impl.Release(i);
}

void AudioSystem::PauseVoices(const AudioSource& owner, bool paused)
{
    auto& impl = *m_Impl;
    for (auto& v : impl.voices)
    {
        if (v.owner != &owner || v.paused == paused)
            continue;
        v.paused = paused;
        if (v.hardware >= 0)
            impl.device->Pause(v.hardware, paused);
        else if (!paused)
        {
            // The voice may have been computed last while paused, with a heard gain of 0, so it is
            // refreshed before it starts.
            impl.Compute(v);
            impl.Promote(v); // when a hardware voice is free; otherwise the next ranking decides
        }
    }
}

// A virtual voice counts as playing until Update releases it; a hardware voice stops counting as
// soon as the device has finished it, even before that.
bool AudioSystem::IsPlaying(const AudioSource& owner) const
{
    auto& impl = *m_Impl;
    return std::any_of(impl.voices.begin(), impl.voices.end(),
                       [&](auto& v)
                       {
                           return v.owner == &owner && !v.oneShot && !v.paused &&
                                  (v.hardware < 0 || !impl.device->Finished(v.hardware));
                       });
}

// Also answers for a paused main voice, with the position it has reached.
float AudioSystem::PlayTime(const AudioSource& owner) const
{
    auto& impl = *m_Impl;
    for (auto& v : impl.voices)
        if (v.owner == &owner && !v.oneShot)
            return static_cast<float>(v.hardware >= 0 ? impl.device->Offset(v.hardware) : v.position);
    return 0.0f;
}

void AudioSystem::AddListener(AudioListener& listener)
{
    auto& list = m_Impl->listeners;
    // Adding a listener twice neither duplicates it nor changes which one is the ear.
    if (std::find(list.begin(), list.end(), &listener) == list.end())
        list.push_back(&listener);
}

void AudioSystem::RemoveListener(AudioListener& listener)
{
    std::erase(m_Impl->listeners, &listener);
}

} // namespace engine
