/*
 * Proves that the guide's example works as written: its three YAML blocks become a skin, a
 * character file and an addition to the fighter table, and fighter 31 is then chosen and fought
 * with. The blocks are used by position, so their order in the guide matters, and they are added
 * before BootVeteran.
 */
#include "support/FightTest.h"

namespace zen {
namespace {

// Returns the text between each opening fence and the next closing one; a block that is never
// closed runs to the end of the page.
std::vector<std::string> YamlBlocks(const std::string& page) {
  constexpr std::string_view kOpening = "```yaml\n";
  std::vector<std::string> blocks;
  for (auto start = page.find(kOpening); start != std::string::npos; start = page.find(kOpening, start)) {
    start += kOpening.size();
    blocks.push_back(page.substr(start, page.find("```", start) - start));
  }
  return blocks;
}

using ContentTest = FightTest;

TEST_F(ContentTest, TheFighterFromTheGuideCanBeChosenAndFights) {
  Game();
  const std::vector<std::string> blocks = YamlBlocks(Assets::ReadFile("../docs/content.md").value());
  ASSERT_EQ(blocks.size(), 3);
  Assets::AddFile("skins/Marrow.yaml", blocks[0]);
  Assets::AddFile("CharacterInfo/Marrow.yaml", blocks[1]);
  Assets::AddFile("DataTable/ConfigFighter.yaml",
                  *Assets::ReadFile("DataTable/ConfigFighter.yaml") + blocks[2]);
  BootVeteran({{"LastSelectFighters", {31}}, {"CurrentGameMode", 0}});

  EXPECT_THAT(Play("until MainMenu\npush ChooseFighter\nwait 1\nstate")["texts"].ToJson(),
              testing::HasSubstr("Marrow"));
  StartFight("TRAINING", 31);
  EXPECT_EQ(Player().maxHP(), 1100);
  Play("press ULTIMATE\nwait 6");
  EXPECT_LT(Npc().HP(), Npc().maxHP() - 150);
}

}  // namespace
}  // namespace zen
