// The desktop's openers: a web link in the browser, a folder or a file shown in the file manager. Both
// start their program detached (never waited for, never through a shell) and log one line
// when it cannot be started.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <vector>

namespace tovlin::model::desktop {

// Starts `program`, looked up on PATH, with `arguments`, its input and output on the null
// device, not waited for; false when it cannot be started.
bool startDetached(const QString& program, const QStringList& arguments);

// Opens an http or https link with xdg-open; any other link is refused with a log line.
void openWebLink(const QUrl& url);

// Opens an existing folder that is one of `folders` or inside one in the file manager with
// xdg-open; anything else (a file, a missing path, a folder elsewhere) is refused with a log line.
void openLocalFolder(const QString& folder, const std::vector<QString>& folders);

// Whether `file` is an existing regular file that is one of `files` (compared after resolving links).
[[nodiscard]] bool isOneOf(const QString& file, const std::vector<QString>& files);

// Opens an existing regular file in the desktop's viewer for its kind with xdg-open.
void openDocument(const QString& file);

// The file's canonical path when it is an existing file inside one of `folders` (compared
// after resolving links, so a link out of a folder does not count).
[[nodiscard]] std::optional<QString> fileInside(const QString& file, const std::vector<QString>& folders);

// Shows the file in the file manager (the freedesktop FileManager1 ShowItems call); where
// that call is not answered, opens the file's folder with xdg-open.
void revealInFileManager(const QString& file);

}  // namespace tovlin::model::desktop
