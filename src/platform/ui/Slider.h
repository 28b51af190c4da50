#pragma once

#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"

namespace engine::ui
{

/// A value between `minValue` and `maxValue`, set by pressing or dragging along the slider
/// (left to right). The `fill` widget is stretched up to the value and the `handle` widget is
/// anchored at it. The slider's own image is the track.
class Slider : public Selectable, public DragHandler
{
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<Widget> fill;
    Ref<Widget> handle;
    Event<float> onValueChanged;

    float Value() const { return m_Value; }
    /// Clamps (and rounds, with whole numbers); listeners hear only of a change.
    void SetValue(float value, bool notify = true);
    float NormalizedValue() const;
    void SetNormalizedValue(float t, bool notify = true);

    void OnPointerDown(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;

protected:
    void OnRectPlaced() override;

private:
    void SetFromPointer(const PointerEvent& e);
    float m_Value = 0;
};

} // namespace engine::ui
