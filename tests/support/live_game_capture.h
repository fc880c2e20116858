// A real recorded Practice Tool game of the game's live data interface: the active player and
// the one player row.
#pragma once

#include "foundation/json_record.h"

#include <QByteArray>

namespace tovlin::test {

[[nodiscard]] const json::Json& capturedLiveGame();

// The captured active player at `level` with those skill points in Q, W and E and `gold`, as
// the peer sends it.
[[nodiscard]] QByteArray activePlayerAt(int level, int q, int w, int e, double gold = 500);

// The compact text of `j`, as a peer sends it.
[[nodiscard]] inline QByteArray jsonText(const json::Json& j) { return QByteArray::fromStdString(j.dump()); }

}  // namespace tovlin::test
