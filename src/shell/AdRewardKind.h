#pragma once
// The reward a rewarded video pays, kept pending in the hub from the offer until a video closes.
// The values are stored as numbers (0 = none pending); any value outside 1..10 pays nothing.

#include <cstdint>

enum class AdRewardKind : int32_t {
    None = 0,
    MaxEnergy = 1,        // max-energy panel
    UnlockStep = 2,       // unlock-step panel, pays UiManager::keji
    Gift = 3,             // gift pop-up
    OfflineEarnings = 4,  // offline-earnings pop-up, pays ten times UiManager::Tim
    BuildStep = 5,        // build-step confirmation panel
    ToolLevel = 6,        // tool-enhancement panel
    TalentLevel = 7,      // study panel
    TripLoot = 8,         // companion-trip panel
    PackCapacity = 9,     // pack panel
    CapsuleDraws = 10,    // capsule-draw panel
};
