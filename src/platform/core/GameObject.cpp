/*
 * Finds whether an object is active by walking its parent links, and reports activity changes and
 * new components to the current engine.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace engine
{

GameObject::GameObject(Scene& scene, std::string name)
    : m_Scene(&scene), m_Name(std::move(name)), m_Transform(*this)
{
}

// The base destructor clears the life token after this body, so a Ref to the object still tests as
// alive while its components go.
GameObject::~GameObject()
{
    // Components go first, newest first, while the object is still whole.
    while (!m_Components.empty())
        m_Components.pop_back();
}

bool GameObject::ActiveInHierarchy() const
{
    for (const Transform* t = &m_Transform; t; t = t->Parent())
        if (!t->Owner().m_ActiveSelf)
            return false;
    return true;
}

void GameObject::SetActive(bool active)
{
    if (active == m_ActiveSelf)
        return;
    // Taken before the flag changes, so that the engine can tell a real change from none: under an
    // inactive parent the object is inactive before and after.
    bool was = ActiveInHierarchy();
    m_ActiveSelf = active;
    Engine::Current().ActivityChanged(*this, was);
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    // Owner and list entry are set before the engine hears of the component, so Register and
    // OnAttached find it in place.
    component->m_Owner = this;
    Component& c = *component;
    m_Components.push_back(std::move(component));
    Engine::Current().Register(c);
    Engine::Current().OnAttached(c);
}

void GameObject::OnParentChanged() {}

void GameObject::PropagateActivity(bool) {}

} // namespace engine
