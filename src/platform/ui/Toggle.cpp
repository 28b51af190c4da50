/*
 * Switches toggles on and off and has a ToggleGroup turn the others off when one goes on. Clicks
 * and code both come in through SetIsOn. Toggle and group point at each other, so SetGroup and the
 * destructor take a toggle out of its old group's list.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace engine::ui
{

void Toggle::SetIsOn(bool on, bool notify)
{
    if (on == m_On)
        return;
    if (!on && m_Group && !m_Group->allowSwitchOff && m_Group->ActiveToggle() == this)
        return; // the group keeps one on
    // State and graphic change before any event, so listeners see the new state; the others' off
    // events come before this one's on event.
    m_On = on;
    ShowGraphic();
    if (on && m_Group)
        m_Group->TurnedOn(*this);
    if (notify)
        onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* group)
{
    if (m_Group)
        m_Group->Unregister(*this);
    m_Group = group;
    if (group)
    {
        group->Register(*this);
        if (m_On)
            group->TurnedOn(*this);
    }
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    if (IsInteractable())
        SetIsOn(!m_On);
}

void Toggle::OnCreate()
{
    ShowGraphic();
}

Toggle::~Toggle()
{
    if (m_Group)
        m_Group->Unregister(*this);
}

void Toggle::ShowGraphic()
{
    if (graphic)
        graphic->SetEnabled(m_On);
}

Toggle* ToggleGroup::ActiveToggle() const
{
    for (Toggle* t : m_Toggles)
        if (t->IsOn())
            return t;
    return nullptr;
}

void ToggleGroup::Register(Toggle& toggle)
{
    if (std::find(m_Toggles.begin(), m_Toggles.end(), &toggle) == m_Toggles.end())
        m_Toggles.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle)
{
    std::erase(m_Toggles, &toggle);
}

void ToggleGroup::TurnedOn(Toggle& toggle)
{
    // Copy: switching the others off raises their events, which may change the group.
    auto toggles = m_Toggles;
    for (Toggle* t : toggles)
        if (t != &toggle && t->IsOn())
        {
            // Set directly, because SetIsOn(false) could be refused while ActiveToggle still finds
            // this toggle. The event below is raised even if the caller passed notify as false.
            t->m_On = false;
            t->ShowGraphic();
            t->onValueChanged.Invoke(false);
        }
}

} // namespace engine::ui
