/*
 * Checks MD5, triple DES, Base64 and ASCII conversion against known results and by round trips.
 * The helpers turn hex and text into Bytes and back, so expected values can stand in the tests as
 * readable strings. Refused input is expected as an exception: CryptoError from decryption,
 * FormatError from Base64 decoding.
 */
#include "platform/crypto/Cipher.h"
#include "platform/core/Errors.h"

#include <gtest/gtest.h>

using engine::Bytes;
using engine::Cipher;

namespace
{
// Reads two digits per byte and drops an odd last digit, so "abc" gives the single byte 0xab. A
// pair that is no number makes std::stoi throw.
Bytes FromHex(std::string_view hex)
{
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

std::string ToHex(std::span<const std::uint8_t> bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (const std::uint8_t b : bytes)
    {
        // High half first: 0x85 becomes '8' and then '5'.
        hex.push_back(digits[b >> 4]);
        hex.push_back(digits[b & 15]);
    }
    return hex;
}

Bytes Ascii(std::string_view text)
{
    return Bytes(text.begin(), text.end());
}

// The hex must not give more bytes than the key holds, since the copy does not check; with fewer,
// the rest of the key stays zero.
Cipher::TripleDesKey Key(std::string_view hex)
{
    Cipher::TripleDesKey key{};
    const Bytes bytes = FromHex(hex);
    std::copy(bytes.begin(), bytes.end(), key.begin());
    return key;
}
} // namespace

TEST(Cipher, Md5MatchesTheReferenceDigests)
{
    EXPECT_EQ(ToHex(Cipher::Md5(Ascii(""))), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ToHex(Cipher::Md5(Ascii("abc"))), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Cipher::Md5(Ascii("message digest"))), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST(Cipher, TripleDesWithEqualHalvesIsSingleDes)
{
    // With keys 1 and 2 equal, encrypt-decrypt-encrypt is one DES encryption, so the classic DES
    // example (key 133457799BBCDFF1, block 0123456789ABCDEF -> 85E813540F0AB405) applies.
    const auto key = Key("133457799bbcdff1133457799bbcdff1");
    const Bytes cipher = Cipher::EncryptTripleDesEcb(key, FromHex("0123456789abcdef"));
    ASSERT_EQ(cipher.size(), 16u); // a whole block of padding follows
    // ECB encrypts each block by itself, so the padding block has no effect on these first eight
    // bytes.
    EXPECT_EQ(ToHex(std::span(cipher).first(8)), "85e813540f0ab405");
}

TEST(Cipher, TripleDesPadsToTheNextBlockAndRoundTrips)
{
    const auto key = Key("00112233445566778899aabbccddeeff");
    // Padding is always added, even to a full block: 7 bytes grow to 8, but 8 grow to 16. Without
    // the extra block, decryption could not tell padding from text that happens to look like it.
    for (const auto& [length, expected] : {std::pair{0, 8}, {1, 8}, {7, 8}, {8, 16}, {9, 16}, {100, 104}})
    {
        const Bytes plain(static_cast<std::size_t>(length), 0x41);
        const Bytes cipher = Cipher::EncryptTripleDesEcb(key, plain);
        EXPECT_EQ(cipher.size(), static_cast<std::size_t>(expected)) << length;
        EXPECT_EQ(Cipher::DecryptTripleDesEcb(key, cipher), plain) << length;
    }
}

TEST(Cipher, TripleDesRefusesAnotherKeyAndBrokenLengths)
{
    const auto key = Key("00112233445566778899aabbccddeeff");
    const auto other = Key("ffeeddccbbaa99887766554433221100");
    // Several texts, since a wrong key yields valid-looking padding now and then.
    int refused = 0;
    for (int i = 0; i < 8; ++i)
    {
        const Bytes cipher = Cipher::EncryptTripleDesEcb(other, Ascii("profile text " + std::to_string(i)));
        try
        {
            const Bytes plain = Cipher::DecryptTripleDesEcb(key, cipher);
            // A wrong key may get past the padding check by chance, but it must not bring back the
            // text.
            EXPECT_NE(plain, Ascii("profile text " + std::to_string(i)));
        }
        catch (const engine::CryptoError&)
        {
            ++refused;
        }
    }
    EXPECT_GE(refused, 4);
    // Five bytes are not a whole number of 8-byte blocks. Empty input is refused as well, since
    // even an empty text encrypts to one block.
    EXPECT_THROW(Cipher::DecryptTripleDesEcb(key, Bytes(5, 1)), engine::CryptoError);
    EXPECT_THROW(Cipher::DecryptTripleDesEcb(key, Bytes{}), engine::CryptoError);
}

TEST(Cipher, Base64MatchesTheStandardExamples)
{
    // Lengths 0 to 6 meet every remainder of three twice or more: one byte left over ends in two
    // equals signs, two left over in one.
    const std::pair<const char*, const char*> examples[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : examples)
    {
        EXPECT_EQ(Cipher::EncodeBase64(Ascii(plain)), encoded);
        EXPECT_EQ(Cipher::DecodeBase64(encoded), Ascii(plain)) << encoded;
    }
    // Covers every byte value, and 256 leaves a remainder of one, so the round trip includes
    // padding too.
    const Bytes all = []
    {
        Bytes b;
        for (int i = 0; i < 256; ++i)
            b.push_back(static_cast<std::uint8_t>(i));
        return b;
    }();
    EXPECT_EQ(Cipher::DecodeBase64(Cipher::EncodeBase64(all)), all);
}

TEST(Cipher, Base64DecodingIsStrict)
{
    // Covers missing, misplaced and surplus equals signs, white space, characters outside the
    // alphabet, and the '-' and '_' of the URL variant.
    for (const char* text :
         {"Zg=", "Z===", "====", "Zg=a", "Zm9v\n", "Zm 9v", "Zm9v====", "@@@@", "{\"a\":1}", "Zm9v-_=="})
        EXPECT_THROW(Cipher::DecodeBase64(text), engine::FormatError) << text;
}

// Encoding reads UTF-8 and gives one mark per character, however many bytes it takes. Decoding
// works byte by byte, so 0xFF and 0x80 give a mark each.
TEST(Cipher, AsciiReplacesEachForeignCharacterWithOneQuestionMark)
{
    EXPECT_EQ(Cipher::EncodeAscii("h\xC3\xA9llo"), Ascii("h?llo"));            // é: two bytes, one character
    EXPECT_EQ(Cipher::EncodeAscii("\xED\x95\x9C\xEA\xB8\x80."), Ascii("??.")); // two Korean syllables
    EXPECT_EQ(Cipher::DecodeAscii(Bytes{'A', 0xFF, 0x80, 'z'}), "A??z");
}
