/*
 * Checks the text encryption used with a pass phrase: output lengths, round trips, dependence on
 * the phrase, and the errors for bad input. The phrase is shared static state, so the fixture sets
 * it before each test and clears it afterwards; a test may replace or clear it in between.
 */
#include "foundation/Encryptor.h"
#include "platform/core/Errors.h"

#include <gtest/gtest.h>

namespace
{
class EncryptorTest : public testing::Test
{
protected:
    void SetUp() override { Encryptor::SetPassPhrase("TestPassPhrase123"); }
    void TearDown() override { Encryptor::ClearPassPhrase(); }
};
} // namespace

TEST_F(EncryptorTest, CipherTextLengthsFollowTheBlockPadding)
{
    const std::string empty = Encryptor::Encrypt("");
    // Base64 turns every 3 bytes, or part of 3, into 4 characters: 8 bytes give 12, and the 16
    // bytes below give 24.
    EXPECT_EQ(empty.size(), 12u); // one block of padding
    EXPECT_EQ(Encryptor::Decrypt(empty), "");
    EXPECT_EQ(Encryptor::Encrypt("12345678").size(), 24u); // 16 bytes: a whole block of padding more
}

TEST_F(EncryptorTest, TextRoundTripsAndTheSameTextGivesTheSameLine)
{
    const std::string json = R"({"cash":1234,"equipment":{"primaryWeapon":"Colt9mmSMG"},"weapons":[]})";
    const std::string line = Encryptor::Encrypt(json);
    EXPECT_EQ(line.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(Encryptor::Decrypt(line), json);
    // Equal text gives equal output under one phrase, so nothing random goes into the line.
    EXPECT_EQ(Encryptor::Encrypt(json), line);
    // Characters outside ASCII are lost, one question mark for each character and not for each
    // byte: the two-byte and the three-byte one both become a single mark.
    EXPECT_EQ(Encryptor::Decrypt(Encryptor::Encrypt("caf\xC3\xA9 \xED\x95\x9C")), "caf? ?");
}

TEST_F(EncryptorTest, TheKeyComesFromThePassPhrase)
{
    const std::string line = Encryptor::Encrypt("some profile text");
    // Differs from the fixture's phrase in the last character alone.
    Encryptor::SetPassPhrase("TestPassPhrase124");
    EXPECT_NE(Encryptor::Encrypt("some profile text"), line);
    EXPECT_THROW(Encryptor::Decrypt(line), engine::CryptoError);
}

TEST_F(EncryptorTest, DecryptRefusesWhatItDidNotMake)
{
    EXPECT_THROW(Encryptor::Decrypt("{\"cash\":1}"), engine::FormatError); // not Base64
    EXPECT_THROW(Encryptor::Decrypt("QUJDREU="), engine::CryptoError);     // 5 bytes: no whole block
}

TEST_F(EncryptorTest, PassPhraseMustBe17PrintableAsciiCharactersAndIsNeverShown)
{
    // The first two have 16 and 18 characters, one off the required 17 on either side; the third
    // has 17 but holds a tab.
    for (const std::string bad :
         {"TestPassPhrase12", "TestPassPhrase1234", "TestPass\tPhrase12", "TestPassPhr\xC3\xA9se1"})
    {
        try
        {
            Encryptor::SetPassPhrase(bad);
            ADD_FAILURE() << "accepted a bad pass phrase";
        }
        catch (const engine::FormatError& e)
        {
            // All four inputs begin with this text, so finding it would mean the message quotes
            // the phrase.
            EXPECT_EQ(std::string(e.what()).find("TestPass"), std::string::npos) << e.what();
        }
    }
    // 3 + 14 = 17 characters, with space and tilde as the two ends of the printable ASCII range.
    EXPECT_NO_THROW(Encryptor::SetPassPhrase(" !~TestPassPhrase"));
}

TEST_F(EncryptorTest, UseWithoutAPassPhraseIsAnError)
{
    Encryptor::ClearPassPhrase();
    EXPECT_THROW(Encryptor::Encrypt("x"), engine::Exception);
}
