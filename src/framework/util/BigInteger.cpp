/*
 * Does arithmetic on numbers held as a mantissa and a power of ten, reads them from text and
 * writes them for display. Results are brought by `Normalized` to a mantissa from 1 up to 10 in
 * size, or 0. Comparing and display rely on that form, since they judge size by `e`. Both fields
 * are public, so code that sets them directly must keep to it.
 */
#include "framework/util/BigInteger.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/Math.h"

namespace zen::Quillon {
namespace {

/// A number this many powers of ten below another adds nothing to it.
constexpr int kNegligible = 31;
// Powers 1 to 30 of 1000 have a postfix: four single letters, then 26 pairs.
constexpr int kPostfixCount = 31;
// A mantissa below 10 to this power stays below 1e100, well within a double.
constexpr int kLargestDirectPower = 100;
constexpr std::size_t kMantissaCharacters = 10;

double TenTo(int exponent) { return std::pow(10.0, exponent); }

/// For 1000 to that power: K, M, B, T, and then aa to zz.
std::string DisplayPostfix(int power) {
  constexpr std::string_view kShort = "KMBT";
  // Power 4 gives -1 and so T; power 5 gives 0 and so aa.
  const int letter = power - 1 - static_cast<int>(kShort.size());
  return letter < 0 ? std::string(1, kShort[power - 1]) : std::string(2, static_cast<char>('a' + letter));
}

/// Rounds toward zero, but not below a float's own error: 1.23F is a shade under 1.23.
double Cut(double value, int decimals) {
  return std::trunc(value * TenTo(decimals) * (1 + 1e-7)) / TenTo(decimals);
}

// `from_chars` leaves the number as it was if it can't read the text, so the result is then 0.
template <class Number>
Number Parse(std::string_view text) {
  Number number{};
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

}  // namespace

BigInteger::BigInteger(float mantissa, int exponent) : BigInteger(Normalized(mantissa, exponent)) {}

BigInteger::BigInteger(double value) : BigInteger(Normalized(value, 0)) {}

BigInteger::BigInteger(std::string_view text) {
  const std::size_t letter = text.find_first_of("eE");
  std::string_view digits = text.substr(0, letter);
  const bool negative = digits.starts_with('-');
  // The sign must not take up one of the ten characters that are read.
  if (negative) digits.remove_prefix(1);
  const auto wholeDigits = static_cast<int>(std::min(digits.find('.'), digits.size()));
  // Whole digits past the tenth count as powers of ten: 123456789012 is read as 1234567890 with 2
  // added to the exponent.
  const int dropped = std::max(wholeDigits - static_cast<int>(kMantissaCharacters), 0);

  std::string_view exponent = letter == std::string_view::npos ? "" : text.substr(letter + 1);
  // `from_chars` doesn't accept a leading plus.
  if (exponent.starts_with('+')) exponent.remove_prefix(1);
  const auto mantissa = Parse<double>(digits.substr(0, kMantissaCharacters));
  *this = Normalized(negative ? -mantissa : mantissa, Parse<int>(exponent) + dropped);
}

BigInteger BigInteger::Normalized(double mantissa, int exponent) {
  BigInteger number;
  number.m = static_cast<float>(mantissa);
  // These have no usable logarithm, so they keep exponent 0.
  if (mantissa == 0 || !std::isfinite(mantissa)) return number;
  // Rounding down also suits small numbers: 0.05 gives -2, and so 5 with the exponent lowered by
  // 2.
  const auto shift = static_cast<int>(std::floor(std::log10(std::abs(mantissa))));
  number.m = static_cast<float>(mantissa / TenTo(shift));
  number.e = exponent + shift;
  // Narrowing may have rounded 9.99999999 up.
  return std::abs(number.m) >= 10 ? Normalized(number.m, number.e) : number;
}

BigInteger operator+(BigInteger a, BigInteger b) {
  // Zero has exponent 0, which would outrank a tiny number such as 5e-40 in the gap test below.
  if (a.m == 0 || b.m == 0) return a.m == 0 ? b : a;
  const int gap = a.e - b.e;
  if (std::abs(gap) >= kNegligible) return gap > 0 ? a : b;
  // Brings `a` to the exponent of `b`: 5e3 + 2e2 becomes 50 + 2 at exponent 2, then 5.2e3.
  return BigInteger::Normalized(static_cast<float>(a.m * TenTo(gap)) + b.m, b.e);
}

BigInteger BigInteger::Abs(BigInteger x) { return {std::abs(x.m), x.e}; }

BigInteger BigInteger::Pow(BigInteger x, int n) {
  if (n < 0) return 1 / Pow(x, -n);
  if (n <= kLargestDirectPower) return Normalized(std::pow(double{x.m}, n), x.e * n);
  // Splits a large power: 250 becomes the 100th power squared, times the 50th.
  return Pow(Pow(x, kLargestDirectPower), n / kLargestDirectPower) * Pow(x, n % kLargestDirectPower);
}

BigInteger BigInteger::Pow(BigInteger x, float n) {
  if (n < 0) return 1 / Pow(x, -n);
  if (x.m == 0) return n == 0 ? 1 : 0;
  const int whole = RoundToInt(n);
  const double fraction = double{n} - whole;
  // What rounding takes from the exponent goes into the mantissa.
  const double exponent = fraction * x.e;
  // For 4e5 to the power 2.25, the fraction 0.25 asks for 1.25 powers of ten: 1 goes to the
  // exponent, and 10^0.25 into the mantissa.
  const double rounded = std::nearbyint(exponent);
  return Pow(x, whole) *
         Normalized(std::pow(x.m, fraction) * std::pow(10.0, exponent - rounded), static_cast<int>(rounded));
}

float BigInteger::ToFloat() const { return static_cast<float>(m * TenTo(e)); }

int BigInteger::ToInt() const { return RoundToInt(ToFloat()); }

std::string BigInteger::ToDisplayString(bool whole) const {
  if (e < 0) return "0";
  if (e >= 3) return ToLargeString(2);
  const double value = m * TenTo(e);
  // Two decimals below 100, one from there to 999.
  const double scale = TenTo(e < 2 ? 2 : 1);
  return fmt::format("{}", whole ? Cut(value, 0) : std::nearbyint(value * scale) / scale);
}

std::string BigInteger::ToShortDisplayString() const {
  return e < 3 ? ToDisplayString(true) : ToLargeString(1);
}

std::string BigInteger::ToLargeString(int decimalsBelowHundred) const {
  if (e / 3 >= kPostfixCount) return fmt::format("{:.2f}E{}", m, e);
  // 1.2345e5 gives 123.4K. Cutting keeps 999.999K from showing as 1000K.
  return fmt::format("{}{}", Cut(m * TenTo(e % 3), e % 3 == 2 ? 1 : decimalsBelowHundred),
                     DisplayPostfix(e / 3));
}

}  // namespace zen::Quillon
