#pragma once

namespace engine
{

/// Whether a drawing context lives, and which one. GPU objects made lazily (mesh buffers,
/// generated textures) remember the generation they were made in: they are freed only while
/// that context still lives, and made again when a later context draws them.
class GraphicsContext
{
public:
    static bool Alive();
    /// Counts the contexts opened in this process; 0 before the first.
    static int Generation();

    // Called by the window.
    static void Opened();
    static void Closed();
};

} // namespace engine
