#pragma once

#include "platform/core/Event.h"
#include "platform/core/Scene.h"

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

/// A scene load with held activation. The load has finished and waits when `progress` reaches
/// 0.9; it is activated at the end of the first frame in which `allowSceneActivation` is true.
struct AsyncLoad
{
    std::string sceneName;
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
    /// The scene could not be loaded (it is not in the build); the load is over.
    bool failed = false;
};

/// The points of a frame at which engine systems (input, physics, animation, drawing) hook in.
enum class FramePhase
{
    Input,
    PhysicsSimulate,
    PhysicsContacts,
    Animation,
    Draw,
    EndOfFrame,
    Count
};

/// Owns the scenes and runs frames. One frame: input; pending start steps; physics steps of
/// 0.02 s of game time (scripts, simulation, then contacts and triggers); frame steps; routines
/// and delayed calls; animation; late steps; drawing; end of frame; destruction; scene changes.
/// Static engine state (time, scheduling) is reset when the engine is destroyed, so a process
/// can start the game again.
class Engine
{
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    // Scenes.
    void RegisterScene(const std::string& name, std::function<void(Scene&)> build);
    bool HasScene(const std::string& name) const;
    /// Replaces the active scene at the end of this frame.
    void LoadScene(const std::string& name);
    /// Builds the scene in the background of the next frames and holds it until activation.
    std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);
    /// Called by a scene's builder: runs `work` beside the frames when the scene is being built
    /// for `LoadSceneAsync` (in the order given, on one worker thread, while the frames and the
    /// wait for activation go on), and at once otherwise. The scene goes live only after the
    /// work has ended, in the same frame as without it, so a run repeats exactly. The work may
    /// touch only data of the built scene that nothing reads before it is live (its meshes'
    /// baked occlusion), and no engine state.
    void RunBeside(std::function<void()> work);
    Scene& ActiveScene() { return *m_Active; }
    Scene& PersistentScene() { return *m_Persistent; }
    /// Moves a root object (with its children) to the scene that survives scene changes.
    void DontDestroyOnLoad(GameObject& object);
    Event<Scene&> sceneLoaded;
    Event<Scene&> sceneUnloaded;

    /// Runs the creation steps of everything built inside the scope only when it closes, so
    /// that builders set their fields first.
    void BeginBuild() { ++m_BuildDepth; }
    void EndBuild();
    GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);

    void Destroy(GameObject& object);
    void Destroy(Component& component);
    /// Destroys the object after `seconds` of game time.
    void Destroy(GameObject& object, float seconds);

    /// The first component of type T in the active scene, then in the persistent one.
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const
    {
        if (auto* t = m_Active->FindObjectOfType<T>(includeInactive))
            return t;
        return m_Persistent->FindObjectOfType<T>(includeInactive);
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const
    {
        auto result = m_Active->FindObjectsOfType<T>(includeInactive);
        auto more = m_Persistent->FindObjectsOfType<T>(includeInactive);
        result.insert(result.end(), more.begin(), more.end());
        return result;
    }

    // Frames.
    /// Runs one frame that covers `realDelta` seconds of real time.
    void Frame(float realDelta);
    /// Adds a system step to a phase; steps of one phase run in the order added.
    int AddPhaseStep(FramePhase phase, std::function<void()> step);
    void RemovePhaseStep(int id);
    /// How far game time has moved past the last physics step, as a fraction of a step, for
    /// drawing what moves in physics steps smoothly.
    float PhysicsInterpolation() const;

    // Dispatch.
    /// Calls `f`, logging and counting an exception as an error of `component`'s `step`.
    bool Dispatch(const Component* component, const char* step, const std::function<void()>& f);
    int DispatchErrors() const { return m_DispatchErrors; }

    // Routines and delayed calls (used by Component).
    RoutineHandle StartRoutine(const Component& owner, Routine routine);
    void StopRoutines(const Component& owner);
    void Invoke(const Component& owner, std::string name, float seconds, std::function<void()> f);
    void CancelInvoke(const Component& owner, std::string_view name, bool all);
    bool IsInvoking(const Component& owner, std::string_view name) const;
    std::size_t RoutineCount() const { return m_Routines.size(); }
    std::size_t ComponentCount() const;

    // Used by GameObject and Component.
    void Register(Component& component);
    void Unregister(Component& component);
    void OnAttached(Component& component);
    void ActivityChanged(GameObject& object, bool wasActive);
    void EnabledChanged(Component& component, bool wasActiveAndEnabled);
    void MoveToScene(GameObject& object, Scene& scene);

private:
    struct Delayed
    {
        const Component* owner;
        std::weak_ptr<LifeToken> token;
        std::string name;
        double time;
        std::int64_t frame;
        std::function<void()> function;
        bool cancelled = false;
    };
    struct DelayedDestroy
    {
        std::weak_ptr<LifeToken> token;
        GameObject* object;
        double time;
    };
    struct PhaseStep
    {
        int id;
        FramePhase phase;
        std::function<void()> step;
    };

    void Create(Component& component);
    void SendEnable(Component& component);
    void SendDisable(Component& component);
    void RunPendingStarts();
    void ForEachRunning(const char* step, void (Component::*method)());

    void RunPhase(FramePhase phase);
    void StepRoutines();
    void RunDelayedCalls();
    void ResumeRoutine(RoutineState& state);
    void DestroyPending();
    void DestroyNow(GameObject& object);
    void ChangeScenes();
    void BuildInto(Scene& scene);
    /// Waits for the work beside the frames, if any, and logs its error.
    void JoinBeside();
    void MakeLive(Scene& scene);
    void UnloadActive();
    void Compact();
    void MarkDestroyed(GameObject& object);

    std::unique_ptr<Scene> m_Persistent;
    std::unique_ptr<Scene> m_Active;
    std::vector<std::pair<std::string, std::function<void(Scene&)>>> m_SceneBuilders;
    std::string m_PendingLoad;
    std::shared_ptr<AsyncLoad> m_PendingAsync;
    std::unique_ptr<Scene> m_Staged;
    bool m_BuildingStaged = false;
    std::vector<std::function<void()>> m_BesideQueue;
    /// The staged scene's work beside the frames; its result is an error message or empty.
    std::future<std::string> m_Beside;

    std::vector<Component*> m_Components;
    std::vector<Component*> m_PendingCreate;
    int m_BuildDepth = 0;
    std::vector<GameObject*> m_ToDestroy;
    std::vector<Component*> m_ComponentsToDestroy;
    std::vector<DelayedDestroy> m_DelayedDestroys;
    std::vector<std::shared_ptr<RoutineState>> m_Routines;
    std::vector<Delayed> m_Delayed;
    std::vector<PhaseStep> m_PhaseSteps;
    int m_NextPhaseStepId = 0;
    double m_PhysicsAccumulator = 0;
    double m_RealTime = 0;
    int m_DispatchErrors = 0;
    bool m_NeedsCompact = false;
};

/// Shorthands for the current engine.
inline void Destroy(GameObject& object)
{
    Engine::Current().Destroy(object);
}
inline void Destroy(Component& component)
{
    Engine::Current().Destroy(component);
}
inline GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr)
{
    return Engine::Current().Instantiate(prefab, parent);
}

/// A build scope for the lifetime of the object: `BeginBuild` now, `EndBuild` when it goes,
/// also when the build throws.
struct BuildScope
{
    BuildScope() { Engine::Current().BeginBuild(); }
    ~BuildScope() { Engine::Current().EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

} // namespace engine
