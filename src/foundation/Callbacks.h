#pragma once

#include <functional>

namespace TessarokGame::Callbacks
{

/// Called once by the receiver when a later operation (a fade, a dialog, a cloud request, an
/// advert) is done. An empty function stands for "no callback".
using VoidCallback = std::function<void()>;
/// Called once with true when the player confirmed.
using BoolCallback = std::function<void(bool)>;

} // namespace TessarokGame::Callbacks
