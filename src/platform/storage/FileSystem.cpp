#include "platform/storage/FileSystem.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace engine
{
namespace
{
std::string Reason(int error)
{
    return std::strerror(error);
}

/// Closes a descriptor on scope exit unless it was released.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_Fd(fd) {}
    ~Descriptor()
    {
        if (m_Fd >= 0)
            ::close(m_Fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return m_Fd; }
    /// Closes now and reports the result (a failed close can mean lost data on some systems).
    int Close()
    {
        const int result = ::close(m_Fd);
        m_Fd = -1;
        return result;
    }

private:
    int m_Fd;
};

bool WriteAll(int fd, std::string_view text)
{
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0)
    {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

std::filesystem::path FolderOf(const std::filesystem::path& file)
{
    const std::filesystem::path parent = file.parent_path();
    return parent.empty() ? std::filesystem::path(".") : parent;
}

/// Folders found unwritable in this run: each is reported once. Emptied when the engine shuts
/// down, so that a restarted game reports again.
std::set<std::filesystem::path>& Unwritable()
{
    static std::set<std::filesystem::path> folders;
    static const bool registered = StaticReset::Register([] { folders.clear(); });
    (void)registered;
    return folders;
}

/// True for the errors of a folder that may not be written at all: read-only media, or no
/// permission. Saving there is not a fault of the game, and retrying cannot help.
bool IsUnwritable(int error)
{
    return error == EROFS || error == EACCES || error == EPERM;
}
} // namespace

FileSystem::ReadResult FileSystem::ReadText(const std::filesystem::path& file)
{
    ReadResult result;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        result.status = errno == ENOENT ? ReadResult::Status::Missing : ReadResult::Status::Failed;
        result.error = Reason(errno);
        return result;
    }
    Descriptor descriptor(fd);
    char buffer[16384];
    for (;;)
    {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0)
        {
            if (errno == EINTR)
                continue;
            result.status = ReadResult::Status::Failed;
            result.error = Reason(errno);
            result.text.clear();
            return result;
        }
        if (got == 0)
            break;
        result.text.append(buffer, static_cast<std::size_t>(got));
    }
    result.status = ReadResult::Status::Ok;
    return result;
}

bool FileSystem::WriteAtomic(const std::filesystem::path& file, std::string_view text)
{
    std::filesystem::path temporary = file;
    temporary += ".tmp";

    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
    {
        const int error = errno;
        if (!IsUnwritable(error))
        {
            Log::Error("Cannot save {}: cannot create {}: {}", file.string(), temporary.string(),
                       Reason(error));
            return false;
        }
        const std::filesystem::path folder = FolderOf(file);
        if (Unwritable().insert(folder).second)
            Log::Warning("Cannot save into {} ({}): the game goes on, but nothing more is saved there in "
                         "this run; the files already there are kept as they are",
                         folder.string(), Reason(error));
        else
            Log::Debug("Not saved {}: its folder cannot be written", file.string());
        return false;
    }
    Descriptor descriptor(fd);
    const auto fail = [&](const char* step, int error)
    {
        if (descriptor.Get() >= 0)
            descriptor.Close();
        ::unlink(temporary.c_str());
        Log::Error("Cannot save {}: {} failed: {}; the old file is kept", file.string(), step, Reason(error));
        return false;
    };

    if (!WriteAll(fd, text))
        return fail("writing", errno);
    if (::fsync(fd) != 0)
        return fail("syncing", errno);
    if (descriptor.Close() != 0)
        return fail("closing", errno);
    if (::rename(temporary.c_str(), file.c_str()) != 0)
        return fail("renaming", errno);

    // Makes the rename itself durable.
    const std::filesystem::path folder = FolderOf(file);
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
    {
        Log::Error("Saved {}, but cannot open its folder to sync it: {}", file.string(), Reason(errno));
        return false;
    }
    Descriptor folderDescriptor(folderFd);
    // Some file systems cannot sync a folder (EINVAL); their renames are as durable as they get.
    if (::fsync(folderFd) != 0 && errno != EINVAL)
    {
        Log::Error("Saved {}, but syncing its folder failed: {}", file.string(), Reason(errno));
        return false;
    }
    return true;
}

std::optional<std::filesystem::path> FileSystem::MoveAside(const std::filesystem::path& file,
                                                           std::string_view reason, std::time_t when)
{
    std::tm local{};
    ::localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);

    std::filesystem::path base = file;
    base += fmt::format(".{}-{}", reason, stamp);

    for (int attempt = 1; attempt <= 1000; ++attempt)
    {
        std::filesystem::path target = base;
        if (attempt > 1)
            target += fmt::format("-{}", attempt);

        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
            return target;
        if (errno == EEXIST)
            continue;
        if (errno == EINVAL || errno == ENOSYS)
        {
            // This file system cannot rename without replacing: check first. Only this process
            // writes here, so nothing takes the name in between.
            struct stat info;
            if (::lstat(target.c_str(), &info) == 0)
                continue;
            if (::rename(file.c_str(), target.c_str()) == 0)
                return target;
        }
        Log::Error("Cannot move {} aside to {}: {}", file.string(), target.string(), Reason(errno));
        return std::nullopt;
    }
    Log::Error("Cannot move {} aside: every name beside it is taken", file.string());
    return std::nullopt;
}

bool FileSystem::Exists(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool FileSystem::Remove(const std::filesystem::path& file)
{
    std::error_code error;
    std::filesystem::remove(file, error);
    if (error)
    {
        Log::Error("Cannot remove {}: {}", file.string(), error.message());
        return false;
    }
    return true;
}

bool FileSystem::CreateFolders(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error && IsUnwritable(error.value()))
    {
        // As for a save: a folder beneath one that may not be written is not the game's fault.
        Log::Warning("Cannot create folder {}: {}", folder.string(), error.message());
        return false;
    }
    if (error)
    {
        Log::Error("Cannot create folder {}: {}", folder.string(), error.message());
        return false;
    }
    return true;
}

} // namespace engine
