#pragma once

#include "platform/animation/AnimatorControllerData.h"
#include "platform/animation/AnimatorLayer.h"
#include "platform/animation/AnimatorParameter.h"

#include <deque>
#include <string>
#include <string_view>

namespace engine
{

/// A state machine built by content code and shared by every animator that plays it:
/// parameters with defaults, then layers of states and transitions. `Build` checks every name
/// and resolves it; after that the controller does not change.
///
///     auto controller = std::make_shared<AnimatorController>("Pistol");
///     controller->AddFloat("ReloadSpeed", 1);
///     auto& base = controller->AddLayer("Base");
///     base.AddState("Idle", idle);
///     base.AddState("Reload", reload).SpeedParameter("ReloadSpeed");
///     base.AddTransition("Reload", "Idle").ExitTime(1).Duration(0.1f);
///     controller->Build();
class AnimatorController
{
public:
    explicit AnimatorController(std::string name) : m_Name(std::move(name)) {}

    const std::string& Name() const { return m_Name; }

    AnimatorController& AddFloat(std::string name, float defaultValue = 0);
    AnimatorController& AddInt(std::string name, int defaultValue = 0);
    AnimatorController& AddBool(std::string name, bool defaultValue = false);
    AnimatorController& AddTrigger(std::string name);
    /// Layer 0 is the base; later layers lie over it in order.
    AnimatorLayer& AddLayer(std::string name, float weight = 1,
                            LayerBlending blending = LayerBlending::Override);

    /// Checks and resolves everything; throws `Exception` naming the first fault.
    void Build();
    bool IsBuilt() const { return m_Built; }
    /// The resolved machine; only after `Build`.
    const AnimatorControllerData& Data() const { return m_Data; }

    /// Indices by name, or -1. Names are looked up here, at bind or call time, never per frame.
    int FindParameter(std::string_view name) const;
    int FindState(int layer, std::string_view name) const;
    int FindProperty(std::string_view name) const;
    int FindEvent(std::string_view name) const;

private:
    void CheckNotBuilt() const;
    AnimatorController& AddParameter(AnimatorParameter parameter);
    int ClipIndex(const std::shared_ptr<const AnimationClip>& clip);
    int PropertyIndex(const std::string& name);
    int EventIndex(const std::string& name);
    void BuildLayer(const AnimatorLayer& source, AnimatorControllerData::Layer& layer);

    std::string m_Name;
    std::vector<AnimatorParameter> m_Parameters;
    std::deque<AnimatorLayer> m_Layers;
    /// Keeps the clips alive for as long as the controller.
    std::vector<std::shared_ptr<const AnimationClip>> m_Clips;
    AnimatorControllerData m_Data;
    bool m_Built = false;
};

} // namespace engine
