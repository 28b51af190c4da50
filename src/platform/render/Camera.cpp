#include "platform/render/Camera.h"

#include "platform/core/Engine.h"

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

} // namespace engine
