// The saved recordings of the recordings folders: each readable sidecar with its video and
// clips, and the recordings whose sidecar is missing or unreadable, which still take space
// and are listed so that they can be played, deleted or moved.
#pragma once

#include "foundation/cancel.h"
#include "recording/sidecar.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tovlin::recording {

struct Saved {
    enum class SidecarState { read, unreadable, missing };

    QString video;  // the video's path, whether or not it exists
    Sidecar sidecar;
    bool hasVideo = false;
    QStringList clips;  // sorted by file name
    // For the last two the sidecar is made from the file's name or time and has no markers.
    SidecarState sidecarState = SidecarState::read;

    [[nodiscard]] QString sidecarPath() const;
    friend bool operator==(const Saved&, const Saved&) = default;
};

// The recordings of the chosen and the default folder, newest first; never fails. Each folder
// is listed once. A video or clip counts only as a regular file whose real place lies in its
// folder (a link to a file elsewhere, or a folder named like a video, is none). Once `cancel`
// is cancelled the scan stops and gives nothing.
[[nodiscard]] std::vector<Saved> savedRecordings(const QString& folderPath, const CancelToken& cancel = CancelToken());

// One recording from its sidecar and the folders' entries (full paths); nothing when the
// sidecar has neither video nor clip, or cannot be read.
[[nodiscard]] std::optional<Saved> readSaved(const QString& sidecar, const QStringList& entries);

// Whether the file may be offered as a video or clip of the folder: a regular file, or a link
// to one whose real place lies inside the folder.
[[nodiscard]] bool isMediaFile(const QString& path, const QString& folder);

// The recordings the lists show: without the file being recorded and, in game, without a
// newest recording that has no duration yet.
[[nodiscard]] std::vector<Saved> finishedRecordings(const std::vector<Saved>& saved, bool inGame,
                                                    const std::optional<QString>& recordingFile);

[[nodiscard]] bool isRecordingFile(const QString& video, const std::optional<QString>& recordingFile);

}  // namespace tovlin::recording
