// The recordings folder: the setting's path turned into a folder, the fall-back to the
// default folder, free space and size, and whether a path is one of the recording folders.
// Folders are absolute paths; none of these throws.
#pragma once

#include <QCoroTask>
#include <QString>

#include <cstdint>
#include <optional>

namespace tovlin::recording {

struct UsableFolder {
    QString folder;
    bool fellBack = false;
    friend bool operator==(const UsableFolder&, const UsableFolder&) = default;
};

struct FolderStatus {
    QString folder;
    bool fellBack = false;
    std::optional<std::int64_t> freeBytes;
    friend bool operator==(const FolderStatus&, const FolderStatus&) = default;
};

// What the volume reports: the space this process may use, and the plain free space.
struct VolumeSpace {
    std::optional<std::int64_t> important;
    std::optional<std::int64_t> available;
};

// "Tovlin" in the user's Videos folder (XDG).
[[nodiscard]] QString defaultFolder();
// The folder of the setting `recordFolder`, taken as written; the default folder when empty.
[[nodiscard]] QString folderURL(const QString& folderPath);
// The chosen folder when it is an existing writable directory, else the default folder.
[[nodiscard]] UsableFolder usableFolder(const QString& folderPath);
// Off the main thread: the usable folder, created first when asked, and its free space.
[[nodiscard]] QCoro::Task<FolderStatus> folderStatus(QString folderPath, bool create);
// Free bytes of the folder's volume (measured at its parent while it does not exist).
[[nodiscard]] std::optional<std::int64_t> freeSpace(const QString& folder);
// The important-usage capacity when at least 1 byte, else the plain available capacity.
[[nodiscard]] std::optional<std::int64_t> chooseFreeSpace(const VolumeSpace& space);
// Bytes allocated to the regular files directly in the folder; 0 when it cannot be listed.
[[nodiscard]] std::int64_t folderSize(const QString& folder);
// The bytes of the folders the recordings list reads: the chosen folder as written and the
// default folder, each counted once.
[[nodiscard]] std::int64_t recordingsSize(const QString& folderPath);
// Whether the candidate is the chosen or the default recordings folder, or lies inside one.
[[nodiscard]] bool isRecordingFolder(const QString& candidate, const QString& recordFolder);

}  // namespace tovlin::recording
