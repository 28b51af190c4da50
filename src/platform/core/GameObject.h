/*
 * Ties a transform and a list of components into one object and answers typed searches over them.
 * Components enter through AddComponent, which hands them to Attach; from then on the object owns
 * them and callers hold plain pointers or references. Searches test each component with
 * dynamic_cast, skip those marked as being destroyed, and reach other objects through the
 * transform's parent and child links. Activity is not cached: it depends on this object's own flag
 * and on those of its ancestors.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{

class Scene;

/// A thing in a scene: a name, a tag, a layer, a transform and a list of components. Owned by
/// its scene; destroyed at the end of the frame in which `Destroy` was called.
class GameObject final : public Object
{
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }

    Transform& GetTransform() { return m_Transform; }
    const Transform& GetTransform() const { return m_Transform; }
    Scene& GetScene() const { return *m_Scene; }

    // The object's own flag only; it can be true while an inactive ancestor keeps
    // ActiveInHierarchy false.
    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroyed() const { return m_Destroyed; }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args)
    {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        // Taken before the move empties the pointer; the component itself stays at the same
        // address.
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }

    /// The first component of type T (or derived from it), or null.
    template <typename T>
    T* GetComponent() const
    {
        for (auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_Destroying)
                return t;
        return nullptr;
    }

    // Matches come in the order they were attached, and T may be a base class. The result is a
    // snapshot of plain pointers, so it does not keep the components alive.
    template <typename T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> result;
        for (auto& c : m_Components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_Destroying)
                result.push_back(t);
        return result;
    }

    /// Depth first over this object and its children.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false)
    {
        // An inactive object ends the search for its whole branch, since its children are inactive
        // in the hierarchy too.
        if (!includeInactive && !ActiveInHierarchy())
            return nullptr;
        if (auto* t = GetComponent<T>())
            return t;
        for (auto* child : m_Transform.Children())
            if (auto* t = child->Owner().template GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }

    // Parents come before their children in the result, which is empty when this object is
    // inactive and inactive ones are not asked for.
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false)
    {
        std::vector<T*> result;
        CollectInChildren(result, includeInactive);
        return result;
    }

    // Starts with this object itself, then climbs to the root; unlike the searches downwards it
    // does not look at activity.
    template <typename T>
    T* GetComponentInParent() const
    {
        for (const Transform* t = &m_Transform; t; t = t->Parent())
            if (auto* c = t->Owner().template GetComponent<T>())
                return c;
        return nullptr;
    }

    // The raw list, which unlike the typed searches also holds components that are being
    // destroyed.
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

private:
    friend class Scene;
    friend class Transform;
    friend class Engine;
    friend class Component;

    // Appends to one shared vector through the whole recursion, so no lists from child branches
    // have to be merged.
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive)
    {
        if (!includeInactive && !ActiveInHierarchy())
            return;
        for (auto* t : GetComponents<T>())
            out.push_back(t);
        for (auto* child : m_Transform.Children())
            child->Owner().template CollectInChildren<T>(out, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged();
    void PropagateActivity(bool wasActive);

    Scene* m_Scene;
    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    // Scene searches pass over an object once this is set, even though it still exists.
    bool m_Destroyed = false;
    Transform m_Transform;
    // Held by pointer, so that a component keeps its address when the list grows.
    std::vector<std::unique_ptr<Component>> m_Components;
};

} // namespace engine
