/*
 * Turns the coach's stored entry for a game into the block the page shows. openGameCoach looks the
 * entry up by game id, sets the status line and button from it and the settings, and passes a
 * stored analysis through checkedReview before its text reaches the view. checkedReview answers
 * from one static memo while its inputs are unchanged; otherwise runCheck builds the game's fact
 * sheet and holds the review against it.
 */
#include "shell/builders/open_game_coach.h"

#include "coach/review_check.h"
#include "foundation/formatters.h"
#include "model/coach.h"
#include "model/game_fact_sheet.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "shell/builders/shell_texts.h"

#include <memory>

namespace tovlin::shell {

using L10n::Key;

namespace {

// Upper bound, not a fixed count: a review with five next steps shows its first three, one with
// two shows both.
constexpr std::size_t shownNextSteps = 3;

// The last check, with everything it was made from (main thread only, like every builder).
struct ReviewMemo {
    // The inputs are held by value, so a later change to the model's own objects shows up as a
    // difference instead of changing the memo with them.
    client::RecentGame row;
    records::MatchDetail detail;
    coach::Analysis analysis;
    // Compared by address. Owning a share keeps the old data alive, so newer data cannot turn up
    // at the same address and pass for it.
    std::shared_ptr<const gamedata::GameData> data;
    coach::Review checked;
};

// There is a single slot: a check of another game replaces it, and going back to the first game
// runs that check again.
ReviewMemo& reviewMemo() {
    static ReviewMemo memo;
    return memo;
}

coach::Review runCheck(const model::TovlinModel& model, const client::RecentGame& row,
                       const records::MatchDetail& detail, const coach::Analysis& analysis,
                       const gamedata::GameData& data) {
    const auto championName = [&model](std::int64_t id) { return model.staticData().championName(id); };
    coach::Facts facts = model::gameFactSheet(row, detail, championName, data);
    // The frame times have to join the events before the check runs, because the check knows the
    // game only through `facts`.
    if (analysis.frameTimes)
        facts.events.insert(facts.events.end(), analysis.frameTimes->begin(), analysis.frameTimes->end());
    const coach::check::ChampionNames names = model.coach().championNamesForCheck();
    // An analysis that does not say whether frames went with it is judged by its usage: with token
    // counts it passes as framed, without them as not framed.
    const bool framed = analysis.framed.value_or(analysis.usage.has_value());
    return coach::check::check(analysis.review, facts, names, framed).first;
}

}  // namespace

coach::Review checkedReview(const model::TovlinModel& model, const client::RecentGame& row,
                            const records::MatchDetail& detail, const coach::Analysis& analysis) {
    const std::shared_ptr<const gamedata::GameData>& data = model.staticData().game();
    ReviewMemo& memo = reviewMemo();
    // The null test keeps the still empty memo of the first call from matching. The pointer
    // comparison comes next, so replaced game data misses before row, analysis and detail are
    // compared by value.
    if (memo.data && memo.data == data && memo.row == row && memo.analysis == analysis && memo.detail == detail)
        return memo.checked;
    coach::Review checked = runCheck(model, row, detail, analysis, *data);
    memo = ReviewMemo{row, detail, analysis, data, checked};
    return checked;
}

view::Coach openGameCoach(const model::TovlinModel& model, const client::RecentGame& row,
                          const records::MatchDetail& detail) {
    const Lang lang = langOf(model);
    const std::int64_t game = row.gameId.value_or(0);
    model::Coaching entry;
    const std::map<std::int64_t, model::Coaching>& reviews = model.coach().reviews();
    // `game` is 0 for a row without an id, so the id itself is tested too; otherwise such a row
    // could pick up an entry stored under 0.
    if (const auto it = reviews.find(game); row.gameId && it != reviews.end()) entry = it->second;
    const bool off = model.settings().coach() == coach::Engine::off;

    view::Coach block;
    block.working = entry.working;
    // Working comes before off, so a run under way still shows as such after the coach is switched
    // off. With neither, the line stays unset and fillOpenGameRecording may use it for its note on
    // frames.
    if (entry.working) {
        block.line = wire(Key::coachWorking, lang);
    } else if (off) {
        block.line = wire(Key::coachOff, lang);
    }
    block.enabled = !entry.working && !off && !model.preview();
    if (entry.failure) block.failure = wire(Key::coachFailed, lang, {*entry.failure});
    // Only the stored analysis decides this: an earlier review stays visible while a new run
    // works, after a failure and with the coach off.
    if (entry.analysis) {
        const coach::Analysis& analysis = *entry.analysis;
        const coach::Review checked = checkedReview(model, row, detail, analysis);
        view::Coach::Review review;
        review.verdict = wire(checked.verdict);
        review.win = row.win;
        review.momentsTitle = wire(Key::coachMoments, lang);
        // The last two values are the position in the video and its help text, which
        // fillOpenGameRecording sets when the game has a recording.
        for (const coach::Review::Moment& m : checked.moments)
            review.moments.push_back({wire(m.time), wire(m.what), wire(m.better), std::nullopt, std::nullopt});
        review.missedTitle = wire(Key::coachMissed, lang);
        for (const QString& text : checked.missed) review.missed.push_back(wire(text));
        review.nextTitle = wire(Key::coachNext, lang);
        for (std::size_t i = 0; i < checked.next.size() && i < shownNextSteps; ++i) review.next.push_back(wire(checked.next[i]));
        // Token usage decides which source the footer names; a review without it gets no token
        // line.
        if (analysis.usage) {
            review.footer = wire(L10n::text(Key::coachSource, lang, {QStringLiteral("Claude Opus")}) +
                                 QStringLiteral(" · ") + L10n::text(Key::coachFromPlan, lang));
            review.usage = wire(Key::coachTokens, lang,
                                {L10n::number(analysis.usage->input, lang), L10n::number(analysis.usage->output, lang)});
        } else {
            QString footer = L10n::text(Key::coachSource, lang, {QStringLiteral("Apple")});
            // An English review needs no note that it is in English.
            const bool speaks = lang == Lang::en || (model.functions.appleSpeaks && model.functions.appleSpeaks(lang));
            // Without an appleSpeaks function to ask, every language but English gets the note.
            if (!speaks) footer += QStringLiteral(" · ") + L10n::text(Key::coachAppleEnglish, lang);
            review.footer = wire(footer);
        }
        block.review = std::move(review);
    }
    // Reads block.review, so it has to stay after the part that fills it.
    block.button = wire(block.review ? Key::coachAgain : Key::coachButton, lang);
    return block;
}

}  // namespace tovlin::shell
