#pragma once

namespace engine
{

/// Raises glibc's trim and mmap thresholds so that the software rasteriser's large per-frame
/// buffers are reused instead of mapped and unmapped each frame (about 4x faster drawing
/// without a GPU). Call once at start, before the window opens.
void TuneAllocator();

} // namespace engine
