/*
 * Holds every text of one language as nested records of strings, with the table that ties each
 * member to its JSON key. `LanguageScheme`, at the end, is the root: it has one record for each
 * section and a list of tips. `LanguageManager::LoadTexts` makes an empty root and passes it to
 * `engine::FromJson`, which fills it through the `JsonMap` overloads. An overload names a key and
 * hands over the member to fill, so a text needs both a member and a `Field` line; with the member
 * alone the code compiles and the text stays empty.
 */
#pragma once

#include <string>
#include <vector>

// The record of all texts of one language. Field names are the JSON keys of the language files,
// in file order; a key missing from a file leaves its text empty. The sections are mapped by
// free functions (`JsonMap`), since `Map` is one of the keys.

struct LanguageSchemeMenuLimitedWeaponInfo
{
    // Both names are also members of `LanguageSchemeEquipmentNames`. The two records share
    // nothing, so a language file carries a text for each weapon in both places, and a change to
    // one doesn't reach the other.
    std::string BugKillerMK1;
    std::string RecAR15;
};

// A template on the mapper, so this header needs no JSON include: whatever type `M` is, it has to
// offer `Field(key, member)`. The record comes by non-const reference because loading writes into
// its members. Being templates, these functions can be defined in a header that several source
// files include without clashing at link time.
template <class M>
void JsonMap(M& m, LanguageSchemeMenuLimitedWeaponInfo& r)
{
    // The literal is the contract with the language files, the member name only with the C++ code.
    // Renaming the member alone changes nothing for the files; changing the literal alone makes
    // the lookup miss, and the text then stays empty.
    m.Field("BugKillerMK1", r.BugKillerMK1);
    m.Field("RecAR15", r.RecAR15);
}

// The largest section, filled from the root key "Menu". Its members are strings except for
// `LimitedWeaponInfo`, which is a record of its own. Several names return in other sections
// (`Buy`, `Owned`, `Reset`, `Cancel`, `WatchAds`, `Close`). Each section has its own copy, so
// before changing a text, check which section the screen reads it from.
struct LanguageSchemeMenu
{
    std::string NewGame;
    std::string Armory;
    // This member, `Abilities` and `Skills` are single strings here, while the root has whole
    // records under the same names: `Menu.Skills` is one text, `Skills.Reset` is a text inside a
    // section.
    std::string Equipments;
    std::string Abilities;
    std::string Skills;
    std::string Shop;
    std::string Settings;
    std::string GameSettings;
    std::string Graphics;
    std::string VolumeControl;
    std::string Exit;
    // This key is the reason that the records have no `Map` member function: a class can't have a
    // data member and a function of the same name.
    std::string Map;
    std::string GameMode;
    std::string Survival;
    std::string Defense;
    std::string Offense;
    std::string Difficulty;
    std::string Standard;
    std::string Hardcore;
    std::string Insane;
    std::string Start;
    std::string Back;
    std::string WatchAdsFreeCash;
    std::string Owned;
    std::string DoubleExp;
    std::string TestFire;
    std::string StartingEquipment;
    std::string StartingEquipmentInfo;
    std::string Cash;
    std::string Purchase;
    std::string LimitedWeapon;
    std::string Upgrade;
    std::string Upgrades;
    std::string Attach;
    std::string Detach;
    std::string OverallQuality;
    std::string VeryLow;
    std::string Low;
    std::string Normal;
    std::string High;
    std::string VeryHigh;
    std::string RenderingDistance;
    std::string DistanceShort;
    std::string DistanceMedium;
    std::string DistanceLong;
    std::string Antialiasing;
    std::string vSync;
    std::string None;
    std::string On;
    std::string Off;
    std::string AAQuality;
    std::string ExtremePerformance;
    std::string Performance;
    std::string Quality;
    std::string ExtremeQuality;
    // Inside this record the plain name `Language` means this string, not the enum that
    // LanguageManager.h declares; `::Language` still names the enum.
    std::string Language;
    std::string PlayGoogle;
    std::string ResetGameData;
    // The slot number is part of the name, not an index: a further slot needs its own member and
    // its own `Field` line.
    std::string SkillSlot3;
    std::string SkillSlot4;
    std::string ShopFreeCash;
    std::string WatchAds;
    std::string WatchAdsReward;
    std::string BackToArmory;
    std::string PatchNote;
    std::string Close;
    std::string ChooseFireMode;
    std::string Auto;
    std::string Manual;
    std::string AutoFireInfo;
    std::string ManualFireInfo;
    std::string YouCanChangeFireModeInSettings;
    std::string FireMode;
    std::string CameraSensitivity;
    std::string ButtonLayout;
    std::string Customize;
    std::string ButtonLayoutInfo;
    std::string Choose;
    std::string TapToOpen;
    std::string Accept;
    std::string WeaponInfoTitle;
    std::string WeaponInfoText;
    std::string Confirm;
    std::string Cancel;
    std::string Buy;
    std::string CurrentSkillLevel;
    std::string CurrentNextSkillLevel;
    std::string Level;
    std::string NotEnoughCashShopRedirectAsk;
    std::string MoveToShop;
    std::string NextTime;
    std::string PlayTutorial;
    std::string WelcomeTutorialAsk;
    std::string TutorialAskYes;
    std::string TutorialAskNo;
    std::string TutorialReminder;
    std::string TutorialReminderOk;
    std::string PressBackAgainToExit;
    std::string AdsLimitReached;
    std::string TutorialCompleted;
    std::string AcceptTutorialReward;
    std::string MusicVolume;
    std::string SfxVolume;
    // Held by value, so its type has to be complete at this point and is defined above. If the
    // file lacks this key, both strings inside stay empty.
    LanguageSchemeMenuLimitedWeaponInfo LimitedWeaponInfo;
    std::string Equip;
    std::string Reset;
    // The maps' names under their pictures on the new-game screen.
    std::string MapIsland;
    std::string MapUrban;
    std::string MapProto;
    std::string MapLabs;
    /// The release notes' text on the patch-note screen.
    std::string PatchNotesText;
};

// One line for each member, in the order of declaration. Nothing checks the two lists against each
// other: as nearly every member is a `std::string`, a line that pairs a key with the wrong member
// compiles and shows one text in the place of another. Compare the literal with the member name
// when adding a line.
template <class M>
void JsonMap(M& m, LanguageSchemeMenu& r)
{
    m.Field("NewGame", r.NewGame);
    m.Field("Armory", r.Armory);
    m.Field("Equipments", r.Equipments);
    m.Field("Abilities", r.Abilities);
    m.Field("Skills", r.Skills);
    m.Field("Shop", r.Shop);
    m.Field("Settings", r.Settings);
    m.Field("GameSettings", r.GameSettings);
    m.Field("Graphics", r.Graphics);
    m.Field("VolumeControl", r.VolumeControl);
    m.Field("Exit", r.Exit);
    m.Field("Map", r.Map);
    m.Field("GameMode", r.GameMode);
    m.Field("Survival", r.Survival);
    m.Field("Defense", r.Defense);
    m.Field("Offense", r.Offense);
    m.Field("Difficulty", r.Difficulty);
    m.Field("Standard", r.Standard);
    m.Field("Hardcore", r.Hardcore);
    m.Field("Insane", r.Insane);
    m.Field("Start", r.Start);
    m.Field("Back", r.Back);
    m.Field("WatchAdsFreeCash", r.WatchAdsFreeCash);
    m.Field("Owned", r.Owned);
    m.Field("DoubleExp", r.DoubleExp);
    m.Field("TestFire", r.TestFire);
    m.Field("StartingEquipment", r.StartingEquipment);
    m.Field("StartingEquipmentInfo", r.StartingEquipmentInfo);
    m.Field("Cash", r.Cash);
    m.Field("Purchase", r.Purchase);
    m.Field("LimitedWeapon", r.LimitedWeapon);
    m.Field("Upgrade", r.Upgrade);
    m.Field("Upgrades", r.Upgrades);
    m.Field("Attach", r.Attach);
    m.Field("Detach", r.Detach);
    m.Field("OverallQuality", r.OverallQuality);
    m.Field("VeryLow", r.VeryLow);
    m.Field("Low", r.Low);
    m.Field("Normal", r.Normal);
    m.Field("High", r.High);
    m.Field("VeryHigh", r.VeryHigh);
    m.Field("RenderingDistance", r.RenderingDistance);
    m.Field("DistanceShort", r.DistanceShort);
    m.Field("DistanceMedium", r.DistanceMedium);
    m.Field("DistanceLong", r.DistanceLong);
    m.Field("Antialiasing", r.Antialiasing);
    m.Field("vSync", r.vSync);
    m.Field("None", r.None);
    m.Field("On", r.On);
    m.Field("Off", r.Off);
    m.Field("AAQuality", r.AAQuality);
    m.Field("ExtremePerformance", r.ExtremePerformance);
    m.Field("Performance", r.Performance);
    m.Field("Quality", r.Quality);
    m.Field("ExtremeQuality", r.ExtremeQuality);
    m.Field("Language", r.Language);
    m.Field("PlayGoogle", r.PlayGoogle);
    m.Field("ResetGameData", r.ResetGameData);
    m.Field("SkillSlot3", r.SkillSlot3);
    m.Field("SkillSlot4", r.SkillSlot4);
    m.Field("ShopFreeCash", r.ShopFreeCash);
    m.Field("WatchAds", r.WatchAds);
    m.Field("WatchAdsReward", r.WatchAdsReward);
    m.Field("BackToArmory", r.BackToArmory);
    m.Field("PatchNote", r.PatchNote);
    m.Field("Close", r.Close);
    m.Field("ChooseFireMode", r.ChooseFireMode);
    m.Field("Auto", r.Auto);
    m.Field("Manual", r.Manual);
    m.Field("AutoFireInfo", r.AutoFireInfo);
    m.Field("ManualFireInfo", r.ManualFireInfo);
    m.Field("YouCanChangeFireModeInSettings", r.YouCanChangeFireModeInSettings);
    m.Field("FireMode", r.FireMode);
    m.Field("CameraSensitivity", r.CameraSensitivity);
    m.Field("ButtonLayout", r.ButtonLayout);
    m.Field("Customize", r.Customize);
    m.Field("ButtonLayoutInfo", r.ButtonLayoutInfo);
    m.Field("Choose", r.Choose);
    m.Field("TapToOpen", r.TapToOpen);
    m.Field("Accept", r.Accept);
    m.Field("WeaponInfoTitle", r.WeaponInfoTitle);
    m.Field("WeaponInfoText", r.WeaponInfoText);
    m.Field("Confirm", r.Confirm);
    m.Field("Cancel", r.Cancel);
    m.Field("Buy", r.Buy);
    m.Field("CurrentSkillLevel", r.CurrentSkillLevel);
    m.Field("CurrentNextSkillLevel", r.CurrentNextSkillLevel);
    m.Field("Level", r.Level);
    m.Field("NotEnoughCashShopRedirectAsk", r.NotEnoughCashShopRedirectAsk);
    m.Field("MoveToShop", r.MoveToShop);
    m.Field("NextTime", r.NextTime);
    m.Field("PlayTutorial", r.PlayTutorial);
    m.Field("WelcomeTutorialAsk", r.WelcomeTutorialAsk);
    m.Field("TutorialAskYes", r.TutorialAskYes);
    m.Field("TutorialAskNo", r.TutorialAskNo);
    m.Field("TutorialReminder", r.TutorialReminder);
    m.Field("TutorialReminderOk", r.TutorialReminderOk);
    m.Field("PressBackAgainToExit", r.PressBackAgainToExit);
    m.Field("AdsLimitReached", r.AdsLimitReached);
    m.Field("TutorialCompleted", r.TutorialCompleted);
    m.Field("AcceptTutorialReward", r.AcceptTutorialReward);
    m.Field("MusicVolume", r.MusicVolume);
    m.Field("SfxVolume", r.SfxVolume);
    // The member is a record, not a string, so the value under this key is a JSON object, and the
    // overload for `LanguageSchemeMenuLimitedWeaponInfo` maps the two keys inside it. In the file
    // they sit one level deeper than their neighbours.
    m.Field("LimitedWeaponInfo", r.LimitedWeaponInfo);
    m.Field("Equip", r.Equip);
    m.Field("Reset", r.Reset);
    m.Field("MapIsland", r.MapIsland);
    m.Field("MapUrban", r.MapUrban);
    m.Field("MapProto", r.MapProto);
    m.Field("MapLabs", r.MapLabs);
    m.Field("PatchNotesText", r.PatchNotesText);
}

// Filled from the root key "Equipments"; the names of single items are in
// `LanguageSchemeEquipmentNames`. `Empty` is a text like the others, not a mark that the section
// is missing: without the section in the file, this member is an empty string too.
struct LanguageSchemeEquipments
{
    std::string Primary;
    std::string Secondary;
    std::string Grenade;
    std::string Utility;
    std::string Melee;
    std::string Armor;
    std::string AmmoBelt;
    std::string MobilityBoots;
    std::string Medikit;
    std::string Empty;
    std::string InformBuyLimit;
    std::string AskBuy;
    std::string Cost;
    std::string No;
    std::string NotEnoughCash;
};

// The overloads differ in their second parameter alone, so the record types must stay distinct
// even where their members are equal, as in the skill records further down. Turning one record
// into an alias of another would define the same overload twice.
template <class M>
void JsonMap(M& m, LanguageSchemeEquipments& r)
{
    m.Field("Primary", r.Primary);
    m.Field("Secondary", r.Secondary);
    m.Field("Grenade", r.Grenade);
    m.Field("Utility", r.Utility);
    m.Field("Melee", r.Melee);
    m.Field("Armor", r.Armor);
    m.Field("AmmoBelt", r.AmmoBelt);
    m.Field("MobilityBoots", r.MobilityBoots);
    m.Field("Medikit", r.Medikit);
    m.Field("Empty", r.Empty);
    m.Field("InformBuyLimit", r.InformBuyLimit);
    m.Field("AskBuy", r.AskBuy);
    m.Field("Cost", r.Cost);
    m.Field("No", r.No);
    m.Field("NotEnoughCash", r.NotEnoughCash);
}

// Six abilities, each with a name and a second member that adds `Description` to it: `Veteran` and
// `VeteranDescription`. Unlike the skills and upgrades, names and descriptions share one record,
// and the suffix keeps them apart. `Grenadier` is also a skill; the texts of the two are
// independent.
struct LanguageSchemeAbilities
{
    std::string Buy;
    std::string Owned;
    std::string ExtraAmmo;
    std::string BackupPlan;
    std::string Sportsman;
    std::string Grenadier;
    std::string ArmsDealer;
    std::string Veteran;
    std::string ExtraAmmoDescription;
    std::string BackupPlanDescription;
    std::string SportsmanDescription;
    std::string GrenadierDescription;
    std::string ArmsDealerDescription;
    std::string VeteranDescription;
};

// The names come first and the descriptions after them in the same order, so each description is
// six lines below its name: `ExtraAmmo` is third and `ExtraAmmoDescription` ninth. A new ability
// needs a line in both runs, or one of its two texts stays empty.
template <class M>
void JsonMap(M& m, LanguageSchemeAbilities& r)
{
    m.Field("Buy", r.Buy);
    m.Field("Owned", r.Owned);
    m.Field("ExtraAmmo", r.ExtraAmmo);
    m.Field("BackupPlan", r.BackupPlan);
    m.Field("Sportsman", r.Sportsman);
    m.Field("Grenadier", r.Grenadier);
    m.Field("ArmsDealer", r.ArmsDealer);
    m.Field("Veteran", r.Veteran);
    m.Field("ExtraAmmoDescription", r.ExtraAmmoDescription);
    m.Field("BackupPlanDescription", r.BackupPlanDescription);
    m.Field("SportsmanDescription", r.SportsmanDescription);
    m.Field("GrenadierDescription", r.GrenadierDescription);
    m.Field("ArmsDealerDescription", r.ArmsDealerDescription);
    m.Field("VeteranDescription", r.VeteranDescription);
}

// Filled from the root key "InGame". Some names occur in other sections as well (`Buy`, `WatchAds`
// and `Close` in the menu, `Points` in the skills), which lets a translation differ by place. No
// member tells whether its text has a place for a number, so code that formats one has to agree
// with every language file.
struct LanguageSchemeInGame
{
    std::string EnemyKilledReward;
    std::string EnemyBreached;
    std::string ProtectArea;
    std::string DefenseStart;
    std::string DefenseCompleted;
    std::string OffenseStart;
    std::string AreaSecured;
    std::string AreaClearReward;
    std::string OffenseCompleted;
    std::string IncomingWave;
    std::string Wave;
    std::string WaveCompleted;
    std::string Points;
    std::string Zombies;
    std::string ZombiesLeft;
    std::string Ammo;
    std::string BuyAmmo;
    // The seven `Buy...` members from here to `BuyExplosiveWeapon` and the seven plural ones from
    // `Handguns` on cover the same weapon classes: `BuySMG` goes with `SMGs`. A class added to one
    // run needs its member in the other.
    std::string BuyHandgun;
    std::string BuySMG;
    std::string BuyShotgun;
    std::string BuyRifle;
    std::string BuyDMR;
    std::string BuySniperRifle;
    std::string BuyExplosiveWeapon;
    std::string BuildingSentry;
    std::string RefillAmmo;
    std::string HaveFullAmmo;
    std::string AlreadyHave;
    std::string Handguns;
    std::string SMGs;
    std::string Shotguns;
    std::string Rifles;
    std::string DMRs;
    std::string SniperRifles;
    std::string ExplosiveWeapons;
    std::string NotEnoughPoint;
    std::string ChooseGun;
    std::string Buy;
    std::string AlreadyFullAmmo;
    // This member and the next two match the modes that `LanguageSchemeMenu` names `Survival`,
    // `Defense` and `Offense`. A further mode needs a member in both records.
    std::string RewardGameModeSurvival;
    std::string RewardGameModeDefense;
    std::string RewardGameModeOffense;
    std::string RewardWaveCompleted;
    std::string RewardZombieKilled;
    std::string RewardTotalCash;
    std::string ExtraBonus;
    std::string RewardDefendedAreas;
    std::string RewardSecuredAreas;
    std::string NeedToBuyFromArmory;
    std::string GameResults;
    std::string BackToMain;
    std::string WatchAds;
    std::string Paused;
    std::string DefenseArea;
    std::string EnteringCombatZone;
    std::string AdsReward;
    std::string RewardExp;
    std::string Levelup;
    std::string GainedSkillpoints;
    std::string ToNextLevel;
    std::string Interact;
    std::string GrenadeMaxLimit;
    std::string Close;
    std::string Resume;
    std::string LeaveMatch;
};

// There is no return value and no check after the `Field` calls, so this function can't tell its
// caller that a key was missing. What it leaves behind is an empty member, which turns up as a
// blank text wherever it is read.
template <class M>
void JsonMap(M& m, LanguageSchemeInGame& r)
{
    m.Field("EnemyKilledReward", r.EnemyKilledReward);
    m.Field("EnemyBreached", r.EnemyBreached);
    m.Field("ProtectArea", r.ProtectArea);
    m.Field("DefenseStart", r.DefenseStart);
    m.Field("DefenseCompleted", r.DefenseCompleted);
    m.Field("OffenseStart", r.OffenseStart);
    m.Field("AreaSecured", r.AreaSecured);
    m.Field("AreaClearReward", r.AreaClearReward);
    m.Field("OffenseCompleted", r.OffenseCompleted);
    m.Field("IncomingWave", r.IncomingWave);
    m.Field("Wave", r.Wave);
    m.Field("WaveCompleted", r.WaveCompleted);
    m.Field("Points", r.Points);
    m.Field("Zombies", r.Zombies);
    m.Field("ZombiesLeft", r.ZombiesLeft);
    m.Field("Ammo", r.Ammo);
    m.Field("BuyAmmo", r.BuyAmmo);
    m.Field("BuyHandgun", r.BuyHandgun);
    m.Field("BuySMG", r.BuySMG);
    m.Field("BuyShotgun", r.BuyShotgun);
    m.Field("BuyRifle", r.BuyRifle);
    m.Field("BuyDMR", r.BuyDMR);
    m.Field("BuySniperRifle", r.BuySniperRifle);
    m.Field("BuyExplosiveWeapon", r.BuyExplosiveWeapon);
    m.Field("BuildingSentry", r.BuildingSentry);
    m.Field("RefillAmmo", r.RefillAmmo);
    m.Field("HaveFullAmmo", r.HaveFullAmmo);
    m.Field("AlreadyHave", r.AlreadyHave);
    m.Field("Handguns", r.Handguns);
    m.Field("SMGs", r.SMGs);
    m.Field("Shotguns", r.Shotguns);
    m.Field("Rifles", r.Rifles);
    m.Field("DMRs", r.DMRs);
    m.Field("SniperRifles", r.SniperRifles);
    m.Field("ExplosiveWeapons", r.ExplosiveWeapons);
    m.Field("NotEnoughPoint", r.NotEnoughPoint);
    m.Field("ChooseGun", r.ChooseGun);
    m.Field("Buy", r.Buy);
    m.Field("AlreadyFullAmmo", r.AlreadyFullAmmo);
    m.Field("RewardGameModeSurvival", r.RewardGameModeSurvival);
    m.Field("RewardGameModeDefense", r.RewardGameModeDefense);
    m.Field("RewardGameModeOffense", r.RewardGameModeOffense);
    m.Field("RewardWaveCompleted", r.RewardWaveCompleted);
    m.Field("RewardZombieKilled", r.RewardZombieKilled);
    m.Field("RewardTotalCash", r.RewardTotalCash);
    m.Field("ExtraBonus", r.ExtraBonus);
    m.Field("RewardDefendedAreas", r.RewardDefendedAreas);
    m.Field("RewardSecuredAreas", r.RewardSecuredAreas);
    m.Field("NeedToBuyFromArmory", r.NeedToBuyFromArmory);
    m.Field("GameResults", r.GameResults);
    m.Field("BackToMain", r.BackToMain);
    m.Field("WatchAds", r.WatchAds);
    m.Field("Paused", r.Paused);
    m.Field("DefenseArea", r.DefenseArea);
    m.Field("EnteringCombatZone", r.EnteringCombatZone);
    m.Field("AdsReward", r.AdsReward);
    m.Field("RewardExp", r.RewardExp);
    m.Field("Levelup", r.Levelup);
    m.Field("GainedSkillpoints", r.GainedSkillpoints);
    m.Field("ToNextLevel", r.ToNextLevel);
    m.Field("Interact", r.Interact);
    m.Field("GrenadeMaxLimit", r.GrenadeMaxLimit);
    m.Field("Close", r.Close);
    m.Field("Resume", r.Resume);
    m.Field("LeaveMatch", r.LeaveMatch);
}

// Filled from the root key "Skills"; the texts of each single skill are in the three records that
// follow. `Survival` stands here beside `FieldMedic` and `Combat`, while the menu's `Survival`
// stands beside `Defense` and `Offense`, so the two may need different words in a translation.
struct LanguageSchemeSkills
{
    std::string ResetSkillsConfirm;
    std::string Reset;
    std::string Cancel;
    std::string NothingToReset;
    std::string NotEnoughCash;
    std::string SelectSkillToBuy;
    // The key has the same spelling. A change would have to reach the literal in `JsonMap`, every
    // language file and all code that reads the member, at the same time.
    std::string NotEnoughkillpoint;
    std::string MaxSkillLevelReached;
    std::string MaxSkillBuyReached;
    std::string Points;
    std::string LevelAndExp;
    std::string SkillcostEmpty;
    std::string Skillcost;
    std::string FieldMedic;
    std::string Survival;
    std::string Combat;
    std::string Technician;
    std::string Demolition;
    std::string MeleeCombat;
    std::string AskPurchaseSecondSkillSlot;
    std::string Purchase;
};

template <class M>
void JsonMap(M& m, LanguageSchemeSkills& r)
{
    m.Field("ResetSkillsConfirm", r.ResetSkillsConfirm);
    m.Field("Reset", r.Reset);
    m.Field("Cancel", r.Cancel);
    m.Field("NothingToReset", r.NothingToReset);
    m.Field("NotEnoughCash", r.NotEnoughCash);
    m.Field("SelectSkillToBuy", r.SelectSkillToBuy);
    m.Field("NotEnoughkillpoint", r.NotEnoughkillpoint);
    m.Field("MaxSkillLevelReached", r.MaxSkillLevelReached);
    m.Field("MaxSkillBuyReached", r.MaxSkillBuyReached);
    m.Field("Points", r.Points);
    m.Field("LevelAndExp", r.LevelAndExp);
    m.Field("SkillcostEmpty", r.SkillcostEmpty);
    m.Field("Skillcost", r.Skillcost);
    m.Field("FieldMedic", r.FieldMedic);
    m.Field("Survival", r.Survival);
    m.Field("Combat", r.Combat);
    m.Field("Technician", r.Technician);
    m.Field("Demolition", r.Demolition);
    m.Field("MeleeCombat", r.MeleeCombat);
    m.Field("AskPurchaseSecondSkillSlot", r.AskPurchaseSecondSkillSlot);
    m.Field("Purchase", r.Purchase);
}

// The first of three records with the same thirty members: names here, then descriptions, then
// details. The member name is the link between them: the texts of one skill are
// `SkillNames.Scout`, `SkillDescriptions.Scout` and `SkillDetails.Scout`. No common type enforces
// this, so a new skill needs a member and a `Field` line three times over.
struct LanguageSchemeSkillNames
{
    // "Supplyments" is the key's own spelling, the same in all three skill records.
    std::string AdditionalSupplyments;
    std::string Painkiller;
    std::string PharmaceuticalImprovements;
    std::string CombatMedic;
    std::string Adrenaline;
    std::string Scavenger;
    std::string TradingSkills;
    std::string Scout;
    std::string Avenger;
    std::string Survivalist;
    std::string ReloadExpert;
    std::string KillerInstinct;
    std::string SteadyAim;
    std::string EagleEye;
    std::string BattleSense;
    std::string TargetingModule;
    std::string MassProduction;
    std::string QuickDeploy;
    std::string SentryHollowPoint;
    std::string ExtraAmmoSpace;
    std::string FlakJacket;
    std::string Grenadier;
    std::string DirectHit;
    std::string ExplosiveAmmoVest;
    std::string Shockwave;
    std::string KillingBlow;
    std::string HardTrained;
    std::string Diesel;
    std::string Berserker;
    std::string Brawler;
};

// The same thirty lines stand in the overloads for descriptions and details. Only the type of `r`
// differs, so a line can be copied from here to there unchanged.
template <class M>
void JsonMap(M& m, LanguageSchemeSkillNames& r)
{
    m.Field("AdditionalSupplyments", r.AdditionalSupplyments);
    m.Field("Painkiller", r.Painkiller);
    m.Field("PharmaceuticalImprovements", r.PharmaceuticalImprovements);
    m.Field("CombatMedic", r.CombatMedic);
    m.Field("Adrenaline", r.Adrenaline);
    m.Field("Scavenger", r.Scavenger);
    m.Field("TradingSkills", r.TradingSkills);
    m.Field("Scout", r.Scout);
    m.Field("Avenger", r.Avenger);
    m.Field("Survivalist", r.Survivalist);
    m.Field("ReloadExpert", r.ReloadExpert);
    m.Field("KillerInstinct", r.KillerInstinct);
    m.Field("SteadyAim", r.SteadyAim);
    m.Field("EagleEye", r.EagleEye);
    m.Field("BattleSense", r.BattleSense);
    m.Field("TargetingModule", r.TargetingModule);
    m.Field("MassProduction", r.MassProduction);
    m.Field("QuickDeploy", r.QuickDeploy);
    m.Field("SentryHollowPoint", r.SentryHollowPoint);
    m.Field("ExtraAmmoSpace", r.ExtraAmmoSpace);
    m.Field("FlakJacket", r.FlakJacket);
    m.Field("Grenadier", r.Grenadier);
    m.Field("DirectHit", r.DirectHit);
    m.Field("ExplosiveAmmoVest", r.ExplosiveAmmoVest);
    m.Field("Shockwave", r.Shockwave);
    m.Field("KillingBlow", r.KillingBlow);
    m.Field("HardTrained", r.HardTrained);
    m.Field("Diesel", r.Diesel);
    m.Field("Berserker", r.Berserker);
    m.Field("Brawler", r.Brawler);
}

// The same members as the names, in the same order. As the types differ, a names record can't be
// passed where descriptions are expected. A single text such as `Painkiller` is a plain string,
// though, and nothing stops a caller from reading it out of the wrong record.
struct LanguageSchemeSkillDescriptions
{
    std::string AdditionalSupplyments;
    std::string Painkiller;
    std::string PharmaceuticalImprovements;
    std::string CombatMedic;
    std::string Adrenaline;
    std::string Scavenger;
    std::string TradingSkills;
    std::string Scout;
    std::string Avenger;
    std::string Survivalist;
    std::string ReloadExpert;
    std::string KillerInstinct;
    std::string SteadyAim;
    std::string EagleEye;
    std::string BattleSense;
    std::string TargetingModule;
    std::string MassProduction;
    std::string QuickDeploy;
    std::string SentryHollowPoint;
    std::string ExtraAmmoSpace;
    std::string FlakJacket;
    std::string Grenadier;
    std::string DirectHit;
    std::string ExplosiveAmmoVest;
    std::string Shockwave;
    std::string KillingBlow;
    std::string HardTrained;
    std::string Diesel;
    std::string Berserker;
    std::string Brawler;
};

// A skill mapped for the names but forgotten here has a name and a blank description. As a quick
// check, both lists have thirty lines and end with `Brawler`.
template <class M>
void JsonMap(M& m, LanguageSchemeSkillDescriptions& r)
{
    m.Field("AdditionalSupplyments", r.AdditionalSupplyments);
    m.Field("Painkiller", r.Painkiller);
    m.Field("PharmaceuticalImprovements", r.PharmaceuticalImprovements);
    m.Field("CombatMedic", r.CombatMedic);
    m.Field("Adrenaline", r.Adrenaline);
    m.Field("Scavenger", r.Scavenger);
    m.Field("TradingSkills", r.TradingSkills);
    m.Field("Scout", r.Scout);
    m.Field("Avenger", r.Avenger);
    m.Field("Survivalist", r.Survivalist);
    m.Field("ReloadExpert", r.ReloadExpert);
    m.Field("KillerInstinct", r.KillerInstinct);
    m.Field("SteadyAim", r.SteadyAim);
    m.Field("EagleEye", r.EagleEye);
    m.Field("BattleSense", r.BattleSense);
    m.Field("TargetingModule", r.TargetingModule);
    m.Field("MassProduction", r.MassProduction);
    m.Field("QuickDeploy", r.QuickDeploy);
    m.Field("SentryHollowPoint", r.SentryHollowPoint);
    m.Field("ExtraAmmoSpace", r.ExtraAmmoSpace);
    m.Field("FlakJacket", r.FlakJacket);
    m.Field("Grenadier", r.Grenadier);
    m.Field("DirectHit", r.DirectHit);
    m.Field("ExplosiveAmmoVest", r.ExplosiveAmmoVest);
    m.Field("Shockwave", r.Shockwave);
    m.Field("KillingBlow", r.KillingBlow);
    m.Field("HardTrained", r.HardTrained);
    m.Field("Diesel", r.Diesel);
    m.Field("Berserker", r.Berserker);
    m.Field("Brawler", r.Brawler);
}

// The last record of the skill set, filled from the root key "SkillDetails". Its members can't be
// looked up by a string directly. Code that holds a skill's name as text has either to pick the
// member itself, where a new skill needs a case of its own, or to pass `JsonMap` a mapper whose
// `Field` compares the key.
struct LanguageSchemeSkillDetails
{
    std::string AdditionalSupplyments;
    std::string Painkiller;
    std::string PharmaceuticalImprovements;
    std::string CombatMedic;
    std::string Adrenaline;
    std::string Scavenger;
    std::string TradingSkills;
    std::string Scout;
    std::string Avenger;
    std::string Survivalist;
    std::string ReloadExpert;
    std::string KillerInstinct;
    std::string SteadyAim;
    std::string EagleEye;
    std::string BattleSense;
    std::string TargetingModule;
    std::string MassProduction;
    std::string QuickDeploy;
    std::string SentryHollowPoint;
    std::string ExtraAmmoSpace;
    std::string FlakJacket;
    std::string Grenadier;
    std::string DirectHit;
    std::string ExplosiveAmmoVest;
    std::string Shockwave;
    std::string KillingBlow;
    std::string HardTrained;
    std::string Diesel;
    std::string Berserker;
    std::string Brawler;
};

template <class M>
void JsonMap(M& m, LanguageSchemeSkillDetails& r)
{
    m.Field("AdditionalSupplyments", r.AdditionalSupplyments);
    m.Field("Painkiller", r.Painkiller);
    m.Field("PharmaceuticalImprovements", r.PharmaceuticalImprovements);
    m.Field("CombatMedic", r.CombatMedic);
    m.Field("Adrenaline", r.Adrenaline);
    m.Field("Scavenger", r.Scavenger);
    m.Field("TradingSkills", r.TradingSkills);
    m.Field("Scout", r.Scout);
    m.Field("Avenger", r.Avenger);
    m.Field("Survivalist", r.Survivalist);
    m.Field("ReloadExpert", r.ReloadExpert);
    m.Field("KillerInstinct", r.KillerInstinct);
    m.Field("SteadyAim", r.SteadyAim);
    m.Field("EagleEye", r.EagleEye);
    m.Field("BattleSense", r.BattleSense);
    m.Field("TargetingModule", r.TargetingModule);
    m.Field("MassProduction", r.MassProduction);
    m.Field("QuickDeploy", r.QuickDeploy);
    m.Field("SentryHollowPoint", r.SentryHollowPoint);
    m.Field("ExtraAmmoSpace", r.ExtraAmmoSpace);
    m.Field("FlakJacket", r.FlakJacket);
    m.Field("Grenadier", r.Grenadier);
    m.Field("DirectHit", r.DirectHit);
    m.Field("ExplosiveAmmoVest", r.ExplosiveAmmoVest);
    m.Field("Shockwave", r.Shockwave);
    m.Field("KillingBlow", r.KillingBlow);
    m.Field("HardTrained", r.HardTrained);
    m.Field("Diesel", r.Diesel);
    m.Field("Berserker", r.Berserker);
    m.Field("Brawler", r.Brawler);
}

// Has the same twenty-one members as `LanguageSchemeUpgradeDescriptions`, and the two work as a
// pair, like the skill records. `Damage` and `ExplosiveDamage` occur in
// `LanguageSchemeWeaponStatus` too; those are separate texts, so rewording an upgrade leaves them
// as they are.
struct LanguageSchemeUpgradeNames
{
    std::string Body;
    std::string Compensator;
    std::string Damage;
    std::string ExMag;
    std::string FastFire;
    std::string FullAutoCompensator;
    std::string Grip;
    std::string LongBarrel;
    std::string ShortBarrel;
    std::string ShortStock;
    std::string Speedloader;
    std::string Stock;
    std::string Suppressor;
    std::string HologramSight;
    std::string ExplosiveDamage;
    std::string Muzzlebrake;
    std::string TelescopicScope;
    std::string IronSight;
    std::string LaserSight;
    std::string CheekPad;
    std::string ShellCarrier;
};

// `LoadTexts` hands over a record that it has just made, so nothing here clears a member before it
// is mapped. A caller that maps into a record already in use can't count on missing keys to empty
// the old texts.
template <class M>
void JsonMap(M& m, LanguageSchemeUpgradeNames& r)
{
    m.Field("Body", r.Body);
    m.Field("Compensator", r.Compensator);
    m.Field("Damage", r.Damage);
    m.Field("ExMag", r.ExMag);
    m.Field("FastFire", r.FastFire);
    m.Field("FullAutoCompensator", r.FullAutoCompensator);
    m.Field("Grip", r.Grip);
    m.Field("LongBarrel", r.LongBarrel);
    m.Field("ShortBarrel", r.ShortBarrel);
    m.Field("ShortStock", r.ShortStock);
    m.Field("Speedloader", r.Speedloader);
    m.Field("Stock", r.Stock);
    m.Field("Suppressor", r.Suppressor);
    m.Field("HologramSight", r.HologramSight);
    m.Field("ExplosiveDamage", r.ExplosiveDamage);
    m.Field("Muzzlebrake", r.Muzzlebrake);
    m.Field("TelescopicScope", r.TelescopicScope);
    m.Field("IronSight", r.IronSight);
    m.Field("LaserSight", r.LaserSight);
    m.Field("CheekPad", r.CheekPad);
    m.Field("ShellCarrier", r.ShellCarrier);
}

// The second half of the upgrade pair, linked to the names by equal identifiers:
// `UpgradeDescriptions.Grip` belongs to `UpgradeNames.Grip`.
struct LanguageSchemeUpgradeDescriptions
{
    std::string Body;
    std::string Compensator;
    std::string Damage;
    std::string ExMag;
    std::string FastFire;
    std::string FullAutoCompensator;
    std::string Grip;
    std::string LongBarrel;
    std::string ShortBarrel;
    std::string ShortStock;
    std::string Speedloader;
    std::string Stock;
    std::string Suppressor;
    std::string HologramSight;
    std::string ExplosiveDamage;
    std::string Muzzlebrake;
    std::string TelescopicScope;
    std::string IronSight;
    std::string LaserSight;
    std::string CheekPad;
    std::string ShellCarrier;
};

// A text gets into the record only through one of these calls: a key that the file has but no line
// asks for fills no member. A new upgrade therefore needs its member, this line, the same two for
// its name, and the texts in every language file.
template <class M>
void JsonMap(M& m, LanguageSchemeUpgradeDescriptions& r)
{
    m.Field("Body", r.Body);
    m.Field("Compensator", r.Compensator);
    m.Field("Damage", r.Damage);
    m.Field("ExMag", r.ExMag);
    m.Field("FastFire", r.FastFire);
    m.Field("FullAutoCompensator", r.FullAutoCompensator);
    m.Field("Grip", r.Grip);
    m.Field("LongBarrel", r.LongBarrel);
    m.Field("ShortBarrel", r.ShortBarrel);
    m.Field("ShortStock", r.ShortStock);
    m.Field("Speedloader", r.Speedloader);
    m.Field("Stock", r.Stock);
    m.Field("Suppressor", r.Suppressor);
    m.Field("HologramSight", r.HologramSight);
    m.Field("ExplosiveDamage", r.ExplosiveDamage);
    m.Field("Muzzlebrake", r.Muzzlebrake);
    m.Field("TelescopicScope", r.TelescopicScope);
    m.Field("IronSight", r.IronSight);
    m.Field("LaserSight", r.LaserSight);
    m.Field("CheekPad", r.CheekPad);
    m.Field("ShellCarrier", r.ShellCarrier);
}

// Filled from the root key "Tutorial". Eleven texts have a partner with `Keys` added to the name,
// such as `FireDescription` and `FireDescriptionKeys`. The other five, `AskText`, the two button
// texts, `MoveHere` and `Completed`, have none, so code that looks for a partner can't assume that
// there is one.
struct LanguageSchemeTutorial
{
    std::string AskText;
    std::string AcceptAskButtonText;
    std::string RejectAskButtonText;
    std::string MovementDescription;
    std::string RotateDescription;
    std::string SprintDescription;
    std::string FireDescription;
    std::string ReloadDescription;
    std::string MeleeDescription;
    std::string MedikitDescription;
    std::string SwitchDescription;
    std::string AimDescription;
    // The number is part of the name, and the suffix of its partner comes after it:
    // `SwitchDescription2Keys`, not `SwitchDescriptionKeys2`.
    std::string SwitchDescription2;
    std::string BuyNewGun;
    std::string MoveHere;
    std::string MovementDescriptionKeys;
    std::string RotateDescriptionKeys;
    std::string SprintDescriptionKeys;
    std::string FireDescriptionKeys;
    std::string ReloadDescriptionKeys;
    std::string MeleeDescriptionKeys;
    std::string MedikitDescriptionKeys;
    std::string SwitchDescriptionKeys;
    std::string AimDescriptionKeys;
    std::string SwitchDescription2Keys;
    std::string BuyNewGunKeys;
    std::string Completed;
};

template <class M>
void JsonMap(M& m, LanguageSchemeTutorial& r)
{
    m.Field("AskText", r.AskText);
    m.Field("AcceptAskButtonText", r.AcceptAskButtonText);
    m.Field("RejectAskButtonText", r.RejectAskButtonText);
    m.Field("MovementDescription", r.MovementDescription);
    m.Field("RotateDescription", r.RotateDescription);
    m.Field("SprintDescription", r.SprintDescription);
    m.Field("FireDescription", r.FireDescription);
    m.Field("ReloadDescription", r.ReloadDescription);
    m.Field("MeleeDescription", r.MeleeDescription);
    m.Field("MedikitDescription", r.MedikitDescription);
    m.Field("SwitchDescription", r.SwitchDescription);
    m.Field("AimDescription", r.AimDescription);
    m.Field("SwitchDescription2", r.SwitchDescription2);
    m.Field("BuyNewGun", r.BuyNewGun);
    m.Field("MoveHere", r.MoveHere);
    // Mapped before the `Keys` lines, though the record declares it last. What is stored doesn't
    // depend on this, since each call names its own key and member.
    m.Field("Completed", r.Completed);
    m.Field("MovementDescriptionKeys", r.MovementDescriptionKeys);
    m.Field("RotateDescriptionKeys", r.RotateDescriptionKeys);
    m.Field("SprintDescriptionKeys", r.SprintDescriptionKeys);
    m.Field("FireDescriptionKeys", r.FireDescriptionKeys);
    m.Field("ReloadDescriptionKeys", r.ReloadDescriptionKeys);
    m.Field("MeleeDescriptionKeys", r.MeleeDescriptionKeys);
    m.Field("MedikitDescriptionKeys", r.MedikitDescriptionKeys);
    m.Field("SwitchDescriptionKeys", r.SwitchDescriptionKeys);
    m.Field("AimDescriptionKeys", r.AimDescriptionKeys);
    m.Field("SwitchDescription2Keys", r.SwitchDescription2Keys);
    m.Field("BuyNewGunKeys", r.BuyNewGunKeys);
}

// The weapons come first, up to `Warhammer`; from `M67` to `MilitaryMedikit` follow the twenty
// items that also have a description; `None` and `Buy` close the list. The identifiers double as
// JSON keys, so a key can hold only what a C++ name allows: `Colt9mmSMG` has no spaces, dots or
// hyphens, while the text under it in the file is free.
struct LanguageSchemeEquipmentNames
{
    std::string M36;
    std::string PPK;
    std::string Glock17;
    std::string MP40;
    std::string M1911;
    std::string DesertEagle;
    std::string Judge;
    std::string M500;
    std::string BugKillerMK1;
    std::string USP;
    std::string Colt9mmSMG;
    std::string MP5K;
    std::string M12;
    std::string MPX;
    std::string Mac10;
    std::string Thompson;
    std::string Vityaz;
    std::string P90;
    std::string KrissVector;
    std::string Evo;
    std::string UMP45;
    std::string SG500;
    std::string M3;
    std::string DblShotgun;
    std::string M4;
    std::string Six12;
    std::string Saiga12K;
    std::string AA12;
    std::string KSG;
    std::string AKS74U;
    std::string MK18;
    std::string RecAR15;
    std::string M16A4;
    std::string G3;
    std::string AKM;
    std::string AN94;
    std::string AK12;
    std::string MK18MOD1;
    std::string RDB;
    std::string M1Carbine;
    std::string SVD;
    std::string M14;
    std::string HuntingRifle;
    std::string Crossbow;
    std::string M24;
    std::string AWM;
    std::string GrenadePistol;
    std::string STKGW;
    std::string M79;
    std::string M320;
    std::string XM25;
    std::string M72;
    std::string RPG7;
    std::string M9Knife;
    std::string ColdSteelBat;
    std::string Sledgehammer;
    std::string FireAxe;
    std::string BallisticKnife;
    std::string Warhammer;
    std::string M67;
    std::string Flashbang;
    std::string SentryGun;
    std::string C4;
    std::string Claymore;
    std::string Tranquilizer;
    std::string TranquilizerRifle;
    std::string ArmorPlate;
    std::string BodyArmor;
    std::string MilitaryArmor;
    std::string SurvivalAmmoBelt;
    std::string PoliceAmmoBelt;
    std::string MilitaryAmmoBelt;
    std::string SurvivalBoots;
    std::string TacticalBoots;
    std::string MilitaryBoots;
    std::string SurvivalMedikit;
    std::string AdrenalineInjector;
    std::string AdvancedMedikit;
    std::string MilitaryMedikit;
    // Not an item: code that goes through the equipment names has to leave out this member and
    // `Buy`.
    std::string None;
    std::string Buy;
};

// One line for each of the eighty-one members, `None` and `Buy` included. The literal equals the
// identifier beside it, as in the other overloads, so a wrong line among these many short names
// can be found by a text search for two that differ.
template <class M>
void JsonMap(M& m, LanguageSchemeEquipmentNames& r)
{
    m.Field("M36", r.M36);
    m.Field("PPK", r.PPK);
    m.Field("Glock17", r.Glock17);
    m.Field("MP40", r.MP40);
    m.Field("M1911", r.M1911);
    m.Field("DesertEagle", r.DesertEagle);
    m.Field("Judge", r.Judge);
    m.Field("M500", r.M500);
    m.Field("BugKillerMK1", r.BugKillerMK1);
    m.Field("USP", r.USP);
    m.Field("Colt9mmSMG", r.Colt9mmSMG);
    m.Field("MP5K", r.MP5K);
    m.Field("M12", r.M12);
    m.Field("MPX", r.MPX);
    m.Field("Mac10", r.Mac10);
    m.Field("Thompson", r.Thompson);
    m.Field("Vityaz", r.Vityaz);
    m.Field("P90", r.P90);
    m.Field("KrissVector", r.KrissVector);
    m.Field("Evo", r.Evo);
    m.Field("UMP45", r.UMP45);
    m.Field("SG500", r.SG500);
    m.Field("M3", r.M3);
    m.Field("DblShotgun", r.DblShotgun);
    m.Field("M4", r.M4);
    m.Field("Six12", r.Six12);
    m.Field("Saiga12K", r.Saiga12K);
    m.Field("AA12", r.AA12);
    m.Field("KSG", r.KSG);
    m.Field("AKS74U", r.AKS74U);
    m.Field("MK18", r.MK18);
    m.Field("RecAR15", r.RecAR15);
    m.Field("M16A4", r.M16A4);
    m.Field("G3", r.G3);
    m.Field("AKM", r.AKM);
    m.Field("AN94", r.AN94);
    m.Field("AK12", r.AK12);
    m.Field("MK18MOD1", r.MK18MOD1);
    m.Field("RDB", r.RDB);
    m.Field("M1Carbine", r.M1Carbine);
    m.Field("SVD", r.SVD);
    m.Field("M14", r.M14);
    m.Field("HuntingRifle", r.HuntingRifle);
    m.Field("Crossbow", r.Crossbow);
    m.Field("M24", r.M24);
    m.Field("AWM", r.AWM);
    m.Field("GrenadePistol", r.GrenadePistol);
    m.Field("STKGW", r.STKGW);
    m.Field("M79", r.M79);
    m.Field("M320", r.M320);
    m.Field("XM25", r.XM25);
    m.Field("M72", r.M72);
    m.Field("RPG7", r.RPG7);
    m.Field("M9Knife", r.M9Knife);
    m.Field("ColdSteelBat", r.ColdSteelBat);
    m.Field("Sledgehammer", r.Sledgehammer);
    m.Field("FireAxe", r.FireAxe);
    m.Field("BallisticKnife", r.BallisticKnife);
    m.Field("Warhammer", r.Warhammer);
    m.Field("M67", r.M67);
    m.Field("Flashbang", r.Flashbang);
    m.Field("SentryGun", r.SentryGun);
    m.Field("C4", r.C4);
    m.Field("Claymore", r.Claymore);
    m.Field("Tranquilizer", r.Tranquilizer);
    m.Field("TranquilizerRifle", r.TranquilizerRifle);
    m.Field("ArmorPlate", r.ArmorPlate);
    m.Field("BodyArmor", r.BodyArmor);
    m.Field("MilitaryArmor", r.MilitaryArmor);
    m.Field("SurvivalAmmoBelt", r.SurvivalAmmoBelt);
    m.Field("PoliceAmmoBelt", r.PoliceAmmoBelt);
    m.Field("MilitaryAmmoBelt", r.MilitaryAmmoBelt);
    m.Field("SurvivalBoots", r.SurvivalBoots);
    m.Field("TacticalBoots", r.TacticalBoots);
    m.Field("MilitaryBoots", r.MilitaryBoots);
    m.Field("SurvivalMedikit", r.SurvivalMedikit);
    m.Field("AdrenalineInjector", r.AdrenalineInjector);
    m.Field("AdvancedMedikit", r.AdvancedMedikit);
    m.Field("MilitaryMedikit", r.MilitaryMedikit);
    m.Field("None", r.None);
    m.Field("Buy", r.Buy);
}

// Covers the twenty items from `M67` on in `LanguageSchemeEquipmentNames`, in the same order. The
// fifty-nine weapons listed before them there have no member here, so code that shows a
// description for any piece of equipment has to handle the case that none exists.
struct LanguageSchemeEquipmentDescriptions
{
    std::string M67;
    std::string Flashbang;
    // The one member here whose identifier differs from the one among the names, where the item is
    // `SentryGun`. Code that derives one key from the other has to treat this item apart.
    std::string MobileSentryGun;
    std::string C4;
    std::string Claymore;
    std::string Tranquilizer;
    std::string TranquilizerRifle;
    std::string ArmorPlate;
    std::string BodyArmor;
    std::string MilitaryArmor;
    std::string SurvivalAmmoBelt;
    std::string PoliceAmmoBelt;
    std::string MilitaryAmmoBelt;
    std::string SurvivalBoots;
    std::string TacticalBoots;
    std::string MilitaryBoots;
    std::string SurvivalMedikit;
    std::string AdrenalineInjector;
    std::string AdvancedMedikit;
    std::string MilitaryMedikit;
};

template <class M>
void JsonMap(M& m, LanguageSchemeEquipmentDescriptions& r)
{
    m.Field("M67", r.M67);
    m.Field("Flashbang", r.Flashbang);
    m.Field("MobileSentryGun", r.MobileSentryGun);
    m.Field("C4", r.C4);
    m.Field("Claymore", r.Claymore);
    m.Field("Tranquilizer", r.Tranquilizer);
    m.Field("TranquilizerRifle", r.TranquilizerRifle);
    m.Field("ArmorPlate", r.ArmorPlate);
    m.Field("BodyArmor", r.BodyArmor);
    m.Field("MilitaryArmor", r.MilitaryArmor);
    m.Field("SurvivalAmmoBelt", r.SurvivalAmmoBelt);
    m.Field("PoliceAmmoBelt", r.PoliceAmmoBelt);
    m.Field("MilitaryAmmoBelt", r.MilitaryAmmoBelt);
    m.Field("SurvivalBoots", r.SurvivalBoots);
    m.Field("TacticalBoots", r.TacticalBoots);
    m.Field("MilitaryBoots", r.MilitaryBoots);
    m.Field("SurvivalMedikit", r.SurvivalMedikit);
    m.Field("AdrenalineInjector", r.AdrenalineInjector);
    m.Field("AdvancedMedikit", r.AdvancedMedikit);
    m.Field("MilitaryMedikit", r.MilitaryMedikit);
}

// Two numbered texts under the root key "SvLabs". The numbers belong to the names, so code that
// steps through them has to name each one.
struct LanguageSchemeSvLabs
{
    std::string Script1;
    std::string Script2;
};

// The number of scripts is fixed here: a "Script3" in a language file would fill nothing until it
// has a member and a line. The root's `Tips`, by contrast, is a list whose length the file
// decides.
template <class M>
void JsonMap(M& m, LanguageSchemeSvLabs& r)
{
    m.Field("Script1", r.Script1);
    m.Field("Script2", r.Script2);
}

// Filled from the root key "WeaponStatus". `DamageType` is one string here, whereas the root's
// `DamageType` is the record with a text for each kind of damage: `WeaponStatus.DamageType` and
// `DamageType.Bludgeon` are different things, and their keys don't collide because they lie in
// different JSON objects.
struct LanguageSchemeWeaponStatus
{
    std::string Damage;
    std::string DamageType;
    std::string ExplosiveDamage;
    std::string ProjectileDamage;
    std::string Units;
    std::string Burst;
    std::string RPM;
    std::string DPM;
    std::string Accuracy;
    std::string Capacity;
    std::string Bullet;
    std::string Shell;
    std::string Grenade;
    std::string Rocket;
    std::string Bolt;
    std::string Blade;
    std::string AmmoCost;
    std::string AmmoCostPer;
};

template <class M>
void JsonMap(M& m, LanguageSchemeWeaponStatus& r)
{
    m.Field("Damage", r.Damage);
    m.Field("DamageType", r.DamageType);
    m.Field("ExplosiveDamage", r.ExplosiveDamage);
    m.Field("ProjectileDamage", r.ProjectileDamage);
    m.Field("Units", r.Units);
    m.Field("Burst", r.Burst);
    m.Field("RPM", r.RPM);
    m.Field("DPM", r.DPM);
    m.Field("Accuracy", r.Accuracy);
    m.Field("Capacity", r.Capacity);
    m.Field("Bullet", r.Bullet);
    m.Field("Shell", r.Shell);
    m.Field("Grenade", r.Grenade);
    m.Field("Rocket", r.Rocket);
    m.Field("Bolt", r.Bolt);
    m.Field("Blade", r.Blade);
    m.Field("AmmoCost", r.AmmoCost);
    m.Field("AmmoCostPer", r.AmmoCostPer);
}

// One text for each kind of damage, eight of them with the prefix `Ballistic`. Only texts are kept
// here: the record doesn't say which weapon does which damage. The members are reached by name, so
// a numeric damage type can't serve as an index into them.
struct LanguageSchemeDamageType
{
    // Read from the file like its neighbours, and no automatic substitute for them: if another key
    // is missing, that member is empty and doesn't take this text.
    std::string Unknown;
    std::string BallisticPistol;
    std::string BallisticRevolver;
    std::string BallisticSMG;
    std::string BallisticShotgun;
    std::string BallisticAssaultRifle;
    std::string BallisticDMR;
    std::string BallisticSniperRifle;
    std::string BallisticShell;
    std::string Explosives;
    std::string Bludgeon;
    std::string Slashing;
};

template <class M>
void JsonMap(M& m, LanguageSchemeDamageType& r)
{
    m.Field("Unknown", r.Unknown);
    m.Field("BallisticPistol", r.BallisticPistol);
    m.Field("BallisticRevolver", r.BallisticRevolver);
    m.Field("BallisticSMG", r.BallisticSMG);
    m.Field("BallisticShotgun", r.BallisticShotgun);
    m.Field("BallisticAssaultRifle", r.BallisticAssaultRifle);
    m.Field("BallisticDMR", r.BallisticDMR);
    m.Field("BallisticSniperRifle", r.BallisticSniperRifle);
    m.Field("BallisticShell", r.BallisticShell);
    m.Field("Explosives", r.Explosives);
    m.Field("Bludgeon", r.Bludgeon);
    m.Field("Slashing", r.Slashing);
}

// The root record, with one member for each top-level key of a language file. It holds its
// sections by value, so one object owns every text, and a copy would duplicate hundreds of
// strings; `LanguageManager` shares it by pointer and hands it out by const reference. A
// default-made root is usable as it is, with empty strings and no tips, and that is what
// `LanguageManager::Data` returns before any texts are loaded. It stands last because each section
// type must be complete before it can be a member.
struct LanguageScheme
{
    LanguageSchemeMenu Menu;
    LanguageSchemeEquipments Equipments;
    LanguageSchemeAbilities Abilities;
    LanguageSchemeInGame InGame;
    LanguageSchemeSkills Skills;
    LanguageSchemeSkillNames SkillNames;
    LanguageSchemeSkillDescriptions SkillDescriptions;
    LanguageSchemeSkillDetails SkillDetails;
    LanguageSchemeUpgradeNames UpgradeNames;
    LanguageSchemeUpgradeDescriptions UpgradeDescriptions;
    LanguageSchemeTutorial Tutorial;
    // The only list among the texts. Its length comes from the language file, so it may differ
    // between languages, and it is 0 in a default-made record. Code that picks a tip must test for
    // an empty list first: an index taken modulo the size would divide by zero.
    std::vector<std::string> Tips;
    LanguageSchemeEquipmentNames EquipmentNames;
    LanguageSchemeEquipmentDescriptions EquipmentDescriptions;
    LanguageSchemeSvLabs SvLabs;
    LanguageSchemeWeaponStatus WeaponStatus;
    LanguageSchemeDamageType DamageType;
};

// Where the mapping starts: `LoadTexts` gives the root to `engine::FromJson`, and each section
// here has an overload of its own one level down, with the menu's `LimitedWeaponInfo` one level
// further. A section without a line here would stay empty as a whole, even if its own overload is
// complete.
template <class M>
void JsonMap(M& m, LanguageScheme& r)
{
    m.Field("Menu", r.Menu);
    m.Field("Equipments", r.Equipments);
    m.Field("Abilities", r.Abilities);
    m.Field("InGame", r.InGame);
    m.Field("Skills", r.Skills);
    m.Field("SkillNames", r.SkillNames);
    m.Field("SkillDescriptions", r.SkillDescriptions);
    m.Field("SkillDetails", r.SkillDetails);
    m.Field("UpgradeNames", r.UpgradeNames);
    m.Field("UpgradeDescriptions", r.UpgradeDescriptions);
    m.Field("Tutorial", r.Tutorial);
    // The only `Field` call in this header that passes a vector; in JSON its value is an array of
    // strings. A mapper therefore has to handle three kinds of member: strings, records and lists
    // of strings.
    m.Field("Tips", r.Tips);
    m.Field("EquipmentNames", r.EquipmentNames);
    m.Field("EquipmentDescriptions", r.EquipmentDescriptions);
    m.Field("SvLabs", r.SvLabs);
    m.Field("WeaponStatus", r.WeaponStatus);
    m.Field("DamageType", r.DamageType);
}
