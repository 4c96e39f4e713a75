/*
 * Decides whether a tracked event also yields a limited one. `Build` must succeed once the fields
 * are filled: it turns the operator into `compareType` and the value text into lists, which
 * `ProcessEvent` then relies on unchecked. `ProcessEvent` does not look at `eventName`, so
 * matching the event itself is up to the caller.
 */
#include "services/analytics/CustomRuleEvent.h"

#include "engine/core/Text.h"

namespace zen::Quillon::Analytics {
namespace {

// In the order of eCompareType.
constexpr std::array<std::string_view, 8> kOperators{"", "=", ">", "<", ">=", "<=", "><", "<>"};

}  // namespace

void CustomRuleEvent::Describe(Fields& fields) {
  fields("eventName", eventName)("paramName", paramName)("paramValue", paramValue);
  fields("comparisonMethod", comparisonMethod)("limitedEventName", limitedEventName);
}

bool CustomRuleEvent::Build() {
  if (eventName.empty() || limitedEventName.empty()) return false;
  // No comparison is needed here: `compareType` stays `None`, and `Matches` asks at most whether
  // the parameter is present.
  if (paramName.empty() || paramValue.empty()) return true;

  const auto* const method = std::ranges::find(kOperators, comparisonMethod);
  // An empty operator would match the table's first entry, which stands for `None`, so it is
  // refused separately.
  if (comparisonMethod.empty() || method == kOperators.end()) return false;
  // The position in the table is the enum's value: ">=" is at index 4, which is `Equal_More`.
  compareType = static_cast<eCompareType>(method - kOperators.begin());
  stringValueList = Split(paramValue, ';');
  if (compareType == eCompareType::Equal) return true;

  // Text that can't be parsed gives an empty list, which both size checks below refuse.
  intValueList = ParseIntegers(paramValue, ';').value_or(std::vector<int>{});
  std::ranges::sort(intValueList);
  const bool isRange = compareType == eCompareType::Inside || compareType == eCompareType::Outside;
  return isRange ? intValueList.size() == 2 : !intValueList.empty();
}

std::optional<std::string> CustomRuleEvent::ProcessEvent(const EventParams& parameters) const {
  return Matches(parameters) ? std::optional(limitedEventName) : std::nullopt;
}

bool CustomRuleEvent::Matches(const EventParams& parameters) const {
  if (paramName.empty()) return true;
  const EventValue* const value = parameters.Find(paramName);
  if (!value || compareType == eCompareType::None) return value != nullptr;
  const std::string text = ToText(*value);
  // Equality compares text, so it works for values that aren't numbers; the other operators need
  // an integer.
  if (compareType == eCompareType::Equal) return std::ranges::count(stringValueList, text) > 0;
  const std::optional<int> number = ParseInteger(text);
  return number && Compare(*number);
}

// Passing any one of the listed values is passing the easiest of them.
bool CustomRuleEvent::Compare(int value) const {
  // `Build` sorted the list and made sure it isn't empty. With "20;5", low is 5 and high is 20:
  // "more" passes from 6, "less" up to 19. As a range, 6 to 19 is inside, while 5 and 20 are
  // neither inside nor outside.
  const int low = intValueList.front();
  const int high = intValueList.back();
  switch (compareType) {
    case eCompareType::More: return value > low;
    case eCompareType::Less: return value < high;
    case eCompareType::Equal_More: return value >= low;
    case eCompareType::Equal_Less: return value <= high;
    case eCompareType::Inside: return value > low && value < high;
    case eCompareType::Outside: return value < low || value > high;
    default: return false;
  }
}

}  // namespace zen::Quillon::Analytics
