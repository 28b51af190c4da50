#pragma once

#include <string>

/// Renders labelled pictures of the two sentry turrets off screen into DIR/sentries, for
/// looking at: each kind at 3 m from the front and three-quarter, firing at a zombie, and both
/// at 15 m. Returns the number of errors logged. Throws `engine::Exception` when no drawing
/// context can be made.
int WriteSentryPictures(const std::string& dir);
