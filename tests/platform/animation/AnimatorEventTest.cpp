#include "AnimatorFixture.h"

using namespace engine;

namespace
{
/// How a run of game time is cut into frames.
struct Pace
{
    const char* name;
    float frame;
};
const Pace kPaces[] = {
    {"10 fps", 1.0f / 10}, {"60 fps", 1.0f / 60}, {"240 fps", 1.0f / 240}, {"one long frame", 0}};
} // namespace

class AnimatorEventTest : public AnimatorTest
{
protected:
    /// Plays `seconds` of game time at the pace; a long frame covers it all at once.
    void Run(const Pace& pace, double seconds)
    {
        if (pace.frame == 0)
            Frames(1, static_cast<float>(seconds));
        else
            Seconds(seconds, pace.frame);
    }
};

TEST_F(AnimatorEventTest, EachEventFiresOncePerPassAtAnyFrameRate)
{
    // A 1 s loop with events at its start, a quarter and its end, played for 3.5 s: passes
    // begin at 0, 1, 2 and 3, end at 1, 2 and 3, and the end of a pass comes before the start
    // of the next at the same moment.
    const std::vector<std::string> loopExpected = {"Start", "Quarter", "End", "Start", "Quarter", "End",
                                                   "Start", "Quarter", "End", "Start", "Quarter"};
    // A one-shot with events at 0 and at its end, then an exit to a quiet idle.
    const std::vector<std::string> shotExpected = {"Begin", "Finish"};

    for (const Pace& pace : kPaces)
    {
        SCOPED_TRACE(pace.name);
        auto loop = Clip("Loop", 1, true);
        loop->AddEvent(0, "Start").AddEvent(0.25f, "Quarter").AddEvent(1, "End");
        auto loopController = std::make_shared<AnimatorController>("Loop");
        loopController->AddLayer("Base").AddState("Loop", loop);

        auto shot = Clip("Reload", 1, false);
        shot->AddEvent(1, "Finish").AddEvent(0, "Begin");
        auto shotController = std::make_shared<AnimatorController>("Shot");
        auto& base = shotController->AddLayer("Base");
        base.AddState("Reload", shot);
        base.AddState("Idle", Clip("Idle", 1, true));
        base.AddTransition("Reload", "Idle").ExitTime(1);

        auto& looping = Make(loopController, "loop");
        auto& oneShot = Make(shotController, "shot");
        std::vector<std::string> loopFired, shotFired;
        for (const char* name : {"Start", "Quarter", "End"})
            looping.AddEventHandler(name, [&loopFired, name] { loopFired.push_back(name); });
        for (const char* name : {"Begin", "Finish"})
            oneShot.AddEventHandler(name, [&shotFired, name] { shotFired.push_back(name); });

        Run(pace, 3.5);
        EXPECT_EQ(loopFired, loopExpected);
        EXPECT_EQ(shotFired, shotExpected);
        EXPECT_EQ(oneShot.GetCurrentStateName(), "Idle");
        EXPECT_NEAR(looping.GetNormalizedTime(), 3.5f, 1e-4f);

        Destroy(looping.Owner());
        Destroy(oneShot.Owner());
        Frames(1, 0.01f);
    }
}

TEST_F(AnimatorEventTest, ARequestFromAnEventTakesEffectAtItsMoment)
{
    // "Go" at 0.5 s fades to B; "Late" at 0.6 s belongs to the state that was left and never
    // fires; B's event 0.2 s into B fires at 0.7 s, and B has played 0.5 s at the end, however
    // the second is cut into frames.
    for (const Pace& pace : kPaces)
    {
        SCOPED_TRACE(pace.name);
        fired.clear();
        auto a = Clip("A", 1, true);
        a->AddEvent(0.5f, "Go").AddEvent(0.6f, "Late");
        auto b = Clip("B", 1, false);
        b->AddEvent(0.2f, "BStep");
        auto controller = std::make_shared<AnimatorController>("Chain");
        auto& base = controller->AddLayer("Base");
        base.AddState("A", a);
        base.AddState("B", b);
        auto& animator = Make(controller);
        Record(animator, {"Late", "BStep"});
        animator.AddEventHandler("Go",
                                 [this, &animator]
                                 {
                                     fired.push_back("Go");
                                     animator.CrossFade("B", 0.3f);
                                 });

        Run(pace, 1.0);
        EXPECT_EQ(fired, (std::vector<std::string>{"Go", "BStep"}));
        EXPECT_EQ(animator.GetCurrentStateName(), "B");
        EXPECT_NEAR(animator.GetNormalizedTime(), 0.5f, 1e-4f);
        EXPECT_FALSE(animator.IsInTransition());

        Destroy(animator.Owner());
        Frames(1, 0.01f);
    }
}

TEST_F(AnimatorEventTest, AStateFadingOutFiresNoMoreEvents)
{
    auto a = Clip("A", 1, true);
    a->AddEvent(0.5f, "A");
    auto b = Clip("B", 1, true);
    b->AddEvent(0.25f, "B");
    auto controller = std::make_shared<AnimatorController>("Fade");
    auto& base = controller->AddLayer("Base");
    base.AddState("A", a);
    base.AddState("B", b);
    auto& animator = Make(controller);
    Record(animator, {"A", "B"});

    Seconds(0.4);
    animator.CrossFade("B", 0.5f);
    // A plays on under the fade past its event at 0.5; only B speaks.
    Seconds(0.3);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_EQ(fired, (std::vector<std::string>{"B"}));
}

TEST_F(AnimatorEventTest, ALayerWithoutWeightPlaysSilently)
{
    auto base = Clip("Walk", 1, true);
    auto upper = Clip("Swing", 1, true);
    upper->AddEvent(0.5f, "Swing");
    auto controller = std::make_shared<AnimatorController>("Zombie");
    controller->AddLayer("Base").AddState("Walk", base);
    controller->AddLayer("Upper", 1).AddState("Swing", upper);
    auto& animator = Make(controller);
    Record(animator, {"Swing"});

    animator.SetLayerWeight(1, 0);
    Seconds(1);
    EXPECT_TRUE(fired.empty());
    animator.SetLayerWeight(1, 1);
    Seconds(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"Swing"}));
}

TEST_F(AnimatorEventTest, AOneShotRestartedFromItsOwnEndEventCountsEveryPass)
{
    // Shell by shell: "Insert" (0.5 s) ends with "Shell", whose handler asks for "Insert" again
    // until three shells are in, then for "End". The shells land at 0.5, 1 and 1.5 s, so at
    // 2 s "End" has played 0.5 s, at any frame rate.
    for (const Pace& pace : kPaces)
    {
        SCOPED_TRACE(pace.name);
        auto insert = Clip("Insert", 0.5f, false);
        insert->AddEvent(0.5f, "Shell");
        auto controller = std::make_shared<AnimatorController>("Shotgun");
        auto& base = controller->AddLayer("Base");
        base.AddState("Insert", insert);
        base.AddState("End", Clip("End", 1, false));
        auto& animator = Make(controller);
        int shells = 0;
        animator.AddEventHandler("Shell",
                                 [&] { animator.CrossFade(++shells < 3 ? "Insert" : "End", 0.01f); });

        Run(pace, 2.0);
        EXPECT_EQ(shells, 3);
        EXPECT_EQ(animator.GetCurrentStateName(), "End");
        EXPECT_NEAR(animator.GetNormalizedTime(), 0.5f, 1e-4f);

        Destroy(animator.Owner());
        Frames(1, 0.01f);
    }
}
