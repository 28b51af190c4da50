#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/storage/TempFolder.h"
#include "scenes/GameBootstrap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

/// Boots the shipped game (its real scenes and content) with no devices, in a fresh temporary
/// data folder, at 60 frames a second.
class GameTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Starts the game: the boot scene loads at the end of the first frame.
    void Boot();
    /// Whether the menu scene is up and its screens open.
    bool MenuOpen();
    /// Starts the game and runs it until the menu has opened; false if it never does.
    bool BootToMenu();
    /// Shuts the game down and starts it again on the same data folder.
    void Restart();
    void Frames(int n);
    void Seconds(double seconds);
    /// Runs frames until the condition holds; false when `maxSeconds` of game time pass first.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 30);
    std::string ActiveScene() const { return m_Engine->ActiveScene().Name(); }
    engine::Engine& Eng() { return *m_Engine; }

    /// A fresh data folder for each test, removed with everything in it.
    TempFolder m_DataFolder;
    const std::filesystem::path& m_DataDir = m_DataFolder.Path();
    std::unique_ptr<GameBootstrap> m_Bootstrap;
    std::unique_ptr<engine::Engine> m_Engine;
    int m_ErrorsAtStart = 0;
};
