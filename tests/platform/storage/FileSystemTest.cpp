/*
 * Exercises reading, atomic replacing and moving aside of files on a real temporary folder.
 * Failures are provoked with real obstacles, such as a folder in the way or a file size limit, and
 * then checked from three sides: the return value, the number of logged errors and what is left on
 * disk. The log counters are shared, so tests reset them just before the call they measure.
 */
#include "platform/storage/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>

using engine::FileSystem;

TEST(FileSystem, WriteAtomicReplacesTheWholeFileAndLeavesNothingBeside)
{
    TempFolder folder;
    const auto file = folder / "userdata";
    ASSERT_TRUE(FileSystem::WriteAtomic(file, "a longer old text\n"));
    // The second text is shorter on purpose: writing over the old file without cutting it would
    // leave a tail of the old text.
    ASSERT_TRUE(FileSystem::WriteAtomic(file, "new\n"));
    EXPECT_EQ(TempFolder::Read(file), "new\n");
    EXPECT_EQ(folder.Listing(), "userdata");
}

TEST(FileSystem, ReadTextTellsMissingFromUnreadable)
{
    TempFolder folder;
    TempFolder::Write(folder / "file", "text");
    std::filesystem::create_directory(folder / "folder");

    EXPECT_EQ(FileSystem::ReadText(folder / "file").text, "text");
    EXPECT_EQ(FileSystem::ReadText(folder / "none").status, FileSystem::ReadResult::Status::Missing);
    // A folder exists but cannot be read as text, so it must give Failed with a message and not
    // Missing.
    const auto unreadable = FileSystem::ReadText(folder / "folder");
    EXPECT_EQ(unreadable.status, FileSystem::ReadResult::Status::Failed);
    EXPECT_FALSE(unreadable.error.empty());
}

namespace
{
/// Limits the size of files that this process may write, as a full disk would (writes fail
/// with EFBIG instead of killing the process).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_Old);
        // The signal is ignored before the limit is set, and the destructor lifts the limit before
        // restoring the handler, so the limit never applies while the old handler is in place.
        m_OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_Old;
        // Only the soft limit is lowered; the hard one stays, so the process can raise the soft
        // limit again without special rights.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_Old);
        std::signal(SIGXFSZ, m_OldHandler);
    }

private:
    rlimit m_Old{};
    void (*m_OldHandler)(int);
};
} // namespace

TEST(FileSystem, FailedWriteKeepsTheOldFileAndRemovesTheTemporary)
{
    TempFolder folder;
    const auto file = folder / "userdata";
    // Must match the temporary name WriteAtomic uses, or the first case below would block nothing.
    const auto temporary = folder / "userdata.tmp";
    // At 65536 bytes the text is well beyond the 4096 byte limit used below, so the write cannot
    // complete.
    const std::string bigText(64 * 1024, 'x');

    // Each case breaks one step of the write, writes, and repairs what it broke.
    const struct
    {
        const char* name;
        std::function<bool()> write;
    } cases[] = {
        {"the temporary cannot be created",
         [&]
         {
             // A folder with this name cannot be opened as a file for writing. It is removed again
             // before the folder's listing is checked.
             std::filesystem::create_directory(temporary);
             const bool written = FileSystem::WriteAtomic(file, bigText);
             std::filesystem::remove(temporary);
             return written;
         }},
        {"the disk fills up during the write",
         [&]
         {
             // The limit covers the whole process, so it is kept to this one call and ends when
             // the lambda returns.
             FileSizeLimit limit(4096);
             return FileSystem::WriteAtomic(file, bigText);
         }},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts from a good old file, and the counters are reset after this write so
        // that they count only the failure.
        ASSERT_TRUE(FileSystem::WriteAtomic(file, "old\n"));
        engine::Log::ResetCounters();
        EXPECT_FALSE(c.write());
        EXPECT_EQ(engine::Log::ErrorCount(), 1);
        EXPECT_NE(engine::Log::LastError().find("userdata"), std::string::npos) << engine::Log::LastError();
        EXPECT_EQ(TempFolder::Read(file), "old\n");
        EXPECT_EQ(folder.Listing(), "userdata");
    }
}

TEST(FileSystem, WriteIntoAPathWhoseParentIsAFileFails)
{
    TempFolder folder;
    TempFolder::Write(folder / "plain", "x");
    engine::Log::ResetCounters();
    EXPECT_FALSE(FileSystem::WriteAtomic(folder / "plain" / "userdata", "text"));
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
    EXPECT_EQ(TempFolder::Read(folder / "plain"), "x");
}

TEST(FileSystem, MoveAsideTakesAFreshNameAndOverwritesNothing)
{
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    // The moment is fixed and the zone is set to UTC, so the expected names do not depend on the
    // clock or zone of the machine.
    const std::time_t when = 1798559160; // 2026-12-29 15:46:00 UTC
    TempFolder folder;
    const auto file = folder / "userdata";

    std::vector<std::string> names;
    for (int i = 1; i <= 3; ++i)
    {
        TempFolder::Write(file, "damaged " + std::to_string(i));
        // Every round passes the same time, so the second and third names collide with earlier
        // ones and must get the endings -2 and -3.
        const auto moved = FileSystem::MoveAside(file, "damaged", when);
        ASSERT_TRUE(moved.has_value());
        names.push_back(moved->filename().string());
        EXPECT_EQ(TempFolder::Read(*moved), "damaged " + std::to_string(i));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"userdata.damaged-20261229-154600",
                                               "userdata.damaged-20261229-154600-2",
                                               "userdata.damaged-20261229-154600-3"}));
    EXPECT_FALSE(FileSystem::Exists(file));

    engine::Log::ResetCounters();
    // The last round moved the file away, so there is nothing left to move: the result is empty
    // and one error is logged.
    EXPECT_FALSE(FileSystem::MoveAside(file, "damaged", when).has_value());
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
}
