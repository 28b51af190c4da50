#pragma once

#include <string>

/// Draws every PNG of `folder` (in name order) into labelled grids of up to forty, written beside
/// the folder as `<folder>.png`, or `<folder>_1.png`, `<folder>_2.png`... when there are more.
/// Needs a drawing context. Returns the number of pictures placed.
int WriteContactSheet(const std::string& folder);

/// Writes `label` over the foot of the PNG at `path`, in place (pictures named in the picture).
void LabelPicture(const std::string& path, const std::string& label);
