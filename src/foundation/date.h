// Wall-clock dates in their stored form: seconds since 2001-01-01 00:00:00 UTC.
#pragma once

#include "foundation/json_record.h"

#include <QDateTime>

#include <compare>

namespace tovlin {

struct Date {
    static constexpr double unixOffset = 978307200.0;  // 2001-01-01 in Unix seconds

    // Negative before 2001: Unix time 0 is stored as -978307200, and Unix time 978307260 as 60.
    double sinceReference = 0;

    [[nodiscard]] static Date now();
    [[nodiscard]] static Date fromUnix(double seconds) { return Date{seconds - unixOffset}; }
    [[nodiscard]] static Date fromDateTime(const QDateTime& t) {
        // Dividing by 1000.0 keeps the milliseconds as a fraction of a second.
        return fromUnix(static_cast<double>(t.toMSecsSinceEpoch()) / 1000.0);
    }
    [[nodiscard]] double unix() const { return sinceReference + unixOffset; }
    [[nodiscard]] QDateTime toDateTime() const;

    // Also supplies ==. The order is partial, as the member is a double: a NaN date compares
    // neither less, equal nor greater.
    auto operator<=>(const Date&) const = default;
};

}  // namespace tovlin

template <>
struct tovlin::json::Codec<tovlin::Date> {
    static void decode(const Json& j, tovlin::Date& out, const Path& path) {
        decodeInto(j, out.sinceReference, path);
    }
    // Encodes the seconds since 2001, not Unix time, so decode must not apply the offset either.
    static Json encode(const tovlin::Date& d) { return encodeValue(d.sinceReference); }
};
