/*
 * Helpers that hold no state of their own: calendar and file time arithmetic on UTC moments,
 * device queries, text and angle helpers, and a box builder. The current time is read through
 * GetCurrentTime alone, and days are cut by DayOf, so the date functions agree on where midnight
 * lies.
 */
#include "framework/Utility.h"

#include "engine/core/Text.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace zen::Quillon::Utility {
namespace {

namespace chrono = std::chrono;

using FileTicks = chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr DateTime StartOf(chrono::year year) { return chrono::sys_days(year / 1 / 1); }

constexpr DateTime kFirstMoment = StartOf(chrono::year(1));
constexpr DateTime kFileTimeEpoch = StartOf(chrono::year(1601));
constexpr DateTime kEndOfTime = StartOf(chrono::year(10000));

// Floor rather than a cast, which would round moments before 1970 up to the following day.
chrono::sys_days DayOf(DateTime time) { return chrono::floor<chrono::days>(time); }

}  // namespace

DateTime GetCurrentTime() { return WallClock::Now(); }

DateTime GetCurrentDate() { return DayOf(GetCurrentTime()); }

double GetCurrentTimeSecond() { return chrono::duration<double>(GetCurrentTime() - kFirstMoment).count(); }

double GetCurrentTimeMillisecond() { return GetCurrentTimeSecond() * 1000; }

double SecondsUntil(DateTime time) { return chrono::duration<double>(time - GetCurrentTime()).count(); }

int DayOfYear(DateTime time) {
  const chrono::sys_days day = DayOf(time);
  // The difference is 0 on the 1st of January, hence the 1 added; the 1st of March in a leap year
  // is 31 + 29 + 1 = 61.
  return static_cast<int>((day - DayOf(StartOf(chrono::year_month_day(day).year()))).count()) + 1;
}

DateTime AddYears(DateTime time, int years) {
  chrono::year_month_day date = chrono::year_month_day(DayOf(time)) + chrono::years(years);
  // 2024-02-29 plus one year is 2025-02-29, which isn't a date, so the last day of that month is
  // taken. The time of day is added back afterwards.
  if (!date.ok()) date = date.year() / date.month() / chrono::last;
  return chrono::sys_days(date) + (time - DayOf(time));
}

std::int64_t ToFileTime(DateTime time) { return FileTicks(time - kFileTimeEpoch).count(); }

std::optional<DateTime> FromFileTime(std::int64_t fileTime) {
  if (fileTime < 0 || fileTime >= ToFileTime(kEndOfTime)) return std::nullopt;
  return kFileTimeEpoch + chrono::floor<DateTime::duration>(FileTicks(fileTime));
}

std::string TimeFormat(double seconds) {
  // Rounding up keeps the countdown from showing zero early: 0.2 shows as 00:00:01, and 3908.2
  // becomes 3909, shown as 01:05:09.
  const auto whole = static_cast<std::int64_t>(std::ceil(seconds));
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

Routine CRDelayFunction(float time, Action callback) {
  co_await Wait(time);
  RunIfSet(std::move(callback));
}

const std::string& GetUDID() { return Device::Current().Info().uniqueIdentifier; }

std::string GetSavePath() { return (Device::Current().Info().dataFolder / "").string(); }

bool HasInternet() { return Device::Current().IsInternetReachable(); }

int GetVersionNumber() {
  int number = 0;
  for (const std::string& part : Split(Device::Current().Info().appVersion, '.')) {
    // "2.0.15" goes 2, 20, 215. A part that isn't a number counts as 0 but still shifts the
    // others.
    number = number * 10 + ParseInteger(part).value_or(0);
  }
  return number;
}

std::string GetUrlFilename(std::string_view url) {
  // The query goes first because it may hold slashes itself. With no slash at all, rfind gives
  // npos, and adding 1 wraps to 0, so the whole path is returned.
  const std::string_view path = url.substr(0, url.find('?'));
  return std::string(path.substr(path.rfind('/') + 1));
}

float NormalizeFloat(float value, int digits) {
  const float factor = std::pow(10.F, static_cast<float>(digits));
  // With two digits, 0.125 becomes 12.5, then 12, then 0.12.
  return std::nearbyint(value * factor) / factor;
}

float SignedAngleBetween(Vec3 a, Vec3 b, Vec3 normal) {
  const Vec3 axis = glm::cross(a, b);
  // The two lengths scale alike, so neither vector has to be normalized. The arc tangent gives 0
  // to 180, and the side of `normal` on which the axis lies gives the sign.
  return Degrees(std::atan2(glm::length(axis), glm::dot(a, b))) * Sign(glm::dot(normal, axis));
}

float AngleInDeg(Vec3 from, Vec3 to) { return SignedAngleBetween(from, to, {0, 1, 0}); }

Vec2 WorldToScreenPointProjected(const Camera& camera, Vec2 worldPosition) {
  return camera.WorldToScreen(worldPosition);
}

bool IsTemplateObject(const Object& object) { return object.IsTemplate(); }

void CopyRectTransform(const Object& from, Object& to) {
  to.SetAnchors(from.Anchors());
  to.SetAnchoredPosition(from.AnchoredPosition());
  to.SetSizeDelta(from.SizeDelta());
}

BoxMesh CreateCube(Vec3 size, BoxMesh mesh) {
  constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  // Clearing keeps the capacity, so a mesh that is moved in can be refilled without new
  // allocations.
  mesh.vertices.clear();
  mesh.normals.clear();
  mesh.uv.clear();
  mesh.triangles.clear();
  for (int face = 0; face < 6; ++face) {
    Vec3 normal{};
    Vec3 across{};
    // Faces 0 to 2 look along +x, +y and +z, and faces 3 to 5 along the opposite directions.
    normal[face % 3] = face < 3 ? 1 : -1;
    across[(face + 1) % 3] = 1;
    // Taking the cross product from the normal keeps the corners counter-clockwise from outside on
    // the negative faces too.
    const Vec3 along = glm::cross(normal, across);
    // Two triangles share the diagonal from corner 0 to 2; face 2 gets 8, 9, 10 and 8, 10, 11.
    for (const int corner : {0, 1, 2, 0, 2, 3}) mesh.triangles.push_back(face * 4 + corner);
    for (const Vec2 uv : kCorners) {
      // Scaling comes last, so each side reaches half of its size from the origin while the
      // normals keep their unit length.
      mesh.vertices.push_back((normal / 2.F + across * (uv.x - 0.5F) + along * (uv.y - 0.5F)) * size);
      mesh.normals.push_back(normal);
      mesh.uv.push_back(uv);
    }
  }
  return mesh;
}

}  // namespace zen::Quillon::Utility
