#pragma once

/// The hooks of an object that a pool hands out, called in this order: once after the copy is
/// made (already inactive), each time it is taken (before and after it is activated), and each
/// time it is given back (after it is deactivated).
class IPooledObject
{
public:
    virtual ~IPooledObject() = default;
    virtual void OnPooledObjectInstantiated() = 0;
    virtual void OnPooledObjectBeforeActive() = 0;
    virtual void OnPooledObjectAfterActive() = 0;
    virtual void OnPooledObjectReturn() = 0;
};
