#pragma once

#include "MatchFixture.h"

#include <cmath>

#include "combatants/FP_CameraLook.h"
#include "combatants/FP_Controller.h"
#include "combatants/FP_FootSteps.h"
#include "combatants/FP_Input.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"

/// A match scene with ground, the player object as a scene would build it (capsule, input,
/// controller, footsteps, camera look, head and camera), and the touch controls on the canvas:
/// the joystick bottom left, the look pad over the right half, the run button bottom left above
/// the joystick and the fire button bottom right on top of the look pad.
class PlayerTest : public MatchTest
{
protected:
    struct Rig
    {
        engine::GameObject* object = nullptr;
        engine::CharacterController* capsule = nullptr;
        FP_Input* input = nullptr;
        FP_Controller* controller = nullptr;
        FP_FootSteps* footSteps = nullptr;
        FP_CameraLook* look = nullptr;
        engine::Transform* head = nullptr;
        engine::Transform* camera = nullptr;
        FP_Joystick* joystick = nullptr;
        FP_Lookpad* lookPad = nullptr;
        FP_Button* runButton = nullptr;
        FP_Button* shotButton = nullptr;
        FP_Button* turnButton = nullptr;
    };

    void Ground(glm::vec3 at = {0, -0.5f, 0}, glm::vec3 size = {200, 1, 200}, const char* tag = "Untagged")
    {
        Eng().BeginBuild();
        auto& ground = Active().CreateObject("Ground");
        ground.SetTag(tag);
        ground.GetTransform().SetPosition(at);
        ground.AddComponent<engine::BoxCollider>().size = size;
        Eng().EndBuild();
    }

    /// Builds the player standing at `at` (the capsule's centre, 1 unit above its feet). Calls
    /// `more` inside the build, so that the body's components can join before creation.
    Rig MakePlayer(glm::vec3 at = {0, 1.1f, 0}, const std::function<void(Rig&)>& more = {})
    {
        using namespace engine;
        Rig r;
        Eng().BeginBuild();
        r.object = &Active().CreateObject("Player");
        r.object->SetTag("Player");
        r.object->GetTransform().SetPosition(at);
        r.capsule = &r.object->AddComponent<CharacterController>();
        r.capsule->height = 2;
        r.capsule->radius = 0.5f;
        r.capsule->slopeLimit = 45;
        r.object->AddComponent<AudioSource>();
        r.object->AddComponent<AudioSource>();
        r.input = &r.object->AddComponent<FP_Input>();
        r.controller = &r.object->AddComponent<FP_Controller>();
        r.footSteps = &r.object->AddComponent<FP_FootSteps>();
        r.head = &Active().CreateObject("PlayerHead", &r.object->GetTransform()).GetTransform();
        auto& camera = Active().CreateObject("Main Camera", r.head);
        camera.AddComponent<Camera>();
        r.camera = &camera.GetTransform();
        r.look = &r.object->AddComponent<FP_CameraLook>();
        r.look->PlayerHead = r.head;
        r.look->headBob.MainCamera = r.camera;

        auto& joystick = Active().CreateObject("Joystick", &RootT());
        r.joystick = &joystick.AddComponent<FP_Joystick>();
        r.joystick->Place({0, 1}, {150, -150}, {300, 300});
        auto& knob = Active().CreateObject("Knob", &joystick.GetTransform()).AddComponent<ui::Image>();
        knob.sizeDelta = {120, 120};
        r.joystick->stick = &knob;
        r.lookPad = &Active().CreateObject("LookPad", &RootT()).AddComponent<FP_Lookpad>();
        r.lookPad->SetAnchors({0.5f, 0}, {1, 1});
        r.lookPad->sizeDelta = {0, 0};
        r.runButton = &Active().CreateObject("Run", &RootT()).AddComponent<FP_Button>();
        r.runButton->Place({0, 1}, {150, -600}, {150, 150});
        r.shotButton = &Active().CreateObject("Fire", &RootT()).AddComponent<FP_Button>();
        r.shotButton->Place({1, 1}, {-200, -200}, {200, 200});
        r.turnButton = &Active().CreateObject("Turn", &RootT()).AddComponent<FP_Button>();
        r.turnButton->Place({1, 0}, {-200, 200}, {150, 150});
        r.input->mobileInputs.moveJoystick = r.joystick;
        r.input->mobileInputs.lookPad = r.lookPad;
        r.input->mobileInputs.runButton = r.runButton;
        r.input->mobileInputs.shotButton = r.shotButton;
        r.input->mobileInputs.turnButton = r.turnButton;
        if (more)
            more(r);
        Eng().EndBuild();
        Frames(1);
        engine::ui::ForceRebuildLayout(); // the controls placed themselves at start
        return r;
    }

    /// The middle of a widget, in screen pixels, moved by `offset` canvas units.
    static glm::vec2 At(const engine::ui::Widget& w, glm::vec2 offset = {0, 0})
    {
        return Px(w.GetRect().Center() + offset);
    }
    void Key(engine::Key key, bool down)
    {
        Push(down ? engine::InputEvent::KeyDown(key) : engine::InputEvent::KeyUp(key));
    }
    void Tap(engine::Key key)
    {
        Key(key, true);
        Frames(1);
        Key(key, false);
        Frames(1);
    }
    /// Physics steps of 0.02 s, one a frame.
    void Steps(int n) { Frames(n, engine::Time::FixedDeltaTime()); }
    static float Yaw(const engine::Transform& t) { return t.EulerAngles().y; }
    /// Local pitch of a transform, -180..180 degrees (positive looks down).
    static float LocalPitch(const engine::Transform& t)
    {
        return std::remainder(t.LocalEulerAngles().x, 360.0f);
    }
};
