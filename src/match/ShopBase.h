#pragma once

#include "match/ShopType.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

/// A shop marker: sits on an object of the physics layer "Shop" beside the collider that the
/// player's shop detector hits. The marker's class is the shop's kind.
class ShopBase : public engine::Component
{
public:
    virtual ShopType Type() const = 0;
};

/// A marker with nothing but its kind: the ammunition crate and the weapon lockers.
template <ShopType kType>
class PlainShop : public ShopBase
{
public:
    ShopType Type() const override { return kType; }
};

using AmmoShop = PlainShop<ShopType::Ammo>;
using HandgunShop = PlainShop<ShopType::Handgun>;
using SMGShop = PlainShop<ShopType::SMG>;
using ShotgunShop = PlainShop<ShopType::Shotgun>;
using RifleShop = PlainShop<ShopType::Rifle>;
using DMRShop = PlainShop<ShopType::DMR>;
using SniperRifleShop = PlainShop<ShopType::SniperRifle>;
using ExplosiveShop = PlainShop<ShopType::Explosive>;
/// An empty sentry place: using it builds a turret there.
using SentryShop = PlainShop<ShopType::Sentry>;

class SentryGunBase;

/// On a built or deployed turret: using it refills the turret's bullets.
class SentryAmmoRefillShop : public ShopBase
{
public:
    /// The turret on the same object, taken at the start step.
    engine::Ref<SentryGunBase> sentryGunBase;

    void OnStart() override;
    ShopType Type() const override { return ShopType::SentryAmmoRefill; }
};

/// A generic use point: using it fires `onInteract`, which the scene binds.
class InteractionShop : public ShopBase
{
public:
    engine::Event<> onInteract;
    /// Set by the scene to tell its points apart; the match does not read it.
    int uniqueId = 0;

    ShopType Type() const override { return ShopType::Interaction; }
    void BroadcastEvents() { onInteract.Invoke(); }
};
