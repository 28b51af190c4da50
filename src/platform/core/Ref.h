#pragma once

#include "platform/core/Errors.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace engine
{

/// Shared by an object and every reference to it; cleared when the object is destroyed.
struct LifeToken
{
    bool alive = true;
};

/// Base of everything that a `Ref` can point to: game objects and components.
class Object
{
public:
    Object() : m_Token(std::make_shared<LifeToken>()) { ++s_Live; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object()
    {
        m_Token->alive = false;
        --s_Live;
    }

    const std::shared_ptr<LifeToken>& Token() const { return m_Token; }

    /// Objects and components that exist now, in every scene: a count that grows from one
    /// scene change to the next is a leak.
    static std::int64_t LiveCount() { return s_Live; }

private:
    std::shared_ptr<LifeToken> m_Token;
    static inline std::atomic<std::int64_t> s_Live{0};
};

/// A reference that tests as empty once its object is destroyed. Using an empty reference
/// throws `MissingReference`, which the dispatcher logs as an error; it never crashes.
template <typename T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_Object(object)
    {
        if (object)
            m_Token = object->Token();
    }
    Ref(T& object) : Ref(&object) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    bool IsAlive() const
    {
        auto token = m_Token.lock();
        return token && token->alive;
    }
    explicit operator bool() const { return IsAlive(); }

    /// The object, or null when it is gone.
    T* Get() const { return IsAlive() ? m_Object : nullptr; }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    void Reset()
    {
        m_Object = nullptr;
        m_Token.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T& Checked() const
    {
        if (!IsAlive())
            throw MissingReference("The object of this reference has been destroyed or was never set.");
        return *m_Object;
    }

    T* m_Object = nullptr;
    std::weak_ptr<LifeToken> m_Token;
};

} // namespace engine
