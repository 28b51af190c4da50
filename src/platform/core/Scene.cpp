/*
 * Owns the objects of a scene and takes them apart link by link. Slots in the object list can be
 * null, so the loops over it test each one.
 */
#include "platform/core/Scene.h"

#include "platform/core/Engine.h"

namespace engine
{

Scene::Scene(std::string name, bool persistent) : m_Name(std::move(name)), m_Persistent(persistent)
{
}

Scene::~Scene()
{
    // Children before parents, newest first, so that no object outlives its parent.
    for (auto it = m_Objects.rbegin(); it != m_Objects.rend(); ++it)
        if (*it)
        {
            // Takes the object out of its parent's list, which would otherwise keep a dangling
            // pointer.
            if (auto* parent = (*it)->GetTransform().Parent())
                std::erase(parent->m_Children, &(*it)->GetTransform());
            // A child can be older than its parent if it was moved there later; it is then still
            // alive here and must lose its link before the parent goes.
            for (auto* child : (*it)->GetTransform().Children())
                child->m_Parent = nullptr;
            (*it)->GetTransform().m_Children.clear();
            it->reset();
        }
}

GameObject& Scene::CreateObject(std::string name, Transform* parent)
{
    // The list holds pointers, so the returned reference stays valid when later objects make it
    // grow.
    m_Objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *m_Objects.back();
    // Without keepWorld the local values stay as they are and now count relative to the parent.
    if (parent)
        object.GetTransform().SetParent(parent, false);
    return object;
}

std::vector<GameObject*> Scene::RootObjects() const
{
    std::vector<GameObject*> roots;
    for (auto& o : m_Objects)
        if (o && !o->GetTransform().Parent())
            roots.push_back(o.get());
    return roots;
}

std::size_t Scene::ObjectCount() const
{
    std::size_t n = 0;
    for (auto& o : m_Objects)
        if (o)
            ++n;
    return n;
}

} // namespace engine
