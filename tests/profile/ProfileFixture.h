#pragma once

#include "foundation/Encryptor.h"
#include "platform/core/Log.h"
#include "profile/ProfileStore.h"

#include <gtest/gtest.h>

/// A pass phrase for the profile's cipher and a fresh store profile for each test.
class ProfileTest : public testing::Test
{
protected:
    static constexpr const char* PassPhrase = "TestPassPhrase123";

    void SetUp() override
    {
        Encryptor::SetPassPhrase(PassPhrase);
        ProfileStore::ResetSavedData();
        engine::Log::ResetCounters();
    }
    void TearDown() override
    {
        Encryptor::ClearPassPhrase();
        ProfileStore::ResetSavedData();
    }
};
