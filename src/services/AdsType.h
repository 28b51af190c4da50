#pragma once

/// The rewarded adverts, each with its own view limit.
enum class AdsType
{
    /// Free cash, from the shop screen or the armory.
    Cash = 0,
    /// A share of the match's cash, from the result screen.
    DoubleReward = 1
};
