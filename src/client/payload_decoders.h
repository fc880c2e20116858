// The fixed table of the watched client paths: each path with the record its data decode to.
#pragma once

#include "client/champ_select_snapshot.h"
#include "client/gameflow_session.h"
#include "client/lobby.h"
#include "foundation/json_record.h"

#include <QString>

#include <array>
#include <variant>

namespace tovlin::client::LCUEvents {

inline const QString phasePath = QStringLiteral("/lol-gameflow/v1/gameflow-phase");
inline const QString champSelectPath = QStringLiteral("/lol-champ-select/v1/session");
inline const QString lobbyPath = QStringLiteral("/lol-lobby/v2/lobby");
inline const QString gameflowSessionPath = QStringLiteral("/lol-gameflow/v1/session");
inline const QString readyCheckPath = QStringLiteral("/lol-matchmaking/v1/ready-check");

// The path was deleted, or its data came missing or null (the GET answers 404).
struct Deleted {
    friend bool operator==(const Deleted&, const Deleted&) = default;
};

// The value of a watched path, pushed or read: its record (the phase is its name as text),
// the deletion, or the decoding failure naming its key path.
using Value = std::variant<QString, ChampSelectSnapshot, Lobby, GameflowSession, ReadyCheck, Deleted,
                           json::DecodeError>;

struct Watched {
    const QString& path;
    // The path's record from its JSON value; throws json::DecodeError naming the key path.
    Value (*decode)(const json::Json& data);
    // The same from the value in the parsed text.
    Value (*read)(const json::Node& data);
};

// The watched paths in their fixed order.
[[nodiscard]] const std::array<Watched, 5>& watched();

// The entry of a watched path (exact text), or null.
[[nodiscard]] const Watched* watchedPath(QStringView path);
[[nodiscard]] const Watched* watchedPath(QLatin1StringView path);

}  // namespace tovlin::client::LCUEvents
