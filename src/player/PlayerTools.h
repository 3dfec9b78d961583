#pragma once
// The player's helpers of Tools that the world code calls.

namespace eng {
class Object;
}
struct Toil;

namespace Tools {
// The first Toil row whose NpcId is `npcId` (a WorldNpc Id), or nullptr.
const ::Toil* PlayerToolsInteraction(int npcId);
// Makes the player figure for the opening cutscene at (x, y, z) and stores it in the hub.
eng::Object* PlayerDz(float x, float y, float z);
}  // namespace Tools
