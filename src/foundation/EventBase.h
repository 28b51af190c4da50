#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <memory>

/// A scene script that raises `onTriggered` at some moment; the content attaches listeners.
class EventBase : public engine::Component
{
public:
    std::shared_ptr<engine::Event<>> onTriggered;

    void OnCreate() override
    {
        if (!onTriggered)
            onTriggered = std::make_shared<engine::Event<>>();
    }
};

/// Raises its event when any collider enters its trigger volume; by default once, after which
/// it destroys its own object.
class ColliderEvent : public EventBase
{
public:
    bool destroyOnTriggered = true;

    void OnTriggerEnter(engine::Collider& other) override;
};
