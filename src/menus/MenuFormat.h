#pragma once

#include <string>

/// How the menu screens write numbers.
class MenuFormat
{
public:
    /// With thousands separators and no decimals: 12345 is "12,345".
    static std::string Grouped(int value);
    /// "Cash: 12,345 CP" in the current language.
    static std::string CashLine(int cash);
    /// An effect figure as a player reads it: at most six significant digits and no trailing
    /// zeros, so that a fraction times 100 that lands a hair off a whole number (0.3f × 100)
    /// still reads as one.
    static std::string Number(float value);
    static std::string Number(int value) { return std::to_string(value); }
};
