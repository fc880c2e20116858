// Decoding the match-history records.
#include "records/match_records.h"

namespace tovlin::records::history {
namespace {

// Text that does not parse stops here, so tryDecode only ever gets a parsed value. The view takes
// its length from the array, so the bytes need no terminator.
template <class T>
std::optional<T> decodeQuietly(const QByteArray& bytes) {
    const auto parsed = json::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return parsed ? json::tryDecode<T>(*parsed) : std::nullopt;
}

}  // namespace

std::optional<Game> decodeGame(const QByteArray& bytes) { return decodeQuietly<Game>(bytes); }
std::optional<Timeline> decodeTimeline(const QByteArray& bytes) { return decodeQuietly<Timeline>(bytes); }

}  // namespace tovlin::records::history

void tovlin::json::Codec<tovlin::records::history::Game::Participant::Stats>::decode(
    const Json& j, tovlin::records::history::Game::Participant::Stats& out, const Path& path) {
    if (!j.is_object()) fail(path, "expected an object, got " + describe(j));
    // A reused `out` would otherwise keep statistics of the record decoded into it before.
    out.values.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
        // Strings, nulls, arrays and nested objects match neither branch and are skipped without
        // failing the record.
        if (it->is_number()) out.values[QString::fromStdString(it.key())] = it->get<double>();
        else if (it->is_boolean()) out.values[QString::fromStdString(it.key())] = it->get<bool>() ? 1.0 : 0.0;
    }
}

tovlin::json::Json tovlin::json::Codec<tovlin::records::history::Game::Participant::Stats>::encode(
    const tovlin::records::history::Game::Participant::Stats& stats) {
    Json o = Json::object();
    // Booleans were stored as 1 or 0, so they are written back as numbers, not as true or false.
    for (const auto& [key, value] : stats.values) o[key.toStdString()] = value;
    return o;
}
