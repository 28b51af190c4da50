/*
 * Casts a ray each frame and passes what it finds to the match and the display. The marker hit, or
 * null, is stored first, then handed to the match, and only then turned into a button text, so a
 * missing display or language never stops the match from knowing the current shop. The text itself
 * is built by a static function from the shop, the weapon in hand and the language, without
 * touching the detector's state.
 */
#include "match/ShopDetector.h"

#include "foundation/GameSettings.h"
#include "foundation/LanguageManager.h"
#include "match/GameManager.h"
#include "match/ShopBase.h"
#include "match/UIManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "weapons/MobileSentryGun.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponManager.h"

#include <fmt/format.h>

engine::Ref<ShopDetector> ShopDetector::m_Instance;

void ShopDetector::OnCreate()
{
    // A second detector removes its whole object and returns before the assignment, so the first
    // one stays the instance.
    if (m_Instance && m_Instance.Get() != this)
    {
        engine::Engine::Current().Destroy(Owner());
        return;
    }
    m_Instance = this;
}

void ShopDetector::OnStart()
{
    // Replaces any mask set on the component before; the ray in OnFrame then tests this layer
    // alone.
    shopMask = engine::LayerMask::GetMask({"Shop"});
}

std::string ShopDetector::OfferText(const ShopBase& shop, const WeaponBase* inHand,
                                    const LanguageSchemeInGame& texts)
{
    switch (shop.Type())
    {
    case ShopType::Ammo:
    {
        // No weapon in hand counts as a cost of 0 and so gives the full-ammunition text.
        const int cost = inHand ? inHand->GetAmmoCost() : 0;
        // The pattern comes from the language data at run time, so fmt cannot check it while
        // compiling; a malformed one throws here.
        return cost > 0 ? fmt::format(fmt::runtime(texts.BuyAmmo), cost) : texts.HaveFullAmmo;
    }
    case ShopType::Handgun:
        return texts.BuyHandgun;
    case ShopType::SMG:
        return texts.BuySMG;
    case ShopType::Shotgun:
        return texts.BuyShotgun;
    case ShopType::Rifle:
        return texts.BuyRifle;
    case ShopType::DMR:
        return texts.BuyDMR;
    case ShopType::SniperRifle:
        return texts.BuySniperRifle;
    case ShopType::Explosive:
        return texts.BuyExplosiveWeapon;
    case ShopType::Sentry:
        return fmt::format(fmt::runtime(texts.BuildingSentry), GameSettings::SentryGunCost);
    case ShopType::SentryAmmoRefill:
    {
        // A deployed turret is charged by the bullets it lacks; a built one costs a fixed 125.
        const auto* marker = dynamic_cast<const SentryAmmoRefillShop*>(&shop);
        // A shop of another class, an empty sentryGunBase or a gun that is not mobile all end as
        // null and take the fixed price.
        const auto* mobile =
            marker ? dynamic_cast<const MobileSentryGun*>(marker->sentryGunBase.Get()) : nullptr;
        // The product is cut to whole points: at 0.5 a bullet, 100 at most and 75 left, 12.5
        // becomes 12.
        const int cost =
            mobile ? static_cast<int>(mobile->ammoCost *
                                      static_cast<float>(mobile->maxBullets - mobile->BulletsLeft()))
                   : 125;
        return fmt::format(fmt::runtime(texts.RefillAmmo), cost);
    }
    case ShopType::Interaction:
        return texts.Interact;
    }
    return {};
}

void ShopDetector::OnFrame()
{
    GameManager* match = GameManager::Instance();
    UIManager* hud = UIManager::Instance();
    engine::RaycastHit hit;
    ShopBase* shop = nullptr;
    // Without a shoot point no ray is cast, and the frame goes on as if nothing were hit.
    if (shootPoint &&
        engine::Physics::Raycast(shootPoint->Position(), shootPoint->Forward(), hit, detectRange, shopMask))
        shop = hit.gameObject().GetComponent<ShopBase>();
    m_HitShop = shop;
    if (!shop)
    {
        if (hud)
            hud->HideInteractionButton();
        if (match)
            match->SetCurrentShop(nullptr);
        return;
    }
    // Whatever the offer, the shop in front of the player is the one the use input acts on: a
    // full weapon at the ammunition crate is told so, rather than reaching a shop seen before.
    if (match)
        match->SetCurrentShop(shop);
    if (!hud || !LanguageManager::Instance())
        return;
    WeaponManager* weapons = WeaponManager::Instance();
    const WeaponBase* inHand = weapons ? weapons->CurrentWeaponBase() : nullptr;
    hud->ShowInteractionButton(shop->Type(), OfferText(*shop, inHand, LanguageManager::Data().InGame));
}
