#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/render/Rect.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace engine
{

class RenderTarget;

/// What a camera clears before it draws.
enum class CameraClear
{
    /// The scene's gradient sky (or `backgroundColor` when the scene has none).
    Skybox,
    SolidColor,
    /// Keeps the colour drawn by cameras before it and clears depth only: an overlay such as
    /// the held weapon, which then never cuts into the walls drawn before it.
    DepthOnly,
    Nothing
};

/// A perspective view into the scene, looking along its object's +Z with +Y up (left-handed,
/// so +X is to the right on screen). Cameras draw in increasing `depth`; each draws the
/// objects whose layer is in its `cullingMask`. The main camera is the first enabled camera
/// whose object is tagged "MainCamera".
class Camera : public Component
{
public:
    /// Vertical field of view in degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.1f;
    float farClipPlane = 1000;
    Color backgroundColor{0.05f, 0.06f, 0.08f, 1.0f};
    int depth = 0;
    CameraClear clearFlags = CameraClear::Skybox;
    /// One bit per object layer.
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    /// The part of the target drawn into, 0..1 from the top left.
    Rect viewport{{0, 0}, {1, 1}};
    /// Draws into this target instead of the screen (pictures, the gallery); not owned.
    RenderTarget* targetTexture = nullptr;

    static Camera* Main();

    /// World to camera space, from the transform's pose without its scale.
    glm::mat4 ViewMatrix() const;
    /// Camera to clip space for `aspect` (width over height); depth -1 at the near plane and 1
    /// at the far plane.
    glm::mat4 ProjectionMatrix(float aspect) const;
    /// The point in viewport space: x, y 0..1 from the bottom left, z the distance in front of
    /// the camera (negative behind it).
    glm::vec3 WorldToViewportPoint(const glm::vec3& world, float aspect) const;
    /// The ray from the camera through a viewport point (0..1 from the bottom left): origin on
    /// the near plane, unit direction.
    void ViewportPointToRay(glm::vec2 viewportPoint, float aspect, glm::vec3& origin,
                            glm::vec3& direction) const;

    static glm::mat4 ViewFromPose(const glm::mat4& cameraToWorld);
};

/// The fast approximate anti-aliasing pass of a camera; on while the component is enabled.
class FxaaFilter : public Component
{
};

} // namespace engine
