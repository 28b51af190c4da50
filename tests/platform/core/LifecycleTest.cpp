/*
 * Steps a real engine frame by frame and checks the order in which components, scenes, loads and
 * events act. Probe components append labelled steps to the shared list g_Steps, the scene
 * callbacks write to the same list, and the tests compare it with the exact sequence expected. The
 * list outlives each test, so a test that reads it clears it first. Requests such as Destroy and
 * LoadScene are carried out inside a following Frames call, which is why the checks stand on
 * either side of one.
 */
#include "EngineFixture.h"

#include "platform/core/Event.h"

#include <atomic>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace
{
std::vector<std::string> g_Steps;

// Lists every lifecycle callback under its label but merely counts OnFrame, so the last entry of
// g_Steps stays a lifecycle step however many frames have run.
struct Probe : Component
{
    std::string label;
    int value = 0;
    // Starts at -1, which is neither the default value 0 nor the 7 a prefab sets, so a callback
    // that never ran can be told from one that ran too early.
    int valueAtCreate = -1;
    int frames = 0;
    void OnCreate() override
    {
        valueAtCreate = value;
        g_Steps.push_back(label + ".create");
    }
    void OnEnable() override { g_Steps.push_back(label + ".enable"); }
    void OnStart() override { g_Steps.push_back(label + ".start"); }
    void OnFrame() override { ++frames; }
    void OnDisable() override { g_Steps.push_back(label + ".disable"); }
    void OnDestroy() override { g_Steps.push_back(label + ".destroy"); }
};

struct Thrower : Component
{
    int frames = 0;
    void OnFrame() override
    {
        // Counted before the throw, so the number shows how often the engine made the call, not
        // how often it succeeded.
        ++frames;
        throw Exception("frame fault");
    }
};
} // namespace

// The builder sets value to 7 after AddComponent has returned. A valueAtCreate of 7 therefore
// shows that OnCreate waited for the builder to finish; run inside AddComponent, it would have
// read 0. OnStart waits longer still, until the first frame.
TEST_F(EngineTest, BuildScopeRunsCreationAfterFieldsAreSet)
{
    g_Steps.clear();
    Prefab prefab{"probe",
                  [](Scene& s) -> GameObject&
                  {
                      auto& o = s.CreateObject("probe");
                      auto& p = o.AddComponent<Probe>();
                      p.label = "p";
                      p.value = 7;
                      return o;
                  }};
    auto& object = Eng().Instantiate(prefab);
    auto* probe = object.GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->valueAtCreate, 7);
    EXPECT_EQ(g_Steps, (std::vector<std::string>{"p.create", "p.enable"}));
    EXPECT_EQ(probe->frames, 0);
    Frames(1);
    EXPECT_EQ(g_Steps.back(), "p.start");
    EXPECT_EQ(probe->frames, 1);
}

// While the object is inactive not even OnCreate runs, and a passing frame does not change that.
// SetActive(true) then runs create and enable before it returns, with no frame needed.
TEST_F(EngineTest, InactiveObjectIsCreatedWhenFirstActivated)
{
    g_Steps.clear();
    Prefab prefab{"probe",
                  [](Scene& s) -> GameObject&
                  {
                      auto& o = s.CreateObject("probe");
                      o.SetActive(false);
                      o.AddComponent<Probe>().label = "p";
                      return o;
                  }};
    auto& object = Eng().Instantiate(prefab);
    Frames(1);
    EXPECT_TRUE(g_Steps.empty());
    object.SetActive(true);
    EXPECT_EQ(g_Steps, (std::vector<std::string>{"p.create", "p.enable"}));
    object.SetActive(false);
    EXPECT_EQ(g_Steps.back(), "p.disable");
}

// Once the frame has ended the object, a Ref can be tested as a bool or through Get, which gives
// nullptr; going through the arrow throws instead of following a null pointer.
TEST_F(EngineTest, RefEmptiesAtEndOfFrameAndUseIsAnError)
{
    auto& object = Active().CreateObject("x");
    Ref<GameObject> ref(object);
    Destroy(object);
    EXPECT_TRUE(ref); // destruction takes effect at the end of the frame
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_THROW(ref->Name(), MissingReference);
}

// One throw in each of three frames makes three dispatch errors. The thrower is called again after
// each fault rather than switched off, and the probe misses no frame.
TEST_F(EngineTest, FrameExceptionEndsOnlyThatCall)
{
    auto& thrower = Active().CreateObject("t").AddComponent<Thrower>();
    auto& probe = Active().CreateObject("p").AddComponent<Probe>();
    Frames(3);
    EXPECT_EQ(thrower.frames, 3);
    EXPECT_EQ(probe.frames, 3);
    EXPECT_EQ(Eng().DispatchErrors(), 3);
}

TEST_F(EngineTest, SceneChangeUnloadsBeforeTheNextSceneIsCreated)
{
    g_Steps.clear();
    // Makes a scene builder for one labelled Probe. The captured pointer stays valid because the
    // labels are string literals. The label is set after AddComponent, so an entry such as
    // "b.create" also shows that creation waits for the scene's builder to end.
    auto add = [](const char* label)
    { return [label](Scene& s) { s.CreateObject(label).AddComponent<Probe>().label = label; }; };
    Eng().RegisterScene("A", add("a"));
    Eng().RegisterScene("B", add("b"));
    Eng().sceneUnloaded.AddListener([](Scene& s) { g_Steps.push_back("unloaded " + s.Name()); });
    Eng().sceneLoaded.AddListener([](Scene& s) { g_Steps.push_back("loaded " + s.Name()); });

    auto& kept = Active().CreateObject("kept");
    kept.AddComponent<Probe>().label = "k";
    // Moves the object out of the scene that is about to be replaced, so the later change of scene
    // adds no "k" steps to the list.
    Eng().DontDestroyOnLoad(kept);

    Eng().LoadScene("A");
    Frames(2); // loads A, then starts it
    // Drops the steps of the setup and of loading A, leaving the list to hold the change to B
    // alone.
    g_Steps.clear();
    Eng().LoadScene("B");
    Frames(1);
    // One frame carries the whole change. There is no "b.start" yet, since a scene loaded in one
    // frame is started in the next.
    EXPECT_EQ(g_Steps, (std::vector<std::string>{"a.disable", "a.destroy", "unloaded A", "b.create",
                                                 "b.enable", "loaded B"}));
    EXPECT_EQ(Eng().ActiveScene().Name(), "B");
    EXPECT_NE(Eng().FindObjectOfType<Probe>(), nullptr);
    EXPECT_EQ(Eng().PersistentScene().ObjectCount(), 1u);
}

TEST_F(EngineTest, HeldAsyncLoadWaitsForActivation)
{
    Eng().RegisterScene("A", [](Scene& s) { s.CreateObject("a"); });
    auto load = Eng().LoadSceneAsync("A");
    // Must be cleared before the first frame, or the load could go live in it. While held, the
    // load reports 0.9 and waits; once the flag is set, one frame both activates the scene and
    // sets isDone.
    load->allowSceneActivation = false;
    Frames(1);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    Frames(10);
    EXPECT_EQ(Eng().ActiveScene().Name(), "");
    load->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(Eng().ActiveScene().Name(), "A");
}

// A builder's work beside the frames: the load is ready in the frame it always is and the
// frames go on while the work runs; the scene goes live after it has ended, in the order asked.
// A failure is logged and the scene goes live all the same. Outside a background load the work
// runs at once.
TEST_F(EngineTest, WorkBesideTheFramesEndsBeforeTheSceneGoesLive)
{
    std::promise<void> gate;
    // A shared_future can be copied into the builder and on into the work, which a plain future
    // cannot. The counter is a shared_ptr for the same reason: every copy must reach the same
    // number.
    std::shared_future<void> open = gate.get_future().share();
    auto baked = std::make_shared<std::atomic<int>>(0);
    Eng().RegisterScene("A",
                        [open, baked](Scene& s)
                        {
                            s.CreateObject("a");
                            Engine::Current().RunBeside(
                                [open, baked]
                                {
                                    open.wait();
                                    *baked = 1;
                                });
                            // Makes the order visible: 1 and then times 10 gives 10, whereas
                            // multiplying first would leave 0 and end at 1.
                            Engine::Current().RunBeside([baked] { *baked = *baked * 10; });
                            Engine::Current().RunBeside([] { throw std::runtime_error("no rays"); });
                        });
    auto load = Eng().LoadSceneAsync("A");
    load->allowSceneActivation = false;
    Frames(1);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    Frames(30);
    EXPECT_EQ(*baked, 0) << "still held by the gate";
    EXPECT_EQ(Eng().ActiveScene().Name(), "");
    // Released on a thread of its own a little later: the activating frame waits for the work.
    std::thread release(
        [&gate]
        {
            // The yield makes it likelier, not certain, that the frame is already waiting when the
            // gate opens; the checks below hold either way.
            std::this_thread::yield();
            gate.set_value();
        });
    load->allowSceneActivation = true;
    Frames(1);
    // The thread uses gate by reference, so it must end before gate does; a std::thread destroyed
    // unjoined would also end the program.
    release.join();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(Eng().ActiveScene().Name(), "A");
    EXPECT_EQ(*baked, 10) << "in the order asked";
    EXPECT_EQ(Log::ErrorCount(), 1) << "the failure is logged";
    Log::ResetCounters();

    bool now = false;
    Eng().RegisterScene("B", [&now](Scene&) { Engine::Current().RunBeside([&now] { now = true; }); });
    Eng().LoadScene("B");
    Frames(1);
    EXPECT_TRUE(now);
}

// The first listener removes the second and adds another while the event is being raised. The
// removed one is no longer called and the added one is not called yet, so raising 1 gives "first
// 1", "owned", "content". RemoveAllListeners later spares the persistent listener.
TEST_F(EngineTest, EventListenersChangeDuringRaiseAndDieWithOwner)
{
    Event<int> event;
    std::vector<std::string> calls;
    auto& owner = Active().CreateObject("owner");
    // Declared ahead of the first listener, which captures it by reference and reads the id only
    // when the event is raised, after it has been assigned.
    ListenerId second = 0;
    event.AddListener(
        [&](int v)
        {
            calls.push_back("first " + std::to_string(v));
            event.RemoveListener(second);
            event.AddListener([&](int w) { calls.push_back("late " + std::to_string(w)); });
        });
    second = event.AddListener([&](int) { calls.push_back("second"); });
    event.AddListener(owner, [&](int) { calls.push_back("owned"); });
    event.AddPersistentListener([&](int) { calls.push_back("content"); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "owned", "content"}));

    calls.clear();
    Destroy(owner);
    Frames(1);
    event.RemoveAllListeners();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"content"}));
}
