/*
 * Drives a player rig through simulated touches and keys, advances the game by frames or physics
 * steps, and checks how the body, head and camera respond. Two fixtures share the settings step:
 * one lays a flat ground for every test, the other leaves the ground to each test, for ledges and
 * slopes. Finger 1 works the joystick, while finger 2 works the run button or the look pad, so
 * both can be held together. Speeds are measured from positions rather than read from the
 * controller, which means a test has to let the motion settle before it measures.
 */
#include "PlayerRig.h"

#include "combatants/BoostManager.h"

#include <cmath>

using namespace engine;

class FP_ControllerTest : public PlayerTest
{
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        Ground();
        Settings();
    }
    /// Horizontal speed over the last `steps` physics steps, units a second.
    glm::vec2 Walk(Rig& r, int steps)
    {
        // Start and end are compared directly, so a speed-up or turn inside the window is averaged
        // in; callers settle first. At 0.02 s a step, 25 steps cover 0.5 s, and 3.6 units walked
        // gives 7.2.
        glm::vec3 from = r.object->GetTransform().Position();
        Steps(steps);
        glm::vec3 d = r.object->GetTransform().Position() - from;
        return glm::vec2(d.x, d.z) / (steps * Time::FixedDeltaTime());
    }
    // Leaves finger 1 down, so the walk goes on until the caller lifts it. The press gets a frame
    // of its own before the drag, and a negative y offset is forward.
    void HoldJoystick(Rig& r, glm::vec2 offset)
    {
        Push(InputEvent::FingerDown(1, At(*r.joystick)));
        Frames(1, 0.02f);
        Push(InputEvent::FingerMove(1, At(*r.joystick, offset)));
        Steps(5); // settle on the ground at full speed
    }
    BoostManager& Boosts(float speed)
    {
        ProfileAndLanguageReady();
        auto& boosts = Active().CreateObject("BoostManager").AddComponent<BoostManager>();
        Frames(1);
        boosts.GivePermanentMoveSpeedBoost(speed);
        return boosts;
    }
};

TEST_F(FP_ControllerTest, WalkRunAndCeilingSpeedsWithTheMoveSpeedBoost)
{
    Boosts(0.2f);
    Rig r = MakePlayer();
    HoldJoystick(r, {0, -200}); // full forward
    EXPECT_TRUE(r.controller->IsGrounded());
    // The boost of 0.2 multiplies the walking speed: 6 x 1.2 = 7.2. Running at 13.2 is likewise 11
    // x 1.2, and the crouched 2.4 is 2 x 1.2.
    EXPECT_NEAR(Walk(r, 25).y, 7.2f, 0.05f);
    EXPECT_NEAR(r.controller->Speed(), 7.2f, 1e-4);

    // Running goes straight ahead at full input, even with the stick held sideways.
    Push(InputEvent::FingerMove(1, At(*r.joystick, {200, 0})));
    Push(InputEvent::FingerDown(2, At(*r.runButton)));
    Steps(3);
    EXPECT_TRUE(r.controller->IsRunning());
    glm::vec2 v = Walk(r, 25);
    EXPECT_NEAR(v.y, 13.2f * 0.7071f, 0.05f) << "x and z both non-zero: each scaled by 0.7071";
    EXPECT_NEAR(v.x, 13.2f * 0.7071f, 0.05f);
    Push(InputEvent::FingerUp(2, At(*r.runButton)));
    Push(InputEvent::FingerMove(1, At(*r.joystick, {0, -200})));
    Steps(3);

    // Under a low ceiling (sphere over the head within half the height + 0.5): 2 x 1.2.
    Eng().BeginBuild();
    auto& roof = Active().CreateObject("Roof");
    // The roof is 0.2 thick, so its underside is 1.7 above the body's position. Being 30 long and
    // centred 8 ahead, it reaches from 7 behind to 23 ahead, and the player stays beneath it for
    // the whole measurement.
    roof.GetTransform().SetPosition(r.object->GetTransform().Position() + glm::vec3(0, 1.8f, 8));
    roof.AddComponent<BoxCollider>().size = {20, 0.2f, 30};
    Eng().EndBuild();
    Steps(30);
    EXPECT_NEAR(Walk(r, 25).y, 2.4f, 0.05f);
}

TEST_F(FP_ControllerTest, DiagonalKeysMoveAt0707OfTheSpeedOnEachAxis)
{
    Rig r = MakePlayer();
    Tap(Key::CapsLock);
    Key(Key::W, true);
    Key(Key::D, true);
    Steps(30); // the key axes ease in
    glm::vec2 v = Walk(r, 25);
    EXPECT_NEAR(v.x, 6 * 0.7071f, 0.05f);
    EXPECT_NEAR(v.y, 6 * 0.7071f, 0.05f);
}

TEST_F(FP_ControllerTest, AFrameTimeOfZeroMovesAndTurnsNothing)
{
    Rig r = MakePlayer();
    Push(InputEvent::FingerDown(1, At(*r.joystick)));
    Push(InputEvent::FingerDown(2, Px(r.lookPad->GetRect().Center())));
    // The body has to be at rest first, because the checks below compare position and rotation
    // exactly.
    Steps(10);
    Transform& t = r.object->GetTransform();
    glm::vec3 position = t.Position();
    glm::quat rotation = t.Rotation();
    glm::vec3 camera = r.camera->LocalPosition();
    for (int i = 0; i < 5; ++i)
    {
        // Both fingers move before every zero-length frame, so there is always a fresh drag
        // waiting. A look rate found by dividing that drag by the frame time would become infinite
        // or NaN, which the checks below would catch.
        Push(InputEvent::FingerMove(1, At(*r.joystick, {0, -200.0f - i})));
        Push(InputEvent::FingerMove(2, Px(r.lookPad->GetRect().Center() + glm::vec2(40.0f * (i + 1), 0))));
        Frames(1, 0);
    }
    EXPECT_EQ(t.Position(), position);
    EXPECT_EQ(t.Rotation(), rotation);
    EXPECT_EQ(r.camera->LocalPosition(), camera);
    EXPECT_EQ(r.input->LookInput(), glm::vec2(0));
    EXPECT_FALSE(std::isnan(r.lookPad->TouchInput().x));
    EXPECT_EQ(Log::ErrorCount(), 0);

    // Paused (time scale 0) with real time passing: the same.
    Time::SetTimeScale(0);
    Push(InputEvent::FingerMove(2, Px(r.lookPad->GetRect().Center() + glm::vec2(-100, 50))));
    Frames(5);
    EXPECT_EQ(t.Position(), position);
    EXPECT_EQ(t.Rotation(), rotation);
    // The time scale is static state, not part of the rig, so it is put back before the test ends.
    Time::SetTimeScale(1);
}

TEST_F(FP_ControllerTest, HeadBobRisesWithSpeedAndStepsAlternateTwoClips)
{
    Rig r = MakePlayer();
    auto a = AudioClip::Create("a", 1, 8000, std::vector<float>(80, 0.0f));
    auto b = AudioClip::Create("b", 1, 8000, std::vector<float>(80, 0.0f));
    r.footSteps->footsteps.push_back({"Untagged", {a, b}});
    HoldJoystick(r, {0, -200});
    // Walking at 6: the stride is 1 + 6 x 0.35 = 3.1, the cycle 6 / 3.1 / 1.5 a second, and the
    // bob at most 0.25 x 0.3 x (1 + 6 x 0.35) = 0.2325 once faded in.
    Steps(250);
    // The cycle is compared as a difference, since it is already running after the 250 steps of
    // fade-in. The next 100 steps last 2 s and add 2 x 6 / 3.1 / 1.5 = 2.58 cycles, or about 5.2
    // footsteps.
    float cycleStart = r.look->HeadBobCycle();
    float highest = 0;
    int steps = 0;
    AudioClipPtr last = r.footSteps->footsteps[0].stepSounds[0];
    for (int i = 0; i < 100; ++i)
    {
        Steps(1);
        highest = std::max(highest, r.camera->LocalPosition().y);
        AudioClipPtr now = r.footSteps->footsteps[0].stepSounds[0];
        // A step is noticed by the front clip changing. This works with two clips that swap places
        // at each step; if the same clip stayed in front, the step would go uncounted.
        if (now != last)
            ++steps;
        last = now;
    }
    EXPECT_NEAR(r.look->HeadBobCycle() - cycleStart, 2 * 6 / 3.1f / 1.5f, 1e-3);
    EXPECT_NEAR(highest, 0.2325f * (1 - std::pow(0.98f, 250)), 0.005f);
    EXPECT_NEAR(steps, 2 * (r.look->HeadBobCycle() - cycleStart), 1.01) << "a step every half cycle";

    // Standing still, the bob fades out.
    Push(InputEvent::FingerUp(1, At(*r.joystick)));
    Steps(400);
    EXPECT_NEAR(r.camera->LocalPosition().y, 0, 0.002f);
}

TEST_F(FP_ControllerTest, RecoilTurnsTheBodyAsFarAtEveryFrameRate)
{
    std::vector<float> turned;
    for (float fps : {30.0f, 60.0f, 240.0f})
    {
        Rig r = MakePlayer({0, 1.1f, 3.0f * turned.size()});
        Steps(5);
        float dt = 1 / fps;
        float yaw = Yaw(r.object->GetTransform());
        r.look->GiveRecoil(4);
        Frames(1, dt);
        EXPECT_NEAR(LocalPitch(*r.head), -4, 1e-3) << "the view lifts by the whole kick at once";
        if (fps == 60.0f)
        {
            // The remainder brings the yaw difference into -180 to 180, so crossing 0 does not
            // read as nearly 360. The absolute value accepts a turn to either side. Here 0.1 x 4 =
            // 0.4.
            EXPECT_NEAR(std::abs(std::remainder(Yaw(r.object->GetTransform()) - yaw, 360.0f)), 0.4f, 1e-3)
                << "a tenth of the recoil left in the first frame";
        }
        EXPECT_EQ(r.look->Pitch(), 0) << "the kick never enters the pitch";
        // The recoil falls by 15 a second, so 4 is gone after 0.267 s. Rounding 0.27 s up and
        // adding two frames gives 11 frames at 30 fps, 19 at 60 and 67 at 240.
        Frames(static_cast<int>(std::ceil(0.27f / dt)) + 2, dt);
        EXPECT_EQ(r.look->CurrentRecoil(), 0) << "worn off after 4 / 15 s";
        EXPECT_NEAR(LocalPitch(*r.head), 0, 1e-3);
        float d = Yaw(r.object->GetTransform()) - yaw;
        turned.push_back(std::abs(std::remainder(d, 360.0f)));
        Destroy(*r.object);
        Frames(1);
    }
    // A tenth of the recoil left at each 1/60 s as it falls by 0.25 a frame:
    // 0.1 x (4 + 3.75 + ... + 0.25) = 3.4, at every rate.
    for (float t : turned)
        EXPECT_NEAR(t, 3.4f, 1e-3);
}

TEST_F(FP_ControllerTest, PitchStaysWithinSixtyDegrees)
{
    Rig r = MakePlayer();
    glm::vec2 start = r.lookPad->GetRect().Center();
    Push(InputEvent::FingerDown(2, Px(start)));
    Frames(1);
    for (int i = 1; i <= 30; ++i)
    {
        Push(InputEvent::FingerMove(2, Px(start + glm::vec2(0, -400.0f * i))));
        Frames(1);
    }
    EXPECT_FLOAT_EQ(r.look->Pitch(), 60);
    EXPECT_NEAR(LocalPitch(*r.head), -60, 1e-3);
    for (int i = 1; i <= 60; ++i)
    {
        // Offsets count from the starting point, so the first move jumps from -12000 to +400. The
        // pitch then has to cross the full 120 degrees to the other limit.
        Push(InputEvent::FingerMove(2, Px(start + glm::vec2(0, 400.0f * i))));
        Frames(1);
    }
    EXPECT_FLOAT_EQ(r.look->Pitch(), -60);
}

// Lays no ground in its set-up, so each test must build its own floor before making the player.
class FP_ControllerGroundTest : public PlayerTest
{
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        Settings();
    }
    /// A box tilted down toward +Z by `degrees`.
    void Slope(glm::vec3 at, glm::vec3 size, float degrees)
    {
        Eng().BeginBuild();
        auto& box = Active().CreateObject("Slope");
        box.GetTransform().SetPosition(at);
        box.GetTransform().SetEulerAngles({degrees, 0, 0});
        box.AddComponent<BoxCollider>().size = size;
        Eng().EndBuild();
    }
    // The source's clip serves as the landing marker: a test sets it to null, and finding the
    // landing sound there later means a landing took place.
    AudioSource& LandSource(Rig& r) { return *r.object->GetComponent<AudioSource>(); }
    // Unlike the other fixture's joystick helper, this runs no steps after the drag, so the
    // caller's step count covers the walk from its start.
    void Forward(Rig& r)
    {
        Push(InputEvent::FingerDown(1, At(*r.joystick)));
        Frames(1, 0.02f);
        Push(InputEvent::FingerMove(1, At(*r.joystick, {0, -200})));
    }
};

TEST_F(FP_ControllerGroundTest, AFallOfThreeUnitsLandsOnceAndARampDoesNot)
{
    Ground();
    Ground({0, 2.5f, 0}, {4, 1, 4}); // a ledge 3 units high, its edge at z = 2
    Rig r = MakePlayer({0, 4.1f, 0});
    r.footSteps->landSound = AudioClip::Create("land", 1, 8000, std::vector<float>(80, 0.0f));
    Steps(20);
    LandSource(r).clip = nullptr; // arriving in the scene counts as a landing
    Forward(r);
    Steps(50);
    EXPECT_LT(r.object->GetTransform().Position().y, 1.5f) << "fell off the ledge";
    EXPECT_EQ(LandSource(r).clip, r.footSteps->landSound);
    LandSource(r).clip = nullptr;
    Steps(50);
    EXPECT_EQ(LandSource(r).clip, nullptr) << "once";
}

TEST_F(FP_ControllerGroundTest, WalkingDownARampIsNoLanding)
{
    Ground();
    // The tilted box drops about 4.1 over its length, and its lower end sinks beneath the ground's
    // surface. The ramp therefore meets the ground without a lip to fall from.
    Slope({0, 1.5f, 6}, {4, 0.5f, 12}, 20);
    Rig r = MakePlayer({0, 4.6f, 2});
    r.footSteps->landSound = AudioClip::Create("land", 1, 8000, std::vector<float>(80, 0.0f));
    Steps(20);
    LandSource(r).clip = nullptr;
    Forward(r);
    // These steps last 3 s, enough at 6 units a second to leave the ramp near z 11.6 and pass 14.
    Steps(150);
    EXPECT_GT(r.object->GetTransform().Position().z, 14) << "walked down onto the ground";
    EXPECT_EQ(LandSource(r).clip, nullptr);
}

TEST_F(FP_ControllerGroundTest, ASteepSlopeSlidesAtTwoUnitsASecondWithoutSteering)
{
    Ground();
    Slope({0, 4, 4}, {6, 1, 12}, 60);
    Rig r = MakePlayer({0, 6.5f, 3});
    Steps(30);
    ASSERT_TRUE(r.controller->IsSliding());
    Push(InputEvent::FingerDown(1, At(*r.joystick)));
    Frames(1, 0.02f);
    Push(InputEvent::FingerMove(1, At(*r.joystick, {200, 0}))); // steering right does nothing
    Steps(2);
    glm::vec3 from = r.object->GetTransform().Position();
    Steps(10);
    // Ten steps of 0.02 s make the 0.2 s that turns the distance into a speed.
    glm::vec3 d = (r.object->GetTransform().Position() - from) / 0.2f;
    EXPECT_TRUE(r.controller->IsSliding());
    EXPECT_NEAR(std::abs(d.x), 0, 0.05f);
    EXPECT_GT(d.z, 0) << "down the slope";
    // The speed is taken along the slope, from z and y together. At 60 degrees, 2 units a second
    // is about 1 forward and 1.73 down.
    EXPECT_NEAR(glm::length(glm::vec2(d.z, d.y)), 2, 0.3f);
}

TEST_F(FP_ControllerTest, CameraSensitivityScalesTheLookPad)
{
    std::vector<float> pitch;
    for (float sensitivity : {1.0f, 0.5f})
    {
        GameSettingManager::Instance()->SetCameraSensitivity(sensitivity);
        Rig r = MakePlayer();
        glm::vec2 start = r.lookPad->GetRect().Center();
        Push(InputEvent::FingerDown(2, Px(start)));
        Frames(1);
        // The drag is kept to 120 in all so that the pitch stays clear of its 60 degree limit; a
        // clamped value would spoil the comparison of the two sensitivities.
        for (int i = 1; i <= 10; ++i)
        {
            Push(InputEvent::FingerMove(2, Px(start + glm::vec2(0, -12.0f * i))));
            Frames(1);
        }
        Push(InputEvent::FingerUp(2, Px(start + glm::vec2(0, -120))));
        // Any turning still under way after the finger lifts has these frames to finish, so the
        // final pitch is what gets compared.
        Frames(60);
        pitch.push_back(r.look->Pitch());
        Destroy(*r.object);
        // The look pad is destroyed separately from the player, so the next rig starts without the
        // old pad beside its own.
        Destroy(r.lookPad->Owner());
        Frames(1);
    }
    // Guards the ratio below, which two pitches of 0 would also satisfy.
    EXPECT_GT(pitch[0], 5);
    EXPECT_NEAR(pitch[1], pitch[0] * 0.5f, 1e-3);
}
