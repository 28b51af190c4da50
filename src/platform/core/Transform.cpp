/*
 * Stores position, rotation and scale relative to the parent and works out world values by
 * climbing the parent links on every call. Nothing is cached, so a change to a parent shows at
 * once in its children, and the cost of a world query grows with depth. World setters go the other
 * way, turning the wanted value into a local one. SetParent keeps both ends of the link in step
 * and refuses cycles, which would make these climbs endless.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine
{

void Transform::SetLocalPosition(const glm::vec3& p)
{
    m_LocalPosition = p;
}
void Transform::SetLocalRotation(const glm::quat& r)
{
    // Normalised because the matrix and inverse calculations expect a unit quaternion.
    m_LocalRotation = glm::normalize(r);
}
void Transform::SetLocalScale(const glm::vec3& s)
{
    m_LocalScale = s;
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees)
{
    m_LocalRotation = EulerToQuat(degrees);
}
glm::vec3 Transform::LocalEulerAngles() const
{
    return QuatToEuler(m_LocalRotation);
}

glm::mat4 Transform::LocalToWorld() const
{
    // Read from right to left: a point is scaled, then rotated, then moved, all in the parent's
    // space.
    glm::mat4 local = glm::translate(glm::mat4(1), m_LocalPosition) * glm::mat4_cast(m_LocalRotation) *
                      glm::scale(glm::mat4(1), m_LocalScale);
    return m_Parent ? m_Parent->LocalToWorld() * local : local;
}

glm::vec3 Transform::Position() const
{
    return m_Parent ? m_Parent->TransformPoint(m_LocalPosition) : m_LocalPosition;
}

glm::quat Transform::Rotation() const
{
    return m_Parent ? m_Parent->Rotation() * m_LocalRotation : m_LocalRotation;
}

void Transform::SetPosition(const glm::vec3& p)
{
    // With a parent at (10, 0, 0), unrotated and scaled by 2, the world position (14, 0, 0) is
    // stored as (2, 0, 0).
    m_LocalPosition = m_Parent ? m_Parent->InverseTransformPoint(p) : p;
}

void Transform::SetRotation(const glm::quat& r)
{
    // Takes the parent's rotation off on the left, the reverse of how Rotation puts it on.
    m_LocalRotation = glm::normalize(m_Parent ? glm::inverse(m_Parent->Rotation()) * r : r);
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& r)
{
    SetPosition(p);
    SetRotation(r);
}

glm::vec3 Transform::EulerAngles() const
{
    return QuatToEuler(Rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees)
{
    SetRotation(EulerToQuat(degrees));
}

glm::vec3 Transform::LossyScale() const
{
    // Multiplies scales per axis and ignores rotations, so under a rotated parent with uneven
    // scale it is only an approximation.
    return m_Parent ? m_Parent->LossyScale() * m_LocalScale : m_LocalScale;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const
{
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const
{
    // Needs non-zero scales all the way up, as the matrix has no inverse otherwise.
    return glm::vec3(glm::inverse(LocalToWorld()) * glm::vec4(world, 1));
}

void Transform::Rotate(const glm::vec3& eulerDegrees)
{
    // Multiplying on the right turns the object about its own axes, not those of its parent.
    m_LocalRotation = glm::normalize(m_LocalRotation * EulerToQuat(eulerDegrees));
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up)
{
    glm::vec3 dir = target - Position();
    // A target closer than about 1e-6 units gives no usable direction, and normalising a zero
    // vector would yield NaN; the rotation is left as it was.
    if (glm::dot(dir, dir) < 1e-12f)
        return;
    // quatLookAtLH makes +Z face the direction, as our forward is +Z.
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), up));
}

void Transform::SetParent(Transform* parent, bool keepWorld)
{
    if (parent == m_Parent || parent == this || (parent && parent->IsChildOf(*this)))
        return;
    // Read while the old parent is still linked, since these values change with the parent.
    glm::vec3 worldPos = Position();
    glm::quat worldRot = Rotation();
    glm::vec3 worldScale = LossyScale();
    if (m_Parent)
        std::erase(m_Parent->m_Children, this);
    m_Parent = parent;
    if (m_Parent)
        m_Parent->m_Children.push_back(this);
    if (keepWorld)
    {
        // The setters convert through m_Parent, so they must run after the new link is made.
        SetPosition(worldPos);
        SetRotation(worldRot);
        glm::vec3 parentScale = m_Parent ? m_Parent->LossyScale() : glm::vec3(1);
        // World scale 2 under a parent of scale 4 gives local scale 0.5; the lower bound avoids
        // division by zero.
        m_LocalScale = worldScale / glm::max(parentScale, glm::vec3(1e-6f));
    }
    m_Owner.OnParentChanged();
}

// Looks at direct children only; of several with the same name the first in the list wins.
Transform* Transform::Find(std::string_view name) const
{
    for (auto* child : m_Children)
        if (child->m_Owner.Name() == name)
            return child;
    return nullptr;
}

// Searches each child's whole branch before the next child, so a deep match in an early branch
// beats a direct child further on.
Transform* Transform::FindDeep(std::string_view name) const
{
    for (auto* child : m_Children)
    {
        if (child->m_Owner.Name() == name)
            return child;
        if (auto* found = child->FindDeep(name))
            return found;
    }
    return nullptr;
}

// True at any depth below the other transform, but not for the transform itself.
bool Transform::IsChildOf(const Transform& other) const
{
    for (auto* p = m_Parent; p; p = p->m_Parent)
        if (p == &other)
            return true;
    return false;
}

glm::quat Transform::EulerToQuat(const glm::vec3& d)
{
    glm::vec3 r = glm::radians(d);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // Applied Z first, then X, then Y.
    return glm::normalize(qy * qx * qz);
}

glm::vec3 Transform::QuatToEuler(const glm::quat& q)
{
    // Inverse of Y * X * Z.
    glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]
    float sx = -m[2][1];
    // Rounding can push the value slightly past 1, where asin would return NaN.
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Within about 0.8 degrees of straight up or down, both arguments of the atan2 calls shrink
    // towards 0 and no longer fix the angles.
    if (std::abs(sx) < 0.9999f)
    {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    }
    else
    {
        // Here Y and Z turn about the same axis, so the whole turn is given to Y: angles of (90,
        // 30, 10) come back as (90, 20, 0), which is the same rotation.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    // Brings negative angles into the positive range: fmod keeps the sign, so -30 stays -30 and
    // becomes 330.
    auto wrap = [](float deg) {
        float w = std::fmod(deg, 360.0f);
        return w < 0 ? w + 360.0f : w;
    };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

} // namespace engine
