#pragma once

#include <string>

/// Draws every PNG of `folder` (in name order) into one labelled grid, written beside the folder
/// as `<folder>.png`. Needs a drawing context. Returns the number of pictures placed.
int WriteContactSheet(const std::string& folder);

/// Writes `label` over the foot of the PNG at `path`, in place (pictures named in the picture).
void LabelPicture(const std::string& path, const std::string& label);
