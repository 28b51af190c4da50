/*
 * Runs coroutines on a Host component and tells from its log how far each has got. StartRoutine
 * runs the body up to its first wait before returning; later steps happen inside the fixture's
 * Frames and Seconds. Within a test, Seconds is that fixture method and steps the engine, while
 * within a coroutine it is the wait being awaited. Waits follow game time, so a time scale of 0
 * holds them.
 */
#include "EngineFixture.h"

#include "platform/core/Time.h"

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace
{
struct Host : Component
{
    std::vector<std::string> log;
};

// Waits for a frame and then for one second, so the last log entry tells which of the two waits it
// stands at.
Routine CoSteps(Host& h)
{
    h.log.push_back("first");
    co_await NextFrame();
    h.log.push_back("second");
    co_await Seconds(1);
    h.log.push_back("after 1s");
}

// Without the wait the child ends without ever suspending, so its parent has to go on within the
// same step.
Routine CoChild(Host& h, bool wait)
{
    h.log.push_back("child");
    if (wait)
        co_await Seconds(0.5);
    h.log.push_back("child end");
}

Routine CoParent(Host& h, bool wait)
{
    h.log.push_back("parent");
    co_await CoChild(h, wait);
    h.log.push_back("parent end");
}

Routine CoThrows(Host& h)
{
    h.log.push_back("before");
    co_await NextFrame();
    throw Exception("boom");
}

// Takes a pointer because the handle is assigned only when StartRoutine returns, after the first
// step has run. The opening wait puts Stop off until the handle is filled.
Routine CoStopsItself(Host& h, RoutineHandle* self)
{
    co_await NextFrame();
    h.log.push_back("a");
    self->Stop();
    h.log.push_back("b"); // the step goes on until its next wait
    co_await NextFrame();
    h.log.push_back("never");
}

Routine CoWaitATenth(Host& h)
{
    co_await Seconds(0.1);
    h.log.push_back("waited");
}
} // namespace

TEST_F(EngineTest, RoutineFirstStepRunsAtOnceAndWaitsFollowGameTime)
{
    auto& host = Active().CreateObject("host").AddComponent<Host>();
    host.StartRoutine(CoSteps(host));
    EXPECT_EQ(host.log, (std::vector<std::string>{"first"}));
    Frames(1);
    EXPECT_EQ(host.log.back(), "second");

    Time::SetTimeScale(0); // paused: the 1 s wait stands still
    Seconds(5);
    EXPECT_EQ(host.log.back(), "second");
    Time::SetTimeScale(1);
    // The wait began in the frame that logged "second". 59 frames make about 0.983 s, just short
    // of it; two more make about 1.017 s.
    Frames(59);
    EXPECT_EQ(host.log.back(), "second");
    Frames(2);
    EXPECT_EQ(host.log.back(), "after 1s");
}

TEST_F(EngineTest, AwaitedRoutineRunsAtOnceAndResumesItsParent)
{
    auto& host = Active().CreateObject("host").AddComponent<Host>();
    host.StartRoutine(CoParent(host, false));
    EXPECT_EQ(host.log, (std::vector<std::string>{"parent", "child", "child end", "parent end"}));

    host.log.clear();
    host.StartRoutine(CoParent(host, true));
    EXPECT_EQ(host.log, (std::vector<std::string>{"parent", "child"}));
    // 36 frames, past the child's wait of 30.
    Seconds(0.6);
    EXPECT_EQ(host.log, (std::vector<std::string>{"parent", "child", "child end", "parent end"}));
}

TEST_F(EngineTest, ExceptionEndsOnlyItsRoutineAndIsCounted)
{
    auto& host = Active().CreateObject("host").AddComponent<Host>();
    host.StartRoutine(CoThrows(host));
    host.StartRoutine(CoSteps(host));
    Frames(2);
    EXPECT_EQ(Eng().DispatchErrors(), 1);
    EXPECT_NE(Log::LastError().find("boom"), std::string::npos);
    // The second routine began its one-second wait in the first frame, so it ends within these 66
    // frames although its neighbour threw.
    Seconds(1.1);
    EXPECT_EQ(host.log.back(), "after 1s");
}

TEST_F(EngineTest, DeactivatingStopsRoutinesDisablingDoesNot)
{
    auto& object = Active().CreateObject("host");
    auto& host = object.AddComponent<Host>();
    auto a = host.StartRoutine(CoSteps(host));
    host.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(host.log.back(), "second");
    // Stops the routine for good: activating the object again does not resume it, and "after 1s"
    // is still missing two seconds later.
    object.SetActive(false);
    EXPECT_FALSE(a.IsRunning());
    object.SetActive(true);
    Seconds(2);
    EXPECT_EQ(host.log.back(), "second");
}

TEST_F(EngineTest, RoutineCanStopItself)
{
    auto& host = Active().CreateObject("host").AddComponent<Host>();
    RoutineHandle handle;
    handle = host.StartRoutine(CoStopsItself(host, &handle));
    Frames(3);
    EXPECT_EQ(host.log, (std::vector<std::string>{"a", "b"}));
    // The third frame would have logged "never"; a stopped routine is not only left unresumed but
    // also dropped from the engine's count.
    EXPECT_EQ(Eng().RoutineCount(), 0u);
}

TEST_F(EngineTest, DelayedCallsFollowGameTimeAndCancel)
{
    auto& host = Active().CreateObject("host").AddComponent<Host>();
    host.Invoke("Ping", 0.1f, [&] { host.log.push_back("ping"); });
    host.Invoke("Pong", 0.1f, [&] { host.log.push_back("pong"); });
    EXPECT_TRUE(host.IsInvoking("Ping"));
    host.CancelInvoke("Pong");
    // Five frames make about 0.083 s and seven about 0.117 s, so the 0.1 s call falls between the
    // two checks.
    Frames(5);
    EXPECT_TRUE(host.log.empty());
    Frames(2);
    EXPECT_EQ(host.log, (std::vector<std::string>{"ping"}));
    EXPECT_FALSE(host.IsInvoking("Ping"));
}

// A wait of a tenth of a second ends on the frame that reaches it, at any common frame rate: the
// float frame times fall a little short of the exact sum (five of 0.02f make 0.1 - 2.2e-9),
// which must not cost a frame more.
TEST_F(EngineTest, TimedWaitsEndOnTheFrameThatReachesThemAtAnyFrameRate)
{
    for (int fps : {20, 30, 50, 60, 100, 144, 240})
    {
        SCOPED_TRACE(fps);
        auto& host = Active().CreateObject("host").AddComponent<Host>();
        host.StartRoutine(CoWaitATenth(host));
        host.Invoke("Call", 0.1f, [&host] { host.log.push_back("called"); });
        const float dt = 1.0f / static_cast<float>(fps);
        // Taking off 1e-9 keeps rounding noise from lifting a whole product to the next number: 50
        // fps gives 5 frames, while 144 fps gives 14.4 and so 15.
        const int frames = static_cast<int>(std::ceil(0.1 * fps - 1e-9));
        Frames(frames - 1, dt);
        EXPECT_TRUE(host.log.empty());
        Frames(1, dt);
        EXPECT_EQ(host.log.size(), 2u) << "due after " << frames << " frames";
        // Clears the host away before the next rate; the extra frame is what lets the destruction
        // take effect.
        Destroy(host.Owner());
        Frames(1, dt);
    }
}
