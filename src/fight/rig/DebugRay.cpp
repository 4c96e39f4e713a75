/*
 * Redraws a line on each update from its own position along the fighter's aim, 100 units long if
 * that direction has unit length.
 */
#include "fight/rig/DebugRay.h"

#include "engine/render/LineRenderer.h"
#include "fight/fighter/BaseCharacter.h"

namespace zen {
namespace {

constexpr float kLength = 100;

}  // namespace

ZEN_REGISTER(DebugRay);

void DebugRay::Describe(Fields& fields) { fields("parent", parent); }

void DebugRay::Start() {
  // A line renderer already on the object is reused.
  mLine = Self().GetOrAdd<LineRenderer>();
  mLine->SetColor(Color::Rgb(0xFF0000));
}

void DebugRay::Update() { mLine->SetEnds(Position(), Position() + parent->GetOpDirection() * kLength); }

}  // namespace zen
