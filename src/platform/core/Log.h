#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine
{

/// The debug log. Everything goes to the log file when one is open; warnings and errors also
/// go to standard error. Errors are counted, so that tests and tools can fail on any they did
/// not expect.
class Log
{
public:
    enum class Level
    {
        Debug,
        Info,
        Warning,
        Error
    };

    /// Opens a size-limited log file (rotated at `maxBytes`, keeping one old file).
    static void OpenFile(const std::string& path, std::size_t maxBytes = 2 * 1024 * 1024);
    static void Close();

    static void Write(Level level, std::string_view text);

    template <typename... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    /// Errors written since start or the last reset.
    static int ErrorCount();
    /// The most recent error text, for tests that expect a particular error.
    static std::string LastError();
    static void ResetCounters();

    /// Below this level nothing reaches standard error (default: Warning). Tests raise it to
    /// keep their output readable; the file always gets everything.
    static void SetConsoleLevel(Level level);

    /// Also hands every line to `listener` (tests that check a quoted text); empty removes it.
    static void SetListener(std::function<void(Level, std::string_view)> listener);
};

} // namespace engine
