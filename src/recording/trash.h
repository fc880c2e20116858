// The desktop's trash (freedesktop.org Trash layout): the home trash in $XDG_DATA_HOME for
// files on its volume, and "$topdir/.Trash/$uid" or "$topdir/.Trash-$uid" for files on other
// volumes. A file on a volume with no usable trash is refused, never copied elsewhere.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace tovlin::recording {

struct TrashPlace {
    QString trash;   // the trash folder, holding "files" and "info"
    QString topdir;  // the folder that "Path=" is relative to; empty for absolute paths
};

class Trash {
public:
    // The top folder (mount point) of the volume that holds an existing path.
    using MountPointOf = std::function<QString(const QString& path)>;

    explicit Trash(QString homeTrash, MountPointOf mountPointOf = standardMountPoint);
    // "$XDG_DATA_HOME/Trash" (default "~/.local/share/Trash").
    [[nodiscard]] static Trash user();
    // Walks up from the path while the parent folder is on the same device.
    [[nodiscard]] static QString standardMountPoint(const QString& path);
    // The trash of the volume whose top folder is `topdir`: "$topdir/.Trash/$uid" when
    // "$topdir/.Trash" is a real folder with the sticky bit, else "$topdir/.Trash-$uid"; made
    // when missing. None when neither is the user's own folder or can be made.
    [[nodiscard]] static std::optional<TrashPlace> volumeTrash(const QString& topdir);

    // Where the file would go: the home trash for a file on its volume, else that volume's
    // trash; none when that volume has none. Throws FileError when the file is not there.
    [[nodiscard]] std::optional<TrashPlace> placeFor(const QString& file) const;

    // Moves the file into the trash and writes its ".trashinfo"; returns where it went.
    // Throws FileError (FileError::noTrash when its volume has no trash); on failure the
    // file is where it was and nothing is left in the trash.
    [[nodiscard]] QString trash(const QString& file) const;

    [[nodiscard]] const QString& homeTrash() const { return m_homeTrash; }

private:
    QString m_homeTrash;
    MountPointOf m_mountPointOf;
};

// The user's trash; where the file went.
[[nodiscard]] std::optional<QString> trash(const QString& file);

// Moves a trashed file back to its old path (never replacing a file) and drops its
// ".trashinfo". Throws FileError.
void putBack(const QString& trashed, const QString& original);

}  // namespace tovlin::recording
