#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"

#include <cstdint>
#include <vector>

namespace engine::ui
{

/// The colours of a control's states.
struct StateColors
{
    Color normal = Color::White();
    Color hover = Color::White();
    Color pressed = Color::White();
    Color disabled = Color::White().WithAlpha(0.5f);
};

/// A control drawn as an image that shows its state: normal, hover (the mouse over it),
/// pressed (a pointer down on it) or disabled. By default the state colours tint (multiply)
/// the image's colour; with `swapColors` they replace it.
class Selectable : public Image, public PointerHandler
{
public:
    bool interactable = true;
    StateColors colors;
    bool swapColors = false;

    /// Interactable, enabled, and not switched off by a canvas group above.
    bool IsInteractable() const;
    bool IsPressed() const { return !m_Pressing.empty(); }
    bool IsHovered() const { return m_Hovered; }

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnDisable() override;

protected:
    Color DrawColor() const override;

private:
    std::vector<std::int64_t> m_Pressing;
    bool m_Hovered = false;
};

} // namespace engine::ui
