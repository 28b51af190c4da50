#include "foundation/Billboard.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

#include <cmath>

void Billboard::OnStart()
{
    if (auto* camera = engine::Camera::Main())
        playerCamera = &camera->GetTransform();
}

void Billboard::OnFrame()
{
    if (!playerCamera)
        return;
    glm::vec3 toCamera = playerCamera->Position() - GetTransform().Position();
    // Yaw of the look rotation: the angle about +Y from +Z toward +X.
    float yaw = glm::degrees(std::atan2(toCamera.x, toCamera.z));
    GetTransform().SetLocalEulerAngles({offset.x, offset.y + yaw, offset.z});
}
