/*
 * Plays the part of a game service with files in one folder: a data file and a metadata file for
 * each saved game, and one JSON file each for achievements and leaderboards. A request does its
 * checks and file work at once, and only the answer waits in a queue for Pump in a later input
 * phase. Signing in comes first, since opening, reporting and loading depend on it; reading and
 * committing depend on metadata that an open has marked as open. The Show methods load the lists
 * and pass them to the overlay.
 */
#include "platform/online/LocalGameServices.h"

#include "platform/online/ServicesOverlay.h"

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/storage/FileSystem.h"

#include <nlohmann/json.hpp>

namespace engine::online
{
namespace
{
using Json = nlohmann::ordered_json;

// Returns an object in every case, so callers can look up keys without checking. A file that
// cannot be read, or whose root is not an object, counts as empty and stays in place; one that
// does not parse is moved aside, so that the next write does not replace it.
Json ReadJson(const std::filesystem::path& file)
{
    auto read = FileSystem::ReadText(file);
    if (read.status != FileSystem::ReadResult::Status::Ok)
        return Json::object();
    try
    {
        Json j = Json::parse(read.text);
        return j.is_object() ? j : Json::object();
    }
    catch (const Json::exception& e)
    {
        Log::Warning("Game services: {} is damaged ({}); it starts again empty", file.string(), e.what());
        FileSystem::MoveAside(file, "damaged");
        return Json::object();
    }
}

/// The number under `key`, or `fallback` when there is none or something else is there (a
/// hand-edited or damaged file must not stop the services).
double NumberOr(const Json& j, const char* key, double fallback)
{
    if (!j.is_object())
        return fallback;
    const auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<double>() : fallback;
}

std::int64_t IntegerOr(const Json& j, const char* key, std::int64_t fallback)
{
    if (!j.is_object())
        return fallback;
    const auto it = j.find(key);
    // A number stored with a fraction part, even 12.0, is not an integer to the parser and gives
    // the fallback.
    return it != j.end() && it->is_number_integer() ? it->get<std::int64_t>() : fallback;
}

std::string StringOr(const Json& j, const char* key, const std::string& fallback)
{
    if (!j.is_object())
        return fallback;
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

bool BoolOr(const Json& j, const char* key, bool fallback)
{
    if (!j.is_object())
        return fallback;
    const auto it = j.find(key);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

bool WriteJson(const std::filesystem::path& file, const Json& j)
{
    return FileSystem::WriteAtomic(file, j.dump(2) + "\n");
}
} // namespace

LocalGameServices::LocalGameServices(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

LocalGameServices::~LocalGameServices()
{
    // The step calls Pump on this object, so it has to go first, but only from the engine it was
    // added to.
    if (m_PumpEngine && Engine::Exists() && &Engine::Current() == m_PumpEngine)
        Engine::Current().RemovePhaseStep(m_PumpStep);
}

void LocalGameServices::SetFailing(Step step, bool failing)
{
    if (failing)
        m_Failing.insert(step);
    else
        m_Failing.erase(step);
}

void LocalGameServices::EnsurePumped()
{
    // The step is added with the first answer rather than in the constructor, so a client can be
    // made before the engine exists.
    if (!Engine::Exists() || m_PumpEngine == &Engine::Current())
        return;
    m_PumpEngine = &Engine::Current();
    m_PumpStep = Engine::Current().AddPhaseStep(FramePhase::Input, [this] { Pump(); });
}

void LocalGameServices::Answer(std::function<void()> answer)
{
    EnsurePumped();
    m_Answers.push_back(std::move(answer));
}

void LocalGameServices::Pump()
{
    // Answers queued by these answers wait for the next frame.
    std::size_t count = m_Answers.size();
    // The count is fixed beforehand, so a callback that makes a new request each time cannot hold
    // the frame in this loop.
    for (std::size_t i = 0; i < count && !m_Answers.empty(); ++i)
    {
        auto answer = std::move(m_Answers.front());
        m_Answers.pop_front();
        Engine::Current().Dispatch(nullptr, "game services answer", answer);
    }
}

std::filesystem::path LocalGameServices::SavedDataPath(const std::string& name) const
{
    // The name goes into the path as it stands. It is checked in
    // OpenWithAutomaticConflictResolution and nowhere else, so metadata passed to the other calls
    // should come from there.
    return m_Folder / "saved" / (name + ".bin");
}

std::filesystem::path LocalGameServices::SavedMetaPath(const std::string& name) const
{
    return m_Folder / "saved" / (name + ".json");
}

SavedGameMetadata LocalGameServices::ReadMeta(const std::string& name) const
{
    // Without a metadata file the result has zero play time and an empty description. isOpen stays
    // false here; opening sets it.
    Json j = ReadJson(SavedMetaPath(name));
    SavedGameMetadata meta;
    meta.name = name;
    meta.totalTimePlayed = NumberOr(j, "totalTimePlayed", 0.0);
    meta.description = StringOr(j, "description", std::string());
    return meta;
}

void LocalGameServices::Authenticate(std::function<void(bool)> done)
{
    // The outcome is settled now, and the folder is created only when neither the offline switch
    // nor a set failure stops the sign-in.
    bool ok = !m_Offline && !Fails(Step::SignIn) && FileSystem::CreateFolders(m_Folder / "saved");
    Answer(
        [this, ok, done = std::move(done)]
        {
            // Changes only as the answer is delivered, so a request made straight after
            // Authenticate still counts as signed out. A failed attempt also ends an earlier
            // sign-in.
            m_Authenticated = ok;
            if (done)
                done(ok);
        });
}

void LocalGameServices::OpenWithAutomaticConflictResolution(
    const std::string& name, std::function<void(SavedGameStatus, SavedGameMetadata)> done)
{
    // Names come from the game's code; keep them plain so that they cannot leave the folder.
    bool plain =
        !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
    // The sign-in is tested first: a bad name while signed out gives AuthenticationError, not
    // InternalError.
    SavedGameStatus status = !m_Authenticated              ? SavedGameStatus::AuthenticationError
                             : Fails(Step::Open) || !plain ? SavedGameStatus::InternalError
                                                           : SavedGameStatus::Success;
    SavedGameMetadata meta;
    if (status == SavedGameStatus::Success)
    {
        // Opening writes nothing. A new name opens with zero play time, and its files appear with
        // the first commit.
        meta = ReadMeta(name);
        meta.isOpen = true;
    }
    Answer([status, meta, done = std::move(done)] { done(status, meta); });
}

void LocalGameServices::ReadBinaryData(const SavedGameMetadata& game,
                                       std::function<void(SavedGameStatus, std::vector<std::uint8_t>)> done)
{
    SavedGameStatus status = SavedGameStatus::Success;
    std::vector<std::uint8_t> data;
    if (!game.isOpen || Fails(Step::Read))
        status = SavedGameStatus::InternalError;
    else
    {
        // A new game has no data file yet. That is neither Ok nor Failed, so it is answered as
        // Success with no bytes, and the caller has to accept empty data.
        auto read = FileSystem::ReadText(SavedDataPath(game.name));
        if (read.status == FileSystem::ReadResult::Status::Ok)
            data.assign(read.text.begin(), read.text.end());
        else if (read.status == FileSystem::ReadResult::Status::Failed)
            status = SavedGameStatus::InternalError;
    }
    // The lambda is mutable so that the bytes can be moved on to the callback; this works because
    // Pump runs an answer once.
    Answer([status, data = std::move(data), done = std::move(done)]() mutable
           { done(status, std::move(data)); });
}

void LocalGameServices::CommitUpdate(const SavedGameMetadata& game, const SavedGameUpdate& update,
                                     std::vector<std::uint8_t> data,
                                     std::function<void(SavedGameStatus, SavedGameMetadata)> done)
{
    SavedGameStatus status = SavedGameStatus::Success;
    // The copy keeps isOpen, so the answered metadata can be used for another commit.
    SavedGameMetadata meta = game;
    if (!game.isOpen || Fails(Step::Commit))
        status = SavedGameStatus::InternalError;
    else
    {
        Json j;
        j["totalTimePlayed"] = update.totalTimePlayed;
        j["description"] = update.description;
        std::string bytes(data.begin(), data.end());
        // Data first: a crash between the two leaves the old play time, which only makes the
        // next reconciliation prefer the device's copy.
        if (!FileSystem::WriteAtomic(SavedDataPath(game.name), bytes) ||
            !WriteJson(SavedMetaPath(game.name), j))
            status = SavedGameStatus::InternalError;
        // Set whether or not the writes worked: the status, not these values, tells if the update
        // was stored.
        meta.totalTimePlayed = update.totalTimePlayed;
        meta.description = update.description;
    }
    Answer([status, meta, done = std::move(done)] { done(status, meta); });
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double progress,
                                       std::function<void(bool)> done)
{
    bool ok = m_Authenticated && !Fails(Step::Achievement);
    if (ok)
    {
        Json j = ReadJson(m_Folder / "achievements.json");
        // Indexing adds a null entry for an unknown id. The reference points into j, whose keys
        // must not change until the entry has been filled in.
        Json& entry = j[achievementId];
        if (!entry.is_object()) // a first report, or a damaged entry
            entry = Json::object();
        double best = NumberOr(entry, "progress", 0.0);
        const bool was = BoolOr(entry, "unlocked", false);
        // Progress never goes down and an unlock is never undone. With 60 stored, a report of 40
        // leaves 60; after 100 has unlocked it, a report of 20 leaves 100 and unlocked.
        entry["progress"] = std::max(best, progress);
        entry["unlocked"] = was || progress >= 100;
        // From here ok also means that the file was written. The unlock notice depends on it, and
        // being queued before the caller's answer it is delivered first.
        ok = WriteJson(m_Folder / "achievements.json", j);
        // The first unlock of an achievement is told once, as the answer arrives.
        if (ok && !was && progress >= 100)
            Answer([achievementId] { ServicesOverlay::Notify(achievementId); });
    }
    Answer([ok, done = std::move(done)] { done(ok); });
}

void LocalGameServices::ReportScore(std::int64_t score, const std::string& leaderboardId,
                                    std::function<void(bool)> done)
{
    bool ok = m_Authenticated && !Fails(Step::Score);
    if (ok)
    {
        Json j = ReadJson(m_Folder / "leaderboards.json");
        Json& entry = j[leaderboardId];
        // Worked out before a damaged entry is replaced below. It lets a first score of 0 or less
        // be stored: -5 does not beat the fallback of 0, yet it is written.
        const bool first = !entry.is_object() || !entry.contains("best"); // or a damaged entry
        const std::int64_t best = IntegerOr(entry, "best", 0);
        if (!entry.is_object())
            entry = Json::object();
        // A higher score is the better one. With 300 stored, 300 changes nothing and 301 replaces
        // it; the file is written again either way.
        if (first || score > best)
            entry["best"] = score;
        ok = WriteJson(m_Folder / "leaderboards.json", j);
    }
    Answer([ok, done = std::move(done)] { done(ok); });
}

void LocalGameServices::LoadAchievements(std::function<void(bool, std::vector<AchievementState>)> done)
{
    bool ok = m_Authenticated && !Fails(Step::Load);
    std::vector<AchievementState> list;
    if (ok)
    {
        const Json all = ReadJson(m_Folder / "achievements.json");
        // Lists what has been reported so far, in the file's order; an achievement without a
        // report is absent. A damaged entry appears as locked with no progress.
        for (auto it = all.begin(); it != all.end(); ++it)
            list.push_back({it.key(), BoolOr(*it, "unlocked", false), NumberOr(*it, "progress", 0.0)});
    }
    Answer([ok, list = std::move(list), done = std::move(done)] { done(ok, list); });
}

void LocalGameServices::LoadScores(std::function<void(bool, std::vector<LeaderboardScore>)> done)
{
    bool ok = m_Authenticated && !Fails(Step::Load);
    std::vector<LeaderboardScore> list;
    if (ok)
    {
        const Json all = ReadJson(m_Folder / "leaderboards.json");
        // An entry exists only after a report, so hasScore is true throughout; a leaderboard
        // without one is left out.
        for (auto it = all.begin(); it != all.end(); ++it)
            list.push_back({it.key(), IntegerOr(*it, "best", 0), true});
    }
    Answer([ok, list = std::move(list), done = std::move(done)] { done(ok, list); });
}

// ---------------------------------------------------------------------------------------------

namespace
{
std::unique_ptr<GameServicesClient>& Installed()
{
    static std::unique_ptr<GameServicesClient> client;
    return client;
}
} // namespace

GameServicesClient& GameServices::Client()
{
    auto& client = Installed();
    // The new client starts signed out, and its folder is not created until Authenticate is
    // called.
    if (!client)
        client = std::make_unique<LocalGameServices>(
            std::filesystem::path(Application::PersistentDataPath()) / "services");
    return *client;
}

void GameServices::Install(std::unique_ptr<GameServicesClient> client)
{
    // The previous client is destroyed with its queue, so references from Client do not survive
    // this call.
    Installed() = std::move(client);
}

void GameServices::Reset()
{
    // The client goes before the overlay is reset, so an answer still queued in a local client
    // cannot reopen the overlay afterwards.
    Installed().reset();
    ServicesOverlay::Reset();
}

void LocalGameServices::ShowAchievements()
{
    // The sign-in is read again when the answer arrives, as it may have changed since the request.
    // Capturing `this` works because the answer waits in this object's own queue and goes with it.
    LoadAchievements([this](bool ok, const std::vector<AchievementState>& states)
                     { ServicesOverlay::OpenAchievements(states, ok && m_Authenticated); });
}

void LocalGameServices::ShowLeaderboards()
{
    LoadScores([this](bool ok, const std::vector<LeaderboardScore>& scores)
               { ServicesOverlay::OpenLeaderboards(scores, ok && m_Authenticated); });
}

} // namespace engine::online
