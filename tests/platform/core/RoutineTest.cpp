#include "EngineFixture.h"

#include "platform/core/Time.h"

#include <string>
#include <vector>

using namespace engine;

namespace
{
struct Host : Component
{
    std::vector<std::string> log;
};

Routine CoSteps(Host& h)
{
    h.log.push_back("first");
    co_await NextFrame();
    h.log.push_back("second");
    co_await Seconds(1);
    h.log.push_back("after 1s");
}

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

Routine CoStopsItself(Host& h, RoutineHandle* self)
{
    co_await NextFrame();
    h.log.push_back("a");
    self->Stop();
    h.log.push_back("b"); // the step goes on until its next wait
    co_await NextFrame();
    h.log.push_back("never");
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
    EXPECT_EQ(Eng().RoutineCount(), 0u);
}

TEST_F(EngineTest, DelayedCallsFollowGameTimeAndCancel)
{
    auto& host = Active().CreateObject("host").AddComponent<Host>();
    host.Invoke("Ping", 0.1f, [&] { host.log.push_back("ping"); });
    host.Invoke("Pong", 0.1f, [&] { host.log.push_back("pong"); });
    EXPECT_TRUE(host.IsInvoking("Ping"));
    host.CancelInvoke("Pong");
    Frames(5);
    EXPECT_TRUE(host.log.empty());
    Frames(2);
    EXPECT_EQ(host.log, (std::vector<std::string>{"ping"}));
    EXPECT_FALSE(host.IsInvoking("Ping"));
}
