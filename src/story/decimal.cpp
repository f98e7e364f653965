#include "story/decimal.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tarrow::decimal {

namespace {

// A float's bits: the sign, and the value as mantissa * 2^exponent.
struct Binary {
  bool negative = false;
  bool infinite = false;
  bool nan = false;
  std::uint32_t mantissa = 0;
  int exponent = 0;
};

constexpr std::uint32_t kImplicitBit = 0x800000;
constexpr std::uint32_t kInfinityBits = 0x7f800000;
// The exponent of the smallest float's only bit (a subnormal's scale).
constexpr int kLowestExponent = -149;

std::uint32_t BitsOf(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

float FloatOf(std::uint32_t bits) {
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

Binary Split(std::uint32_t bits) {
  Binary b;
  b.negative = (bits >> 31) != 0;
  const std::uint32_t biased = (bits >> 23) & 0xff;
  const std::uint32_t fraction = bits & (kImplicitBit - 1);
  if (biased == 0xff) {
    b.infinite = fraction == 0;
    b.nan = fraction != 0;
  } else if (biased == 0) {
    b.mantissa = fraction;
    b.exponent = kLowestExponent;
  } else {
    b.mantissa = fraction | kImplicitBit;
    b.exponent = static_cast<int>(biased) + kLowestExponent - 1;
  }
  return b;
}

// A non-negative number as decimal digits (the first not 0, the last not 0;
// none for zero) times 10^exponent.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

void DropTrailingZeros(Decimal& d) {
  while (!d.digits.empty() && d.digits.back() == '0') {
    d.digits.pop_back();
    ++d.exponent;
  }
  if (d.digits.empty()) d.exponent = 0;
}

// mantissa * 2^exponent, exactly: a whole number in limbs of nine decimal
// digits, least significant first, multiplied by powers of two (or of
// five, for a negative exponent, with the decimal point moved instead).
Decimal Exact(std::uint64_t mantissa, int exponent) {
  constexpr std::uint32_t kLimb = 1000000000;
  std::vector<std::uint32_t> limbs;
  for (std::uint64_t rest = mantissa; rest != 0; rest /= kLimb) {
    limbs.push_back(static_cast<std::uint32_t>(rest % kLimb));
  }
  auto multiply = [&](std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs) {
      const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
      limb = static_cast<std::uint32_t>(product % kLimb);
      carry = product / kLimb;
    }
    while (carry != 0) {
      limbs.push_back(static_cast<std::uint32_t>(carry % kLimb));
      carry /= kLimb;
    }
  };
  constexpr int kTwoStep = 29;   // 2^29
  constexpr int kFiveStep = 13;  // 5^13 = 1220703125
  int left = exponent < 0 ? -exponent : exponent;
  while (left > 0) {
    const int step = std::min(left, exponent < 0 ? kFiveStep : kTwoStep);
    std::uint32_t factor = 1;
    for (int i = 0; i < step; ++i) factor *= exponent < 0 ? 5 : 2;
    multiply(factor);
    left -= step;
  }
  Decimal d;
  for (std::size_t i = limbs.size(); i-- > 0;) {
    std::string limb = std::to_string(limbs[i]);
    if (i + 1 < limbs.size()) limb.insert(0, 9 - limb.size(), '0');
    d.digits += limb;
  }
  d.exponent = exponent < 0 ? exponent : 0;
  DropTrailingZeros(d);
  return d;
}

// -1, 0 or 1 as a is below, equal to or above b.
int Compare(const Decimal& a, const Decimal& b) {
  if (a.digits.empty() || b.digits.empty()) {
    return a.digits.empty() == b.digits.empty() ? 0 : (a.digits.empty() ? -1 : 1);
  }
  const long magnitudeA = static_cast<long>(a.digits.size()) + a.exponent;
  const long magnitudeB = static_cast<long>(b.digits.size()) + b.exponent;
  if (magnitudeA != magnitudeB) return magnitudeA < magnitudeB ? -1 : 1;
  const std::size_t length = std::max(a.digits.size(), b.digits.size());
  for (std::size_t i = 0; i < length; ++i) {
    const char da = i < a.digits.size() ? a.digits[i] : '0';
    const char db = i < b.digits.size() ? b.digits[i] : '0';
    if (da != db) return da < db ? -1 : 1;
  }
  return 0;
}

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(0, 1, '1');
}

// Whether the digits after a cut (`rest`) are above (1), at (0) or below
// (-1) half a unit of the last digit kept.
int AgainstHalf(std::string_view rest) {
  if (rest.empty() || rest[0] < '5') return -1;
  if (rest[0] > '5') return 1;
  return rest.find_first_not_of('0', 1) == std::string_view::npos ? 0 : 1;
}

// The non-finite values and the sign, shared by both forms; true when
// `text` is already the whole answer.
bool Special(const Binary& b, std::string& text) {
  text = b.negative ? "-" : "";
  if (b.nan) text += "nan";
  if (b.infinite) text += "inf";
  return b.nan || b.infinite;
}

// The halfway points to the floats on either side of a positive finite
// float: a decimal between them reads back as this float; one on them
// does when the float's mantissa is even.
struct Interval {
  Decimal low;
  Decimal high;
  bool inclusive = false;
  bool Holds(const Decimal& d) const {
    const int fromLow = Compare(d, low);
    const int fromHigh = Compare(d, high);
    return (fromLow > 0 || (inclusive && fromLow == 0)) &&
           (fromHigh < 0 || (inclusive && fromHigh == 0));
  }
};

Interval RoundingInterval(const Binary& b) {
  const std::uint64_t m = b.mantissa;
  Interval interval;
  interval.inclusive = (m & 1) == 0;
  // Just above a power of two the float below is half as far away.
  const bool narrowBelow = m == kImplicitBit && b.exponent > kLowestExponent;
  interval.low = narrowBelow ? Exact(4 * m - 1, b.exponent - 2) : Exact(2 * m - 1, b.exponent - 1);
  interval.high = Exact(2 * m + 1, b.exponent - 1);
  return interval;
}

std::string Plain(const std::string& digits, int exponent) {
  const int point = static_cast<int>(digits.size()) + exponent;  // digits before the point
  if (exponent >= 0) return digits + std::string(static_cast<std::size_t>(exponent), '0');
  if (point > 0) {
    return digits.substr(0, static_cast<std::size_t>(point)) + "." +
           digits.substr(static_cast<std::size_t>(point));
  }
  return "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
}

std::string Scientific(const std::string& digits, int exponent) {
  const int power = static_cast<int>(digits.size()) - 1 + exponent;
  std::string text(1, digits[0]);
  if (digits.size() > 1) text += "." + digits.substr(1);
  text += power < 0 ? "e-" : "e+";
  const std::string number = std::to_string(power < 0 ? -power : power);
  if (number.size() < 2) text += '0';
  return text + number;
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

}  // namespace

std::string TwoDecimals(float value) {
  const Binary b = Split(BitsOf(value));
  std::string text;
  if (Special(b, text)) return text;
  const Decimal exact = Exact(b.mantissa, b.exponent);
  // The value in hundredths: whole part `units`, the rest `fraction`.
  std::string units;
  std::string fraction;
  const int shift = exact.exponent + 2;
  if (exact.digits.empty()) {
    units = "0";
  } else if (shift >= 0) {
    units = exact.digits + std::string(static_cast<std::size_t>(shift), '0');
  } else {
    const std::size_t cut = static_cast<std::size_t>(-shift);
    std::string digits = exact.digits;
    if (digits.size() < cut) digits.insert(0, cut - digits.size(), '0');
    units = digits.substr(0, digits.size() - cut);
    fraction = digits.substr(digits.size() - cut);
    if (units.empty()) units = "0";
  }
  const int half = AgainstHalf(fraction);
  if (half > 0 || (half == 0 && (units.back() - '0') % 2 == 1)) Increment(units);
  if (units.size() < 3) units.insert(0, 3 - units.size(), '0');
  units.insert(units.size() - 2, 1, '.');
  return text + units;
}

std::string Shortest(float value) {
  const Binary b = Split(BitsOf(value));
  std::string text;
  if (Special(b, text)) return text;
  if (b.mantissa == 0) return text + "0";
  const Decimal exact = Exact(b.mantissa, b.exponent);
  const Interval interval = RoundingInterval(b);
  Decimal chosen = exact;
  // Nine significant digits always read back as the same float.
  for (std::size_t count = 1; count < exact.digits.size(); ++count) {
    const int dropped = static_cast<int>(exact.digits.size() - count);
    Decimal below{exact.digits.substr(0, count), exact.exponent + dropped};
    Decimal above = below;
    Increment(above.digits);
    if (above.digits.size() > count) {
      above.digits.pop_back();
      ++above.exponent;
    }
    const int half = AgainstHalf(std::string_view(exact.digits).substr(count));
    const bool aboveFirst = half > 0 || (half == 0 && (below.digits.back() - '0') % 2 == 1);
    DropTrailingZeros(below);
    DropTrailingZeros(above);
    const Decimal& nearer = aboveFirst ? above : below;
    const Decimal& farther = aboveFirst ? below : above;
    if (interval.Holds(nearer)) {
      chosen = nearer;
      break;
    }
    if (interval.Holds(farther)) {
      chosen = farther;
      break;
    }
  }
  const std::string plain = Plain(chosen.digits, chosen.exponent);
  const std::string scientific = Scientific(chosen.digits, chosen.exponent);
  if (scientific.size() < plain.size()) return text + scientific;
  // A whole number written plainly is written whole: every digit of the
  // float's exact value (as many as the shortest form has), not the
  // shortest digits padded with zeros.
  if (chosen.exponent > 0) return text + Plain(exact.digits, exact.exponent);
  return text + plain;
}

namespace {

// The digits and the power of ten of a decimal text ("-" excluded): digits,
// a point anywhere among them, then perhaps "e" and a power of at most four
// digits. False for anything else.
bool ParseDecimal(std::string_view text, Decimal& d) {
  constexpr int kLongestExponent = 4;
  std::size_t at = 0;
  bool point = false;
  bool anyDigit = false;
  for (; at < text.size() && (IsDigit(text[at]) || text[at] == '.'); ++at) {
    if (text[at] == '.') {
      if (point) return false;
      point = true;
      continue;
    }
    anyDigit = true;
    if (d.digits.empty() && text[at] == '0') {
      if (point) --d.exponent;
      continue;
    }
    d.digits += text[at];
    if (point) --d.exponent;
  }
  if (!anyDigit) return false;
  if (at < text.size()) {
    if (text[at] != 'e' && text[at] != 'E') return false;
    ++at;
    bool negativePower = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negativePower = text[at++] == '-';
    const std::size_t first = at;
    int power = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at) power = power * 10 + (text[at] - '0');
    if (at == first || at - first > kLongestExponent || at != text.size()) return false;
    d.exponent += negativePower ? -power : power;
  }
  DropTrailingZeros(d);
  return true;
}

// The bits of the float nearest to d (ties to the even one); false when d
// is beyond the largest float.
bool NearestFloatBits(const Decimal& d, std::uint32_t& bits) {
  bits = 0;
  const long magnitude = static_cast<long>(d.digits.size()) + d.exponent;
  // Far beyond the largest float, or far below half the smallest: no
  // search needed.
  if (!d.digits.empty() && magnitude > 40) return false;
  if (d.digits.empty() || magnitude < -46) return true;
  // The largest float not above d...
  std::uint32_t low = 0;
  std::uint32_t high = kInfinityBits - 1;
  while (low < high) {
    const std::uint32_t middle = low + (high - low + 1) / 2;
    const Binary m = Split(middle);
    if (Compare(Exact(m.mantissa, m.exponent), d) <= 0) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  // ...or the one after it, whichever is nearer.
  const Binary below = Split(low);
  const int side = Compare(d, Exact(2 * std::uint64_t{below.mantissa} + 1, below.exponent - 1));
  bits = low;
  if (side > 0 || (side == 0 && (low & 1) == 1)) bits = low + 1;
  return bits != kInfinityBits;
}

}  // namespace

bool Read(std::string_view text, float& value) {
  // Longer texts are not numbers this program wrote.
  constexpr std::size_t kLongest = 200;
  if (text.empty() || text.size() > kLongest) return false;
  const bool negative = text[0] == '-';
  Decimal d;
  std::uint32_t bits = 0;
  if (!ParseDecimal(text.substr(negative ? 1 : 0), d) || !NearestFloatBits(d, bits)) return false;
  value = FloatOf(bits | (negative ? 0x80000000u : 0));
  return true;
}

}  // namespace tarrow::decimal
