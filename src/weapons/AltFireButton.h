#pragma once

#include <memory>

namespace engine
{
class Sprite;
}

/// The touch control of the second attack of the weapons that have one (the C4's detonation,
/// the special melee weapons): while such a weapon is in hand the alternate-fire button shows
/// its icon and takes the aim button's place. Nothing without a player or its controls.
class AltFireButton
{
public:
    static void Show(std::shared_ptr<const engine::Sprite> icon);
    static void Hide();
};
