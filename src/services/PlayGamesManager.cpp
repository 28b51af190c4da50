#include "services/PlayGamesManager.h"

#include "foundation/DependencyController.h"
#include "foundation/Encryptor.h"
#include "foundation/KeptAlive.h"
#include "foundation/LanguageManager.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/online/GameServicesClient.h"
#include "platform/storage/Json.h"
#include "profile/PlayerData.h"
#include "services/ServicesCatalogue.h"

#include <chrono>
#include <ctime>

namespace
{
using engine::online::GameServices;
using engine::online::SavedGameMetadata;
using engine::online::SavedGameStatus;

// The platform's default text form of a local date and time.
std::string NowText()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
    return text;
}

TessarokGame::Callbacks::VoidCallback OrEmpty(TessarokGame::Callbacks::VoidCallback callback)
{
    if (!callback)
        callback = [] {};
    return callback;
}
} // namespace

PlayGamesManager* PlayGamesManager::m_Instance = nullptr;

void PlayGamesManager::OnCreate()
{
    m_Kept = TessarokGame::KeepFirstInstance(*this, m_Instance);
}

void PlayGamesManager::OnStart()
{
    if (!m_Kept)
        return;
    DependencyController::SetLoaded(kClassName, DependencyType::Global);
    StartRoutine(CoFollowLanguage());
}

engine::Routine PlayGamesManager::CoFollowLanguage()
{
    // The services' own screens speak the game's language, and change with it.
    co_await DependencyController::WaitUntilDependencyLoaded(LanguageManager::kClassName);
    ServicesCatalogue::Apply(LanguageManager::GetLanguage());
    LanguageManager::OnLanguageChanged().AddListener(
        *this, [](const LanguageScheme&) { ServicesCatalogue::Apply(LanguageManager::GetLanguage()); });
}

void PlayGamesManager::OnDestroy()
{
    TessarokGame::ForgetInstance(*this, m_Instance);
}

void PlayGamesManager::SignIn(const VoidCallback& onSuccess, const VoidCallback& onFailed)
{
    engine::Ref<PlayGamesManager> self(this);
    GameServices::Client().Authenticate(
        [self, onSuccess, onFailed](bool success)
        {
            engine::Log::Info("Authentication: {}", success ? "True" : "False");
            if (self)
            {
                self->m_LoggedIn = true;
                self->m_Authenticated = success;
            }
            if (success && onSuccess)
                onSuccess();
            else if (!success && onFailed)
                onFailed();
        });
}

void PlayGamesManager::Save(const PlayerData& newSaveData, VoidCallback onSuccess, VoidCallback onFailed)
{
    auto& client = GameServices::Client();
    if (!client.IsAuthenticated())
        return;
    onSuccess = OrEmpty(std::move(onSuccess));
    onFailed = OrEmpty(std::move(onFailed));
    if (!client.HasSavedGames())
    {
        onFailed();
        return;
    }
    // The text is taken now: the record may change before the open completes.
    std::string json = engine::ToJson(newSaveData);
    client.OpenWithAutomaticConflictResolution(
        saveKey,
        [json, onSuccess, onFailed](SavedGameStatus status, const SavedGameMetadata& game)
        {
            if (status != SavedGameStatus::Success)
            {
                onFailed();
                return;
            }
            engine::online::SavedGameUpdate update;
            update.totalTimePlayed = game.totalTimePlayed + 60; // counts saves, not time
            update.description = "Saved game at : " + NowText();
            engine::Log::Info("Saving game data: {}", json);
            std::string line = Encryptor::Encrypt(json);
            std::vector<std::uint8_t> data(line.begin(), line.end());
            GameServices::Client().CommitUpdate(
                game, update, std::move(data),
                [onSuccess, onFailed](SavedGameStatus committed, const SavedGameMetadata&)
                {
                    if (committed == SavedGameStatus::Success)
                        onSuccess();
                    else
                        onFailed();
                });
        });
}

void PlayGamesManager::Load(OnPlayerGameDataRead onSuccess, VoidCallback onFailed)
{
    auto& client = GameServices::Client();
    if (!client.IsAuthenticated())
        return;
    if (!onSuccess)
        onSuccess = [](const std::shared_ptr<PlayerData>&) {};
    onFailed = OrEmpty(std::move(onFailed));
    if (!client.HasSavedGames())
    {
        onFailed();
        return;
    }
    client.OpenWithAutomaticConflictResolution(
        saveKey,
        [onSuccess, onFailed](SavedGameStatus status, const SavedGameMetadata& game)
        {
            if (status != SavedGameStatus::Success)
            {
                onFailed();
                return;
            }
            GameServices::Client().ReadBinaryData(
                game,
                [onSuccess, onFailed](SavedGameStatus read, const std::vector<std::uint8_t>& data)
                {
                    if (read != SavedGameStatus::Success)
                    {
                        onFailed();
                        return;
                    }
                    std::string text;
                    for (auto byte : data)
                        text.push_back(byte > 0x7F ? '?' : static_cast<char>(byte));
                    if (text.empty())
                    {
                        onSuccess(nullptr);
                        engine::Log::Info("Read From Cloud: ");
                        return;
                    }
                    std::string json;
                    auto profile = std::make_shared<PlayerData>();
                    try
                    {
                        try
                        {
                            json = Encryptor::Decrypt(text);
                        }
                        catch (const engine::FormatError& e)
                        {
                            engine::Log::Info(
                                "FormatException Catched, possible old data format, pass Decryption. This "
                                "data will overwriten next saves");
                            engine::Log::Info("{}", e.what());
                            json = text;
                        }
                        engine::Log::Info("Read From Cloud: {}", json);
                        engine::FromJson(json, *profile);
                    }
                    catch (const std::exception& e)
                    {
                        // A copy that does not decipher under our key or does not map onto the record
                        // is reported as a failure rather than leaving the caller without an answer.
                        engine::Log::Warning("The cloud copy could not be read: {}", e.what());
                        onFailed();
                        return;
                    }
                    // Outside the guard: a fault of the caller is its own, not a bad copy.
                    onSuccess(profile);
                });
        });
}

void PlayGamesManager::UnlockAchievement(const std::string& achievementId, VoidCallback onSuccess,
                                         VoidCallback onFailed)
{
    auto& client = GameServices::Client();
    if (!client.IsAuthenticated())
        return;
    onSuccess = OrEmpty(std::move(onSuccess));
    onFailed = OrEmpty(std::move(onFailed));
    client.ReportProgress(achievementId, 100,
                          [onSuccess, onFailed](bool ok) { ok ? onSuccess() : onFailed(); });
}

void PlayGamesManager::UploadHighscore(const std::string& leaderboardId, int score, VoidCallback onSuccess,
                                       VoidCallback onFailed)
{
    auto& client = GameServices::Client();
    if (!client.IsAuthenticated())
        return;
    onSuccess = OrEmpty(std::move(onSuccess));
    onFailed = OrEmpty(std::move(onFailed));
    client.ReportScore(static_cast<std::int64_t>(score), leaderboardId,
                       [onSuccess, onFailed](bool ok) { ok ? onSuccess() : onFailed(); });
}
