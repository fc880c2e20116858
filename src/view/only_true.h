// A Boolean that is written only when true: false leaves its key out, like an empty optional.
#pragma once

#include "foundation/json_record.h"

namespace tovlin::view {

struct OnlyTrue {
    bool value = false;

    OnlyTrue() = default;
    OnlyTrue(bool v) : value(v) {}  // NOLINT(google-explicit-constructor): set like a bool
    explicit operator bool() const { return value; }
    void reset() { value = false; }
    bool operator==(const OnlyTrue&) const = default;
};

}  // namespace tovlin::view

template <>
struct tovlin::json::IsOptional<tovlin::view::OnlyTrue> : std::true_type {};

template <>
struct tovlin::json::Codec<tovlin::view::OnlyTrue> {
    static void decode(const Json& j, view::OnlyTrue& out, const Path& path) {
        bool v = false;
        decodeInto(j, v, path);
        out = v;
    }
    static Json encode(const view::OnlyTrue& v) { return v.value; }
};
