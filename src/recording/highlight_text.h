// The texts of markers and highlights, and where a moment of the coach's review starts in
// the video.
#pragma once

#include "foundation/lang.h"
#include "recording/markers.h"
#include "recording/sidecar.h"

#include <QString>

#include <optional>

namespace tovlin::recording {

// The kind's label ("Dragon"), with " (us)" or " (them)" when the team is known.
[[nodiscard]] QString markerLabel(const Marker& marker, Lang lang);

// For the player (`merged`) every distinct marker label of the window joined by " + "; for the
// opened game the plain label of its first marker's kind.
[[nodiscard]] QString highlightLabel(const Highlight& highlight, bool merged, Lang lang);

// The game clock as "m:ss" of its whole seconds (65.9 gives 1:05).
[[nodiscard]] QString clockText(double gameTime);

// "m:ss" of a review moment to the video position 10 s before it (never below 0); nothing
// unless the text holds exactly two numbers and the sidecar has a marker.
[[nodiscard]] std::optional<double> momentPosition(const QString& clock, const Sidecar& sidecar);

// Clips are cut only with an export operation, outside the preview and while no game runs.
[[nodiscard]] bool clipOffered(bool canExport, bool preview, const QString& phase);

}  // namespace tovlin::recording
