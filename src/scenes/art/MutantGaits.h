#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine
{
class AnimationClip;
}

/// A zombie kind's own way of moving: the clips of its "Walk" and "Run" states and of its
/// additive "Reach" layer, which give the same machine layout a different body language.
struct ZombieGait
{
    /// A gait clip and the ground speed its stride is written for.
    struct Pace
    {
        std::shared_ptr<engine::AnimationClip> clip;
        float speed = 0;
    };
    /// Slowest first. A gait of several paces is blended by the float "GaitSpeed", the speed
    /// at which the zombie moves, so that its stride and cadence follow that speed.
    std::vector<Pace> walk, run;
    std::shared_ptr<engine::AnimationClip> reach;
    /// What the "Reach" layer plays instead while the zombie runs ("RunReach"): the arms only a
    /// little forward, so that they pump with the stride instead of being held out stiff.
    std::shared_ptr<engine::AnimationClip> runReach;
};

/// The gaits of the five mutants. Each stride is written for the ground speed at which the
/// zombie moves in that gait, and the clip's length follows from how far the planted foot
/// sweeps back, so that the foot stays put on the ground instead of skating; the body is held
/// down so that the lower foot touches the ground all through the cycle.
///
///     Brute     a slow stomp with high knees, the shoulders rolling over each planted foot;
///               its run a lumbering charge, arms pumping
///     Bomber    a waddle: short splayed steps, rocking side to side, belly first, the arms
///               held out from the bloated body
///     Hunter    a crouched prowl with twitching head snaps; its run a low, bounding lope
///     SWAT      an upright march on stiff knees, the arms low and heavy; a heavy jog
///     Commando  a crouched combat advance, shoulders hunched over the hands, the head up
///               and scanning; a low sprint
class MutantGaits
{
public:
    /// The ground speeds the strides are written for. A zombie starts at 2 and speeds up by
    /// steps; it runs from 4, mostly up to a limit of 5, which a hit hunter and a raging
    /// brute go at, and later waves raise it. Between two paces the strides are blended;
    /// beyond the ends the end pace is played as it is.
    static constexpr float kWalkSpeed = 2;
    static constexpr float kFastWalkSpeed = 3.8f;
    static constexpr float kRunSpeed = 4;
    static constexpr float kSprintSpeed = 5;
    static constexpr float kFastRunSpeed = 6;

    /// The gait of a mutant's pool name; none for a plain zombie, which shambles.
    static std::optional<ZombieGait> Of(std::string_view name);
    /// The raging brute's charge ("Charge"), head down, from the sprint speed up.
    static std::vector<ZombieGait::Pace> Charge();
    /// The plain zombies' run ("Run", "Run fast"): a lurching sprint on long strides, the trunk
    /// thrown forward, the knees kicked high behind and the arms flailing against the legs.
    static std::vector<ZombieGait::Pace> PlainRun();
    /// A running reach: the arms raised `left` and `right` degrees forward and rolled out by
    /// `roll`, the elbows bent by `forearm`, wavering a little.
    static std::shared_ptr<engine::AnimationClip> RunReach(float left, float right, float forearm,
                                                           float roll);

private:
    static std::shared_ptr<engine::AnimationClip> Charge(const char* name, float pace);
};
