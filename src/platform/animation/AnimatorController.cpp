/*
 * Collects parameters and layers by name, then compiles them into tables that refer to each other
 * by index. The Add methods fill `m_Parameters` and `m_Layers`; `Build` hands each layer to
 * `BuildLayer`, which resolves names and registers clips through `ClipIndex`, which in turn
 * registers their properties and events. The clip, property and event tables in `m_Data` are
 * shared by all layers, so a clip used in two layers has one entry. Adding comes before `Build`
 * and throws once it has succeeded; the Find methods search its result.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/core/Errors.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine
{
namespace
{
// Tells whether a condition mode can be used on a parameter type; `BuildLayer` throws when it
// can't. `Equals` and `NotEqual` take ints alone, so `Equals` on a float is refused while
// `Greater` on it passes. `IfNot` refuses triggers, which can only be tested for being set.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type)
{
    switch (mode)
    {
    case AnimatorConditionMode::If:
        return type == AnimatorParameterType::Trigger || type == AnimatorParameterType::Bool;
    case AnimatorConditionMode::IfNot:
        return type == AnimatorParameterType::Bool;
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less:
        return type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
    case AnimatorConditionMode::Equals:
    case AnimatorConditionMode::NotEqual:
        return type == AnimatorParameterType::Int;
    }
    return false;
}
} // namespace

void AnimatorController::CheckNotBuilt() const
{
    if (m_Built)
        throw Exception(fmt::format("The animator controller '{}' is built and can't change.", m_Name));
}

AnimatorController& AnimatorController::AddParameter(AnimatorParameter parameter)
{
    CheckNotBuilt();
    // Lookups by name return the first match, so a second parameter of the same name could never
    // be reached.
    for (auto& p : m_Parameters)
        if (p.name == parameter.name)
            throw Exception(
                fmt::format("The animator controller '{}' has two parameters '{}'.", m_Name, p.name));
    m_Parameters.push_back(std::move(parameter));
    return *this;
}

AnimatorController& AnimatorController::AddFloat(std::string name, float defaultValue)
{
    return AddParameter({std::move(name), AnimatorParameterType::Float, defaultValue, 0, false});
}

AnimatorController& AnimatorController::AddInt(std::string name, int defaultValue)
{
    return AddParameter({std::move(name), AnimatorParameterType::Int, 0, defaultValue, false});
}

AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue)
{
    return AddParameter({std::move(name), AnimatorParameterType::Bool, 0, 0, defaultValue});
}

AnimatorController& AnimatorController::AddTrigger(std::string name)
{
    return AddParameter({std::move(name), AnimatorParameterType::Trigger, 0, 0, false});
}

AnimatorLayer& AnimatorController::AddLayer(std::string name, float weight, LayerBlending blending)
{
    CheckNotBuilt();
    // A deque keeps references to its elements valid while more are added at the end, so the
    // caller can hold on to this layer while adding others.
    return m_Layers.emplace_back(std::move(name), weight, blending);
}

// Searches the compiled data, not `m_Parameters`, so it finds nothing before `Build` has filled
// it. The index is the order in which the parameters were added.
int AnimatorController::FindParameter(std::string_view name) const
{
    for (std::size_t i = 0; i < m_Data.parameters.size(); ++i)
        if (m_Data.parameters[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// A layer index out of range gives -1, the same answer as an unknown state name.
int AnimatorController::FindState(int layer, std::string_view name) const
{
    if (layer < 0 || layer >= static_cast<int>(m_Data.layers.size()))
        return -1;
    auto& states = m_Data.layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindProperty(std::string_view name) const
{
    for (std::size_t i = 0; i < m_Data.properties.size(); ++i)
        if (m_Data.properties[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindEvent(std::string_view name) const
{
    for (std::size_t i = 0; i < m_Data.eventNames.size(); ++i)
        if (m_Data.eventNames[i] == name)
            return static_cast<int>(i);
    return -1;
}

// Finds the property or adds it, so curves of different clips with the same property name share
// one index. Unlike `FindProperty` it has no "not found" result.
int AnimatorController::PropertyIndex(const std::string& name)
{
    for (std::size_t i = 0; i < m_Data.properties.size(); ++i)
        if (m_Data.properties[i].name == name)
            return static_cast<int>(i);
    m_Data.properties.push_back({name, TransformProperty::Parse(name)});
    return static_cast<int>(m_Data.properties.size() - 1);
}

int AnimatorController::EventIndex(const std::string& name)
{
    for (std::size_t i = 0; i < m_Data.eventNames.size(); ++i)
        if (m_Data.eventNames[i] == name)
            return static_cast<int>(i);
    m_Data.eventNames.push_back(name);
    return static_cast<int>(m_Data.eventNames.size() - 1);
}

// Finds the clip by address or compiles it on first use. Two clip objects with equal content still
// get separate entries.
int AnimatorController::ClipIndex(const std::shared_ptr<const AnimationClip>& clip)
{
    for (std::size_t i = 0; i < m_Data.clips.size(); ++i)
        if (m_Data.clips[i].clip == clip.get())
            return static_cast<int>(i);
    // The compiled entry holds a bare pointer; this shared pointer is what keeps the clip alive
    // behind it.
    m_Clips.push_back(clip);
    AnimatorControllerData::Clip compiled;
    compiled.clip = clip.get();
    compiled.length = clip->Length();
    compiled.looping = clip->Looping();
    for (auto& curve : clip->Curves())
        compiled.curveProperty.push_back(PropertyIndex(curve.property));
    for (auto& event : clip->Events())
    {
        compiled.eventName.push_back(EventIndex(event.name));
        // An event at 0.5 in a clip of length 2 is stored as 0.25. `eventName` and `eventPosition`
        // grow together, so one event has the same index in both.
        compiled.eventPosition.push_back(static_cast<double>(event.time) / compiled.length);
    }
    m_Data.clips.push_back(std::move(compiled));
    return static_cast<int>(m_Data.clips.size() - 1);
}

// Compiles one layer in two passes, states first and then transitions, because each transition
// with a source state is also listed in that compiled state. A fault throws and leaves `layer`
// partly filled.
void AnimatorController::BuildLayer(const AnimatorLayer& source, AnimatorControllerData::Layer& layer)
{
    auto where = [&](const std::string& what)
    { return fmt::format("'{}' (layer '{}' of '{}')", what, source.name, m_Name); };
    // Searches the source list, not the compiled one, so a state can release to one that is added
    // after it. Compiled states keep the source order, so the index holds for both.
    auto stateIndex = [&](const std::string& name)
    {
        for (std::size_t i = 0; i < source.states.size(); ++i)
            if (source.states[i].name == name)
                return static_cast<int>(i);
        throw Exception(fmt::format("No state {}.", where(name)));
    };
    // `Build` copies `m_Parameters` in the same order, so this index is also valid in the compiled
    // parameters.
    auto parameterIndex = [&](const std::string& name, const std::string& user)
    {
        for (std::size_t i = 0; i < m_Parameters.size(); ++i)
            if (m_Parameters[i].name == name)
                return static_cast<int>(i);
        throw Exception(fmt::format("No parameter '{}' for {}.", name, where(user)));
    };

    layer.name = source.name;
    layer.defaultWeight = source.defaultWeight;
    layer.blending = source.blending;
    if (source.states.empty())
        throw Exception(fmt::format("The layer '{}' of '{}' has no state.", source.name, m_Name));
    // Has to come before names are resolved: `stateIndex` takes the first match, so a duplicate
    // would silently receive the other state's links.
    for (std::size_t i = 0; i < source.states.size(); ++i)
        for (std::size_t k = 0; k < i; ++k)
            if (source.states[i].name == source.states[k].name)
                throw Exception(fmt::format("Two states {}.", where(source.states[i].name)));
    layer.entryState = stateIndex(source.entryState);

    for (auto& s : source.states)
    {
        AnimatorControllerData::State state;
        state.name = s.name;
        state.speed = s.speed;
        // A clip wins over a blend tree; the tree is looked at only when there is no clip.
        if (s.clip)
        {
            state.clip = ClipIndex(s.clip);
            state.looping = s.clip->Looping();
        }
        else
        {
            auto& tree = s.blendTree;
            if (tree.children.empty())
                throw Exception(
                    fmt::format("The state {} has neither a clip nor a blend tree.", where(s.name)));
            state.blendParameter = parameterIndex(tree.parameter, s.name);
            if (m_Parameters[static_cast<std::size_t>(state.blendParameter)].type !=
                AnimatorParameterType::Float)
                throw Exception(fmt::format("The blend parameter '{}' of {} is not a float.", tree.parameter,
                                            where(s.name)));
            for (std::size_t i = 0; i < tree.children.size(); ++i)
            {
                auto& child = tree.children[i];
                if (!child.clip)
                    throw Exception(fmt::format("A blend tree child of {} has no clip.", where(s.name)));
                // Written as a negation so that NaN fails too, as do equal and falling values:
                // thresholds 0, 1, 1 throw at the third child.
                if (i > 0 && !(child.threshold > tree.children[i - 1].threshold))
                    throw Exception(fmt::format("The blend thresholds of {} must increase.", where(s.name)));
                // The state has a single looping flag, taken from the first child below, so the
                // others have to agree with it.
                if (child.clip->Looping() != tree.children.front().clip->Looping())
                    throw Exception(fmt::format("The clips of the blend tree {} must all loop or all not.",
                                                where(s.name)));
                state.children.push_back({ClipIndex(child.clip), child.threshold});
            }
            state.looping = tree.children.front().clip->Looping();
        }
        if (!s.speedParameter.empty())
        {
            state.speedParameter = parameterIndex(s.speedParameter, s.name);
            if (m_Parameters[static_cast<std::size_t>(state.speedParameter)].type !=
                AnimatorParameterType::Float)
                throw Exception(fmt::format("The speed parameter '{}' of {} is not a float.",
                                            s.speedParameter, where(s.name)));
        }
        if (!s.releaseState.empty())
        {
            state.releaseState = stateIndex(s.releaseState);
            // This state is not in the list yet, so the list's size is its own index: the second
            // state sees size 1, and a release index of 1 would mean itself.
            if (state.releaseState == static_cast<int>(layer.states.size()))
                throw Exception(fmt::format("The state {} can't release to itself.", where(s.name)));
            state.releaseDuration = s.releaseDuration;
        }
        layer.states.push_back(std::move(state));
    }

    for (auto& t : source.transitions)
    {
        AnimatorControllerData::Transition transition;
        // An empty source name means any state. This is the one place where an empty name is not
        // looked up.
        transition.from = t.from.empty() ? -1 : stateIndex(t.from);
        transition.to = stateIndex(t.to);
        // Used only in error messages, for example "Fire -> Idle".
        const std::string label = (t.from.empty() ? std::string("Any State") : t.from) + " -> " + t.to;
        for (auto& c : t.conditions)
        {
            AnimatorControllerData::Condition condition;
            condition.parameter = parameterIndex(c.parameter, label);
            condition.type = m_Parameters[static_cast<std::size_t>(condition.parameter)].type;
            condition.mode = c.mode;
            condition.threshold = c.threshold;
            if (!ModeFits(c.mode, condition.type))
                throw Exception(
                    fmt::format("The condition on '{}' of the transition {} does not fit its type.",
                                c.parameter, where(label)));
            // One trigger among the conditions is enough; the check for transitions back to the
            // same state relies on this.
            transition.hasTrigger |= condition.type == AnimatorParameterType::Trigger;
            transition.conditions.push_back(condition);
        }
        transition.hasExitTime = t.hasExitTime;
        transition.exitTime = t.exitTime;
        // A negative duration becomes 0.
        transition.duration = std::max(0.0f, t.duration);
        transition.canInterrupt = t.canInterrupt;
        if (transition.from < 0 && transition.hasExitTime)
            throw Exception(fmt::format("The transition {} comes from any state and can't have an exit time.",
                                        where(label)));
        // An exit time was ruled out just above, so without a condition nothing would hold this
        // transition back.
        if (transition.from < 0 && transition.conditions.empty())
            throw Exception(
                fmt::format("The transition {} comes from any state and needs a condition.", where(label)));
        // `to` is never negative here, so a transition from any state (-1) does not match and may
        // lead to the current state.
        if (transition.from == transition.to && !transition.hasTrigger && !transition.hasExitTime)
            throw Exception(
                fmt::format("The transition {} leads back to its state without a trigger or an exit "
                            "time, so it would be taken at every update.",
                            where(label)));
        // The size before the push is the new element's index. Both index lists below therefore
        // keep the order in which content added the transitions.
        const int index = static_cast<int>(layer.transitions.size());
        layer.transitions.push_back(std::move(transition));
        if (layer.transitions.back().from < 0)
            layer.anyStateTransitions.push_back(index);
        else
            layer.states[static_cast<std::size_t>(layer.transitions.back().from)].transitions.push_back(
                index);
    }
}

void AnimatorController::Build()
{
    CheckNotBuilt();
    if (m_Layers.empty())
        throw Exception(fmt::format("The animator controller '{}' has no layer.", m_Name));
    // `Build` can be called again after it threw; this drops what the failed attempt left behind.
    m_Data = {};
    m_Data.parameters = m_Parameters;
    for (auto& source : m_Layers)
        BuildLayer(source, m_Data.layers.emplace_back());
    // Set last, so that a throw from any layer leaves the controller unbuilt and still open to
    // changes.
    m_Built = true;
}

} // namespace engine
