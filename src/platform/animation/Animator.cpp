/*
 * Plays a controller's states on a game object, layer by layer, and writes the blended result to
 * transforms and bound floats. Tick drives it: UpdateLayer moves a layer through the frame in
 * steps that stop at events, exit times and fade ends, then ApplyPose samples what plays and
 * WriteValues sets it. Play, CrossFade and transitions lead to StartState, which puts the new
 * state in instance 0 and lets the old ones fade out behind it. A layer's version tells the
 * running update that an event handler changed the layer. Parameters, states and float bindings
 * need a controller first.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/AnimatorSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine
{
namespace
{
/// Tolerance on positions within a state, in passes: float frame times that add up to an
/// event's moment reach it even when they fall a hair short.
constexpr double kEpsilon = 1e-6;
/// Steps in a row that move no time (a handler that requests a state whose first event asks
/// for the first state again) before a layer update gives up on the rest of its frame.
constexpr int kMaxStallsPerUpdate = 1024;
// Infinity drops out of every std::min over step lengths, so "no such moment" needs no case of its
// own.
constexpr double kNever = std::numeric_limits<double>::infinity();
// What the pose does with a property this update.
constexpr std::uint8_t kAnimated = 1;
// Both marks are non-zero, which is what WriteValues tests; 0 leaves the property alone.
constexpr std::uint8_t kSettling = 2;

const char* ParameterTypeName(AnimatorParameterType type)
{
    switch (type)
    {
    case AnimatorParameterType::Float:
        return "float";
    case AnimatorParameterType::Int:
        return "int";
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Trigger:
        return "trigger";
    }
    return "?";
}

// Brings an angle into [-180, 180): 270 gives fmod(450, 360) = 90 and then -90. fmod keeps the
// sign of its input, so -190 gives -10, is lifted to 350 and ends as 170.
float Wrap180(float degrees)
{
    float w = std::fmod(degrees + 180.0f, 360.0f);
    if (w < 0)
        w += 360.0f;
    return w - 180.0f;
}

glm::vec3 Wrap180(const glm::vec3& degrees)
{
    return {Wrap180(degrees.x), Wrap180(degrees.y), Wrap180(degrees.z)};
}

/// Seconds into the clip at `time` passes of its state.
float ClipTime(const AnimatorControllerData::Clip& clip, double time)
{
    // A loop keeps only the fraction of its passes, a one-shot clip stops at its end: at time 2.25
    // a looping clip of 2 s is sampled at 0.5 s, a one-shot one at 2 s.
    const double share = clip.looping ? time - std::floor(time) : std::min(time, 1.0);
    return static_cast<float>(share * clip.length);
}
} // namespace

Animator::~Animator()
{
    // Signs off here as well as in OnDisable, so that no registration outlives the animator.
    AnimatorSystem::Remove(*this);
}

void Animator::OnStart()
{
    // ShouldUpdate waits for this flag, so an animator enabled but not yet started does not
    // advance.
    m_Started = true;
}

void Animator::OnEnable()
{
    AnimatorSystem::Add(*this);
}

void Animator::OnDisable()
{
    AnimatorSystem::Remove(*this);
}

// ---------------------------------------------------------------------------------------------
// Set-up

std::string Animator::Describe() const
{
    // Must work without a controller too, as error messages are built from it.
    return fmt::format("The animator on '{}' ({})", Owner().Name(),
                       m_Controller ? m_Controller->Name() : std::string("no controller"));
}

void Animator::CheckController() const
{
    if (!m_Controller)
        throw Exception(fmt::format("The animator on '{}' has no controller.", Owner().Name()));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller)
{
    // Events fire from inside UpdateLayer and FireEvents, which hold references into the layers
    // and the controller's data; replacing either there would leave those references dangling.
    if (m_Updating)
        throw Exception(fmt::format("{} can't change its controller from an animation event.", Describe()));
    if (!controller || !controller->IsBuilt())
        throw Exception(fmt::format("The animator on '{}' needs a built controller.", Owner().Name()));
    m_Controller = std::move(controller);
    const std::size_t properties = D().properties.size();
    // Slots are indexed by the controller's properties, so a new controller drops all bindings.
    // Floats have to be bound again by the caller; transforms bind themselves at the next Tick.
    m_Slots.assign(properties, {});
    m_Targets.clear();
    m_TransformsBound = false;
    m_Value.assign(properties, 0);
    m_LayerSum.assign(properties, 0);
    m_LayerWeight.assign(properties, 0);
    m_Written.assign(properties, 0);
    m_Layers.assign(D().layers.size(), {});
    // Layer weights take their defaults only here: ResetRuntime leaves them alone, so a Rebind
    // keeps weights set since.
    for (std::size_t l = 0; l < m_Layers.size(); ++l)
        m_Layers[l].weight = D().layers[l].defaultWeight;
    ResetRuntime();
    // Handlers are kept across controllers; only their links to event indices are rebuilt.
    ResolveHandlers();
}

// Connects a float property to a setter that WriteValues calls. `rest` is the value the property
// has while no clip drives it and the base that partial weights blend from. Binding the same
// property again replaces the earlier setter. Bind before the first Tick, at which unbound float
// properties are logged as errors.
void Animator::BindFloat(std::string_view property, std::function<void(float)> setter, float rest)
{
    CheckController();
    const int p = m_Controller->FindProperty(property);
    if (p < 0)
        throw Exception(fmt::format("{}: no clip animates the property '{}'.", Describe(), property));
    if (D().properties[static_cast<std::size_t>(p)].transform)
        throw Exception(
            fmt::format("{}: '{}' is a transform property; it binds itself.", Describe(), property));
    auto& slot = m_Slots[static_cast<std::size_t>(p)];
    slot.setter = std::move(setter);
    slot.rest = rest;
    slot.bound = true;
}

// Finds the transform behind each transform property and records its present value as the rest
// value, so the pose at the time of the call is what fades and Rebind return to. A missing child
// is logged and its slot stays unbound, which lets the other properties play on.
void Animator::BindTransforms()
{
    m_TransformsBound = true;
    for (std::size_t p = 0; p < D().properties.size(); ++p)
    {
        const auto& property = D().properties[p];
        auto& slot = m_Slots[p];
        if (!property.transform)
        {
            if (!slot.bound)
                Log::Error("{}: nothing is bound to the animated property '{}'.", Describe(), property.name);
            continue;
        }
        const TransformProperty& tp = *property.transform;
        Transform* transform = &GetTransform();
        std::string_view path = tp.path;
        // Walks the path one name at a time: "Arm/Hand" finds "Arm" and then "Hand" below it. An
        // empty path skips the loop and means the animator's own transform.
        while (transform && !path.empty())
        {
            const std::size_t slash = path.find('/');
            transform = transform->Find(path.substr(0, slash));
            path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        }
        if (!transform)
        {
            Log::Error("{}: no child '{}' for the animated property '{}'.", Describe(), tp.path,
                       property.name);
            continue;
        }
        // Properties of the same transform share one target, so that WriteValues can merge their
        // axes into one write per channel.
        int target = -1;
        for (std::size_t t = 0; t < m_Targets.size(); ++t)
            if (m_Targets[t].transform == transform)
                target = static_cast<int>(t);
        if (target < 0)
        {
            TransformTarget added;
            added.transform = transform;
            // The token lets WriteValues notice a destroyed part without touching the raw pointer.
            added.token = transform->Owner().Token();
            m_Targets.push_back(added);
            target = static_cast<int>(m_Targets.size() - 1);
        }
        // A property that drives all axes has no index of its own, so the x component stands for
        // its rest value.
        const int axis = tp.axis == TransformProperty::kAllAxes ? 0 : tp.axis;
        switch (tp.channel)
        {
        case TransformChannel::Position:
            slot.rest = transform->LocalPosition()[axis];
            break;
        case TransformChannel::EulerAngles:
            // Wrapped so that blends take the short way: halfway between a rest of 350 and a clip
            // value of 10 would be 180, while from -10 it is 0.
            slot.rest = Wrap180(transform->LocalEulerAngles()[axis]);
            break;
        case TransformChannel::Scale:
            slot.rest = transform->LocalScale()[axis];
            break;
        }
        slot.target = target;
        slot.bound = true;
    }
}

// Handlers can be registered before or after the controller is set. Without a controller they are
// only stored, and ResolveHandlers links them later. With an owner, a handler is skipped once that
// owner is gone; without one, it is called for as long as the animator lives.
void Animator::AddEventHandler(std::string name, std::function<void(const AnimationEvent&)> handler,
                               const Object* owner)
{
    Handler& h = m_Handlers.emplace_back();
    h.name = std::move(name);
    h.function = std::move(handler);
    if (owner)
    {
        h.owner = owner->Token();
        h.hasOwner = true;
    }
    // A name that no event of this controller uses stays stored but unlinked, ready for another
    // controller.
    if (m_Controller)
        if (const int e = m_Controller->FindEvent(h.name); e >= 0)
            m_HandlersByEvent[static_cast<std::size_t>(e)].push_back(static_cast<int>(m_Handlers.size() - 1));
}

void Animator::AddEventHandler(std::string name, std::function<void()> handler, const Object* owner)
{
    AddEventHandler(
        std::move(name), [handler = std::move(handler)](const AnimationEvent&) { handler(); }, owner);
}

// Rebuilds the table from event index to handlers from scratch. Walking the handlers in order
// keeps those of one event in their order of addition, which is the order of their calls.
void Animator::ResolveHandlers()
{
    m_HandlersByEvent.assign(D().eventNames.size(), {});
    for (std::size_t h = 0; h < m_Handlers.size(); ++h)
        if (const int e = m_Controller->FindEvent(m_Handlers[h].name); e >= 0)
            m_HandlersByEvent[static_cast<std::size_t>(e)].push_back(static_cast<int>(h));
}

// Puts parameters back to their defaults and each layer into its entry state, with no fade.
// Parameters come first because SeekEvents may have to weigh an entry blend tree, which reads its
// blend parameter.
void Animator::ResetRuntime()
{
    const auto& parameters = D().parameters;
    m_Parameters.resize(parameters.size());
    for (std::size_t i = 0; i < parameters.size(); ++i)
        m_Parameters[i] = {parameters[i].defaultFloat, parameters[i].defaultInt, parameters[i].defaultBool};
    for (std::size_t l = 0; l < m_Layers.size(); ++l)
    {
        LayerState& layer = m_Layers[l];
        layer.instances[0] = Instance{};
        layer.instances[0].state = D().layers[l].entryState;
        // Inclusive, so an event at time 0 of the entry state still fires in the first update.
        SeekEvents(static_cast<int>(l), layer.instances[0], true);
        layer.count = 1;
        layer.fadeElapsed = 0;
        layer.fadeDuration = 0;
        layer.requested = false;
        // Raised rather than cleared, so that a reset made from an event handler is noticed by
        // FireEvents.
        ++layer.version;
    }
}

// Returns to the entry states and writes the rest values at once instead of waiting for the next
// Tick. Transforms not bound yet are left as they are.
void Animator::Rebind()
{
    CheckController();
    ResetRuntime();
    for (std::size_t p = 0; p < m_Slots.size(); ++p)
    {
        m_Value[p] = m_Slots[p].rest;
        // A bound slot's true equals kAnimated, so the next ApplyPose counts the property as
        // written last time and writes it once more even if no clip drives it.
        m_Written[p] = m_Slots[p].bound;
    }
    WriteValues();
}

// ---------------------------------------------------------------------------------------------
// Parameters

int Animator::Parameter(std::string_view name, AnimatorParameterType type) const
{
    // Shared by the accessors that take a name. The type check matters because each type uses its
    // own field of the value: a bool set through the float setter would change a field that no
    // bool condition reads.
    CheckController();
    const int p = m_Controller->FindParameter(name);
    if (p < 0)
        throw Exception(fmt::format("{}: no parameter '{}'.", Describe(), name));
    const AnimatorParameterType actual = D().parameters[static_cast<std::size_t>(p)].type;
    if (actual != type)
        throw Exception(fmt::format("{}: the parameter '{}' is a {}, not a {}.", Describe(), name,
                                    ParameterTypeName(actual), ParameterTypeName(type)));
    return p;
}

// The trigger stays set until a transition that tests it is taken, or until ResetTrigger or a
// reset of the runtime clears it.
void Animator::SetTrigger(std::string_view name)
{
    m_Parameters[static_cast<std::size_t>(Parameter(name, AnimatorParameterType::Trigger))].b = true;
}

void Animator::ResetTrigger(std::string_view name)
{
    m_Parameters[static_cast<std::size_t>(Parameter(name, AnimatorParameterType::Trigger))].b = false;
}

void Animator::SetBool(std::string_view name, bool value)
{
    m_Parameters[static_cast<std::size_t>(Parameter(name, AnimatorParameterType::Bool))].b = value;
}

void Animator::SetFloat(std::string_view name, float value)
{
    m_Parameters[static_cast<std::size_t>(Parameter(name, AnimatorParameterType::Float))].f = value;
}

void Animator::SetInteger(std::string_view name, int value)
{
    m_Parameters[static_cast<std::size_t>(Parameter(name, AnimatorParameterType::Int))].i = value;
}

bool Animator::GetBool(std::string_view name) const
{
    return m_Parameters[static_cast<std::size_t>(Parameter(name, AnimatorParameterType::Bool))].b;
}

float Animator::GetFloat(std::string_view name) const
{
    return m_Parameters[static_cast<std::size_t>(Parameter(name, AnimatorParameterType::Float))].f;
}

int Animator::GetInteger(std::string_view name) const
{
    return m_Parameters[static_cast<std::size_t>(Parameter(name, AnimatorParameterType::Int))].i;
}

// Looks the name up once for callers that set a value often. Any type is accepted here; the
// overloads that take an id check it. An id is an index into the present controller's parameters
// and has no meaning for another one.
int Animator::ParameterId(std::string_view name) const
{
    CheckController();
    const int p = m_Controller->FindParameter(name);
    if (p < 0)
        throw Exception(fmt::format("{}: no parameter '{}'.", Describe(), name));
    return p;
}

void Animator::SetFloat(int id, float value)
{
    CheckController();
    // The range is tested first, as the type lookup after it indexes with the same id.
    if (id < 0 || id >= static_cast<int>(m_Parameters.size()) ||
        D().parameters[static_cast<std::size_t>(id)].type != AnimatorParameterType::Float)
        throw Exception(fmt::format("{}: no float parameter {}.", Describe(), id));
    m_Parameters[static_cast<std::size_t>(id)].f = value;
}

float Animator::GetFloat(int id) const
{
    CheckController();
    if (id < 0 || id >= static_cast<int>(m_Parameters.size()) ||
        D().parameters[static_cast<std::size_t>(id)].type != AnimatorParameterType::Float)
        throw Exception(fmt::format("{}: no float parameter {}.", Describe(), id));
    return m_Parameters[static_cast<std::size_t>(id)].f;
}

// ---------------------------------------------------------------------------------------------
// States

int Animator::Layer(int layer) const
{
    // Checks a layer index and hands it back, so callers can use the result directly as an index.
    CheckController();
    if (layer < 0 || layer >= static_cast<int>(m_Layers.size()))
        throw ArgumentOutOfRange(fmt::format("{}: no layer {}.", Describe(), layer));
    return layer;
}

int Animator::LayerCount() const
{
    CheckController();
    return static_cast<int>(m_Layers.size());
}

const AnimatorControllerData::State& Animator::StateOf(int layer, const Instance& instance) const
{
    return D().layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(instance.state)];
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime)
{
    const int l = Layer(layer);
    const int s = m_Controller->FindState(l, state);
    if (s < 0)
        throw Exception(fmt::format("{}: no state '{}' in layer {}.", Describe(), state, l));
    // A given time forces a start at that point, even if the state already plays. Without one,
    // Request decides, and a loop that already plays goes on undisturbed.
    if (normalizedTime)
        StartState(l, s, 0, std::max(0.0f, *normalizedTime), nullptr);
    else
        Request(l, s, 0);
}

// Fades to the state over `seconds` of the animator's time, counted in seconds and not in passes.
// A negative value counts as 0, which is a cut. As with Play, asking for the loop that already
// plays changes nothing.
void Animator::CrossFade(std::string_view state, float seconds, int layer)
{
    const int l = Layer(layer);
    const int s = m_Controller->FindState(l, state);
    if (s < 0)
        throw Exception(fmt::format("{}: no state '{}' in layer {}.", Describe(), state, l));
    Request(l, s, std::max(0.0f, seconds));
}

const std::string& Animator::GetCurrentStateName(int layer) const
{
    const int l = Layer(layer);
    // Instance 0 is the state being faded to, so during a fade this already names the new state.
    return StateOf(l, m_Layers[static_cast<std::size_t>(l)].instances[0]).name;
}

float Animator::GetNormalizedTime(int layer) const
{
    // Counted in passes and not wrapped: 2.25 is a quarter into the third pass of a loop. A
    // finished one-shot state also keeps counting past 1.
    return static_cast<float>(m_Layers[static_cast<std::size_t>(Layer(layer))].instances[0].time);
}

bool Animator::IsInTransition(int layer) const
{
    return m_Layers[static_cast<std::size_t>(Layer(layer))].count > 1;
}

float Animator::GetLayerWeight(int layer) const
{
    return m_Layers[static_cast<std::size_t>(Layer(layer))].weight;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    m_Layers[static_cast<std::size_t>(Layer(layer))].weight = weight;
}

// Decides what asking for a state means. If it already plays, a loop goes on, a one-shot state
// starts again, and a state with a release state has its hold renewed. If it is a loop still
// fading out, it resumes at its present time. Otherwise it starts from 0.
void Animator::Request(int layer, int state, double seconds)
{
    LayerState& L = m_Layers[static_cast<std::size_t>(layer)];
    const auto& target = D().layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    if (L.instances[0].state == state)
    {
        // A held state must be asked for again between updates; this flag is what UpdateLayer
        // looks for before it releases the state.
        if (target.releaseState >= 0)
            L.requested = true;
        if (!target.looping)
            StartState(layer, state, seconds, 0, nullptr);
        return;
    }
    if (target.looping)
        for (int i = 1; i < L.count; ++i)
            if (L.instances[static_cast<std::size_t>(i)].state == state)
            {
                // Fading back to a loop that is fading out picks up where it is.
                const Instance pickUp = L.instances[static_cast<std::size_t>(i)];
                StartState(layer, state, seconds, pickUp.time, &pickUp);
                return;
            }
    StartState(layer, state, seconds, 0, nullptr);
}

// Makes `state` instance 0 of the layer, by a cut or by a fade from everything that plays now.
// `time` is in passes. `pickUp` is only tested against null: when given, events at the starting
// point itself count as already fired.
void Animator::StartState(int layer, int state, double seconds, double time, const Instance* pickUp)
{
    LayerState& L = m_Layers[static_cast<std::size_t>(layer)];
    Instance next;
    next.state = state;
    next.time = time;
    // A state picked up again does not fire the events it passed while fading out.
    SeekEvents(layer, next, pickUp == nullptr);

    // A cut: the new state takes over at full weight and the outgoing ones are dropped with their
    // fades.
    if (seconds <= 0 || L.count == 0)
    {
        L.instances[0] = next;
        L.count = 1;
        L.fadeElapsed = 0;
        L.fadeDuration = 0;
    }
    else
    {
        // Everything that plays now fades out together from its present weight. When there are
        // more than the slots hold, the lightest go and the rest share their weight.
        std::array<Instance, kMaxInstances> old = L.instances;
        std::array<float, kMaxInstances> weights{};
        std::array<int, kMaxInstances> order{};
        const int oldCount = L.count;
        float total = 0;
        for (int i = 0; i < oldCount; ++i)
        {
            // Present weights must be read before the instances are overwritten. Halfway through a
            // fade from A to B both weigh 0.5; a new fade to C then lowers both from 0.5, and
            // halfway through that they weigh 0.25 each beside C's 0.5, so the pose does not jump.
            weights[static_cast<std::size_t>(i)] = InstanceWeight(L, i);
            order[static_cast<std::size_t>(i)] = i;
            total += weights[static_cast<std::size_t>(i)];
        }
        for (int i = 1; i < oldCount; ++i) // heaviest first; at most four
            for (int k = i;
                 k > 0 && weights[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])] >
                              weights[static_cast<std::size_t>(order[static_cast<std::size_t>(k - 1)])];
                 --k)
                std::swap(order[static_cast<std::size_t>(k)], order[static_cast<std::size_t>(k - 1)]);
        L.instances[0] = next;
        int count = 1;
        float kept = 0;
        for (int k = 0; k < oldCount && count < kMaxInstances; ++k)
        {
            const int i = order[static_cast<std::size_t>(k)];
            const float w = weights[static_cast<std::size_t>(i)];
            // A state without weight takes no slot. When two fades are asked for with no time
            // between them, the first target has weight 0 and vanishes without being seen.
            if (w <= 0)
                continue;
            Instance outgoing = old[static_cast<std::size_t>(i)];
            outgoing.fadeFrom = w;
            kept += w;
            L.instances[static_cast<std::size_t>(count++)] = outgoing;
        }
        // Spreads the weight of dropped instances over the kept ones: with a total of 1 and 0.9
        // kept, a weight of 0.45 becomes 0.5. The sum stays the same, so the pose does not sag
        // toward rest.
        if (kept > 0 && kept < total)
            for (int i = 1; i < count; ++i)
                L.instances[static_cast<std::size_t>(i)].fadeFrom *= total / kept;
        L.count = count;
        L.fadeElapsed = 0;
        // With nothing left to fade from, the new state simply plays at full weight.
        L.fadeDuration = count > 1 ? seconds : 0;
    }
    // Starting a held state counts as asking for it; otherwise the next update would release it
    // straight away.
    if (D().layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)].releaseState >= 0)
        L.requested = true;
    // Lets FireEvents see that a handler replaced the state it was working on.
    ++L.version;
}

// ---------------------------------------------------------------------------------------------
// Timing

float Animator::InstanceWeight(const LayerState& layer, int index) const
{
    // Instance 0 gains weight as the others lose theirs. A quarter into a fade it weighs 0.25, and
    // an outgoing state that began at 0.5 weighs 0.5 * 0.75 = 0.375. A state playing alone weighs
    // 1.
    if (layer.count <= 1)
        return index == 0 ? 1.0f : 0.0f;
    const double f =
        layer.fadeDuration > 0 ? std::clamp(layer.fadeElapsed / layer.fadeDuration, 0.0, 1.0) : 1.0;
    if (index == 0)
        return static_cast<float>(f);
    return layer.instances[static_cast<std::size_t>(index)].fadeFrom * static_cast<float>(1 - f);
}

// Picks the one or two children of a blend tree around the blend parameter, with weights that add
// up to 1. With thresholds 0, 2 and 6 and the parameter at 3, child 1 weighs 0.75 and child 2
// weighs (3 - 2) / (6 - 2) = 0.25. Beyond either end, the end child plays alone. `b` is -1 when
// one child plays alone, so callers must test it before indexing.
void Animator::BlendWeights(const Data::State& state, int& a, float& wa, int& b, float& wb) const
{
    const float x = m_Parameters[static_cast<std::size_t>(state.blendParameter)].f;
    const auto& children = state.children;
    const int n = static_cast<int>(children.size());
    b = -1;
    wb = 0;
    wa = 1;
    if (n == 1 || x <= children.front().threshold)
    {
        a = 0;
        return;
    }
    if (x >= children.back().threshold)
    {
        a = n - 1;
        return;
    }
    int i = 0;
    // Ends before the last child, as the parameter is below its threshold here. It also steps over
    // equal thresholds, so t1 is greater than t0 and the division below is sound.
    while (children[static_cast<std::size_t>(i) + 1].threshold <= x)
        ++i;
    const float t0 = children[static_cast<std::size_t>(i)].threshold;
    const float t1 = children[static_cast<std::size_t>(i) + 1].threshold;
    const float s = (x - t0) / (t1 - t0);
    a = i;
    wa = 1 - s;
    b = i + 1;
    wb = s;
}

// Gives passes per second, the unit that turns seconds into state time. At speed 1.5, a tree of
// clips of 1 s and 3 s weighted 0.75 and 0.25 has a length of 1.5 s and so makes 1 pass per
// second. The weighted length lets both clips share one position and stay in step.
double Animator::Rate(int layer, const Instance& instance) const
{
    const auto& state = StateOf(layer, instance);
    double speed = state.speed;
    if (state.speedParameter >= 0)
        speed *= m_Parameters[static_cast<std::size_t>(state.speedParameter)].f;
    // The negated test also catches NaN. A rate of 0 keeps the state in place while the frame's
    // time runs on, so fades still end.
    if (!(speed > 0))
        return 0; // a negative speed stands still: clips don't play backwards
    double length;
    if (state.clip >= 0)
        length = D().clips[static_cast<std::size_t>(state.clip)].length;
    else
    {
        int a, b;
        float wa, wb;
        BlendWeights(state, a, wa, b, wb);
        length =
            wa * D().clips[static_cast<std::size_t>(state.children[static_cast<std::size_t>(a)].clip)].length;
        if (b >= 0)
            length +=
                wb *
                D().clips[static_cast<std::size_t>(state.children[static_cast<std::size_t>(b)].clip)].length;
    }
    return speed / length;
}

int Animator::EventClip(int layer, const Instance& instance) const
{
    const auto& state = StateOf(layer, instance);
    if (state.clip >= 0)
        return state.clip;
    // A blend tree fires the events of its heaviest clip.
    int a, b;
    float wa, wb;
    BlendWeights(state, a, wa, b, wb);
    // At equal weights the child with the lower threshold wins.
    const int child = b >= 0 && wb > wa ? b : a;
    return state.children[static_cast<std::size_t>(child)].clip;
}

void Animator::SeekEvents(int layer, Instance& instance, bool inclusive) const
{
    instance.eventClip = EventClip(layer, instance);
    const auto& clip = D().clips[static_cast<std::size_t>(instance.eventClip)];
    const auto& positions = clip.eventPosition;
    // A one-shot state has only pass 0, however far its time has run. Once its events are behind
    // it the cursor stands at pass 1, which NextEvent and FireEvents read as finished.
    const double pass = clip.looping ? std::floor(instance.time) : 0.0;
    const double within = instance.time - pass;
    std::size_t index = 0;
    while (index < positions.size() &&
           (inclusive ? positions[index] < within - kEpsilon : positions[index] <= within + kEpsilon))
        ++index;
    instance.eventPass = static_cast<std::int64_t>(pass);
    instance.eventIndex = static_cast<int>(index);
    if (index == positions.size())
    {
        ++instance.eventPass;
        instance.eventIndex = 0;
    }
}

double Animator::NextEvent(const Instance& instance) const
{
    const auto& clip = D().clips[static_cast<std::size_t>(instance.eventClip)];
    if (clip.eventPosition.empty() || (!clip.looping && instance.eventPass >= 1))
        return kNever;
    // The result is in passes since the state's start, like the instance's own time, so the two
    // can be subtracted.
    return static_cast<double>(instance.eventPass) +
           clip.eventPosition[static_cast<std::size_t>(instance.eventIndex)];
}

// ---------------------------------------------------------------------------------------------
// Update

bool Animator::ShouldUpdate() const
{
    // The controller test also protects Tick, which reads the controller's data without checking.
    return m_Started && m_Controller && IsActiveAndEnabled();
}

// Advances the layers by one frame and writes the pose. With no time to move, the layers are
// skipped but the pose is still written, so a state or weight set while time stands shows at once.
void Animator::Tick()
{
    // Binding waits until now so that children added after SetController are found and the rest
    // values match the pose at the first update.
    if (!m_TransformsBound)
        BindTransforms();
    const float frame =
        updateMode == UpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // A negative speed counts as 0.
    const double seconds = static_cast<double>(frame) * std::max(0.0f, speed);
    // Clears the flag on every way out, an exception included; a flag left set would make
    // SetController refuse from then on.
    struct Guard
    {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{m_Updating};
    m_Updating = true;
    m_Aborted = false;
    // Standing time changes nothing: no events, no transitions, no fades.
    if (seconds > 0)
        for (int l = 0; l < static_cast<int>(m_Layers.size()) && !m_Aborted; ++l)
            UpdateLayer(l, seconds);
    // Aborted means that an event handler switched the animator off, so it must not write a pose
    // any more.
    if (!m_Aborted)
        ApplyPose();
}

void Animator::UpdateLayer(int layer, double seconds)
{
    LayerState& L = m_Layers[static_cast<std::size_t>(layer)];
    const auto& layerData = D().layers[static_cast<std::size_t>(layer)];

    // A held state that nobody asked for since the last update gives way.
    const auto& held = StateOf(layer, L.instances[0]);
    // The flag is read and then cleared, so every update needs a new request to keep the state.
    // Clearing has to come before the Request below, which sets the flag again if the release
    // state is itself a held one.
    const bool release = held.releaseState >= 0 && !L.requested;
    L.requested = false;
    if (release)
        Request(layer, held.releaseState, held.releaseDuration);

    // Checked before time moves, so a parameter set since the last update takes effect at the
    // start of this frame.
    EvaluateTransitions(layer, L.instances[0].time, false);

    double remaining = seconds;
    int stalls = 0;
    // The small bound stops the loop from spending a step on a rounding remainder.
    while (remaining > 1e-12)
    {
        if (stalls == kMaxStallsPerUpdate)
        {
            Log::Error("{}: layer {} keeps changing state without time passing; the rest of the frame is "
                       "dropped.",
                       Describe(), layer);
            return;
        }
        Instance& current = L.instances[0];
        // The cursor belongs to the clip it was set for. It is placed anew, past events at the
        // present time, so that the change of clip does not fire an event of the new clip that
        // lies exactly here.
        if (EventClip(layer, current) != current.eventClip)
            SeekEvents(layer, current, false); // the heaviest clip of a blend tree changed
        const auto& state = StateOf(layer, current);
        const bool fading = L.count > 1;
        const double rate = Rate(layer, current);

        // The step ends at the next moment that matters: an event, an exit time, a fade's end.
        double step = remaining;
        if (fading)
            step = std::min(step, L.fadeDuration - L.fadeElapsed);
        if (rate > 0)
        {
            // Dividing passes by the rate gives seconds. The tolerance can leave an event slightly
            // behind the present time, so the result is kept from going below 0.
            step = std::min(step, std::max(0.0, (NextEvent(current) - current.time) / rate));
            for (int t : state.transitions)
            {
                const auto& transition = layerData.transitions[static_cast<std::size_t>(t)];
                // Transitions without an exit time need no stop of their own, as they are checked
                // after every step that leaves the state in place.
                if (!transition.hasExitTime || (fading && !transition.canInterrupt))
                    continue;
                const double e = transition.exitTime;
                double at = kNever;
                // A loop has an exit point in each pass: for an exit time of 0.75, time 2.5 gives
                // 0.75 + floor(1.75) + 1 = 2.75, and from 2.75 the next is 3.75. Otherwise the
                // exit time is a single moment, and once it is behind no further stop is needed.
                if (state.looping && e < 1)
                    at = e + std::floor(current.time - e + kEpsilon) + 1;
                else if (current.time < e - kEpsilon)
                    at = e;
                if (at < kNever)
                    step = std::min(step, std::max(0.0, (at - current.time) / rate));
            }
        }

        stalls = step > 0 ? 0 : stalls + 1;
        // Kept so that EvaluateTransitions can tell whether this step passed an exit point.
        const double before = current.time;
        current.time += rate * step;
        // Outgoing states move on at their own rates so that they do not freeze while fading, but
        // their events do not fire.
        for (int i = 1; i < L.count; ++i)
        {
            Instance& outgoing = L.instances[static_cast<std::size_t>(i)];
            outgoing.time += Rate(layer, outgoing) * step;
        }
        if (fading)
        {
            L.fadeElapsed += step;
            // At the end of a fade only instance 0 is kept. The tolerance absorbs rounding in the
            // summed steps, which could otherwise leave a sliver of fade behind.
            if (L.fadeElapsed >= L.fadeDuration - 1e-12)
            {
                L.count = 1;
                L.fadeElapsed = 0;
                L.fadeDuration = 0;
            }
        }
        remaining -= step;

        // Events go before transitions, so an event at the very moment of an exit still fires
        // before the state is left.
        if (FireEvents(layer))
        {
            if (m_Aborted)
                return;
            continue; // a handler changed the layer: the rest of the frame plays the new state
        }
        EvaluateTransitions(layer, before, true);
    }
}

bool Animator::FireEvents(int layer)
{
    // Fires the events that the present state has reached, in order, and returns true when the
    // caller must not go on with its view of the state: a handler changed the layer or switched
    // the animator off.
    LayerState& L = m_Layers[static_cast<std::size_t>(layer)];
    Instance& current = L.instances[0];
    const auto& clip = D().clips[static_cast<std::size_t>(current.eventClip)];
    const int count = static_cast<int>(clip.eventPosition.size());
    if (count == 0)
        return false;
    const std::uint32_t version = L.version;
    // A layer at weight 0 plays on silently.
    const bool audible = L.weight > 0;
    // A loop can have events due in more than one pass, while a one-shot state stops after its
    // first.
    while (clip.looping || current.eventPass < 1)
    {
        const int index = current.eventIndex;
        const double at =
            static_cast<double>(current.eventPass) + clip.eventPosition[static_cast<std::size_t>(index)];
        if (at > current.time + kEpsilon)
            break;
        // The cursor moves on before the handlers run. A handler may start another state, which
        // sets the cursor for that state; moving it afterwards would skip one of the new state's
        // events.
        if (++current.eventIndex == count)
        {
            current.eventIndex = 0;
            ++current.eventPass;
        }
        // The cursor has already moved, so raising the weight later does not release a backlog of
        // old events.
        if (!audible)
            continue;
        CallHandlers(clip.eventName[static_cast<std::size_t>(index)],
                     clip.clip->Events()[static_cast<std::size_t>(index)]);
        if (!IsActiveAndEnabled())
            m_Aborted = true;
        // `clip` still refers to the old state's clip, so the walk must end as soon as the version
        // differs.
        if (m_Aborted || L.version != version)
            return true;
    }
    return false;
}

// Calls the living handlers of an event in their order of addition. The size is read again at each
// turn, so a handler added for this same event during the walk is called in it too.
void Animator::CallHandlers(int eventName, const AnimationEvent& event)
{
    Engine& engine = Engine::Current();
    const auto& handlers = m_HandlersByEvent[static_cast<std::size_t>(eventName)];
    bool called = false;
    // Handlers may add handlers: walk by index; the deque keeps each one in place.
    for (std::size_t k = 0; k < handlers.size(); ++k)
    {
        Handler& handler = m_Handlers[static_cast<std::size_t>(handlers[k])];
        if (handler.hasOwner && handler.owner.expired())
            continue;
        called = true;
        engine.Dispatch(this, "animation event", [&] { handler.function(event); });
    }
    // An event that reaches no living handler counts as an error. It is thrown inside Dispatch, so
    // it takes the same path as an exception from a handler.
    if (!called)
        engine.Dispatch(this, "animation event",
                        [&] {
                            throw Exception(fmt::format("{}: no handler for the animation event '{}'.",
                                                        Describe(), event.name));
                        });
}

// All conditions must hold; a transition without any holds at once, which suits one governed by
// its exit time alone.
bool Animator::ConditionsHold(const Data::Transition& transition) const
{
    for (const auto& c : transition.conditions)
    {
        const ParameterValue& v = m_Parameters[static_cast<std::size_t>(c.parameter)];
        const bool isFloat = c.type == AnimatorParameterType::Float;
        bool ok = false;
        switch (c.mode)
        {
        case AnimatorConditionMode::If:
            ok = v.b;
            break;
        case AnimatorConditionMode::IfNot:
            ok = !v.b;
            break;
        case AnimatorConditionMode::Greater:
            ok = isFloat ? v.f > c.threshold : static_cast<float>(v.i) > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            ok = isFloat ? v.f < c.threshold : static_cast<float>(v.i) < c.threshold;
            break;
        case AnimatorConditionMode::Equals:
            // The threshold is a float and loses its fraction here, so 2.7 compares as 2.
            ok = v.i == static_cast<int>(c.threshold);
            break;
        case AnimatorConditionMode::NotEqual:
            ok = v.i != static_cast<int>(c.threshold);
            break;
        }
        if (!ok)
            return false;
    }
    return true;
}

// Takes the first transition that is ready and returns whether there was one. `before` is the
// state's time ahead of the step and matters only when `afterStep` is true.
bool Animator::EvaluateTransitions(int layer, double before, bool afterStep)
{
    LayerState& L = m_Layers[static_cast<std::size_t>(layer)];
    const auto& layerData = D().layers[static_cast<std::size_t>(layer)];
    const Instance& current = L.instances[0];
    const auto& state = StateOf(layer, current);
    const bool fading = L.count > 1;

    auto ready = [&](const Data::Transition& t)
    {
        if (fading && !t.canInterrupt)
            return false;
        // Without a trigger, a way into the state that plays would be taken at every update.
        if (t.to == current.state && !t.hasTrigger && !t.hasExitTime)
            return false;
        if (t.hasExitTime)
        {
            const double e = t.exitTime;
            // With an exit time of 0.75, a step from 2.5 to 2.75 raises floor(time - 0.75) from 1
            // to 2 and counts as a pass; the next step, from 2.75 to 3, leaves it at 2. If the
            // conditions fail at that moment, the transition waits for the next pass. In the other
            // case, it stays ready from the exit time on.
            if (state.looping && e < 1)
            {
                // At each pass through the exit point, and only then.
                if (!afterStep ||
                    std::floor(current.time - e + kEpsilon) <= std::floor(before - e + kEpsilon))
                    return false;
            }
            else if (current.time < e - kEpsilon)
                return false;
        }
        return ConditionsHold(t);
    };

    // Transitions from any state come before the state's own, and within each list the earlier
    // entry wins.
    for (int t : layerData.anyStateTransitions)
        if (ready(layerData.transitions[static_cast<std::size_t>(t)]))
        {
            TakeTransition(layer, layerData.transitions[static_cast<std::size_t>(t)]);
            return true;
        }
    for (int t : state.transitions)
        if (ready(layerData.transitions[static_cast<std::size_t>(t)]))
        {
            TakeTransition(layer, layerData.transitions[static_cast<std::size_t>(t)]);
            return true;
        }
    return false;
}

void Animator::TakeTransition(int layer, const Data::Transition& transition)
{
    // Triggers are used up only by the transition that is taken; one that was looked at and
    // refused leaves them set for later.
    for (const auto& c : transition.conditions)
        if (c.type == AnimatorParameterType::Trigger)
            m_Parameters[static_cast<std::size_t>(c.parameter)].b = false;
    // Request applies its usual rules, so a way into the loop that already plays uses up its
    // triggers but does not restart it.
    Request(layer, transition.to, transition.duration);
}

// ---------------------------------------------------------------------------------------------
// Pose

void Animator::SampleClip(const Data::Clip& clip, double time, float weight)
{
    // Adds the clip's values to the layer's running sums. The weight is summed per property
    // because clips need not animate the same ones, and ApplyPose needs to know how much of each
    // property was covered.
    const float t = ClipTime(clip, time);
    const auto& curves = clip.clip->Curves();
    for (std::size_t k = 0; k < curves.size(); ++k)
    {
        const auto p = static_cast<std::size_t>(clip.curveProperty[k]);
        m_LayerSum[p] += weight * curves[k].curve.Evaluate(t);
        m_LayerWeight[p] += weight;
    }
}

void Animator::Sample(int layer, const Instance& instance, float weight)
{
    const auto& state = StateOf(layer, instance);
    if (state.clip >= 0)
    {
        SampleClip(D().clips[static_cast<std::size_t>(state.clip)], instance.time, weight);
        return;
    }
    int a, b;
    float wa, wb;
    // Both clips are sampled at the same position in passes, which SampleClip turns into seconds
    // for each clip's own length.
    BlendWeights(state, a, wa, b, wb);
    SampleClip(D().clips[static_cast<std::size_t>(state.children[static_cast<std::size_t>(a)].clip)],
               instance.time, weight * wa);
    if (b >= 0 && wb > 0)
        SampleClip(D().clips[static_cast<std::size_t>(state.children[static_cast<std::size_t>(b)].clip)],
                   instance.time, weight * wb);
}

// Builds each property from its rest value up, layer by layer in order, so a later layer covers or
// adds to the earlier ones. The sums are cleared for every layer, as weights are compared within
// one layer only.
void Animator::ApplyPose()
{
    const std::size_t count = m_Value.size();
    if (count == 0)
        return;
    for (std::size_t p = 0; p < count; ++p)
    {
        m_Value[p] = m_Slots[p].rest;
        // Written last time and no longer animated: written once more at rest, so that a
        // fade toward a state that leaves the property alone ends where it should.
        m_Written[p] = m_Written[p] == kAnimated ? kSettling : 0;
    }
    for (std::size_t l = 0; l < m_Layers.size(); ++l)
    {
        const LayerState& L = m_Layers[l];
        std::fill(m_LayerSum.begin(), m_LayerSum.end(), 0.0f);
        std::fill(m_LayerWeight.begin(), m_LayerWeight.end(), 0.0f);
        for (int i = 0; i < L.count; ++i)
            if (const float w = InstanceWeight(L, i); w > 0)
                Sample(static_cast<int>(l), L.instances[static_cast<std::size_t>(i)], w);
        const float lw = std::clamp(L.weight, 0.0f, 1.0f);
        const bool additive = D().layers[l].blending == LayerBlending::Additive;
        for (std::size_t p = 0; p < count; ++p)
        {
            // Rounding can take the summed weights slightly above 1, which would give the values
            // below a negative share.
            const float w = std::min(m_LayerWeight[p], 1.0f);
            if (w <= 0)
                continue;
            m_Written[p] = kAnimated;
            // An additive layer adds only the difference from rest: rest 10, sum 14 and weight 1
            // at layer weight 0.5 add 2. An overriding one blends over what is there: at value 10,
            // a clip at 20 with weight 0.5 has the sum 10, and a full layer gives 10 * 0.5 + 10 =
            // 15.
            if (additive)
                m_Value[p] += lw * (m_LayerSum[p] - w * m_Slots[p].rest);
            else
                m_Value[p] = m_Value[p] * (1 - lw * w) + lw * m_LayerSum[p];
        }
    }
    WriteValues();
}

// Works in two passes: floats go straight to their setters while transform values are gathered per
// target, then each transform is written once per channel. Gathering is needed because the axes of
// one channel come from separate properties.
void Animator::WriteValues()
{
    for (auto& target : m_Targets)
    {
        target.written = {};
        target.uniformWritten = false;
    }
    for (std::size_t p = 0; p < m_Value.size(); ++p)
    {
        const PropertySlot& slot = m_Slots[p];
        if (!m_Written[p] || !slot.bound)
            continue;
        if (slot.target < 0)
        {
            if (slot.setter)
                slot.setter(m_Value[p]);
            continue;
        }
        TransformTarget& target = m_Targets[static_cast<std::size_t>(slot.target)];
        const TransformProperty& tp = *D().properties[p].transform;
        // Held apart from the single axes, so the outcome does not depend on the order of the
        // properties.
        if (tp.axis == TransformProperty::kAllAxes)
        {
            target.uniformScale = m_Value[p];
            target.uniformWritten = true;
            continue;
        }
        const auto channel = static_cast<std::size_t>(tp.channel);
        target.values[channel][tp.axis] = m_Value[p];
        target.written[channel][static_cast<std::size_t>(tp.axis)] = true;
    }
    for (auto& target : m_Targets)
    {
        if (target.token.expired())
            continue; // the part was destroyed
        Transform& t = *target.transform;
        auto any = [&](TransformChannel c)
        {
            const auto& w = target.written[static_cast<std::size_t>(c)];
            return w[0] || w[1] || w[2];
        };
        // Replaces only the driven axes and keeps the others as passed in, so a clip that moves z
        // leaves x and y to other code.
        auto merge = [&](TransformChannel c, glm::vec3 v)
        {
            const auto i = static_cast<std::size_t>(c);
            for (int a = 0; a < 3; ++a)
                if (target.written[i][static_cast<std::size_t>(a)])
                    v[a] = target.values[i][a];
            return v;
        };
        if (any(TransformChannel::Position))
            t.SetLocalPosition(merge(TransformChannel::Position, t.LocalPosition()));
        if (any(TransformChannel::EulerAngles))
        {
            // Angles that no clip drives come from the transform; they are read back only when
            // something else turned it since our last write, as the round trip is not exact.
            const glm::vec3 from = target.haveLast && t.LocalRotation() == target.lastRotation
                                       ? target.lastEuler
                                       : Wrap180(t.LocalEulerAngles());
            const glm::vec3 angles = merge(TransformChannel::EulerAngles, from);
            t.SetLocalEulerAngles(angles);
            // Read back from the transform rather than computed, because the comparison above is
            // exact and must see the very rotation that the transform holds.
            target.lastRotation = t.LocalRotation();
            target.lastEuler = angles;
            target.haveLast = true;
        }
        if (target.uniformWritten || any(TransformChannel::Scale))
        {
            // The uniform value fills all three axes first, and a property for a single axis then
            // overrides its own.
            const glm::vec3 base = target.uniformWritten ? glm::vec3(target.uniformScale) : t.LocalScale();
            t.SetLocalScale(merge(TransformChannel::Scale, base));
        }
    }
}

} // namespace engine
