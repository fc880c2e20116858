// The long halves of the recording commands: deleting or moving a recording's files, and
// exporting a clip, each off the main thread with its result shown in the recordings' state.
#include "model/recordings.h"

#include "foundation/l10n.h"
#include "foundation/off_main.h"
#include "model/model_functions.h"
#include "recording/file_error.h"
#include "recording/recordings_list.h"
#include "recording/trash_and_move.h"

#include <QPointer>

namespace tovlin::model {

namespace {

// Looks at the error's real type, so a file error caught as a plain exception still gives its own
// description.
QString descriptionOf(const std::exception& e) {
    if (const auto* file = dynamic_cast<const recording::FileError*>(&e)) return file->description();
    return QString::fromUtf8(e.what());
}

}  // namespace

// Works on the files off the main thread, then updates the state back on it. Errors cross over as
// a value: none means success.
QCoro::Task<> Recordings::runRecordingAction(bool move, recording::Saved saved, QString backupFolder,
                                             bool withClips, QString mediaId, Lang lang) {
    const QPointer<Recordings> alive(this);
    // What a failed action shows: the error's description, or for a volume without a trash
    // the plain note on its own.
    struct Failed {
        QString description;
        bool noTrash = false;
    };
    // pitfall: co_await temporary
    auto work = [move, saved, backupFolder, withClips,
                 trash = m_reads.functions().trashFile]() -> std::optional<Failed> {
        try {
            if (move)
                recording::moveAll(saved, backupFolder, withClips);
            else
                recording::trashAll(saved, withClips, trash);
            return std::nullopt;
        } catch (const recording::FileError& e) {
            // This handler has to come before the general one, which would keep the text but lose
            // the no-trash mark.
            return Failed{e.description(), e.isNoTrash()};
        } catch (const std::exception& e) {
            return Failed{descriptionOf(e)};
        }
    };
    const std::optional<Failed> failure = co_await offMain(std::move(work));
    if (!alive) co_return;
    // Done before the outcome is looked at; otherwise a failed action would leave the recording
    // marked as busy.
    m_acting.mutate([&](std::set<QString>& acting) { acting.erase(mediaId); });
    if (failure) {
        const QString text = failure->noTrash ? L10n::text(L10n::Key::recNoTrash, lang)
                                              : L10n::text(L10n::Key::recActionFailed, lang, {failure->description});
        m_actFailed.mutate([&](std::map<QString, QString>& failed) { failed[mediaId] = text; });
        co_return;
    }
    // The player is closed when its file is among those just deleted or moved; with `withClips`
    // that can be a clip.
    if (m_playing->has_value() && recording::files(saved, withClips).contains((*m_playing)->file))
        m_playing.set(std::nullopt);
    // The count is part of what recordingsKey() is made from, so a new key leads to a fresh read
    // of the folders.
    m_changes.set(*m_changes + 1);
    // The size has changed too; measuring also brings the limit flag up to date.
    auto measuring = measureRecordings();
    co_await std::move(measuring);
}

// Awaits the cut, then replaces the "saving" state with the saved clip, or removes it and shows
// the failure. `markers` serves here only to tell a highlight's clip from one around the playhead.
QCoro::Task<> Recordings::runClipExport(recording::Playing from, recording::ClipRange range, double windowStart,
                                        std::optional<std::vector<recording::Marker>> markers, Lang lang) {
    const QPointer<Recordings> alive(this);
    const bool ofHighlight = markers.has_value();
    std::optional<QString> clip;
    QString failure;
    try {
        // The export keeps its file names on the main thread and cuts off it.
        auto exporting = m_reads.functions().clipExport(from.file, range.start, range.end, range.labelTime);
        clip = co_await std::move(exporting);
    } catch (const std::exception& e) {
        failure = descriptionOf(e);
    }
    if (!alive) co_return;
    if (clip) {
        // The id is given now rather than at the next folder read, so playingFile() can find the
        // clip at once. An id the file already has is kept.
        if (!m_mediaIds->count(*clip))
            m_mediaIds.mutate([&](std::map<QString, QString>& ids) { ids.emplace(*clip, recording::newMediaId()); });
        setClipState(recording::Playing::Clip::saved(*clip), from.file, windowStart, ofHighlight);
        // Raised even if the player has moved on, because the new file belongs in the list either
        // way.
        m_changes.set(*m_changes + 1);
        co_return;
    }
    setClipState(std::nullopt, from.file, windowStart, ofHighlight);
    // The failure text appears only while the file it was cut from still plays.
    if (m_playing->has_value() && (*m_playing)->file == from.file)
        m_playing.mutate([&](std::optional<recording::Playing>& p) {
            p->failure = L10n::text(L10n::Key::recClipFailed, lang, {failure});
        });
}

// A playhead clip has one slot, overwritten or emptied by `state`. Highlight clips are keyed by
// `windowStart`: for a highlight at 312.5, "saving" goes in under 312.5, and the result replaces
// or erases that same entry. Both calls must therefore pass exactly the same number.
void Recordings::setClipState(std::optional<recording::Playing::Clip> state, const QString& file,
                              double windowStart, bool highlight) {
    if (!m_playing->has_value() || (*m_playing)->file != file) return;
    m_playing.mutate([&](std::optional<recording::Playing>& p) {
        if (!highlight) {
            p->here = std::move(state);
        } else if (state) {
            p->clips.insert_or_assign(windowStart, *state);
        } else {
            p->clips.erase(windowStart);
        }
    });
}

}  // namespace tovlin::model
