#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class PlayerData;

/// What the bytes of the profile's cloud copy hold: nothing, a profile (enciphered, or the
/// plain JSON that older copies hold), or something that is neither. Reading never throws.
struct CloudCopy
{
    enum class Kind
    {
        Empty,
        Profile,
        Unreadable
    };

    Kind kind = Kind::Empty;
    /// Set when kind is Profile.
    std::shared_ptr<PlayerData> profile;
    /// Why the copy is unreadable.
    std::string reason;

    /// Bytes above 0x7F are read as "?", as the cipher's text is 7-bit ASCII.
    static CloudCopy Read(const std::vector<std::uint8_t>& bytes);
};
