#pragma once

#include "platform/core/EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Factory.h"

/// An engine with input and pointer routing but no renderer, and one canvas of the default
/// 1920×1080 reference on a 1280×720 screen (2/3 of a pixel per canvas unit).
class UiTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::ui::EventSystem::Install(Eng());
        Screen({1280, 720});
        m_Canvas = &engine::ui::CreateCanvas(Active());
    }

    void Screen(glm::vec2 size)
    {
        engine::Input::Push(engine::InputEvent::Resize(size));
        Frames(1);
    }

    /// Canvas units to screen pixels.
    static glm::vec2 Px(glm::vec2 canvas) { return canvas * (2.0f / 3.0f); }
    void Push(const engine::InputEvent& e) { engine::Input::Push(e); }

    engine::ui::Canvas& Root() { return *m_Canvas; }
    engine::Transform& RootT() { return m_Canvas->GetTransform(); }

    engine::ui::Canvas* m_Canvas = nullptr;
};
