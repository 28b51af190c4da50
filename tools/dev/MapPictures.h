#pragma once

#include <string>

/// Renders the new-game screen's map pictures (`Map<Name>.png`, 960x540) from the maps
/// themselves into `dir`; returns the number of errors logged.
int WriteMapPictures(const std::string& dir);
