#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"

#include <vector>

namespace engine::ui
{

class ToggleGroup;

/// An on/off control: a click flips it. `graphic` (a check mark) shows while it is on. In a
/// group, turning one on turns the others off.
class Toggle : public Selectable
{
public:
    Ref<Widget> graphic;
    Event<bool> onValueChanged;

    bool IsOn() const { return m_On; }
    /// Changes the value; listeners hear of it only when it changes and `notify` is set.
    void SetIsOn(bool on, bool notify = true);
    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const { return m_Group.Get(); }

    void OnPointerClick(const PointerEvent&) override;
    void OnCreate() override;
    ~Toggle() override;

private:
    friend class ToggleGroup;
    void ShowGraphic();
    bool m_On = false;
    Ref<ToggleGroup> m_Group;
};

/// Keeps at most one of its toggles on; with `allowSwitchOff` off, a click on the one that is
/// on leaves it on.
class ToggleGroup : public Component
{
public:
    bool allowSwitchOff = false;

    Toggle* ActiveToggle() const;
    const std::vector<Toggle*>& Toggles() const { return m_Toggles; }

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void TurnedOn(Toggle& toggle);
    std::vector<Toggle*> m_Toggles;
};

} // namespace engine::ui
