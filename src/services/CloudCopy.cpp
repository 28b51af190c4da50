/*
 * Rebuilds a profile from stored bytes in two steps, deciphering the text and then mapping the
 * JSON onto a record. Text that the cipher rejects with a format error is tried as plain JSON;
 * another exception in either step marks the copy unreadable. No bytes at all leave it empty, with
 * a null profile.
 */
#include "services/CloudCopy.h"

#include "foundation/Encryptor.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/storage/Json.h"
#include "profile/PlayerData.h"

CloudCopy CloudCopy::Read(const std::vector<std::uint8_t>& bytes)
{
    CloudCopy copy;
    std::string text;
    text.reserve(bytes.size());
    for (auto byte : bytes)
        text.push_back(byte > 0x7F ? '?' : static_cast<char>(byte));
    if (text.empty())
    {
        engine::Log::Info("Read From Cloud: ");
        return copy;
    }
    std::string json;
    // Filled apart from the result, so a mapping that fails half-way hands out no partial record.
    auto profile = std::make_shared<PlayerData>();
    try
    {
        try
        {
            json = Encryptor::Decrypt(text);
        }
        catch (const engine::FormatError& e)
        {
            engine::Log::Info("FormatException Catched, possible old data format, pass Decryption. This "
                              "data will overwriten next saves");
            engine::Log::Info("{}", e.what());
            json = text;
        }
        engine::Log::Info("Read From Cloud: {}", json);
        engine::FromJson(json, *profile);
    }
    catch (const std::exception& e)
    {
        // A copy that does not decipher under our key or does not map onto the record.
        copy.kind = Kind::Unreadable;
        copy.reason = e.what();
        engine::Log::Warning("The cloud copy could not be read: {}", e.what());
        return copy;
    }
    copy.kind = Kind::Profile;
    copy.profile = std::move(profile);
    return copy;
}
