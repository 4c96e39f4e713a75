#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace zen::Quillon {

/// A very large quantity, m × 10^e, good to about seven digits.
class BigInteger {
 public:
  BigInteger() = default;
  BigInteger(float mantissa, int exponent);
  BigInteger(double value);
  template <std::integral T>
  BigInteger(T value) : BigInteger(static_cast<double>(value)) {}
  /// "12345", "123.45" or "1.5E+20". What isn't a number reads as 0.
  BigInteger(std::string_view text);

  static BigInteger Abs(BigInteger x);
  static BigInteger Pow(BigInteger x, int n);
  static BigInteger Pow(BigInteger x, float n);
  static BigInteger Pow(BigInteger x, BigInteger n) { return Pow(x, n.ToFloat()); }

  BigInteger operator-() const { return {-m, e}; }
  friend BigInteger operator+(BigInteger a, BigInteger b);
  friend BigInteger operator-(BigInteger a, BigInteger b) { return a + -b; }
  friend BigInteger operator*(BigInteger a, BigInteger b) { return {a.m * b.m, a.e + b.e}; }
  friend BigInteger operator/(BigInteger a, BigInteger b) { return {a.m / b.m, a.e - b.e}; }

  friend auto operator<=>(BigInteger a, BigInteger b) { return (a - b).m <=> 0; }
  /// Numbers that are less than 1 apart are equal.
  friend bool operator==(BigInteger a, BigInteger b) {
    const BigInteger difference = a - b;
    return difference.m == 0 || difference.e < 0;
  }

  /// Infinite beyond the range of a float.
  float ToFloat() const;
  int ToInt() const;
  /// Such as "12.35", "1.23M", "2.5aa" or "1.50E95". With `whole`, a number below 1000 has no decimals.
  std::string ToDisplayString(bool whole = false) const;
  /// With one decimal at most, and none below 1000.
  std::string ToShortDisplayString() const;

  /// From 1 up to 10 in size, or else 0.
  float m = 0;
  int e = 0;

 private:
  static BigInteger Normalized(double mantissa, int exponent);
  std::string ToLargeString(int decimalsBelowHundred) const;
};

}  // namespace zen::Quillon

namespace zen {
using Quillon::BigInteger;
}
