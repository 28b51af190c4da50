/*
 * Records an object's local pose after each physics step and blends the last two when it is drawn.
 * Enabling installs one capture step per engine, which visits each registered component. Drawing
 * compares the live transform with the last recorded pose to notice moves made elsewhere.
 */
#include "platform/render/InterpolatedTransform.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticReset.h"
#include "platform/render/RenderRegistry.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine
{
namespace
{
// The engine whose physics steps record the poses; one at a time.
Engine* g_StepEngine = nullptr;
// After a reset the next enable installs the step again, even for an engine at the old one's
// address.
const bool g_Registered = StaticReset::Register([] { g_StepEngine = nullptr; });

void InstallCapture()
{
    Engine& engine = Engine::Current();
    if (g_StepEngine == &engine)
        return;
    g_StepEngine = &engine;
    // Contacts come after the simulation, so the step's final pose is recorded.
    engine.AddPhaseStep(FramePhase::PhysicsContacts,
                        []
                        {
                            auto list = RenderRegistry::Get().interpolated;
                            for (auto* item : list)
                                item->Capture();
                        });
}
} // namespace

void InterpolatedTransform::OnEnable()
{
    InstallCapture();
    // The next capture then fills both poses alike, so nothing slides from a pose kept from before
    // the disable.
    m_Captured = 0;
    RenderRegistry::Add(RenderRegistry::Get().interpolated, this);
}

void InterpolatedTransform::OnDisable()
{
    RenderRegistry::Remove(RenderRegistry::Get().interpolated, this);
}

void InterpolatedTransform::Capture()
{
    const Transform& t = GetTransform();
    if (m_Captured == 0)
    {
        m_PrevPosition = t.LocalPosition();
        m_PrevRotation = t.LocalRotation();
    }
    else
    {
        m_PrevPosition = m_Position;
        m_PrevRotation = m_Rotation;
    }
    m_Position = t.LocalPosition();
    m_Rotation = t.LocalRotation();
    ++m_Captured;
}

glm::vec3 InterpolatedTransform::DrawPosition(float t) const
{
    return glm::mix(m_PrevPosition, m_Position, std::clamp(t, 0.0f, 1.0f));
}

glm::quat InterpolatedTransform::DrawRotation(float t) const
{
    return glm::slerp(m_PrevRotation, m_Rotation, std::clamp(t, 0.0f, 1.0f));
}

glm::mat4 InterpolatedTransform::DrawLocalMatrix()
{
    const Transform& t = GetTransform();
    glm::mat4 scale = glm::scale(glm::mat4(1), t.LocalScale());
    // The exact comparison works because `Capture` copies these same values: any difference means
    // the transform was written since.
    if (m_Captured == 0 || t.LocalPosition() != m_Position || t.LocalRotation() != m_Rotation)
    {
        // Moved outside the steps: drawn where it is, and slides from there on.
        m_Captured = m_Captured > 0 ? 1 : 0;
        // Both ends become the live pose. Recorded at x 5 and teleported to 50, it draws at 50; if
        // the next step ends at 51, it slides from 50 to 51.
        m_PrevPosition = m_Position = t.LocalPosition();
        m_PrevRotation = m_Rotation = t.LocalRotation();
        return glm::translate(glm::mat4(1), m_Position) * glm::mat4_cast(m_Rotation) * scale;
    }
    float f = Engine::Current().PhysicsInterpolation();
    // Scale is not recorded, so it is taken live and applied first.
    return glm::translate(glm::mat4(1), DrawPosition(f)) * glm::mat4_cast(DrawRotation(f)) * scale;
}

} // namespace engine
