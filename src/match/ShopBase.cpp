/*
 * Binds the refill marker to the turret on its object.
 */
#include "match/ShopBase.h"

#include "platform/core/GameObject.h"
#include "weapons/SentryGunBase.h"

void SentryAmmoRefillShop::OnStart()
{
    sentryGunBase = Owner().GetComponent<SentryGunBase>();
}
