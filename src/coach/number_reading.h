// Reading the numbers of an English or Hungarian coach text, and whether one fits a game's facts.
#pragma once

#include "coach/facts.h"

#include <QString>

#include <optional>
#include <vector>

namespace tovlin::coach::check {

struct Number {
    struct Reading {
        double value = 0;      // scale already applied
        double tolerance = 0;  // never negative
        bool operator==(const Reading&) const = default;
    };
    std::vector<Reading> readings;
    bool minute = false;
    bool second = false;
    bool clock = false;    // a part of "m:ss"
    bool ignored = false;  // a clock part, or glued to a letter
    bool small = false;    // a plain whole number 0 to 10
    std::optional<double> time;  // "12.30" as 750 s
    bool operator==(const Number&) const = default;
};

[[nodiscard]] std::vector<Number> numbers(const QString& text);
[[nodiscard]] std::vector<Number::Reading> readings(const QString& written, bool percent, double scale);
// A reading of digits with at most one point; none for what does not read or is not finite.
[[nodiscard]] std::optional<Number::Reading> reading(const QString& digits, int decimals, bool percent, double scale);
[[nodiscard]] bool fits(const Number& number, const Facts& facts);

// The text without blanks and tabs (any space separator) at either end.
[[nodiscard]] QString trimSpaces(const QString& text);

// The values of the readings of every number that is not a minute, second or clock part.
[[nodiscard]] std::vector<double> heldNumbers(const QString& text);

}  // namespace tovlin::coach::check
