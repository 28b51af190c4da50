// The profile file as the game reads it at start: deciphered (or taken as the plain JSON of
// older files), mapped onto the record and migrated. The first byte chooses how the rest becomes
// the file: as it stands (odd) or enciphered under the game's key first (even), so that the
// mapping behind the cipher is reached too.
//
// What must hold for any file: nothing crashes or throws; a file that cannot be read is moved
// aside byte for byte and a new profile starts; one that can is saved, and the saved file reads
// back as the same profile.

#include "FuzzSupport.h"

#include "platform/storage/Json.h"
#include "profile/ProfileStore.h"

#include <chrono>

namespace
{
ProfileStore MakeStore(const std::filesystem::path& file)
{
    ProfileStore::Hooks hooks;
    hooks.secondsSinceStart = [] { return 0.0f; };
    hooks.now = [] { return PlayerData::LocalTime(std::chrono::seconds(1798559160)); };
    return ProfileStore(file, hooks);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Prepare();
    fuzz::EmptyScratch();
    if (size == 0)
        return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string bytes = data[0] % 2 == 0 ? Encryptor::Encrypt(rest) + "\n" : rest;
    const std::filesystem::path file = fuzz::Scratch() / ProfileStore::FileName;
    fuzz::Write(file, bytes);

    ProfileStore::ResetSavedData();
    ProfileStore store = MakeStore(file);
    const ProfileStore::LoadResult result = store.Load();
    if (result == ProfileStore::LoadResult::Damaged)
    {
        fuzz::Require(store.IsWritable(), "a damaged profile could not be moved aside");
        fuzz::Require(!engine::FileSystem::Exists(file), "a damaged profile was left in place");
        const auto aside = fuzz::Others(fuzz::Scratch(), file);
        fuzz::Require(aside.size() == 1 && fuzz::Read(aside[0]) == bytes,
                      "a damaged profile was not kept byte for byte");
        return 0;
    }
    fuzz::Require(result == ProfileStore::LoadResult::Loaded ||
                      result == ProfileStore::LoadResult::LoadedPlainJson,
                  "a written profile file was neither loaded nor moved aside");

    store.Migrate();
    fuzz::Require(store.Save(), "a loaded profile could not be saved");
    const std::string saved = engine::ToJson(ProfileStore::SavedData());
    ProfileStore::ResetSavedData();
    fuzz::Require(store.Load() == ProfileStore::LoadResult::Loaded, "a saved profile did not load");
    fuzz::Require(engine::ToJson(ProfileStore::SavedData()) == saved,
                  "a saved profile read back differently");
    return 0;
}
