/*
 * Keeps the fixed table of figure descriptions and finds entries in it by name. The table is built
 * on the first request and is constant from then on, so references into it can be held while the
 * program runs. `ZombieModel::Shared` looks a name up here and passes the entry to `Build`, which
 * turns its numbers and colours into geometry.
 */
#include "scenes/art/ZombieLook.h"

#include "platform/core/Errors.h"

using engine::Color;
using Top = ZombieLook::Top;
using Hat = ZombieLook::Hat;

namespace
{
// Designated initialisers must follow the order of the fields in `ZombieLook`, and a field left
// out keeps its default there: Zombie1 gets stoop 6 and height 1. Names are more than labels,
// since the model builder compares some of them to add details or pick another figure.
std::vector<ZombieLook> MakeLooks()
{
    std::vector<ZombieLook> looks;
    auto add = [&](ZombieLook look) { looks.push_back(std::move(look)); };

    // Undead skin: grey-green, bruised blue, jaundiced yellow, waxy grey; never healthy pink.
    add({.name = "Zombie1",
         .skin = Color::Rgb(0x7F8F63),
         .top = Color::Rgb(0xD9D2BC),
         .accent = Color::Rgb(0x7A2A22),
         .trousers = Color::Rgb(0x8C7A55),
         .shoes = Color::Rgb(0x5C6B4A),
         .hair = Color::Rgb(0x1E1A16),
         .topKind = Top::TornShirt,
         .shorts = true,
         .barefoot = true});
    // The name itself brings the knee-high boots in `BuildLeg`, coloured by `shoes`. The beard
    // also turns the jaw to the hair colour.
    add({.name = "Zombie2",
         .skin = Color::Rgb(0x8C9A90),
         .top = Color::Rgb(0xD9A520),
         .accent = Color::Rgb(0x8A6A12),
         .trousers = Color::Rgb(0x2F3A45),
         .shoes = Color::Rgb(0x1F2A24),
         .hair = Color::Rgb(0x5A4A3A),
         .topKind = Top::Jacket,
         .hat = Hat::Beanie,
         .beard = true,
         .width = 1.06f});
    add({.name = "Zombie3",
         .skin = Color::Rgb(0xA89CA4),
         .top = Color::Rgb(0x2C9C9A),
         .accent = Color::Rgb(0xE8577A),
         .trousers = Color::Rgb(0x7C8A5A),
         .shoes = Color::Rgb(0xE0D8C8),
         .hair = Color::Rgb(0x9A7A4A),
         .topKind = Top::FloralShirt,
         .hat = Hat::SunHat,
         .shorts = true,
         .belly = 0.5f});
    add({.name = "Zombie4",
         .skin = Color::Rgb(0x8A8A6A),
         .top = Color::Rgb(0xE8742A),
         .accent = Color::Rgb(0xD8E070),
         .trousers = Color::Rgb(0x3A4C6A),
         .shoes = Color::Rgb(0x4A3626),
         .hair = Color::Rgb(0x2A2520),
         .topKind = Top::Vest,
         .hat = Hat::HardHat,
         .height = 1.03f,
         .width = 1.14f});
    // The thighs and hips take `trousers`, so it repeats the dress colour to blend in under the
    // skirt.
    add({.name = "Zombie5",
         .skin = Color::Rgb(0x9AA0A8),
         .top = Color::Rgb(0x9C2A3A),
         .accent = Color::Rgb(0xE8D0B0),
         .trousers = Color::Rgb(0x9C2A3A),
         .shoes = Color::Rgb(0x3A2228),
         .hair = Color::Rgb(0x2A1C14),
         .topKind = Top::Dress,
         .barefoot = true,
         .longHair = true,
         .height = 0.94f,
         .width = 0.88f,
         .stoop = 3});
    add({.name = "Zombie6",
         .skin = Color::Rgb(0xA09A70),
         .top = Color::Rgb(0xA09A70),
         .accent = Color::Rgb(0xE8E040),
         .trousers = Color::Rgb(0xD8322A),
         .shoes = Color::Rgb(0xA09A70),
         .hair = Color::Rgb(0xC8A860),
         .topKind = Top::Bare,
         .shorts = true,
         .barefoot = true,
         .height = 1.05f,
         .width = 1.02f,
         .stoop = 4});
    // The apron moves out with the belly: with width 1.1 and belly 1 its front lies at z = 0.227,
    // just clear of the belly's 0.212.
    add({.name = "Zombie7",
         .skin = Color::Rgb(0x8E9A7E),
         .top = Color::Rgb(0xE6E2D6),
         .accent = Color::Rgb(0x6A7480),
         .trousers = Color::Rgb(0x3C3C44),
         .shoes = Color::Rgb(0x1E1E22),
         .hair = Color::Rgb(0x3A2E22),
         .topKind = Top::ChefCoat,
         .hat = Hat::ChefHat,
         .width = 1.1f,
         .belly = 1});
    // A bald look gets no hair except under this name, which adds a fringe in `hair`. The neck
    // counters the stoop: 8 - 22 * 0.7 = -7.4 degrees.
    add({.name = "Zombie8",
         .skin = Color::Rgb(0xA8A088),
         .top = Color::Rgb(0x6A4A32),
         .accent = Color::Rgb(0x8A6A4A),
         .trousers = Color::Rgb(0x6A6A66),
         .shoes = Color::Rgb(0x2A2420),
         .hair = Color::Rgb(0xD8D4CC),
         .topKind = Top::Cardigan,
         .bald = true,
         .glasses = true,
         .height = 0.92f,
         .width = 0.95f,
         .stoop = 22});

    // Mutants: each known by build first, then colour.
    add({.name = "Brute",
         .skin = Color::Rgb(0x6A5A6E),
         .top = Color::Rgb(0x6A5A6E),
         .accent = Color::Rgb(0x8A2020),
         .trousers = Color::Rgb(0x3E3228),
         .shoes = Color::Rgb(0x2A1E16),
         .hair = Color::Rgb(0x1A1414),
         .topKind = Top::Bare,
         .bald = true,
         .height = 1.42f,
         .width = 1.8f,
         .belly = 0.4f,
         .stoop = 24,
         .eyes = Color::Rgb(0xFF4A2A),
         .eyeGlow = 1.4f});
    // `glowingBelly` swaps the box belly for a sphere of radius 0.1 * 1.2 * (1 + 0.5 * 3.2) =
    // 0.312, and `accent` becomes the glow of its sacs.
    add({.name = "Bomber",
         .skin = Color::Rgb(0x7E9A48),
         .top = Color::Rgb(0x7E9A48),
         .accent = Color::Rgb(0xFFA020),
         .trousers = Color::Rgb(0x4A4232),
         .shoes = Color::Rgb(0x2A2620),
         .hair = Color::Rgb(0x2A2A1A),
         .topKind = Top::Bare,
         .bald = true,
         .height = 1.02f,
         .width = 1.2f,
         .belly = 3.2f,
         .stoop = 2,
         .glowingBelly = true,
         .eyes = Color::Rgb(0xFFB030)});
    // `claws` also lengthens both arm segments by 15%, so the upper arm is 0.29 * 1.04 * 1.15,
    // about 0.35.
    add({.name = "Hunter",
         .skin = Color::Rgb(0x9A4A3A),
         .top = Color::Rgb(0x2A2A30),
         .accent = Color::Rgb(0x5A1A14),
         .trousers = Color::Rgb(0x24242A),
         .shoes = Color::Rgb(0x9A4A3A),
         .hair = Color::Rgb(0x140E0C),
         .topKind = Top::TornShirt,
         .barefoot = true,
         .bald = true,
         .height = 1.04f,
         .width = 0.78f,
         .stoop = 30,
         .claws = true,
         .eyes = Color::Rgb(0xFF2A1A)});
    // The helmet suppresses the hair and replaces the two eyes with one visor bar, which takes
    // `eyes` and `eyeGlow`.
    add({.name = "SWAT",
         .skin = Color::Rgb(0x8A9488),
         .top = Color::Rgb(0x262B34),
         .accent = Color::Rgb(0x3E4654),
         .trousers = Color::Rgb(0x20242C),
         .shoes = Color::Rgb(0x121418),
         .hair = Color::Rgb(0x1A1A1A),
         .topKind = Top::Armour,
         .hat = Hat::Helmet,
         .width = 1.12f,
         .eyes = Color::Rgb(0x4CC8FF),
         .eyeGlow = 1.8f,
         .marker = Color::Rgb(0xB4B8BE)});
    // `marker` colours the beret and, darkened, its band; `accent` goes to the shoulder guards and
    // some of the blots.
    add({.name = "Commando",
         .skin = Color::Rgb(0x86906E),
         .top = Color::Rgb(0x56663A),
         .accent = Color::Rgb(0x7A6A42),
         .trousers = Color::Rgb(0x4E5A34),
         .shoes = Color::Rgb(0x2E2618),
         .hair = Color::Rgb(0x2A2218),
         .topKind = Top::Camouflage,
         .hat = Hat::Beret,
         .width = 1.08f,
         .eyes = Color::Rgb(0xE8E05A),
         .marker = Color::Rgb(0xD42A20)});
    return looks;
}
} // namespace

const std::vector<ZombieLook>& ZombieLooks::All()
{
    // Initialised inside the function, so the table is ready even for a caller that runs during
    // static initialisation.
    static const std::vector<ZombieLook> looks = MakeLooks();
    return looks;
}

// The match is exact and case-sensitive: "swat" does not find "SWAT". If two entries shared a
// name, the earlier would win.
const ZombieLook& ZombieLooks::Named(std::string_view name)
{
    for (const auto& look : All())
        if (look.name == name)
            return look;
    // Throwing here, before `Shared` stores anything, keeps an unknown name out of its model
    // cache.
    throw engine::Exception("No zombie look named " + std::string(name));
}
