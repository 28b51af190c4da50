#pragma once

#include "foundation/Callbacks.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine
{
class Animator;
namespace ui
{
class Image;
}
} // namespace engine

/// The full-screen fade overlay of a scene. Its machine has the triggers "FadeIn" (to black)
/// and "FadeOut" (to clear); while covered it catches touches.
class FadeScreen : public engine::Component
{
public:
    engine::Animator* animator = nullptr;
    engine::ui::Image* image = nullptr;

    void FadeIn(TessarokGame::Callbacks::VoidCallback callbackFn);
    void FadeOut(TessarokGame::Callbacks::VoidCallback callbackFn);

private:
    engine::Routine CoCallback(TessarokGame::Callbacks::VoidCallback callbackFn);
};

/// Kept-alive: fades each newly loaded scene in from black, and fades the current scene on
/// request.
class FadeScreenManager : public engine::Component
{
public:
    static constexpr const char* kClassName = "FadeScreenManager";
    static FadeScreenManager* Instance() { return m_Instance; }

    /// The fade screen of the current scene; empty in a scene without one.
    engine::Ref<FadeScreen> fadeScreen;

    void FadeIn() { FadeIn(nullptr); }
    void FadeIn(TessarokGame::Callbacks::VoidCallback callback);
    void FadeOut() { FadeOut(nullptr); }
    void FadeOut(TessarokGame::Callbacks::VoidCallback callback);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static FadeScreenManager* m_Instance;
    bool m_Kept = false;
};
