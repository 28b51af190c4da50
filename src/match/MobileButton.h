#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

/// A hold button: pressed from a pointer going down on it to that pointer coming up. Switched off
/// while pressed, it is released, so that a hold never outlives its button.
class MobileButton : public engine::ui::Selectable
{
public:
    bool Pressed() const { return m_Pressed; }
    engine::Event<>& OnPressed() { return m_OnPressed; }
    /// Raised at every pointer up, also when no press was seen.
    engine::Event<>& OnReleased() { return m_OnReleased; }

    void OnPointerDown(const engine::ui::PointerEvent& e) override;
    void OnPointerUp(const engine::ui::PointerEvent& e) override;
    void OnDisable() override;

private:
    bool m_Pressed = false;
    engine::Event<> m_OnPressed;
    engine::Event<> m_OnReleased;
};
