// One swap or trade offer of champion select, and the words of its kinds and answers, which
// are also the path segments of the client's swap endpoints.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace tovlin::client {

struct Swap {
    enum class Kind { position, pickOrder, champion };
    enum class Verb { request, accept, decline };

    Kind kind = Kind::position;
    std::int64_t id = 0;
    std::int64_t cellId = 0;  // the other player's cell
    QString state;            // "AVAILABLE", "RECEIVED", "SENT", or as the client sent it

    friend bool operator==(const Swap&, const Swap&) = default;

    [[nodiscard]] static QString word(Kind kind);
    [[nodiscard]] static QString word(Verb verb);
    // Exact, case-sensitive; nothing for a word that is not in the table.
    [[nodiscard]] static std::optional<Kind> kindFromWord(const QString& word);
    [[nodiscard]] static std::optional<Verb> verbFromWord(const QString& word);
};

}  // namespace tovlin::client

template <>
struct std::hash<tovlin::client::Swap> {
    std::size_t operator()(const tovlin::client::Swap& s) const noexcept;
};
