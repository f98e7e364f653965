#pragma once

// Amounts of money as decimal text, the same bytes on every system.

#include <string>
#include <string_view>

// A float as decimal text and back, worked out exactly from the float's bits
// with integer arithmetic, so that every system (and every C++ library, with
// or without floating-point to_chars) writes and reads the same bytes.
namespace tarrow::decimal {

// Two decimals, as printf's "%.2f" gives them: the float's exact value
// rounded to the nearest hundredth, an exact half to the even one; a minus
// for every negative float (also "-0.00"); "inf", "-inf", "nan", "-nan".
std::string TwoDecimals(float value);

// The fewest significant digits that read back as the same float (the
// nearest such number when two have as few), written plainly ("437.5",
// "0.001") or in scientific notation ("1e+06", "1.5e-07"), whichever is
// shorter, plainly when both are as long; "-0", "inf", "-inf", "nan",
// "-nan" as above.
std::string Shortest(float value);

// Reads the whole of `text` as a number: an optional minus, digits with
// at most one decimal point among them, an optional exponent ("e" or "E",
// an optional sign, at most four digits), rounded to the nearest float (an
// exact half to the even one). False, with `value` left alone, for any
// other text and for a number beyond the largest float.
bool Read(std::string_view text, float& value);

}  // namespace tarrow::decimal
