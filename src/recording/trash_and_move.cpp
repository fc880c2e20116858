/*
 * Trashes or moves the files of one recording as a group. Both operations take their list from the
 * same function and work through it in order. When a step throws, the steps already done are
 * undone from the last to the first, and the first error is passed on. A failure while undoing is
 * logged and does not stop the rest.
 */
#include "recording/trash_and_move.h"

#include "foundation/log.h"
#include "recording/file_error.h"
#include "recording/file_moves.h"
#include "recording/trash.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <exception>
#include <utility>
#include <vector>

namespace tovlin::recording {

namespace {

void logNotPutBack(const QString& file, const std::exception& error) {
    log(QStringLiteral("recording: could not put back ") + QFileInfo(file).fileName() + QStringLiteral(": ") +
        QString::fromStdString(error.what()));
}

bool somethingAt(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

}  // namespace

QStringList files(const Saved& saved, bool withClips) {
    // The video goes alone here, and the sidecar stays with the clips. Without a video the flag
    // makes no difference: sidecar and clips are listed either way.
    if (!withClips && saved.hasVideo) return {saved.video};
    QStringList list;
    if (saved.hasVideo) list.push_back(saved.video);
    if (saved.sidecarState != Saved::SidecarState::missing) list.push_back(saved.sidecarPath());
    list += saved.clips;
    return list;
}

void trashAll(const Saved& saved, bool withClips, const TrashStep& trash) {
    std::vector<std::pair<QString, std::optional<QString>>> done;
    for (const QString& file : files(saved, withClips)) {
        try {
            // Noted only once the step has returned, so the file that failed is not among those
            // put back.
            done.emplace_back(file, trash(file));
        } catch (...) {
            for (auto it = done.rbegin(); it != done.rend(); ++it) {
                // The step named no place, so there is nothing to move back from.
                if (!it->second) continue;
                try {
                    putBack(*it->second, it->first);
                } catch (const std::exception& error) {
                    logNotPutBack(it->first, error);
                }
            }
            throw;
        }
    }
}

void moveAll(const Saved& saved, const QString& targetFolder, bool withClips, const MoveStep& move) {
    const MoveStep step = move ? move : [](const QString& from, const QString& to) { moveFile(from, to); };
    QStringList list = files(saved, withClips);
    const QString sidecar = saved.sidecarPath();
    // The sidecar moves first; the test skips a list without it (-1) or with it already in front
    // (0).
    if (const auto at = list.indexOf(sidecar); at > 0) list.move(at, 0);

    std::vector<std::pair<QString, QString>> plan;
    for (const QString& file : list) plan.emplace_back(file, targetFolder + QLatin1Char('/') + QFileInfo(file).fileName());
    // All targets are checked before the first move, so a name clash found here leaves everything
    // untouched. lstat also counts a dangling link as taken.
    for (const auto& [from, to] : plan)
        if (somethingAt(to)) throw FileError::fileExists(to);

    for (std::size_t i = 0; i < plan.size(); ++i) {
        try {
            step(plan[i].first, plan[i].second);
        } catch (...) {
            // Failing at i = 2 undoes 1, then 0; failing at 0 undoes nothing.
            for (std::size_t j = i; j-- > 0;) {
                try {
                    step(plan[j].second, plan[j].first);
                } catch (const std::exception& error) {
                    logNotPutBack(plan[j].first, error);
                }
            }
            throw;
        }
    }
}

}  // namespace tovlin::recording
