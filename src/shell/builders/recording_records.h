// The recordings as the matches tab shows them: the player with its highlights and clip
// marks, the recording of a match row or a loose row with its clips and actions, the loose
// list and the notice of the full folder. Read-only over the model's matches state.
#pragma once

#include "foundation/lang.h"
#include "recording/playing.h"
#include "recording/saved_recordings.h"
#include "recording/sidecar.h"
#include "view/view_state_recording.h"

#include <QString>

#include <optional>
#include <vector>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::shell {

[[nodiscard]] view::Tint markerTint(recording::Marker::Kind kind);
// One row per highlight window; `merged` (the player) joins the window's labels.
[[nodiscard]] std::vector<view::Highlight> highlightRows(const recording::Sidecar& sidecar, bool merged, Lang lang);
[[nodiscard]] std::optional<view::ClipMark> clipMark(const model::TovlinModel& model,
                                                     const std::optional<recording::Playing::Clip>& clip);
[[nodiscard]] bool clipOffered(const model::TovlinModel& model);
[[nodiscard]] std::optional<view::Player> playerState(const model::TovlinModel& model);

[[nodiscard]] std::optional<view::Clip> clipRow(const model::TovlinModel& model, const QString& clip,
                                                const recording::Saved& saved);
[[nodiscard]] view::RecordingActions::Question recordingQuestion(std::string text, std::string yes, bool clipChoice,
                                                                 Lang lang);
// A clip of the recording's video is being saved.
[[nodiscard]] bool recordingBusy(const model::TovlinModel& model, const recording::Saved& saved);
[[nodiscard]] view::RecordingActions recordingActions(const model::TovlinModel& model, const recording::Saved& saved,
                                                      const QString& mediaId);
[[nodiscard]] std::optional<view::RowRecording> recordingRow(const model::TovlinModel& model,
                                                             const recording::Saved& saved);
[[nodiscard]] std::optional<view::Loose::Row> looseRow(const model::TovlinModel& model, const recording::Saved& saved);
[[nodiscard]] std::optional<view::Loose> looseRecordings(const model::TovlinModel& model);
[[nodiscard]] std::optional<view::RecordingsFull> recordingsFull(const model::TovlinModel& model);

}  // namespace tovlin::shell
