/*
 * Reads the recording folders and groups videos, clips and sidecars into recordings, newest first.
 * savedRecordings lists each folder once, then turns sidecars into recordings and marks their
 * files as claimed; videos left unclaimed become recordings without a sidecar. Files belong
 * together by name: a video and sidecar share a base name, and a clip's name is that base followed
 * by "-". finishedRecordings then filters out what is still being recorded and relies on the
 * newest-first order.
 */
#include "recording/saved_recordings.h"

#include "recording/recording_folder.h"
#include "recording/recording_names.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <sys/stat.h>

#include <algorithm>

namespace tovlin::recording {

namespace {

const QString mp4 = QStringLiteral(".mp4");
const QString jsonExt = QStringLiteral(".json");

// Without a slash lastIndexOf gives -1, and left(-1) would return the whole text; the lower bound
// of 0 makes the folder empty instead.
QString folderOf(const QString& path) { return path.left(std::max<qsizetype>(path.lastIndexOf(QLatin1Char('/')), 0)); }
QString nameOf(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }
// The file name without its last extension.
QString baseOf(const QString& path) { return QFileInfo(nameOf(path)).completeBaseName(); }

bool byFileName(const QString& a, const QString& b) { return nameOf(a) < nameOf(b); }

// The real place of a folder, for telling where a link leads; the folder as given when it
// has none (it does not exist).
QString realFolder(const QString& folder) {
    // canonicalFilePath is empty for a path that does not exist.
    const QString real = QFileInfo(folder).canonicalFilePath();
    return real.isEmpty() ? QDir::cleanPath(folder) : real;
}

// Accepts a regular file, or a link whose final target is a regular file below the folder. `real`
// must already be resolved, because it is compared with the resolved target.
bool isMediaIn(const QString& path, const QString& real) {
    struct stat info {};
    const QByteArray encoded = QFile::encodeName(path);
    // lstat looks at the entry itself, so that a link can be told from a file and checked further.
    if (::lstat(encoded.constData(), &info) != 0) return false;
    if (S_ISREG(info.st_mode)) return true;
    if (!S_ISLNK(info.st_mode)) return false;
    const QString target = QFileInfo(path).canonicalFilePath();
    // The added slash keeps a target in "/v/Tovlin2" from passing as one in "/v/Tovlin". An empty
    // target means a dangling link.
    if (target.isEmpty() || !target.startsWith(real + QLatin1Char('/'))) return false;
    return ::stat(QFile::encodeName(target).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

// The names that "<name>" would be a clip of: each part before a "-", longest last.
template <class Each>
void clipOwners(const QString& name, Each&& each) {
    // "a-b-c.mp4" gives "a" and then "a-b". The dashes of a date split too, so "2024-05-01…" also
    // gives "2024" and "2024-05"; callers keep just the names that match a known base.
    for (qsizetype at = name.indexOf(QLatin1Char('-')); at >= 0; at = name.indexOf(QLatin1Char('-'), at + 1))
        each(name.left(at));
}

// The start of a recording without a readable sidecar: from its base name, else the file's time.
Date strayStart(const QString& base, const QString& anyFile) {
    // The pattern is 19 characters long, so a game id or " (2)" after it is cut off before
    // parsing.
    const QDateTime named = QDateTime::fromString(base.left(19), QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    if (named.isValid()) return Date::fromDateTime(named);
    const QDateTime modified = QFileInfo(anyFile).lastModified();
    return modified.isValid() ? Date::fromDateTime(modified) : Date{};
}

Saved stray(const QString& video, bool hasVideo, const QStringList& clips, Saved::SidecarState state) {
    Saved saved;
    saved.video = video;
    saved.hasVideo = hasVideo;
    saved.clips = clips;
    saved.sidecarState = state;
    // The file time must come from a file that exists: the video if present, else the first clip.
    // Apart from the start, the sidecar keeps its default values.
    saved.sidecar.start = strayStart(baseOf(video), saved.hasVideo || clips.isEmpty() ? video : clips.front());
    return saved;
}

// One folder's entries as one listing gives them: the sidecars in their order, and the videos
// and clips (media files only) by name.
struct Listing {
    QString folder;
    QStringList sidecars;         // paths
    QStringList media;            // paths of the media files, in listing order
    QSet<QString> mediaNames;
    QHash<QString, QStringList> clips;  // a sidecar's base name to its clips, sorted by name
};

// Lists the folder once; false when cancelled.
bool listFolder(const QString& folder, const CancelToken& cancel, Listing& out) {
    out.folder = folder;
    const QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    const QString real = realFolder(folder);
    QSet<QString> bases;
    for (const QString& name : names) {
        if (cancel.isCancelled()) return false;
        const QString path = folder + QLatin1Char('/') + name;
        // Recognised by name alone; whether it can be read shows later, in scanSidecar.
        if (name.endsWith(jsonExt)) {
            out.sidecars.push_back(path);
            bases.insert(name.chopped(jsonExt.size()));
        } else if (name.endsWith(mp4) && isMediaIn(path, real)) {
            out.media.push_back(path);
            out.mediaNames.insert(name);
        }
    }
    // A second pass, because the listing is unsorted and a clip may come before the sidecar it
    // belongs to.
    for (const QString& path : out.media) {
        const QString name = nameOf(path);
        clipOwners(name, [&](const QString& owner) {
            // A clip goes to every sidecar whose base fits: with "a.json" and "a-b.json" present,
            // "a-b-c.mp4" is listed under both.
            if (bases.contains(owner)) out.clips[owner].push_back(path);
        });
    }
    for (QStringList& clips : out.clips) std::sort(clips.begin(), clips.end(), byFileName);
    return true;
}

// hasMedia without a saved value means the sidecar could not be read although there are files to
// show; with neither, there is nothing to show.
struct Scanned {
    std::optional<Saved> saved;
    bool hasMedia = false;
};

Scanned scanSidecar(const QString& sidecar, bool hasVideo, QStringList clips) {
    Scanned result;
    Saved saved;
    saved.video = sidecar.chopped(jsonExt.size()) + mp4;
    saved.clips = std::move(clips);
    saved.hasVideo = hasVideo;
    result.hasMedia = saved.hasVideo || !saved.clips.isEmpty();
    // A sidecar left without video and clips is dropped before the cost of reading it.
    if (!result.hasMedia) return result;
    if (auto decoded = readSidecar(sidecar)) {
        saved.sidecar = std::move(*decoded);
        result.saved = std::move(saved);
    }
    return result;
}

// Videos without a readable sidecar, each with the clips named after it.
void addStrays(const std::vector<Listing>& listings, const QSet<QString>& claimed, std::vector<Saved>& out) {
    QStringList loose;
    for (const Listing& listing : listings)
        for (const QString& path : listing.media)
            if (!claimed.contains(path)) loose.push_back(path);
    std::sort(loose.begin(), loose.end());
    // By folder: the base names of the loose videos, and the loose files named after each.
    QHash<QString, QSet<QString>> bases;
    // Built from unclaimed files alone, so a video already tied to a sidecar does not gather clips
    // here.
    for (const QString& path : loose) bases[folderOf(path)].insert(baseOf(path));
    QHash<QString, QStringList> clipsOf;  // "<folder>/<base>" to its clips
    QSet<QString> clipsOfAnother;
    for (const QString& path : loose) {
        const QString folder = folderOf(path);
        const QSet<QString>& here = bases[folder];
        clipOwners(nameOf(path), [&](const QString& owner) {
            if (!here.contains(owner)) return;
            clipsOf[folder + QLatin1Char('/') + owner].push_back(path);
            clipsOfAnother.insert(path);
        });
    }
    for (const QString& candidate : loose) {
        // A file named after another loose video is shown as its clip, not as a recording. With
        // "x.mp4", "x-1.mp4" and "x-1-2.mp4" the result is one recording, x, with two clips;
        // "x-1-2" is also noted under "x-1", but x lists it as well, so nothing is lost.
        if (clipsOfAnother.contains(candidate)) continue;
        QStringList clips = clipsOf.value(folderOf(candidate) + QLatin1Char('/') + baseOf(candidate));
        std::sort(clips.begin(), clips.end(), byFileName);
        out.push_back(stray(candidate, true, clips, Saved::SidecarState::missing));
    }
}

}  // namespace

QString Saved::sidecarPath() const { return sidecarPathOf(video); }

bool isMediaFile(const QString& path, const QString& folder) { return isMediaIn(path, realFolder(folder)); }

// Reads one recording from a list of paths the caller already has. Unlike savedRecordings it
// returns nothing for an unreadable sidecar, even when there is media.
std::optional<Saved> readSaved(const QString& sidecar, const QStringList& entries) {
    const QString folder = folderOf(sidecar);
    const QString real = realFolder(folder);
    // The dash keeps "x (2).mp4", a separate recording, from counting as a clip of "x".
    const QString prefix = baseOf(sidecar) + QLatin1Char('-');
    QStringList clips;
    for (const QString& entry : entries) {
        if (!entry.endsWith(mp4) || folderOf(entry) != folder) continue;
        if (nameOf(entry).startsWith(prefix) && isMediaIn(entry, real)) clips.push_back(entry);
    }
    std::sort(clips.begin(), clips.end(), byFileName);
    const QString video = sidecar.chopped(jsonExt.size()) + mp4;
    return scanSidecar(sidecar, isMediaIn(video, real), std::move(clips)).saved;
}

std::vector<Saved> savedRecordings(const QString& folderPath, const CancelToken& cancel) {
    QStringList folders{QDir::cleanPath(folderURL(folderPath))};
    const QString fallback = QDir::cleanPath(defaultFolder());
    // Both paths are cleaned first, so a default folder written with a trailing slash is not
    // listed twice.
    if (!folders.contains(fallback)) folders.push_back(fallback);
    std::vector<Listing> listings(static_cast<std::size_t>(folders.size()));
    // Cancelling gives an empty result rather than a partial one, so the caller cannot tell it
    // from empty folders by the result alone.
    for (qsizetype i = 0; i < folders.size(); ++i)
        if (!listFolder(folders[i], cancel, listings[static_cast<std::size_t>(i)])) return {};

    std::vector<Saved> result;
    QSet<QString> claimed;
    // Clips are claimed along with the video; otherwise addStrays would show them again as
    // recordings of their own.
    auto claim = [&](const Saved& saved) {
        claimed.insert(saved.video);
        for (const QString& clip : saved.clips) claimed.insert(clip);
    };
    for (const Listing& listing : listings) {
        for (const QString& sidecar : listing.sidecars) {
            if (cancel.isCancelled()) return {};
            const QString base = nameOf(sidecar).chopped(jsonExt.size());
            const QString video = listing.folder + QLatin1Char('/') + base + mp4;
            const bool hasVideo = listing.mediaNames.contains(base + mp4);
            const QStringList clips = listing.clips.value(base);
            Scanned scanned = scanSidecar(sidecar, hasVideo, clips);
            if (scanned.saved) {
                claim(*scanned.saved);
                result.push_back(std::move(*scanned.saved));
            } else if (scanned.hasMedia) {
                // Kept and marked unreadable so the media stays visible. Claiming it prevents a
                // second entry marked as having no sidecar.
                Saved bad = stray(video, hasVideo, clips, Saved::SidecarState::unreadable);
                claim(bad);
                result.push_back(std::move(bad));
            }
        }
    }
    // Must follow the loop over all folders, when the set of claimed files is complete.
    addStrays(listings, claimed, result);
    // Stable, so recordings with equal starts keep the order of the scan: the chosen folder before
    // the default, and those with sidecars before strays.
    std::stable_sort(result.begin(), result.end(),
                     [](const Saved& a, const Saved& b) { return a.sidecar.start > b.sidecar.start; });
    return result;
}

std::vector<Saved> finishedRecordings(const std::vector<Saved>& saved, bool inGame,
                                      const std::optional<QString>& recordingFile) {
    std::vector<Saved> shown;
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (isRecordingFile(saved[i].video, recordingFile)) continue;
        // During a game, the newest recording without a duration is treated as unfinished and
        // hidden; older ones without a duration stay. The index counts in `saved`, so skipping the
        // first entry above does not extend this rule to the second.
        if (i == 0 && !saved[i].sidecar.duration && inGame) continue;
        shown.push_back(saved[i]);
    }
    return shown;
}

bool isRecordingFile(const QString& video, const std::optional<QString>& recordingFile) {
    // False while nothing is recorded. The comparison is on cleaned text and does not resolve
    // links.
    return recordingFile && QDir::cleanPath(*recordingFile) == QDir::cleanPath(video);
}

}  // namespace tovlin::recording
