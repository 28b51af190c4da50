/*
 * Recolours the toggle on its own object at each value change; Apply runs only from the listener,
 * which is added once a toggle is found.
 */
#include "foundation/ToggleColor.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Toggle.h"

void ToggleColor::OnStart()
{
    toggle = Owner().GetComponent<engine::ui::Toggle>();
    if (toggle)
        toggle->onValueChanged.AddListener(*this, [this](bool on) { Apply(on); });
}

void ToggleColor::Apply(bool on)
{
    engine::Color color = on ? toggleColor : engine::Color::White();
    toggle->colors.normal = color;
    toggle->colors.hover = color;
}
