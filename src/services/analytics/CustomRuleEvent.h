#pragma once

#include <optional>

#include "engine/core/Fields.h"
#include "services/analytics/EventParams.h"

namespace zen::Quillon::Analytics {

/// A rule from remote configuration that derives a limited event from a tracked one.
class CustomRuleEvent {
 public:
  enum class eCompareType { None, Equal, More, Less, Equal_More, Equal_Less, Inside, Outside };

  void Describe(Fields& fields);
  /// False if the rule makes no sense.
  bool Build();
  /// The limited event to send, if the rule fires.
  std::optional<std::string> ProcessEvent(const EventParams& parameters) const;

  std::string eventName;
  /// Empty: the rule fires on the event alone.
  std::string paramName;
  /// Values separated by ';'. Empty: the rule fires when the parameter is present.
  std::string paramValue;
  std::string comparisonMethod;
  std::string limitedEventName;

 private:
  bool Matches(const EventParams& parameters) const;
  bool Compare(int value) const;

  eCompareType compareType = eCompareType::None;
  std::vector<int> intValueList;
  std::vector<std::string> stringValueList;
};

}  // namespace zen::Quillon::Analytics
