/*
 * Builds the file names of a recording and claims one by creating the empty video, so the name is
 * taken on disk before anything is written to it.
 */
#include "recording/recording_names.h"

#include "recording/file_error.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>

namespace tovlin::recording {

QString fileName(Date start, std::optional<std::int64_t> gameId) {
    const auto ms = static_cast<qint64>(std::floor(start.unix())) * 1000;
    QString name = QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime).toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    if (gameId) name += QLatin1Char('_') + QString::number(*gameId);
    return name;
}

QString sidecarPathOf(const QString& video) {
    const QString suffix = QFileInfo(video).suffix();
    // Chopping the suffix leaves its dot: "a.mp4" becomes "a." and then "a.json". A path without a
    // suffix gets the dot added.
    return (suffix.isEmpty() ? video + QLatin1Char('.') : video.chopped(suffix.size())) + QStringLiteral("json");
}

QString reserveVideo(const QString& folder, Date start, std::optional<std::int64_t> gameId) {
    const QString base = fileName(start, gameId);
    for (int n = 1; n < 1000; ++n) {
        const QString name = n == 1 ? base : base + QStringLiteral(" (%1)").arg(n);
        const QString video = folder + QLatin1Char('/') + name + QStringLiteral(".mp4");
        const QString sidecar = folder + QLatin1Char('/') + name + QStringLiteral(".json");
        if (QFileInfo::exists(sidecar)) continue;
        // O_EXCL makes checking and creating one step, so two callers cannot both get this name. A
        // taken name moves on to the next number; another error would not be cured by a new name
        // and is thrown.
        const int fd = ::open(QFile::encodeName(video).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);  // the umask decides: the player's own videos
        if (fd < 0) {
            if (errno == EEXIST) continue;
            throw FileError::posix(errno, video);
        }
        ::close(fd);
        // Repeats the check because the sidecar is not covered by the exclusive create. The empty
        // video made above is removed before the next number is tried.
        if (QFileInfo::exists(sidecar)) {  // a sidecar appeared in between
            ::unlink(QFile::encodeName(video).constData());
            continue;
        }
        return video;
    }
    throw FileError::fileExists(folder + QLatin1Char('/') + base + QStringLiteral(".mp4"));
}

}  // namespace tovlin::recording
