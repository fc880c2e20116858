/*
 * Upgrades the finished parts of an open game for playback: gold, end card and coach block are
 * each changed only if they are there, so a part added after this call would miss its share.
 */
#include "shell/builders/open_game_recording.h"

#include "model/coach_engine.h"
#include "model/tovlin_model.h"
#include "recording/highlight_text.h"
#include "settings/app_settings.h"
#include "shell/builders/recording_records.h"
#include "shell/builders/shell_texts.h"

namespace tovlin::shell {

using L10n::Key;

void fillOpenGameRecording(view::OpenGame& open, const std::optional<recording::Saved>& saved,
                           const model::TovlinModel& model) {
    if (!saved || !saved->hasVideo) return;
    const Lang lang = langOf(model);
    open.playable = true;
    if (open.gold) open.gold->hint = wire(Key::matchTimelineHint, lang);
    if (open.end) open.highlights = highlightRows(saved->sidecar, false, lang);
    if (!open.coach) return;
    const bool claude = model::coachEngine(model.settings(), model.functions) == coach::Engine::claude;
    // The note takes the line only while it is free; a working or off message set by openGameCoach
    // stays.
    if (claude && model.functions.deathFrames && !open.coach->line) {
        open.coach->line = wire(Key::coachFrames, lang);
        open.coach->note = true;
    }
    if (open.coach->review) {
        for (view::Coach::Moment& moment : open.coach->review->moments) {
            // The position is read back from the moment's displayed time. A moment that has none
            // in this recording gets no play help.
            moment.at = recording::momentPosition(QString::fromStdString(moment.time), saved->sidecar);
            if (moment.at) moment.help = wire(Key::matchPlay, lang);
        }
    }
}

}  // namespace tovlin::shell
