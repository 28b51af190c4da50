#pragma once

#include "../core/EngineFixture.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

/// An engine with helpers to build clips and controllers, put an animator on an object and
/// record the events that reach its handlers. Fails a test that logs an error it did not
/// declare with `ExpectErrors`.
class AnimatorTest : public EngineTest
{
protected:
    void TearDown() override
    {
        if (!m_ExpectErrors)
        {
            EXPECT_EQ(engine::Log::ErrorCount(), 0) << engine::Log::LastError();
        }
        EngineTest::TearDown();
    }

    void ExpectErrors() { m_ExpectErrors = true; }

    static std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float length, bool looping)
    {
        return std::make_shared<engine::AnimationClip>(name, length, looping);
    }

    /// A clip that holds `property` at `value`.
    static std::shared_ptr<engine::AnimationClip> Hold(const std::string& name, const std::string& property,
                                                       float value, bool looping = true)
    {
        auto clip = Clip(name, 1, looping);
        clip->AddCurve(property, engine::AnimationCurve::Constant(value));
        return clip;
    }

    engine::Animator& Make(const std::shared_ptr<engine::AnimatorController>& controller,
                           const std::string& objectName = "animated")
    {
        auto& object = Active().CreateObject(objectName);
        auto& animator = object.AddComponent<engine::Animator>();
        if (!controller->IsBuilt())
            controller->Build();
        animator.SetController(controller);
        return animator;
    }

    /// Each named event appends its name to `fired`.
    void Record(engine::Animator& animator, std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            animator.AddEventHandler(name, [this, name] { fired.push_back(name); });
    }

    std::vector<std::string> fired;

private:
    bool m_ExpectErrors = false;
};
