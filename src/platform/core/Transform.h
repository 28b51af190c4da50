#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string_view>
#include <vector>

namespace engine
{

class GameObject;

/// Position, rotation and scale of a game object relative to its parent. Left-handed, +Y up,
/// +Z forward, a unit is a metre. Euler angles are degrees, applied Z, X, then Y; positive
/// pitch (X) looks down.
class Transform
{
public:
    explicit Transform(GameObject& owner) : m_Owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Owner() const { return m_Owner; }

    const glm::vec3& LocalPosition() const { return m_LocalPosition; }
    const glm::quat& LocalRotation() const { return m_LocalRotation; }
    const glm::vec3& LocalScale() const { return m_LocalScale; }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& r);
    void SetLocalScale(const glm::vec3& s);
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 LocalEulerAngles() const;

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    void SetPosition(const glm::vec3& p);
    void SetRotation(const glm::quat& r);
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& r);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

    /// Local-to-world matrix.
    glm::mat4 LocalToWorld() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const { return Rotation() * local; }

    void Rotate(const glm::vec3& eulerDegrees);
    void LookAt(const glm::vec3& target, const glm::vec3& up = glm::vec3(0, 1, 0));

    Transform* Parent() const { return m_Parent; }
    /// Re-parents; with `keepWorld` the world pose stays as it was.
    void SetParent(Transform* parent, bool keepWorld = true);
    const std::vector<Transform*>& Children() const { return m_Children; }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Transform* Child(int index) const { return m_Children.at(static_cast<std::size_t>(index)); }
    /// The first direct child of that name, or null.
    Transform* Find(std::string_view name) const;
    /// Depth-first search of the whole subtree, this transform excluded.
    Transform* FindDeep(std::string_view name) const;
    bool IsChildOf(const Transform& other) const;

    static glm::quat EulerToQuat(const glm::vec3& degrees);
    static glm::vec3 QuatToEuler(const glm::quat& q);

private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    GameObject& m_Owner;
    glm::vec3 m_LocalPosition{0};
    glm::quat m_LocalRotation{1, 0, 0, 0};
    glm::vec3 m_LocalScale{1};
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
};

} // namespace engine
