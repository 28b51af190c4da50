#pragma once

#include "foundation/IPooledObject.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

/// One pool: its name, the template it copies, how many copies it makes at the start and how
/// many more each time it is found empty. `extendSize` must be at least 1.
class PoolGroup
{
public:
    std::string name;
    engine::Prefab targetTemplate;
    int defaultSize = 10;
    int extendSize = 10;
    std::vector<engine::Ref<engine::GameObject>> objectList;
};

/// The named pools of one match scene. Everything that comes and goes in numbers is taken from
/// here and given back, so a match makes its objects up front and afterwards only in steps when
/// a pool runs empty. A copy is in its pool while inactive: activity is the only marker.
class PoolManager : public engine::Component
{
public:
    static constexpr const char* kClassName = "PoolManager";
    /// Set once the manager has filled its pools; until then the previous scene's, or null.
    static PoolManager* Instance() { return m_Instance.Get(); }

    std::vector<std::shared_ptr<PoolGroup>> m_PoolGroups;
    std::vector<std::shared_ptr<PoolGroup>> m_SceneOnlyPoolGroups;

    void OnStart() override;

    engine::GameObject& Get(const std::string& name);
    engine::GameObject& Get(const std::string& name, const glm::vec3& position, const glm::quat& rotation);
    void Return(engine::GameObject& copy);
    void Return(engine::GameObject& copy, float time);
    void ExtendPool(PoolGroup& group, int size);
    PoolGroup* GetPoolGroup(const std::string& name) const;
    engine::GameObject* GetAvailableFromPool(PoolGroup& group) const;
    engine::Routine CoReturnAfterTime(engine::Ref<engine::GameObject> copy, float time);

    const std::vector<std::shared_ptr<PoolGroup>>& TotalPoolGroups() const { return m_TotalPoolGroups; }

private:
    engine::GameObject& Take(const std::string& name, const glm::vec3* position, const glm::quat* rotation);
    IPooledObject* Linked(const engine::GameObject& copy) const;

    static engine::Ref<PoolManager> m_Instance;
    std::vector<std::shared_ptr<PoolGroup>> m_TotalPoolGroups;
    std::unordered_map<const engine::GameObject*, IPooledObject*> m_CachedInterfaces;
    std::unordered_map<const engine::GameObject*, engine::RoutineHandle> m_PendingReturns;
};
