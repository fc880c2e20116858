// The notices of what was not kept, shown above every page of the window: games the match
// store did not take, a setting not saved, a game not recorded. Each stays while its cause does.
#pragma once

#include "foundation/lang.h"
#include "recording/recorder_input.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// "Games not stored yet: N. …"; none while every game shown is stored.
[[nodiscard]] std::optional<QString> unstoredGamesText(const model::TovlinModel& model);
// The text of the recorder's trouble.
[[nodiscard]] QString recordingTroubleText(recording::RecordingTrouble trouble, Lang lang);
// Every notice that holds now, in that order; none when there is none.
[[nodiscard]] std::optional<std::vector<std::string>> windowNotices(const model::TovlinModel& model);

}  // namespace tovlin::shell
