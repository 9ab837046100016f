#pragma once

namespace game {

// The index of the walk's next way point on a route of COUNT points: a random one, or the one after
// NEXT (from the first again when LOOP). CURRENT becomes the point being left and NEXT the answer.
// -1 (nothing changed) when the route is empty or ends here.
int NextWayPointIndex(int count, bool random, bool loop, int& current, int& next);

}  // namespace game
