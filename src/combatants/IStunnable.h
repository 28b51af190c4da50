#pragma once

/// Something a flashbang can hold still for a while: the zombies and the player.
class IStunnable
{
public:
    virtual ~IStunnable() = default;
    virtual bool Stunned() const = 0;
    virtual void Stun(float seconds) = 0;
};
