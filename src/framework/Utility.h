#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Routine.h"
#include "framework/Action.h"

namespace zen {

class Camera;
class Object;

/// A moment in UTC.
using DateTime = WallClock::TimePoint;

namespace Quillon::Utility {

/// The game's only wall clock.
DateTime GetCurrentTime();
/// Today's midnight.
DateTime GetCurrentDate();
/// Since the start of the year 1.
double GetCurrentTimeSecond();
double GetCurrentTimeMillisecond();
/// Negative once that moment has passed.
double SecondsUntil(DateTime time);
/// From 1 to 366.
int DayOfYear(DateTime time);
/// The 29th of February becomes the 28th where it has to.
DateTime AddYears(DateTime time, int years);

/// A file time counts tenths of a microsecond since the start of 1601; the save file holds times that way.
std::int64_t ToFileTime(DateTime time);
/// Nothing for a count outside the years 1601 to 9999.
std::optional<DateTime> FromFileTime(std::int64_t fileTime);

/// A countdown such as "01:05:09". Seconds round up, and hours don't wrap.
std::string TimeFormat(double seconds);

/// Calls back after that much scaled time, and never in the frame in which it starts.
Routine CRDelayFunction(float time, Action callback);

const std::string& GetUDID();
/// Ends in a slash.
std::string GetSavePath();
bool HasInternet();
/// The parts of the version weigh 1, 10, 100 and so on from the right: 1.2.3 is 123, and 2.0.15 is 215.
int GetVersionNumber();
/// What follows the last slash, without the query.
std::string GetUrlFilename(std::string_view url);

/// Cuts, or pads with `defaultValue`.
template <class T>
std::vector<T> ResizeArray(std::vector<T> source, std::size_t newSize, std::type_identity_t<T> defaultValue) {
  source.resize(newSize, defaultValue);
  return source;
}

/// Adds to a counter, which stops at the limits of its type instead of wrapping round.
template <std::signed_integral T>
void AddSaturating(T& counter, int amount) {
  using Limits = std::numeric_limits<T>;
  counter =
      static_cast<T>(std::clamp<std::int64_t>(std::int64_t{counter} + amount, Limits::min(), Limits::max()));
}

/// Not clamped.
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, t); }
/// Rounds to that many decimals, halves to even.
float NormalizeFloat(float value, int digits);
/// In degrees, negative for a clockwise turn about `normal`.
float SignedAngleBetween(Vec3 a, Vec3 b, Vec3 normal);
/// The same about the world's up axis.
float AngleInDeg(Vec3 from, Vec3 to);
/// The world is flat, so no point lies behind a camera and needs mirroring first.
Vec2 WorldToScreenPointProjected(const Camera& camera, Vec2 worldPosition);

bool IsTemplateObject(const Object& object);
/// Copies the anchors, the anchored position and the size.
void CopyRectTransform(const Object& from, Object& to);

struct BoxMesh {
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  std::vector<Vec2> uv;
  /// Three vertex indices each, counter-clockwise seen from outside.
  std::vector<int> triangles;
};
/// A box around the origin, with four vertices for each face. Refills `mesh`, if one is handed in.
BoxMesh CreateCube(Vec3 size, BoxMesh mesh = {});

}  // namespace Quillon::Utility

namespace Utility = Quillon::Utility;

}  // namespace zen
