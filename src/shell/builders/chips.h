// The chips and notices of the shell frame: ready check, profile, team strip, match found,
// recording notices, live data, phase, and the line to announce. Each reads the model and
// gives a value, or nothing while it is not shown.
#pragma once

#include "foundation/lang.h"
#include "model/model_types.h"
#include "records/match_stats.h"
#include "view/view_state_shell.h"

#include <QString>

#include <optional>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// Today's record in one queue; a positive streak counts wins in a row, a negative one losses.
[[nodiscard]] QString todayRecordText(int won, int lost, int streak, Lang lang);
// Hours and minutes of a play time; the seconds are dropped.
[[nodiscard]] QString hoursMinutesText(std::int64_t seconds, Lang lang);
// One line of the break hint.
[[nodiscard]] QString breakStreakText(const records::BreakHint::Line& line, Lang lang);

[[nodiscard]] view::ReadyCheck readyCheckChip(model::ReadyCheckState state, Lang lang);
[[nodiscard]] view::ProfileChip profileChip(const model::TovlinModel& model, const client::Profile& profile);
[[nodiscard]] std::optional<view::Strip> teamStrip(const model::TovlinModel& model);
// One seat of the strip; `ours` tells our seats from theirs.
[[nodiscard]] view::Strip::Slot stripSlot(const model::StripSlot& seat, bool ours, Lang lang);
[[nodiscard]] std::optional<view::ReadyNotice> readyNotice(const model::TovlinModel& model);
[[nodiscard]] std::optional<view::FullNotice> fullNotice(const model::TovlinModel& model);
[[nodiscard]] std::optional<view::FullNotice> folderNotice(const model::TovlinModel& model);
// The live-data chip for a count of failed reads in a row.
[[nodiscard]] view::LiveChip liveChipFor(int fails, Lang lang);
// While the running game is read, on every page: the Live page's bar shows it from the click on.
[[nodiscard]] std::optional<view::LiveChip> liveChip(const model::TovlinModel& model);
// While the phase has a step, on every page: the bar shows it off the Live page, from the click on.
[[nodiscard]] std::optional<view::PhaseChip> phaseChip(const model::TovlinModel& model);
[[nodiscard]] std::optional<QString> announcement(const model::TovlinModel& model);
// That a new coach overview is ready; none without one, during a game or when unsupported.
[[nodiscard]] std::optional<QString> coachNewNotice(const model::TovlinModel& model);

}  // namespace tovlin::shell
