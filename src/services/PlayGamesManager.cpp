/*
 * Connects the game to the online game services: sign-in, the cloud copy of the profile,
 * achievements and scores. Requests go through the shared client and are answered by callbacks;
 * saving and loading chain two steps, opening the saved game and then committing or reading it.
 * Apart from sign-in, a request made while the client is not authenticated returns at once and
 * calls neither callback, so a caller must not wait for one. One instance is kept, and it alone
 * reports itself loaded and follows the game's language.
 */
#include "services/PlayGamesManager.h"

#include "foundation/DependencyController.h"
#include "foundation/Encryptor.h"
#include "foundation/KeptAlive.h"
#include "foundation/LanguageManager.h"
#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/online/GameServicesClient.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Json.h"
#include "profile/PlayerData.h"
#include "services/CloudCopy.h"
#include "services/ServicesCatalogue.h"

#include <chrono>
#include <ctime>

namespace
{
/// Keeps the bytes of a cloud copy that could not be read in the data folder, under a name that
/// overwrites nothing, so that the next save to the cloud does not lose them.
void KeepUnreadableCopy(const std::vector<std::uint8_t>& data)
{
    const std::filesystem::path folder = engine::Application::PersistentDataPath();
    if (folder.empty())
        return;
    // Written under a working name first, then moved aside to its final one; a failed write ends
    // here, before the move.
    const std::filesystem::path file = folder / "cloud-copy";
    if (!engine::FileSystem::WriteAtomic(file, std::string(data.begin(), data.end())))
        return;
    if (const auto kept = engine::FileSystem::MoveAside(file, "unreadable"))
        engine::Log::Warning("The unreadable cloud copy is kept as {}", kept->string());
}

using engine::online::GameServices;
using engine::online::SavedGameMetadata;
using engine::online::SavedGameStatus;

// The platform's default text form of a local date and time.
std::string NowText()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // With a four-digit year the text takes 19 characters and a terminator, which fits the buffer.
    char text[64];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
    return text;
}

// Puts a function that does nothing in place of an empty one, as calling an empty std::function
// throws std::bad_function_call. The answers below can then call either callback untested.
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
    // The result decides in OnStart whether this instance does any work.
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
    // Applied once here for the language already set; the listener below covers later changes.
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
    // A checked reference, as the manager may be gone when the answer comes. The flags are then
    // skipped, but the callbacks still run.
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
            // The second branch tests success again: with a plain else, a success without
            // onSuccess would call onFailed.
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
    // Being signed in without saved games is reported as a failure, unlike the silent return
    // above.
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
            // Each save adds 60, so three saves starting from 0 give 180.
            update.totalTimePlayed = game.totalTimePlayed + 60; // counts saves, not time
            update.description = "Saved game at : " + NowText();
            engine::Log::Info("Saving game data: {}", json);
            std::string line = Encryptor::Encrypt(json);
            // One byte per character, which CloudCopy::Read turns back into the same text because
            // the cipher's text is 7-bit ASCII.
            std::vector<std::uint8_t> data(line.begin(), line.end());
            GameServices::Client().CommitUpdate(
                game, update, std::move(data),
                [onSuccess, onFailed](SavedGameStatus committed, const SavedGameMetadata&)
                {
                    // Opening the saved game is not yet success; the commit's own status picks the
                    // callback.
                    if (committed == SavedGameStatus::Success)
                        onSuccess();
                    else
                        onFailed();
                });
        });
}

// Hands over the profile from the cloud, or a null pointer when the saved game holds no bytes, as
// an empty copy also goes to onSuccess; the callback must test for it. Failing to open, read or
// decode the saved game ends in onFailed.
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
                    CloudCopy copy = CloudCopy::Read(data);
                    // The callbacks run outside the reading: a fault of theirs is not a bad copy.
                    if (copy.kind == CloudCopy::Kind::Unreadable)
                    {
                        // Done before onFailed, so the attempt to keep the bytes is over before
                        // the caller can react with a save that replaces the cloud copy.
                        KeepUnreadableCopy(data);
                        onFailed();
                    }
                    else
                        onSuccess(std::move(copy.profile));
                });
        });
}

void PlayGamesManager::UnlockAchievement(const std::string& achievementId, VoidCallback onSuccess,
                                         VoidCallback onFailed)
{
    auto& client = GameServices::Client();
    if (!client.IsAuthenticated())
        return;
    // Achievements passes both callbacks empty, and the answer calls one of them untested, so both
    // are filled here.
    onSuccess = OrEmpty(std::move(onSuccess));
    onFailed = OrEmpty(std::move(onFailed));
    client.ReportProgress(achievementId, 100,
                          [onSuccess, onFailed](bool ok) { ok ? onSuccess() : onFailed(); });
}

// Runs like UnlockAchievement: nothing is sent without sign-in, and the bool in the answer picks
// the callback. The int score is widened to 64 bits for the client.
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
