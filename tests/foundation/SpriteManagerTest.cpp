/*
 * Checks that the sprite registry resolves each name and type it is asked for, and refuses unknown
 * ones. Both tests go through the fixture's Sprites(), which boots the game and waits for the
 * manager before handing it out. The first test gathers sprites and looks for their image files on
 * disk; the second compares lookups by name and by shop type.
 */
#include "support/GameFixture.h"

#include "foundation/DependencyController.h"
#include "foundation/SpriteManager.h"
#include "match/ShopType.h"
#include "platform/storage/FileSystem.h"

class SpriteManagerTest : public GameTest
{
protected:
    SpriteManager& Sprites()
    {
        Boot();
        EXPECT_TRUE(RunUntil([] { return DependencyController::IsLoaded(SpriteManager::kClassName); }));
        return *SpriteManager::Instance();
    }
};

TEST_F(SpriteManagerTest, EveryPictureOfTheRegistryWasDrawn)
{
    auto& sprites = Sprites();
    // The expected total adds up as 7 buttons here, 11 shop types (0 to 10) and 40 equipment
    // names, which makes 58. A new entry in the name list has to raise that figure too.
    std::vector<SpriteManager::SpritePtr> all = {sprites.ButtonSentryGun(),    sprites.ButtonC4(),
                                                 sprites.ButtonClaymore(),     sprites.ButtonFlashbang(),
                                                 sprites.ButtonTranquilizer(), sprites.ButtonDetonate(),
                                                 sprites.ButtonAltFire()};
    for (int type = 0; type <= 10; ++type)
        all.push_back(sprites.GetShopSprite(static_cast<ShopType>(type)));
    for (auto name : SpriteManager::EquipmentSpriteNames())
        all.push_back(sprites.GetEquipmentSprite(name));
    EXPECT_EQ(all.size(), 58u);
    for (auto& sprite : all)
    {
        // Fatal on purpose, because the next line dereferences the sprite.
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(engine::FileSystem::Exists(sprite->Path())) << sprite->Path();
    }
}

TEST_F(SpriteManagerTest, BuyNamesAndErrors)
{
    auto& sprites = Sprites();
    EXPECT_EQ(sprites.GetEquipmentSprite("BuyArmorPlate"), sprites.GetEquipmentSprite("ArmorPlate"));
    EXPECT_EQ(sprites.GetEquipmentSprite("BuyM67"), sprites.GetEquipmentSprite("M67"));
    EXPECT_EQ(sprites.GetEquipmentSprite("BuyMobileSentryGun"),
              sprites.GetEquipmentSprite("MobileSentryGun"));
    struct Shop
    {
        ShopType type;
        const char* icon;
    };
    for (auto [type, icon] :
         {Shop{ShopType::Ammo, "ShopIconAmmo"}, Shop{ShopType::Handgun, "ShopIconHandgun"},
          Shop{ShopType::SMG, "ShopIconSMG"}, Shop{ShopType::Shotgun, "ShopIconShotgun"},
          Shop{ShopType::Rifle, "ShopIconRifle"}, Shop{ShopType::Sentry, "ShopIconSentry"},
          Shop{ShopType::SentryAmmoRefill, "ShopIconSentryAmmoRefill"}, Shop{ShopType::DMR, "ShopIconDMR"},
          Shop{ShopType::Interaction, "ShopIconInteraction"},
          Shop{ShopType::SniperRifle, "ShopIconSniperRifle"}, Shop{ShopType::Explosive, "ShopIconExplosive"}})
        EXPECT_EQ(sprites.GetShopSprite(type)->Name(), icon);
    // The prefix alone makes no name valid, and "Buy" leaves nothing after it. The error must
    // quote the name as passed, so "BuyUSP" keeps its prefix in the message.
    for (const char* bad : {"BuyUSP", "Glock17", "none", "BuyNone", "Buy"})
    {
        try
        {
            sprites.GetEquipmentSprite(bad);
            ADD_FAILURE() << bad << " was accepted";
        }
        catch (const engine::Exception& e)
        {
            EXPECT_EQ(std::string(e.what()), std::string("Invalid Equipment Name: ") + bad);
        }
    }
    // The valid types end at 10, so 11 is the first value past them.
    EXPECT_THROW(sprites.GetShopSprite(static_cast<ShopType>(11)), engine::Exception);
}
