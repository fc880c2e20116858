/*
 * Cuts a short piece out of a recording into an .mp4 beside it, and reads the clock label back out
 * of such a name. Checking the video and writing the clip run off the main thread, while names are
 * chosen, reserved and released between those steps, so the set of reserved names relies on the
 * main thread instead of a lock. A failed write travels back as a value, so the reservation is
 * gone before the error is thrown.
 */
#include "recording/clips.h"

#include "foundation/log.h"
#include "foundation/off_main.h"
#include "recording/file_error.h"
#include "recording/file_moves.h"
#include "recording/stream_copy.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <exception>
#include <variant>

namespace tovlin::recording {

namespace {

QSet<QString>& inFlight() {
    static QSet<QString> clips;
    return clips;
}

// NaN, infinity and anything at or below 0 count as 0; the cap at 1e15 keeps the cast within 64
// bits.
std::int64_t wholeSeconds(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return 0;
    return static_cast<std::int64_t>(std::min(seconds, 1e15));
}

QString candidate(const QString& stem, int n) {
    return n == 1 ? stem + QStringLiteral(".mp4") : stem + QLatin1Char('-') + QString::number(n) + QStringLiteral(".mp4");
}

bool taken(const QString& path) {
    struct stat st {};
    // lstat also sees a symbolic link whose target is gone, so such a name is passed over too.
    return inFlight().contains(path) || ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

QString freeName(const QString& stem) {
    for (int n = 1;; ++n)
        if (const QString path = candidate(stem, n); !taken(path)) return path;
}

QString clipStem(const QString& video, double labelTime) {
    const QFileInfo info(video);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + clipNamePart(labelTime);
}

// The clip under a hidden temporary name beside its final one; a failure is returned as a
// value so that the caller always releases the name.
using Written = std::variant<QString, std::exception_ptr>;

Written writeBeside(const QString& video, const QString& chosen, double start, double end, const ClipWriter& writer) {
    QString part;
    try {
        part = createTemporaryBeside(chosen);
        writer(video, part, start, end);
        ::chmod(QFile::encodeName(part).constData(), 0644);
        // The data is synced before putInPlace renames it, so the final name does not appear ahead
        // of the content.
        if (!syncPath(part)) throw FileError::posix(EIO, part);
        return part;
    } catch (...) {
        if (!part.isEmpty()) ::unlink(QFile::encodeName(part).constData());
        return std::current_exception();
    }
}

// Renames the written clip into place without replacing a file that appeared meanwhile
// (then the next free name is taken), and releases the name.
void putInPlace(const Written& written, const QString& stem, QString& chosen) {
    if (const auto* error = std::get_if<std::exception_ptr>(&written)) {
        inFlight().remove(chosen);
        std::rethrow_exception(*error);
    }
    const QString& temporary = std::get<QString>(written);
    for (;;) {
        const int error = renameNoReplace(temporary, chosen);
        // The reservation ends once the rename was tried, whichever way it went. On EEXIST a new
        // one follows for the next name, and chosen, being a reference, hands that name back to
        // saveClip.
        inFlight().remove(chosen);
        if (error == 0) break;
        if (error != EEXIST) {
            ::unlink(QFile::encodeName(temporary).constData());
            throw FileError::posix(error, chosen);
        }
        chosen = freeName(stem);
        inFlight().insert(chosen);
    }
    // Syncing the directory makes the rename itself last through a crash; a failure here does not
    // fail the clip.
    syncPath(QFileInfo(chosen).path());
}

}  // namespace

ClipRange clipRange(double moment, std::optional<double> duration, const std::vector<Marker>& markers) {
    const double start = std::max(moment - 15, 0.0);
    const double end = duration ? std::min(moment + 5, *duration) : moment + 5;
    // The first marker gives the offset between video and game clock: with time 100 and gameTime
    // 70 it is 30, so moment 400 yields 385 to 405 and label 370.
    const double difference = markers.empty() ? 0.0 : markers.front().time - markers.front().gameTime;
    return {start, end, std::max(moment - difference, 0.0)};
}

QString clipNamePart(double labelTime) {
    const std::int64_t total = wholeSeconds(labelTime);
    return QString::asprintf("-%02lld%02lld", static_cast<long long>(total / 60), static_cast<long long>(total % 60));
}

const QSet<QString>& clipsBeingWritten() { return inFlight(); }

QCoro::Task<QString> saveClip(QString video, double start, double end, double labelTime, ClipWriter writer) {
    if (!writer) writer = streamCopy;
    // pitfall: co_await temporary
    auto check = [video] { checkCuttable(video); };
    co_await offMain(std::move(check));
    const QString stem = clipStem(video, labelTime);
    // Nothing suspends between picking the name and inserting it, so two clips with the same stem
    // cannot reserve the same one.
    QString chosen = freeName(stem);
    inFlight().insert(chosen);
    auto write = [video, chosen, start, end, writer] { return writeBeside(video, chosen, start, end, writer); };
    Written written = co_await offMain(std::move(write));
    putInPlace(written, stem, chosen);  // releases the name, throws the failure
    log(QStringLiteral("clip saved, ") + QString::number(wholeSeconds(end - start)) + QStringLiteral(" s"));
    co_return chosen;
}

ClipLabel clipLabel(const QString& clip, const Saved& saved) {
    const QString videoName = QFileInfo(saved.video).completeBaseName();
    const QString clipName = QFileInfo(clip).completeBaseName();
    ClipLabel result;
    // Skips the base name and its hyphen: for video "game" and clip "game-1234-2" this is mid(5,
    // 4), "1234".
    result.label = clipName.mid(videoName.size() + 1, 4);
    for (const Marker& marker : saved.sidecar.markers) {
        if (clipNamePart(marker.gameTime).mid(1) == result.label) {
            result.marker = marker;
            break;
        }
    }
    return result;
}

}  // namespace tovlin::recording
