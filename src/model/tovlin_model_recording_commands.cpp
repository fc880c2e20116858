// The recording commands: playing a game's recording, a loose recording or a clip, cutting
// clips, deleting or moving a recording, and asking the shell for a folder.
#include "model/tovlin_model.h"

#include "model/matches_page.h"
#include "recording/recording_folder.h"
#include "settings/app_settings.h"

#include <algorithm>

namespace tovlin::model {

namespace {

// Carries out the user's commands on recordings and clips. Callers name a file by its media id,
// which is compared with the ids the matches view holds per file path. Playing a file only
// replaces the view's playing state, while cutting a clip and deleting or moving a recording first
// mark the view as busy and then start a task that finishes the work. A file without an id gives
// nullopt, which differs from each requested id and so never matches.
std::optional<QString> idOf(const MatchesView& view, const QString& file) {
    if (const auto it = view.mediaIds.find(file); it != view.mediaIds.end()) return it->second;
    return std::nullopt;
}

recording::Playing playingOf(QString file, recording::Saved saved, std::optional<double> start = std::nullopt) {
    recording::Playing playing;
    playing.file = std::move(file);
    playing.saved = std::move(saved);
    playing.start = start;
    return playing;
}

}  // namespace

// Returns false and leaves the view untouched when the game has no recording with a video, or when
// a minute is asked for and there is no marker to place it by.
bool TovlinModel::play(std::int64_t gameId, const recording::PlayFrom& from) {
    const auto byGame = recordingsByGame();
    const auto it = byGame.find(gameId);
    if (it == byGame.end() || !it->second.hasVideo) return false;
    const recording::Saved& saved = it->second;
    std::optional<double> start;
    if (const auto* at = std::get_if<recording::PlayFrom::At>(&from.from)) {
        start = at->seconds;
    } else if (const auto* minute = std::get_if<recording::PlayFrom::Minute>(&from.from)) {
        if (saved.sidecar.markers.empty()) return false;
        const recording::Marker& first = saved.sidecar.markers.front();
        // The first marker ties the game clock to the video: time minus gameTime is how far the
        // video runs ahead. With a marker at time 130 and gameTime 90, minute 10 becomes 600 + 40
        // - 5 = 635 seconds, five seconds early. The max keeps minute 0 from giving a negative
        // start.
        start = std::max(0.0, minute->minute * 60 + (first.time - first.gameTime) - 5);
    }
    matchesPage().changeRecordings([&](MatchesView& v) { v.playing = playingOf(saved.video, saved, start); });
    return true;
}

bool TovlinModel::playClip(const QString& mediaId) {
    for (const recording::Saved& saved : finishedRecordings()) {
        for (const QString& clip : saved.clips) {
            if (idOf(matchesPage().view(), clip) != mediaId) continue;
            // A recording made for the clip: no game, no markers, no duration.
            recording::Saved made;
            made.video = clip;
            made.sidecar.start = saved.sidecar.start;
            made.hasVideo = true;
            matchesPage().changeRecordings([&](MatchesView& v) { v.playing = playingOf(clip, std::move(made)); });
            return true;
        }
    }
    return false;
}

bool TovlinModel::playRecording(const QString& mediaId) {
    for (const recording::Saved& saved : finishedRecordings()) {
        // The id is looked up by the video's path even when hasVideo is false, so a recording of
        // which only clips are left can still be found; its first clip is then played in its
        // place.
        if (idOf(matchesPage().view(), saved.video) != mediaId) continue;
        if (saved.hasVideo) {
            matchesPage().changeRecordings([&](MatchesView& v) { v.playing = playingOf(saved.video, saved); });
            return true;
        }
        if (saved.clips.isEmpty()) return false;
        const std::optional<QString> clipId = idOf(matchesPage().view(), saved.clips.front());
        return clipId && playClip(*clipId);
    }
    return false;
}

// Starts an export from the recording now playing, either of a highlight's own range or of a range
// worked out around the given second. Does nothing when nothing is playing or no exporter is set.
void TovlinModel::startClip(const std::optional<recording::Highlight>& highlight, double at) {
    const auto& playing = matchesPage().view().playing;
    if (!playing || !functions.clipExport) return;
    recording::ClipRange range;
    if (highlight && !highlight->markers.empty()) {
        range = recording::ClipRange{highlight->start, highlight->end, highlight->markers.front().gameTime};
    } else {
        range = recording::clipRange(at, playing->saved.sidecar.duration, playing->saved.sidecar.markers);
    }
    // A highlight without markers counts as none: its clip is cut around the given second and its
    // state goes to the playing state's single "here" slot, with windowStart 0, rather than into
    // the map of clips.
    const bool ofHighlight = highlight && !highlight->markers.empty();
    const double windowStart = ofHighlight ? highlight->start : 0;
    const QString file = playing->file;
    // The saving state is set before the task starts, so the view shows it at once. runClipExport
    // later passes the same file and windowStart to replace it.
    setClipState(recording::Playing::Clip::saving(), file, windowStart, ofHighlight);
    matchesPage().changeRecordings([](MatchesView& v) { v.playing->failure.reset(); });
    // Whether markers are present is also how runClipExport tells a highlight from a free clip, so
    // they stay unset for the latter.
    std::optional<std::vector<recording::Marker>> markers;
    if (ofHighlight) markers = highlight->markers;
    TaskHandle::start(QStringLiteral("clip-export"), this,
                      [this, from = *matchesPage().view().playing, range, windowStart, markers,
                       lang = m_settings.lang()](TaskContext) mutable {
                          return runClipExport(std::move(from), range, windowStart, std::move(markers), lang);
                      });
}

// Resolves an id only among the playing recording, its finished clips and the clip cut at the
// current spot; other recordings give nullopt even if their id is known.
std::optional<QString> TovlinModel::playingFile(const QString& mediaId) const {
    const auto& playing = matchesPage().view().playing;
    if (!playing) return std::nullopt;
    std::vector<QString> candidates{playing->file};
    for (const auto& [start, clip] : playing->clips)
        if (clip.file) candidates.push_back(*clip.file);
    if (playing->here && playing->here->file) candidates.push_back(*playing->here->file);
    for (const QString& file : candidates)
        if (idOf(matchesPage().view(), file) == mediaId) return file;
    return std::nullopt;
}

void TovlinModel::startRecordingAction(const QString& mediaId, bool move, bool withClips) {
    const std::vector<recording::Saved> finished = finishedRecordings();
    const auto it = std::find_if(finished.begin(), finished.end(), [&](const recording::Saved& s) {
        return idOf(matchesPage().view(), s.video) == mediaId;
    });
    if (it == finished.end()) return;
    // Marks the recording as busy and drops its earlier failure before the task starts;
    // runRecordingAction takes the mark away again on success and on failure.
    matchesPage().changeRecordings([&](MatchesView& v) {
        v.acting.insert(mediaId);
        v.actFailed.erase(mediaId);
    });
    // Folder and language are read now, so a settings change during the action does not affect it.
    TaskHandle::start(QStringLiteral("recording-action"), this,
                      [this, move, saved = *it, backup = m_settings.recordBackupFolder(), withClips, mediaId,
                       lang = m_settings.lang()](TaskContext) mutable {
                          return runRecordingAction(move, std::move(saved), std::move(backup), withClips,
                                                    std::move(mediaId), lang);
                      });
}

void TovlinModel::askFolder(const QString& role) {
    // Stays empty for a role other than "record" while no backup folder is set, so the request
    // then carries no starting folder.
    std::optional<QString> start;
    if (role == QLatin1String("record")) {
        start = recording::folderURL(m_settings.recordFolder());
    } else if (!m_settings.recordBackupFolder().isEmpty()) {
        start = m_settings.recordBackupFolder();
    }
    // Each request is a new one, also when it asks the same again.
    const std::int64_t t = folderAsk.get() ? folderAsk.get()->t + 1 : 1;
    folderAsk.set(FolderAsk{t, role, start});
}

void TovlinModel::setRecordFolder(const QString& path) {
    m_settings.setRecordFolder(path);
    // The listed and playing files came from the former folder, so both are dropped at once
    // instead of staying until the next read.
    matchesPage().changeRecordings([](MatchesView& v) {
        v.recordings.clear();
        v.playing.reset();
    });
}

}  // namespace tovlin::model
