/*
 * Turns animation names into integer ids at compile time, so that code can ask for an animation
 * without handling strings. Several ids are aliases of one another, which lets callers name the
 * occasion even where the same animation serves several. An id depends on the exact text of its
 * name, so a name changed here must also change in the skeletons.
 */
#pragma once

#include <array>

#include "engine/core/Names.h"

/// The ids of the animations that every fighter's skeleton has.
namespace zen::AnimationIndex {

inline constexpr int IDLE = HashName("basic/idle");
// These aliases equal IDLE, so comparing ids cannot tell an intro from standing still, and a
// switch with two of them as cases does not compile.
inline constexpr int INTRO = IDLE;
inline constexpr int IDLE_STAND = IDLE;
inline constexpr int PREPARE = IDLE;
inline constexpr int TRANSFORM = IDLE;

inline constexpr int CHARGE = IDLE;
// Every colour shares one id for now. Giving a colour its own animation means changing its line
// alone, while changing CHARGE moves all that still alias it.
inline constexpr int CHARGE_RED = CHARGE;
inline constexpr int CHARGE_BLUE = CHARGE;
inline constexpr int CHARGE_GREEN = CHARGE;
inline constexpr int CHARGE_YELLOW = CHARGE;
inline constexpr int CHARGE_PINK = CHARGE;
inline constexpr int CHARGE_ORANGE = CHARGE;
inline constexpr int CHARGE_PURPLE = CHARGE;

inline constexpr int BLOCK = HashName("basic/guard");
inline constexpr int BLOCK_SUCCESS = HashName("basic/guard_success");
inline constexpr int COUNTER = HashName("counter");
inline constexpr int COUNTER_PREPARE = HashName("counter_prepare");

inline constexpr int MOVE_FORWARD = HashName("basic/move_forward");
inline constexpr int MOVE_BACK = HashName("basic/move_backward");
inline constexpr int MOVE_UP = MOVE_FORWARD;
inline constexpr int MOVE_DOWN = MOVE_BACK;

inline constexpr int ATK_COMBO_0 = HashName("attack/rireruvoda/rireruvoda_attack_1");
inline constexpr int ATK_COMBO_1 = HashName("attack/rireruvoda/rireruvoda_attack_2");
inline constexpr int ATK_COMBO_2 = HashName("attack/rireruvoda/rireruvoda_attack_3");
inline constexpr int ATK_COMBO_3 = HashName("attack/rireruvoda/rireruvoda_attack_4");
// Both directions play the third blow of the combo, so a change to ATK_COMBO_2 changes them too.
inline constexpr int TELEPORT_ATK_FORWARD = ATK_COMBO_2;
inline constexpr int TELEPORT_ATK_BACK = ATK_COMBO_2;
inline constexpr int SUPER_ATK = HashName("basic_attack_05");

// The spelling "foward" is part of the hashed name. Correcting it here alone would give an id that
// no longer matches the animation.
inline constexpr int DASH_BLUE = HashName("fast_move_foward_blue");
inline constexpr int DASH_RED = HashName("fast_move_foward_red");
inline constexpr int DASH_GREEN = HashName("fast_move_foward_green");
inline constexpr int DASH_YELLOW = HashName("fast_move_foward_yellow");
inline constexpr int DASH_PURPLE = HashName("fast_move_foward_purple");
inline constexpr int DASH_ORANGE = HashName("fast_move_foward_orange");
inline constexpr int DASH_PINK = HashName("fast_move_foward_pink");
inline constexpr int SUPER_ATK_DASH = DASH_BLUE;

inline constexpr int NORMAL_SKILL_0 = HashName("skill_multi_fireball");
inline constexpr int NORMAL_SKILL_1 = HashName("skill_multi_fireball3");

// The hit ids are arrays, whose length is deduced from the names listed. Take an index from
// size(), as HIT_HARD has a single entry and HIT_NORMAL_0 has two.
inline constexpr std::array HIT_NORMAL_0{HashName("basic/hit_1"), HashName("basic/hit_2")};
inline constexpr std::array HIT_HARD{HashName("basic/hit_loop_1")};
inline constexpr int DEAD = HashName("basic/knockdown_1");
inline constexpr int VICTORY = HashName("menu/win");
inline constexpr int STUN = HashName("basic/stun");

inline constexpr int TELEPORT_HIDE = HashName("teleport_in");
inline constexpr int TELEPORT_PAIN = HashName("skill_ultimate_pain_phase_01");
inline constexpr int TELEPORT_SHOW = HashName("teleport_out");

}  // namespace zen::AnimationIndex
