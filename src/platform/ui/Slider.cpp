/*
 * Turns a pointer's x position into a value and shows it through child anchors. Presses and drags
 * go through SetFromPointer and SetNormalizedValue to SetValue, which limits the value and raises
 * the event; OnRectPlaced then writes the value's share of the range into the anchors of fill and
 * handle.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine::ui
{

void Slider::SetValue(float value, bool notify)
{
    // The limits may be reversed, but std::clamp needs them in order. With minValue 10 and
    // maxValue 0, a share of 0.25 gives 7.5.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    value = std::clamp(value, lo, hi);
    if (wholeNumbers)
        value = std::round(value);
    if (value == m_Value)
        return;
    m_Value = value;
    if (notify)
        onValueChanged.Invoke(value);
}

float Slider::NormalizedValue() const
{
    // An empty range would divide by zero below.
    if (maxValue == minValue)
        return 0;
    return std::clamp((m_Value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t, bool notify)
{
    SetValue(minValue + (maxValue - minValue) * std::clamp(t, 0.0f, 1.0f), notify);
}

void Slider::SetFromPointer(const PointerEvent& e)
{
    if (!IsInteractable())
        return;
    const Rect& r = GetRect();
    if (r.Width() <= 0)
        return;
    SetNormalizedValue((e.canvasPosition.x - r.min.x) / r.Width());
}

void Slider::OnPointerDown(const PointerEvent& e)
{
    Selectable::OnPointerDown(e);
    SetFromPointer(e);
}

void Slider::OnBeginDrag(const PointerEvent& e)
{
    SetFromPointer(e);
}

void Slider::OnDrag(const PointerEvent& e)
{
    SetFromPointer(e);
}

void Slider::OnRectPlaced()
{
    // The value shows through the children's anchors, placed in this same pass.
    float t = NormalizedValue();
    if (Widget* f = fill.Get())
    {
        f->anchorMin = {0, f->anchorMin.y};
        f->anchorMax = {t, f->anchorMax.y};
    }
    if (Widget* h = handle.Get())
    {
        h->anchorMin.x = t;
        h->anchorMax.x = t;
    }
}

} // namespace engine::ui
