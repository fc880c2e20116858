// The lobby page: the pick list of each lobby lane with its editor, the strong champions of
// the moment, the ban list, the player's form, quick play, and the lines the native lobby
// panel shows too.
#pragma once

#include "foundation/lang.h"
#include "records/rating_area.h"
#include "view/view_state_lobby.h"

#include <QString>

#include <optional>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// The positions chosen in the lobby, or what a blind or quick-play lobby means; nothing when
// there is nothing to say.
[[nodiscard]] std::optional<QString> lobbyPositionsLine(const model::TovlinModel& model);
// The running challenge's progress; nothing without one or once it is decided.
[[nodiscard]] std::optional<QString> challengeLine(const model::TovlinModel& model);
// The label of a rating area ("Laning" …).
[[nodiscard]] QString areaLabel(records::Rating::Area area, Lang lang);

[[nodiscard]] view::Lobby lobbyPage(const model::TovlinModel& model);

}  // namespace tovlin::shell
