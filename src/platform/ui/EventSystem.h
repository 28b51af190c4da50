#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/PointerEvent.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace engine
{
class Component;
class Engine;
class GameObject;
class Renderer2D;
class RenderTarget;
struct InputEvent;
} // namespace engine

namespace engine::ui
{

class Canvas;

/// Routes pointers to widgets and draws the canvases. The mouse is one pointer and each
/// finger its own: a pointer belongs to the control that it went down on until it is up, so
/// several fingers work several controls at once. Each frame, in the Input phase, the layout
/// is rebuilt and this frame's input events are routed in order; in the Draw phase the layout
/// is rebuilt again and, when there is a renderer, the canvases are drawn. Routing is the same
/// with a window, off screen, and with no video device at all.
class EventSystem
{
public:
    /// Installs input and the UI into `engine` until it shuts down; `renderer` may be null
    /// (nothing is drawn), and `target` draws into a render target instead of the window.
    static EventSystem& Install(Engine& engine, Renderer2D* renderer = nullptr,
                                RenderTarget* target = nullptr);
    /// The installed one, or null.
    static EventSystem* Current();

    void SetRenderer(Renderer2D* renderer, RenderTarget* target = nullptr);
    /// Overrides the screen size (pixels) that canvases lay out for; zero follows the input's
    /// screen size (the window's drawable).
    void SetScreenSize(glm::vec2 size) { m_ScreenSize = size; }
    glm::vec2 ScreenSize() const;

    /// Movement (canvas units) past which a press turns into a drag.
    float dragThreshold = 10;

    /// Lays out every canvas now.
    void RebuildLayout();
    /// Routes the input events taken in this frame.
    void Process();
    void Draw();

    /// The topmost raycast target at a screen position, or null.
    GameObject* Raycast(glm::vec2 screen, Canvas** canvas = nullptr) const;
    /// Whether the pointer (a finger id, or the mouse) is down on, or the mouse over, a widget.
    bool IsPointerOverWidget(std::int64_t pointerId = kMousePointerId) const;
    /// The object that took the pointer's press, or null.
    GameObject* PressTarget(std::int64_t pointerId) const;

    ~EventSystem();

private:
    struct Pointer
    {
        std::int64_t id = 0;
        glm::vec2 position{0};
        glm::vec2 pressPosition{0};
        bool down = false;
        bool dragging = false;
        bool eligibleForClick = false;
        Ref<GameObject> hit;
        Ref<Component> press;
        Ref<Component> drag;
        Ref<Component> hover;
        Ref<Canvas> canvas;
    };

    EventSystem() = default;
    Pointer& GetPointer(std::int64_t id);
    void Route(const InputEvent& e);
    void Down(Pointer& p, glm::vec2 position);
    void Move(Pointer& p, glm::vec2 position, glm::vec2 delta);
    void Up(Pointer& p, glm::vec2 position, bool cancelled);
    void UpdateHover(Pointer& p);
    PointerEvent MakeEvent(const Pointer& p, glm::vec2 delta) const;

    Renderer2D* m_Renderer = nullptr;
    RenderTarget* m_Target = nullptr;
    glm::vec2 m_ScreenSize{0};
    std::vector<Pointer> m_Pointers;
};

/// Lays out every canvas now (for code that reads rectangles after changing widgets).
void ForceRebuildLayout();

} // namespace engine::ui
