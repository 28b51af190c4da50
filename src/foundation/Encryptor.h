#pragma once

#include <string>
#include <string_view>

/// Symmetric encryption of saved text (the profile file and its cloud copy) to one line of
/// Base64 and back. The key is the MD5 of the pass phrase, used as a two-key Triple DES key in
/// ECB mode with PKCS #7 padding; text is carried as 7-bit ASCII.
///
/// Every stored profile can be read only under the pass phrase it was written with, so an
/// installation keeps one phrase for its lifetime. The phrase is never logged or shown.
class Encryptor
{
public:
    /// Set once at boot from the game's configuration. It must be 17 printable ASCII
    /// characters; anything else raises FormatError (the message does not show the phrase).
    static void SetPassPhrase(std::string_view phrase);
    /// Raises FormatError when the phrase is not 17 printable ASCII characters.
    static void CheckPassPhrase(std::string_view phrase);
    static bool HasPassPhrase();
    /// Forgets the phrase (engine shutdown, tests).
    static void ClearPassPhrase();

    /// The Base64 text of the Triple DES encryption of the text's ASCII bytes. Never fails on
    /// any text; characters outside ASCII become "?".
    static std::string Encrypt(std::string_view text);
    /// The ASCII text of the decryption of the bytes that the Base64 text encodes. Text that is
    /// not Base64 raises engine::FormatError; cipher text made under another key (or of a
    /// length that is not a multiple of 8 bytes) raises engine::CryptoError.
    static std::string Decrypt(std::string_view text);

private:
    static std::string hash;
};
