#pragma once
// Where held and worn models hang on a figure's body, as child paths below the body's root. Every
// outfit's model must have all three, or what the figure holds or wears has nowhere to go.

namespace BonePaths {
inline constexpr const char* kWeaponRig =
    "character/bone_crotch/bone_body/bone_arm_right_01/bone_arm_right_02/bone_arm_right_03/"
    "bone_arm_right_04/hang_arm_right";
inline constexpr const char* kWeaponLeft =
    "character/bone_crotch/bone_body/bone_arm_left_01/bone_arm_left_02/bone_arm_left_03/"
    "bone_arm_left_04/hang_arm_left";
inline constexpr const char* kBackObj = "character/bone_crotch/bone_body/hang_back";
}  // namespace BonePaths
