#pragma once

#include "platform/core/Component.h"

#include <glm/glm.hpp>

namespace engine
{

/// Cuts its footprint out of the navigation mesh while switched on (a barrier that closes the
/// way until it falls): the tiles it touches are rebuilt at the next physics step, and again
/// when it is moved or switched off. An upright box (turned about +Y only) or a cylinder.
class NavMeshObstacle : public Component
{
public:
    enum class Shape
    {
        Box,
        Cylinder
    };
    Shape shape = Shape::Box;
    glm::vec3 center{0};
    /// Box: full size.
    glm::vec3 size{1};
    /// Cylinder.
    float radius = 0.5f;
    float height = 2;

    bool IsCarving() const { return m_Ref != 0; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationWorld;
    unsigned m_Ref = 0;
    glm::mat4 m_Placed{0};
};

} // namespace engine
