/*
 * Drops a copy of the source sprite every few frames and fades the row of copies by age. Update
 * makes the parts and colours them, while a routine started for each part retires one after
 * destroyFrame frames. Retired parts are switched off and kept in mSpareParts, from which MakePart
 * draws before it instantiates more.
 */
#include "fight/effects/GhostEffect.h"

#include "engine/render/SpriteRenderer.h"

namespace zen {

ZEN_REGISTER(GhostEffect);

void GhostEffect::Need(Needs& needs) { needs.Carries<SpriteRenderer>("ghostTemplate", ghostTemplate.Get()); }

void GhostEffect::Describe(Fields& fields) {
  fields("ghostTemplate", ghostTemplate)("spriteRenderer", spriteRenderer)("color", color);
  fields("isActive", isActive)("destroyFrame", destroyFrame);
}

void GhostEffect::Update() {
  if (Time::Scale() == 0 || !isActive) return;
  // The count runs 2, 1, 0 and a part is made at 0, so one appears every third frame.
  if (frameSpawm-- <= 0) {
    MakePart();
    frameSpawm = kFramesBetweenParts;
  }
  ColorParts();
}

void GhostEffect::OnDisable() {
  // The routines must stop before the list is emptied, as each would later retire a part from an
  // empty list.
  StopAllRoutines();
  while (!ghostList.empty()) RetireOldestPart();
}

void GhostEffect::OnDestroy() {
  for (const auto& part : mSpareParts) {
    if (part) Destroy(&part->Self());
  }
}

void GhostEffect::RunGhostFx(Color tint) {
  isActive = true;
  color = tint;
  alpha = tint.a;
}

void GhostEffect::SetSprSortingOrder(int order) { spriteRenderer->sortingOrder = order; }

void GhostEffect::MakePart() {
  if (mSpareParts.empty()) mSpareParts.emplace_back(Instantiate(*ghostTemplate)->Get<SpriteRenderer>());
  SpriteRenderer& part = *ghostList.emplace_back(mSpareParts.back());
  mSpareParts.pop_back();

  const Object& source = spriteRenderer->Self();
  part.SetPosition(source.Position());
  part.Self().SetScale(source.Scale());
  part.Self().SetAngle(source.Angle());
  part.sprite = spriteRenderer->sprite;
  part.sortingOrder = spriteRenderer->sortingOrder;
  part.flipX = Self().Scale().x < 0;
  part.SetActive(true);
  StartRoutine(CRPartLife());
}

void GhostEffect::ColorParts() {
  const auto count = static_cast<float>(ghostList.size());
  // Four parts get 0, 0.25, 0.5 and 0.75 of the alpha, from oldest to newest.
  for (float rank = 0; const auto& part : ghostList) part->color = color.WithAlpha(alpha * rank++ / count);
}

Routine GhostEffect::CRPartLife() {
  for (int frame = 0; frame < destroyFrame; ++frame) co_await NextFrame();
  // The routine need not know its own part: parts start in list order and wait equally long, so
  // the oldest is the one due.
  RetireOldestPart();
}

void GhostEffect::RetireOldestPart() {
  if (const auto& part = ghostList.front()) {
    part->SetActive(false);
    mSpareParts.push_back(part);
  }
  ghostList.erase(ghostList.begin());
}

}  // namespace zen
