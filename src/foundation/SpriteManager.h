#pragma once

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class ShopType;

/// Kept-alive holder of the pictures that code picks by key: the in-match action button's
/// icons, the shop-type icons and the loadout screen's item pictures.
class SpriteManager : public engine::Component
{
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;
    static constexpr const char* kClassName = "SpriteManager";
    static SpriteManager* Instance() { return m_Instance; }

    SpritePtr m_ButtonSentryGun, m_ButtonC4, m_ButtonClaymore, m_ButtonFlashbang, m_ButtonTranquilizer,
        m_ButtonDetonate, m_ButtonAltFire;
    SpritePtr m_ShopIconAmmo, m_ShopIconInteraction, m_ShopIconSentry, m_ShopIconSentryAmmoRefill,
        m_ShopIconHandgun, m_ShopIconSMG, m_ShopIconShotgun, m_ShopIconRifle, m_ShopIconDMR,
        m_ShopIconSniperRifle, m_ShopIconExplosive;
    /// The item pictures (`m_EquipmentSprite` + item name), by item name, in field order.
    std::vector<std::pair<std::string, SpritePtr>> m_EquipmentSprites;

    const SpritePtr& ButtonSentryGun() const { return m_ButtonSentryGun; }
    const SpritePtr& ButtonC4() const { return m_ButtonC4; }
    const SpritePtr& ButtonClaymore() const { return m_ButtonClaymore; }
    const SpritePtr& ButtonFlashbang() const { return m_ButtonFlashbang; }
    const SpritePtr& ButtonTranquilizer() const { return m_ButtonTranquilizer; }
    const SpritePtr& ButtonDetonate() const { return m_ButtonDetonate; }
    const SpritePtr& ButtonAltFire() const { return m_ButtonAltFire; }

    /// Raises "Invalid ShopType: " + the value for a value outside the enum.
    const SpritePtr& GetShopSprite(ShopType type) const;
    /// By exact name; the grenade, the flashbang, the utilities and the equipment items also
    /// answer to "Buy" + their name. Any other name raises "Invalid Equipment Name: " + name.
    const SpritePtr& GetEquipmentSprite(std::string_view name) const;

    /// The item names in the order they are looked up, and which of them answer to "Buy".
    static const std::vector<std::string_view>& EquipmentSpriteNames();
    static bool AnswersToBuy(std::string_view name);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static SpriteManager* m_Instance;
    bool m_Kept = false;
};
