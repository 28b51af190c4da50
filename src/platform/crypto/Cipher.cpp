#include "platform/crypto/Cipher.h"

#include "platform/core/Errors.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace engine
{
namespace
{
struct DigestContextDeleter
{
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
struct CipherContextDeleter
{
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using DigestContext = std::unique_ptr<EVP_MD_CTX, DigestContextDeleter>;
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

/// Raises CryptoError and leaves OpenSSL's error queue empty for the next call.
[[noreturn]] void Fail(const char* what)
{
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0)
        throw CryptoError(what);
    char reason[256];
    ERR_error_string_n(code, reason, sizeof reason);
    throw CryptoError(std::string(what) + ": " + reason);
}

int CheckedLength(std::size_t size)
{
    // OpenSSL takes int lengths; saved data is far below this.
    if (size > static_cast<std::size_t>(INT_MAX - 8))
        throw CryptoError("Data too long for the cipher");
    return static_cast<int>(size);
}

Bytes RunTripleDes(const Cipher::TripleDesKey& key, std::span<const std::uint8_t> input, bool encrypt)
{
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context)
        Fail("Cannot create a cipher context");
    if (EVP_CipherInit_ex(context.get(), EVP_des_ede_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0) !=
        1)
        Fail("Cannot set up Triple DES");
    // PKCS #7 padding is OpenSSL's default; set it anyway, it is part of the format.
    EVP_CIPHER_CTX_set_padding(context.get(), 1);

    Bytes output(input.size() + 8);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), CheckedLength(input.size())) !=
        1)
        Fail(encrypt ? "Triple DES encryption failed" : "Triple DES decryption failed");
    int last = 0;
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1)
        Fail(encrypt ? "Triple DES encryption failed"
                     : "Triple DES decryption failed (bad padding or block length; wrong key?)");
    output.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
    return output;
}

bool IsBase64Character(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}
} // namespace

Cipher::Md5Digest Cipher::Md5(std::span<const std::uint8_t> data)
{
    DigestContext context(EVP_MD_CTX_new());
    if (!context)
        Fail("Cannot create a digest context");
    Md5Digest digest{};
    unsigned int length = 0;
    if (EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), data.data(), data.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1 || length != digest.size())
        Fail("MD5 failed");
    return digest;
}

Bytes Cipher::EncryptTripleDesEcb(const TripleDesKey& key, std::span<const std::uint8_t> plain)
{
    return RunTripleDes(key, plain, true);
}

Bytes Cipher::DecryptTripleDesEcb(const TripleDesKey& key, std::span<const std::uint8_t> cipher)
{
    return RunTripleDes(key, cipher, false);
}

std::string Cipher::EncodeBase64(std::span<const std::uint8_t> data)
{
    const int length = CheckedLength(data.size());
    // Four characters per started group of three bytes, and EVP_EncodeBlock's final NUL.
    std::string text(static_cast<std::size_t>((length + 2) / 3 * 4) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data.data(), length);
    text.resize(static_cast<std::size_t>(written));
    return text;
}

Bytes Cipher::DecodeBase64(std::string_view text)
{
    if (text.size() % 4 != 0)
        throw FormatError("Not Base64: the length is not a multiple of 4");
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=')
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    for (std::size_t i = 0; i < text.size() - padding; ++i)
        if (!IsBase64Character(text[i]))
            throw FormatError("Not Base64: a character outside the Base64 alphabet");
    if (text.empty())
        return {};

    Bytes data(text.size() / 4 * 3);
    const int written = EVP_DecodeBlock(data.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        CheckedLength(text.size()));
    if (written < 0)
    {
        ERR_clear_error();
        throw FormatError("Not Base64");
    }
    // EVP_DecodeBlock counts the bytes that the "=" padding stands for; they are not data.
    data.resize(static_cast<std::size_t>(written) - padding);
    return data;
}

Bytes Cipher::EncodeAscii(std::string_view text)
{
    Bytes bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const auto byte = static_cast<std::uint8_t>(text[i]);
        if (byte < 0x80)
        {
            bytes.push_back(byte);
            continue;
        }
        bytes.push_back('?');
        // A lead byte stands for one character with its continuation bytes (10xxxxxx).
        if (byte >= 0xC0)
            while (i + 1 < text.size() && (static_cast<std::uint8_t>(text[i + 1]) & 0xC0) == 0x80)
                ++i;
    }
    return bytes;
}

std::string Cipher::DecodeAscii(std::span<const std::uint8_t> data)
{
    std::string text;
    text.reserve(data.size());
    for (const std::uint8_t byte : data)
        text.push_back(byte < 0x80 ? static_cast<char>(byte) : '?');
    return text;
}

} // namespace engine
