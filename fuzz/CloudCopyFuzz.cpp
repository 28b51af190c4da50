// The profile's cloud copy as the game reads it after signing in: the saved game's description
// file and its data, through the local game services and the reading of the copy. The input is
// the description (data1.json) up to its first NUL byte and the data (data1.bin) after it; an
// input without one is the data alone.
//
// What must hold for any copy: nothing crashes or throws, every request is answered, a copy
// that reads as a profile is committed back and reads back as the same profile, and a damaged
// description is moved aside byte for byte.

#include "FuzzSupport.h"

#include "platform/core/Engine.h"
#include "platform/online/LocalGameServices.h"
#include "platform/storage/Json.h"
#include "profile/PlayerData.h"
#include "services/CloudCopy.h"

#include <optional>

namespace
{
using engine::online::SavedGameMetadata;
using engine::online::SavedGameStatus;

struct Services
{
    engine::Engine engine;
    engine::online::LocalGameServices client{fuzz::Scratch() / "services"};

    /// Runs frames until `done` holds; a request that is never answered stops the run.
    template <typename Done>
    void Await(Done done, std::string_view what)
    {
        for (int frame = 0; frame < 10 && !done(); ++frame)
            engine.Frame(0.02f);
        fuzz::Require(done(), what);
    }
};

Services& Get()
{
    static Services* services = []
    {
        auto* made = new Services();
        std::optional<bool> signedIn;
        made->client.Authenticate([&](bool ok) { signedIn = ok; });
        made->Await([&] { return signedIn.has_value(); }, "sign-in was not answered");
        fuzz::Require(*signedIn, "sign-in failed");
        return made;
    }();
    return *services;
}

SavedGameMetadata Open(Services& services)
{
    std::optional<SavedGameMetadata> opened;
    services.client.OpenWithAutomaticConflictResolution("data1",
                                                        [&](SavedGameStatus status, SavedGameMetadata meta)
                                                        {
                                                            fuzz::Require(status == SavedGameStatus::Success,
                                                                          "the saved game did not open");
                                                            opened = meta;
                                                        });
    services.Await([&] { return opened.has_value(); }, "opening the saved game was not answered");
    return *opened;
}

CloudCopy ReadCopy(Services& services, const SavedGameMetadata& game)
{
    std::optional<std::vector<std::uint8_t>> bytes;
    services.client.ReadBinaryData(game,
                                   [&](SavedGameStatus status, std::vector<std::uint8_t> data)
                                   {
                                       fuzz::Require(status == SavedGameStatus::Success,
                                                     "the saved game's data could not be read");
                                       bytes = std::move(data);
                                   });
    services.Await([&] { return bytes.has_value(); }, "reading the saved game was not answered");
    return CloudCopy::Read(*bytes);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Prepare();
    Services& services = Get();
    const std::filesystem::path saved = fuzz::Scratch() / "services" / "saved";
    std::filesystem::remove_all(saved);
    std::filesystem::create_directories(saved);

    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::filesystem::path metaFile = saved / "data1.json";
    const std::string meta = split == std::string::npos ? std::string() : input.substr(0, split);
    if (split != std::string::npos)
        fuzz::Write(metaFile, meta);
    fuzz::Write(saved / "data1.bin", split == std::string::npos ? input : input.substr(split + 1));

    const SavedGameMetadata game = Open(services);
    if (split != std::string::npos && !engine::FileSystem::Exists(metaFile))
    {
        const auto aside = fuzz::Others(saved, saved / "data1.bin");
        fuzz::Require(aside.size() == 1 && fuzz::Read(aside[0]) == meta,
                      "a damaged description was not kept byte for byte");
    }
    const CloudCopy copy = ReadCopy(services, game);
    fuzz::Require((copy.kind == CloudCopy::Kind::Profile) == (copy.profile != nullptr),
                  "a copy's kind and profile disagree");
    if (copy.kind != CloudCopy::Kind::Profile)
        return 0;

    // As the game saves: the record's compact JSON, enciphered, with the played time counted on.
    const std::string json = engine::ToJson(*copy.profile);
    const std::string line = Encryptor::Encrypt(json);
    engine::online::SavedGameUpdate update;
    update.totalTimePlayed = game.totalTimePlayed + 60;
    update.description = "Saved game";
    std::optional<SavedGameStatus> committed;
    services.client.CommitUpdate(game, update, std::vector<std::uint8_t>(line.begin(), line.end()),
                                 [&](SavedGameStatus status, SavedGameMetadata) { committed = status; });
    services.Await([&] { return committed.has_value(); }, "the commit was not answered");
    fuzz::Require(*committed == SavedGameStatus::Success, "a readable copy could not be committed back");

    const SavedGameMetadata reopened = Open(services);
    fuzz::Require(reopened.totalTimePlayed == update.totalTimePlayed,
                  "the committed played time read back differently");
    const CloudCopy again = ReadCopy(services, reopened);
    fuzz::Require(again.kind == CloudCopy::Kind::Profile && engine::ToJson(*again.profile) == json,
                  "a committed copy read back differently");
    return 0;
}
