/*
 * Brings the process up in a fixed order and takes it down again. The constructor settles the
 * folders, locks the data folder, then opens the log, paths, configuration, settings and services,
 * each step relying on earlier ones. Start then opens the audio and loads the first scene, and the
 * destructor removes the services, the pass phrase and the log.
 */
#include "scenes/GameBootstrap.h"

#include "foundation/Encryptor.h"
#include "foundation/GameConfig.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/online/LocalGameServices.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/SettingsStore.h"
#include "scenes/GameScenes.h"

#include <cstdlib>
#include <unistd.h>

std::filesystem::path GameBootstrap::DefaultDataDir()
{
    // A variable that is set but empty counts as unset, here and for HOME below.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "tessarok";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "tessarok";
    return std::filesystem::current_path() / "tessarok-data";
}

engine::AudioOptions GameBootstrap::AudioOptionsFor(engine::AudioMode mode)
{
    engine::AudioOptions audio;
    audio.mode = mode;
    // Every sound is made to peak at -3 dB. The world's voices together (a crowd of the dead,
    // their blows, blasts) may reach a little under one sound at full gain, so that with the
    // player's own gun and the ambience on top the mix stays under full scale.
    audio.worldHeadroom = kWorldHeadroom;
    return audio;
}

std::filesystem::path GameBootstrap::DefaultContentDir()
{
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return "content";
    // Two steps up from the executable: /opt/game/bin/tessarok gives
    // /opt/game/share/tessarok/content.
    return exe.parent_path().parent_path() / "share" / "tessarok" / "content";
}

GameBootstrap::GameBootstrap(GameOptions options) : m_Options(std::move(options))
{
    if (m_Options.dataDir.empty())
        m_Options.dataDir = DefaultDataDir();
    if (m_Options.contentDir.empty())
        m_Options.contentDir = DefaultContentDir();
    // Runs after contentDir is settled, since it derives from it: share/tessarok/content gives
    // share/tessarok/generated.
    if (m_Options.generatedDir.empty())
        m_Options.generatedDir = m_Options.contentDir.parent_path() / "generated";
    if (!engine::FileSystem::CreateFolders(m_Options.dataDir))
        throw engine::Exception("Cannot create the data folder " + m_Options.dataDir.string());
    // Taken before the log or any store in the folder is opened, so a second copy stops without
    // touching the first one's files.
    if (!m_DataLock.Acquire(m_Options.dataDir))
        throw engine::Exception("Another copy of Tessarok is already running on " +
                                m_Options.dataDir.string() +
                                "; this one stops so that it cannot overwrite that one's progress.");
    engine::Log::OpenFile((m_Options.dataDir / "tessarok.log").string());
    engine::Log::Info("Tessarok starting; data in {}, content in {}", m_Options.dataDir.string(),
                      m_Options.contentDir.string());

    engine::Application::SetPersistentDataPath(m_Options.dataDir.string());
    engine::Application::SetContentPath(m_Options.contentDir.string());
    engine::Application::SetGeneratedPath(m_Options.generatedDir.string());

    GameConfig config = GameConfig::Load(m_Options.contentDir / "config.json");
    // The pass phrase is read before the next line moves the configuration away.
    Encryptor::SetPassPhrase(config.passPhrase);
    GameConfig::SetCurrent(std::move(config));

    engine::SettingsStore::Instance().Open(m_Options.dataDir / "settings.json");

    auto services = std::make_unique<engine::online::LocalGameServices>(m_Options.dataDir / "services");
    // The offline choice is made before the services are installed, so nothing reached through
    // GameServices sees them without it.
    services->SetOffline(m_Options.offline);
    engine::online::GameServices::Install(std::move(services));
}

GameBootstrap::~GameBootstrap()
{
    // The log closes last, so that the steps before it can still write to it.
    engine::online::GameServices::Reset();
    Encryptor::ClearPassPhrase();
    engine::Log::Info("Tessarok stopped");
    engine::Log::Close();
}

void GameBootstrap::Start(engine::Engine& engine)
{
    // Seeded before any scene is built, so that draws from this generator start from the same
    // point for the same seed.
    engine::Random::Seed(m_Options.seed);
    engine::AudioSystem::Open(
        AudioOptionsFor(m_Options.silent ? engine::AudioMode::Silent : engine::AudioMode::Device));
    RegisterGameScenes(engine);
    engine.LoadScene("Boot");
}

void GameBootstrap::SaveSettings()
{
    engine::SettingsStore::Instance().Save();
}
