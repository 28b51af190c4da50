/*
 * Encrypt goes from text to ASCII bytes, cipher bytes and Base64, and Decrypt takes the same steps
 * backwards. Both derive the key from the one shared phrase, so SetPassPhrase has to come first.
 */
#include "foundation/Encryptor.h"

#include "platform/core/Errors.h"
#include "platform/crypto/Cipher.h"

#include <fmt/format.h>

namespace
{
constexpr std::size_t PassPhraseLength = 17;

/// The key is derived anew on every call; nothing is cached between calls.
engine::Cipher::TripleDesKey DeriveKey(const std::string& phrase)
{
    if (phrase.empty())
        throw engine::Exception("Encryptor used before its pass phrase was set");
    // MD5 gives 16 bytes, which makes two 8-byte DES keys; two-key Triple DES uses the first again
    // for its third pass.
    return engine::Cipher::Md5(engine::Cipher::EncodeAscii(phrase));
}
} // namespace

std::string Encryptor::hash;

void Encryptor::SetPassPhrase(std::string_view phrase)
{
    // Checked before the assignment, so a rejected phrase leaves the earlier one in force.
    CheckPassPhrase(phrase);
    hash.assign(phrase);
}

void Encryptor::CheckPassPhrase(std::string_view phrase)
{
    if (phrase.size() != PassPhraseLength)
        throw engine::FormatError(
            fmt::format("The pass phrase has {} characters; it needs {}", phrase.size(), PassPhraseLength));
    for (const char c : phrase)
        if (c < 0x20 || c > 0x7E)
            throw engine::FormatError("The pass phrase holds a character that is not printable ASCII");
}

bool Encryptor::HasPassPhrase()
{
    return !hash.empty();
}

void Encryptor::ClearPassPhrase()
{
    hash.clear();
}

std::string Encryptor::Encrypt(std::string_view text)
{
    const auto key = DeriveKey(hash);
    return engine::Cipher::EncodeBase64(
        engine::Cipher::EncryptTripleDesEcb(key, engine::Cipher::EncodeAscii(text)));
}

std::string Encryptor::Decrypt(std::string_view text)
{
    // Decoded before the key is derived, so malformed Base64 raises FormatError even when no
    // phrase is set.
    const engine::Bytes cipher = engine::Cipher::DecodeBase64(text);
    const auto key = DeriveKey(hash);
    return engine::Cipher::DecodeAscii(engine::Cipher::DecryptTripleDesEcb(key, cipher));
}
