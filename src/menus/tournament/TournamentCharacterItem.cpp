/*
 * Draws one entrant of the tournament and its way up the bracket. LinkLine climbs the parents of
 * StartLine once and keeps the images grouped by round, each group being some lines and the node
 * they lead to. ClearPath resets that whole path, and UpdateUI lights it as far as WinCount
 * reaches. Entrants whose climbs meet share the images above that point, so clear all of them
 * before lighting any.
 */
#include "menus/tournament/TournamentCharacterItem.h"

#include "data/GlobalInfo.h"
#include "data/TournamentManager.h"
#include "data/config/ConfigDataManager.h"
#include "engine/anim/Portrait.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace zen {
namespace {

constexpr float kLostAlpha = 0.5F;

// The order matters: each value is an index into TournamentNodeStatus.
enum class NodeStatus { NotReached, Reached, LostAt };

const Sprite* SpriteOf(NodeStatus status) {
  return GlobalInfo::I()->TournamentNodeStatus.at(IndexOf(status));
}

}  // namespace

ZEN_REGISTER(TournamentCharacterItem);

void TournamentCharacterItem::Describe(Fields& fields) {
  fields("ItemBG", ItemBG)("AvatarBackground", AvatarBackground)("FighterAvatar", FighterAvatar);
  fields("LostImage", LostImage)("PlayerMark", PlayerMark)("FighterName", FighterName);
  fields("StartLine", StartLine);
}

/// Each node on the entrant's way up the bracket shows how far it got.
void TournamentCharacterItem::Need(Needs& needs) {
  // Makes the same climb as LinkLine, ending at the first parent without an Image. LinkLine takes
  // each node's Image, and the drawing code uses it unchecked.
  for (const Object* piece = StartLine; piece && piece->Get<Image>(); piece = piece->Parent()) {
    const Ref<Object> node = piece->FindChild("MatchStatusIcon");
    if (node && !node->Get<Image>()) {
      needs.Fail("the bracket's node '{}' needs an Image", node->Path());
      return;
    }
  }
}

void TournamentCharacterItem::Awake() { FighterAvatar->Self().Parent()->SetActive(false); }

void TournamentCharacterItem::SetFighter(int id, bool isPlayer) {
  PlayerMark->SetActive(isPlayer);
  // The player mark is set above this return, so it can change while the fighter stays the same.
  // The rest is skipped for an unchanged id.
  if (std::exchange(CharacterIds[0], id) == id) return;
  const ConfigFighterRecord* const fighter = ConfigDataManager::configFighter->GetRecord(id);
  // An id without a record hides the avatar and blanks the name.
  FighterAvatar->Self().Parent()->SetActive(fighter != nullptr);
  FighterName->SetText(fighter ? fighter->name : "");
  if (!fighter) return;
  FighterAvatar->SetSkin(fighter->avatar_SelectFighter);
  AvatarBackground->color = fighter->BackgroundColor;
}

void TournamentCharacterItem::ClearPath() {
  for (const Segment& segment : LinkLine()) {
    for (Image* line : segment.lines) line->color = GlobalInfo::I()->TournamentLoseColor;
    segment.node->sprite = SpriteOf(NodeStatus::NotReached);
  }
}

void TournamentCharacterItem::UpdateUI() {
  // An entrant still in the running has won as many rounds as have passed. With the current round
  // at 2, two wins mean alive and one means out.
  const bool alive = WinCount == TournamentManager::I()->CurrentRound();
  const Material material = alive ? Material{} : GlobalInfo::I()->GreyMaterial;
  material.ApplyTo(*FighterAvatar);
  material.ApplyTo(*AvatarBackground);
  LostImage->SetActive(!alive);
  ItemBG->color.a = FighterName->color.a = alive ? 1 : kLostAlpha;

  const std::vector<Segment>& path = LinkLine();
  // Includes the round at WinCount itself, the one being played or lost. With 2 wins, rounds 0 to
  // 2 are lit: 0 and 1 as reached, and 2 as reached if alive or as lost if not. The size test
  // stops it at the top of the bracket.
  for (int round = 0; round < std::ssize(path) && round <= WinCount; ++round) {
    for (Image* line : path[round].lines) line->color = GlobalInfo::I()->TournamentWinColor;
    path[round].node->sprite = SpriteOf(round < WinCount || alive ? NodeStatus::Reached : NodeStatus::LostAt);
  }
}

const std::vector<TournamentCharacterItem::Segment>& TournamentCharacterItem::LinkLine() {
  // The climb is made once, so the bracket's hierarchy must not change afterwards.
  if (!mLinkLine.empty()) return mLinkLine;
  std::vector<Ref<Image>> lines;
  for (const Object* piece = StartLine; piece && piece->Get<Image>(); piece = piece->Parent()) {
    if (const Object* node = piece->FindChild("MatchStatusIcon")) {
      // Hands over the lines gathered so far and starts afresh. The piece that carries the node is
      // added after this, so it belongs to the next round's lines.
      mLinkLine.push_back({std::exchange(lines, {}), node->Get<Image>()});
    }
    lines.emplace_back(piece->Get<Image>());
  }
  // The topmost image is the champion's node.
  if (!lines.empty()) mLinkLine.push_back({{lines.begin(), lines.end() - 1}, lines.back()});
  return mLinkLine;
}

}  // namespace zen
