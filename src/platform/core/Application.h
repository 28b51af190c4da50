#pragma once

#include "platform/core/Event.h"

#include <string>

namespace engine
{

/// The application around the engine: quitting, the platform's name, focus and pause.
class Application
{
public:
    /// Asks the main loop to end after the current frame.
    static void Quit();
    static bool IsQuitRequested();
    /// "Linux" here; "Android" on phones.
    static std::string Platform();
    static bool IsAndroid() { return Platform() == "Android"; }

    /// The persistent data folder of the application.
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    /// The folder that holds the game's content (texts, sounds, config).
    static const std::string& ContentPath();
    static void SetContentPath(std::string path);
    /// The folder of what the build makes from the content (pictures drawn from SVG).
    static const std::string& GeneratedPath();
    static void SetGeneratedPath(std::string path);

    /// Raised with true when the application loses focus (is paused), false when it returns.
    static Event<bool>& OnApplicationPause();
    static void SetFocused(bool focused);
    static bool IsFocused();

    static void Reset();
};

} // namespace engine
