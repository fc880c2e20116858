/*
 * Wraps Qt's blocking folder dialog, checking the start path first and turning the chosen local
 * path into a file URL.
 */
#include "ui/folder_chooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace tovlin::ui {

QUrl FolderChooser::choose(const QString& title, const QString& start) const {
    const QString from = !start.isEmpty() && QFileInfo(start).isDir() ? start : QDir::homePath();
    const QString folder = QFileDialog::getExistingDirectory(nullptr, title, from, QFileDialog::ShowDirsOnly);
    return folder.isEmpty() ? QUrl() : QUrl::fromLocalFile(folder);
}

}  // namespace tovlin::ui
