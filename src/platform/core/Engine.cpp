/*
 * Runs the world frame by frame. Scenes own the objects, while one flat list of components gives
 * the order in which their steps run, each through a dispatcher that logs exceptions instead of
 * letting them end the frame. Destruction and scene changes are requested at any time but carried
 * out at the end of a frame, since the steps may still be using the objects. Creation steps
 * likewise wait until the outermost build closes. Steps can change the lists being walked, so
 * walks go by index and removed components leave null slots until the frame's last action.
 */
#include "platform/core/Engine.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <chrono>
#include <exception>

namespace engine
{
namespace
{
// Set by the constructor and cleared at the very end of the destructor, so that steps sent during
// the teardown can still reach the engine.
Engine* g_Current = nullptr;

// Physics catch-up is capped so that a long frame does not snowball into longer ones.
constexpr int kMaxPhysicsStepsPerFrame = 8;
/// Timed waits and delayed calls are due this close to their time. Frame times are floats, so
/// their sum drifts from the exact figure: five frames of 0.02f come to 2.2e-9 s short of 0.1,
/// which would make a wait of 0.1 s at 50 frames a second last a sixth frame.
constexpr double kDueTolerance = 1e-6;
} // namespace

Engine::Engine()
{
    if (g_Current)
        throw Exception("Only one engine may exist at a time.");
    g_Current = this;
    Time::Reset();
    m_Persistent = std::make_unique<Scene>("DontDestroyOnLoad", true);
    m_Persistent->m_Live = true;
    // A nameless empty scene stands in until one is loaded, so that objects can be instantiated
    // before that.
    m_Active = std::make_unique<Scene>("");
    m_Active->m_Live = true;
}

Engine::~Engine()
{
    // Send the destruction steps of everything still alive, the active scene first.
    for (Scene* scene : {m_Active.get(), m_Persistent.get()})
    {
        // Only roots are marked here; marking goes down to the children by itself.
        for (auto& object : scene->m_Objects)
            if (object && !object->GetTransform().Parent())
                MarkDestroyed(*object);
    }
    DestroyPending();
    m_Routines.clear();
    m_Delayed.clear();
    // The work beside was queued by the build of the staged scene and may still use it, so it has
    // to end before that scene is freed.
    JoinBeside();
    m_Staged.reset();
    m_Active.reset();
    m_Persistent.reset();
    sceneLoaded.RemoveAllListeners();
    sceneUnloaded.RemoveAllListeners();
    StaticReset::RunAll();
    Time::Reset();
    Time::SetTimeScale(1);
    g_Current = nullptr;
}

Engine& Engine::Current()
{
    if (!g_Current)
        throw Exception("No engine is running.");
    return *g_Current;
}

bool Engine::Exists()
{
    return g_Current != nullptr;
}

// ---------------------------------------------------------------------------------------------
// Scenes

void Engine::RegisterScene(const std::string& name, std::function<void(Scene&)> build)
{
    // Registering a known name again replaces its builder.
    for (auto& [n, b] : m_SceneBuilders)
        if (n == name)
        {
            b = std::move(build);
            return;
        }
    m_SceneBuilders.emplace_back(name, std::move(build));
}

bool Engine::HasScene(const std::string& name) const
{
    return std::any_of(m_SceneBuilders.begin(), m_SceneBuilders.end(),
                       [&](auto& e) { return e.first == name; });
}

void Engine::LoadScene(const std::string& name)
{
    // Only notes the request; the change happens at the end of the frame. A second call before
    // then replaces the first, and a pending asynchronous load is dropped. The call blocks while
    // work beside the frames is still running.
    m_PendingLoad = name;
    m_PendingAsync.reset();
    JoinBeside();
    m_Staged.reset();
}

std::shared_ptr<AsyncLoad> Engine::LoadSceneAsync(const std::string& name)
{
    // Replaces an earlier asynchronous load, but not a plain one: that goes first, and this
    // follows in a later frame.
    m_PendingAsync = std::make_shared<AsyncLoad>();
    m_PendingAsync->sceneName = name;
    JoinBeside();
    m_Staged.reset();
    return m_PendingAsync;
}

void Engine::RunBeside(std::function<void()> work)
{
    // Work given during a staged build runs later on another thread, so it must not touch what the
    // frames change at the same time. At other times it runs right here, before the call returns.
    if (m_BuildingStaged)
        m_BesideQueue.push_back(std::move(work));
    else
        work();
}

void Engine::JoinBeside()
{
    if (!m_Beside.valid())
        return;
    // Waits for the work to end. Its error comes back as text, empty on success.
    if (std::string error = m_Beside.get(); !error.empty())
        Log::Error("The work beside the frames failed: {}", error);
}

void Engine::DontDestroyOnLoad(GameObject& object)
{
    GameObject* root = &object;
    // A tree is moved as a whole, so the climb goes to its root first.
    while (root->GetTransform().Parent())
        root = &root->GetTransform().Parent()->Owner();
    if (root->m_Scene == m_Persistent.get())
        return;
    MoveToScene(*root, *m_Persistent);
}

void Engine::MoveToScene(GameObject& object, Scene& target)
{
    Scene& source = *object.m_Scene;
    // The slot moved from stays behind as null instead of being erased, so walks over scene
    // objects have to skip null slots.
    for (auto& slot : source.m_Objects)
        if (slot.get() == &object)
        {
            target.m_Objects.push_back(std::move(slot));
            break;
        }
    object.m_Scene = &target;
    for (auto* child : object.GetTransform().Children())
        MoveToScene(child->Owner(), target);
}

void Engine::BuildInto(Scene& scene)
{
    // A builder that throws is logged and leaves the scene with what it had built so far; the load
    // goes on with that.
    for (auto& [name, build] : m_SceneBuilders)
        if (name == scene.Name())
        {
            // The target is not live yet, so no creation step runs until MakeLive.
            Dispatch(nullptr, ("build scene " + name).c_str(), [&build = build, &scene] { build(scene); });
            return;
        }
    Log::Error("Scene '{}' couldn't be loaded because it has not been added to the build.", scene.Name());
}

void Engine::MakeLive(Scene& scene)
{
    scene.m_Live = true;
    // The raised depth holds creation back until the whole scene is in the list, so that the first
    // creation step already finds all its neighbours.
    ++m_BuildDepth;
    for (std::size_t i = 0; i < scene.m_Objects.size(); ++i)
    {
        GameObject* object = scene.m_Objects[i].get();
        if (!object || object->IsDestroyed())
            continue;
        for (std::size_t k = 0; k < object->m_Components.size(); ++k)
            m_PendingCreate.push_back(object->m_Components[k].get());
    }
    EndBuild();
    std::erase_if(scene.m_Objects, [](auto& o) { return !o; });
}

void Engine::UnloadActive()
{
    for (auto& object : m_Active->m_Objects)
        if (object && !object->GetTransform().Parent())
            MarkDestroyed(*object);
    // Has to run while m_Active still points to the old scene, because the clearing of empty slots
    // goes through m_Active.
    DestroyPending();
    std::unique_ptr<Scene> old = std::move(m_Active);
    // The placeholder is in place before the event, so listeners have an active scene to build in.
    // The old one lives until the event is over.
    m_Active = std::make_unique<Scene>("");
    m_Active->m_Live = true;
    sceneUnloaded.Invoke(*old);
}

// Carries out at most one request per frame. A plain load is done in one go. An asynchronous one
// takes at least two frames: the first builds the scene aside while the old one stays active, a
// later one swaps them once activation is allowed.
void Engine::ChangeScenes()
{
    if (!m_PendingLoad.empty())
    {
        // Emptied before anything runs, so a load requested by the steps below is kept for the
        // next frame.
        std::string name = std::exchange(m_PendingLoad, {});
        // Tested before unloading, so an unknown name leaves the current scene as it is.
        if (!HasScene(name))
        {
            Log::Error("Scene '{}' couldn't be loaded because it has not been added to the build.", name);
            return;
        }
        UnloadActive();
        auto scene = std::make_unique<Scene>(name);
        Scene& ref = *scene;
        // The empty placeholder gives way to the new scene before its objects are built.
        m_Active = std::move(scene);
        BuildInto(ref);
        MakeLive(ref);
        sceneLoaded.Invoke(ref);
        return;
    }
    if (!m_PendingAsync)
        return;
    // A copy of the pointer keeps the load alive after m_PendingAsync is reset.
    auto load = m_PendingAsync;
    if (!m_Staged)
    {
        if (!HasScene(load->sceneName))
        {
            Log::Error("Scene '{}' couldn't be loaded because it has not been added to the build.",
                       load->sceneName);
            load->failed = true;
            m_PendingAsync.reset();
            return;
        }
        m_Staged = std::make_unique<Scene>(load->sceneName);
        // Makes RunBeside queue its work for as long as the builder runs.
        m_BuildingStaged = true;
        BuildInto(*m_Staged);
        m_BuildingStaged = false;
        if (!m_BesideQueue.empty())
        {
            // The queue moves into the task, which runs on its own thread. The first piece to
            // throw ends the rest, and its message is handed over by JoinBeside.
            m_Beside = std::async(std::launch::async,
                                  [work = std::exchange(m_BesideQueue, {})]() -> std::string
                                  {
                                      try
                                      {
                                          for (const auto& w : work)
                                              w();
                                      }
                                      catch (const std::exception& e)
                                      {
                                          return e.what();
                                      }
                                      return {};
                                  });
        }
        // Marks the scene as built but not active; 1 is set only after the swap.
        load->progress = 0.9f;
        return; // activation comes at the earliest in the next frame
    }
    if (!load->allowSceneActivation)
        return;
    // Held loads wait seconds for activation, which the work beside has to fill; only when it
    // has not ended by then does this frame wait for it.
    JoinBeside();
    // Reset before the new scene's creation steps run, so that a load they request is not lost.
    m_PendingAsync.reset();
    UnloadActive();
    m_Active = std::move(m_Staged);
    MakeLive(*m_Active);
    load->progress = 1;
    load->isDone = true;
    sceneLoaded.Invoke(*m_Active);
}

// ---------------------------------------------------------------------------------------------
// Creation, activity and destruction

void Engine::Register(Component& component)
{
    // The order of registration is the order in which steps run.
    m_Components.push_back(&component);
}

void Engine::Unregister(Component& component)
{
    // Erasing here would shift the entries under a walk in progress and make it skip one, so the
    // slot is only set to null and Compact removes it later.
    auto it = std::find(m_Components.begin(), m_Components.end(), &component);
    if (it != m_Components.end())
    {
        *it = nullptr;
        m_NeedsCompact = true;
    }
    // EndBuild would otherwise reach for a component that no longer exists.
    std::replace(m_PendingCreate.begin(), m_PendingCreate.end(), &component,
                 static_cast<Component*>(nullptr));
}

std::size_t Engine::ComponentCount() const
{
    return static_cast<std::size_t>(
        std::count_if(m_Components.begin(), m_Components.end(), [](auto* c) { return c; }));
}

// Decides when a new component is created: at the end of an open build, or at once in a live
// scene. In a scene that is not live it is left for MakeLive, and on an inactive object for the
// first activation.
void Engine::OnAttached(Component& component)
{
    if (m_BuildDepth > 0 || !component.Owner().GetScene().IsLive())
    {
        if (m_BuildDepth > 0)
            m_PendingCreate.push_back(&component);
        return;
    }
    if (component.Owner().ActiveInHierarchy())
        Create(component);
}

void Engine::EndBuild()
{
    // Inner builds only lower the count; the outermost runs the creation steps.
    if (--m_BuildDepth > 0)
        return;
    // Creation steps may build more; those join the end of the list.
    for (std::size_t i = 0; i < m_PendingCreate.size(); ++i)
    {
        Component* c = m_PendingCreate[i];
        // A step that instantiates something works through this same list in its own EndBuild and
        // clears it. The created flag keeps a component from being created twice, and the outer
        // loop then ends because it reads the size again.
        if (c && !c->m_Created && !c->m_Destroying && c->Owner().GetScene().IsLive() &&
            c->Owner().ActiveInHierarchy())
            Create(*c);
    }
    m_PendingCreate.clear();
}

GameObject& Engine::Instantiate(const Prefab& prefab, Transform* parent)
{
    BeginBuild();
    GameObject* object = nullptr;
    try
    {
        object = &prefab.build(*m_Active);
        // Attached before the build closes, so creation steps already see the parent.
        if (parent)
            object->GetTransform().SetParent(parent, false);
    }
    catch (...)
    {
        // Balances the count even on failure; otherwise it would stay above 0 and later components
        // would wait for their creation without end.
        EndBuild();
        throw;
    }
    EndBuild();
    return *object;
}

void Engine::Create(Component& c)
{
    // Set before the step, so that a change of activity inside OnCreate does not create the
    // component again.
    c.m_Created = true;
    Dispatch(&c, "OnCreate", [&] { c.OnCreate(); });
    // Asked again because OnCreate may have disabled the component or its object.
    if (!c.m_Destroying && c.IsActiveAndEnabled())
        SendEnable(c);
}

void Engine::SendEnable(Component& c)
{
    // The flag pairs the steps: OnEnable is not sent twice in a row, and OnDisable not without an
    // OnEnable before it.
    if (c.m_EnableSent)
        return;
    c.m_EnableSent = true;
    Dispatch(&c, "OnEnable", [&] { c.OnEnable(); });
}

void Engine::SendDisable(Component& c)
{
    if (!c.m_EnableSent)
        return;
    c.m_EnableSent = false;
    Dispatch(&c, "OnDisable", [&] { c.OnDisable(); });
}

// Sends the steps that follow from switching an object on or off. The caller passes the state from
// before the change; if an inactive parent makes the switch ineffective, both states are equal and
// nothing is sent.
void Engine::ActivityChanged(GameObject& object, bool wasActive)
{
    bool isActive = object.ActiveInHierarchy();
    if (wasActive == isActive || !object.GetScene().IsLive())
        return;
    // Walk the subtree; children whose own flag is off stay as they were.
    std::vector<GameObject*> stack{&object};
    while (!stack.empty())
    {
        GameObject* o = stack.back();
        stack.pop_back();
        if (o != &object && !o->ActiveSelf())
            continue; // a child switched off by itself keeps its state
        for (std::size_t i = 0; i < o->m_Components.size(); ++i)
        {
            Component& c = *o->m_Components[i];
            if (c.m_Destroying)
                continue;
            if (isActive)
            {
                if (m_BuildDepth > 0 && !c.m_Created)
                    continue; // created when the build closes
                // First activation: Create also sends OnEnable when the component is enabled.
                if (!c.m_Created)
                    Create(c);
                else if (c.m_Enabled)
                    SendEnable(c);
            }
            else
            {
                // Routines end with the object's activity, while disabling a single component goes
                // through EnabledChanged, which leaves them running.
                StopRoutines(c);
                SendDisable(c);
            }
            // A step may have changed the activity again; stop following this walk then.
            if (o->ActiveInHierarchy() != isActive)
                return;
        }
        for (auto* child : o->GetTransform().Children())
            stack.push_back(&child->Owner());
    }
}

void Engine::EnabledChanged(Component& c, bool was)
{
    // Before creation no step is due: Create looks at the enabled flag itself.
    if (!c.m_Created || c.m_Destroying)
        return;
    bool is = c.IsActiveAndEnabled();
    if (is && !was)
        SendEnable(c);
    else if (!is && was)
        SendDisable(c);
}

void Engine::MarkDestroyed(GameObject& object)
{
    // An object is queued once, however often it or a parent is destroyed.
    if (object.m_Destroyed)
        return;
    object.m_Destroyed = true;
    // Parents are queued before their children; DestroyPending relies on this order when it frees
    // from the back.
    m_ToDestroy.push_back(&object);
    for (auto* child : object.GetTransform().Children())
        MarkDestroyed(child->Owner());
}

void Engine::Destroy(GameObject& object)
{
    MarkDestroyed(object);
}

void Engine::Destroy(GameObject& object, float seconds)
{
    // The object may go before its time comes. The token shows that, so the pointer is not used
    // afterwards.
    m_DelayedDestroys.push_back({object.Token(), &object, Time::GameTime() + seconds});
}

void Engine::Destroy(Component& component)
{
    if (component.m_Destroying)
        return;
    // The component keeps running until the end of the frame. Asking twice queues it twice, which
    // DestroyPending sorts out.
    m_ComponentsToDestroy.push_back(&component);
}

void Engine::DestroyNow(GameObject& object)
{
    for (auto& c : object.m_Components)
    {
        // Set first, which makes the component count as inactive, so no further frame steps reach
        // it. Then come OnDisable and, if it was ever created, OnDestroy.
        c->m_Destroying = true;
        StopRoutines(*c);
        CancelInvoke(*c, {}, true);
        SendDisable(*c);
        if (c->m_Created)
            Dispatch(c.get(), "OnDestroy", [&] { c->OnDestroy(); });
    }
}

void Engine::DestroyPending()
{
    for (std::size_t i = 0; i < m_ComponentsToDestroy.size(); ++i)
    {
        Component* c = m_ComponentsToDestroy[i];
        // A second entry for a component already freed is skipped here: its address is gone from
        // the list, so the pointer is compared but not followed.
        if (std::find(m_Components.begin(), m_Components.end(), c) == m_Components.end())
            continue;
        c->m_Destroying = true;
        StopRoutines(*c);
        CancelInvoke(*c, {}, true);
        SendDisable(*c);
        if (c->m_Created)
            Dispatch(c, "OnDestroy", [&] { c->OnDestroy(); });
        auto& list = c->Owner().m_Components;
        // Frees the component, so it has to be the last use of c.
        std::erase_if(list, [c](auto& p) { return p.get() == c; });
    }
    m_ComponentsToDestroy.clear();

    // OnDestroy may destroy more objects; the loop goes on until no new ones come.
    while (!m_ToDestroy.empty())
    {
        std::vector<GameObject*> batch;
        // Requests made by the steps go to the emptied list and form the next batch, leaving this
        // one unchanged during its walk.
        batch.swap(m_ToDestroy);
        // Every object of the batch gets its steps before the first is freed, so an OnDestroy can
        // still use its parent or children.
        for (auto* object : batch)
            DestroyNow(*object);
        // Children were marked with their parents; free leaves first.
        for (auto it = batch.rbegin(); it != batch.rend(); ++it)
        {
            GameObject* object = *it;
            Transform& t = object->GetTransform();
            if (t.Parent())
                std::erase(t.Parent()->m_Children, &t);
            // Children still attached lose their link, so that they do not point to a freed
            // parent.
            for (auto* child : t.Children())
                child->m_Parent = nullptr;
            t.m_Children.clear();
            t.m_Parent = nullptr;
            Scene& scene = *object->m_Scene;
            for (auto& slot : scene.m_Objects)
                if (slot.get() == object)
                {
                    slot.reset();
                    break;
                }
        }
        for (Scene* scene : {m_Active.get(), m_Persistent.get()})
            std::erase_if(scene->m_Objects, [](auto& o) { return !o; });
    }
}

void Engine::Compact()
{
    if (!m_NeedsCompact)
        return;
    std::erase(m_Components, nullptr);
    m_NeedsCompact = false;
}

// ---------------------------------------------------------------------------------------------
// Frames

int Engine::AddPhaseStep(FramePhase phase, std::function<void()> step)
{
    m_PhaseSteps.push_back({++m_NextPhaseStepId, phase, std::move(step)});
    return m_NextPhaseStepId;
}

void Engine::RemovePhaseStep(int id)
{
    std::erase_if(m_PhaseSteps, [id](auto& s) { return s.id == id; });
}

void Engine::RunPhase(FramePhase phase)
{
    for (std::size_t i = 0; i < m_PhaseSteps.size(); ++i)
        if (m_PhaseSteps[i].phase == phase)
        {
            // The step may add or remove steps, which can move or free the stored function while
            // it runs; hence the copy.
            auto step = m_PhaseSteps[i].step;
            Dispatch(nullptr, "engine step", step);
        }
}

float Engine::PhysicsInterpolation() const
{
    // How far the time has got towards the next physics step: 0.005 s left over of a 0.02 s step
    // gives 0.25.
    return static_cast<float>(std::clamp(m_PhysicsAccumulator / Time::FixedDeltaTime(), 0.0, 1.0));
}

void Engine::RunPendingStarts()
{
    // The size is read anew each time, so components added by an OnStart are started in the same
    // pass.
    for (std::size_t i = 0; i < m_Components.size(); ++i)
    {
        Component* c = m_Components[i];
        if (c && c->m_Created && !c->m_Started && c->IsActiveAndEnabled())
        {
            // Set before the call, so a start that throws is not repeated.
            c->m_Started = true;
            Dispatch(c, "OnStart", [c] { c->OnStart(); });
        }
    }
}

void Engine::ForEachRunning(const char* step, void (Component::*method)())
{
    std::size_t count = m_Components.size(); // components added during the walk wait a frame
    for (std::size_t i = 0; i < count && i < m_Components.size(); ++i)
    {
        Component* c = m_Components[i];
        // Components without a start yet are passed over; they get it at the beginning of a later
        // frame.
        if (c && c->m_Started && c->IsActiveAndEnabled())
            Dispatch(c, step, [c, method] { (c->*method)(); });
    }
}

void Engine::Frame(float realDelta)
{
    m_RealTime += realDelta;
    Time::BeginFrame(realDelta, m_RealTime);

    RunPhase(FramePhase::Input);
    RunPendingStarts();

    // Frames and physics run at different rates, so unused time is carried over: with 0.02 s
    // steps, a frame of 0.05 s makes two steps and leaves 0.01 s.
    m_PhysicsAccumulator += Time::DeltaTime();
    int steps = 0;
    // The small allowance lets a step run when rounding leaves the sum a trace short.
    while (m_PhysicsAccumulator >= Time::FixedDeltaTime() - 1e-9)
    {
        if (steps == kMaxPhysicsStepsPerFrame)
        {
            // At the cap the remaining time is dropped, so game physics falls behind instead of
            // catching up later.
            m_PhysicsAccumulator = 0;
            break;
        }
        Time::BeginPhysicsStep();
        ForEachRunning("OnPhysicsStep", &Component::OnPhysicsStep);
        RunPhase(FramePhase::PhysicsSimulate);
        RunPhase(FramePhase::PhysicsContacts);
        Time::EndPhysicsStep();
        m_PhysicsAccumulator -= Time::FixedDeltaTime();
        ++steps;
    }
    // The allowance above can take the rest slightly below zero.
    if (m_PhysicsAccumulator < 0)
        m_PhysicsAccumulator = 0;

    ForEachRunning("OnFrame", &Component::OnFrame);
    StepRoutines();
    RunDelayedCalls();
    RunPhase(FramePhase::Animation);
    ForEachRunning("OnLateFrame", &Component::OnLateFrame);
    RunPhase(FramePhase::Draw);
    RunPhase(FramePhase::EndOfFrame);

    for (auto& d : m_DelayedDestroys)
        if (!d.token.expired() && d.time <= Time::GameTime())
        {
            // Marked before DestroyPending, so the object goes in this same frame. Resetting the
            // token then lets the entry be erased below.
            MarkDestroyed(*d.object);
            d.token.reset();
        }
    std::erase_if(m_DelayedDestroys, [](auto& d) { return d.token.expired(); });
    DestroyPending();
    // Comes after the frame's own destruction. Compact follows both, since each can leave null
    // slots, and no walk over the components is under way by then.
    ChangeScenes();
    Compact();
}

// ---------------------------------------------------------------------------------------------
// Dispatch

bool Engine::Dispatch(const Component* component, const char* step, const std::function<void()>& f)
{
    // Returns false after an exception, so that a caller can tell a failed step from a finished
    // one. A null component stands for the engine itself.
    try
    {
        f();
        return true;
    }
    catch (const std::exception& e)
    {
        ++m_DispatchErrors;
        Log::Error("{} in {}.{}: {}", "Exception", component ? component->TypeName() : std::string("engine"),
                   step, e.what());
    }
    catch (...)
    {
        ++m_DispatchErrors;
        Log::Error("Unknown exception in {}.{}", component ? component->TypeName() : std::string("engine"),
                   step);
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Routines and delayed calls

RoutineHandle Engine::StartRoutine(const Component& owner, Routine routine)
{
    if (!routine.Valid())
        return {};
    if (!owner.Owner().ActiveInHierarchy())
    {
        Log::Error("Routine of {} couldn't be started because the game object '{}' is inactive.",
                   owner.TypeName(), owner.Owner().Name());
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->top = routine.Release();
    state->top.promise().root = state.get();
    state->leaf = &state->top.promise();
    state->owner = &owner;
    state->ownerToken = owner.Token();
    state->hasOwner = true;
    // Listed before its first step runs, so that StopAllRoutines called inside that step finds it
    // too.
    m_Routines.push_back(state);
    ResumeRoutine(*state);
    return RoutineHandle(state);
}

void Engine::ResumeRoutine(RoutineState& state)
{
    state.running = true;
    // Resumes the innermost routine, since the outer ones are waiting for it.
    auto leaf = Routine::Handle::from_promise(*state.leaf);
    // Cleared before resuming, so the old wait is not taken for a new one.
    leaf.promise().wait = {};
    leaf.resume();
    state.running = false;
    if (state.top.done())
    {
        state.finished = true;
        // The exception was kept in the promise; it is thrown again here only to get at its
        // message.
        if (auto e = state.top.promise().exception)
        {
            ++m_DispatchErrors;
            try
            {
                std::rethrow_exception(e);
            }
            catch (const std::exception& ex)
            {
                Log::Error("Exception in routine of {}: {}", state.owner ? state.owner->TypeName() : "engine",
                           ex.what());
            }
            catch (...)
            {
                Log::Error("Unknown exception in routine of {}",
                           state.owner ? state.owner->TypeName() : "engine");
            }
        }
    }
    if (state.stopped)
        state.finished = true;
}

void Engine::StepRoutines()
{
    // Routines started during the walk have already had their first step and wait for the next
    // frame.
    std::size_t count = m_Routines.size();
    for (std::size_t i = 0; i < count && i < m_Routines.size(); ++i)
    {
        auto state = m_Routines[i]; // keeps it alive while it runs
        if (state->finished || state->stopped)
            continue;
        if (state->hasOwner && state->ownerToken.expired())
        {
            state->stopped = true;
            continue;
        }
        const RoutineWait& wait = state->leaf->wait;
        // A wait stamped with this frame is not due before a later one, so even a wait of 0
        // seconds takes a frame.
        if (wait.frame >= Time::FrameCount())
            continue;
        bool ready = false;
        switch (wait.kind)
        {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame:
            ready = true;
            break;
        case RoutineWait::Kind::GameSeconds:
            ready = Time::GameTime() + kDueTolerance >= wait.until;
            break;
        case RoutineWait::Kind::RealSeconds:
            ready = Time::RealTimeSinceStartup() + kDueTolerance >= wait.until;
            break;
        case RoutineWait::Kind::Until:
            // A condition that throws counts as not met and is asked again next frame.
            ready = Dispatch(state->owner, "routine condition", [&] { ready = wait.condition(); }) && ready;
            break;
        case RoutineWait::Kind::Child:
            ready = false; // the child resumes its parent when it ends
            break;
        }
        if (ready)
            ResumeRoutine(*state);
    }
    std::erase_if(m_Routines, [](auto& s) { return s->finished || s->stopped; });
}

void Engine::StopRoutines(const Component& owner)
{
    // Only marks them: this may be called from a routine's own step, and StepRoutines erases them
    // after its walk.
    for (auto& state : m_Routines)
        if (state->owner == &owner)
            state->stopped = true;
}

void Engine::Invoke(const Component& owner, std::string name, float seconds, std::function<void()> f)
{
    // The frame number keeps the call out of the current frame: 0 seconds asked for in OnFrame
    // runs in the next one.
    m_Delayed.push_back({&owner, owner.Token(), std::move(name), Time::GameTime() + seconds,
                         Time::FrameCount(), std::move(f)});
}

void Engine::CancelInvoke(const Component& owner, std::string_view name, bool all)
{
    for (auto& d : m_Delayed)
        if (d.owner == &owner && (all || d.name == name))
            d.cancelled = true;
}

bool Engine::IsInvoking(const Component& owner, std::string_view name) const
{
    return std::any_of(m_Delayed.begin(), m_Delayed.end(),
                       [&](auto& d) { return d.owner == &owner && d.name == name && !d.cancelled; });
}

void Engine::RunDelayedCalls()
{
    std::size_t count = m_Delayed.size();
    for (std::size_t i = 0; i < count && i < m_Delayed.size(); ++i)
    {
        if (m_Delayed[i].cancelled || m_Delayed[i].token.expired())
        {
            m_Delayed[i].cancelled = true;
            continue;
        }
        if (m_Delayed[i].frame >= Time::FrameCount() || m_Delayed[i].time > Time::GameTime() + kDueTolerance)
            continue;
        // Set before the call, so that inside the function IsInvoking no longer counts it and the
        // function can schedule itself again under the same name.
        m_Delayed[i].cancelled = true;
        // The call may add delayed calls, which moves the list: copy what it needs.
        auto f = m_Delayed[i].function;
        auto* owner = m_Delayed[i].owner;
        std::string name = m_Delayed[i].name;
        Dispatch(owner, name.c_str(), f);
    }
    std::erase_if(m_Delayed, [](auto& d) { return d.cancelled; });
}

} // namespace engine
