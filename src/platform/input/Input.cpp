#include "platform/input/Input.h"

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace engine
{
namespace
{
constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
constexpr std::size_t kButtons = static_cast<std::size_t>(MouseButton::Count);
// Key axes ease towards their target at this many units a second.
constexpr float kAxisSpeed = 3.0f;
constexpr float kMouseAxisPerPixel = 0.1f;

struct InputState
{
    std::vector<InputEvent> queue;
    std::vector<InputEvent> frameEvents;
    std::array<bool, kKeys> held{};
    std::array<bool, kKeys> down{};
    std::array<bool, kKeys> up{};
    std::array<bool, kButtons> buttonHeld{};
    std::array<bool, kButtons> buttonDown{};
    std::array<bool, kButtons> buttonUp{};
    std::string text;
    glm::vec2 mousePosition{0};
    glm::vec2 mouseDelta{0};
    glm::vec2 wheel{0};
    std::vector<Touch> touches;
    bool touchScreen = false;
    bool cursorLocked = false;
    bool cursorVisible = true;
    bool focus = true;
    glm::vec2 screenSize{0};
    float horizontal = 0;
    float vertical = 0;
    Engine* installedIn = nullptr;
};
InputState g_State;

std::size_t Index(Key key)
{
    return static_cast<std::size_t>(key);
}

std::size_t Index(MouseButton button)
{
    return static_cast<std::size_t>(button);
}

void SetKey(Key key, bool pressed)
{
    if (key == Key::None || key == Key::Count)
        return;
    auto i = Index(key);
    if (pressed && !g_State.held[i])
        g_State.down[i] = true;
    if (!pressed && g_State.held[i])
        g_State.up[i] = true;
    g_State.held[i] = pressed;
}

Touch* FindTouch(std::int64_t id)
{
    for (auto& t : g_State.touches)
        if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            return &t;
    return nullptr;
}

void LoseFocus()
{
    // Keys and buttons released while another window had the focus never report their up.
    for (std::size_t i = 0; i < kKeys; ++i)
        SetKey(static_cast<Key>(i), false);
    for (std::size_t i = 0; i < kButtons; ++i)
    {
        if (g_State.buttonHeld[i])
            g_State.buttonUp[i] = true;
        g_State.buttonHeld[i] = false;
    }
    for (auto& t : g_State.touches)
        if (t.phase != TouchPhase::Ended)
            t.phase = TouchPhase::Canceled;
    g_State.focus = false;
}

void Apply(InputEvent& e)
{
    using T = InputEvent::Type;
    switch (e.type)
    {
    case T::KeyDown:
        SetKey(e.key, true);
        break;
    case T::KeyUp:
        SetKey(e.key, false);
        break;
    case T::Text:
        g_State.text += e.text;
        break;
    case T::MouseMove:
        g_State.mousePosition = e.position;
        g_State.mouseDelta += e.delta;
        break;
    case T::MouseDown:
    case T::MouseUp:
    {
        auto i = Index(e.button);
        bool pressed = e.type == T::MouseDown;
        g_State.mousePosition = e.position;
        if (pressed && !g_State.buttonHeld[i])
            g_State.buttonDown[i] = true;
        if (!pressed && g_State.buttonHeld[i])
            g_State.buttonUp[i] = true;
        g_State.buttonHeld[i] = pressed;
        break;
    }
    case T::Wheel:
        g_State.wheel += e.wheel;
        break;
    case T::FingerDown:
    {
        g_State.touchScreen = true;
        if (Touch* old = FindTouch(e.fingerId))
            old->phase = TouchPhase::Canceled; // a lost up; the id starts afresh
        g_State.touches.push_back({e.fingerId, e.position, {0, 0}, TouchPhase::Began});
        break;
    }
    case T::FingerMove:
    {
        Touch* t = FindTouch(e.fingerId);
        if (!t)
            break;
        if (e.delta == glm::vec2(0))
            e.delta = e.position - t->position;
        t->deltaPosition += e.delta;
        t->position = e.position;
        if (t->phase != TouchPhase::Began)
            t->phase = TouchPhase::Moved;
        break;
    }
    case T::FingerUp:
    {
        Touch* t = FindTouch(e.fingerId);
        if (!t)
            break;
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        t->phase = TouchPhase::Ended;
        break;
    }
    case T::Focus:
        if (e.focused)
            g_State.focus = true;
        else
            LoseFocus();
        break;
    case T::Resize:
        g_State.screenSize = e.position;
        break;
    }
}

float Ease(float value, float target, float dt)
{
    if (target != 0 && value != 0 && (target > 0) != (value > 0))
        value = 0; // reversing snaps through zero
    float step = kAxisSpeed * dt;
    if (std::abs(target - value) <= step)
        return target;
    return value + (target > value ? step : -step);
}

float KeyAxis(Key minus1, Key minus2, Key plus1, Key plus2)
{
    float v = 0;
    if (Input::GetKey(plus1) || Input::GetKey(plus2))
        v += 1;
    if (Input::GetKey(minus1) || Input::GetKey(minus2))
        v -= 1;
    return v;
}
} // namespace

void Input::Install(Engine& engine)
{
    if (g_State.installedIn == &engine)
        return;
    // What was pushed before (the window's first size) is kept; the last engine's state went
    // with it.
    g_State.installedIn = &engine;
    // The step owns this guard, and the engine owns the step: when the engine shuts down the
    // guard goes with it and clears the state for the next engine.
    struct Guard
    {
        ~Guard() { Input::Reset(); }
    };
    auto guard = std::make_shared<Guard>();
    engine.AddPhaseStep(FramePhase::Input,
                        [guard]
                        {
                            Input::Process();
                            // Losing the focus is the desktop's way of sending the game away.
                            Application::SetFocused(Input::HasFocus());
                        });
}

void Input::Push(const InputEvent& event)
{
    g_State.queue.push_back(event);
}

void Input::Process()
{
    g_State.down.fill(false);
    g_State.up.fill(false);
    g_State.buttonDown.fill(false);
    g_State.buttonUp.fill(false);
    g_State.text.clear();
    g_State.mouseDelta = {0, 0};
    g_State.wheel = {0, 0};
    g_State.frameEvents.clear();
    std::erase_if(g_State.touches, [](const Touch& t)
                  { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : g_State.touches)
    {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }

    // Events pushed while these are taken in wait for the next frame.
    std::vector<InputEvent> events;
    events.swap(g_State.queue);
    for (auto& e : events)
    {
        Apply(e);
        g_State.frameEvents.push_back(e);
    }

    float dt = Time::UnscaledDeltaTime();
    g_State.horizontal = Ease(g_State.horizontal, GetAxisRaw("Horizontal"), dt);
    g_State.vertical = Ease(g_State.vertical, GetAxisRaw("Vertical"), dt);
}

const std::vector<InputEvent>& Input::FrameEvents()
{
    return g_State.frameEvents;
}

bool Input::GetKey(Key key)
{
    return key < Key::Count && g_State.held[Index(key)];
}
bool Input::GetKeyDown(Key key)
{
    return key < Key::Count && g_State.down[Index(key)];
}
bool Input::GetKeyUp(Key key)
{
    return key < Key::Count && g_State.up[Index(key)];
}
bool Input::AnyKey()
{
    return std::any_of(g_State.held.begin(), g_State.held.end(), [](bool b) { return b; }) ||
           std::any_of(g_State.buttonHeld.begin(), g_State.buttonHeld.end(), [](bool b) { return b; });
}
const std::string& Input::InputString()
{
    return g_State.text;
}

bool Input::GetMouseButton(MouseButton button)
{
    return g_State.buttonHeld[Index(button)];
}
bool Input::GetMouseButtonDown(MouseButton button)
{
    return g_State.buttonDown[Index(button)];
}
bool Input::GetMouseButtonUp(MouseButton button)
{
    return g_State.buttonUp[Index(button)];
}
glm::vec2 Input::MousePosition()
{
    return g_State.mousePosition;
}
glm::vec2 Input::MouseDelta()
{
    return g_State.mouseDelta;
}
glm::vec2 Input::MouseScrollDelta()
{
    return g_State.wheel;
}

int Input::TouchCount()
{
    return static_cast<int>(g_State.touches.size());
}
const Touch& Input::GetTouch(int index)
{
    if (index < 0 || index >= TouchCount())
        throw ArgumentOutOfRange(
            fmt::format("Touch index {} is out of range (touch count {}).", index, TouchCount()));
    return g_State.touches[static_cast<std::size_t>(index)];
}
const std::vector<Touch>& Input::Touches()
{
    return g_State.touches;
}
bool Input::IsTouchScreenPresent()
{
    return g_State.touchScreen;
}
void Input::SetTouchScreenPresent(bool present)
{
    g_State.touchScreen = present;
}

float Input::GetAxisRaw(std::string_view name)
{
    if (name == "Horizontal")
        return KeyAxis(Key::A, Key::Left, Key::D, Key::Right);
    if (name == "Vertical")
        return KeyAxis(Key::S, Key::Down, Key::W, Key::Up);
    if (name == "Mouse X")
        return g_State.mouseDelta.x * kMouseAxisPerPixel;
    if (name == "Mouse Y")
        return -g_State.mouseDelta.y * kMouseAxisPerPixel;
    throw Exception(fmt::format("Input axis '{}' is not set up.", name));
}

float Input::GetAxis(std::string_view name)
{
    if (name == "Horizontal")
        return g_State.horizontal;
    if (name == "Vertical")
        return g_State.vertical;
    return GetAxisRaw(name);
}

void Input::SetCursorLocked(bool locked)
{
    g_State.cursorLocked = locked;
}
bool Input::CursorLocked()
{
    return g_State.cursorLocked;
}
void Input::SetCursorVisible(bool visible)
{
    g_State.cursorVisible = visible;
}
bool Input::CursorVisible()
{
    return g_State.cursorVisible;
}
bool Input::HasFocus()
{
    return g_State.focus;
}
glm::vec2 Input::ScreenSize()
{
    return g_State.screenSize;
}

void Input::Reset()
{
    g_State = InputState{};
}

} // namespace engine
