// What the model's data and build loads throw.
#pragma once

#include <exception>

namespace tovlin::model {

struct LoadError : std::exception {
    enum class Kind {
        noClient,  // no League client connection, or its answer was missing or unreadable
        noAlias,   // the pick's champion has no Data Dragon alias
    };
    Kind kind = Kind::noClient;

    explicit LoadError(Kind k) : kind(k) {}
    [[nodiscard]] const char* what() const noexcept override {
        return kind == Kind::noClient ? "no League client answer" : "no champion alias";
    }
    friend bool operator==(const LoadError& a, const LoadError& b) { return a.kind == b.kind; }
};

}  // namespace tovlin::model
