/*
 * Turns a camera's pose and lens settings into view and projection matrices, and converts points
 * between world and viewport with them. Viewport coordinates run from 0 to 1 with y upwards. Both
 * conversions need the same aspect for one to undo the other.
 */
#include "platform/render/Camera.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine
{

Camera* Camera::Main()
{
    if (!Engine::Exists())
        return nullptr;
    for (auto* camera : Engine::Current().FindObjectsOfType<Camera>())
        if (camera->Enabled() && camera->Owner().Tag() == "MainCamera")
            return camera;
    return nullptr;
}

glm::mat4 Camera::ViewFromPose(const glm::mat4& cameraToWorld)
{
    // Rigid part only: a scaled parent must not squash the view.
    glm::vec3 x = glm::normalize(glm::vec3(cameraToWorld[0]));
    glm::vec3 y = glm::normalize(glm::vec3(cameraToWorld[1]));
    glm::vec3 z = glm::normalize(glm::vec3(cameraToWorld[2]));
    glm::vec3 p = glm::vec3(cameraToWorld[3]);
    glm::mat4 view(1);
    // Each column gathers one component of all three axes, which transposes the rotation; for
    // perpendicular unit axes that is its inverse.
    view[0] = glm::vec4(x.x, y.x, z.x, 0);
    view[1] = glm::vec4(x.y, y.y, z.y, 0);
    view[2] = glm::vec4(x.z, y.z, z.z, 0);
    view[3] = glm::vec4(-glm::dot(x, p), -glm::dot(y, p), -glm::dot(z, p), 1);
    return view;
}

glm::mat4 Camera::ViewMatrix() const
{
    return ViewFromPose(GetTransform().LocalToWorld());
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const
{
    // The limits keep the matrix finite: near and far both 0 become 0.0001 and 0.0001001.
    float nearPlane = std::max(nearClipPlane, 1e-4f);
    float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
    return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)), std::max(aspect, 1e-4f),
                                 nearPlane, farPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world, float aspect) const
{
    glm::vec4 view = ViewMatrix() * glm::vec4(world, 1);
    glm::vec4 clip = ProjectionMatrix(aspect) * view;
    // Here w equals the view depth, so a point level with the camera cannot be divided and is
    // reported at mid-view.
    if (std::abs(clip.w) < 1e-12f)
        return {0.5f, 0.5f, view.z};
    glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z};
}

void Camera::ViewportPointToRay(glm::vec2 p, float aspect, glm::vec3& origin, glm::vec3& direction) const
{
    glm::mat4 inverse = glm::inverse(ProjectionMatrix(aspect) * ViewMatrix());
    // Maps 0..1 to -1..1, so 0.75 becomes 0.5. Depths -1 and 1 are the near and far planes, hence
    // the ray starts on the near plane.
    glm::vec4 a = inverse * glm::vec4(p.x * 2 - 1, p.y * 2 - 1, -1, 1);
    glm::vec4 b = inverse * glm::vec4(p.x * 2 - 1, p.y * 2 - 1, 1, 1);
    origin = glm::vec3(a) / a.w;
    direction = glm::normalize(glm::vec3(b) / b.w - origin);
}

} // namespace engine
