/*
 * Lists which animation states, parameters and events each held weapon is expected to have, and
 * gives tests a fixture that puts a weapon in view and records the events it fires. The tables are
 * plain data keyed by weapon name, and the name sets after the main table sort some of the same
 * weapons by what they lack. Hold reads one table itself: it subscribes to each entry of
 * kKnownEvents, so that list decides what a View can record. A test calls Hold, which runs two
 * frames, and then moves or inspects the returned root. The tables are inline so that several test
 * files can include them without clashing definitions.
 */
#pragma once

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

#include <memory>
#include <string>
#include <vector>

// The held weapons' views as the match builds them, and what is known of each weapon's clips:
// shared by the view, clip and sight tests.
namespace weapon_view
{
// Every animation event a weapon's clips may call: the base's, the melee attack, the revolver's,
// the bolt-action rifles', the shell-by-shell shotguns', the double's, the crossbow's and the
// launchers'.
inline const char* const kKnownEvents[] = {"OnDraw",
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

// One row of the table below, filled by braces in field order: name, states, parameters. Swapping
// the two sets would still compile, since both have the same type. Being sets, they ignore the
// order in which a row lists its names, and a name written twice counts once.
struct Expected
{
    // The key that ties a row to the rest: the sight tests pass names spelled this way to Hold and
    // also build the weapon file's path from them, so "M36" stands for "/weapons/M36.json". It
    // points at a string literal and owns nothing.
    const char* weapon;
    /// The states the weapon's rules request (with its upgrades' names), and the idle pose.
    std::set<std::string> states;
    // Names only, without types or values. Every row has "ReloadSpeed", even the M9Knife and the
    // FireAxe, which list no "Reload" state. "AttackSpeed" is added for the six melee weapons:
    // M9Knife, Warhammer, BallisticKnife, ColdSteelBat, FireAxe and Sledgehammer.
    std::set<std::string> parameters;
};

// Five pairs, a loaded and an empty form of each action. The empty form usually adds "Empty", but
// the partner of "Fire" is "FireLast", the shot that leaves the gun empty. Rows of the weapon
// table copy this set while the program starts, so it has to stay defined above that table. The
// MP40 uses it too, though it is no pistol.
inline const std::set<std::string> kSlideStopStates = {"Idle",    "IdleEmpty",   "Draw",   "DrawEmpty",
                                                       "Fire",    "FireLast",    "Reload", "ReloadEmpty",
                                                       "RunIdle", "RunIdleEmpty"};

// The magazine-fed submachine guns, and those of them whose grip upgrade has states of its own.
inline const std::set<std::string> kMagazineStates = {"Idle",   "Draw",        "Fire",
                                                      "Reload", "ReloadEmpty", "RunIdle"};
// The six names of kMagazineStates, then the same six with "Grip" at the end, so a new magazine
// state needs its grip twin here as well. The Colt9mmSMG, AKM, M16A4 and some other rows spell out
// the same twelve names by hand, and a change to this set does not reach them.
inline const std::set<std::string> kMagazineGripStates = {
    "Idle",     "Draw",     "Fire",     "Reload",     "ReloadEmpty",     "RunIdle",
    "IdleGrip", "DrawGrip", "FireGrip", "ReloadGrip", "ReloadEmptyGrip", "RunIdleGrip"};

// One row for each weapon, and the array takes its length from the rows. Near relatives can
// differ, so check a row before copying it: the SG500 reloads only through the "ReloadInsert"
// steps and "ReloadEmptyStart", while the M3 has those and a plain "Reload". The Saiga12K has
// "FireFast" but no grip form of it, and the Crossbow has "DrawEmpty" and "RunIdleEmpty" but no
// "IdleEmpty".
inline const Expected kWeapons[] = {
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
inline const std::set<std::string> kCharges = {"C4", "Claymore"};

// The guns that throw out no case at the shot, and the launchers emptied by hand.
inline const std::set<std::string> kNoCases = {"M36",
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
inline const std::set<std::string> kFlameless = {"M9Knife",        "ColdSteelBat", "FireAxe",
                                                 "Sledgehammer",   "Crossbow",     "Warhammer",
                                                 "BallisticKnife", "Tranquilizer", "TranquilizerRifle"};
} // namespace weapon_view

/// Builds held views under a camera.
class WeaponViewTest : public EngineTest
{
protected:
    // What Hold gives back. It does not own the objects it points to: letting a View go leaves the
    // weapon and its camera in the scene, which is why a test that loops over many weapons
    // destroys the root itself and runs a frame before it holds the next one.
    struct View
    {
        // The top of the weapon's hierarchy. The sight tests add the aim offsets to this object's
        // local position and angles, on top of the pose it already has, and look up parts such as
        // "Weapon" and "Muzzle" beneath it.
        engine::GameObject* root = nullptr;
        // Found through the root, so it is of no use once the root is destroyed.
        engine::Animator* animator = nullptr;
        // Event names in the order they fired, repeats included: a magazine taken out and put back
        // gives "OnMagOut", "OnMagIn". Recording starts inside Hold, so anything fired in its two
        // frames is already here when the caller gets the View.
        std::vector<std::string> fired;
    };

    /// The held weapon under a camera, with a handler that records every known event.
    std::unique_ptr<View> Hold(const std::string& name)
    {
        // On the heap, because the handlers below keep this object's address. Returning the
        // unique_ptr moves only the pointer, so the address they hold stays right; a View returned
        // by value could end up somewhere else.
        auto view = std::make_unique<View>();
        // Each call makes a camera of its own and sets no position or rotation on it. The sight
        // tests count on that: they take the eye's axis to be x = 0, y = 0 with z pointing
        // forward, and allow 0.0015 either way, so a camera shifted sideways by 0.002 would fail
        // them.
        auto& camera = Active().CreateObject("Main Camera").AddComponent<engine::Camera>();
        AddWeaponCamera(camera);
        // Hung from the camera's transform, the root has a local position measured from the eye,
        // which is the space the aim offsets of the weapon files are added in.
        view->root = &BuildWeaponView(Active(), name, &camera.GetTransform());
        view->animator = view->root->GetComponent<engine::Animator>();
        // The handlers capture this plain pointer, since a reference to the local unique_ptr would
        // dangle after the return, and moving the unique_ptr into one handler would leave nothing
        // for the others or the caller.
        View* v = view.get();
        // Subscribes to the whole list whatever the weapon, so an event that its clips do not call
        // simply never shows up. An event missing from the list is not recorded, so a new one must
        // be added there first. The name is captured by value: the loop variable ends with each
        // pass, but the literal it points to lasts.
        for (const char* event : weapon_view::kKnownEvents)
            view->animator->AddEventHandler(event, [v, event] { v->fired.emplace_back(event); });
        // Run after the handlers are in place, so that events of the first frames are caught too.
        // Callers then shift the root and read positions without another frame in between, so no
        // update comes between their change and the check.
        Frames(2);
        return view;
    }
};
