/*
 * Clears a transform's children and parses colour text into channels from 0 to 1. HexToColor
 * strips the prefixes, checks the length and then reads the text pair by pair through HexPair.
 */
#include "foundation/Utils.h"

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"

#include <cctype>

void Utils::RemoveAllChildren(engine::Transform& transform)
{
    for (auto* child : transform.Children())
        engine::Destroy(child->Owner());
}

namespace TessarokGame
{
namespace
{
void EraseAll(std::string& text, const std::string& what)
{
    // Searches from the beginning after each removal, so a match formed by the join goes too:
    // "00xx" becomes "0x" and then nothing. `what` must not be empty, or the loop would not end.
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what))
        text.erase(pos, what.size());
}

int HexPair(const std::string& text, std::size_t at)
{
    // Two hexadecimal digits, with white space allowed before or after the pair.
    std::string pair = text.substr(at, 2);
    std::size_t b = 0, e = pair.size();
    while (b < e && std::isspace(static_cast<unsigned char>(pair[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(pair[e - 1])))
        --e;
    pair = pair.substr(b, e - b);
    if (pair.empty())
        throw engine::FormatError("Could not find any recognizable digits.");
    int value = 0;
    for (char c : pair)
    {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            throw engine::FormatError("Additional non-parsable characters are at the end of the string.");
        // Shifts the earlier digit up by 16 and adds the new one: "1F" gives 1 * 16 + 15 = 31.
        value =
            value * 16 + (std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10);
    }
    return value;
}
} // namespace

engine::Color ColorUtil::HexToColor(std::string hex)
{
    EraseAll(hex, "0x");
    EraseAll(hex, "#");
    if (hex.size() < 6)
        throw engine::ArgumentOutOfRange("Index and length must refer to a location within the string.");
    float r = HexPair(hex, 0) / 255.0f;
    float g = HexPair(hex, 2) / 255.0f;
    float b = HexPair(hex, 4) / 255.0f;
    // Alpha is read only at exactly 8 characters; any other accepted length is opaque.
    float a = hex.size() == 8 ? HexPair(hex, 6) / 255.0f : 1.0f;
    return engine::Color{r, g, b, a};
}
} // namespace TessarokGame
