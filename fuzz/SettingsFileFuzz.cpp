// The settings file as the game opens it at start.
//
// What must hold for any file: nothing crashes or throws; a damaged file is moved aside byte
// for byte and the store starts empty; a file that is read is saved, and saving what the saved
// file reads back gives the same file (every value keeps its type and its value).

#include "FuzzSupport.h"

#include "platform/storage/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Prepare();
    fuzz::EmptyScratch();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path file = fuzz::Scratch() / "settings.json";
    fuzz::Write(file, bytes);

    engine::SettingsStore store;
    store.Open(file);
    if (!engine::FileSystem::Exists(file))
    {
        const auto aside = fuzz::Others(fuzz::Scratch(), file);
        fuzz::Require(aside.size() == 1 && fuzz::Read(aside[0]) == bytes,
                      "damaged settings were not kept byte for byte");
        fuzz::Require(!store.HasKey("quality"), "damaged settings left values behind");
        fuzz::Require(store.Save(), "settings that were moved aside could not be saved afresh");
        return 0;
    }
    // The game's own reads of any key: a value of another type gives the default.
    (void)store.GetInt("quality", 2);
    (void)store.GetFloat("sensitivity", 1.0f);
    (void)store.GetString("language", "English");

    fuzz::Require(store.Save(), "settings that were read could not be saved");
    const std::string saved = fuzz::Read(file);
    engine::SettingsStore again;
    again.Open(file);
    fuzz::Require(engine::FileSystem::Exists(file), "saved settings read back as damaged");
    fuzz::Require(again.Save(), "saved settings could not be saved again");
    fuzz::Require(fuzz::Read(file) == saved, "saved settings read back differently");
    return 0;
}
