// The profile page's commands on recordings: playing a game's recording, a loose recording or
// a clip, saving clips, showing a file, deleting or moving a recording and opening the folder.
// Each is taken only where the matches tab shows what it acts on.
#include "model/recordings.h"
#include "model/tovlin_model.h"
#include "model/matches_page.h"
#include "recording/markers.h"
#include "recording/recording_folder.h"
#include "settings/app_settings.h"
#include "shell/commands/dispatch_support.h"
#include "shell/builders/open_game_view.h"
#include "shell/commands/page_commands.h"
#include "shell/builders/recording_records.h"
#include "shell/builders/shown_recordings.h"

#include <QUrl>

#include <algorithm>
#include <string_view>

namespace tovlin::shell::dispatch {

namespace {

// One text shared by playing a game, a clip and a loose recording, so a refusal reads the same
// whichever of the three was asked for.
QString playRefused() { return QStringLiteral("play: not offered now"); }

// Translates the command's starting point into the recorder's own type. A second or a minute keeps
// its number; whatever is neither becomes the start of the video.
recording::PlayFrom modelFrom(const PlayFrom& from) {
    if (const auto* at = std::get_if<play::At>(&from)) return {recording::PlayFrom::At{at->seconds}};
    if (const auto* minute = std::get_if<play::Minute>(&from)) return {recording::PlayFrom::Minute{minute->minute}};
    return {recording::PlayFrom::Start{}};
}

// The player the matches tab shows for that video.
std::optional<view::Player> shownPlayer(const model::TovlinModel& m, const QString& video) {
    if (!matchesShown(m)) return std::nullopt;
    std::optional<view::Player> player = playerState(m);
    // The command names the video it was meant for. If another one has taken its place in the
    // player meanwhile, the names differ and the caller gets nothing, so no clip is cut from the
    // wrong video.
    if (!player || player->video != video.toStdString()) return std::nullopt;
    return player;
}

// The open game is the shown one and plays: its detail loaded and its recording has a video.
bool openGamePlayable(const model::TovlinModel& m, std::int64_t gameId) {
    const std::optional<ShownOpenGame> shown = shownOpenGame(m);
    // A row without a game id compares unequal to every id, so it needs no test of its own.
    return shown && shown->row.gameId == gameId && shownGamePlayable(m, *shown);
}

// "<name>: clips only where it asks".
QString clipsOnlyWhereAsked(std::string_view caseName) {
    return QString::fromUtf8(caseName.data(), static_cast<qsizetype>(caseName.size())) +
           QStringLiteral(": clips only where it asks");
}

// Shared by deleting and moving, which differ only in the move flag, the question asked and the
// refusal name taken from C. The row is looked up afresh among the shown recordings, and the
// action starts only after every test has passed.
template <class C>
Refusal trashOrMove(const C& c, model::TovlinModel& m, bool move) {
    if (auto refusal = profileGate(c, m)) return refusal;
    if (!matchesShown(m)) return notOffered(c);
    const std::optional<view::RowRecording> row = recordingRowShown(shownRecordings(m), c.recording);
    if (!row || !row->actions || !row->actions->enabled || row->actions->working) return notOffered(c);
    const view::RecordingActions& actions = *row->actions;
    if (move && !actions.move) return notOffered(c);
    // Each action has its own question. Wrapping trashAsk gives both branches one type, and an
    // action without a question is handled below as one that does not ask about clips.
    const std::optional<view::RecordingActions::Question> question =
        move ? actions.moveAsk : std::optional(actions.trashAsk);
    const bool asksClips = question && question->withClips;
    // The answer about clips must be there exactly when the question asks for it. Asked and
    // answered passes, as does neither; a missing answer and an unasked one are both refused, so
    // the user's choice is never assumed or ignored.
    if (asksClips != c.clips.has_value()) return clipsOnlyWhereAsked(C::caseName);
    // The fallback is reached only when no question about clips was asked, and then true is
    // passed.
    m.recordings().startRecordingAction(c.recording, move, c.clips.value_or(true));
    return std::nullopt;
}

}  // namespace

Refusal handle(const commands::Play& c, model::TovlinModel& m) {
    if (auto refusal = profileGate(c, m)) return refusal;
    if (!matchesShown(m)) return playRefused();
    // Playing from the start needs only the game's row with its play entry, whether or not the
    // game is open. A given second or minute needs the game to be open and playable.
    if (std::holds_alternative<play::Start>(c.from)) {
        const std::optional<view::RowRecording> row = gameRowRecording(m, c.game);
        if (!row || !row->play) return playRefused();
    } else if (!openGamePlayable(m, c.game)) {
        return playRefused();
    }
    // The tests above cover what the page shows; the recorder can still decline, and its false
    // becomes the same refusal.
    if (!m.recordings().play(c.game, modelFrom(c.from))) return playRefused();
    return std::nullopt;
}

Refusal handle(const commands::PlayClip& c, model::TovlinModel& m) {
    if (auto refusal = profileGate(c, m)) return refusal;
    // playClip has to stay last: it acts as well as answers, and the short circuit keeps it from
    // running when the clip is not shown.
    if (!matchesShown(m) || !clipShown(shownRecordings(m), c.clip) || !m.recordings().playClip(c.clip))
        return playRefused();
    return std::nullopt;
}

Refusal handle(const commands::PlayRecording& c, model::TovlinModel& m) {
    if (auto refusal = profileGate(c, m)) return refusal;
    if (!matchesShown(m)) return playRefused();
    const std::optional<view::Loose> loose = looseRecordings(m);
    if (!loose) return playRefused();
    const std::string id = c.recording.toStdString();
    const bool listed = std::any_of(loose->rows.begin(), loose->rows.end(),
                                    [&](const view::Loose::Row& row) { return row.recording.id == id; });
    // As with clips, the playing call comes after the list test, so a recording outside the loose
    // rows is refused without being tried.
    if (!listed || !m.recordings().playRecording(c.recording)) return playRefused();
    return std::nullopt;
}

Refusal handle(const commands::ClipSave& c, model::TovlinModel& m) {
    if (auto refusal = profileGate(c, m)) return refusal;
    const std::optional<view::Player> player = shownPlayer(m, c.video);
    if (!player) return notOffered(c);
    // The first highlight at exactly that second decides.
    const auto row = std::find_if(player->highlights.begin(), player->highlights.end(),
                                  [&](const view::Highlight& h) { return h.at == c.at; });
    // Only a highlight whose clip is in the state "save" can be saved; any other state refuses, as
    // does a highlight without a clip entry.
    if (row == player->highlights.end() || !row->clip || row->clip->state != "save") return notOffered(c);
    const auto& playing = m.recordings().playing();
    if (!playing) return notOffered(c);
    const recording::Sidecar& sidecar = playing->saved.sidecar;
    // The player's rows tell what is offered, but startClip takes the recorder's own highlight.
    // The windows are therefore worked out again from the markers and duration of the playing
    // recording.
    const std::vector<recording::Highlight> windows = recording::highlights(sidecar.markers, sidecar.duration);
    // The start must equal the command's second exactly: for 95 a window starting at 95 fits and
    // one from 90 to 100 does not. A window without markers is passed over even when its start
    // fits.
    const auto window = std::find_if(windows.begin(), windows.end(), [&](const recording::Highlight& h) {
        return h.start == c.at && !h.markers.empty();
    });
    if (window == windows.end()) return notOffered(c);
    m.recordings().startClip(*window, c.at);
    return std::nullopt;
}

Refusal handle(const commands::ClipHere& c, model::TovlinModel& m) {
    if (auto refusal = profileGate(c, m)) return refusal;
    const std::optional<view::Player> player = shownPlayer(m, c.video);
    if (!player || !player->clipHereOn) return notOffered(c);
    // A clip still being saved blocks the next one; with no clip state yet, or any other state, a
    // new one may start.
    if (player->here && player->here->state == "saving") return notOffered(c);
    // No highlight is passed, unlike in ClipSave, so the given second is all that places this
    // clip.
    m.recordings().startClip(std::nullopt, c.at);
    return std::nullopt;
}

Refusal handle(const commands::Reveal& c, model::TovlinModel& m) {
    if (auto refusal = profileGate(c, m)) return refusal;
    // The callback may be unset, so it is tested here, before the call further down.
    if (!matchesShown(m) || !m.functions.revealFile) return notOffered(c);
    const std::optional<view::Player> player = playerState(m);
    if (!player || !player->reveal) return notOffered(c);
    // Only the playing video and the clips saved while it plays.
    const std::optional<QString> file = m.recordings().playingFile(c.file);
    if (!file) return notOffered(c);
    m.functions.revealFile(*file);
    return std::nullopt;
}

Refusal handle(const commands::RecordTrash& c, model::TovlinModel& m) { return trashOrMove(c, m, false); }

Refusal handle(const commands::RecordMove& c, model::TovlinModel& m) { return trashOrMove(c, m, true); }

Refusal handle(const commands::OpenRecordings& c, model::TovlinModel& m) {
    if (auto refusal = profileGate(c, m)) return refusal;
    if (!matchesShown(m) || !m.functions.openLink) return notOffered(c);
    const std::optional<view::RecordingsFull> full = recordingsFull(m);
    if (!full || !full->open) return notOffered(c);
    // The folder setting is resolved to a path and then made a file URL, since openLink is given a
    // URL and a bare path would carry no scheme.
    m.functions.openLink(QUrl::fromLocalFile(recording::folderURL(m.settings().recordFolder())));
    return std::nullopt;
}

}  // namespace tovlin::shell::dispatch
