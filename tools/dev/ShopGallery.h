#pragma once

#include <string>

/// Renders labelled pictures of every kind of shop stand off screen into DIR/shops, for looking
/// at: the row of them from the front, from behind and from the side at dusk, and each close from
/// a three-quarter view. Returns the number of errors logged. Throws `engine::Exception` when no
/// drawing context can be made.
int WriteShopPictures(const std::string& dir);
