#pragma once

#include "platform/core/GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

/// The objects of one scene, in creation order. A scene is built while not yet live (its
/// objects' creation steps wait), then made live all at once.
class Scene
{
public:
    explicit Scene(std::string name, bool persistent = false);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return m_Name; }
    bool IsLive() const { return m_Live; }
    bool IsPersistent() const { return m_Persistent; }

    /// A new active object at the root, or under `parent`.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);

    std::vector<GameObject*> RootObjects() const;
    std::size_t ObjectCount() const;

    /// The first component of type T on an object of this scene, in creation order.
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const
    {
        for (auto& object : m_Objects)
        {
            if (!object || object->IsDestroyed() || (!includeInactive && !object->ActiveInHierarchy()))
                continue;
            if (auto* t = object->GetComponent<T>())
                return t;
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const
    {
        std::vector<T*> result;
        for (auto& object : m_Objects)
        {
            if (!object || object->IsDestroyed() || (!includeInactive && !object->ActiveInHierarchy()))
                continue;
            for (auto* t : object->GetComponents<T>())
                result.push_back(t);
        }
        return result;
    }

private:
    friend class Engine;
    friend class GameObject;
    std::string m_Name;
    bool m_Persistent;
    bool m_Live = false;
    std::vector<std::unique_ptr<GameObject>> m_Objects;
};

/// A template that builds an object (with its children and components) in a scene. Pools copy
/// templates; the scene builders in `scenes/` define them.
struct Prefab
{
    std::string name;
    std::function<GameObject&(Scene&)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

} // namespace engine
