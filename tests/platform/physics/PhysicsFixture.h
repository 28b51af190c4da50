/*
 * Places colliders for the physics tests and moves time forward in whole steps. Box, Sphere and
 * Ground all lead to Make, which creates the object, runs the caller's setup on the new component
 * and hands that component back. A test then calls Steps so that physics has run before it looks
 * at the scene.
 */
#pragma once

#include "platform/core/EngineFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"

#include <glm/gtc/quaternion.hpp>

#include <string>

/// An engine with helpers that build colliders with their fields set before they switch on.
class PhysicsTest : public EngineTest
{
protected:
    template <typename T, typename F>
    T& Make(const std::string& name, const glm::vec3& position, F&& setup,
            engine::Transform* parent = nullptr)
    {
        // The component is added and set up between BeginBuild and EndBuild, so it switches on
        // with its final fields rather than its defaults.
        Eng().BeginBuild();
        auto& object = Active().CreateObject(name, parent);
        object.GetTransform().SetPosition(position);
        auto& component = object.AddComponent<T>();
        setup(component);
        Eng().EndBuild();
        return component;
    }

    engine::BoxCollider& Box(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                             engine::Transform* parent = nullptr)
    {
        return Make<engine::BoxCollider>(
            name, position, [&](engine::BoxCollider& b) { b.size = size; }, parent);
    }

    engine::SphereCollider& Sphere(const std::string& name, const glm::vec3& position, float radius)
    {
        return Make<engine::SphereCollider>(name, position,
                                            [&](engine::SphereCollider& s) { s.radius = radius; });
    }

    /// A 40 x 40 floor whose top is at height 0.
    engine::BoxCollider& Ground() { return Box("Ground", {0, -0.5f, 0}, {40, 1, 40}); }

    // A frame here lasts one fixed step, so n frames stand for n steps: at 0.02 s, Steps(100)
    // covers 2 s.
    void Steps(int n) { Frames(n, engine::Time::FixedDeltaTime()); }
};
