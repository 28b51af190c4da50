#pragma once

#include "platform/core/Color.h"

#include <string>
#include <string_view>
#include <vector>

/// What one kind of zombie wears and how it is built: the description that `ZombieModel`
/// turns into a jointed figure. Plain zombies differ by clothes and skin; the mutants by
/// build, so that each is known by its outline and colour at a distance.
struct ZombieLook
{
    enum class Top
    {
        TornShirt,
        Jacket,
        FloralShirt,
        Vest,
        Dress,
        Bare,
        ChefCoat,
        Cardigan,
        Armour,
        Camouflage
    };
    enum class Hat
    {
        None,
        Beanie,
        HardHat,
        ChefHat,
        SunHat,
        Helmet,
        Beret
    };

    std::string name;
    engine::Color skin;
    engine::Color top;
    /// A second colour of the top: the print, the vest's stripes, the apron, the camouflage.
    engine::Color accent;
    engine::Color trousers;
    engine::Color shoes;
    engine::Color hair;
    Top topKind = Top::TornShirt;
    Hat hat = Hat::None;
    /// Shorts leave the shins bare.
    bool shorts = false;
    bool barefoot = false;
    bool longHair = false;
    bool bald = false;
    bool beard = false;
    bool glasses = false;
    /// Sizes against a 1.8 m man: all of it, the width of the trunk and limbs, the belly.
    float height = 1;
    float width = 1;
    float belly = 0;
    /// Forward stoop of the spine at rest, degrees.
    float stoop = 6;
    /// Glowing sacs on a bloated body (the bomber).
    bool glowingBelly = false;
    /// Long clawed hands (the hunter).
    bool claws = false;
    engine::Color eyes = engine::Color::Rgb(0xE8D85A);
    /// How brightly the eyes (or the visor) glow.
    float eyeGlow = 0.9f;
    /// The one colour that a mutant is told by across a dark street: the SWAT's armour plates,
    /// the commando's beret.
    engine::Color marker = engine::Color::Rgb(0xB8BCC0);
};

/// The looks of every zombie pool name: "Zombie1" to "Zombie8", then "Brute", "Bomber",
/// "Hunter", "SWAT" and "Commando".
class ZombieLooks
{
public:
    static const std::vector<ZombieLook>& All();
    /// Throws `engine::Exception` for a name that has no look.
    static const ZombieLook& Named(std::string_view name);
};
