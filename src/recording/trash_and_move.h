// Putting a saved recording in the trash or moving it to another folder, all its files as
// one unit: when one file fails, the files already handled are put back and the first error
// is thrown.
#pragma once

#include "recording/saved_recordings.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tovlin::recording {

// Moves one file to the trash and tells where it went (none when unknown); may throw.
using TrashStep = std::function<std::optional<QString>(const QString& file)>;
// Moves one file; throws FileError.
using MoveStep = std::function<void(const QString& from, const QString& to)>;

// The files an action covers: with clips, or when the video is gone, the video (when there
// is one), the sidecar (when there is one) and the clips; otherwise the video alone.
[[nodiscard]] QStringList files(const Saved& saved, bool withClips);

void trashAll(const Saved& saved, bool withClips, const TrashStep& trash);

// Moves the files into the folder, the sidecar first; refuses, moving nothing, when a file
// of the same name is already there.
void moveAll(const Saved& saved, const QString& targetFolder, bool withClips, const MoveStep& move = {});

}  // namespace tovlin::recording
