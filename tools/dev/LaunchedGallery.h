#pragma once

#include <string>

/// Renders labelled pictures of what the launchers fire and the placed charges off screen into
/// DIR/launched, for looking at: the three launcher grenades, the three rockets with folded and
/// open fins, a rocket in flight with its trail, the C4 charge and the claymore, armed and not.
/// Returns the number of errors logged. Throws `engine::Exception` when no drawing context can
/// be made.
int WriteLaunchedPictures(const std::string& dir);
