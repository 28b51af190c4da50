#pragma once

#include "combatants/Enemy.h"

/// The commando: it drops an ammo box and a hand grenade when it dies.
class CommandoZombie : public Enemy
{
public:
    ZombieKind Kind() const override { return ZombieKind::Commando; }

protected:
    void SetDead() override;
};
