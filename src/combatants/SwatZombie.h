#pragma once

#include "combatants/Enemy.h"

/// The SWAT zombie: it drops an ammo box when it dies.
class SwatZombie : public Enemy
{
public:
    ZombieKind Kind() const override { return ZombieKind::Swat; }

protected:
    void SetDead() override;
};
