#include "recording/saved_recordings.h"

#include "recording/recording_folder.h"
#include "recording/recording_names.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace tovlin::recording {

namespace {

const QString mp4 = QStringLiteral(".mp4");
const QString jsonExt = QStringLiteral(".json");

QString folderOf(const QString& path) { return path.left(std::max<qsizetype>(path.lastIndexOf(QLatin1Char('/')), 0)); }
QString nameOf(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }
// The file name without its last extension.
QString baseOf(const QString& path) { return QFileInfo(nameOf(path)).completeBaseName(); }

bool byFileName(const QString& a, const QString& b) { return nameOf(a) < nameOf(b); }

// Entries of `folder` that are clips of `base`: "<base>-….mp4", extension in lower case.
QStringList clipsOf(const QString& folder, const QString& base, const QStringList& entries) {
    const QString prefix = base + QLatin1Char('-');
    QStringList clips;
    for (const QString& entry : entries) {
        if (!entry.endsWith(mp4) || folderOf(entry) != folder) continue;
        const QString name = nameOf(entry);
        if (name.startsWith(prefix) && name.size() > mp4.size()) clips.push_back(entry);
    }
    std::sort(clips.begin(), clips.end(), byFileName);
    return clips;
}

QStringList listFolder(const QString& folder) {
    const QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    QStringList entries;
    entries.reserve(names.size());
    for (const QString& name : names) entries.push_back(folder + QLatin1Char('/') + name);
    return entries;
}

// The start of a recording without a readable sidecar: from its base name, else the file's time.
Date strayStart(const QString& base, const QString& anyFile) {
    const QDateTime named = QDateTime::fromString(base.left(19), QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
    if (named.isValid()) return Date::fromDateTime(named);
    const QDateTime modified = QFileInfo(anyFile).lastModified();
    return modified.isValid() ? Date::fromDateTime(modified) : Date{};
}

struct Scanned {
    std::optional<Saved> saved;
    bool hasMedia = false;
};

Scanned scanSidecar(const QString& sidecar, const QStringList& entries) {
    Scanned result;
    Saved saved;
    saved.video = sidecar.chopped(jsonExt.size()) + mp4;
    const QString base = baseOf(saved.video);
    saved.clips = clipsOf(folderOf(sidecar), base, entries);
    saved.hasVideo = QFile::exists(saved.video);
    result.hasMedia = saved.hasVideo || !saved.clips.isEmpty();
    if (!result.hasMedia) return result;
    if (auto decoded = readSidecar(sidecar)) {
        saved.sidecar = std::move(*decoded);
        result.saved = std::move(saved);
    }
    return result;
}

Saved stray(const QString& video, const QStringList& clips, Saved::SidecarState state) {
    Saved saved;
    saved.video = video;
    saved.hasVideo = QFile::exists(video);
    saved.clips = clips;
    saved.sidecarState = state;
    saved.sidecar.start = strayStart(baseOf(video), saved.hasVideo || clips.isEmpty() ? video : clips.front());
    return saved;
}

// Videos without a readable sidecar, each with the clips named after it.
void addStrays(const QStringList& entries, QSet<QString>& claimed, std::vector<Saved>& out) {
    QStringList loose;
    for (const QString& entry : entries)
        if (entry.endsWith(mp4) && !claimed.contains(entry) && QFileInfo(entry).isFile()) loose.push_back(entry);
    std::sort(loose.begin(), loose.end());
    for (const QString& candidate : loose) {
        const QString folder = folderOf(candidate);
        const QString base = baseOf(candidate);
        const bool clipOfAnother = std::any_of(loose.begin(), loose.end(), [&](const QString& other) {
            return other != candidate && folderOf(other) == folder && nameOf(candidate).startsWith(baseOf(other) + QLatin1Char('-'));
        });
        if (clipOfAnother) continue;
        out.push_back(stray(candidate, clipsOf(folder, base, loose), Saved::SidecarState::missing));
    }
}

}  // namespace

QString Saved::sidecarPath() const { return sidecarPathOf(video); }

std::optional<Saved> readSaved(const QString& sidecar, const QStringList& entries) {
    return scanSidecar(sidecar, entries).saved;
}

std::vector<Saved> savedRecordings(const QString& folderPath) {
    QStringList folders{QDir::cleanPath(folderURL(folderPath))};
    const QString fallback = QDir::cleanPath(defaultFolder());
    if (!folders.contains(fallback)) folders.push_back(fallback);
    QStringList entries;
    for (const QString& folder : folders) entries += listFolder(folder);

    std::vector<Saved> result;
    QSet<QString> claimed;
    auto claim = [&](const Saved& saved) {
        claimed.insert(saved.video);
        for (const QString& clip : saved.clips) claimed.insert(clip);
    };
    for (const QString& entry : entries) {
        if (!entry.endsWith(jsonExt)) continue;
        Scanned scanned = scanSidecar(entry, entries);
        if (scanned.saved) {
            claim(*scanned.saved);
            result.push_back(std::move(*scanned.saved));
        } else if (scanned.hasMedia) {
            const QString video = entry.chopped(jsonExt.size()) + mp4;
            Saved bad = stray(video, clipsOf(folderOf(entry), baseOf(video), entries), Saved::SidecarState::unreadable);
            claim(bad);
            result.push_back(std::move(bad));
        }
    }
    addStrays(entries, claimed, result);
    std::stable_sort(result.begin(), result.end(),
                     [](const Saved& a, const Saved& b) { return a.sidecar.start > b.sidecar.start; });
    return result;
}

std::vector<Saved> finishedRecordings(const std::vector<Saved>& saved, bool inGame,
                                      const std::optional<QString>& recordingFile) {
    std::vector<Saved> shown;
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (isRecordingFile(saved[i].video, recordingFile)) continue;
        if (i == 0 && !saved[i].sidecar.duration && inGame) continue;
        shown.push_back(saved[i]);
    }
    return shown;
}

bool isRecordingFile(const QString& video, const std::optional<QString>& recordingFile) {
    return recordingFile && QDir::cleanPath(*recordingFile) == QDir::cleanPath(video);
}

}  // namespace tovlin::recording
