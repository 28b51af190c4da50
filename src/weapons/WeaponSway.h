#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <glm/glm.hpp>

class FP_Controller;
class FP_Input;

/// Offsets the held weapon against the look movement, within `maxAmount`, and eases it back.
class WeaponSway : public engine::Component
{
public:
    float amount = 0.1f;
    float maxAmount = 0.3f;
    float smoothAmount = 6;

    const glm::vec3& InitPos() const { return m_InitPos; }
    void SetInitPos(const glm::vec3& position) { m_InitPos = position; }
    /// Where the sway is heading for this look input.
    glm::vec3 Target(glm::vec2 lookInput) const;

    void OnCreate() override;
    void OnFrame() override;

private:
    glm::vec3 m_InitPos{0};
    engine::Ref<FP_Input> fpInput;
    engine::Ref<FP_Controller> controller;
};
