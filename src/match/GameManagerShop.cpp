// The match controller's shop part: the use input on the shop in front of the player, the
// ammunition refill, the buy menu's selection and the purchase.

#include "foundation/AudioManager.h"
#include "foundation/GameEventManager.h"
#include "foundation/GameSettings.h"
#include "foundation/LanguageManager.h"
#include "foundation/PoolManager.h"
#include "match/GameManager.h"

#include "match/MatchHooks.h"
#include "match/PointSystem.h"
#include "match/ShopBase.h"
#include "match/UIManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "weapons/MobileSentryGun.h"
#include "weapons/SentryGun.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponManager.h"

#include <algorithm>
#include <cmath>

namespace
{
/// A built turret's refill: its price in points and the bullets it adds.
constexpr int kBuiltSentryRefillCost = 125;
// Added whole at each paid refill; RefillSentry does not compare it with the room left in the
// turret.
constexpr int kBuiltSentryRefillBullets = 500;

// Null while no language manager exists, so callers test the pointer before reading a text.
const LanguageSchemeInGame* Texts()
{
    return LanguageManager::Instance() ? &LanguageManager::Data().InGame : nullptr;
}

// Takes a pointer to a text member, so one null check covers every message of the shop. Without a
// language manager the result is an empty string, and the refusal or title is still carried out,
// just without words.
std::string Text(std::string LanguageSchemeInGame::*member)
{
    const LanguageSchemeInGame* texts = Texts();
    return texts ? texts->*member : std::string();
}

// Calling an empty std::function throws std::bad_function_call, so a hook that nobody has set
// counts as zero items held.
int Held(const std::function<int()>& have)
{
    return have ? have() : 0;
}
} // namespace

// A null shop clears only the shop itself: the last kind and the last sentry target stay as they
// were. HandleInteractShop therefore tests the shop before it looks at the kind.
void GameManager::SetCurrentShop(ShopBase* shop)
{
    m_CurrentShop = shop;
    if (!shop)
        return;
    m_CurrentShopType = shop->Type();
    // Both sentry kinds remember the object that carries the shop, which BuildSentry later uses as
    // the building place. Other kinds leave the earlier target untouched.
    if (m_CurrentShopType == ShopType::Sentry || m_CurrentShopType == ShopType::SentryAmmoRefill)
        m_TargetSentry = &shop->Owner();
}

// The two throwables are matched by exact name before the catalogue is searched, and their prices
// come from this match's own fields rather than from a catalogue entry. SetItem relies on the
// empty result to ignore a name that is not for sale.
std::optional<int> GameManager::PriceOf(std::string_view item) const
{
    if (item == "M67")
        return m_M67Cost;
    if (item == "Flashbang")
        return m_FlashbangCost;
    if (const ShopCatalogue::Item* gun = m_Catalogue.Find(item))
        return gun->price;
    return std::nullopt;
}

// The flag picks where the message appears: inside the buy menu for Purchase, or as an info text
// for shops that act at once. The error sound plays even when there is no HUD to show the text.
void GameManager::Refuse(const std::string& text, bool inBuyMenu)
{
    if (UIManager* hud = UIManager::Instance())
    {
        if (inBuyMenu)
            hud->ShowBuyMenuErrorText(text);
        else
            hud->ShowInfoText(text, 3);
    }
    AudioManager::PlaySoundOneShot(m_ErrorSound);
}

void GameManager::PlayPurchased()
{
    AudioManager::PlaySoundOneShot(m_PurchasedSound);
}

void GameManager::HandleInteractShop()
{
    ShopBase* shop = m_CurrentShop.Get();
    if (!shop)
        return;
    // Ammunition and the sentry kinds act straight away on this one input, while the weapon kinds
    // only open the menu and leave the payment to Purchase.
    switch (m_CurrentShopType)
    {
    case ShopType::Ammo:
        BuyAmmo();
        break;
    case ShopType::Handgun:
    case ShopType::SMG:
    case ShopType::Shotgun:
    case ShopType::Rifle:
    case ShopType::DMR:
    case ShopType::SniperRifle:
    case ShopType::Explosive:
        OpenBuyMenu(m_CurrentShopType);
        break;
    case ShopType::Interaction:
        // The kind alone does not prove the class, so a shop marked as Interaction that is not an
        // InteractionShop is passed over without effect.
        if (auto* point = dynamic_cast<InteractionShop*>(shop))
            point->BroadcastEvents();
        break;
    case ShopType::Sentry:
        BuildSentry();
        break;
    case ShopType::SentryAmmoRefill:
        RefillSentry();
        break;
    }
}

void GameManager::OpenBuyMenu(ShopType category)
{
    UIManager* hud = UIManager::Instance();
    if (!hud)
        return;
    using T = LanguageSchemeInGame;
    // Any category not tested by name falls through to the explosives title. A new weapon kind
    // needs its own branch here as well as a case in HandleInteractShop.
    std::string T::*title = category == ShopType::Handgun       ? &T::Handguns
                            : category == ShopType::SMG         ? &T::SMGs
                            : category == ShopType::Shotgun     ? &T::Shotguns
                            : category == ShopType::Rifle       ? &T::Rifles
                            : category == ShopType::DMR         ? &T::DMRs
                            : category == ShopType::SniperRifle ? &T::SniperRifles
                                                                : &T::ExplosiveWeapons;
    if (hud->buyMenuCategoryText)
        hud->buyMenuCategoryText->text = Text(title);
    // The entries are hidden before the page of the chosen category is shown; the other way round,
    // the new page would be hidden again. The menu itself appears last, when its title, page and
    // button are ready.
    hud->HideAllWeaponsInBuyMenu();
    hud->ShowBuyMenuPage(category);
    hud->ScrollShopLeft(category);
    hud->ResetPurchaseButton();
    hud->ShowBuyMenu();
}

// Sells as much of the missing ammunition as the points cover, so a player short of the full price
// still gets a partial refill. Without a weapon in hand or a point counter nothing happens, not
// even a refusal.
void GameManager::BuyAmmo()
{
    WeaponManager* weapons = WeaponManager::Instance();
    WeaponBase* weapon = weapons ? weapons->CurrentWeaponBase() : nullptr;
    PointSystem* points = m_PointSystem.Get();
    if (!weapon || !points)
        return;
    const int missing = weapon->GetUsedAmmo();
    // Tested before the search below: with nothing missing, the bullet count would end at zero and
    // the player would be told that points are lacking instead of that the ammunition is full.
    if (weapon->GetAmmoCost() == 0)
    {
        Refuse(Text(&LanguageSchemeInGame::HaveFullAmmo), false);
        return;
    }
    // Charged by the offer's own reckoning: the most bullets, up to what is missing, whose
    // price the points cover. The price grows with the bullets, so the first from the top fits.
    int bullets = missing;
    // With 30 bullets missing and 50 points, if 26 bullets cost 52 and 25 cost 50, the count drops
    // from 30 and stops at 25. An equal price is affordable, so the points can fall to zero but
    // not below.
    while (bullets > 0 && weapon->AmmoCostFor(bullets) > points->Points())
        --bullets;
    if (bullets <= 0)
    {
        Refuse(Text(&LanguageSchemeInGame::NotEnoughPoint), false);
        return;
    }
    PlayPurchased();
    const int cost = weapon->AmmoCostFor(bullets);
    // The bullets are added before the text is refreshed and the refill announced, so both calls
    // find the new count.
    weapon->bulletsLeft += bullets;
    points->SetPoints(points->Points() - cost);
    weapon->UpdateAmmoText();
    weapon->InformAmmoRefill();
}

// Turns the marked place into a turret: the points are taken, a pooled "SentryGun" is put at the
// place's position and rotation, and the place is destroyed, so that it cannot be built on twice.
void GameManager::BuildSentry()
{
    PointSystem* points = m_PointSystem.Get();
    engine::GameObject* place = m_TargetSentry.Get();
    PoolManager* pools = PoolManager::Instance();
    if (!points || !place || !pools)
        return;
    if (points->Points() < GameSettings::SentryGunCost)
    {
        Refuse(Text(&LanguageSchemeInGame::NotEnoughPoint), false);
        return;
    }
    PlayPurchased();
    points->SetPoints(points->Points() - GameSettings::SentryGunCost);
    // This is a reference into the place's own transform, so it has to be read before the place is
    // destroyed at the end.
    const engine::Transform& t = place->GetTransform();
    pools->Get("SentryGun", t.Position(), t.Rotation());
    // Both references are dropped along with the place; a further use input then finds no shop and
    // returns until SetCurrentShop supplies another.
    m_TargetSentry = nullptr;
    m_CurrentShop = nullptr;
    engine::Engine::Current().Destroy(*place);
}

// Serves two turret classes by different rules: a SentryGun gets a fixed pack at a fixed price, a
// MobileSentryGun is charged by the bullet up to its maximum. Any other class, or a marker without
// a turret, is left alone.
void GameManager::RefillSentry()
{
    auto* marker = dynamic_cast<SentryAmmoRefillShop*>(m_CurrentShop.Get());
    SentryGunBase* sentry = marker ? marker->sentryGunBase.Get() : nullptr;
    PointSystem* points = m_PointSystem.Get();
    if (!sentry || !points)
        return;
    if (dynamic_cast<SentryGun*>(sentry))
    {
        // Exactly 125 points are enough and leave zero.
        if (points->Points() < kBuiltSentryRefillCost)
        {
            Refuse(Text(&LanguageSchemeInGame::NotEnoughPoint), false);
            return;
        }
        PlayPurchased();
        points->SetPoints(points->Points() - kBuiltSentryRefillCost);
        sentry->RefillAmmo(kBuiltSentryRefillBullets);
        return;
    }
    auto* mobile = dynamic_cast<MobileSentryGun*>(sentry);
    if (!mobile)
        return;
    const int missing = mobile->maxBullets - mobile->BulletsLeft();
    if (missing < 1)
    {
        Refuse(Text(&LanguageSchemeInGame::AlreadyFullAmmo), false);
        return;
    }
    // The smaller of what the points buy and what is missing. With 100 points, a cost of 2 per
    // bullet and 40 missing, it is min(50, 40) = 40, for 80 points. The division is done in double
    // so that integer division does not cut it short.
    const double bullets =
        std::min(static_cast<double>(points->Points()) / mobile->ammoCost, static_cast<double>(missing));
    if (bullets <= 0)
    {
        Refuse(Text(&LanguageSchemeInGame::NotEnoughPoint), false);
        return;
    }
    PlayPurchased();
    mobile->RefillAmmo(static_cast<int>(bullets));
    points->SetPoints(points->Points() - static_cast<int>(mobile->ammoCost * bullets));
}

void GameManager::SetItem(std::string_view item, bool on)
{
    UIManager* hud = UIManager::Instance();
    // Switching off clears whatever is selected without comparing names. When the player moves
    // from one entry to another, the off call has to come before the on call, or it would wipe the
    // new choice.
    if (!on)
    {
        m_SelectedWeaponType.reset();
        if (hud)
            hud->ResetPurchaseButton();
        return;
    }
    const std::optional<int> price = PriceOf(item);
    // An unknown name leaves the earlier selection and its price in force.
    if (!price)
        return;
    // The price is fixed at this moment; Purchase checks and charges this stored value and does
    // not ask PriceOf again.
    m_SelectedWeaponPrice = *price;
    m_SelectedWeaponType = std::string(item);
    if (hud)
        hud->SetPurchaseButton(static_cast<float>(*price));
}

// An empty slot counts as not holding the gun. Only the two slots passed in are compared, by exact
// weapon name.
bool GameManager::HasWeapon(std::string_view name, const WeaponBase* primary, const WeaponBase* secondary)
{
    return (primary && primary->WeaponName() == name) || (secondary && secondary->WeaponName() == name);
}

bool GameManager::RejectBuyIfItHas(std::string_view name, const WeaponBase* primary,
                                   const WeaponBase* secondary)
{
    if (!HasWeapon(name, primary, secondary))
        return false;
    Refuse(Text(&LanguageSchemeInGame::AlreadyHave), true);
    return true;
}

// Runs the checks first (already owned, points, carrying limit), then hands the item over, and
// only then charges. An early return therefore leaves both the points and the loadout unchanged.
void GameManager::Purchase()
{
    if (!m_SelectedWeaponType)
        return;
    // A copy, so that clearing the selection during the purchase cannot pull the name away from
    // the code below.
    const std::string item = *m_SelectedWeaponType;
    WeaponManager* weapons = WeaponManager::Instance();
    PointSystem* points = m_PointSystem.Get();
    if (!weapons || !points)
        return;
    const bool grenade = item == "M67";
    const bool flashbang = item == "Flashbang";
    if (!grenade && !flashbang &&
        RejectBuyIfItHas(item, weapons->PrimaryWeaponBase(), weapons->SecondaryWeaponBase()))
        return;
    if (points->Points() < m_SelectedWeaponPrice)
    {
        Refuse(Text(&LanguageSchemeInGame::NotEnoughPoint), true);
        return;
    }
    // The limit is reached at equality: with a maximum of 4 grenades, holding 3 allows one more
    // and holding 4 is refused.
    if ((grenade && Held(MatchHooks::grenadesHave) >= m_MaxGrenades) ||
        (flashbang && Held(MatchHooks::flashbangsHave) >= GameSettings::MaxFlashbang))
    {
        Refuse(Text(&LanguageSchemeInGame::GrenadeMaxLimit), true);
        return;
    }
    UIManager* hud = UIManager::Instance();
    if (grenade)
    {
        // The setter takes the new total, not a difference, hence the current count plus one.
        if (MatchHooks::setGrenadesHave)
            MatchHooks::setGrenadesHave(Held(MatchHooks::grenadesHave) + 1);
        if (hud)
            hud->UpdateM67GrenadeCount();
    }
    else if (flashbang)
    {
        if (MatchHooks::setFlashbangsHave)
            MatchHooks::setFlashbangsHave(Held(MatchHooks::flashbangsHave) + 1);
        if (hud)
            hud->UpdateFlashbangCount();
    }
    else if (!PurchaseGun(item))
    {
        // A card without a weapon to hand over sells nothing and charges nothing.
        engine::Log::Error("Weapon not found: {}", item);
        return;
    }
    PlayPurchased();
    points->SetPoints(points->Points() - m_SelectedWeaponPrice);
    if (GameEventManager* events = GameEventManager::Instance())
        events->OnWeaponPurchased.Invoke();
    if (hud)
        hud->HideBuyMenu();
}

// Puts the gun in a slot and in the player's hands. The weapon manager must exist, which Purchase
// has already checked; it is dereferenced here without a test.
bool GameManager::PurchaseGun(const std::string& name)
{
    WeaponManager& weapons = *WeaponManager::Instance();
    engine::Ref<engine::GameObject> bought = weapons.GetWeaponRefByType(name);
    if (!bought)
        return false;
    // Decided before the hands are changed, since it depends on what is held now. An empty primary
    // slot is filled first; otherwise a held primary is replaced, and with anything else in hand
    // the gun goes to the secondary slot.
    const bool toPrimary = !weapons.primaryWeapon || weapons.currentWeapon == weapons.primaryWeapon;
    // As at any switch: a melee weapon in hand gives its skills' boosts back, and an item in
    // hand is put away.
    weapons.HideEquipments();
    weapons.HideMeleeWeapons();
    if (weapons.currentWeapon)
        weapons.currentWeapon->SetActive(false);
    if (toPrimary)
        weapons.primaryWeapon = bought;
    else
        weapons.secondaryWeapon = bought;
    weapons.currentWeapon = bought;
    if (auto* gun = bought->GetComponent<WeaponBase>())
        gun->ResetAmmo();
    // Comes after the slot and the current weapon are set, so that the selection works on the new
    // gun.
    weapons.ReselectWeapon();
    return true;
}
