#include "../platform/core/EngineFixture.h"

#include "scenes/art/RifleKit.h"
#include "scenes/art/RifleParts.h"
#include "scenes/art/WeaponArt.h"
#include "scenes/art/WeaponArtRegistry.h"
#include "scenes/art/WeaponClips.h"
#include "scenes/art/WeaponView.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "weapons/WeaponDefinition.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

using namespace engine;

namespace
{
// Every animation event a weapon's clips may call: the base's, the melee attack, the revolver's,
// the bolt-action rifles', the shell-by-shell shotguns', the double's, the crossbow's and the
// launchers'.
const char* const kKnownEvents[] = {"OnDraw",
                                    "OnDrawRelease",
                                    "OnMagOut",
                                    "OnMagIn",
                                    "OnBoltPulled",
                                    "OnReloadFinish",
                                    "OnCaseOut",
                                    "OnMeleeAttack",
                                    "OnPulledHammer",
                                    "OnBulletsOut",
                                    "OnBoltForwarded",
                                    "OnPumped",
                                    "CheckReloadAfterFirstInsertion",
                                    "CheckNextInsertion",
                                    "OnBarrelsOpen",
                                    "OnShowBolt",
                                    "OnHideBolt",
                                    "OnBarrelOpen",
                                    "OnBarrelClose",
                                    "OnShowWarhead",
                                    "OnHideWarhead",
                                    "OnWarheadSpin",
                                    "OnCapOpen",
                                    "OnBulletInserted",
                                    "OnAltAttack",
                                    "OnShootBlade"};

struct Expected
{
    const char* weapon;
    /// The states the weapon's rules request (with its upgrades' names), and the idle pose.
    std::set<std::string> states;
    std::set<std::string> parameters;
};

const std::set<std::string> kSlideStopStates = {"Idle",    "IdleEmpty",   "Draw",   "DrawEmpty",
                                                "Fire",    "FireLast",    "Reload", "ReloadEmpty",
                                                "RunIdle", "RunIdleEmpty"};

// The magazine-fed submachine guns, and those of them whose grip upgrade has states of its own.
const std::set<std::string> kMagazineStates = {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle"};
const std::set<std::string> kMagazineGripStates = {
    "Idle",     "Draw",     "Fire",     "Reload",     "ReloadEmpty",     "RunIdle",
    "IdleGrip", "DrawGrip", "FireGrip", "ReloadGrip", "ReloadEmptyGrip", "RunIdleGrip"};

const Expected kWeapons[] = {
    {"Colt9mmSMG",
     {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle", "IdleGrip", "DrawGrip", "FireGrip",
      "ReloadGrip", "ReloadEmptyGrip", "RunIdleGrip"},
     {"ReloadSpeed"}},
    {"M36", {"Idle", "Draw", "Fire", "FireFast", "Reload", "RunIdle"}, {"ReloadSpeed"}},
    {"M9Knife", {"Idle", "Draw", "Fire", "Fire2", "RunIdle"}, {"ReloadSpeed", "AttackSpeed"}},
    // The slide-stop pistols: drawn, fired and run with the slide locked back when empty, and an
    // idle pose with it locked back.
    {"Glock17", kSlideStopStates, {"ReloadSpeed"}},
    {"M1911", kSlideStopStates, {"ReloadSpeed"}},
    {"PPK", kSlideStopStates, {"ReloadSpeed"}},
    {"USP", kSlideStopStates, {"ReloadSpeed"}},
    {"DesertEagle", kSlideStopStates, {"ReloadSpeed"}},
    {"BugKillerMK1", kSlideStopStates, {"ReloadSpeed"}},
    {"MP40", kSlideStopStates, {"ReloadSpeed"}},
    {"MP5K", kMagazineStates, {"ReloadSpeed"}},
    {"Mac10", kMagazineGripStates, {"ReloadSpeed"}},
    {"M12", kMagazineStates, {"ReloadSpeed"}},
    {"MPX", kMagazineStates, {"ReloadSpeed"}},
    {"Thompson", kMagazineStates, {"ReloadSpeed"}},
    {"Vityaz", kMagazineGripStates, {"ReloadSpeed"}},
    {"P90", kMagazineStates, {"ReloadSpeed"}},
    {"KrissVector", kMagazineStates, {"ReloadSpeed"}},
    {"Evo", kMagazineGripStates, {"ReloadSpeed"}},
    {"UMP45", kMagazineGripStates, {"ReloadSpeed"}},
    // The revolvers: one reload whatever the cylinder holds.
    {"M500", {"Idle", "Draw", "Fire", "Reload", "RunIdle"}, {"ReloadSpeed"}},
    {"Judge", {"Idle", "Draw", "Fire", "Reload", "RunIdle"}, {"ReloadSpeed"}},
    {"AKS74U", {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle"}, {"ReloadSpeed"}},
    {"AKM",
     {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle", "IdleGrip", "DrawGrip", "FireGrip",
      "ReloadGrip", "ReloadEmptyGrip", "RunIdleGrip"},
     {"ReloadSpeed"}},
    {"M16A4",
     {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle", "IdleGrip", "DrawGrip", "FireGrip",
      "ReloadGrip", "ReloadEmptyGrip", "RunIdleGrip"},
     {"ReloadSpeed"}},
    {"MK18",
     {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle", "IdleGrip", "DrawGrip", "FireGrip",
      "ReloadGrip", "ReloadEmptyGrip", "RunIdleGrip"},
     {"ReloadSpeed"}},
    {"RecAR15", {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle"}, {"ReloadSpeed"}},
    {"MK18MOD1",
     {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle", "IdleGrip", "DrawGrip", "FireGrip",
      "ReloadGrip", "ReloadEmptyGrip", "RunIdleGrip"},
     {"ReloadSpeed"}},
    {"G3", {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle"}, {"ReloadSpeed"}},
    {"AK12",
     {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle", "IdleGrip", "DrawGrip", "FireGrip",
      "ReloadGrip", "ReloadEmptyGrip", "RunIdleGrip"},
     {"ReloadSpeed"}},
    {"AN94", {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle"}, {"ReloadSpeed"}},
    {"SVD", {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle"}, {"ReloadSpeed"}},
    {"M14", {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle"}, {"ReloadSpeed"}},
    {"M1Carbine", {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle"}, {"ReloadSpeed"}},
    {"RDB", {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle"}, {"ReloadSpeed"}},
    {"HuntingRifle", {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle"}, {"ReloadSpeed"}},
    {"M24", {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle"}, {"ReloadSpeed"}},
    {"AWM", {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle"}, {"ReloadSpeed"}},
    {"SG500",
     {"Idle", "Draw", "Fire", "ReloadEmptyStart", "ReloadInsertStart", "ReloadInsertAmmo", "ReloadInsertEnd",
      "RunIdle"},
     {"ReloadSpeed"}},
    {"KSG",
     {"Idle", "Draw", "Fire", "ReloadEmptyStart", "ReloadInsertStart", "ReloadInsertAmmo", "ReloadInsertEnd",
      "RunIdle"},
     {"ReloadSpeed"}},
    {"DblShotgun", {"Idle", "Draw", "Fire", "Reload", "RunIdle"}, {"ReloadSpeed"}},
    {"GrenadePistol", {"Idle", "Draw", "Fire", "Reload", "RunIdle"}, {"ReloadSpeed"}},
    {"STKGW", {"Idle", "Draw", "Fire", "Reload", "RunIdle"}, {"ReloadSpeed"}},
    {"M79", {"Idle", "Draw", "Fire", "Reload", "RunIdle"}, {"ReloadSpeed"}},
    {"M320", {"Idle", "Draw", "Fire", "Reload", "RunIdle"}, {"ReloadSpeed"}},
    // The only launcher that reloads otherwise from an empty magazine.
    {"XM25", {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle"}, {"ReloadSpeed"}},
    {"RPG7", {"Idle", "Draw", "Fire", "Reload", "RunIdle"}, {"ReloadSpeed"}},
    {"M72", {"Idle", "Draw", "Fire", "Reload", "RunIdle"}, {"ReloadSpeed"}},
    {"Warhammer",
     {"Idle", "Draw", "Fire", "AltFire", "AltFireHit", "Reload", "RunIdle"},
     {"ReloadSpeed", "AttackSpeed"}},
    {"BallisticKnife",
     {"Idle", "Draw", "Fire", "AltFire", "Reload", "RunIdle"},
     {"ReloadSpeed", "AttackSpeed"}},
    {"Saiga12K",
     {"Idle", "Draw", "Fire", "FireFast", "Reload", "ReloadEmpty", "RunIdle", "IdleGrip", "DrawGrip",
      "FireGrip", "ReloadGrip", "ReloadEmptyGrip", "RunIdleGrip"},
     {"ReloadSpeed"}},
    {"AA12", {"Idle", "Draw", "Fire", "Reload", "ReloadEmpty", "RunIdle"}, {"ReloadSpeed"}},
    {"Six12",
     {"Idle", "Draw", "Fire", "Reload", "RunIdle", "IdleGrip", "DrawGrip", "FireGrip", "ReloadGrip",
      "RunIdleGrip"},
     {"ReloadSpeed"}},
    {"Crossbow", {"Idle", "Draw", "DrawEmpty", "Fire", "Reload", "RunIdle", "RunIdleEmpty"}, {"ReloadSpeed"}},
    {"ColdSteelBat", {"Idle", "Draw", "Fire", "Fire2", "RunIdle"}, {"ReloadSpeed", "AttackSpeed"}},
    {"FireAxe", {"Idle", "Draw", "Fire", "Fire2", "RunIdle"}, {"ReloadSpeed", "AttackSpeed"}},
    {"Sledgehammer", {"Idle", "Draw", "Fire", "Fire2", "RunIdle"}, {"ReloadSpeed", "AttackSpeed"}},
    // The two with a speedloader slot fill the whole tube in one "Reload".
    {"M3",
     {"Idle", "Draw", "Fire", "Reload", "ReloadEmptyStart", "ReloadInsertStart", "ReloadInsertAmmo",
      "ReloadInsertEnd", "RunIdle"},
     {"ReloadSpeed"}},
    {"M4",
     {"Idle", "Draw", "Fire", "Reload", "ReloadEmptyStart", "ReloadInsertStart", "ReloadInsertAmmo",
      "ReloadInsertEnd", "RunIdle"},
     {"ReloadSpeed"}},
    // The dart guns: one reload whatever is left.
    {"Tranquilizer", {"Idle", "Draw", "Fire", "Reload", "RunIdle"}, {"ReloadSpeed"}},
    {"TranquilizerRifle", {"Idle", "Draw", "Fire", "Reload", "RunIdle"}, {"ReloadSpeed"}},
    // The placed charges: with a charge in hand and with the hand empty; the C4 also throws its
    // last charge and sets them all off.
    {"C4",
     {"Idle", "IdleEmpty", "Draw", "DrawEmpty", "Fire", "FireEmpty", "Reload", "RunIdle", "RunIdleEmpty",
      "Detonate", "DetonateEmpty"},
     {"ReloadSpeed"}},
    {"Claymore",
     {"Idle", "IdleEmpty", "Draw", "DrawEmpty", "Fire", "Reload", "RunIdle", "RunIdleEmpty"},
     {"ReloadSpeed"}},
};

/// The placed charges: no muzzle, and a throw leaves the hand empty.
const std::set<std::string> kCharges = {"C4", "Claymore"};

// The guns that throw out no case at the shot, and the launchers emptied by hand.
const std::set<std::string> kNoCases = {"M36",
                                        "M9Knife",
                                        "M500",
                                        "Judge",
                                        "DblShotgun",
                                        "Six12",
                                        "Crossbow",
                                        "ColdSteelBat",
                                        "FireAxe",
                                        "Sledgehammer",
                                        "M79",
                                        "RPG7",
                                        "M72",
                                        "Warhammer",
                                        "BallisticKnife",
                                        "Tranquilizer",
                                        "TranquilizerRifle",
                                        "C4",
                                        "Claymore",
                                        "GrenadePistol",
                                        "M320"};

/// The weapons without a muzzle flash: the blades, clubs, the bow and the gas-driven dart guns.
const std::set<std::string> kFlameless = {"M9Knife",        "ColdSteelBat", "FireAxe",
                                          "Sledgehammer",   "Crossbow",     "Warhammer",
                                          "BallisticKnife", "Tranquilizer", "TranquilizerRifle"};

/// Per state, the events the rules rely on it to fire (at least these; in this order).
const std::map<std::string, std::vector<std::string>> kRequiredEvents = {
    {"Colt9mmSMG/Draw", {"OnDraw"}},
    {"Colt9mmSMG/Fire", {"OnCaseOut"}},
    {"Colt9mmSMG/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"Colt9mmSMG/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"Colt9mmSMG/FireGrip", {"OnCaseOut"}},
    {"Colt9mmSMG/ReloadGrip", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"Colt9mmSMG/ReloadEmptyGrip", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"M36/Draw", {"OnDraw"}},
    {"M36/Reload", {"OnMagOut", "OnBulletsOut", "OnMagIn", "OnReloadFinish"}},
    {"M9Knife/Draw", {"OnDraw"}},
    {"M9Knife/Fire", {"OnMeleeAttack"}},
    {"M9Knife/Fire2", {"OnMeleeAttack"}},
    {"M500/Draw", {"OnDraw"}},
    {"M500/Reload", {"OnMagOut", "OnBulletsOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"Judge/Draw", {"OnDraw"}},
    {"Judge/Reload", {"OnMagOut", "OnBulletsOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"AKS74U/Draw", {"OnDraw"}},
    {"AKS74U/Fire", {"OnCaseOut"}},
    {"AKS74U/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"AKS74U/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"AKM/Draw", {"OnDraw"}},
    {"AKM/Fire", {"OnCaseOut"}},
    {"AKM/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"AKM/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"AKM/DrawGrip", {"OnDraw"}},
    {"AKM/FireGrip", {"OnCaseOut"}},
    {"AKM/ReloadGrip", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"AKM/ReloadEmptyGrip", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"M16A4/Draw", {"OnDraw"}},
    {"M16A4/Fire", {"OnCaseOut"}},
    {"M16A4/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"M16A4/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"M16A4/DrawGrip", {"OnDraw"}},
    {"M16A4/FireGrip", {"OnCaseOut"}},
    {"M16A4/ReloadGrip", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"M16A4/ReloadEmptyGrip", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"MK18/Draw", {"OnDraw"}},
    {"MK18/Fire", {"OnCaseOut"}},
    {"MK18/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"MK18/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"MK18/DrawGrip", {"OnDraw"}},
    {"MK18/FireGrip", {"OnCaseOut"}},
    {"MK18/ReloadGrip", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"MK18/ReloadEmptyGrip", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"RecAR15/Draw", {"OnDraw"}},
    {"RecAR15/Fire", {"OnCaseOut"}},
    {"RecAR15/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"RecAR15/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"MK18MOD1/Draw", {"OnDraw"}},
    {"MK18MOD1/Fire", {"OnCaseOut"}},
    {"MK18MOD1/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"MK18MOD1/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"MK18MOD1/DrawGrip", {"OnDraw"}},
    {"MK18MOD1/FireGrip", {"OnCaseOut"}},
    {"MK18MOD1/ReloadGrip", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"MK18MOD1/ReloadEmptyGrip", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"AK12/Draw", {"OnDraw"}},
    {"AK12/Fire", {"OnCaseOut"}},
    {"AK12/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"AK12/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"AK12/DrawGrip", {"OnDraw"}},
    {"AK12/FireGrip", {"OnCaseOut"}},
    {"AK12/ReloadGrip", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"AK12/ReloadEmptyGrip", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"AN94/Draw", {"OnDraw"}},
    {"AN94/Fire", {"OnCaseOut"}},
    {"AN94/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"AN94/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"SVD/Draw", {"OnDraw"}},
    {"SVD/Fire", {"OnCaseOut"}},
    {"SVD/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"SVD/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"M14/Draw", {"OnDraw"}},
    {"M14/Fire", {"OnCaseOut"}},
    {"M14/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"M14/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"M1Carbine/Draw", {"OnDraw"}},
    {"M1Carbine/Fire", {"OnCaseOut"}},
    {"M1Carbine/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"M1Carbine/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"RDB/Draw", {"OnDraw"}},
    {"RDB/Fire", {"OnCaseOut"}},
    {"RDB/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"RDB/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"G3/Draw", {"OnDraw"}},
    {"G3/Fire", {"OnCaseOut"}},
    {"G3/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"G3/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"HuntingRifle/Draw", {"OnDraw"}},
    {"HuntingRifle/Fire", {"OnBoltPulled", "OnCaseOut", "OnBoltForwarded"}},
    {"HuntingRifle/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"HuntingRifle/ReloadEmpty",
     {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnBoltForwarded", "OnReloadFinish"}},
    {"M24/Draw", {"OnDraw"}},
    {"M24/Fire", {"OnBoltPulled", "OnCaseOut", "OnBoltForwarded"}},
    {"M24/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"M24/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnBoltForwarded", "OnReloadFinish"}},
    {"AWM/Draw", {"OnDraw"}},
    {"AWM/Fire", {"OnBoltPulled", "OnCaseOut", "OnBoltForwarded"}},
    {"AWM/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"AWM/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnBoltForwarded", "OnReloadFinish"}},
    {"SG500/Draw", {"OnDraw"}},
    {"SG500/Fire", {"OnCaseOut", "OnPumped"}},
    {"SG500/ReloadEmptyStart", {"OnMagIn", "OnPumped", "CheckReloadAfterFirstInsertion"}},
    {"SG500/ReloadInsertStart", {"CheckNextInsertion"}},
    {"SG500/ReloadInsertAmmo", {"OnMagIn", "CheckNextInsertion"}},
    {"SG500/ReloadInsertEnd", {"OnReloadFinish"}},
    {"DblShotgun/Reload", {"OnBarrelsOpen", "OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"M79/Reload", {"OnBarrelOpen", "OnMagIn", "OnBarrelClose", "OnReloadFinish"}},
    {"GrenadePistol/Reload", {"OnBarrelOpen", "OnMagOut", "OnMagIn", "OnBarrelClose", "OnReloadFinish"}},
    {"M320/Reload", {"OnBarrelOpen", "OnMagOut", "OnMagIn", "OnBarrelClose", "OnReloadFinish"}},
    // The grenade rifle: the bolt back, the cover up, each round in at its own event, the cover
    // shut, the bolt home; its shot throws the case out.
    {"STKGW/Fire", {"OnCaseOut"}},
    {"STKGW/Reload",
     {"OnBoltPulled", "OnMagOut", "OnBulletInserted", "OnBulletInserted", "OnBulletInserted", "OnMagIn",
      "OnBoltForwarded", "OnReloadFinish"}},
    {"XM25/Fire", {"OnCaseOut"}},
    {"XM25/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"XM25/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"RPG7/Fire", {"OnHideWarhead"}},
    {"RPG7/Reload", {"OnShowWarhead", "OnWarheadSpin", "OnMagIn", "OnReloadFinish"}},
    {"M72/Reload", {"OnCapOpen", "OnMagIn", "OnReloadFinish"}},
    {"Warhammer/Fire", {"OnMeleeAttack"}},
    {"Warhammer/AltFire", {"OnAltAttack"}},
    {"Warhammer/Reload", {"OnMagIn", "OnReloadFinish"}},
    {"BallisticKnife/Fire", {"OnMeleeAttack"}},
    {"BallisticKnife/AltFire", {"OnShootBlade"}},
    {"BallisticKnife/Reload", {"OnMagIn", "OnReloadFinish"}},
    {"Saiga12K/Fire", {"OnCaseOut"}},
    {"Saiga12K/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"Saiga12K/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"Saiga12K/FireGrip", {"OnCaseOut"}},
    {"Saiga12K/ReloadGrip", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"Saiga12K/ReloadEmptyGrip", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"AA12/Fire", {"OnCaseOut"}},
    {"AA12/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"AA12/ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"Six12/Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"Six12/ReloadGrip", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"ColdSteelBat/Fire", {"OnMeleeAttack"}},
    {"ColdSteelBat/Fire2", {"OnMeleeAttack"}},
    {"FireAxe/Fire", {"OnMeleeAttack"}},
    {"FireAxe/Fire2", {"OnMeleeAttack"}},
    {"Sledgehammer/Fire", {"OnMeleeAttack"}},
    {"Sledgehammer/Fire2", {"OnMeleeAttack"}},
    {"Crossbow/Fire", {"OnHideBolt"}},
    {"Crossbow/Reload", {"OnShowBolt", "OnMagIn", "OnReloadFinish"}},
    {"KSG/Fire", {"OnCaseOut", "OnPumped"}},
    {"KSG/ReloadEmptyStart", {"OnMagIn", "OnPumped", "CheckReloadAfterFirstInsertion"}},
    {"KSG/ReloadInsertAmmo", {"OnMagIn", "CheckNextInsertion"}},
    {"KSG/ReloadInsertEnd", {"OnReloadFinish"}},
    {"M3/Fire", {"OnCaseOut", "OnPumped"}},
    {"M3/Reload", {"OnMagIn", "OnPumped", "OnReloadFinish"}},
    {"M3/ReloadEmptyStart", {"OnMagIn", "OnPumped", "CheckReloadAfterFirstInsertion"}},
    {"M3/ReloadInsertStart", {"CheckNextInsertion"}},
    {"M3/ReloadInsertAmmo", {"OnMagIn", "CheckNextInsertion"}},
    {"M3/ReloadInsertEnd", {"OnReloadFinish"}},
    // Self-loading: the shot throws the shell out, the bolt is worked by hand only when empty.
    {"M4/Fire", {"OnCaseOut"}},
    {"M4/Reload", {"OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"M4/ReloadEmptyStart", {"OnMagIn", "OnBoltPulled", "CheckReloadAfterFirstInsertion"}},
    {"M4/ReloadInsertStart", {"CheckNextInsertion"}},
    {"M4/ReloadInsertAmmo", {"OnMagIn", "CheckNextInsertion"}},
    {"M4/ReloadInsertEnd", {"OnReloadFinish"}},
    // The dart pistol's breech opens, takes the dart and closes; the rifle's bolt is worked after
    // each shot and after the magazine change.
    {"Tranquilizer/Draw", {"OnDraw"}},
    {"Tranquilizer/Reload", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    {"TranquilizerRifle/Draw", {"OnDraw"}},
    {"TranquilizerRifle/Fire", {"OnBoltPulled"}},
    {"TranquilizerRifle/Reload", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
    // The next charge comes to hand at the reload; the remote clicks as it sets them off.
    {"C4/Draw", {"OnDraw"}},
    {"C4/DrawEmpty", {"OnDraw"}},
    {"C4/Reload", {"OnMagIn", "OnReloadFinish"}},
    {"C4/Detonate", {"OnBoltPulled"}},
    {"C4/DetonateEmpty", {"OnBoltPulled"}},
    {"Claymore/Draw", {"OnDraw"}},
    {"Claymore/DrawEmpty", {"OnDraw"}},
    {"Claymore/Reload", {"OnMagIn", "OnReloadFinish"}},
};

/// What every slide-stop gun's clips must fire: the draw, a case per shot, the magazine change
/// and, from empty, the slide let go.
const std::map<std::string, std::vector<std::string>> kSlideStopEvents = {
    {"Draw", {"OnDraw"}},
    {"DrawEmpty", {"OnDraw"}},
    {"Fire", {"OnCaseOut"}},
    {"FireLast", {"OnCaseOut"}},
    {"Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
};

/// What every magazine-fed gun's clips must fire (with or without the grip): the draw, a case per
/// shot, the magazine change and, from empty, the cocking handle.
const std::map<std::string, std::vector<std::string>> kMagazineEvents = {
    {"Draw", {"OnDraw"}},
    {"Fire", {"OnCaseOut"}},
    {"Reload", {"OnMagOut", "OnMagIn", "OnReloadFinish"}},
    {"ReloadEmpty", {"OnMagOut", "OnMagIn", "OnBoltPulled", "OnReloadFinish"}},
};

/// The events that `weapon`'s clip for `state` must fire, or null.
const std::vector<std::string>* RequiredEvents(const Expected& weapon, const std::string& state)
{
    if (auto found = kRequiredEvents.find(std::string(weapon.weapon) + "/" + state);
        found != kRequiredEvents.end())
        return &found->second;
    if (weapon.states == kSlideStopStates)
        if (auto found = kSlideStopEvents.find(state); found != kSlideStopEvents.end())
            return &found->second;
    if (weapon.states == kMagazineStates || weapon.states == kMagazineGripStates)
    {
        const bool grip = state.size() > 4 && state.compare(state.size() - 4, 4, "Grip") == 0;
        if (auto found = kMagazineEvents.find(grip ? state.substr(0, state.size() - 4) : state);
            found != kMagazineEvents.end())
            return &found->second;
    }
    return nullptr;
}

bool IsOneShot(const std::string& state)
{
    return state.rfind("Idle", 0) != 0 && state.rfind("RunIdle", 0) != 0;
}

/// Where a one-shot state comes to rest: with a grip, on the grip; after the last round, a draw
/// with none or a charge thrown, empty (the slide locked back, the hand down); otherwise, and
/// after every reload, at "Idle".
std::string RestAfter(const std::string& weapon, const std::string& state)
{
    auto ends = [&state](const std::string& suffix)
    {
        return state.size() >= suffix.size() &&
               state.compare(state.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    if (ends("Grip"))
        return "IdleGrip";
    if (kCharges.count(weapon) && (state.rfind("Fire", 0) == 0 || ends("Empty")))
        return "IdleEmpty";
    // The slide-stop guns rest with the slide locked back; the bow, drawn empty, as it is.
    if ((state == "FireLast" || state == "DrawEmpty") && weapon != "Crossbow")
        return "IdleEmpty";
    return "Idle";
}
} // namespace

class WeaponViewTest : public EngineTest
{
protected:
    struct View
    {
        GameObject* root = nullptr;
        Animator* animator = nullptr;
        std::vector<std::string> fired;
    };

    /// The held weapon under a camera, with a handler that records every known event.
    std::unique_ptr<View> Hold(const std::string& name)
    {
        auto view = std::make_unique<View>();
        auto& camera = Active().CreateObject("Main Camera").AddComponent<Camera>();
        AddWeaponCamera(camera);
        view->root = &BuildWeaponView(Active(), name, &camera.GetTransform());
        view->animator = view->root->GetComponent<Animator>();
        View* v = view.get();
        for (const char* event : kKnownEvents)
            view->animator->AddEventHandler(event, [v, event] { v->fired.emplace_back(event); });
        Frames(2);
        return view;
    }
};

// The controller holds exactly the states and parameters that the weapon's rules and upgrades
// ask for, and every event its clips fire is one the weapon answers.
TEST_F(WeaponViewTest, StatesParametersAndEventsAreTheWeaponsOwn)
{
    for (const auto& expected : kWeapons)
    {
        SCOPED_TRACE(expected.weapon);
        const auto& data = WeaponController(expected.weapon)->Data();
        std::set<std::string> states, parameters;
        for (const auto& s : data.layers.at(0).states)
            states.insert(s.name);
        for (const auto& p : data.parameters)
            parameters.insert(p.name);
        EXPECT_EQ(states, expected.states);
        EXPECT_EQ(parameters, expected.parameters);
        for (const auto& name : data.eventNames)
        {
            EXPECT_NE(std::find_if(std::begin(kKnownEvents), std::end(kKnownEvents),
                                   [&](const char* e) { return name == e; }),
                      std::end(kKnownEvents))
                << name;
        }
    }
}

// Each state, asked for as the rules ask, fires each event of its clip exactly once per pass,
// in order, with short frames and with frames longer than the clip; a one-shot state then
// returns to its idle pose. No error is logged on the way.
TEST_F(WeaponViewTest, EveryStateFiresItsEventsOncePerPassAndReturnsToIdle)
{
    for (const auto& expected : kWeapons)
        for (float dt : {1.0f / 60.0f, 0.7f})
            for (const auto& state : WeaponStateEvents(expected.weapon))
            {
                SCOPED_TRACE(std::string(expected.weapon) + "/" + state.state + " at dt " +
                             std::to_string(dt));
                auto view = Hold(expected.weapon);
                view->fired.clear();
                view->animator->CrossFade(state.state, 0.01f);
                float length = 4;
                Frames(static_cast<int>(length / dt) + 1, dt);
                if (IsOneShot(state.state))
                {
                    EXPECT_EQ(view->fired, state.events);
                    EXPECT_EQ(view->animator->GetCurrentStateName(), RestAfter(expected.weapon, state.state));
                }
                if (const auto* required = RequiredEvents(expected, state.state))
                {
                    std::vector<std::string> seen;
                    for (const auto& e : view->fired)
                        if (std::find(required->begin(), required->end(), e) != required->end())
                            seen.push_back(e);
                    EXPECT_EQ(seen, *required);
                }
                EXPECT_EQ(Log::ErrorCount(), 0) << Log::LastError();
                engine::Destroy(*view->root);
                Frames(1);
            }
}

// The reload speed parameter scales the reload: at 2 the reload ends in half the time.
TEST_F(WeaponViewTest, ReloadSpeedShortensTheReload)
{
    auto finishTime = [&](float speed)
    {
        auto view = Hold("Colt9mmSMG");
        view->animator->SetFloat("ReloadSpeed", speed);
        view->fired.clear();
        view->animator->CrossFade("Reload", 0.01f);
        int frames = 0;
        while (std::find(view->fired.begin(), view->fired.end(), "OnReloadFinish") == view->fired.end() &&
               frames < 1000)
        {
            Frames(1);
            ++frames;
        }
        engine::Destroy(*view->root);
        return frames;
    };
    int normal = finishTime(1), fast = finishTime(2);
    EXPECT_GT(normal, 60);
    EXPECT_NEAR(fast, normal / 2, 2);
}

// A gun loaded shell by shell has the shell it loads in its left hand only while it loads: out
// of sight at rest, never flung away on the way, and at the gun when it goes in.
TEST_F(WeaponViewTest, TheLoadingShellIsInTheHandOnlyWhileLoading)
{
    for (const char* name : {"SG500", "M3", "M4", "KSG"})
    {
        SCOPED_TRACE(name);
        auto view = Hold(name);
        Frames(30);
        Transform& root = view->root->GetTransform();
        Transform& shell = *root.FindDeep("Shell");
        Transform& weapon = *root.FindDeep("Weapon");
        EXPECT_LT(shell.Position().y, -1) << "out of sight at rest";
        // Where the shell is when it goes in, in the gun's space (the bore along +Z).
        glm::vec3 atMagIn{1};
        view->animator->AddEventHandler("OnMagIn",
                                        [&] { atMagIn = weapon.InverseTransformPoint(shell.Position()); });
        // As the rules do: from the start of the loading into one insertion, and no further.
        int checks = 0;
        view->animator->AddEventHandler("CheckNextInsertion",
                                        [&]
                                        {
                                            if (++checks == 1)
                                                view->animator->CrossFade("ReloadInsertAmmo", 0.01f);
                                        });
        view->animator->CrossFade("ReloadInsertStart", 0.01f);
        float farthest = 0;
        for (int frame = 0; frame < 90 && checks < 2; ++frame)
        {
            Frames(1);
            if (checks >= 1) // from the first check on, a shell is shown in the hand
                farthest = std::max(farthest, glm::length(shell.Position()));
        }
        EXPECT_EQ(checks, 2);
        EXPECT_LT(farthest, 0.8f) << "within arm's reach all the way";
        EXPECT_LT(glm::length(glm::vec2(atMagIn)), 0.06f) << "in a tube under the barrel";
        EXPECT_GT(atMagIn.z, -0.35f) << "ahead of the butt";
        EXPECT_LT(atMagIn.z, 0.2f) << "behind the fore-end";

        // Nor does it ever rise over the view in any reload clip (as an eased curve overshooting
        // next to the jump from its resting place would).
        for (const auto& state : WeaponStateEvents(name))
            if (state.state.rfind("Reload", 0) == 0)
            {
                view->animator->CrossFade(state.state, 0.01f);
                float highest = -10;
                for (int frame = 0; frame < 100; ++frame)
                {
                    Frames(1);
                    highest = std::max(highest, shell.Position().y);
                }
                EXPECT_LT(highest, 0.15f) << state.state;
            }
        engine::Destroy(*view->root);
        Frames(1);
    }
}

// A launcher loaded by hand has the round it loads in its left hand only while it loads: out
// of sight at rest, within arm's reach all the way, and at the breech when it goes in; the
// grenade rifle's three rounds each go down through the top of the receiver at their own event.
TEST_F(WeaponViewTest, TheLaunchersRoundIsInTheHandOnlyWhileLoading)
{
    for (const char* name : {"M79", "GrenadePistol", "M320", "STKGW"})
    {
        SCOPED_TRACE(name);
        const bool fromTop = std::string(name) == "STKGW";
        auto view = Hold(name);
        Frames(30);
        Transform& root = view->root->GetTransform();
        Transform& round = *root.FindDeep("LeftArm")->Find("Round");
        Transform& weapon = *root.FindDeep("Weapon");
        EXPECT_LT(round.Position().y, -1) << "out of sight at rest";
        std::vector<float> gaps;
        std::vector<glm::vec3> inserted;
        // Looked at in the short frame after each insertion event, when its pose is drawn.
        bool pending = false;
        view->animator->AddEventHandler(fromTop ? "OnBulletInserted" : "OnMagIn", [&] { pending = true; });
        bool finished = false;
        view->animator->AddEventHandler("OnReloadFinish", [&] { finished = true; });
        view->animator->CrossFade("Reload", 0.01f);
        float farthest = 0;
        for (int frame = 0; frame < 1200 && !finished; ++frame)
        {
            Frames(1, 1.0f / 240.0f);
            if (round.Position().y > -1)
                farthest = std::max(farthest, glm::length(round.Position()));
            if (!pending)
                continue;
            pending = false;
            inserted.push_back(weapon.InverseTransformPoint(round.Position()));
            if (!fromTop)
                gaps.push_back(glm::distance(round.Position(), root.FindDeep("Chambered")->Position()));
        }
        EXPECT_TRUE(finished);
        EXPECT_LT(farthest, 0.8f) << "within arm's reach all the way";
        ASSERT_EQ(inserted.size(), fromTop ? 3u : 1u);
        for (float gap : gaps)
            EXPECT_LT(gap, 0.01f) << "its base at the chamber's mouth";
        if (fromTop)
            for (const glm::vec3& at : inserted)
            {
                EXPECT_LT(std::abs(at.x), 0.02f) << "over the middle of the receiver";
                EXPECT_GT(at.y, 0.0f) << "above the bore";
                EXPECT_LT(at.y, 0.1f) << "down in the port";
                EXPECT_GT(at.z, -0.25f) << "ahead of the stock";
                EXPECT_LT(at.z, 0.05f) << "behind the barrel";
            }
        Frames(10);
        EXPECT_LT(round.Position().y, -1) << "out of sight again at rest";
        engine::Destroy(*view->root);
        Frames(1);
    }
}

// A placed charge is gone from the hand as soon as it is thrown or set down, and the hand goes
// down out of sight and stays there empty; the reload brings the next charge up to where the
// first was held.
TEST_F(WeaponViewTest, AThrownChargeLeavesTheHandEmptyUntilTheReload)
{
    for (const char* name : {"C4", "Claymore"})
    {
        SCOPED_TRACE(name);
        auto view = Hold(name);
        Frames(30);
        Transform& root = view->root->GetTransform();
        Transform& charge = *root.FindDeep("Charge");
        Transform& hand = *root.FindDeep("RightArm");
        const glm::vec3 held = charge.Position();
        EXPECT_NEAR(charge.LossyScale().x, 1, 1e-4);

        view->animator->CrossFade("Fire", 0.01f);
        Frames(15); // a quarter of a second
        EXPECT_LT(charge.LossyScale().x, 1e-3) << "out of the hand";
        Frames(60);
        EXPECT_EQ(view->animator->GetCurrentStateName(), "IdleEmpty");
        EXPECT_LT(hand.Position().y, held.y - 0.3f) << "the empty hand out of sight";

        view->animator->CrossFade("Reload", 0.01f);
        Frames(90);
        EXPECT_EQ(view->animator->GetCurrentStateName(), "Idle");
        EXPECT_NEAR(charge.LossyScale().x, 1, 1e-4);
        EXPECT_LT(glm::length(charge.Position() - held), 0.01f) << "the next one where the first was held";
        engine::Destroy(*view->root);
        Frames(1);
    }
}

// The dart pistol's next dart rides in the free hand until it drops into the breech at the
// magazine event; from then on it is the gun's, the hand has none, and the hand goes back out of
// sight.
TEST_F(WeaponViewTest, TheNextDartChangesHandsAsItGoesIntoTheBreech)
{
    auto view = Hold("Tranquilizer");
    Transform& pivot = *view->root->GetTransform().Find("Pivot");
    Transform& hand = *pivot.Find("LeftArm");
    Transform& inHand = *hand.Find("Dart");
    Transform& inGun = *pivot.Find("Weapon")->Find("Dart");
    Transform& gun = *pivot.Find("Weapon");
    const float away = hand.Position().y;
    bool loaded = false;
    float distance = 1;
    view->animator->AddEventHandler("OnMagIn",
                                    [&]
                                    {
                                        loaded = true;
                                        distance = glm::length(gun.InverseTransformPoint(inHand.Position()) -
                                                               gun.InverseTransformPoint(inGun.Position()));
                                    });
    view->animator->CrossFade("Reload", 0.01f);
    for (int frame = 0; frame < 120 && !loaded; ++frame)
    {
        Frames(1);
        if (!loaded && frame > 3)
        {
            EXPECT_NEAR(inHand.LossyScale().x, 1, 1e-3) << "in the hand before, at " << frame;
            EXPECT_LT(inGun.LossyScale().x, 1e-3) << "the breech empty before, at " << frame;
        }
    }
    ASSERT_TRUE(loaded);
    EXPECT_LT(distance, 0.05f) << "the hand has brought it to the breech";
    Frames(1);
    EXPECT_NEAR(inGun.LossyScale().x, 1, 1e-3) << "in the breech from the event on";
    EXPECT_LT(inHand.LossyScale().x, 1e-3);
    Frames(90);
    EXPECT_EQ(view->animator->GetCurrentStateName(), "Idle");
    EXPECT_LT(hand.Position().y, away + 0.05f) << "the free hand back out of sight";
}

// The view carries its named points, a flash on a gun's muzzle, its upgrade parts hidden,
// and lies on the layer that only the weapon camera draws.
TEST_F(WeaponViewTest, ViewCarriesItsPointsAndLiesOnTheWeaponLayer)
{
    for (const auto& expected : kWeapons)
    {
        SCOPED_TRACE(expected.weapon);
        auto view = Hold(expected.weapon);
        Transform& root = view->root->GetTransform();
        EXPECT_EQ(view->root->Name(), expected.weapon);
        Transform* weapon = root.Find("Pivot")->Find("Weapon");
        ASSERT_NE(weapon, nullptr);
        ASSERT_EQ(weapon->Find("Muzzle") != nullptr, !kCharges.count(expected.weapon));
        EXPECT_EQ(weapon->Find("CaseSpawnPoint") != nullptr, !kNoCases.count(expected.weapon))
            << "where cases leave, on the guns that eject them";
        ASSERT_NE(root.Find("Pivot")->Find("RightArm"), nullptr);
        bool gun = kFlameless.count(expected.weapon) == 0 && kCharges.count(expected.weapon) == 0;
        Transform* muzzle = weapon->Find("Muzzle");
        Transform* flash = muzzle ? muzzle->Find("MuzzleFlash") : nullptr;
        EXPECT_EQ(flash != nullptr, gun);
        if (flash)
        {
            auto* particles = flash->Owner().GetComponent<ParticleSystem>();
            ASSERT_NE(particles, nullptr);
            EXPECT_FALSE(particles->IsPlaying()) << "waits for the first shot";
            particles->Stop();
            particles->Play();
            Frames(1);
            EXPECT_GT(particles->ParticleCount(), 0);
            EXPECT_TRUE(flash->Owner().GetComponent<Light>()->Enabled()) << "glows while the flash plays";
            Frames(30);
            EXPECT_FALSE(flash->Owner().GetComponent<Light>()->Enabled()) << "and only then";
        }
        // The parts that only upgrades show start hidden, each one there to be shown.
        for (const std::string& hidden : GetWeaponArt(expected.weapon).upgradeParts)
        {
            Transform* t = weapon->FindDeep(hidden);
            ASSERT_NE(t, nullptr) << hidden;
            EXPECT_FALSE(t->Owner().ActiveSelf()) << hidden;
        }
        std::vector<Transform*> all{&root};
        for (std::size_t i = 0; i < all.size(); ++i)
        {
            EXPECT_EQ(all[i]->Owner().Layer(), FirstPersonLayer()) << all[i]->Owner().Name();
            for (auto* c : all[i]->Children())
                all.push_back(c);
        }
    }
}

// The player's camera leaves the weapon layer to the weapon camera, which draws it after the
// world over a cleared depth.
TEST_F(WeaponViewTest, WeaponCameraDrawsOnlyTheWeaponLayerAfterTheWorld)
{
    auto& main = Active().CreateObject("Main Camera").AddComponent<Camera>();
    Camera& weapon = AddWeaponCamera(main);
    const std::uint32_t bit = 1u << FirstPersonLayer();
    EXPECT_EQ(main.cullingMask & bit, 0u);
    EXPECT_NE(main.cullingMask & 1u, 0u) << "the world stays the main camera's";
    EXPECT_EQ(weapon.cullingMask, bit);
    EXPECT_EQ(weapon.clearFlags, CameraClear::DepthOnly);
    EXPECT_GT(weapon.depth, main.depth);
    EXPECT_EQ(weapon.GetTransform().Parent(), &main.GetTransform()) << "it looks where the eye looks";
}

TEST_F(WeaponViewTest, UnknownWeaponIsAnError)
{
    EXPECT_THROW(WeaponController("NoSuchGun"), Exception);
    EXPECT_THROW(BuildWeaponView(Active(), "NoSuchGun", nullptr), Exception);
}

// Aimed by the offsets of its weapon file, the SMG's rear aperture and front post tip both lie
// on the eye's axis, and the revolver's bore points along it.
TEST_F(WeaponViewTest, AimOffsetsOfTheWeaponFilesLineUpTheSights)
{
    // With `upgrade`, by the offsets of that sight upgrade (its parts shown).
    auto aimed = [&](const std::string& name, const std::string& upgrade = "")
    {
        std::string path = TESSAROK_CONTENT_DIR;
        path += "/weapons/" + name + ".json";
        auto file = nlohmann::json::parse(std::ifstream(path));
        auto vec = [&](const char* key)
        {
            auto v = upgrade.empty() ? file.at(key) : file.at("upgrades").at(upgrade).at(key);
            return glm::vec3(v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>());
        };
        auto view = Hold(name);
        Transform& t = view->root->GetTransform();
        if (!upgrade.empty())
            ShowWeaponUpgrades(*t.FindDeep("Weapon"), name, true);
        t.SetLocalPosition(t.LocalPosition() +
                           vec(upgrade.empty() ? "ironSightOffset" : "newIronSightOffset"));
        t.SetLocalEulerAngles(t.LocalEulerAngles() +
                              vec(upgrade.empty() ? "ironSightAngleOffset" : "newIronSightAngleOffset"));
        return view;
    };
    auto onAxis = [](glm::vec3 p)
    {
        EXPECT_NEAR(p.x, 0, 0.0015f);
        EXPECT_NEAR(p.y, 0, 0.0015f);
        EXPECT_GT(p.z, 0.1f) << "in front of the eye";
    };
    {
        auto colt = aimed("Colt9mmSMG");
        Transform& weapon = *colt->root->GetTransform().FindDeep("Weapon");
        onAxis(weapon.Find("DefaultSight")->TransformPoint({0, 0.062f, -0.091f}));
        onAxis(weapon.FindDeep("FrontSight")->TransformPoint({0, 0.008f, 0}));
    }
    {
        auto m36 = aimed("M36");
        Transform& muzzle = *m36->root->GetTransform().FindDeep("Muzzle");
        EXPECT_NEAR(glm::dot(muzzle.Forward(), glm::vec3(0, 0, 1)), 1, 1e-4);
        glm::vec3 p = muzzle.Position();
        EXPECT_NEAR(p.x, 0, 0.0015f);
        EXPECT_NEAR(p.y, -0.013f, 0.0015f) << "the bore just below the sight line";
    }
    auto boreAlongAxis = [](Transform& weapon)
    { EXPECT_NEAR(glm::dot(weapon.FindDeep("Muzzle")->Forward(), glm::vec3(0, 0, 1)), 1, 1e-4); };
    {
        // The bead over the receiver's top, and the ghost ring with the front blade.
        auto sg = aimed("SG500");
        Transform& weapon = *sg->root->GetTransform().FindDeep("Weapon");
        onAxis(weapon.Find("Barrel")->TransformPoint({0, 0.024f, 0.543f}));
        boreAlongAxis(weapon);
        auto ghost = aimed("SG500", "IronSight");
        Transform& sights = *ghost->root->GetTransform().FindDeep("IronSight");
        onAxis(sights.TransformPoint({0, 0.047f, -0.07f}));
        onAxis(sights.TransformPoint({0, 0.047f, 0.528f}));
    }
    // Ghost rings (or notches) and front blades that come with the gun: (part, ring centre,
    // blade tip).
    struct Ghost
    {
        const char* weapon;
        const char* ringPart;
        glm::vec3 ring;
        const char* bladePart;
        glm::vec3 blade;
    };
    for (const Ghost& g : {Ghost{"M3", "Sights", {0, 0.043f, -0.062f}, "Sights", {0, 0.043f, 0.5f}},
                           Ghost{"M4", "Receiver", {0, 0.05f, -0.085f}, "Barrel", {0, 0.05f, 0.47f}},
                           Ghost{"KSG", "Body", {0, 0.054f, -0.28f}, "Body", {0, 0.054f, 0.165f}},
                           Ghost{"Saiga12K", "Receiver", {0, 0.045f, 0.062f}, "Barrel", {0, 0.046f, 0.44f}},
                           Ghost{"AA12", "IronSight", {0, 0.066f, -0.11f}, "IronSight", {0, 0.066f, 0.14f}},
                           Ghost{"Six12", "Frame", {0, 0.05f, -0.17f}, "Frame", {0, 0.05f, 0.14f}},
                           Ghost{"Crossbow", "Rail", {0, 0.062f, -0.055f}, "Rail", {0, 0.062f, 0.33f}},
                           Ghost{"RPG7", "Sights", {0, 0.072f, -0.035f}, "Sights", {0, 0.072f, 0.25f}},
                           Ghost{"M72", "InnerTube", {0, 0.062f, -0.16f}, "FrontSight", {0, 0.028f, 0}}})
    {
        SCOPED_TRACE(g.weapon);
        auto view = aimed(g.weapon);
        Transform& weapon = *view->root->GetTransform().FindDeep("Weapon");
        onAxis(weapon.Find(g.ringPart)->TransformPoint(g.ring));
        onAxis(weapon.Find(g.bladePart)->TransformPoint(g.blade));
        boreAlongAxis(weapon);
    }
    {
        // The double's bead, over its rib; the sawn-off barrels keep the same line.
        auto dbl = aimed("DblShotgun");
        Transform& weapon = *dbl->root->GetTransform().FindDeep("Weapon");
        onAxis(weapon.FindDeep("OrigBarrel")->TransformPoint({0, 0.0175f, 0.628f}));
        onAxis(weapon.FindDeep("ShortBarrel")->TransformPoint({0, 0.0175f, 0.318f}));
        boreAlongAxis(weapon);
    }
    {
        // The launcher's leaf-sight notch and front blade; the cut-down barrel carries both.
        auto m79 = aimed("M79");
        Transform& weapon = *m79->root->GetTransform().FindDeep("Weapon");
        for (const char* barrel : {"OrigBarrel", "ShortBarrel"})
            onAxis(weapon.FindDeep(barrel)->TransformPoint({0, 0.041f, 0.071f}));
        onAxis(weapon.FindDeep("OrigBarrel")->TransformPoint({0, 0.041f, 0.341f}));
        onAxis(weapon.FindDeep("ShortBarrel")->TransformPoint({0, 0.041f, 0.201f}));
        boreAlongAxis(weapon);
    }
    {
        // The AA12's taller sights, by the offsets of the body that carries them.
        auto view = aimed("AA12", "Body");
        Transform& sights = *view->root->GetTransform().FindDeep("NewIronSight");
        onAxis(sights.TransformPoint({0, 0.078f, -0.11f}));
        onAxis(sights.TransformPoint({0, 0.078f, 0.14f}));
    }
    for (const char* name : {"KSG", "Crossbow"})
    {
        // The red dot, by the offsets of the hologram sight.
        SCOPED_TRACE(name);
        auto view = aimed(name, "HologramSight");
        onAxis(view->root->GetTransform().FindDeep("Reticle")->Position());
    }
}

// The rules aim with the content's sight offsets; the art knows where its sights are. The two
// must agree for every gun with art, for its own sights and for the sight an upgrade mounts, or
// the aimed view would not look through them.
TEST_F(WeaponViewTest, TheContentsSightOffsetsAreTheArtsOwn)
{
    const std::string weapons = std::string(TESSAROK_CONTENT_DIR) + "/weapons";
    for (const std::string& name : WeaponArtNames())
    {
        SCOPED_TRACE(name);
        const WeaponArtEntry& art = GetWeaponArt(name);
        const WeaponDefinition def = WeaponDefinition::Load(weapons, name);
        if (!def.canAim)
            continue; // melee weapons and the charges do not aim
        auto near = [](glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 1e-3f; };
        EXPECT_TRUE(near(def.ironSightOffset, art.pose.ironSightOffset));
        EXPECT_TRUE(near(def.ironSightAngleOffset, art.pose.ironSightAngleOffset));
        for (const auto& [upgrade, tuning] : def.upgrades)
        {
            if (!tuning.values.count("newIronSightOffset"))
                continue;
            SCOPED_TRACE(upgrade);
            glm::vec3 offset{0}, angle{0};
            tuning.Take("newIronSightOffset", offset);
            tuning.Take("newIronSightAngleOffset", angle);
            EXPECT_TRUE(near(offset, art.pose.upgradeSightOffset));
            EXPECT_TRUE(near(angle, art.pose.upgradeSightAngleOffset));
        }
    }
}

namespace
{
struct SightLine
{
    const char* weapon;
    /// The upgrade whose aim offsets the weapon file gives ("" for the weapon's own sights).
    const char* upgrade;
    /// Points that must lie on the eye's axis when aimed: a part below "Weapon" and a point in it
    /// (the tip of a front post, the bottom of a rear notch, a red dot).
    std::vector<std::pair<const char*, glm::vec3>> points;
};

const SightLine kSightLines[] = {
    {"Glock17", "", {{"SlideDefault", {0, 0.0235f, 0.106f}}, {"SlideDefault", {0, 0.0235f, -0.058f}}}},
    {"M1911", "", {{"Slide", {0, 0.0225f, 0.118f}}, {"Slide", {0, 0.0225f, -0.076f}}}},
    {"M1911", "HologramSight", {{"HologramSight/Reticle", {0, 0, 0}}}},
    {"PPK", "", {{"Slide", {0, 0.0195f, 0.083f}}, {"Slide", {0, 0.0195f, -0.052f}}}},
    {"USP", "", {{"Slide", {0, 0.024f, 0.108f}}, {"Slide", {0, 0.024f, -0.066f}}}},
    {"USP", "HologramSight", {{"HolographicSight/Reticle", {0, 0, 0}}}},
    {"DesertEagle", "", {{"Barrel", {0, 0.027f, 0.158f}}, {"Slide", {0, 0.027f, -0.098f}}}},
    {"DesertEagle", "HologramSight", {{"HologramSight/Reticle", {0, 0, 0}}}},
    {"BugKillerMK1", "", {{"Shroud", {0, 0.026f, 0.132f}}, {"Slide", {0, 0.026f, -0.06f}}}},
    {"M500", "", {{"ShortBarrel", {0, 0.0265f, 0.1005f}}, {"Frame", {0, 0.0265f, -0.041f}}}},
    {"Judge", "", {{"Barrel", {0, 0.0235f, 0.111f}}}},
    {"Judge", "HologramSight", {{"Aimpoint/Reticle", {0, 0, 0}}}},
    {"MP40", "", {{"Receiver", {0, 0.034f, 0.322f}}, {"Receiver", {0, 0.034f, -0.018f}}}},
    {"MP40", "HologramSight", {{"HologramSight/Reticle", {0, 0, 0}}}},
    {"MP5K", "", {{"Receiver", {0, 0.045f, 0.182f}}, {"Receiver", {0, 0.045f, -0.085f}}}},
    {"MP5K", "HologramSight", {{"HolographicSight/Reticle", {0, 0, 0}}}},
    {"Mac10", "", {{"Receiver", {0, 0.034f, 0.09f}}, {"Receiver", {0, 0.034f, -0.118f}}}},
    {"M12", "", {{"Receiver", {0, 0.04f, 0.105f}}, {"Receiver", {0, 0.04f, -0.14f}}}},
    {"M12", "HologramSight", {{"HologramSight/Reticle", {0, 0, 0}}}},
    {"MPX", "", {{"ShortBarrel", {0, 0.055f, 0.128f}}, {"Receiver", {0, 0.055f, -0.1f}}}},
    {"AKS74U", "", {{"Receiver", {0, AkSightLine, 0.063f}}, {"Receiver", {0, AkSightLine, 0.245f}}}},
    {"AKS74U", "HologramSight", {{"HolographicSight/Reticle", {0, 0, 0}}}},
    {"AKM", "", {{"Receiver", {0, AkSightLine, 0.063f}}, {"Receiver", {0, AkSightLine, 0.46f}}}},
    {"AKM", "HologramSight", {{"HolographicSight/Reticle", {0, 0, 0}}}},
    {"M16A4", "", {{"RearSight", {0, ArSightLine, 0}}, {"Receiver", {0, ArSightLine, 0.372f}}}},
    {"M16A4", "HologramSight", {{"HolographicSight/Reticle", {0, 0, 0}}}},
    {"MK18", "", {{"RearSight", {0, ArSightLine, 0}}, {"Receiver", {0, ArSightLine, 0.264f}}}},
    {"MK18", "HologramSight", {{"HolographicSight/Reticle", {0, 0, 0}}}},
    {"RecAR15", "", {{"RearSight", {0, ArSightLine, 0}}, {"Receiver", {0, ArSightLine, 0.345f}}}},
    {"MK18MOD1", "", {{"OriginalSights", {0, ArSightLine, 0}}, {"OriginalSights", {0, ArSightLine, 0.365f}}}},
    {"MK18MOD1", "HologramSight", {{"HologramSight/Reticle", {0, 0, 0}}}},
    {"AK12", "", {{"RearSight", {0, Ak12SightLine, 0}}, {"Receiver", {0, Ak12SightLine, 0.345f}}}},
    {"AK12", "HologramSight", {{"HolographicSight/Reticle", {0, 0, 0}}}},
    {"AN94", "", {{"Receiver", {0, An94SightLine, -0.14f}}, {"Receiver", {0, An94SightLine, 0.43f}}}},
    {"AN94", "HologramSight", {{"HolographicSight/Reticle", {0, 0, 0}}}},
    {"SVD", "", {{"Receiver", {0, AkSightLine, 0.063f}}, {"Receiver", {0, AkSightLine, 0.59f}}}},
    {"SVD", "TelescopicScope", {{"TelescopicScope", {0, RifleKit::kScopeAxisHeight, 0.12f}}}},
    {"M14", "", {{"Receiver", {0, M14SightLine, -0.105f}}, {"Receiver", {0, M14SightLine, 0.53f}}}},
    {"M14", "HologramSight", {{"ACOG/Reticle", {0, 0, 0}}}},
    {"M1Carbine",
     "",
     {{"Receiver", {0, M1CarbineSightLine, -0.085f}}, {"Receiver", {0, M1CarbineSightLine, 0.345f}}}},
    {"M1Carbine", "HologramSight", {{"HologramSight/Reticle", {0, 0, 0}}}},
    {"RDB", "", {{"IronSight", {0, RdbSightLine, -0.17f}}, {"IronSight", {0, RdbSightLine, 0.105f}}}},
    {"RDB", "HologramSight", {{"ACOG/Reticle", {0, 0, 0}}}},
    {"G3", "", {{"Receiver", {0, G3SightLine, -0.128f}}, {"Receiver", {0, G3SightLine, 0.433f}}}},
    {"G3", "HologramSight", {{"HolographicSight/Reticle", {0, 0, 0}}}},
    {"HuntingRifle",
     "",
     {{"IronSight", {0, HuntingSightLine, 0.2f}}, {"IronSight", {0, HuntingSightLine, 0.585f}}}},
    {"HuntingRifle",
     "TelescopicScope",
     {{"TelescopicScope", {0, RifleKit::kScopeAxisHeight, -0.15f}},
      {"TelescopicScope", {0, RifleKit::kScopeAxisHeight, 0.15f}}}},
    {"M24", "", {{"IronSight", {0, M24SightLine, -0.115f}}, {"IronSight", {0, M24SightLine, 0.64f}}}},
    {"M24", "TelescopicScope", {{"TelescopicScope", {0, RifleKit::kScopeAxisHeight, 0.18f}}}},
    {"AWM", "", {{"IronSights", {0, AwmSightLine, -0.112f}}, {"IronSights", {0, AwmSightLine, 0.072f}}}},
    {"AWM", "TelescopicScope", {{"TelescopicScope", {0, RifleKit::kScopeAxisHeight, 0.17f}}}},
    {"Thompson", "", {{"Receiver", {0, 0.045f, 0.285f}}, {"Receiver", {0, 0.045f, -0.09f}}}},
    {"Thompson", "HologramSight", {{"HolographicSight/Reticle", {0, 0, 0}}}},
    {"Vityaz", "", {{"Receiver", {0, 0.045f, 0.322f}}, {"Receiver", {0, 0.045f, 0.05f}}}},
    {"Vityaz", "HologramSight", {{"HolographicSight/Reticle", {0, 0, 0}}}},
    {"P90", "", {{"Body", {0, 0.08f, 0.095f}}, {"Body", {0, 0.08f, 0.01f}}}},
    {"P90", "HologramSight", {{"HolographicSight/Reticle", {0, 0, 0}}}},
    {"KrissVector", "", {{"Receiver", {0, 0.056f, 0.155f}}, {"Receiver", {0, 0.056f, -0.11f}}}},
    {"KrissVector", "HologramSight", {{"HolographicSight/Reticle", {0, 0, 0}}}},
    {"Evo", "", {{"Receiver", {0, 0.058f, 0.215f}}, {"Receiver", {0, 0.058f, -0.1f}}}},
    {"Evo", "HologramSight", {{"HolographicSight/Reticle", {0, 0, 0}}}},
    {"UMP45", "", {{"Receiver", {0, 0.055f, 0.17f}}, {"Receiver", {0, 0.055f, -0.09f}}}},
    {"UMP45", "HologramSight", {{"HolographicSight/Reticle", {0, 0, 0}}}},
    // The launchers: the grenade pistol's notch and blade, and its raised ring and post; the
    // M320's rail sights, and its leaf sight standing off the left; the grenade rifle's ring and
    // post; the XM25's two reticles and the big optic's axis.
    {"GrenadePistol", "", {{"Frame", {0, 0.038f, -0.066f}}, {"Tube", {0, 0.038f, 0.193f}}}},
    {"GrenadePistol", "IronSight", {{"IronSight", {0, 0.06f, 0.035f}}, {"IronSight", {0, 0.06f, 0.171f}}}},
    {"M320", "", {{"Receiver", {0, 0.072f, -0.075f}}, {"Receiver", {0, 0.072f, 0.239f}}}},
    {"M320",
     "IronSight",
     {{"IronSight", {-0.043f, 0.046f, -0.05f}}, {"IronSight", {-0.043f, 0.046f, 0.19f}}}},
    {"STKGW", "", {{"Receiver", {0, 0.078f, -0.15f}}, {"Handguard", {0, 0.078f, 0.352f}}}},
    {"XM25", "", {{"IronSight/Reticle", {0, 0, 0}}}},
    {"XM25",
     "TelescopicScope",
     {{"TelescopicScope/Reticle", {0, 0, 0}}, {"TelescopicScope", {0, 0.104f, 0.1f}}}},
    {"Tranquilizer", "", {{"Barrel", {0, 0.03f, 0.197f}}, {"Frame", {0, 0.03f, -0.066f}}}},
    // Along the scope's axis, from its eyepiece to its objective.
    {"TranquilizerRifle",
     "",
     {{"Scope", {0, RifleKit::kScopeAxisHeight, -0.14f}}, {"Scope", {0, RifleKit::kScopeAxisHeight, 0.14f}}}},
};
} // namespace

// Aimed by the offsets of its weapon file (its own or its sight upgrade's), every sight picture
// of the handguns, submachine guns and rifles lies on the eye's axis, the muzzle pointing along
// it.
TEST_F(WeaponViewTest, AimOffsetsLineUpEverySightPicture)
{
    for (const auto& line : kSightLines)
    {
        SCOPED_TRACE(std::string(line.weapon) + " " + line.upgrade);
        std::string path = TESSAROK_CONTENT_DIR;
        path += "/weapons/" + std::string(line.weapon) + ".json";
        auto file = nlohmann::json::parse(std::ifstream(path));
        const auto& offsets = *line.upgrade ? file.at("upgrades").at(line.upgrade) : file;
        auto vec = [&](const char* key)
        {
            auto v = offsets.at(key);
            return glm::vec3(v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>());
        };
        auto view = Hold(line.weapon);
        Transform& t = view->root->GetTransform();
        Transform& weapon = *t.FindDeep("Weapon");
        ShowWeaponUpgrades(weapon, line.weapon, *line.upgrade != 0);
        const bool upgraded = *line.upgrade != 0;
        t.SetLocalPosition(t.LocalPosition() + vec(upgraded ? "newIronSightOffset" : "ironSightOffset"));
        t.SetLocalEulerAngles(t.LocalEulerAngles() +
                              vec(upgraded ? "newIronSightAngleOffset" : "ironSightAngleOffset"));
        for (const auto& [part, point] : line.points)
        {
            SCOPED_TRACE(part);
            Transform* at = &weapon;
            for (std::string_view rest = part; at && !rest.empty();)
            {
                const std::size_t slash = rest.find('/');
                at = at->FindDeep(rest.substr(0, slash));
                rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
            }
            ASSERT_NE(at, nullptr);
            glm::vec3 p = at->TransformPoint(point);
            EXPECT_NEAR(p.x, 0, 0.0015f);
            EXPECT_NEAR(p.y, 0, 0.0015f);
            EXPECT_GT(p.z, 0.1f) << "in front of the eye";
        }
        EXPECT_NEAR(glm::dot(weapon.FindDeep("Muzzle")->Forward(), glm::vec3(0, 0, 1)), 1, 1e-4);
        engine::Destroy(*view->root);
        Frames(1);
    }
}
