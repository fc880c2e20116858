// A real recorded draft of the League client's champion select, and edits of its actions.
// The local player sits in cell 3 with ban action 3 and an upcoming pick action 17.
#pragma once

#include "foundation/json_record.h"

#include <QByteArray>

#include <cstdint>

namespace tovlin::test {

inline constexpr std::int64_t draftMyCell = 3;
inline constexpr std::int64_t draftBanAction = 3;
inline constexpr std::int64_t draftPickAction = 17;
inline const QByteArray draftBanActionPath = "/lol-champ-select/v1/session/actions/3";
inline const QByteArray draftPickActionPath = "/lol-champ-select/v1/session/actions/17";

// The session as the client sent it (a fresh copy each call).
[[nodiscard]] json::Json capturedDraftSession();

// The action `id` of `session`, or null when it has none.
[[nodiscard]] json::Json* draftAction(json::Json& session, std::int64_t id);
// Sets the action's champion and state; the test fails when `session` has no such action.
void setDraftAction(json::Json& session, std::int64_t id, std::int64_t champion, bool completed,
                    bool inProgress);

// The ban turn: the player's ban in progress holding `onBan`, the pick still to come.
[[nodiscard]] json::Json draftBanTurn(std::int64_t onBan = 0);
// The player's ban of `banned` done, the pick to come (declaring an intent).
[[nodiscard]] json::Json draftDeclaring(std::int64_t banned);

}  // namespace tovlin::test
