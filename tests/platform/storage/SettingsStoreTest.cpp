/*
 * Checks a store of typed values kept in a JSON file: round trips, explicit saving, damaged and
 * unreadable files, failed saves and the shared instance. A store is opened on a path in a
 * temporary folder and then changed in memory. Where the file's content matters, a second store
 * opened on the same path, or a direct look at the folder, shows what reached the disk.
 */
#include "platform/storage/SettingsStore.h"
#include "platform/core/Log.h"
#include "platform/storage/TempFolder.h"

#include <gtest/gtest.h>

using engine::SettingsStore;

namespace
{
class SettingsStoreTest : public testing::Test
{
protected:
    // The error counter is shared by the whole process, so the exact counts expected below hold
    // only if each test starts from zero.
    void SetUp() override { engine::Log::ResetCounters(); }

    // Must stay above file: members are initialised in order of declaration, and file is built
    // from folder.
    TempFolder folder;
    std::filesystem::path file = folder / "settings.json";
};
} // namespace

TEST_F(SettingsStoreTest, ValuesKeepTheirTypesAcrossSaveAndOpen)
{
    SettingsStore store;
    store.Open(file);
    store.SetInt("FireMode", 1);
    store.SetFloat("CameraSensitivity", 0.1f);
    // A float with a whole value must still come back as a float. The GetInt call on this key
    // further down gets its default of 7, not 1.
    store.SetFloat("MusicVolume", 1.0f);
    store.SetString("cash_ads_lasttime", "2026/12/29 15:46:00");
    store.SetInt("gone", 3);
    store.DeleteKey("gone");
    ASSERT_TRUE(store.Save());

    SettingsStore reopened;
    reopened.Open(file);
    EXPECT_EQ(reopened.GetInt("FireMode", 7), 1);
    EXPECT_EQ(reopened.GetFloat("CameraSensitivity"), 0.1f);
    EXPECT_EQ(reopened.GetFloat("MusicVolume"), 1.0f);
    EXPECT_EQ(reopened.GetString("cash_ads_lasttime"), "2026/12/29 15:46:00");
    EXPECT_FALSE(reopened.HasKey("gone"));
    // A key of another type reads as the default, as a missing one does.
    EXPECT_EQ(reopened.GetInt("MusicVolume", 7), 7);
    EXPECT_EQ(reopened.GetString("FireMode", "none"), "none");
    EXPECT_EQ(reopened.GetInt("missing", 4), 4);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);

    reopened.DeleteAll();
    EXPECT_FALSE(reopened.HasKey("FireMode"));
}

TEST_F(SettingsStoreTest, OnlyAnExplicitSaveWrites)
{
    SettingsStore store;
    store.Open(file);
    store.SetInt("LanguageSelected", 1);
    EXPECT_FALSE(std::filesystem::exists(file));

    SettingsStore other;
    other.Open(file);
    EXPECT_FALSE(other.HasKey("LanguageSelected"));
}

TEST_F(SettingsStoreTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty)
{
    // The cases are a cut-off object, a list at the top level, a value of an unsupported type,
    // numbers too large for a float, an int and a double in turn, and an empty file.
    for (const std::string damaged : {"{\"FireMode\": 1", "[1, 2]", "{\"FireMode\": true}",
                                      "{\"Big\": 1e300}", "{\"Big\": 9999999999}", "{\"Huge\": 1e999}", ""})
    {
        SCOPED_TRACE(damaged);
        // A folder for each case, so that the listing below holds exactly one name, which can then
        // be used as a path.
        TempFolder here;
        const auto path = here / "settings.json";
        TempFolder::Write(path, damaged);

        SettingsStore store;
        store.Open(path);
        EXPECT_FALSE(store.HasKey("FireMode"));
        EXPECT_FALSE(std::filesystem::exists(path));
        const std::string listing = here.Listing();
        // rfind with position 0 can match only at the start, which makes this a prefix check.
        ASSERT_EQ(listing.rfind("settings.json.damaged-", 0), 0u) << listing;
        EXPECT_EQ(TempFolder::Read(here / listing), damaged);

        store.SetInt("FireMode", 0);
        EXPECT_TRUE(store.Save());
    }
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(SettingsStoreTest, FailedSaveKeepsTheOldFileAndTheStoreGoesOn)
{
    SettingsStore store;
    store.Open(file);
    store.SetInt("FireMode", 1);
    ASSERT_TRUE(store.Save());

    std::filesystem::create_directory(folder / "settings.json.tmp"); // the temporary cannot be made
    store.SetInt("FireMode", 0);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
    // The store in memory keeps the new value 0 although the file still holds 1, as the reopened
    // store shows.
    EXPECT_EQ(store.GetInt("FireMode", 5), 0);

    SettingsStore reopened;
    reopened.Open(file);
    EXPECT_EQ(reopened.GetInt("FireMode", 5), 1);
}

TEST_F(SettingsStoreTest, UnreadableFileIsNeverWrittenOver)
{
    std::filesystem::create_directory(file); // something that is there but cannot be read as a file
    TempFolder::Write(file / "keep", "x");
    SettingsStore store;
    store.Open(file);
    store.SetInt("FireMode", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(TempFolder::Read(file / "keep"), "x");
    // One single name shows that neither a damaged copy nor a temporary file was left beside it.
    EXPECT_EQ(folder.Listing(), "settings.json");
}

TEST_F(SettingsStoreTest, TheEngineStoreResets)
{
    SettingsStore::Instance().Open(file);
    SettingsStore::Instance().SetInt("FireMode", 1);
    // The instance outlives the test, so the reset also keeps its key and path out of later tests.
    SettingsStore::ResetInstance();
    EXPECT_FALSE(SettingsStore::Instance().HasKey("FireMode"));
    EXPECT_TRUE(SettingsStore::Instance().FilePath().empty());
}
