/*
 * Hands links, folders and files to xdg-open or the file manager, each after its own check. Paths
 * are compared in canonical form, so links and ".." are resolved before a folder or file counts as
 * a match. The launches go through startDetached, which reports only whether the program started;
 * what the opener does afterwards is not seen here. revealInFileManager asks over the session bus
 * first and falls back to opening the folder.
 */
#include "model/desktop_openers.h"

#include "foundation/log.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

namespace tovlin::model::desktop {
namespace {

const QString opener = QStringLiteral("xdg-open");

void openFolder(const QString& folder) {
    if (!startDetached(opener, {folder})) log("recording: the opener did not start");
}

}  // namespace

// A name not found on PATH returns false before any process is made. The local QProcess may go out
// of scope at once, because a detached process does not belong to it.
bool startDetached(const QString& program, const QStringList& arguments) {
    const QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty()) return false;
    QProcess process;
    process.setProgram(found);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    return process.startDetached();
}

void openWebLink(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        log("combo video: not a web link, not opened");
        return;
    }
    // The encoded form keeps spaces and non-ASCII characters percent-escaped in the single
    // argument.
    if (!startDetached(opener, {QString::fromUtf8(url.toEncoded())})) log("combo video: the opener did not start");
}

std::optional<QString> fileInside(const QString& file, const std::vector<QString>& folders) {
    const QFileInfo info(file);
    if (!info.isAbsolute() || !info.isFile()) return std::nullopt;
    const QString path = info.canonicalFilePath();
    // canonicalFilePath is empty when the path no longer resolves, for example when the file
    // vanished after the check above.
    if (path.isEmpty()) return std::nullopt;
    for (const QString& folder : folders) {
        if (folder.isEmpty()) continue;
        const QString root = QFileInfo(folder).canonicalFilePath();
        if (root.isEmpty()) continue;
        // The trailing slash keeps siblings out: "/rec" as a root must not match "/recent/a.mp4",
        // while "/rec/a.mp4" passes. The root "/" already ends in one.
        const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
        if (path.startsWith(prefix)) return path;
    }
    return std::nullopt;
}

void openLocalFolder(const QString& folder, const std::vector<QString>& folders) {
    const QFileInfo info(folder);
    const QString path = info.isAbsolute() && info.isDir() ? info.canonicalFilePath() : QString();
    const auto holds = [&](const QString& root) {
        const QString canonical = root.isEmpty() ? QString() : QFileInfo(root).canonicalFilePath();
        if (canonical.isEmpty()) return false;
        // Unlike fileInside, the root itself counts, since it is a folder that may be opened.
        return path == canonical || path.startsWith(canonical.endsWith(QLatin1Char('/')) ? canonical : canonical + QLatin1Char('/'));
    };
    // An empty path stands for anything relative, missing or not a folder.
    if (path.isEmpty() || std::none_of(folders.begin(), folders.end(), holds)) {
        log("recording: not a recording folder, not opened");
        return;
    }
    openFolder(path);
}

bool isOneOf(const QString& file, const std::vector<QString>& files) {
    const QFileInfo info(file);
    if (!info.isAbsolute() || !info.isFile()) return false;
    const QString path = info.canonicalFilePath();
    return !path.isEmpty() && std::any_of(files.begin(), files.end(), [&](const QString& one) {
        // A listed file that is gone has an empty canonical path, which cannot equal the non-empty
        // path compared here.
        return !one.isEmpty() && QFileInfo(one).canonicalFilePath() == path;
    });
}

void openDocument(const QString& file) {
    if (!QFileInfo(file).isFile()) {
        log("desktop: not a file, not opened");
        return;
    }
    if (!startDetached(opener, {file})) log("desktop: the opener did not start");
}

void revealInFileManager(const QString& file) {
    const QString folder = QFileInfo(file).absolutePath();
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus the call could not be answered, so the folder is opened right away.
    if (!bus.isConnected()) {
        openFolder(folder);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded)} << QString();
    // The call is asynchronous with a limit of 5000 ms, so the caller is not held up. The watcher
    // has no parent and deletes itself once finished; the folder is captured by value because this
    // function has returned by then.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 5000));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [folder](QDBusPendingCallWatcher* done) {
        if (done->isError()) openFolder(folder);
        done->deleteLater();
    });
}

}  // namespace tovlin::model::desktop
