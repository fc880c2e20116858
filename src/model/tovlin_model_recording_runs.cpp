// The long halves of the recording commands: deleting or moving a recording's files, and
// exporting a clip, each off the main thread with its result shown in the matches state.
#include "model/tovlin_model.h"

#include "foundation/l10n.h"
#include "foundation/off_main.h"
#include "model/matches_page.h"
#include "recording/file_error.h"
#include "recording/recordings_list.h"
#include "recording/trash_and_move.h"

namespace tovlin::model {

namespace {

// Does the slow part of the recording commands and reports back through the matches view. Both
// coroutines turn an exception into a text, check that the model still exists after the wait, and
// then replace the busy state with a result. A success also raises recordingsChanged, which is
// part of the recordings key and so leads to a new read of the folder. Clip results are written
// through setClipState, which ignores them once another file is playing.
QString descriptionOf(const std::exception& e) {
    if (const auto* file = dynamic_cast<const recording::FileError*>(&e)) return file->description();
    return QString::fromUtf8(e.what());
}

}  // namespace

QCoro::Task<> TovlinModel::runRecordingAction(bool move, recording::Saved saved, QString backupFolder,
                                              bool withClips, QString mediaId, Lang lang) {
    const ModelGuard alive(this);
    // pitfall: co_await temporary
    auto work = [move, saved, backupFolder, withClips, trash = functions.trashFile]() -> std::optional<QString> {
        // Exceptions are caught inside the work and handed back as a value, where an empty result
        // means success.
        try {
            if (move)
                recording::moveAll(saved, backupFolder, withClips);
            else
                recording::trashAll(saved, withClips, trash);
            return std::nullopt;
        } catch (const std::exception& e) {
            return descriptionOf(e);
        }
    };
    const std::optional<QString> failure = co_await offMain(std::move(work));
    if (!alive) co_return;
    matchesPage().changeRecordings([&](MatchesView& v) {
        v.acting.erase(mediaId);
        if (failure) {
            v.actFailed[mediaId] = L10n::text(L10n::Key::recActionFailed, lang, {*failure});
            return;
        }
        // Playback stops if the playing file was among those just deleted or moved; with withClips
        // passed along, the check uses the same choice as the action.
        if (v.playing && recording::files(saved, withClips).contains(v.playing->file)) v.playing.reset();
        ++v.recordingsChanged;
    });
    // After a failure the size is not measured again.
    if (failure) co_return;
    auto measuring = measureRecordings();
    co_await std::move(measuring);
}

QCoro::Task<> TovlinModel::runClipExport(recording::Playing from, recording::ClipRange range, double windowStart,
                                         std::optional<std::vector<recording::Marker>> markers, Lang lang) {
    const ModelGuard alive(this);
    const bool ofHighlight = markers.has_value();
    std::optional<QString> clip;
    QString failure;
    try {
        // The export keeps its file names on the main thread and cuts off it.
        auto exporting = functions.clipExport(from.file, range.start, range.end, range.labelTime);
        clip = co_await std::move(exporting);
    } catch (const std::exception& e) {
        failure = descriptionOf(e);
    }
    if (!alive) co_return;
    if (clip) {
        // The clip gets its media id before its state becomes saved, so playingFile can find it as
        // soon as it is shown. An id the file already has is kept.
        matchesPage().changeRecordings([&](MatchesView& v) {
            if (!v.mediaIds.count(*clip)) v.mediaIds.emplace(*clip, recording::newMediaId());
        });
        setClipState(recording::Playing::Clip::saved(*clip), from.file, windowStart, ofHighlight);
        matchesPage().changeRecordings([](MatchesView& v) { ++v.recordingsChanged; });
        co_return;
    }
    setClipState(std::nullopt, from.file, windowStart, ofHighlight);
    // Playback may have ended or moved to another file during the export; without this check the
    // failure would land on the wrong recording or dereference an empty playing.
    if (matchesPage().view().playing && matchesPage().view().playing->file == from.file)
        matchesPage().changeRecordings(
            [&](MatchesView& v) { v.playing->failure = L10n::text(L10n::Key::recClipFailed, lang, {failure}); });
}

void TovlinModel::setClipState(std::optional<recording::Playing::Clip> state, const QString& file,
                               double windowStart, bool highlight) {
    // A late result for a file that is no longer playing is dropped here, which also makes the
    // dereferences below valid.
    if (!matchesPage().view().playing || matchesPage().view().playing->file != file) return;
    matchesPage().changeRecordings([&](MatchesView& v) {
        // A clip outside a highlight has one slot, emptied by a nullopt state. Highlight clips are
        // keyed by windowStart, so the saved state overwrites the saving one only if the very same
        // number is passed, and nullopt removes the entry.
        if (!highlight) {
            v.playing->here = std::move(state);
        } else if (state) {
            v.playing->clips.insert_or_assign(windowStart, *state);
        } else {
            v.playing->clips.erase(windowStart);
        }
    });
}

}  // namespace tovlin::model
