/*
 * Drives a ProfileStore against a real file in a temporary folder and checks what ends up in
 * memory, on disk and in the counters behind its hooks. The profile in use is static, so it is
 * shared by all stores and outlives them; tests reset it before a load when they must prove that a
 * value came from the file. Most tests put some content in the file, start or load a store, then
 * compare the deciphered file with the profile in memory. The later ones bring in the operating
 * system: denied permissions, a blocked write, the openssl program, and a child process killed
 * while it saves.
 */
#include "profile/ProfileStore.h"
#include "foundation/Encryptor.h"
#include "platform/storage/Json.h"
#include "platform/storage/TempFolder.h"
#include "profile/ProfileFixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <random>
#include <sys/fsuid.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
class ProfileStoreTest : public ProfileTest
{
protected:
    static constexpr PlayerData::LocalTime SaveTime{std::chrono::seconds(1798559160)};

    /// A store whose clock says 40, 100, 300... seconds since start, one reading per save.
    ProfileStore MakeStore()
    {
        // The hooks capture the fixture, so stores made one after another in a test go on with the
        // same clock and counters.
        ProfileStore::Hooks hooks;
        hooks.secondsSinceStart = [this]
        {
            const float readings[] = {40.0f, 100.0f, 300.0f};
            // The first three calls increment after indexing, later ones before multiplying, so
            // clockReadings is the number of readings taken in both branches: the fourth call
            // makes it 4 and returns 4000.
            return clockReadings < 3 ? readings[clockReadings++]
                                     : 1000.0f * static_cast<float>(++clockReadings);
        };
        hooks.now = [] { return SaveTime; };
        hooks.saveToCloud = [this](const PlayerData&) { ++cloudSaves; };
        hooks.dataLoaded = [this] { ++loads; };
        return ProfileStore(file, hooks);
    }

    /// The profile's JSON as the file holds it.
    std::string FileJson() const
    {
        std::string line = TempFolder::Read(file);
        EXPECT_EQ(line.find('\n'), line.size() - 1) << "one line and its line end";
        line.pop_back();
        return Encryptor::Decrypt(line);
    }

    // Equal to FileJson() exactly when the last save wrote all that is in memory.
    static std::string InUse() { return engine::ToJson(ProfileStore::SavedData()); }

    /// The name of the one file moved aside, or "".
    std::string MovedAside() const
    {
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            if (entry.path().filename().string().rfind("userdata.damaged-", 0) == 0)
                return entry.path().filename().string();
        return "";
    }

    TempFolder folder;
    // Initialised from folder, so it must stay declared after it.
    std::filesystem::path file = folder / "userdata";
    int clockReadings = 0;
    int cloudSaves = 0;
    int loads = 0;
};

bool IsNewProfile(const PlayerData& data)
{
    return data.cash == 0 && data.level == 0 && data.rexp == 200 && data.weapons.size() == 59 &&
           data.skills.size() == 4 && data.equipment.primaryWeapon == "Colt9mmSMG";
}
} // namespace

TEST_F(ProfileStoreTest, FirstStartWritesTheFileThreeTimes)
{
    ProfileStore store = MakeStore();
    int registered = 0;
    store.Start([&] { ++registered; });

    // New profile, the migration's changes, the final save: the whole time since start each time.
    EXPECT_EQ(clockReadings, 3);
    // 40 + 100 + 300 = 440: each save adds its full reading. Adding only the time since the save
    // before would give 300.
    EXPECT_EQ(ProfileStore::SavedData().totalPlayTime, 440.0);
    EXPECT_EQ(cloudSaves, 1);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(registered, 1);
    EXPECT_EQ(FileJson(), InUse());
    EXPECT_EQ(folder.Listing(), "userdata");
    EXPECT_EQ(engine::Log::ErrorCount(), 0);

    const PlayerData& data = ProfileStore::SavedData();
    EXPECT_TRUE(IsNewProfile(data));
    EXPECT_TRUE(data.abilities.empty());
    EXPECT_EQ(data.equipment.secondaryWeapon, "M36");
    EXPECT_EQ(data.equipment.meleeWeapon, "M9Knife");
    EXPECT_EQ(data.equipment.medikit, "SurvivalMedikit");
    EXPECT_EQ(data.equipment.ownedUtilities, std::vector<std::string>{"TranquilizerRifle"});
    EXPECT_EQ(data.equipment.ownedArmors, std::vector<std::string>{"MilitaryArmor"});
    EXPECT_EQ(data.equipment.ownedAmmoBelts, std::vector<std::string>{"MilitaryAmmoBelt"});
    EXPECT_EQ(data.equipment.ownedMobilityBoots, std::vector<std::string>{"MilitaryBoots"});
    EXPECT_EQ(data.equipment.ownedMedikits, (std::vector<std::string>{"SurvivalMedikit", "MilitaryMedikit"}));
    EXPECT_EQ(store.GetLastUpdatedTime(), SaveTime);
}

TEST_F(ProfileStoreTest, ALaterStartMigratesNothingAndSavesOnce)
{
    MakeStore().Start();
    // Empties the memory the first store filled, so the 440 s expected below can only have come
    // from the file.
    ProfileStore::ResetSavedData();
    clockReadings = 3; // later readings: 4000 s
    cloudSaves = 0;

    MakeStore().Start();
    EXPECT_EQ(clockReadings, 4);
    EXPECT_EQ(cloudSaves, 0);
    // 440 from the file plus the one new reading of 4000; a second save would have added 5000
    // more.
    EXPECT_EQ(ProfileStore::SavedData().totalPlayTime, 4440.0);
    EXPECT_EQ(FileJson(), InUse());
}

TEST_F(ProfileStoreTest, ALineSplitOverSeveralLinesReadsTheSame)
{
    ProfileStore store = MakeStore();
    store.Start();
    const std::string saved = InUse();
    std::string line = TempFolder::Read(file);
    line.pop_back();
    // Cuts after characters 10 and 510, once with CRLF and once with LF, and loses no character.
    // The enciphered line must be at least 510 characters long, or substr throws.
    TempFolder::Write(file,
                      line.substr(0, 10) + "\r\n" + line.substr(10, 500) + "\n" + line.substr(510) + "\n");

    ProfileStore::ResetSavedData();
    EXPECT_EQ(store.Load(), ProfileStore::LoadResult::Loaded);
    EXPECT_EQ(InUse(), saved);
}

TEST_F(ProfileStoreTest, PlainProfileJsonIsReadAndEncipheredAtTheNextSave)
{
    TempFolder::Write(file, R"({"cash":1234,"level":7,"M36":1})"
                            "\n");
    ProfileStore store = MakeStore();
    store.Start();
    EXPECT_EQ(ProfileStore::SavedData().cash, 1234);
    EXPECT_EQ(ProfileStore::SavedData().level, 7);
    EXPECT_EQ(ProfileStore::SavedData().weapons.size(), 59u);
    // FileJson() deciphers what it reads, so this match also shows that the plain text was
    // replaced by an enciphered line.
    EXPECT_EQ(FileJson(), InUse());
    EXPECT_EQ(MovedAside(), "");
}

TEST_F(ProfileStoreTest, UnsetListsAndRecordsAreRepairedNotThrownAway)
{
    for (const char* unset :
         {R"("abilities":null)", R"("weapons":null)", R"("skills":null)", R"("equipment":null)",
          R"("equipment":{"primaryWeapon":"M36","secondaryWeapon":"PPK","ownedUtilities":null})"})
    {
        SCOPED_TRACE(unset);
        // A file left or moved aside by the case before would otherwise be found by this one.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        ProfileStore::ResetSavedData();
        TempFolder::Write(file, std::string(R"({"cash":4321,)") + unset + "}\n");
        ProfileStore store = MakeStore();
        store.Start();
        const PlayerData& profile = ProfileStore::SavedData();
        // A new profile has cash 0, so 4321 proves that the file's own data was kept and only the
        // unset part filled in.
        EXPECT_EQ(profile.cash, 4321);
        EXPECT_EQ(profile.weapons.size(), 59u);
        EXPECT_EQ(profile.skills.size(), 4u);
        EXPECT_TRUE(profile.equipment.primaryWeapon.has_value());
        EXPECT_EQ(MovedAside(), "");
    }
}

TEST_F(ProfileStoreTest, ADamagedFileIsMovedAsideAndANewProfileStarts)
{
    const struct
    {
        const char* name;
        std::string content;
    } cases[] = {
        {"not Base64 nor JSON", "this is not a profile\n"},
        {"empty", ""},
        {"enciphered under another key",
         []
         {
             // The pass phrase is global state. It is put back before the lambda returns, because
             // the cases below and the store itself encipher and decipher with the fixture's
             // phrase.
             Encryptor::SetPassPhrase("AnotherPhrase1234");
             std::string line = Encryptor::Encrypt(R"({"cash":99})") + "\n";
             Encryptor::SetPassPhrase(PassPhrase);
             return line;
         }()},
        {"enciphered text that is not JSON", Encryptor::Encrypt("cash=99") + "\n"},
        {"a value of the wrong type", Encryptor::Encrypt(R"({"cash":"lots"})") + "\n"},
        {"JSON that is not an object", Encryptor::Encrypt("[1,2,3]") + "\n"},
        {"a number beyond any double", Encryptor::Encrypt(R"({"cash":1,"totalPlayTime":1e999})") + "\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        ProfileStore::ResetSavedData();
        TempFolder::Write(file, c.content);

        ProfileStore store = MakeStore();
        store.Start();
        EXPECT_TRUE(IsNewProfile(ProfileStore::SavedData()));
        const std::string moved = MovedAside();
        // Stops here on "", since the next line would then try to read the folder itself.
        ASSERT_NE(moved, "");
        EXPECT_EQ(TempFolder::Read(folder / moved), c.content);
        EXPECT_EQ(FileJson(), InUse());
        // A damaged file is an expected event: it is handled without logging an error.
        EXPECT_EQ(engine::Log::ErrorCount(), 0);
    }
}

namespace
{
/// While alive, file permissions are checked as for a user other than the file's owner: for
/// root, whom permissions do not stop, as the unprivileged user 65534.
class AsAnotherUser
{
public:
    AsAnotherUser()
    {
        // Anyone but root is already held by the file's permissions, even as its owner, so nothing
        // needs switching.
        if (::geteuid() != 0)
            return;
        ::setfsuid(65534);
        // setfsuid reports no failure; it returns the previous id. A call with the invalid id -1
        // changes nothing and so reads back whether the switch took effect.
        m_Switched = static_cast<int>(::setfsuid(static_cast<uid_t>(-1))) == 65534;
    }
    ~AsAnotherUser()
    {
        // Only the file system id was changed, so the effective id still tells root apart here.
        if (::geteuid() == 0)
            ::setfsuid(0);
    }
    bool Works() const { return ::geteuid() != 0 || m_Switched; }

private:
    bool m_Switched = false;
};
} // namespace

TEST_F(ProfileStoreTest, AFileThatCannotBeOpenedIsNeverWrittenOver)
{
    const std::string kept = "a profile this user may not read\n";
    TempFolder::Write(file, kept);
    std::filesystem::permissions(file, std::filesystem::perms::none);
    // The folder stays open to all, so that an attempt to replace the file would succeed.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);

    {
        // The inner scope ends the switch before the permissions are restored below: user 65534
        // does not own the file and could neither change its mode nor read it.
        AsAnotherUser otherUser;
        if (!otherUser.Works())
            GTEST_SKIP() << "cannot check permissions as another user here";
        ProfileStore store = MakeStore();
        store.Start();
        EXPECT_FALSE(store.IsWritable());
        EXPECT_TRUE(IsNewProfile(ProfileStore::SavedData()));
        ProfileStore::SavedData().cash = 10;
        EXPECT_FALSE(store.Save());
    }
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    EXPECT_EQ(TempFolder::Read(file), kept);
    // Neither a moved copy nor a temporary file: unlike a damaged file, one that cannot be opened
    // stays where it is.
    EXPECT_EQ(folder.Listing(), "userdata");
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(ProfileStoreTest, AFailedWriteKeepsTheOldFileAndTheGameGoesOn)
{
    ProfileStore store = MakeStore();
    store.Start();
    const std::string before = FileJson();

    std::filesystem::create_directory(folder / "userdata.tmp"); // the write cannot start
    ProfileStore::SavedData().cash = 500;
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
    EXPECT_EQ(FileJson(), before);
    // The change survives the failed save in memory, so the retry below can still write it.
    EXPECT_EQ(ProfileStore::SavedData().cash, 500);

    std::filesystem::remove(folder / "userdata.tmp");
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(FileJson(), InUse());
}

namespace
{
// Returns what the command prints to standard output, or "" if it cannot be started. The exit
// status is dropped, so callers have to judge by the text.
std::string Shell(const std::string& command)
{
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return output;
    char buffer[4096];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, got);
    ::pclose(pipe);
    return output;
}
} // namespace

TEST_F(ProfileStoreTest, TheOpensslToolReadsAndWritesTheProfileFile)
{
    if (std::system("command -v openssl >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "the openssl program is not installed";
    // The key is the MD5 of the pass phrase, used as a two-key Triple DES key in ECB mode.
    const std::string key =
        Shell(std::string("printf %s '") + PassPhrase + "' | openssl md5 -r").substr(0, 32);
    // An MD5 is 16 bytes, hence 32 hex digits; -r prints them first, which is why the first 32
    // characters are the key. A shorter result means the command failed.
    ASSERT_EQ(key.size(), 32u);

    ProfileStore store = MakeStore();
    store.Start();
    // ECB takes no initialisation vector, so the key alone is enough; -a -A reads the Base64 as a
    // single line.
    EXPECT_EQ(Shell("openssl enc -d -des-ede -K " + key + " -a -A -in " + file.string()), InUse());

    const std::string line =
        Shell("printf %s '{\"cash\":77,\"M36\":1}' | openssl enc -des-ede -K " + key + " -a -A");
    TempFolder::Write(file, line + "\n");
    EXPECT_EQ(store.Load(), ProfileStore::LoadResult::Loaded);
    EXPECT_EQ(ProfileStore::SavedData().cash, 77);
}

// A save killed at any moment leaves the profile that was saved before it or the one that it
// was writing, never a part of either: a child process saves again and again, reporting each
// save that returned, until it is killed at a random moment; then the file must load as the
// last reported profile or the one after it. Each round starts on what the last one left.
TEST_F(ProfileStoreTest, AKilledSaveLeavesTheOldProfileOrTheNew)
{
    {
        // Gives the first round a complete file to start on, and fills the profile that each child
        // inherits through fork.
        ProfileStore store = MakeStore();
        store.Start();
    }
    // The fixed seed repeats the same pauses in each run, though where a kill lands in a save
    // still depends on scheduling.
    std::mt19937 random(8);
    std::uniform_int_distribution<int> pauseMicroseconds(0, 4000);
    int changed = 0; // rounds whose kill came after at least one more save
    for (int round = 0; round < 150; ++round)
    {
        SCOPED_TRACE(round);
        int reports[2];
        ASSERT_EQ(::pipe(reports), 0);
        // Round 0 counts from 100000, round 1 from 200000, so a value left by an earlier round is
        // not mistaken for one of this round's.
        const int base = (round + 1) * 100000;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            ::close(reports[0]);
            ProfileStore store = MakeStore();
            for (int cash = base;; ++cash)
            {
                ProfileStore::SavedData().cash = cash;
                // Reports only after Save returned, so a value in the pipe stands for a finished
                // save. The child leaves through _exit, which runs none of the destructors or exit
                // handlers it copied from the test.
                if (!store.Save() || ::write(reports[1], &cash, sizeof cash) != sizeof cash)
                    ::_exit(2);
            }
        }
        ::close(reports[1]);
        int last = 0;
        // Waits for the first report, so the kill cannot come before this round has saved once. As
        // the parent has closed its writing end, a child that dies early gives end of file here
        // instead of a hang.
        ASSERT_EQ(::read(reports[0], &last, sizeof last), static_cast<ssize_t>(sizeof last))
            << "no save returned";
        ::usleep(static_cast<useconds_t>(pauseMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process stopped by itself: " << status;
        // Drains the reports made during the pause. The loop ends because the dead child held the
        // last writing end.
        for (int value = 0; ::read(reports[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value);)
            last = value;
        ::close(reports[0]);

        ProfileStore::ResetSavedData();
        ProfileStore store = MakeStore();
        ASSERT_EQ(store.Load(), ProfileStore::LoadResult::Loaded);
        const int cash = ProfileStore::SavedData().cash;
        // If 100005 was reported last, the file holds 100005, or 100006 when the kill came after
        // the new file was in place but before its report.
        EXPECT_TRUE(cash == last || cash == last + 1) << "read " << cash << ", last reported save " << last;
        changed += last > base;
        const std::string listing = folder.Listing();
        // A kill in mid-write may leave the temporary file behind; the next round's saves must
        // succeed in spite of it.
        EXPECT_TRUE(listing == "userdata" || listing == "userdata userdata.tmp") << listing;
    }
    // Guards against a run that proves nothing because each child died after its first save.
    EXPECT_GT(changed, 0) << "every kill came before a second save";
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}
