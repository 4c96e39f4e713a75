/*
 * Supplies a small skeleton, its animations and two skins as in-memory assets, so that tests can
 * work out positions by hand. The constructor adds the files, which refer to one another by name,
 * before a test spawns a puppet from them.
 */
#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "support/WorldTest.h"

namespace zen {

/// A world with the skeleton "stick": a body with one arm of two bones, each 10 long, hanging from (0, 30).
class PuppetTest : public WorldTest {
 protected:
  static constexpr const char* kMoves = R"(
poses:
  rest: {at: [0, 30]}
animations:
  slide: {fade: 0, events: [[0, step], [0.5, step]], keys: [[0, rest], [1, {at: [100, 30]}, Linear]]}
  stand: {fade: 0.2, keys: [[0, rest], [0.4, rest]]}
  flip: {fade: 0, keys: [[0, rest], [0.2, {turn: 360}]]}
)";

  PuppetTest() {
    // At rest the hand is at (0, 10), which is 30 - 10 - 10, and the grip 1 below it at (0, 9).
    Assets::AddFile("skeletons/stick.yaml", R"(
bones:
  - {name: body, at: [0, 30]}
  - {name: upper, parent: body}
  - {name: lower, parent: upper, at: [0, -10]}
  - {name: hand, parent: lower, at: [0, -10]}
  - {name: cape, parent: body, trails: {swing: 40}}
slots: [{name: body, bone: body, piece: coat}, {name: hand, bone: hand, piece: glove}]
limbs: {arm: {bones: [upper, lower, hand], bend: 1}}
mounts: {grip: {bone: hand, at: [0, -1]}}
events: {step: {int: 3, float: 0.5, string: left}}
animations: [moves]
)");
    Assets::AddFile("moves.yaml", kMoves);
    Assets::AddFile("art/block.svg", R"(<svg viewBox="-1 -1 2 2"><path d="M-1-1h2v2h-2z"/></svg>)");
    Assets::AddFile("skins/plain.yaml", "pieces: {coat: block, glove: block}");
    // Names the same mount as the skeleton but 7 below the hand, so the two can be told apart.
    Assets::AddFile("skins/armed.yaml", "mounts: {grip: {bone: hand, at: [0, -7]}}");
  }

  /// `more` continues the puppet's template.
  SkeletonAnimation& SpawnPuppet(const std::string& more = "") {
    // The text added follows a line break, so it must begin with a top-level key of the template.
    return *Spawn("SkeletonAnimation: {skeleton: stick, skin: plain}\n" + more).Get<SkeletonAnimation>();
  }
};

}  // namespace zen
