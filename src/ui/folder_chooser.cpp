#include "ui/folder_chooser.h"

#include <QDir>
#include <QFileDialog>

namespace tovlin::ui {

QUrl FolderChooser::choose(const QString& title) const {
    const QString folder = QFileDialog::getExistingDirectory(nullptr, title, QDir::homePath(), QFileDialog::ShowDirsOnly);
    return folder.isEmpty() ? QUrl() : QUrl::fromLocalFile(folder);
}

}  // namespace tovlin::ui
