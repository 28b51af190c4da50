#pragma once

#include "platform/core/Component.h"

namespace engine
{

/// The ears of the scene, usually on the camera: 3D sounds are placed relative to its
/// transform. When several are enabled the first enabled one hears; with none, the ears sit
/// at the origin looking along +Z.
class AudioListener : public Component
{
public:
    ~AudioListener() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
