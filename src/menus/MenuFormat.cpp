/*
 * Builds the number texts that the menu screens show, with the cash line resting on the grouping.
 */
#include "menus/MenuFormat.h"

#include "foundation/LanguageManager.h"

#include <fmt/format.h>

#include <cstdlib>

std::string MenuFormat::Grouped(int value)
{
    // Widened before taking the absolute value, because an int cannot hold that of INT_MIN.
    std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i)
    {
        // For 12345 this holds at i = 2, with three digits left.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

std::string MenuFormat::CashLine(int cash)
{
    return fmt::format("{0}: {1} CP", LanguageManager::Data().Menu.Cash, Grouped(cash));
}

std::string MenuFormat::Number(float value)
{
    return fmt::format("{:g}", value);
}
