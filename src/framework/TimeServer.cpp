/*
 * Asks the configured servers one after another, turns the number in the first usable JSON reply
 * into a moment, and keeps that as a clock which Update moves on by frame time. Before a server
 * has answered, Update leaves that clock alone. CurrentDateTime doesn't read it and stays with the
 * device's time.
 */
#include "framework/TimeServer.h"

#include "engine/core/Text.h"
#include "services/HttpTransfer.h"
#include "services/analytics/TrackingManager.h"

namespace zen::Quillon {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
/// From the year 1 to 1601.
constexpr std::int64_t kTicksBeforeFileTime = 504'911'232'000'000'000;
/// From 1970 to the year 10000.
constexpr std::int64_t kMaxSeconds = 253'402'300'800;

std::optional<DateTime> ToDateTime(std::int64_t count, TimerServerFormat::TimeType type) {
  using enum TimerServerFormat::TimeType;
  // The upper bound comes before the multiplication below, which a huge count would overflow.
  if (count < 0 || (type == Second && count >= kMaxSeconds)) return std::nullopt;
  // DateTime{} is 1970, so 0 seconds becomes the file time 116,444,736,000,000,000.
  if (type == Second) count = count * kTicksPerSecond + Utility::ToFileTime(DateTime{});
  // A moment before 1601 turns negative here, and FromFileTime then rejects it.
  if (type == Tick) count -= kTicksBeforeFileTime;
  return Utility::FromFileTime(count);
}

// A failed request, bad JSON, a missing field and a number out of range all end as nothing, which
// sends the caller to the next server.
std::optional<DateTime> TimeIn(const HttpResponse& response, const TimerServerFormat& format) {
  std::string ignored;
  const auto reply = response.Ok() ? Data::ParseJson(response.body, {}, ignored) : std::nullopt;
  const Data* const field = reply ? reply->Find(format.TimeField) : nullptr;
  const auto count = field ? ParseInteger<std::int64_t>(field->text) : std::nullopt;
  return count ? ToDateTime(*count, format.SecondTypeFormat) : std::nullopt;
}

}  // namespace

ZEN_REGISTER(TimeServer);

void TimeServer::Describe(Fields& fields) { fields("mServerInfo", mServerInfo); }

void TimeServer::Update() {
  if (!mIsServerTime) return;
  _CurrentDateTime +=
      std::chrono::round<DateTime::duration>(std::chrono::duration<double>(Time::UnscaledDelta()));
}

Routine TimeServer::CRRequestTime() {
  for (mCurrentServerIndex = 0; mCurrentServerIndex < std::ssize(mServerInfo); ++mCurrentServerIndex) {
    const TimerServerFormat& server = mServerInfo[mCurrentServerIndex];
    const HttpTransfer request({.url = server.ServerURL});
    while (!request.IsDone()) co_await NextFrame();

    if (const std::optional<DateTime> time = TimeIn(request.Response(), server)) {
      mBeginDefaultTime = Utility::GetCurrentTime();
      // Server minus device: 12:00:05 against 12:00:00 gives 5, and a server that is behind gives
      // a negative number.
      mOffsetTime = std::chrono::duration<double>(*time - mBeginDefaultTime).count();
      mIsTimeUpdated = mIsServerTime = true;
      co_return SetCurrentDateTime(*time);
    }
    TrackingManager::I()->TrackEvent("TIMESERVER_FAIL", "server", std::to_string(mCurrentServerIndex));
  }
}

}  // namespace zen::Quillon
