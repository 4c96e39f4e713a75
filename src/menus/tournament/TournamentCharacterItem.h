#pragma once

#include <vector>

#include "framework/ui/BaseUIComp.h"

namespace zen {

class Image;
class Label;
class Portrait;

/// One entrant of the bracket, with its path to the cup. That path is `StartLine` and the images above it in
/// the hierarchy; a match is decided wherever one of them has a child named "MatchStatusIcon".
class TournamentCharacterItem final : public BaseUIComp {
 public:
  void Describe(Fields& fields) override;
  void Need(Needs& needs) override;
  void Awake() override;

  void SetFighter(int id, bool isPlayer);
  /// Paths share their later pieces, so every entry is cleared before any is painted.
  void ClearPath();
  void UpdateUI();

  /// One id; -1 until the entry is filled.
  std::vector<int> CharacterIds{-1};
  int WinCount = 0;

 private:
  /// The lines that lead to one node.
  struct Segment {
    std::vector<Ref<Image>> lines;
    Ref<Image> node;
  };

  const std::vector<Segment>& LinkLine();

  Ref<Image> ItemBG;
  Ref<Image> AvatarBackground;
  Ref<Portrait> FighterAvatar;
  Ref<Object> LostImage;
  Ref<Object> PlayerMark;
  Ref<Label> FighterName;
  Ref<Object> StartLine;

  std::vector<Segment> mLinkLine;
};

}  // namespace zen
