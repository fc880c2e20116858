// Paths of the League client's REST routes and events that the tests answer or watch.
#pragma once

#include <QByteArray>

namespace tovlin::test::routes {

inline const QByteArray phase = "/lol-gameflow/v1/gameflow-phase";
inline const QByteArray gameflowSession = "/lol-gameflow/v1/session";
inline const QByteArray champSelectSession = "/lol-champ-select/v1/session";
inline const QByteArray pickable = "/lol-champ-select/v1/pickable-champion-ids";
inline const QByteArray lobby = "/lol-lobby/v2/lobby";
inline const QByteArray readyCheck = "/lol-matchmaking/v1/ready-check";
inline const QByteArray region = "/riotclient/region-locale";

}  // namespace tovlin::test::routes
