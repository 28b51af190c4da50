/*
 * Turns each frame's input events into handler calls on widgets, then draws the canvases. Two
 * steps added to the engine drive it: Process lays out, routes the events through Down, Move and
 * Up and refreshes the mouse's hover, and Draw lays out again and renders. Raycast finds the
 * object under a point and FindHandler climbs from it to a component that takes the event, so a
 * hit on a label can work the button above it. The Pointer records carry press, drag and hover
 * between events.
 */
#include "platform/ui/EventSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

#include <algorithm>
#include <memory>

namespace engine::ui
{
namespace
{
EventSystem* g_Current = nullptr;
Engine* g_Engine = nullptr;

// Walks in drawing order and overwrites `best` on each hit, so a child beats its parent and a
// later sibling an earlier one. A disabled widget can't be hit itself, but its children still can;
// an inactive object, or an enabled group with `blocksRaycasts` off, takes its whole subtree out.
// `root` exempts the starting canvas from the nested canvas test, which would otherwise end the
// walk at once.
void Walk(GameObject& object, glm::vec2 p, GameObject*& best, bool root)
{
    if (!object.ActiveSelf() || (!root && object.GetComponent<Canvas>()))
        return; // a canvas inside another is hit in its own turn
    for (auto* g : object.GetComponents<CanvasGroup>())
        if (g->Enabled() && !g->blocksRaycasts)
            return;
    auto* widget = object.GetComponent<Widget>();
    bool inside = widget && widget->GetRect().Contains(p);
    if (widget && widget->Enabled() && widget->raycastTarget && inside)
        best = &object;
    if (widget && widget->clipChildren && !inside)
        return;
    for (Transform* child : object.GetTransform().Children())
        Walk(child->Owner(), p, best, false);
}

/// The first enabled component from `start` up the hierarchy that handles H.
template <typename H>
Component* FindHandler(GameObject* start)
{
    for (Transform* t = start ? &start->GetTransform() : nullptr; t; t = t->Parent())
        for (auto& c : t->Owner().Components())
            if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled())
                return c.get();
    return nullptr;
}

// `target` must come from FindHandler with the same H, since the cast result is used unchecked. A
// null target is skipped, which lets callers send without testing.
template <typename H, typename F>
void Send(const Ref<Component>& target, const char* step, F&& f)
{
    Component* c = target.Get();
    if (!c || !Engine::Exists())
        return;
    H* handler = dynamic_cast<H*>(c);
    Engine::Current().Dispatch(c, step, [&] { f(*handler); });
}
} // namespace

// Calling again for the same engine only swaps the renderer and target, so the phase steps aren't
// added twice. For another engine, a new system takes over `g_Current`.
EventSystem& EventSystem::Install(Engine& engine, Renderer2D* renderer, RenderTarget* target)
{
    if (g_Current && g_Engine == &engine)
    {
        g_Current->SetRenderer(renderer, target);
        return *g_Current;
    }
    Input::Install(engine);
    // The engine's steps own the system: it goes when the engine shuts down.
    std::shared_ptr<EventSystem> system(new EventSystem());
    system->SetRenderer(renderer, target);
    g_Current = system.get();
    g_Engine = &engine;
    engine.AddPhaseStep(FramePhase::Input, [system] { system->Process(); });
    engine.AddPhaseStep(FramePhase::Draw, [system] { system->Draw(); });
    return *system;
}

EventSystem* EventSystem::Current()
{
    return g_Current;
}

EventSystem::~EventSystem()
{
    // A system that a newer one has replaced must leave the globals alone when it goes.
    if (g_Current == this)
    {
        g_Current = nullptr;
        g_Engine = nullptr;
    }
}

void EventSystem::SetRenderer(Renderer2D* renderer, RenderTarget* target)
{
    m_Renderer = renderer;
    m_Target = target;
}

// The override counts only with both sides above zero: (1280, 0) falls through to the render
// target, then to the input's size.
glm::vec2 EventSystem::ScreenSize() const
{
    if (m_ScreenSize.x > 0 && m_ScreenSize.y > 0)
        return m_ScreenSize;
    if (m_Target)
        return {m_Target->Width(), m_Target->Height()};
    return Input::ScreenSize();
}

void EventSystem::RebuildLayout()
{
    glm::vec2 size = ScreenSize();
    for (Canvas* canvas : Canvas::All())
        canvas->RebuildLayout(size);
}

void ForceRebuildLayout()
{
    if (EventSystem* system = EventSystem::Current())
        system->RebuildLayout();
    else
        for (Canvas* canvas : Canvas::All())
            canvas->RebuildLayout(Input::ScreenSize());
}

// Canvas::All lists bottom first, so the reverse loop lets the topmost canvas with a hit win. Each
// canvas converts the point with its own scale: pixel (960, 540) at scale 0.5 is canvas point
// (1920, 1080). `canvasOut` is cleared on a miss.
GameObject* EventSystem::Raycast(glm::vec2 screen, Canvas** canvasOut) const
{
    auto canvases = Canvas::All();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
    {
        Canvas* canvas = *it;
        GameObject* best = nullptr;
        Walk(canvas->Owner(), canvas->ScreenToCanvas(screen), best, true);
        if (best)
        {
            if (canvasOut)
                *canvasOut = canvas;
            return best;
        }
    }
    if (canvasOut)
        *canvasOut = nullptr;
    return nullptr;
}

// A held pointer counts by where it went down, even after sliding off. Only the mouse is also
// tested by position, and a pointer without a record yet gives false.
bool EventSystem::IsPointerOverWidget(std::int64_t pointerId) const
{
    for (const auto& p : m_Pointers)
        if (p.id == pointerId)
            return (p.down && p.hit) || (pointerId == kMousePointerId && Raycast(p.position));
    return false;
}

GameObject* EventSystem::PressTarget(std::int64_t pointerId) const
{
    for (const auto& p : m_Pointers)
        if (p.id == pointerId && p.press)
            return &p.press->Owner();
    return nullptr;
}

EventSystem::Pointer& EventSystem::GetPointer(std::int64_t id)
{
    for (auto& p : m_Pointers)
        if (p.id == id)
            return p;
    m_Pointers.push_back({});
    m_Pointers.back().id = id;
    if (id == kMousePointerId)
        m_Pointers.back().position = Input::MousePosition();
    return m_Pointers.back();
}

// A held pointer keeps the canvas it went down on, so its units don't change when it leaves that
// canvas; otherwise the canvas under it is looked up. At scale 2 a delta of 8 pixels becomes 4
// units; without a canvas the scale is 1.
PointerEvent EventSystem::MakeEvent(const Pointer& p, glm::vec2 delta) const
{
    PointerEvent e;
    e.pointerId = p.id;
    e.position = p.position;
    e.delta = delta;
    e.pressPosition = p.pressPosition;
    e.canvas = p.canvas.Get();
    if (!e.canvas)
        Raycast(p.position, &e.canvas);
    float scale = e.canvas ? e.canvas->ScaleFactor() : 1.0f;
    e.canvasPosition = p.position / scale;
    e.canvasDelta = delta / scale;
    e.canvasPressPosition = p.pressPosition / scale;
    e.pressed = p.hit.Get();
    e.dragging = p.dragging;
    return e;
}

void EventSystem::Process()
{
    RebuildLayout();
    // Copy: a handler may push more events, which wait for the next frame.
    std::vector<InputEvent> events = Input::FrameEvents();
    for (const auto& e : events)
        Route(e);
    // The widgets may have moved under a still mouse.
    for (auto& p : m_Pointers)
        if (p.id == kMousePointerId)
        {
            UpdateHover(p);
            break;
        }
    // Lifted fingers go only after the events are routed, since Route works with references into
    // this vector. The mouse stays, to keep its hover and last position.
    std::erase_if(m_Pointers, [](const Pointer& p) { return p.id != kMousePointerId && !p.down; });
}

void EventSystem::Route(const InputEvent& e)
{
    using T = InputEvent::Type;
    bool mouseFree = !Input::CursorLocked();
    switch (e.type)
    {
    case T::MouseMove:
        if (mouseFree)
        {
            Pointer& p = GetPointer(kMousePointerId);
            // An event without a delta is measured from the last position, so this must come
            // before Move overwrites it.
            glm::vec2 delta = e.delta != glm::vec2(0) ? e.delta : e.position - p.position;
            Move(p, e.position, delta);
            UpdateHover(p);
        }
        break;
    case T::MouseDown:
        if (mouseFree && e.button == MouseButton::Left)
            Down(GetPointer(kMousePointerId), e.position);
        break;
    // Handled even with the cursor locked, unlike the mouse's other events, so a press made before
    // the lock still ends; it then counts as cancelled and gives no click.
    case T::MouseUp:
        if (e.button == MouseButton::Left)
        {
            Pointer& p = GetPointer(kMousePointerId);
            Up(p, e.position, !mouseFree);
            UpdateHover(p);
        }
        break;
    case T::Wheel:
        if (mouseFree)
        {
            Pointer& p = GetPointer(kMousePointerId);
            Canvas* canvas = nullptr;
            GameObject* hit = Raycast(p.position, &canvas);
            Ref<Component> target = FindHandler<ScrollHandler>(hit);
            PointerEvent pe = MakeEvent(p, {0, 0});
            pe.scrollDelta = e.wheel;
            Send<ScrollHandler>(target, "OnScroll", [&](ScrollHandler& h) { h.OnScroll(pe); });
        }
        break;
    case T::FingerDown:
        Down(GetPointer(e.fingerId), e.position);
        break;
    case T::FingerMove:
    {
        Pointer& p = GetPointer(e.fingerId);
        Move(p, e.position, e.delta != glm::vec2(0) ? e.delta : e.position - p.position);
        break;
    }
    case T::FingerUp:
        Up(GetPointer(e.fingerId), e.position, false);
        break;
    case T::Focus:
        if (!e.focused)
            for (auto& p : m_Pointers)
                Up(p, p.position, true);
        break;
    default:
        break;
    }
}

void EventSystem::Down(Pointer& p, glm::vec2 position)
{
    if (p.down)
        Up(p, p.position, true); // its up was lost
    p.position = p.pressPosition = position;
    p.down = true;
    p.dragging = false;
    p.eligibleForClick = true;
    Canvas* canvas = nullptr;
    GameObject* hit = Raycast(position, &canvas);
    p.hit = hit;
    p.canvas = canvas;
    // Press and drag are looked up apart and may land on different objects: a button inside a list
    // can take the press while the list takes the drag.
    p.press = FindHandler<PointerHandler>(hit);
    p.drag = FindHandler<DragHandler>(hit);
    PointerEvent e = MakeEvent(p, {0, 0});
    Send<PointerHandler>(p.press, "OnPointerDown", [&](PointerHandler& h) { h.OnPointerDown(e); });
}

void EventSystem::Move(Pointer& p, glm::vec2 position, glm::vec2 delta)
{
    p.position = position;
    if (!p.down)
        return;
    if (p.drag && !p.dragging)
    {
        float scale = p.canvas ? p.canvas->ScaleFactor() : 1.0f;
        glm::vec2 moved = position - p.pressPosition;
        // The threshold is in canvas units: 10 at scale 0.5 is 5 pixels, so a move of (3, 4) gives
        // 25 >= 25 and starts the drag.
        float threshold = dragThreshold * scale;
        if (moved.x * moved.x + moved.y * moved.y >= threshold * threshold)
        {
            p.dragging = true;
            PointerEvent e = MakeEvent(p, delta);
            Send<DragHandler>(p.drag, "OnBeginDrag", [&](DragHandler& h) { h.OnBeginDrag(e); });
            if (p.press.Get() != p.drag.Get())
            {
                // The drag belongs to a parent (a list under a button): the press ends here.
                Send<PointerHandler>(p.press, "OnPointerUp", [&](PointerHandler& h) { h.OnPointerUp(e); });
                p.press.Reset();
                p.eligibleForClick = false;
            }
        }
    }
    if (p.dragging)
    {
        PointerEvent e = MakeEvent(p, delta);
        Send<DragHandler>(p.drag, "OnDrag", [&](DragHandler& h) { h.OnDrag(e); });
    }
}

void EventSystem::Up(Pointer& p, glm::vec2 position, bool cancelled)
{
    if (!p.down)
        return;
    glm::vec2 delta = position - p.position;
    p.position = position;
    // Built before the reset below, because MakeEvent reads the hit, the canvas and the dragging
    // flag. The reset in turn precedes the handlers, so one that asks PressTarget sees the pointer
    // as released.
    PointerEvent e = MakeEvent(p, delta);
    Ref<Component> press = p.press;
    Ref<Component> drag = p.drag;
    bool dragging = p.dragging;
    bool eligible = p.eligibleForClick && !cancelled;
    p.down = false;
    p.dragging = false;
    p.press.Reset();
    p.drag.Reset();
    p.hit.Reset();
    p.canvas.Reset();
    Send<PointerHandler>(press, "OnPointerUp", [&](PointerHandler& h) { h.OnPointerUp(e); });
    // A click needs the release to lead to the same handler as the press, so sliding from a
    // button's label to its edge still counts. The raycast runs after OnPointerUp, so an object
    // which that handler deactivated gets no click.
    if (eligible && press && FindHandler<PointerHandler>(Raycast(position)) == press.Get())
        Send<PointerHandler>(press, "OnPointerClick", [&](PointerHandler& h) { h.OnPointerClick(e); });
    if (dragging)
        Send<DragHandler>(drag, "OnEndDrag", [&](DragHandler& h) { h.OnEndDrag(e); });
}

void EventSystem::UpdateHover(Pointer& p)
{
    // Compares handlers, not hit objects, so moving between parts of one button sends nothing. A
    // locked cursor counts as over nothing, which sends the exit.
    Component* now = Input::CursorLocked() ? nullptr : FindHandler<PointerHandler>(Raycast(p.position));
    if (now == p.hover.Get())
        return;
    PointerEvent e = MakeEvent(p, {0, 0});
    Ref<Component> old = p.hover;
    p.hover = now;
    Send<PointerHandler>(old, "OnPointerExit", [&](PointerHandler& h) { h.OnPointerExit(e); });
    Send<PointerHandler>(p.hover, "OnPointerEnter", [&](PointerHandler& h) { h.OnPointerEnter(e); });
}

void EventSystem::Draw()
{
    // Without a renderer the second layout pass is skipped as well.
    if (!m_Renderer)
        return;
    RebuildLayout();
    glm::vec2 size = ScreenSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    m_Renderer->Begin(glm::ivec2(size), m_Target);
    for (Canvas* canvas : Canvas::All())
        canvas->DrawTree(*m_Renderer);
    m_Renderer->End();
}

} // namespace engine::ui
