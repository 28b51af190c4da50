#pragma once

#include <string>

/// A whole number with a comma between each group of three digits and no decimals
/// (12345 → "12,345", -1000 → "-1,000"), as the menus write amounts of cash.
inline std::string WithThousands(long long value)
{
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i)
    {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}
