#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

namespace engine
{
class Transform;
}
class ShopBase;
class WeaponBase;
struct LanguageSchemeInGame;

/// The player's eye for shops: each frame a short ray from the shoot point finds the shop
/// marker in front of the player, makes it the match's current shop and shows the use button
/// with the shop's icon and offer. One per match, reached through `Instance`.
class ShopDetector : public engine::Component
{
public:
    static ShopDetector* Instance() { return m_Instance.Get(); }

    /// Set by the scene: origin and direction of the ray.
    /// Lives with the player, as the detector does.
    engine::Transform* shootPoint = nullptr;
    float detectRange = 2;
    int shopMask = 0;

    /// The marker hit by the last ray, or null.
    ShopBase* HitShop() const { return m_HitShop.Get(); }

    /// The offer on the use button for that shop with the weapon in hand (for the ammunition
    /// crate: its price, or that nothing is missing).
    static std::string OfferText(const ShopBase& shop, const WeaponBase* inHand,
                                 const LanguageSchemeInGame& texts);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    static engine::Ref<ShopDetector> m_Instance;
    engine::Ref<ShopBase> m_HitShop;
};
