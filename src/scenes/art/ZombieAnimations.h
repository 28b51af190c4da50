#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class AnimatorController;
class AnimationClip;
} // namespace engine

/// The state machine that every zombie figure (`ZombieModel`) plays, with its clips.
///
/// Layer 0 ("Body"): "Walk" (the shamble, entry) and "Run", switched by the bool "IsRunning";
/// "Attack1" (an overhead claw) and "Attack2" (a lunging grab), which fire "Swing" as the
/// blow lands; "Hit1" and "Hit2" (a jolt back, a twist), which fire "Hurt"; "Stunned1" and
/// "Stunned2", which settle into the dazed "StunnedLoop" until the bool "Stunned" is cleared;
/// "Death1" to "Death4" (back, face down, to the knees and over, a turn and a sideways
/// fall), which fire "Fallen" when the body meets the ground. The walk and the run fire
/// "Groan" once a stride pair. "Walk", "Run" and the hits play at the float "PlaySpeed".
///
/// Layer 1 ("Reach", additive): the arms held out in front, added over whatever layer 0
/// does; the zombie weighs it 1 while it is alive and not stunned. While "IsRunning" holds and
/// "GaitSpeed" is above 3 it plays "RunReach" instead, the arms only a little forward so that
/// they swing with the run; below 2.5 (slowing to strike, flinching) the reach comes back.
///
/// Every kind of zombie has this layout. The mutants walk, run and reach in their own way
/// (`MutantGaits`): their "Walk", "Run" and "Charge" blend strides written for several ground
/// speeds by the float "GaitSpeed", which the zombie's template keeps at the speed it moves
/// at. The blows, flinches, stuns and falls, with their events, are the same for all. The
/// brute's machine adds its rage: the trigger "RageTrigger" takes the gait to "Roar" (arms
/// flung wide, head back), and while the bool "Rage" holds it charges ("Charge", head down).
class ZombieAnimations
{
public:
    /// The machine of a pool name ("Zombie1", "Brute", ...); every name that is no mutant gets
    /// the plain gait, and each build falls with its own landing height, so that a belly or a
    /// hunch neither sinks into the ground nor holds the body above it. Built once per name and
    /// shared until the engine shuts down.
    static std::shared_ptr<const engine::AnimatorController> Controller(std::string_view kind = "Zombie");
    /// The clips of that machine's states, in the order above (the paces of "Walk" and "Run",
    /// slowest first and named after their state, the attacks, hits, stuns, "Idle" of
    /// "StunnedLoop", deaths, "Reach", "RunReach", then the brute's "Roar" and its charge's paces), for
    /// pictures and checks.
    static std::vector<std::shared_ptr<const engine::AnimationClip>> Clips(std::string_view kind = "Zombie");
    /// The path of a joint of the figure from the zombie's object ("Body/Hips/...").
    static std::string PathOf(const std::string& joint);
};
