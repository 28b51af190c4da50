#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

/// Whole-file text access for saved data. Writes are atomic: a reader sees either the old
/// file or the new one, never a part of either, also after a crash or a power loss.
class FileSystem
{
public:
    struct ReadResult
    {
        enum class Status
        {
            Ok,
            Missing, ///< no file of that name
            Failed   ///< there is something, but it cannot be read (permission, a folder...)
        };
        Status status = Status::Failed;
        std::string text;
        std::string error; ///< the reason, when not Ok
    };

    static ReadResult ReadText(const std::filesystem::path& file);

    /// Writes `text` beside the file to "<name>.tmp", flushes and syncs it, renames it over the
    /// file and syncs the folder. On a failure before the rename the old file is kept and the
    /// temporary removed; every failure is logged as an error and returns false. (When only the
    /// last sync of the folder fails, the new text is in place but may not survive a power loss.)
    /// A folder that may not be written at all (read-only, no permission) is not an error: a
    /// warning says so once per folder and run, and later attempts there fail quietly.
    static bool WriteAtomic(const std::filesystem::path& file, std::string_view text);

    /// Renames the file to "<name>.<reason>-YYYYMMDD-HHMMSS" (local time of `when`), adding
    /// "-2", "-3"... when that name is taken, so that nothing is overwritten. Returns the new
    /// path, or nothing (logged as an error) when the file could not be moved.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                                          std::string_view reason,
                                                          std::time_t when = std::time(nullptr));

    static bool Exists(const std::filesystem::path& path);
    /// Removes a file; true when it is gone (also when there was none).
    static bool Remove(const std::filesystem::path& file);
    /// Creates the folder and its parents; true when it exists afterwards. A failure is an
    /// error, or a warning when the parent may not be written.
    static bool CreateFolders(const std::filesystem::path& folder);
};

} // namespace engine
