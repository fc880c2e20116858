// The notices of what was not kept, on the settings page beside what they concern: games the
// match store did not take (the data row), a setting not saved (the general rows), a game not
// recorded (the recording rows). Each stays while its cause does.
#pragma once

#include "foundation/lang.h"
#include "recording/recorder_input.h"

#include <QString>

#include <optional>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

// "Games not stored yet: N. …"; none while every game shown is stored.
[[nodiscard]] std::optional<QString> unstoredGamesText(const model::TovlinModel& model);
// "Your last change isn't saved: …"; none while the settings file holds every change.
[[nodiscard]] std::optional<QString> settingsNotKeptText(const model::TovlinModel& model);
// The text of the recorder's trouble.
[[nodiscard]] QString recordingTroubleText(recording::RecordingTrouble trouble, Lang lang);

}  // namespace tovlin::shell
