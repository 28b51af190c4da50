/*
 * Sends each log line to up to three places: the file, a listener and standard error. All of them
 * hang off one shared state, and every line passes through Write, which counts errors first and
 * then serves the outputs in turn. The level set for the console filters neither the file nor the
 * listener.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>

namespace engine
{
namespace
{
struct LogState
{
    std::shared_ptr<spdlog::logger> file;
    std::shared_ptr<spdlog::logger> console;
    Log::Level consoleLevel = Log::Level::Warning;
    int errors = 0;
    std::string lastError;
    std::function<void(Log::Level, std::string_view)> listener;
};

LogState& State()
{
    // Built on first use, so a line written during static initialisation already finds it.
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(Log::Level level)
{
    switch (level)
    {
    case Log::Level::Debug:
        return spdlog::level::debug;
    case Log::Level::Info:
        return spdlog::level::info;
    case Log::Level::Warning:
        return spdlog::level::warn;
    case Log::Level::Error:
        return spdlog::level::err;
    }
    // Reached only by a value outside the enum.
    return spdlog::level::info;
}
} // namespace

void Log::OpenFile(const std::string& path, std::size_t maxBytes)
{
    auto& s = State();
    try
    {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, maxBytes, 1);
        s.file = std::make_shared<spdlog::logger>("file", sink);
        // A new spdlog logger starts at info level and would drop debug lines without this.
        s.file->set_level(spdlog::level::debug);
        s.file->set_pattern("[%H:%M:%S.%e] [%l] %v");
        // Warnings and errors are flushed at once, so they are on disk if the process dies soon
        // after; lower levels may wait in the buffer until a later flush or Close.
        s.file->flush_on(spdlog::level::warn);
    }
    catch (const spdlog::spdlog_ex& e)
    {
        // Cleared before Write, so the warning goes to the listener and console only. A file
        // opened earlier is given up as well.
        s.file.reset();
        Write(Level::Warning, fmt::format("Cannot open log file {}: {}", path, e.what()));
    }
}

void Log::Close()
{
    auto& s = State();
    if (s.file)
        s.file->flush();
    s.file.reset();
}

void Log::Write(Level level, std::string_view text)
{
    auto& s = State();
    if (level == Level::Error)
    {
        ++s.errors;
        s.lastError = std::string(text);
    }
    // The text is passed as an argument, not as the format, so braces in it are printed as they
    // are.
    if (s.file)
        s.file->log(ToSpd(level), "{}", text);
    if (s.listener)
        s.listener(level, text);
    // Relies on the enum running from Debug up to Error: with the default, Info is below Warning
    // and stays off the console.
    if (level >= s.consoleLevel)
    {
        // Created once and kept, because spdlog registers the logger by name and throws if the
        // same name is created again.
        if (!s.console)
        {
            s.console = spdlog::stderr_color_mt("console");
            s.console->set_pattern("%^[%l]%$ %v");
        }
        s.console->log(ToSpd(level), "{}", text);
    }
}

int Log::ErrorCount()
{
    return State().errors;
}

std::string Log::LastError()
{
    return State().lastError;
}

void Log::ResetCounters()
{
    State().errors = 0;
    State().lastError.clear();
}

void Log::SetListener(std::function<void(Level, std::string_view)> listener)
{
    State().listener = std::move(listener);
}

void Log::SetConsoleLevel(Level level)
{
    State().consoleLevel = level;
}

} // namespace engine
