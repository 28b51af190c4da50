/*
 * Hands out shared pictures by shop type or by item name from one registered instance. OnCreate
 * settles whether this object is the one kept, and OnStart reports the class as loaded only in
 * that case. The two lookups return references into the manager's own fields and raise an
 * exception for a key they don't know, so callers get no silent fallback picture.
 */
#include "foundation/SpriteManager.h"

#include "foundation/DependencyController.h"
#include "foundation/KeptAlive.h"
#include "match/ShopType.h"
#include "platform/core/Errors.h"

#include <algorithm>

SpriteManager* SpriteManager::m_Instance = nullptr;

namespace
{
// The guns and melee weapons answer only to their plain name.
constexpr std::string_view kPlainOnly[] = {"None",
                                           "Colt9mmSMG",
                                           "GrenadePistol",
                                           "AKS74U",
                                           "RecAR15",
                                           "BugKillerMK1",
                                           "HuntingRifle",
                                           "MK18MOD1",
                                           "SG500",
                                           "RDB",
                                           "KSG",
                                           "USP",
                                           "M36",
                                           "PPK",
                                           "M9Knife",
                                           "ColdSteelBat",
                                           "Sledgehammer",
                                           "FireAxe",
                                           "BallisticKnife",
                                           "Warhammer"};
} // namespace

// The vector is built on the first call and shared by later ones, so the reference stays valid
// until the program ends. GetEquipmentSprite searches m_EquipmentSprites and not this list, so a
// name added here resolves only when a pair with that name is there too.
const std::vector<std::string_view>& SpriteManager::EquipmentSpriteNames()
{
    static const std::vector<std::string_view> names = {"None",
                                                        "Colt9mmSMG",
                                                        "GrenadePistol",
                                                        "AKS74U",
                                                        "RecAR15",
                                                        "BugKillerMK1",
                                                        "HuntingRifle",
                                                        "MK18MOD1",
                                                        "SG500",
                                                        "RDB",
                                                        "KSG",
                                                        "USP",
                                                        "M36",
                                                        "PPK",
                                                        "M67",
                                                        "Flashbang",
                                                        "M9Knife",
                                                        "ColdSteelBat",
                                                        "Sledgehammer",
                                                        "FireAxe",
                                                        "BallisticKnife",
                                                        "Warhammer",
                                                        "MobileSentryGun",
                                                        "C4",
                                                        "Claymore",
                                                        "Tranquilizer",
                                                        "TranquilizerRifle",
                                                        "ArmorPlate",
                                                        "BodyArmor",
                                                        "MilitaryArmor",
                                                        "SurvivalAmmoBelt",
                                                        "PoliceAmmoBelt",
                                                        "MilitaryAmmoBelt",
                                                        "SurvivalBoots",
                                                        "TacticalBoots",
                                                        "MilitaryBoots",
                                                        "SurvivalMedikit",
                                                        "AdrenalineInjector",
                                                        "AdvancedMedikit",
                                                        "MilitaryMedikit"};
    return names;
}

// Works by exclusion: a name answers to "Buy" unless kPlainOnly holds it, and that includes names
// no list knows. A new gun or melee weapon therefore has to go into kPlainOnly as well as the name
// list, or its "Buy" form will be accepted. "M67" gives true, "USP" gives false.
bool SpriteManager::AnswersToBuy(std::string_view name)
{
    return std::find(std::begin(kPlainOnly), std::end(kPlainOnly), name) == std::end(kPlainOnly);
}

void SpriteManager::OnCreate()
{
    // The result is remembered because OnStart needs it later to tell the kept object from a
    // duplicate.
    m_Kept = TessarokGame::KeepFirstInstance(*this, m_Instance);
}

void SpriteManager::OnStart()
{
    // A duplicate stays silent here, so it doesn't report the manager as loaded in place of the
    // kept one.
    if (m_Kept)
        DependencyController::SetLoaded(kClassName, DependencyType::Global);
}

void SpriteManager::OnDestroy()
{
    TessarokGame::ForgetInstance(*this, m_Instance);
}

// Returns a reference to the field itself, so it is good only as long as this manager lives. An
// icon that was not set comes back as a null pointer, without an exception.
const SpriteManager::SpritePtr& SpriteManager::GetShopSprite(ShopType type) const
{
    // There is no default case: a value outside the listed ones falls out of the switch and
    // reaches the throw below. A new ShopType needs its own case here.
    switch (type)
    {
    case ShopType::Ammo:
        return m_ShopIconAmmo;
    case ShopType::Handgun:
        return m_ShopIconHandgun;
    case ShopType::SMG:
        return m_ShopIconSMG;
    case ShopType::Shotgun:
        return m_ShopIconShotgun;
    case ShopType::Rifle:
        return m_ShopIconRifle;
    case ShopType::Sentry:
        return m_ShopIconSentry;
    case ShopType::SentryAmmoRefill:
        return m_ShopIconSentryAmmoRefill;
    case ShopType::DMR:
        return m_ShopIconDMR;
    case ShopType::Interaction:
        return m_ShopIconInteraction;
    case ShopType::SniperRifle:
        return m_ShopIconSniperRifle;
    case ShopType::Explosive:
        return m_ShopIconExplosive;
    }
    throw engine::Exception("Invalid ShopType: " + std::to_string(static_cast<int>(type)));
}

const SpriteManager::SpritePtr& SpriteManager::GetEquipmentSprite(std::string_view name) const
{
    // The first matching pair in vector order wins. The length test pins the "Buy" form exactly:
    // "BuyM67" has 3 + 3 characters, starts with "Buy" and ends in "M67", so it finds that item,
    // while "BuyUSP" fails because "USP" is plain only. Matching is case-sensitive. The returned
    // reference points into the vector, so adding or removing pairs can invalidate it.
    for (auto& [item, sprite] : m_EquipmentSprites)
        if (name == item || (AnswersToBuy(item) && name.size() == item.size() + 3 &&
                             name.starts_with("Buy") && name.substr(3) == item))
            return sprite;
    throw engine::Exception("Invalid Equipment Name: " + std::string(name));
}
