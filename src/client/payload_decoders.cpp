/*
 * Ties each watched path to a pair of functions that decode its data into one shared variant, so a
 * caller can look up a path and decode without knowing the record type.
 */
#include "client/payload_decoders.h"

namespace tovlin::client::LCUEvents {

namespace {

template <class T>
Value decodeAs(const json::Json& data) {
    // Naming the alternative fixes which one is held, with no conversion choosing it.
    return Value(std::in_place_type<T>, json::decode<T>(data));
}

template <class T>
Value readAs(const json::Node& data) {
    return Value(std::in_place_type<T>, json::decode<T>(data));
}

template <class Text>
const Watched* find(Text path) {
    for (const auto& entry : watched())
        if (entry.path == path) return &entry;
    return nullptr;
}

}  // namespace

const std::array<Watched, 5>& watched() {
    // The table is static, so the entry pointers that find returns stay valid after the call.
    static const std::array<Watched, 5> table{{
        {phasePath, &decodeAs<QString>, &readAs<QString>},
        {champSelectPath, &decodeAs<ChampSelectSnapshot>, &readAs<ChampSelectSnapshot>},
        {lobbyPath, &decodeAs<Lobby>, &readAs<Lobby>},
        {gameflowSessionPath, &decodeAs<GameflowSession>, &readAs<GameflowSession>},
        {readyCheckPath, &decodeAs<ReadyCheck>, &readAs<ReadyCheck>},
    }};
    return table;
}

const Watched* watchedPath(QStringView path) { return find(path); }

const Watched* watchedPath(QLatin1StringView path) { return find(path); }

}  // namespace tovlin::client::LCUEvents
