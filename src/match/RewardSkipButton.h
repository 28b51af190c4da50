#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

/// The result screen's hold control: `onPress` when the first pointer goes down on it,
/// `onRelease` when the last one comes up, or when it is switched off while held.
class RewardSkipButton : public engine::ui::Selectable
{
public:
    engine::Event<> onPress;
    engine::Event<> onRelease;

    void OnPointerDown(const engine::ui::PointerEvent& e) override;
    void OnPointerUp(const engine::ui::PointerEvent& e) override;
    void OnDisable() override;
};
