#include "platform/storage/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace
{
/// Starts a program with its output into a file; returns its process id.
pid_t Spawn(const std::vector<std::string>& arguments, const std::filesystem::path& output)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

int Wait(pid_t pid)
{
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/// Whether some process holds the data folder's lock.
bool Held(const std::filesystem::path& folder)
{
    const int fd = ::open((folder / "lock").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
} // namespace

// A second copy of the game on a data folder that a first copy is using says so in one line
// and stops with a failure before it writes anything there; the first plays on and saves.
TEST(SecondCopy, StopsWithOneLineAndLeavesTheFirstCopysFolderAlone)
{
    TempFolder scratch;
    const auto data = scratch / "data";
    const pid_t first = Spawn({TESSAROK_DEV, "autoplay", "--scene", "sv_island", "--seconds", "30", "--seed",
                               "3", "--data-dir", data.string()},
                              scratch / "first.txt");
    ASSERT_GT(first, 0);
    // Waits for the first copy to take the folder (a limit, not a measure: a slow machine
    // only waits longer).
    for (int wait = 0; wait < 1200 && !Held(data); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(Held(data)) << TempFolder::Read(scratch / "first.txt");

    // The game itself, as a player would start it, off screen so that no dialog waits.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const pid_t second = Spawn({TESSAROK_GAME, "--data-dir", data.string()}, scratch / "second.txt");
    ::unsetenv("SDL_VIDEODRIVER");
    ASSERT_GT(second, 0);
    EXPECT_EQ(Wait(second), 1);
    const auto said = Lines(TempFolder::Read(scratch / "second.txt"));
    ASSERT_EQ(said.size(), 1u) << TempFolder::Read(scratch / "second.txt");
    EXPECT_EQ(said[0], "tessarok: Another copy of Tessarok is already running on " + data.string() +
                           "; this one stops so that it cannot overwrite that one's progress.");

    EXPECT_EQ(Wait(first), 0) << TempFolder::Read(scratch / "first.txt");
    const auto played = Lines(TempFolder::Read(scratch / "first.txt"));
    ASSERT_FALSE(played.empty());
    EXPECT_NE(played.back().find("\"errors\": 0"), std::string::npos) << played.back();
    EXPECT_NE(played.back().find("\"game_seconds\": 30.00"), std::string::npos) << played.back();
    // Only the first copy wrote to the log.
    const std::string log = TempFolder::Read(data / "tessarok.log");
    std::size_t starts = 0;
    for (std::size_t at = log.find("Tessarok starting"); at != std::string::npos;
         at = log.find("Tessarok starting", at + 1))
        ++starts;
    EXPECT_EQ(starts, 1u);
    EXPECT_FALSE(Held(data));
}
