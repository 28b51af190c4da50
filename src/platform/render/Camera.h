#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace engine
{

/// A view into the scene. The main camera is the first enabled camera whose object is tagged
/// "MainCamera".
class Camera : public Component
{
public:
    float fieldOfView = 60;
    float nearClipPlane = 0.1f;
    float farClipPlane = 1000;
    Color backgroundColor{0.05f, 0.06f, 0.08f, 1.0f};
    int depth = 0;

    static Camera* Main();
};

/// The fast approximate anti-aliasing pass of a camera; on while the component is enabled.
class FxaaFilter : public Component
{
};

} // namespace engine
