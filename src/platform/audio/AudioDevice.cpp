/*
 * Drives OpenAL for a fixed set of voices, on the default output or on a loopback device that
 * renders into memory. Both ways of opening go through Init, which creates the context, reads the
 * library's limits and generates the sources. Start fetches or uploads the clip's buffer, applies
 * the parameters and plays; Apply can then change a running voice. The voice methods index
 * m_Sources without a range check, so a voice must lie between 0 and VoiceCount() - 1. The AL
 * calls act on the current context, which Init sets.
 */
#include "platform/audio/AudioDevice.h"

#include <alsa/asoundlib.h>

#include <cstdlib>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cstring>

namespace engine
{

struct AudioDevice::Buffer
{
    // Serves as a lookup address and is not dereferenced, because the clip may be gone.
    const AudioClip* key = nullptr;
    // Weak, so a buffer does not keep its clip alive, and an expired pointer shows that the
    // buffers can go.
    std::weak_ptr<const AudioClip> clip;
    // Zero means not uploaded yet, here and in the duplicate below.
    ALuint native = 0;
    /// A mono clip copied to both channels, so that an unplaced mono sound is heard at full
    /// level on each side instead of through the panning law.
    ALuint duplicated = 0;
};

namespace
{
ALCdevice* Dev(void* p)
{
    return static_cast<ALCdevice*>(p);
}

// Reading the error also clears it. OpenAL keeps the first error until it is read, so the one
// logged may come from any AL call since the last read, not just the latest.
void CheckError(const char* what)
{
    if (ALenum e = alGetError(); e != AL_NO_ERROR)
        Log::Error("Audio: {} failed (error 0x{:x}).", what, e);
}
} // namespace

namespace
{
// The sound libraries report a machine without a sound card on standard error, line after
// line; the game only needs to know that there is no device, and then runs silent.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}
} // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault(int voices)
{
    // Both silencing steps must come before the device is opened, as that is when the libraries
    // probe the hardware. The final 0 of setenv keeps a log level that is already set in the
    // environment.
    snd_lib_error_set_handler(QuietAlsa);
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device)
        return nullptr;
    std::unique_ptr<AudioDevice> result(new AudioDevice());
    // A failed Init has already closed the device and left m_Context null, so the destructor that
    // runs here does nothing.
    if (!result->Init(device, false, 0, voices))
        return nullptr;
    return result;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate, int voices)
{
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
        throw Exception("Audio: this OpenAL offers no loopback rendering.");
    // Loopback functions belong to an extension, so their addresses are fetched at run time.
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    ALCdevice* device = open ? open(nullptr) : nullptr;
    if (!device)
        throw Exception("Audio: the loopback device cannot be opened.");
    std::unique_ptr<AudioDevice> result(new AudioDevice());
    result->m_Render = reinterpret_cast<void*>(alcGetProcAddress(device, "alcRenderSamplesSOFT"));
    if (!result->Init(device, true, sampleRate, voices))
        throw Exception("Audio: the loopback context cannot be created.");
    return result;
}

// Takes over the device: on failure it is closed here, on success the destructor closes it.
bool AudioDevice::Init(void* device, bool loopback, int sampleRate, int voices)
{
    m_Device = device;
    // Pairs of key and value, ended by the 0 pushed below. Any voice may play a mono or a stereo
    // clip, so the full count is requested of both kinds: 32 voices ask for 32 and 32.
    std::vector<ALCint> attrs{ALC_MONO_SOURCES, voices, ALC_STEREO_SOURCES, voices};
    if (loopback)
    {
        // A test compares levels, so neither a limiter nor head filtering may touch the mix.
        attrs.insert(attrs.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                   ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, ALC_HRTF_SOFT, ALC_FALSE,
                                   ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE});
    }
    attrs.push_back(0);
    ALCcontext* context = alcCreateContext(Dev(device), attrs.data());
    if (!context)
    {
        alcCloseDevice(Dev(device));
        m_Device = nullptr;
        return false;
    }
    m_Context = context;
    alcMakeContextCurrent(context);
    if (const ALCchar* name = alcGetString(Dev(device), ALC_DEVICE_SPECIFIER))
        m_Name = name;
    // The rate is read back because the device decides it; OpenDefault passes 0 and requests none.
    ALCint rate = sampleRate;
    alcGetIntegerv(Dev(device), ALC_FREQUENCY, 1, &rate);
    m_SampleRate = rate;

    // Distance and direction are worked out by the audio system; the library only pans.
    alDistanceModel(AL_NONE);
    alDopplerFactor(0);
    // Without this extension the ceiling stays at 1, and a louder gain is cut to that in Apply.
    if (alIsExtensionPresent("AL_SOFT_gain_clamp_ex"))
        m_MaxGain = alGetFloat(AL_GAIN_LIMIT_SOFT);
    if (alIsExtensionPresent("AL_SOFT_source_resampler"))
    {
        // The first resampler with "Sinc" in its name is taken. If there is none, m_Resampler
        // stays -1 and the sources keep the library's default.
        auto name = reinterpret_cast<LPALGETSTRINGISOFT>(alGetProcAddress("alGetStringiSOFT"));
        ALint count = alGetInteger(AL_NUM_RESAMPLERS_SOFT);
        for (ALint i = 0; name && i < count && m_Resampler < 0; ++i)
            if (std::strstr(name(AL_RESAMPLER_NAME_SOFT, i), "Sinc"))
                m_Resampler = i;
    }
    m_Sources.resize(static_cast<std::size_t>(voices));
    // This call is all or nothing: on an error it yields no sources, hence the retry one by one
    // below.
    alGenSources(voices, m_Sources.data());
    if (alGetError() != AL_NO_ERROR)
    {
        // Fewer voices than asked for: take them one at a time until the library says no.
        m_Sources.clear();
        for (int i = 0; i < voices; ++i)
        {
            ALuint s = 0;
            alGenSources(1, &s);
            if (alGetError() != AL_NO_ERROR)
                break;
            m_Sources.push_back(s);
        }
        Log::Warning("Audio: {} voices of {} could be had.", m_Sources.size(), voices);
    }
    for (ALuint s : m_Sources)
    {
        // Positions count from the listener, so the listener itself never has to be moved. The
        // maximum gain is raised too, since a source otherwise limits itself to 1.
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(s, AL_MAX_GAIN, m_MaxGain);
        if (m_Resampler >= 0)
            alSourcei(s, AL_SOURCE_RESAMPLER_SOFT, m_Resampler);
    }
    CheckError("setting up the voices");
    return true;
}

AudioDevice::~AudioDevice()
{
    // Without a context, Init failed or never ran, and there is nothing to release.
    if (!m_Context)
        return;
    alcMakeContextCurrent(static_cast<ALCcontext*>(m_Context));
    if (!m_Sources.empty())
    {
        // The order matters: a buffer still attached to a source cannot be deleted, so the sources
        // go first. Likewise the context has to be destroyed before its device can be closed.
        for (ALuint s : m_Sources)
            alSourceStop(s);
        alDeleteSources(static_cast<ALsizei>(m_Sources.size()), m_Sources.data());
    }
    for (auto& b : m_Buffers)
    {
        if (b.native)
            alDeleteBuffers(1, &b.native);
        if (b.duplicated)
            alDeleteBuffers(1, &b.duplicated);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(m_Context));
    alcCloseDevice(Dev(m_Device));
}

// Uploads on first use and returns the stored id afterwards. The plain and the duplicated form are
// made separately, so a mono clip played both placed and unplaced ends up with two buffers. The
// clip must not be null.
unsigned AudioDevice::BufferFor(const AudioClipPtr& clip, bool duplicateMono)
{
    auto it = std::find_if(m_Buffers.begin(), m_Buffers.end(), [&](auto& b) { return b.key == clip.get(); });
    // The address matches but the old weak pointer has expired, so lock() gives null, which
    // differs from the new clip. With both ids back at 0, the upload below runs again.
    if (it != m_Buffers.end() && it->clip.lock() != clip)
    {
        // A clip that died left its buffers here, and a new one took its address.
        for (ALuint* id : {&it->native, &it->duplicated})
            if (*id)
            {
                alDeleteBuffers(1, id);
                *id = 0;
            }
        it->clip = clip;
    }
    if (it == m_Buffers.end())
    {
        m_Buffers.push_back({clip.get(), clip, 0, 0});
        it = m_Buffers.end() - 1;
    }
    // A reference into m_Buffers, so that the new id is stored in the entry; adding to the vector
    // while it is in use would leave it dangling. A stereo clip takes the native slot whatever
    // duplicateMono says.
    ALuint& id = duplicateMono && clip->Channels() == 1 ? it->duplicated : it->native;
    if (id)
        return id;
    alGenBuffers(1, &id);
    const auto& samples = clip->Pcm();
    if (&id == &it->duplicated)
    {
        std::vector<std::int16_t> both(samples.size() * 2);
        // Samples a, b become a, a, b, b. alBufferData copies the data, so the temporary vector
        // may end with this block.
        for (std::size_t i = 0; i < samples.size(); ++i)
            both[2 * i] = both[2 * i + 1] = samples[i];
        alBufferData(id, AL_FORMAT_STEREO16, both.data(), static_cast<ALsizei>(both.size() * sizeof(both[0])),
                     clip->Frequency());
    }
    else
    {
        ALenum format = clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
        alBufferData(id, format, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(samples[0])),
                     clip->Frequency());
    }
    CheckError("loading a clip");
    return id;
}

void AudioDevice::PurgeBuffers()
{
    for (auto& b : m_Buffers)
        if (b.clip.expired())
        {
            if (b.native)
                alDeleteBuffers(1, &b.native);
            if (b.duplicated)
                alDeleteBuffers(1, &b.duplicated);
            // The null key marks the entry for the erase below, after its ids have been released.
            b.key = nullptr;
        }
    std::erase_if(m_Buffers, [](auto& b) { return b.key == nullptr; });
}

// The source is stopped first because its buffer cannot be swapped while it plays. Parameters and
// offset are set before the play call, so the voice is right from its first sample.
void AudioDevice::Start(int voice, const AudioClipPtr& clip, bool placed, double offset,
                        const VoiceParams& params)
{
    ALuint s = m_Sources[static_cast<std::size_t>(voice)];
    alSourceStop(s);
    // Only a placed mono clip is panned; an unplaced one gets the duplicated buffer.
    bool panned = placed && clip->Channels() == 1;
    alSourcei(s, AL_BUFFER, static_cast<ALint>(BufferFor(clip, !panned)));
    // Direct channels send left and right straight to their own outputs, past the panning that a
    // placed sound needs.
    alSourcei(s, AL_DIRECT_CHANNELS_SOFT, panned ? AL_FALSE : AL_TRUE);
    Apply(voice, params, placed);
    // A voice resumed at its very end would be an invalid offset: start it on its last frame.
    double last = static_cast<double>(clip->Frames() > 0 ? clip->Frames() - 1 : 0) / clip->Frequency();
    // For 48000 frames at 48000 Hz the latest start is 47999/48000 s, so an offset of 1.0 is
    // pulled back to that. An empty clip gives 0, which keeps the clamp's range valid.
    alSourcef(s, AL_SEC_OFFSET, static_cast<float>(std::clamp(offset, 0.0, last)));
    alSourcePlay(s);
    CheckError("starting a voice");
}

void AudioDevice::Apply(int voice, const VoiceParams& params, bool placed)
{
    ALuint s = m_Sources[static_cast<std::size_t>(voice)];
    alSourcef(s, AL_GAIN, std::clamp(params.gain, 0.0f, m_MaxGain));
    alSourcef(s, AL_PITCH, params.pitch);
    alSourcei(s, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
    // The library's frame is right-handed and looks along -Z.
    glm::vec3 d = placed ? params.direction : glm::vec3(0);
    // A direction of (1, 0, 1), ahead and to the right, is passed as (1, 0, -1). With the distance
    // model off, its length does not alter the gain.
    alSource3f(s, AL_POSITION, d.x, d.y, -d.z);
}

void AudioDevice::Stop(int voice)
{
    ALuint s = m_Sources[static_cast<std::size_t>(voice)];
    alSourceStop(s);
    // Detaching the buffer lets it be deleted later; OpenAL refuses while a source still holds it.
    alSourcei(s, AL_BUFFER, 0);
}

void AudioDevice::Pause(int voice, bool paused)
{
    ALuint s = m_Sources[static_cast<std::size_t>(voice)];
    if (paused)
        alSourcePause(s);
    else
        alSourcePlay(s);
}

bool AudioDevice::Finished(int voice) const
{
    // A query that fails leaves this value, and the voice then counts as finished. A paused voice
    // does not.
    ALint state = AL_STOPPED;
    alGetSourcei(m_Sources[static_cast<std::size_t>(voice)], AL_SOURCE_STATE, &state);
    return state == AL_STOPPED || state == AL_INITIAL;
}

double AudioDevice::Offset(int voice) const
{
    ALfloat seconds = 0;
    alGetSourcef(m_Sources[static_cast<std::size_t>(voice)], AL_SEC_OFFSET, &seconds);
    return seconds;
}

void AudioDevice::Render(float* out, int frames)
{
    // m_Render is set only by OpenLoopback; on an ordinary device `out` is left untouched. Init
    // asked for stereo floats, so 512 frames need room for 1024 values.
    if (!m_Render || frames <= 0)
        return;
    reinterpret_cast<LPALCRENDERSAMPLESSOFT>(m_Render)(Dev(m_Device), out, frames);
}

} // namespace engine
