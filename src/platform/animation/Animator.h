#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

/// Plays a shared `AnimatorController` on its object. Content code sets the controller, binds
/// the float properties that its clips animate (transform properties bind themselves to the
/// object or the child that their path names, at the first update) and scripts register the
/// handlers of the clips' events; scripts then drive it through parameters and state requests.
///
/// Updated once per frame in the engine's animation phase, from its first active frame on, by
/// game time (frozen at time scale 0) or by real time. Within a frame it moves from event to
/// event, so that a handler's request, an exit time and the end of a fade take effect at their
/// own moment however long the frame is. Names are resolved when bound or called; the update
/// itself looks up no name and allocates nothing. While its object is inactive it keeps its
/// state and stands still; requests made meanwhile take effect.
///
/// Blending: a property takes the weighted values of the playing states that animate it; the
/// share of a state that does not animate it goes to its rest value (a transform's pose when
/// bound, a float's given rest value). A property that no playing state animates is not
/// written, so it keeps whatever value it has.
class Animator final : public Component
{
public:
    enum class UpdateMode
    {
        /// Game time: stands still while the time scale is 0.
        Normal,
        /// Real time, for menus and overlays that move while the game is paused.
        UnscaledTime,
    };

    float speed = 1;
    UpdateMode updateMode = UpdateMode::Normal;

    Animator() = default;
    ~Animator() override;

    /// Sets the machine (built) and puts it in its defaults; drops the float bindings of the
    /// previous one. Not from inside an animation event.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return m_Controller.get(); }

    /// Binds a float property that the controller's clips animate. `setter` must stay valid
    /// for as long as the animator lives; `rest` is the value it takes where no clip drives it.
    void BindFloat(std::string_view property, std::function<void(float)> setter, float rest = 0);

    /// Registers a handler for the clip events of that name, called in order of registration.
    /// With an `owner`, the handler goes when the owner is destroyed. A name that no clip of
    /// the controller fires is allowed (a weapon registers every event it knows); an event that
    /// fires without a live handler is an error.
    void AddEventHandler(std::string name, std::function<void(const AnimationEvent&)> handler,
                         const Object* owner = nullptr);
    void AddEventHandler(std::string name, std::function<void()> handler, const Object* owner = nullptr);

    // Parameters. An unknown name, or one of another type, throws `Exception` with the name.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    /// The index of a parameter, for scripts that set one every frame.
    int ParameterId(std::string_view name) const;
    void SetFloat(int id, float value);
    float GetFloat(int id) const;

    /// Switches at once to a state. Without a time: a one-shot state starts again from 0, the
    /// looping state that already plays carries on unchanged. With one, the state starts at
    /// that share of its length.
    void Play(std::string_view state, int layer = 0, std::optional<float> normalizedTime = std::nullopt);
    /// Fades to a state over `seconds`, by the same rule as `Play` without a time.
    void CrossFade(std::string_view state, float seconds, int layer = 0);

    /// The state that plays, or that the layer fades into.
    const std::string& GetCurrentStateName(int layer = 0) const;
    /// Passes of that state since it started: 0.5 halfway, above 1 once a one-shot has ended.
    float GetNormalizedTime(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    int LayerCount() const;

    /// Back to the machine's defaults: parameters to their defaults, every layer in its entry
    /// state at time 0, bound properties to their rest values. Layer weights are the scripts'
    /// and stay as they are; so do the bindings and handlers.
    void Rebind();

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;
    using Data = AnimatorControllerData;

    static constexpr int kMaxInstances = 4;

    /// One playing copy of a state: the current one, or one fading out.
    struct Instance
    {
        int state = -1;
        /// Passes since the state started.
        double time = 0;
        /// Weight when the fade that is pushing it out began.
        float fadeFrom = 1;
        /// The next event to fire: pass and index, in the clip `eventClip`.
        std::int64_t eventPass = 0;
        int eventIndex = 0;
        int eventClip = -1;
    };

    struct LayerState
    {
        std::array<Instance, kMaxInstances> instances; // [0] current, then fading out
        int count = 0;
        double fadeElapsed = 0;
        double fadeDuration = 0;
        float weight = 1;
        bool requested = false;
        std::uint32_t version = 0;
    };

    struct ParameterValue
    {
        float f = 0;
        int i = 0;
        bool b = false;
    };

    struct PropertySlot
    {
        std::function<void(float)> setter;
        int target = -1; // transform target, or -1
        float rest = 0;
        bool bound = false;
    };

    struct TransformTarget
    {
        Transform* transform = nullptr;
        std::weak_ptr<LifeToken> token;
        /// Values of this update per channel (position, angles, scale) and axis.
        std::array<glm::vec3, 3> values{};
        std::array<std::array<bool, 3>, 3> written{};
        float uniformScale = 1;
        bool uniformWritten = false;
        glm::quat lastRotation{1, 0, 0, 0};
        glm::vec3 lastEuler{0};
        bool haveLast = false;
    };

    struct Handler
    {
        std::string name;
        std::function<void(const AnimationEvent&)> function;
        std::weak_ptr<LifeToken> owner;
        bool hasOwner = false;
    };

    const Data& D() const { return m_Controller->Data(); }
    const Data::State& StateOf(int layer, const Instance& instance) const;
    void CheckController() const;
    int Layer(int layer) const;
    int Parameter(std::string_view name, AnimatorParameterType type) const;
    std::string Describe() const;

    void ResetRuntime();
    void ResolveHandlers();
    void BindTransforms();

    // Update, driven by the animator system.
    bool ShouldUpdate() const;
    void Tick();
    void UpdateLayer(int layer, double seconds);
    bool FireEvents(int layer);
    bool EvaluateTransitions(int layer, double before, bool afterStep);
    bool ConditionsHold(const Data::Transition& transition) const;
    void TakeTransition(int layer, const Data::Transition& transition);
    void CallHandlers(int eventName, const AnimationEvent& event);

    // State changes.
    void Request(int layer, int state, double seconds);
    void StartState(int layer, int state, double seconds, double time, const Instance* pickUp);

    // Timing.
    double Rate(int layer, const Instance& instance) const;
    int EventClip(int layer, const Instance& instance) const;
    void SeekEvents(int layer, Instance& instance, bool inclusive) const;
    double NextEvent(const Instance& instance) const;
    float InstanceWeight(const LayerState& layer, int index) const;
    void BlendWeights(const Data::State& state, int& a, float& wa, int& b, float& wb) const;

    // Pose.
    void ApplyPose();
    void Sample(int layer, const Instance& instance, float weight);
    void SampleClip(const Data::Clip& clip, double time, float weight);
    void WriteValues();

    std::shared_ptr<const AnimatorController> m_Controller;
    std::vector<ParameterValue> m_Parameters;
    std::vector<LayerState> m_Layers;
    std::vector<PropertySlot> m_Slots;
    std::vector<TransformTarget> m_Targets;
    std::deque<Handler> m_Handlers; // a deque, so that a running handler stays put while others are added
    std::vector<std::vector<int>> m_HandlersByEvent;
    bool m_TransformsBound = false;
    bool m_Started = false;
    bool m_Updating = false;
    bool m_Aborted = false;

    // Scratch of the pose, sized to the controller's properties.
    std::vector<float> m_Value;
    std::vector<float> m_LayerSum;
    std::vector<float> m_LayerWeight;
    std::vector<std::uint8_t> m_Written;
};

} // namespace engine
