#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <glm/vec3.hpp>

namespace engine
{
class Transform;
}

/// Keeps its object turned toward the main camera about the vertical axis only.
class Billboard : public engine::Component
{
public:
    engine::Transform* playerCamera = nullptr;
    /// Degrees added to the turn.
    glm::vec3 offset{0};

    void OnStart() override;
    void OnFrame() override;
};
