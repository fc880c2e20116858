/*
 * Builds the view records for saved recordings out of the model's recordings state, without
 * changing that state. Files are known to the view by media id, so most builders first look up the
 * id and return nothing when the file has none; lists then skip that entry. A loose row wraps the
 * same recording row that a match row uses, which in turn gathers clip rows and actions. The
 * player is built from the recording now playing, and its clip marks follow the saving state held
 * there.
 */
#include "shell/builders/recording_records.h"

#include "foundation/formatters.h"
#include "model/gameflow.h"
#include "model/recordings.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "recording/clips.h"
#include "recording/highlight_text.h"
#include "recording/markers.h"
#include "recording/recordings_list.h"
#include "recording/trash_and_move.h"
#include "settings/app_settings.h"
#include "shell/builders/shell_texts.h"
#include "shell/builders/minute_clock.h"

#include <QLocale>

namespace tovlin::shell {

using L10n::Key;

namespace {

// The map is keyed by the exact file path text. No id is an ordinary result, and each caller
// decides what to drop because of it.
std::optional<std::string> idOf(const model::TovlinModel& model, const QString& file) {
    const auto& ids = model.recordings().mediaIds();
    if (const auto it = ids.find(file); it != ids.end()) return wire(it->second);
    return std::nullopt;
}

std::string kindWord(recording::Marker::Kind kind) { return std::string(json::enumWord(kind)); }

// This mark carries no media id, as there is no clip file yet.
view::ClipMark saveMark(Lang lang) { return view::ClipMark{"save", wire(Key::recClip, lang), std::nullopt}; }
// The scissors of a highlight while no clip can be made: shown disabled.
view::ClipMark offMark(Lang lang) { return view::ClipMark{"off", wire(Key::recClip, lang), std::nullopt}; }

}  // namespace

view::Tint markerTint(recording::Marker::Kind kind) {
    switch (kind) {
        case recording::Marker::Kind::kill:
        case recording::Marker::Kind::multikill: return view::Tint::signal;
        case recording::Marker::Kind::death: return view::Tint::alert;
        default: return view::Tint::mist;
    }
}

// The label covers the window, while the clock, the kind word and the tint come from its first
// marker. The row also keeps the window's start, by which playerState later finds the clip made
// from that highlight.
std::vector<view::Highlight> highlightRows(const recording::Sidecar& sidecar, bool merged, Lang lang) {
    std::vector<view::Highlight> rows;
    for (const recording::Highlight& window : recording::highlights(sidecar.markers, sidecar.duration)) {
        // The first marker is read below, so a window without markers has to be left out.
        if (window.markers.empty()) continue;
        const recording::Marker& first = window.markers.front();
        rows.push_back(view::Highlight{wire(recording::highlightLabel(window, merged, lang)),
                                       wire(recording::clockText(first.gameTime)), kindWord(first.kind),
                                       markerTint(first.kind), window.start, std::nullopt});
    }
    return rows;
}

// A clip is either being saved or has a file: the file is read without a check once isSaving() is
// false. A saved clip whose file has no media id yet still gets its mark, just without the id.
std::optional<view::ClipMark> clipMark(const model::TovlinModel& model,
                                       const std::optional<recording::Playing::Clip>& clip) {
    if (!clip) return std::nullopt;
    const Lang lang = langOf(model);
    if (clip->isSaving()) return view::ClipMark{"saving", wire(Key::recClipSaving, lang), std::nullopt};
    return view::ClipMark{"saved", wire(Key::recClipSaved, lang), idOf(model, *clip->file)};
}

bool clipOffered(const model::TovlinModel& model) {
    return recording::clipOffered(static_cast<bool>(model.functions.clipExport), model.preview(), model.gameflow().phase());
}

// No player without a playing recording, nor while its file has no media id. Whether clips can be
// made is settled first, since the highlight rows, the clip-here button and its mark all depend on
// it.
std::optional<view::Player> playerState(const model::TovlinModel& model) {
    const auto& playing = model.recordings().playing();
    if (!playing) return std::nullopt;
    const std::optional<std::string> video = idOf(model, playing->file);
    if (!video) return std::nullopt;
    const Lang lang = langOf(model);
    bool clips = clipOffered(model);
    // Not while the recording that owns the file is being deleted or moved.
    for (const recording::Saved& saved : model.recordings().saved()) {
        // The playing file may be one of the recording's clips and not its main video, so the
        // whole file set is searched, while the running action is looked up by the main video's
        // id.
        if (!recording::files(saved, true).contains(playing->file)) continue;
        const auto id = model.recordings().mediaIds().find(saved.video);
        if (id != model.recordings().mediaIds().end() && model.recordings().acting().count(id->second)) clips = false;
    }
    view::Player player;
    player.video = *video;
    player.start = playing->start;
    player.highlights = highlightRows(playing->saved.sidecar, true, lang);
    for (view::Highlight& row : player.highlights) {
        // The lookup uses the row's start as the key, so it must be the very value the clip was
        // stored under. With clips switched off, even an already saved clip shows the disabled
        // mark. The mark read through the star is never empty, because a found clip is always
        // passed on as a present value.
        const auto it = playing->clips.find(row.at);
        if (!clips)
            row.clip = offMark(lang);
        else
            row.clip = it == playing->clips.end() ? saveMark(lang) : *clipMark(model, it->second);
    }
    // The title is left unset when there are no rows, so no heading stands over an empty list.
    if (!player.highlights.empty()) player.highlightsTitle = wire(Key::recHighlights, lang);
    player.close = wire(Key::winClose, lang);
    player.label = wire(Key::matchPlay, lang);
    // The clip-here row always stands; its button works only where a clip can be made.
    player.clipHere = wire(Key::recClipHere, lang);
    player.clipHereHelp = wire(Key::recClipHereHelp, lang);
    player.clipHereOn = clips;
    if (clips) player.here = clipMark(model, playing->here);
    player.failure = wire(playing->failure);
    player.reveal = wire(Key::recShowInFinder, lang);
    player.revealOn = static_cast<bool>(model.functions.revealFile);
    player.play = wire(Key::playerPlay, lang);
    player.pause = wire(Key::playerPause, lang);
    player.fullScreen = wire(Key::playerFullScreen, lang);
    player.windowed = wire(Key::playerWindowed, lang);
    return player;
}

// The clip's label gives its time and, if one is known, the marker it was cut for. With a marker
// the row is named and tinted like a highlight; without one it gets the general clip text and the
// neutral tint.
std::optional<view::Clip> clipRow(const model::TovlinModel& model, const QString& clip, const recording::Saved& saved) {
    const std::optional<std::string> id = idOf(model, clip);
    if (!id) return std::nullopt;
    const Lang lang = langOf(model);
    const recording::ClipLabel label = recording::clipLabel(clip, saved);
    // The label holds the time without a colon, minutes in its first two characters: "1234"
    // becomes "12:34".
    const QString clock = label.label.left(2) + QLatin1Char(':') + label.label.mid(2);
    if (!label.marker) return view::Clip{*id, wire(Key::recClipAt, lang, {clock}), std::nullopt, view::Tint::mist};
    // A highlight of just this marker, made so that the clip gets its wording from the same
    // function as the player's rows; only the label is taken from it.
    const recording::Highlight one{0, 0, {*label.marker}};
    return view::Clip{*id, wire(recording::highlightLabel(one, false, lang) + QLatin1Char(' ') + clock),
                      kindWord(label.marker->kind), markerTint(label.marker->kind)};
}

// Offers either one confirming answer or the choice between the video alone and the video with its
// clips. With the choice, `yes` is ignored, so callers may pass it empty.
view::RecordingActions::Question recordingQuestion(std::string text, std::string yes, bool clipChoice, Lang lang) {
    view::RecordingActions::Question q;
    q.text = std::move(text);
    q.cancel = wire(Key::recCancel, lang);
    if (clipChoice) {
        q.videoOnly = wire(Key::recVideoOnly, lang);
        q.withClips = wire(Key::recWithClips, lang);
    } else {
        q.yes = std::move(yes);
    }
    return q;
}

// Only the recording now playing can be busy, since the saving state is read from the player's
// state. Both the clip made at the current place and those made from highlights count.
bool recordingBusy(const model::TovlinModel& model, const recording::Saved& saved) {
    const auto& playing = model.recordings().playing();
    if (!playing || !recording::files(saved, true).contains(playing->file)) return false;
    if (playing->here && playing->here->isSaving()) return true;
    for (const auto& [start, clip] : playing->clips)
        if (clip.isSaving()) return true;
    return false;
}

// The question names what would go: video and clips, the video alone, or the clips alone. Only a
// recording with both lets the user choose; with 3 clips and a video the text gets "3" and the two
// answers replace the plain yes.
view::RecordingActions recordingActions(const model::TovlinModel& model, const recording::Saved& saved,
                                        const QString& mediaId) {
    const Lang lang = langOf(model);
    const QString n = L10n::number(static_cast<qint64>(saved.clips.size()), lang);
    const bool both = saved.hasVideo && !saved.clips.isEmpty();
    std::string trashText;
    if (both)
        trashText = wire(Key::recTrashAskClips, lang, {n});
    else if (saved.hasVideo)
        trashText = wire(Key::recTrashAsk, lang);
    else
        trashText = wire(Key::recTrashAskClipsOnly, lang, {n});
    view::RecordingActions actions;
    actions.trash = wire(Key::recTrash, lang);
    actions.trashAsk = recordingQuestion(std::move(trashText), wire(Key::recTrashYes, lang), both, lang);
    // Moving needs a target, so the action is missing without a backup folder. A question is
    // attached only when there are clips beside the video; otherwise the move carries none.
    if (!model.settings().recordBackupFolder().isEmpty()) {
        actions.move = wire(Key::recMove, lang);
        if (both) actions.moveAsk = recordingQuestion(wire(Key::recMoveAskClips, lang, {n}), {}, true, lang);
    }
    // Not on the recording being written now, nor while one of its clips is saved.
    actions.enabled = !model.preview() && !recording::isRecordingFile(saved.video, model.recordings().recordingFile()) &&
                      !recordingBusy(model, saved);
    // Running and failed actions are both kept by media id, so `mediaId` must be the id of this
    // recording's video.
    actions.working = model.recordings().acting().count(mediaId) > 0;
    if (const auto it = model.recordings().actFailed().find(mediaId); it != model.recordings().actFailed().end())
        actions.failure = wire(it->second);
    return actions;
}

// The row is identified by the video path's id even when only clips are left, in which case the
// play label stays unset. A clip without an id is left out and the rest of the row stands.
std::optional<view::RowRecording> recordingRow(const model::TovlinModel& model, const recording::Saved& saved) {
    const auto& ids = model.recordings().mediaIds();
    const auto id = ids.find(saved.video);
    if (id == ids.end()) return std::nullopt;
    view::RowRecording row;
    row.id = wire(id->second);
    for (const QString& clip : saved.clips)
        if (auto c = clipRow(model, clip, saved)) row.clips.push_back(std::move(*c));
    if (saved.hasVideo) row.play = wire(Key::matchPlay, langOf(model));
    row.actions = recordingActions(model, saved, id->second);
    return row;
}

// Adds what a match row would otherwise tell: champion, local start time, length and number of
// moments. The champion stays unset if the sidecar names none, and its icon if no address is
// known.
std::optional<view::Loose::Row> looseRow(const model::TovlinModel& model, const recording::Saved& saved) {
    auto recording = recordingRow(model, saved);
    if (!recording) return std::nullopt;
    const Lang lang = langOf(model);
    view::Loose::Row row;
    row.recording = std::move(*recording);
    if (const auto champion = saved.sidecar.championId) {
        view::Champ champ;
        champ.id = *champion;
        champ.name = wire(model.staticData().championName(*champion));
        if (const auto icon = model.gameData().championIconURL(static_cast<int>(*champion)))
            champ.icon = wire(icon->toString());
        row.champion = std::move(champ);
    }
    // The date follows the app's language and not the system's: a start at 21:07 on 5 March reads
    // "Mar 5, 9:07 PM" in English, while Hungarian uses the 24-hour clock.
    const QLocale locale(lang == Lang::en ? QStringLiteral("en_US") : QStringLiteral("hu_HU"));
    const QString format = lang == Lang::en ? QStringLiteral("MMM d, h:mm AP") : QStringLiteral("MMM d. H:mm");
    row.when = wire(locale.toString(saved.sidecar.start.toDateTime().toLocalTime(), format));
    // A recording without a known length shows a dash, so the column is never blank.
    if (const auto duration = saved.sidecar.duration) {
        row.duration = wire(minuteClock(*duration));
    } else {
        row.duration = "\u2013";
    }
    // Counts the markers themselves, so the number can be higher than that of the highlight rows,
    // where one window may hold several.
    const auto moments = static_cast<std::int64_t>(saved.sidecar.markers.size());
    row.moments = wire(L10n::byCount(Key::matchMoments, moments), lang, {moments});
    return row;
}

// The rows decide whether the section exists: it is also absent when there are loose recordings
// but none of them has a media id.
std::optional<view::Loose> looseRecordings(const model::TovlinModel& model) {
    view::Loose loose;
    const model::Recordings& recordings = model.recordings();
    for (const recording::Saved& saved : recording::looseRecordings(recordings.finishedRecordings(), recordings.listedGames()))
        if (auto row = looseRow(model, saved)) loose.rows.push_back(std::move(*row));
    if (loose.rows.empty()) return std::nullopt;
    loose.title = wire(Key::matchRecordings, langOf(model));
    return loose;
}

// The notice stands only while the folder is over its limit. The button that opens the folder
// needs a host function for links and is left out without it.
std::optional<view::RecordingsFull> recordingsFull(const model::TovlinModel& model) {
    if (!model.recordings().recordingsOverLimit()) return std::nullopt;
    const Lang lang = langOf(model);
    view::RecordingsFull full;
    full.text = wire(model.recordings().recordLimitText());
    full.hint = wire(Key::recFullHint, lang);
    full.settings = wire(Key::navSettings, lang);
    if (model.functions.openLink) full.open = wire(Key::recOpenFolder, lang);
    return full;
}

}  // namespace tovlin::shell
