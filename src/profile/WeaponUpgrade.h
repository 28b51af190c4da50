#pragma once

#include <string>

/// The profile's record of one upgrade slot of a weapon.
class WeaponUpgrade
{
public:
    std::string Name;      ///< an upgrade name, unique within its weapon
    bool Attached = false; ///< fitted to the weapon; only a bought upgrade is ever fitted
    bool Has = false;      ///< bought

    template <class M>
    void Map(M& m)
    {
        m.Field("Name", Name);
        m.Field("Attached", Attached);
        m.Field("Has", Has);
    }
};
