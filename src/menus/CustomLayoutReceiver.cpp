/*
 * Reads one control's stored layout position, with the scene position as fallback, and places the
 * control there again every late frame once it is initialised and has a key.
 */
#include "menus/CustomLayoutReceiver.h"

#include "menus/LayoutPlacement.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Widget.h"

void CustomLayoutReceiver::Initialize()
{
    if (m_Initialized)
        return;
    // The scene position has to be read first, because Reinitialize moves the control and uses
    // this value as its fallback.
    if (auto* control = Owner().GetComponent<engine::ui::Widget>())
        m_DefaultPosition = LayoutPlacement::PositionOf(*control);
    m_Position = m_DefaultPosition;
    if (m_SaveKey.empty())
        engine::Log::Warning(
            "CustomLayoutButton {} doesn't have save key. Changing the position of this button "
            "will be ignored.",
            Owner().Name());
    Reinitialize();
    m_Initialized = true;
}

void CustomLayoutReceiver::Reinitialize()
{
    if (m_SaveKey.empty())
        return;
    auto& store = engine::SettingsStore::Instance();
    // With only x stored, as 120, and a default of (80, 40), the result is (120, 40).
    m_Position = {store.GetFloat(KeyX(), m_DefaultPosition.x), store.GetFloat(KeyY(), m_DefaultPosition.y)};
    if (auto* control = Owner().GetComponent<engine::ui::Widget>())
        LayoutPlacement::Place(*control, m_Position);
}

void CustomLayoutReceiver::OnLateFrame()
{
    // The window may have changed shape since the last frame.
    if (m_Initialized && !m_SaveKey.empty())
        if (auto* control = Owner().GetComponent<engine::ui::Widget>())
            LayoutPlacement::Place(*control, m_Position);
}
