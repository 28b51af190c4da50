/*
 * Lets one touch control be dragged to a new place in a layout and keeps that place in the
 * settings store. Initialize learns the scene position, and the late-frame placement does nothing
 * until it has run. While the control is pressed, pointer events record a point in canvas units
 * and OnFrame turns it into a layout position; lifting the pointer stores the result and announces
 * the key. Reinitialize goes the other way, from the store to the screen. The default positions
 * sit in a static map shared by all instances.
 */
#include "menus/CustomLayoutButton.h"

#include "foundation/GameSettingManager.h"
#include "menus/LayoutPlacement.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"

std::map<std::string, glm::vec2> CustomLayoutButton::m_DefaultPositions;

namespace
{
engine::SettingsStore& Store()
{
    return engine::SettingsStore::Instance();
}

void AnnounceLayout(const std::string& saveKey)
{
    // Without a GameSettingManager the stored values stand and no event is raised.
    if (GameSettingManager* settings = GameSettingManager::Instance())
        settings->OnLayoutUpdated().Invoke(saveKey);
}
} // namespace

const glm::vec2* CustomLayoutButton::DefaultPosition(const std::string& saveKey)
{
    // The returned pointer leads into the map itself. Map nodes do not move on insertion, so it
    // holds until the defaults are cleared.
    auto found = m_DefaultPositions.find(saveKey);
    return found == m_DefaultPositions.end() ? nullptr : &found->second;
}

glm::vec2 CustomLayoutButton::Default() const
{
    // Before Initialize has recorded the key, the copy's present position serves as the default.
    const glm::vec2* position = DefaultPosition(m_SaveKey);
    return position ? *position : m_Position;
}

void CustomLayoutButton::Initialize(engine::ui::Canvas* camera)
{
    // The defaults belong to one run of the game: a restarted engine learns them again.
    static const bool resetRegistered = engine::StaticReset::Register([] { m_DefaultPositions.clear(); });
    (void)resetRegistered;
    if (m_Initialized)
        return;
    m_UICamera = camera;
    if (auto* control = Owner().GetComponent<engine::ui::Widget>())
        m_Position = LayoutPlacement::PositionOf(*control);
    // An entry that exists is left alone: if the key was first seen at (100, 50), a later copy
    // placed at (300, 50) still has (100, 50) as its default.
    m_DefaultPositions.try_emplace(m_SaveKey, m_Position);
    // Both coordinates are written together, so looking for the x key alone tells whether a
    // position is stored.
    if (m_SaveKey.empty())
        engine::Log::Warning(
            "CustomLayoutButton {} doesn't have save key. Changing the position of this button "
            "will be ignored.",
            Owner().Name());
    else if (!Store().HasKey(KeyX()))
        CreateKeys();
    m_Initialized = true;
}

void CustomLayoutButton::CreateKeys()
{
    if (m_SaveKey.empty())
        return;
    glm::vec2 position = Default();
    Store().SetFloat(KeyX(), position.x);
    Store().SetFloat(KeyY(), position.y);
    Store().Save();
}

void CustomLayoutButton::Reinitialize()
{
    if (m_SaveKey.empty())
        return;
    glm::vec2 fallback = Default();
    m_Position = {Store().GetFloat(KeyX(), fallback.x), Store().GetFloat(KeyY(), fallback.y)};
    if (auto* control = Owner().GetComponent<engine::ui::Widget>())
        LayoutPlacement::Place(*control, m_Position);
    AnnounceLayout(m_SaveKey);
}

void CustomLayoutButton::Reset()
{
    CreateKeys();
}

void CustomLayoutButton::OnPointerDown(const engine::ui::PointerEvent& e)
{
    if (m_SaveKey.empty())
        return;
    m_Pressed = true;
    // Later drag and lift events count only when they carry this id.
    m_PointerId = e.pointerId;
    Follow(e);
}

void CustomLayoutButton::OnBeginDrag(const engine::ui::PointerEvent& e)
{
    if (m_Pressed && e.pointerId == m_PointerId)
        Follow(e);
}

void CustomLayoutButton::OnDrag(const engine::ui::PointerEvent& e)
{
    if (m_Pressed && e.pointerId == m_PointerId)
        Follow(e);
}

void CustomLayoutButton::OnPointerUp(const engine::ui::PointerEvent& e)
{
    // A drag that the editor's closing ended stores nothing.
    if (!m_Pressed || e.pointerId != m_PointerId)
        return;
    Follow(e);
    // OnFrame does nothing once m_Pressed is false, so the last point is placed before the flag is
    // cleared and the position is stored.
    OnFrame();
    m_Pressed = false;
    Store().SetFloat(KeyX(), m_Position.x);
    Store().SetFloat(KeyY(), m_Position.y);
    AnnounceLayout(m_SaveKey);
}

void CustomLayoutButton::Follow(const engine::ui::PointerEvent& e)
{
    // The interface camera turns the pointer's pixels into the copies' canvas units.
    m_Pointer = m_UICamera ? m_UICamera->ScreenToCanvas(e.position) : e.canvasPosition;
}

void CustomLayoutButton::OnFrame()
{
    if (!m_Pressed)
        return;
    // What a drop stores is where the copy can be seen: a drag past the edge stops at it.
    if (auto* control = Owner().GetComponent<engine::ui::Widget>())
        m_Position = LayoutPlacement::Place(*control, LayoutPlacement::FromCanvas(*control, m_Pointer));
}

void CustomLayoutButton::OnLateFrame()
{
    // The window may have changed shape since the last frame.
    if (m_Initialized)
        if (auto* control = Owner().GetComponent<engine::ui::Widget>())
            LayoutPlacement::Place(*control, m_Position);
}

void CustomLayoutButton::OnDisable()
{
    m_Pressed = false;
}
