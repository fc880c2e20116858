/*
 * Rounds on the decimal text of the rate instead of multiplying the double, so a written half such
 * as 0.1235 is an exact tie. The text becomes digits and a power of ten, and the digits are then
 * split at the decimal point into a whole part and a rest that settles the rounding.
 */
#include "league/build.h"

#include <charconv>
#include <string>

namespace tovlin::league {

std::optional<std::int64_t> perMille(double rate) {
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, rate);  // shortest round trip
    if (written.ec != std::errc()) return std::nullopt;
    const std::string_view s(text, static_cast<std::size_t>(written.ptr - text));
    if (s.find_first_of("ni") != std::string_view::npos) return std::nullopt;  // inf, nan

    // The exact decimal as digits times a power of ten.
    bool negative = false;
    std::string digits;
    int exponent = 0;
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') {
        negative = true;
        ++i;
    }
    bool fraction = false;
    for (; i < s.size() && s[i] != 'e'; ++i) {
        if (s[i] == '.') {
            fraction = true;
        } else {
            digits += s[i];
            if (fraction) --exponent;
        }
    }
    if (i < s.size()) {
        int e = 0;
        const char* from = s.data() + i + 1;
        // from_chars does not accept a leading plus sign.
        if (*from == '+') ++from;
        if (std::from_chars(from, s.data() + s.size(), e).ec != std::errc()) return std::nullopt;
        exponent += e;
    }
    exponent += 3;  // times 1000

    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    digits.erase(0, first);

    std::string whole;
    std::string rest;
    if (exponent >= 0) {
        whole = digits + std::string(static_cast<std::size_t>(exponent), '0');
    } else {
        // 0.1235 arrives with exponent -1: whole is 123, rest is 5, and the tie goes to the even
        // 124. For 5e-05 the shift is 2, and the padded rest 05 stays below a half.
        const std::size_t shift = static_cast<std::size_t>(-exponent);
        if (shift >= digits.size()) {
            rest = std::string(shift - digits.size(), '0') + digits;
        } else {
            whole = digits.substr(0, digits.size() - shift);
            rest = digits.substr(digits.size() - shift);
        }
    }
    // Eighteen digits fit in 64 bits, with room for the rounding step.
    if (whole.size() > 18) return std::nullopt;
    std::int64_t value = 0;
    for (char c : whole) value = value * 10 + (c - '0');
    if (!rest.empty()) {
        const bool aboveHalf = rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
        const bool half = rest[0] == '5' && !aboveHalf;
        if (aboveHalf || (half && value % 2 == 1)) ++value;
    }
    return negative ? -value : value;
}

}  // namespace tovlin::league
