// The desktop's trash (freedesktop.org Trash layout): the home trash in $XDG_DATA_HOME,
// and "$topdir/.Trash/$uid" or "$topdir/.Trash-$uid" for files on other file systems.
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
    // The trash for a file on a file system other than the home trash's; none when there is none.
    using TopTrashFor = std::function<std::optional<TrashPlace>(const QString& file)>;

    explicit Trash(QString homeTrash, TopTrashFor topTrash = standardTopTrash);
    // "$XDG_DATA_HOME/Trash" (default "~/.local/share/Trash").
    [[nodiscard]] static Trash user();
    [[nodiscard]] static std::optional<TrashPlace> standardTopTrash(const QString& file);

    // Moves the file into the trash and writes its ".trashinfo"; returns where it went.
    // Throws FileError; on failure nothing is left in the trash.
    [[nodiscard]] QString trash(const QString& file) const;

    [[nodiscard]] const QString& homeTrash() const { return m_homeTrash; }

private:
    QString m_homeTrash;
    TopTrashFor m_topTrash;
};

// The user's trash; where the file went.
[[nodiscard]] std::optional<QString> trash(const QString& file);

// Moves a trashed file back to its old path (never replacing a file) and drops its
// ".trashinfo". Throws FileError.
void putBack(const QString& trashed, const QString& original);

}  // namespace tovlin::recording
