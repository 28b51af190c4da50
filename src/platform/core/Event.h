#pragma once

#include "platform/core/Ref.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine
{

/// Identifies one listener of an event, for removal.
using ListenerId = std::uint64_t;

/// The listeners that all events hold now, also those whose owner has gone but whose event
/// has not yet dropped them (that happens at its next raise, addition or removal).
class ListenerTally
{
public:
    static std::int64_t LiveCount() { return s_Live; }

private:
    template <typename... Args>
    friend class Event;
    static inline std::atomic<std::int64_t> s_Live{0};
};

/// An observable event. Listeners run in the order they were added; listeners that the scene's
/// content attached (`AddPersistentListener`) run after them and survive `RemoveAllListeners`.
/// A listener bound to an owner dies with that owner. Listeners may be added or removed while
/// the event is being raised: a removed one is not called again, an added one waits for the
/// next raise.
template <typename... Args>
class Event
{
public:
    using Function = std::function<void(Args...)>;

    ListenerId AddListener(Function function) { return Add(m_Listeners, std::move(function), nullptr); }
    /// A listener that is dropped once `owner` is destroyed.
    ListenerId AddListener(const Object& owner, Function function)
    {
        return Add(m_Listeners, std::move(function), &owner);
    }
    ListenerId AddPersistentListener(Function function)
    {
        return Add(m_Persistent, std::move(function), nullptr);
    }

    void RemoveListener(ListenerId id)
    {
        for (auto* list : {&m_Listeners, &m_Persistent})
            for (auto& entry : *list)
                if (entry->id == id)
                    entry->removed = true;
        Compact();
    }

    /// Empties the code-added listeners; content-attached ones stay.
    void RemoveAllListeners()
    {
        for (auto& entry : m_Listeners)
            entry->removed = true;
        Compact();
    }

    void Invoke(Args... args)
    {
        // Copy the entries so that listeners can change the lists while we walk them.
        auto snapshot = m_Listeners;
        snapshot.insert(snapshot.end(), m_Persistent.begin(), m_Persistent.end());
        ++m_Raising;
        struct Guard
        {
            Event* self;
            ~Guard()
            {
                if (--self->m_Raising == 0)
                    self->Compact();
            }
        } guard{this};
        for (auto& entry : snapshot)
        {
            if (entry->removed)
                continue;
            if (entry->hasOwner && entry->owner.expired())
            {
                entry->removed = true;
                continue;
            }
            entry->function(args...);
        }
    }

    std::size_t ListenerCount() const
    {
        std::size_t n = 0;
        for (auto* list : {&m_Listeners, &m_Persistent})
            for (auto& entry : *list)
                if (!entry->removed && !(entry->hasOwner && entry->owner.expired()))
                    ++n;
        return n;
    }

private:
    struct Entry
    {
        Entry() { ++ListenerTally::s_Live; }
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;
        ~Entry() { --ListenerTally::s_Live; }

        ListenerId id = 0;
        Function function;
        bool hasOwner = false;
        std::weak_ptr<LifeToken> owner;
        bool removed = false;
    };
    using List = std::vector<std::shared_ptr<Entry>>;

    ListenerId Add(List& list, Function function, const Object* owner)
    {
        // Drops the listeners whose owners have gone since, so that an event that is seldom
        // raised does not gather the dead listeners of every scene that came and went.
        Compact();
        auto entry = std::make_shared<Entry>();
        entry->id = ++m_NextId;
        entry->function = std::move(function);
        if (owner)
        {
            entry->hasOwner = true;
            entry->owner = owner->Token();
        }
        list.push_back(entry);
        return entry->id;
    }

    void Compact()
    {
        if (m_Raising > 0)
            return;
        for (auto* list : {&m_Listeners, &m_Persistent})
            std::erase_if(*list,
                          [](const auto& e) { return e->removed || (e->hasOwner && e->owner.expired()); });
    }

    List m_Listeners;
    List m_Persistent;
    ListenerId m_NextId = 0;
    int m_Raising = 0;
};

} // namespace engine
