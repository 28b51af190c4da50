#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

/// A fresh engine per test, with an empty live scene, stepped at 60 frames a second.
class EngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Log::ResetCounters();
        m_Engine = std::make_unique<engine::Engine>();
    }
    void TearDown() override { m_Engine.reset(); }

    engine::Engine& Eng() { return *m_Engine; }
    engine::Scene& Active() { return m_Engine->ActiveScene(); }

    void Frames(int n, float dt = 1.0f / 60.0f)
    {
        for (int i = 0; i < n; ++i)
            m_Engine->Frame(dt);
    }
    /// Runs frames until `seconds` of game time have passed at the current time scale.
    void Seconds(double seconds, float dt = 1.0f / 60.0f)
    {
        int n = static_cast<int>(std::lround(seconds / dt));
        Frames(n, dt);
    }

    std::unique_ptr<engine::Engine> m_Engine;
};
