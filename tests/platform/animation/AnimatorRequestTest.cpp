/*
 * Asks animators for states straight from code and checks the state name, normalized time, fade
 * flag and fired events that follow. Weapon() builds a fresh controller per call, with no
 * transitions, so states change only by request, by release or by Rebind. Requests show in the
 * state name and time at once, while events need a frame to run, which is why frames pass before
 * `fired` is read.
 */
#include "AnimatorFixture.h"

#include "platform/core/Time.h"

using namespace engine;

namespace
{
// Shot and Step sit at time 0, so a start, a restart or a new pass of the loop leaves a name.
// Idle, Walk and Fire last 1 s, which makes their normalized time equal to seconds played.
std::shared_ptr<AnimatorController> Weapon()
{
    auto fire = std::make_shared<AnimationClip>("Fire", 1, false);
    fire->AddEvent(0, "Shot");
    auto walk = std::make_shared<AnimationClip>("Walk", 1, true);
    walk->AddEvent(0, "Step");
    auto controller = std::make_shared<AnimatorController>("Weapon");
    controller->AddFloat("ReloadSpeed", 1).AddBool("Aiming");
    auto& base = controller->AddLayer("Base");
    base.AddState("Idle", std::make_shared<AnimationClip>("Idle", 1, true));
    base.AddState("Walk", walk);
    base.AddState("Fire", fire);
    base.AddState("Reload", std::make_shared<AnimationClip>("Reload", 2, false))
        .SpeedParameter("ReloadSpeed");
    base.AddState("RunIdle", std::make_shared<AnimationClip>("RunIdle", 1, true)).ReleaseTo("Idle", 0.1f);
    return controller;
}
} // namespace

TEST_F(AnimatorTest, RequestingAOneShotRestartsItAndThePlayingLoopChangesNothing)
{
    auto& animator = Make(Weapon());
    Record(animator, {"Shot", "Step"});

    animator.Play("Walk");
    Seconds(0.3);
    // Neither repeat gives a start time, so the loop keeps its 0.3 and Step is not fired again.
    animator.Play("Walk");
    animator.CrossFade("Walk", 0.2f);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_NEAR(animator.GetNormalizedTime(), 0.3f, 1e-4f);
    EXPECT_EQ(fired, (std::vector<std::string>{"Step"}));

    fired.clear();
    animator.CrossFade("Fire", 0.1f);
    Seconds(0.3);
    animator.CrossFade("Fire", 0.1f);
    EXPECT_TRUE(animator.IsInTransition()); // the old shot fades out under the new one
    EXPECT_EQ(animator.GetNormalizedTime(), 0);
    Seconds(0.3);
    animator.Play("Fire");
    Frames(1);
    // One shot for the first CrossFade, one for its repeat and one for Play.
    EXPECT_EQ(fired, (std::vector<std::string>{"Shot", "Shot", "Shot"}));

    // An explicit time always places the state there.
    animator.Play("Walk", 0, 0.5f);
    EXPECT_FLOAT_EQ(animator.GetNormalizedTime(), 0.5f);
}

TEST_F(AnimatorTest, AHeldStateFallsBackWhenNoLongerRequested)
{
    auto& animator = Make(Weapon());
    for (int i = 0; i < 10; ++i)
    {
        // Repeats must not restart the 0.1 s fade, or it would still be running after the loop.
        animator.CrossFade("RunIdle", 0.1f); // as a sprint check does each frame
        Frames(1);
    }
    EXPECT_EQ(animator.GetCurrentStateName(), "RunIdle");
    EXPECT_FALSE(animator.IsInTransition());
    // The first frame without a request starts the 0.1 s fade to Idle.
    Frames(1);
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
    EXPECT_TRUE(animator.IsInTransition());
    Seconds(0.1);
    EXPECT_FALSE(animator.IsInTransition());
}

TEST_F(AnimatorTest, SpeedParameterAnimatorSpeedAndTimeScale)
{
    auto& scaled = Make(Weapon(), "scaled");
    auto& unscaled = Make(Weapon(), "unscaled");
    unscaled.updateMode = Animator::UpdateMode::UnscaledTime;
    Record(scaled, {"Step"});
    Record(unscaled, {"Step"});

    // Reload is 2 s long; at "ReloadSpeed" 2 and animator speed 0.5 it plays at its own pace.
    scaled.SetFloat("ReloadSpeed", 2);
    scaled.speed = 0.5f;
    scaled.Play("Reload");
    Seconds(0.5);
    // 0.5 s x 2 x 0.5 plays 0.5 s of the clip, a quarter of its 2 s.
    EXPECT_NEAR(scaled.GetNormalizedTime(), 0.25f, 1e-4f);

    // Time scale 0: the game-time animator stands, fades stay where they are, events wait.
    scaled.speed = 1;
    scaled.CrossFade("Walk", 0.2f);
    unscaled.Play("Walk", 0, 0.5f);
    Time::SetTimeScale(0);
    Seconds(1);
    EXPECT_EQ(scaled.GetNormalizedTime(), 0);
    EXPECT_TRUE(scaled.IsInTransition());
    EXPECT_NEAR(unscaled.GetNormalizedTime(), 1.5f, 1e-4f);
    // Both animators record into `fired`, so a single entry also proves that the scaled walk's
    // Step at time 0 is still waiting.
    EXPECT_EQ(fired, (std::vector<std::string>{"Step"})); // the unscaled walk's second pass
    Time::SetTimeScale(1);
    Seconds(0.25);
    EXPECT_FALSE(scaled.IsInTransition());
}

TEST_F(AnimatorTest, RebindReturnsToTheMachineDefaults)
{
    auto fire = std::make_shared<AnimationClip>("Fire", 1, false);
    fire->AddCurve("Slide/localPosition.z", AnimationCurve::Constant(-0.05f));
    auto controller = Weapon();
    controller->AddTrigger("Reload");
    controller->AddLayer("Slide").AddState("Rest", std::make_shared<AnimationClip>("Rest", 1, true));
    controller->AddLayer("Upper").AddState("Kick", fire);
    auto& animator = Make(controller, "gun");
    Record(animator, {"Step", "Shot"});
    auto& slide = Active().CreateObject("Slide", &animator.GetTransform());
    // Set before the first frame, so z 0.02 is the rest value that Rebind must bring back after
    // the Upper layer has driven it to -0.05.
    slide.GetTransform().SetLocalPosition({0, 0.1f, 0.02f});

    Frames(1);
    EXPECT_FLOAT_EQ(slide.GetTransform().LocalPosition().z, -0.05f);
    animator.SetFloat("ReloadSpeed", 3);
    animator.SetBool("Aiming", true);
    animator.SetTrigger("Reload");
    animator.SetLayerWeight(1, 0.5f);
    animator.Play("Walk");
    Seconds(0.4);

    // No frame runs after this: the state, the parameters and the slide's position are all back
    // when the call returns.
    animator.Rebind();
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
    EXPECT_EQ(animator.GetNormalizedTime(), 0);
    EXPECT_FLOAT_EQ(animator.GetFloat("ReloadSpeed"), 1);
    EXPECT_FALSE(animator.GetBool("Aiming"));
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 0.5f); // weights are the scripts'
    EXPECT_FLOAT_EQ(slide.GetTransform().LocalPosition().z, 0.02f);
    EXPECT_FLOAT_EQ(slide.GetTransform().LocalPosition().y, 0.1f);
}
