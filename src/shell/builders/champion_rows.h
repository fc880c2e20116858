// A model champion row as the wire row every champion list of the shell draws, the meta-list
// variant, the caption the native draft panel shows too, and the rank-move mark.
#pragma once

#include "model/champion_row.h"
#include "opgg/build_ops.h"
#include "view/view_state_lists.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// The row's caption: a teammate banning it, else (when `checkTaken`) no longer available or
// a teammate's pick intent, else the row's reason.
[[nodiscard]] std::optional<QString> pickListRowCaption(const model::TovlinModel& model,
                                                        const model::ChampionRow& row, bool checkTaken);

// `dim` overrides the dimming of taken and ally-banned rows.
[[nodiscard]] view::Row snapshotRow(const model::TovlinModel& model, const model::ChampionRow& row, bool checkTaken,
                                    std::optional<bool> dim = std::nullopt);

// The rows a meta list of the lobby or the home step shows at most.
inline constexpr std::size_t metaListRows = 8;

// A row of a meta list: without a caption of its own, the rank move, the rank and the lane.
[[nodiscard]] view::Row metaListRow(const model::TovlinModel& model, const model::ChampionRow& row,
                                    const QString& lane);

// A row of a lobby pick list at its 1-based place: the lane's tier, rank move or rare-lane
// mark, and "not owned" when the owned set is known and lacks the champion.
[[nodiscard]] view::Row pickListRow(const model::TovlinModel& model, const model::ChampionRow& row,
                                    const QString& lane, int place);

// The champion with its name ("#" and the id when unknown) and square icon (none when unknown).
[[nodiscard]] view::Champ champOf(const model::TovlinModel& model, std::int64_t championId);

// The wire word of a win-rate tone: "muted", "negative", "neutral" or "positive".
[[nodiscard]] std::string toneWord(opgg::Sample::Tone tone);

// "▲n" (signal) for a positive change, "▼n" (alert) otherwise.
[[nodiscard]] view::Moved rankMoved(std::int64_t change, const QString& help);

}  // namespace tovlin::shell
