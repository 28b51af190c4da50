#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine::ui
{
class Text;
}

/// The player's points in a match, shown in `pointsText`. One per scene: a second one
/// destroys its own object at creation. No bound at either end; every writer checks what it
/// needs before it subtracts.
class PointSystem : public engine::Component
{
public:
    static PointSystem* Instance() { return m_Instance.Get(); }

    engine::Ref<engine::ui::Text> pointsText;

    int Points() const { return m_Points; }
    /// Stores the value and rewrites the text with the current language's points format,
    /// also when the value is unchanged.
    void SetPoints(int value);

    void OnCreate() override;

private:
    static engine::Ref<PointSystem> m_Instance;
    int m_Points = 0;
};
