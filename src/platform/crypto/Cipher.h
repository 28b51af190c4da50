#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

using Bytes = std::vector<std::uint8_t>;

/// The digests, ciphers and text encodings of saved data. Stateless; every call stands alone.
class Cipher
{
public:
    using Md5Digest = std::array<std::uint8_t, 16>;
    /// A two-key Triple DES key (keys 1 and 3 equal): key 1 then key 2, 8 bytes each.
    using TripleDesKey = std::array<std::uint8_t, 16>;

    /// MD5 (RFC 1321).
    static Md5Digest Md5(std::span<const std::uint8_t> data);

    /// Two-key Triple DES in ECB mode with PKCS #7 padding: the output is the input raised to
    /// the next multiple of 8 bytes (a whole block more when it already is one).
    static Bytes EncryptTripleDesEcb(const TripleDesKey& key, std::span<const std::uint8_t> plain);
    /// The reverse; bad padding or a length that is not a multiple of 8 raise CryptoError.
    static Bytes DecryptTripleDesEcb(const TripleDesKey& key, std::span<const std::uint8_t> cipher);

    /// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
    static std::string EncodeBase64(std::span<const std::uint8_t> data);
    /// Strict: anything but whole groups of four Base64 characters (line breaks and blanks
    /// included) raises FormatError.
    static Bytes DecodeBase64(std::string_view text);

    /// 7-bit ASCII: each character of the UTF-8 text outside ASCII becomes one "?".
    static Bytes EncodeAscii(std::string_view text);
    /// Each byte above 0x7F becomes "?".
    static std::string DecodeAscii(std::span<const std::uint8_t> data);
};

} // namespace engine
