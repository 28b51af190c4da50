#pragma once

/// The model that an ejected cartridge case shows.
enum class CaseType
{
    Pistol = 0,
    Rifle = 1,
    Shell = 2,
    XM25Grenade = 3
};
