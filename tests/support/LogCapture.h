/*
 * Collects the text of log messages through the log's listener, so that a test can count or search
 * them afterwards. The level of a message is dropped.
 */
#pragma once

#include "platform/core/Log.h"

#include <algorithm>
#include <string>
#include <vector>

/// Keeps the lines logged while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        engine::Log::SetListener([this](engine::Log::Level, std::string_view text)
                                 { lines.emplace_back(text); });
    }
    // The listener holds `this`, so it must be gone before the object is.
    ~LogCapture() { engine::Log::SetListener({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(const std::string& line) const
    {
        // Counts whole lines that are equal, not lines that contain the text.
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    bool HasPrefix(const std::string& prefix) const
    {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.starts_with(prefix); });
    }

    std::vector<std::string> lines;
};
