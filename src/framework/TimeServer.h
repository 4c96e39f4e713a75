#pragma once

#include <string>
#include <vector>

#include "framework/Singleton.h"
#include "framework/Utility.h"

namespace zen::Quillon {

struct TimerServerFormat {
  enum class TimeType { Second, Tick, FileTime };

  std::string ServerURL;
  std::string TimeField;
  TimeType SecondTypeFormat = TimeType::Second;

  void Describe(Fields& fields) {
    fields("ServerURL", ServerURL)("TimeField", TimeField)("SecondTypeFormat", SecondTypeFormat);
  }
};

/// The clock that the daily reset trusts. It is the device's: the listed servers are never asked.
class TimeServer final : public ManualSingletonMono<TimeServer> {
 public:
  void Describe(Fields& fields) override;

  bool IsServerTime() const { return true; }
  DateTime CurrentDateTime() const { return Utility::GetCurrentTime(); }

 private:
  std::vector<TimerServerFormat> mServerInfo;
};

}  // namespace zen::Quillon

namespace zen {
using Quillon::TimeServer;
}
