#pragma once

#include <string>

/// Renders labelled pictures of the zombies and the island off screen, for looking at:
///
///     DIR/zombies   each zombie from the front and three-quarter at 3 m and at 20 m, the
///                   brute's roar and charge, the line-ups of the plain zombies and of the
///                   mutants at 20 m and 30 m, and strips of the poses of every clip
///     DIR/scenes    the island from the player start and six other places (the pier, the
///                   surf, a doorway, the lookout, inside a hut, above), at quality levels 1
///                   and 3
///
/// Also measures the island's frame at quality 2 from the player start, with a crowd in view
/// and with a wave of thirty-two, and prints it. Throws `engine::Exception` when no drawing context can be
/// made.
void WriteZombieAndMapPictures(const std::string& dir);

/// Only the pictures of DIR/zombies.
void WriteZombiePictures(const std::string& dir);
