// The recording commands: playing a game's recording, a loose recording or a clip, cutting
// clips, deleting or moving a recording, and asking the shell for a folder.
#include "model/recordings.h"

#include "model/model_functions.h"
#include "recording/recording_folder.h"
#include "settings/app_settings.h"

#include <algorithm>
#include <utility>

namespace tovlin::model {

namespace {

// Builds a new playing state from scratch, so the clips, the clip at the playhead and the failure
// text of the file played before are not carried over.
recording::Playing playingOf(QString file, recording::Saved saved, std::optional<double> start = std::nullopt) {
    recording::Playing playing;
    playing.file = std::move(file);
    playing.saved = std::move(saved);
    playing.start = start;
    return playing;
}

}  // namespace

// Gives none for a file that has no media id yet. Callers compare the result directly with the
// wanted id, and an empty optional equals no id, so such a file is never matched.
std::optional<QString> Recordings::idOf(const QString& file) const {
    if (const auto it = m_mediaIds->find(file); it != m_mediaIds->end()) return it->second;
    return std::nullopt;
}

// Looks the game up among the finished recordings. On false the player is left as it was: no
// recording for the game, no video, or a minute that cannot be placed.
bool Recordings::play(std::int64_t gameId, const recording::PlayFrom& from) {
    // Kept in a local because `saved` below refers into this map.
    const auto byGame = recordingsByGame();
    const auto it = byGame.find(gameId);
    if (it == byGame.end() || !it->second.hasVideo) return false;
    const recording::Saved& saved = it->second;
    // Stays empty when `from` holds neither a second nor a minute.
    std::optional<double> start;
    if (const auto* at = std::get_if<recording::PlayFrom::At>(&from.from)) {
        start = at->seconds;
    } else if (const auto* minute = std::get_if<recording::PlayFrom::Minute>(&from.from)) {
        // A marker is what ties the game clock to the video's clock; without one a minute has no
        // position in the file.
        if (saved.sidecar.markers.empty()) return false;
        const recording::Marker& first = saved.sidecar.markers.front();
        // The first marker's two times give the offset between the clocks, and playback starts
        // five seconds early. With a marker at video second 95 and game second 60, minute 12 gives
        // 720 + 35 - 5 = 750. Minute 0 with an offset of 3 would give -2 and is raised to 0.
        start = std::max(0.0, minute->minute * 60 + (first.time - first.gameTime) - 5);
    }
    m_playing.set(playingOf(saved.video, saved, start));
    return true;
}

bool Recordings::playClip(const QString& mediaId) {
    for (const recording::Saved& saved : finishedRecordings()) {
        for (const QString& clip : saved.clips) {
            if (idOf(clip) != mediaId) continue;
            // A recording made for the clip: no game, no markers, no duration.
            recording::Saved made;
            made.video = clip;
            made.sidecar.start = saved.sidecar.start;
            made.hasVideo = true;
            m_playing.set(playingOf(clip, std::move(made)));
            return true;
        }
    }
    return false;
}

// Plays the recording's video, or its first clip when the video is gone and clips remain. Fails
// when the id is unknown, or when neither a video nor a clip with a media id is there.
bool Recordings::playRecording(const QString& mediaId) {
    for (const recording::Saved& saved : finishedRecordings()) {
        if (idOf(saved.video) != mediaId) continue;
        if (saved.hasVideo) {
            m_playing.set(playingOf(saved.video, saved));
            return true;
        }
        if (saved.clips.isEmpty()) return false;
        const std::optional<QString> clipId = idOf(saved.clips.front());
        return clipId && playClip(*clipId);
    }
    return false;
}

bool Recordings::closePlayer() {
    if (!m_playing->has_value()) return false;
    m_playing.set(std::nullopt);
    return true;
}

// Fixes the range, shows the clip as being saved, then starts the export as a task that reports
// back through setClipState(). Does nothing without a playing file or an export function.
void Recordings::startClip(const std::optional<recording::Highlight>& highlight, double at) {
    const auto& playing = m_playing.get();
    const ModelFunctions& functions = m_reads.functions();
    if (!playing || !functions.clipExport) return;
    recording::ClipRange range;
    // A highlight without markers counts as none, since the label time comes from its first
    // marker; the range is then taken around `at`.
    if (highlight && !highlight->markers.empty()) {
        range = recording::ClipRange{highlight->start, highlight->end, highlight->markers.front().gameTime};
    } else {
        range = recording::clipRange(at, playing->saved.sidecar.duration, playing->saved.sidecar.markers);
    }
    const bool ofHighlight = highlight && !highlight->markers.empty();
    // The key of the highlight's entry among the playing clips. For a clip around the playhead the
    // 0 is not used as a key.
    const double windowStart = ofHighlight ? highlight->start : 0;
    // A copy, because setClipState() changes the object that `playing` refers to.
    const QString file = playing->file;
    setClipState(recording::Playing::Clip::saving(), file, windowStart, ofHighlight);
    m_playing.mutate([](std::optional<recording::Playing>& p) { p->failure.reset(); });
    std::optional<std::vector<recording::Marker>> markers;
    if (ofHighlight) markers = highlight->markers;
    // The task gets its own copies, so closing the player or switching files does not change what
    // is cut. They are moved out when the task runs, so the lambda is good for one call.
    TaskHandle::start(QStringLiteral("clip-export"), this,
                      [this, from = **m_playing, range, windowStart, markers,
                       lang = m_services.settings.lang()](TaskContext) mutable {
                          return runClipExport(std::move(from), range, windowStart, std::move(markers), lang);
                      });
}

// Limits the answer to what the open player shows: its file, the highlight clips and the playhead
// clip, skipping clips that have no file yet. An id outside these gives none, even if the
// recordings list knows it.
std::optional<QString> Recordings::playingFile(const QString& mediaId) const {
    const auto& playing = m_playing.get();
    if (!playing) return std::nullopt;
    std::vector<QString> candidates{playing->file};
    for (const auto& [start, clip] : playing->clips)
        if (clip.file) candidates.push_back(*clip.file);
    if (playing->here && playing->here->file) candidates.push_back(*playing->here->file);
    for (const QString& file : candidates)
        if (idOf(file) == mediaId) return file;
    return std::nullopt;
}

void Recordings::startRecordingAction(const QString& mediaId, bool move, bool withClips) {
    const std::vector<recording::Saved> finished = finishedRecordings();
    const auto it = std::find_if(finished.begin(), finished.end(),
                                 [&](const recording::Saved& s) { return idOf(s.video) == mediaId; });
    if (it == finished.end()) return;
    // Set before the task starts, so the recording shows as busy at once; runRecordingAction()
    // takes the id out again on success and on failure.
    m_acting.mutate([&](std::set<QString>& acting) { acting.insert(mediaId); });
    // A new attempt removes the failure text of the one before.
    m_actFailed.mutate([&](std::map<QString, QString>& failed) { failed.erase(mediaId); });
    // The recording, backup folder and language are copied now: `finished` ends with this call,
    // and a setting changed later does not affect an action under way.
    TaskHandle::start(QStringLiteral("recording-action"), this,
                      [this, move, saved = *it, backup = m_services.settings.recordBackupFolder(), withClips, mediaId,
                       lang = m_services.settings.lang()](TaskContext) mutable {
                          return runRecordingAction(move, std::move(saved), std::move(backup), withClips,
                                                    std::move(mediaId), lang);
                      });
}

// Any role other than "record" is treated as the backup folder, which has no starting place while
// none is set.
void Recordings::askFolder(const QString& role) {
    const settings::AppSettings& s = m_services.settings;
    std::optional<QString> start;
    if (role == QLatin1String("record")) {
        start = recording::folderURL(s.recordFolder());
    } else if (!s.recordBackupFolder().isEmpty()) {
        start = s.recordBackupFolder();
    }
    // Each request is a new one, also when it asks the same again.
    const std::int64_t t = m_folderAsk.get() ? m_folderAsk.get()->t + 1 : 1;
    m_folderAsk.set(FolderAsk{t, role, start});
}

std::optional<Recordings::FolderAsk> Recordings::takeFolderAsk() {
    std::optional<FolderAsk> ask = m_folderAsk.get();
    if (ask) m_folderAsk.set(std::nullopt);
    return ask;
}

void Recordings::setRecordFolder(const QString& path) {
    m_services.settings.setRecordFolder(path);
    // The list and the player belong to the folder just left. The folder also goes into
    // recordingsKey(), so the new list comes with the read for the changed key.
    m_saved.set({});
    m_playing.set(std::nullopt);
}

void Recordings::refuseBackup(bool refused) { m_backupRefused.set(refused); }

void Recordings::setRecordingFile(const std::optional<QString>& video) { m_recordingFile.set(video); }

void Recordings::setRecordingTrouble(const std::optional<recording::RecordingTrouble>& trouble) { m_trouble.set(trouble); }

}  // namespace tovlin::model
