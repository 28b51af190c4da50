#pragma once

/// Something a tranquilizer dart can slow down for a while: the zombies.
class ITranquilizable
{
public:
    virtual ~ITranquilizable() = default;
    virtual bool Tranquilized() const = 0;
    virtual void Tranquilize(float seconds) = 0;
};
