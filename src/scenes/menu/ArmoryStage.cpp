#include "scenes/menu/ArmoryStage.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace
{
constexpr float kCanvasHeight = 1080;
/// The yaw at which a new model comes into view: three quarters from the side.
constexpr float kStartYaw = -25;
/// Degrees of the swing's phase per second: one swing to and fro in about 13 s.
constexpr float kSwingRate = 28;
} // namespace

void ArmoryStage::OnEnable()
{
    if (stage)
        stage->SetActive(true);
    if (menuCamera)
        menuCamera->SetEnabled(false);
    // The camp's haze is for the camp: the stand is seen from an arm's length.
    m_FogWasOn = engine::RenderSettings::FogEnabled();
    engine::RenderSettings::SetFogEnabled(false);
    m_Shown = nullptr;
}

void ArmoryStage::OnDisable()
{
    if (stage)
        stage->SetActive(false);
    if (menuCamera)
        menuCamera->SetEnabled(true);
    if (m_FogWasOn)
        engine::RenderSettings::SetFogEnabled(true);
    m_FogWasOn = false;
}

ArmoryStage::Fit ArmoryStage::FitOf(engine::GameObject& model)
{
    // The bounds of what is shown, in the model's own axes (muzzle along +Z). Taken each
    // frame: fitting or removing an upgrade changes them.
    engine::Bounds box;
    const glm::mat4 toModel = glm::inverse(model.GetTransform().LocalToWorld());
    for (engine::MeshRenderer* r : model.GetComponentsInChildren<engine::MeshRenderer>())
        if (r->mesh && r->Owner().Name() != "LaserObject")
            box.Add(r->mesh->LocalBounds().Transformed(toModel * r->GetTransform().LocalToWorld()));
    if (box.Empty())
        return {glm::vec3(0), glm::vec3(0.2f)};
    return {box.Center(), box.max - box.min};
}

void ArmoryStage::OnLateFrame()
{
    if (!container || !stageCamera)
        return;
    engine::GameObject* model = nullptr;
    for (engine::Transform* child : container->Children())
        if (child->Owner().ActiveSelf())
        {
            model = &child->Owner();
            break;
        }
    if (!model)
        return;
    if (model != m_Shown)
    {
        m_Shown = model;
        m_Turned = 0;
    }
    // The turntable swings to and fro about the three-quarter view, so that the weapon's
    // outline always reads; `turnSpeed` is its speed as it passes the middle.
    m_Turned += engine::Time::DeltaTime();
    const float swing = turnSpeed / glm::radians(kSwingRate);
    container->SetLocalEulerAngles({0, kStartYaw + swing * std::sin(glm::radians(m_Turned * kSwingRate)), 0});

    // Longer weapons show longer, but a pistol is drawn larger than life and a launcher
    // smaller, so that each fills the stand.
    const Fit fit = FitOf(*model);
    const float length = std::max({fit.size.z, fit.size.y, 0.05f});
    const float shown = 0.62f + 0.42f * std::min(length, 1.4f);
    const float scale = shown / length;
    engine::Transform& t = model->GetTransform();
    t.SetLocalScale(glm::vec3(scale));
    // The model stands turned side-on (yaw 90): its centre onto the turntable's axis.
    const glm::vec3 c = fit.center * scale;
    t.SetLocalPosition({-c.z, -c.y, c.x});
    const float halfHeight = fit.size.y * scale * 0.5f;
    if (pedestal)
    {
        // The plinth is sized to the weapon, a hand's breadth below it.
        const float plinth = std::clamp(shown * 0.6f, 0.42f, 0.75f);
        pedestal->SetLocalScale({plinth, plinth * 0.55f, plinth});
        pedestal->SetLocalPosition({0, -halfHeight - 0.07f, 0});
    }

    // The camera: the model's turning circle fills the area beside the panel.
    const glm::vec2 screen = engine::Input::ScreenSize();
    const float aspect = screen.y > 0 ? screen.x / screen.y : 16.0f / 9.0f;
    const float width = kCanvasHeight * aspect;
    const float left = areaLeft, right = std::max(width - areaRight, left + 200);
    const float areaWidth = (right - left) / width;
    const float areaHeight = (areaBottom - areaTop) / kCanvasHeight;
    const float tanHalf = std::tan(glm::radians(stageCamera->fieldOfView * 0.5f));
    const float across = std::hypot(fit.size.z, fit.size.x) * scale;
    const float tall = fit.size.y * scale + 0.35f;
    const float distance = std::max({across / (0.8f * areaWidth * 2 * tanHalf * aspect),
                                     tall / (0.8f * areaHeight * 2 * tanHalf), across * 0.5f + 0.3f});
    // Where the area's middle is on screen, from -1 to 1, and the camera's offset that puts the
    // model there.
    const float cx = ((left + right) * 0.5f / width) * 2 - 1;
    const float cy = 1 - ((areaTop + areaBottom) * 0.5f / kCanvasHeight) * 2;
    const glm::vec3 at = container->LocalPosition() - glm::vec3(0, 0.04f, 0);
    stageCamera->GetTransform().SetLocalPosition(at + glm::vec3(-cx * distance * tanHalf * aspect,
                                                                -cy * distance * tanHalf + 0.12f * distance,
                                                                -distance));
    stageCamera->GetTransform().SetLocalEulerAngles({glm::degrees(std::atan2(0.12f, 1.0f)), 0, 0});
}
