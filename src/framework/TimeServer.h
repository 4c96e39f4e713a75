#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/Singleton.h"
#include "framework/Utility.h"

namespace zen::Quillon {

struct TimerServerFormat {
  /// Seconds since 1970, or tenths of a microsecond since the year 1 or since 1601.
  enum class TimeType { Second, Tick, FileTime };

  std::string ServerURL;
  /// The member of the JSON reply that holds the time, as a whole number.
  std::string TimeField;
  TimeType SecondTypeFormat = TimeType::Second;

  void Describe(Fields& fields) {
    fields("ServerURL", ServerURL)("TimeField", TimeField)("SecondTypeFormat", SecondTypeFormat);
  }
};

/// The clock that the daily reset trusts. It is the device's: the game never asks the listed servers.
class TimeServer final : public ManualSingletonMono<TimeServer> {
 public:
  void Describe(Fields& fields) override;
  void Update() override;

  bool IsServerTime() const { return true; }
  DateTime CurrentDateTime() const { return Utility::GetCurrentTime(); }
  /// Sets the servers' clock, not the device's.
  void SetCurrentDateTime(DateTime time) { _CurrentDateTime = time; }

  /// Asks the servers in turn until one tells the time, and reports each that fails.
  Routine CRRequestTime();
  /// How many seconds the server that answered was ahead of the device.
  std::optional<double> OffsetTime() const {
    return mIsTimeUpdated ? std::optional(mOffsetTime) : std::nullopt;
  }

 private:
  std::vector<TimerServerFormat> mServerInfo;
  int mCurrentServerIndex = 0;
  bool mIsTimeUpdated = false;
  double mOffsetTime = 0;
  /// `_CurrentDateTime` came from a server, and runs on from there.
  bool mIsServerTime = false;
  /// The device's time when the server answered.
  DateTime mBeginDefaultTime;
  DateTime _CurrentDateTime;
};

}  // namespace zen::Quillon

namespace zen {
using Quillon::TimeServer;
}
