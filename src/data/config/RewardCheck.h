#pragma once

#include <string>
#include <string_view>

#include "data/RewardData.h"

namespace zen {

struct Data;
struct Reader;

/// Tells a reward that the game can't give: of a type that it has no way to pay, of a negative amount, or
/// naming a fighter that the roster lacks. Such a reward is reported once, where it is set, and becomes
/// nothing, so that whatever shows it shows no reward and the rest goes on.
class RewardCheck {
 public:
  /// Why `giver` ("the story") can't give it, or an empty text if it can.
  static std::string ProblemWith(const RewardData& reward, std::string_view giver);
  /// A reward of a table being read, written at `at`. `consequence` ends the report: "so day 3 gives none".
  static void Mend(RewardData& reward, std::string_view giver, const Data& at, Reader& reader,
                   std::string_view consequence);
  /// A reward set in code, at the place that `where` names.
  static void Mend(RewardData& reward, std::string_view giver, std::string_view where);
};

}  // namespace zen
