#pragma once

// An animation file has named poses (see PoseDraft.h), which later files may use too, and animations:
//
//   poses:
//     jab: {from: stance, at: [20, 94], farArm: [88, 92]}
//   animations:
//     attack/jab:
//       fade: 0.04                   seconds over which the pose before gives way; 0.08 unless given
//       events: [[0.15, hit]]        each is declared by the skeleton
//       smears: [[farForearm, 0.08, 0.15]]   arcs left in the air; in a loop, one may begin before 0
//       keys:
//         - [0, stance]
//         - [0.15, jab, OutQuart]    the ease shapes the way to this key; InOutSine unless given
//         - [0.4, {from: stance, torso: -9}]
//     attack/poke: attack/jab        another name for the same movement
//
// An animation lasts until its last key. Whether it loops is up to whoever plays it.

#include <span>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"

namespace zen {

/// `files` are resource paths. An animation that can't be read is reported and left out.
std::vector<Animation> ReadAnimations(const Skeleton& skeleton, std::span<const std::string> files,
                                      Reader& reader);

}  // namespace zen
