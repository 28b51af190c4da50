#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine
{

class GameObject;
class Transform;
class Collider;
struct Collision;
struct ControllerColliderHit;

/// A script or engine part attached to a game object. The engine calls its steps:
/// `OnCreate` once when its object first exists active in a live scene, `OnEnable`/`OnDisable`
/// when it becomes active and enabled or stops being so, `OnStart` once just before its first
/// active frame, `OnPhysicsStep` every 0.02 s of game time, `OnFrame` and `OnLateFrame` every
/// frame, and `OnDestroy` when it goes. An exception thrown from a step ends only that step; it
/// is logged and counted.
class Component : public Object
{
public:
    Component() = default;
    ~Component() override;

    GameObject& Owner() const { return *m_Owner; }
    Transform& GetTransform() const;

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// The class name, for messages.
    std::string TypeName() const;

    /// Starts a routine owned by this component; its first step runs before this returns.
    /// Deactivating the object stops its routines; disabling the component does not.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    /// Calls `function` after `seconds` of game time, under `name` (for `CancelInvoke`).
    void Invoke(std::string name, float seconds, std::function<void()> function);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// Physics: another collider entered, stays in or left a trigger volume of this object.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    /// Physics: a collider of this object started, kept or stopped touching another, where at
    /// least one of the two is a simulated rigid body.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    /// Physics: the character controller of this object touched a collider during a move.
    virtual void OnControllerColliderHit(const ControllerColliderHit&) {}

private:
    friend class GameObject;
    friend class Engine;
    GameObject* m_Owner = nullptr;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Started = false;
    bool m_EnableSent = false;
    bool m_Destroying = false;
};

} // namespace engine
