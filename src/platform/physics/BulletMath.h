#pragma once

// Conversions between glm and the physics library's vectors. Included by the physics folder's
// source files only.

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btVector3.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine
{

inline btVector3 ToBt(const glm::vec3& v)
{
    return btVector3(v.x, v.y, v.z);
}
inline glm::vec3 ToGlm(const btVector3& v)
{
    return glm::vec3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(const glm::quat& q)
{
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline glm::quat ToGlm(const btQuaternion& q)
{
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}

} // namespace engine
