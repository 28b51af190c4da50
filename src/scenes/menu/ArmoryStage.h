#pragma once

#include "platform/core/Component.h"

#include <glm/glm.hpp>

namespace engine
{
class Camera;
class GameObject;
class Transform;
} // namespace engine

/// The armory's display stand: it sits on the armory screen's root and lives with it. While
/// the screen shows, the stand (its camera, lights, backdrop and the weapon models) is on and
/// the menu's camp camera is off; each frame it fits the model on show into the part of the
/// screen left of the statistics panel, whatever the window's shape, and turns it slowly to
/// and fro.
class ArmoryStage : public engine::Component
{
public:
    engine::GameObject* stage = nullptr;
    engine::Camera* stageCamera = nullptr;
    /// The camp's camera, off while the stand is shown.
    engine::Camera* menuCamera = nullptr;
    /// The armory's weapon container: one model child per weapon, one of them active.
    engine::Transform* container = nullptr;
    engine::Transform* pedestal = nullptr;
    /// The screen area of the model in canvas units of a 1080 high canvas: its left and top
    /// edges from the top left, its right edge from the right.
    float areaLeft = 48;
    float areaRight = 760;
    float areaTop = 180;
    float areaBottom = 1000;
    /// Degrees per second of the turntable as it passes the three-quarter view.
    float turnSpeed = 16;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    struct Fit
    {
        glm::vec3 center{0};
        glm::vec3 size{0};
    };
    static Fit FitOf(engine::GameObject& model);

    const engine::GameObject* m_Shown = nullptr;
    float m_Turned = 0;
    bool m_FogWasOn = false;
};
