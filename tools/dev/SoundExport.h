#pragma once

#include <string>

/// Writes every sound of the content (or those whose name starts with `prefix`) as a 32-bit
/// float WAV into `dir`, for listening and measuring; prints one line per sound with its
/// length and peak. Returns the number of sounds whose peak reaches full scale.
int ExportSounds(const std::string& dir, const std::string& prefix);
