/*
 * Checks how an animator moves between states, by CrossFade from code or by transitions that the
 * controller takes itself when their conditions, exit time and interrupt rule allow it. The tests
 * build small controllers, set parameters, step time and read the current state, its normalized
 * time or a bound float. The current state is the one being faded to, so its name changes when a
 * fade starts and not when it ends. Several checks depend on exact step lengths, so changing a
 * clip length or a step means working the numbers out again.
 */
#include "AnimatorFixture.h"

#include <functional>

using namespace engine;

TEST_F(AnimatorTest, CrossFadeBlendsByTimeAndLeavesUnanimatedPropertiesAlone)
{
    // A drives x to 0 and y to 4; B drives x to 10 and leaves y alone.
    auto a = Clip("A", 1, true);
    // Constant curves make the blended value depend on the fade's weight alone, not on where the
    // clips are.
    a->AddCurve("x", AnimationCurve::Constant(0)).AddCurve("y", AnimationCurve::Constant(4));
    auto controller = std::make_shared<AnimatorController>("Blend");
    auto& base = controller->AddLayer("Base");
    base.AddState("A", a);
    base.AddState("B", Hold("B", "x", 10));
    auto& animator = Make(controller);
    float x = -1, y = -1;
    animator.BindFloat("x", [&](float v) { x = v; });
    // The last argument is y's rest value, which stands in for y in a state that has no curve for
    // it.
    animator.BindFloat(
        "y", [&](float v) { y = v; }, 1);

    Frames(1);
    EXPECT_FLOAT_EQ(y, 4);
    animator.CrossFade("B", 0.5f);
    EXPECT_EQ(animator.GetCurrentStateName(), "B");
    Seconds(0.25);
    EXPECT_TRUE(animator.IsInTransition());
    // 0.25 s of a 0.5 s fade is a weight of one half: 0 x 0.5 + 10 x 0.5 = 5.
    EXPECT_NEAR(x, 5, 1e-3f);
    EXPECT_NEAR(y, 2.5f, 1e-3f); // half of A's 4, half of y's rest value 1
    Seconds(0.25);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_FLOAT_EQ(x, 10);
    // The end of the fade leaves y at its rest value; from then on the animator no longer writes
    // it.
    EXPECT_NEAR(y, 1, 1e-3f);
    // Nothing that plays animates y now: a script's value stays.
    y = 7;
    Seconds(0.5);
    EXPECT_FLOAT_EQ(y, 7);
}

TEST_F(AnimatorTest, ATriggerIsConsumedByTheTransitionThatUsesIt)
{
    auto controller = std::make_shared<AnimatorController>("Gun");
    controller->AddTrigger("Fire");
    auto& base = controller->AddLayer("Base");
    base.AddState("Idle", Clip("Idle", 1, true));
    base.AddState("Fire", Clip("Fire", 0.2f, false));
    base.AddTransition("Idle", "Fire").If("Fire");
    base.AddTransition("Fire", "Idle").ExitTime(1);
    auto& animator = Make(controller);

    animator.SetTrigger("Fire");
    Frames(1);
    EXPECT_EQ(animator.GetCurrentStateName(), "Fire");
    // Fire lasts 0.2 s and leaves at exit time 1, so 0.3 s is enough to be back in Idle.
    Seconds(0.3);
    // Back in Idle, and the used trigger does not fire a second shot.
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
    Seconds(0.5);
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle");

    // A trigger that nothing takes waits; ResetTrigger withdraws it.
    animator.Play("Fire");
    // No way out of Fire uses this trigger, so without the reset it would still be set on the
    // return to Idle and open the way to Fire again.
    animator.SetTrigger("Fire");
    animator.ResetTrigger("Fire");
    Seconds(0.5);
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, ConditionsOnEachParameterKind)
{
    struct Case
    {
        const char* name;
        std::function<void(AnimatorTransition&)> condition;
        std::function<void(Animator&)> miss;
        std::function<void(Animator&)> hit;
    };
    // Most misses sit on the limit itself, such as 4 against "greater than 4", which pins the
    // comparisons as strict.
    const Case cases[] = {
        {"bool true", [](auto& t) { t.If("Running"); }, [](auto& a) { a.SetBool("Running", false); },
         [](auto& a) { a.SetBool("Running", true); }},
        {"bool false", [](auto& t) { t.IfNot("Stunned"); }, [](auto& a) { a.SetBool("Stunned", true); },
         [](auto& a) { a.SetBool("Stunned", false); }},
        {"float greater", [](auto& t) { t.Greater("Speed", 4); }, [](auto& a) { a.SetFloat("Speed", 4); },
         [](auto& a) { a.SetFloat("Speed", 4.5f); }},
        {"float less", [](auto& t) { t.Less("Speed", 1); }, [](auto& a) { a.SetFloat("Speed", 1); },
         [](auto& a) { a.SetFloat("Speed", 0.5f); }},
        {"int equals", [](auto& t) { t.Equals("Weapon", 3); }, [](auto& a) { a.SetInteger("Weapon", 2); },
         [](auto& a) { a.SetInteger("Weapon", 3); }},
        {"int greater", [](auto& t) { t.Greater("Weapon", 3); }, [](auto& a) { a.SetInteger("Weapon", 3); },
         [](auto& a) { a.SetInteger("Weapon", 4); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto controller = std::make_shared<AnimatorController>(c.name);
        // The defaults must not meet a condition early: Stunned starts true for the IfNot case,
        // and Speed 2 is neither above 4 nor below 1.
        controller->AddBool("Running").AddBool("Stunned", true).AddFloat("Speed", 2).AddInt("Weapon");
        auto& base = controller->AddLayer("Base");
        base.AddState("Idle", Clip("Idle", 1, true));
        base.AddState("Other", Clip("Other", 1, true));
        c.condition(base.AddTransition("Idle", "Other"));
        auto& animator = Make(controller, c.name);
        // The miss is set before the first frame, so Idle has to hold through two updates before
        // the hit opens the way on the very next one.
        c.miss(animator);
        Frames(2);
        EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
        c.hit(animator);
        Frames(1);
        EXPECT_EQ(animator.GetCurrentStateName(), "Other");
    }
}

TEST_F(AnimatorTest, ExitTimeOnALoopIsCheckedAtEachPassThroughIt)
{
    // Idle loops in 1 s; it may leave at the half of a pass once "Bored" holds. Set at 0.7 s,
    // the way opens at 1.5 s, and Fidget has played 0.2 s at 1.7 s at any frame rate.
    for (float frame : {0.1f, 1.0f / 60, 0.85f})
    {
        SCOPED_TRACE(frame);
        auto controller = std::make_shared<AnimatorController>("Idle");
        controller->AddBool("Bored");
        auto& base = controller->AddLayer("Base");
        base.AddState("Idle", Clip("Idle", 1, true));
        base.AddState("Fidget", Clip("Fidget", 1, false));
        base.AddTransition("Idle", "Fidget").If("Bored").ExitTime(0.5f);
        auto& animator = Make(controller);

        // 0.85 is never used as a step; it selects the coarse case, which goes to 0.7 s in one
        // frame and on to 1.7 s in another.
        Seconds(0.7, frame == 0.85f ? 0.7f : frame);
        animator.SetBool("Bored", true);
        if (frame == 0.85f)
        {
            Frames(1, 1.0f); // 0.7 s to 1.7 s in one frame
        }
        else
        {
            Seconds(0.7, frame);
            EXPECT_EQ(animator.GetCurrentStateName(), "Idle"); // at 1.4 s
            Seconds(0.3, frame);
        }
        EXPECT_EQ(animator.GetCurrentStateName(), "Fidget");
        // The time beyond the exit point is carried over: 1.7 - 1.5 = 0.2 s, even when one long
        // frame spans the crossing. Starting Fidget at 0 on the frame that notices the crossing
        // would make the result depend on the frame rate.
        EXPECT_NEAR(animator.GetNormalizedTime(), 0.2f, 1e-4f);
        Destroy(animator.Owner());
        Frames(1);
    }
}

TEST_F(AnimatorTest, ATransitionWaitsForAFadeUnlessItCanInterrupt)
{
    for (bool canInterrupt : {false, true})
    {
        SCOPED_TRACE(canInterrupt);
        auto controller = std::make_shared<AnimatorController>("Hit");
        controller->AddTrigger("Hit");
        auto& base = controller->AddLayer("Base");
        base.AddState("Idle", Clip("Idle", 1, true));
        base.AddState("Walk", Clip("Walk", 1, true));
        base.AddState("Hit", Clip("Hit", 1, false));
        base.AddAnyStateTransition("Hit").If("Hit").CanInterrupt(canInterrupt);
        auto& animator = Make(controller);

        Frames(1);
        animator.CrossFade("Walk", 0.5f);
        animator.SetTrigger("Hit");
        // Still inside the 0.5 s fade, so the two settings differ here: Hit has cut in, or Walk is
        // still the current state.
        Seconds(0.25);
        EXPECT_EQ(animator.GetCurrentStateName(), canInterrupt ? "Hit" : "Walk");
        // 0.75 s in all is past the fade. The trigger was kept while it waited, so Hit is now
        // reached in both rounds, and no transition leads out of it.
        Seconds(0.5);
        EXPECT_EQ(animator.GetCurrentStateName(), "Hit");
        Destroy(animator.Owner());
        Frames(1);
    }
}

TEST_F(AnimatorTest, FadingBackToALoopPicksItUpWhereItIs)
{
    // The walk's x runs 0 to 1 over its second. Left at 0.6 s and asked for again at 0.7 s,
    // it goes on from 0.7 rather than from its start.
    auto walk = Clip("Walk", 1, true);
    walk->AddCurve("x", {{0, 0}, {1, 1}});
    auto controller = std::make_shared<AnimatorController>("Walker");
    auto& base = controller->AddLayer("Base");
    base.AddState("Walk", walk);
    base.AddState("Hit", Hold("Hit", "x", 0, false));
    auto& animator = Make(controller);
    float x = -1;
    animator.BindFloat("x", [&](float v) { x = v; });

    Frames(6, 0.1f);
    // The 0.4 s fade is still running 0.1 s later, when Walk is asked for again, so Walk is fading
    // out and not yet gone.
    animator.CrossFade("Hit", 0.4f);
    Frames(1, 0.1f);
    animator.CrossFade("Walk", 0.2f);
    // Walk kept running while it faded out: 0.6 + 0.1 = 0.7.
    EXPECT_NEAR(animator.GetNormalizedTime(), 0.7f, 1e-4f);
    Frames(2, 0.1f);
    // The 0.2 s fade is over, so Hit's 0 no longer weighs in and x is the walk's own time, 0.7 +
    // 0.2. A walk restarted by the request would give 0.2.
    EXPECT_NEAR(x, 0.9f, 1e-4f);
}

TEST_F(AnimatorTest, AWayFromAnyStateIntoThePlayingStateNeedsATrigger)
{
    // While "Dead" holds, the way into "Death" must not restart the fall at every update.
    auto controller = std::make_shared<AnimatorController>("Zombie");
    controller->AddBool("Dead");
    auto& base = controller->AddLayer("Base");
    base.AddState("Walk", Clip("Walk", 1, true));
    base.AddState("Death", Clip("Death", 1, false));
    // The bool stays true, so this condition also holds while Death itself is playing.
    base.AddAnyStateTransition("Death").If("Dead").Duration(0.1f);
    auto& animator = Make(controller);

    animator.SetBool("Dead", true);
    Seconds(0.5);
    EXPECT_EQ(animator.GetCurrentStateName(), "Death");
    // The tolerance leaves room for the frame that takes the transition. Restarting at every
    // update would keep the time near 0.
    EXPECT_NEAR(animator.GetNormalizedTime(), 0.5f, 0.02f);
}
