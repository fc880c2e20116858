/*
 * Turns the model's state into the small values of the shell frame. Text helpers write the record,
 * play time and break lines, which the profile chip gathers; the other builders check whether they
 * have something to show and give nullopt when they don't. Nothing is stored here, so every call
 * reads the model afresh. A flag that is not known yet is treated differently from one builder to
 * another, so the default in each check matters.
 */
#include "shell/builders/chips.h"

#include "foundation/formatters.h"
#include "model/champ_select.h"
#include "model/coach.h"
#include "model/gameflow.h"
#include "model/live_game.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "model/recordings.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "shell/builders/shell_texts.h"
#include "shell/builders/snapshot_assembly.h"

#include <cstdlib>

namespace tovlin::shell {

using L10n::Key;

QString todayRecordText(int won, int lost, int streak, Lang lang) {
    // The sum is widened first, so two large counts cannot overflow an int. With no games the
    // streak is ignored and only the text for an empty day is returned.
    if (static_cast<long long>(won) + lost < 1) return L10n::text(Key::todayNone, lang);
    QStringList parts{L10n::text(Key::todayRecord, lang, {won, lost})};
    // A streak of 3 is passed to the wins text as 3, and -3 to the losses text also as 3. The
    // value is widened before its sign is dropped, because the lowest int has no positive
    // counterpart. Zero adds no part.
    if (streak >= 1)
        parts.append(L10n::text(L10n::byCount(Key::streakWins, streak), lang, {streak}));
    else if (streak < 0)
        parts.append(L10n::text(L10n::byCount(Key::streakLosses, std::llabs(static_cast<long long>(streak))), lang,
                                {std::llabs(static_cast<long long>(streak))}));
    return dotJoined(parts);
}

// 5430 seconds give 5430 / 3600 = 1 hour, and the remaining 1830 seconds give 30 minutes. Integer
// division drops what is left, so 59 seconds read as 0 and 0.
QString hoursMinutesText(std::int64_t seconds, Lang lang) {
    return L10n::text(Key::hoursMinutes, lang, {seconds / 3600, (seconds % 3600) / 60});
}

QString breakStreakText(const records::BreakHint::Line& line, Lang lang) {
    using Kind = records::BreakHint::Line::Kind;
    // Each kind reads its own fields of the line: the two time kinds use the seconds, the streak
    // kind the two rates and the game count. Rates are written without decimals.
    switch (line.kind) {
    case Kind::playTime: return L10n::text(Key::breakPlayTime, lang, {hoursMinutesText(line.seconds, lang)});
    case Kind::longDay: return L10n::text(Key::breakLongDay, lang, {hoursMinutesText(line.seconds, lang)});
    case Kind::streak:
        return L10n::text(Key::breakStreakRate, lang,
                          {L10n::percent(line.after, 0, lang), line.games, L10n::percent(line.otherwise, 0, lang)});
    }
    // Reached only by a value outside the enumerators; the caller would then get an empty text.
    return {};
}

// Maps each state to a word, a button and a line. Accepting has no line and accepted has no button
// text; open and failed share the same enabled accept button, so a failed accept can be pressed
// again.
view::ReadyCheck readyCheckChip(model::ReadyCheckState state, Lang lang) {
    using model::ReadyCheckState;
    view::ReadyCheck chip;
    switch (state) {
    case ReadyCheckState::open:
        chip.state = "open";
        chip.button = wire(Key::readyAccept, lang);
        chip.enabled = true;
        chip.line = view::Line{wire(Key::readyDeclineHint, lang), view::Tint::haze, {}, {}};
        break;
    case ReadyCheckState::accepting:
        chip.state = "accepting";
        chip.button = wire(Key::readyAccepting, lang);
        chip.enabled = false;
        break;
    case ReadyCheckState::accepted:
        chip.state = "accepted";
        chip.enabled = false;
        chip.line = view::Line{"✓ " + wire(Key::readyAccepted, lang), view::Tint::signal, {}, {}};
        break;
    case ReadyCheckState::failed:
        chip.state = "failed";
        chip.button = wire(Key::readyAccept, lang);
        chip.enabled = true;
        chip.line = view::Line{wire(Key::readyFailed, lang), view::Tint::alert, {}, {}};
        break;
    }
    return chip;
}

view::ProfileChip profileChip(const model::TovlinModel& model, const client::Profile& profile) {
    const Lang lang = langOf(model);
    view::ProfileChip chip;
    chip.name = wire(profile.name);
    chip.rank = wire(L10n::rankText(profile.rank, lang));
    // No record leaves the field unset, which differs from a record with no games: that one still
    // gives a text.
    if (const std::optional<client::QueueRecord> today = model.coach().todayRecord())
        chip.today = wire(todayRecordText(today->wins, today->losses, today->streak, lang));
    for (const records::BreakHint::Line& line : model.coach().breakHint()) chip.breaks.push_back(wire(breakStreakText(line, lang)));
    return chip;
}

view::Strip::Slot stripSlot(const model::StripSlot& seat, bool ours, Lang lang) {
    view::Strip::Slot slot;
    // Either a non-empty icon path or a champion id of at least 1 counts as a champion being
    // shown. A seat with an id but no icon yet therefore still gets its name and not the text for
    // an empty seat.
    const bool hasIcon = (seat.icon && !seat.icon->isEmpty()) || seat.champion >= 1;
    QStringList parts{hasIcon ? seat.name : L10n::text(Key::notPickedYet, lang)};
    // The player's own seat wins over the opponent mark, so at most one of the two texts is added.
    if (seat.mine)
        parts.append(L10n::text(Key::yourChampion, lang));
    else if (seat.opponent)
        parts.append(L10n::text(Key::likelyLaneOpponent, lang));
    // Only a teammate's hovered champion is an intent to pick; an enemy seat never says so.
    if (ours && hasIcon && !seat.mine && !seat.locked) parts.append(L10n::text(Key::pickAllyIntent, lang));
    slot.label = wire(dotJoined(parts));
    slot.mine = seat.mine;
    slot.opponent = seat.opponent;
    slot.locked = seat.locked;
    slot.icon = urlText(seat.icon);
    return slot;
}

std::optional<view::Strip> teamStrip(const model::TovlinModel& model) {
    // An unknown flag counts as supported here, so the strip is held back only once the match is
    // known to be unsupported.
    if (model.current().unsupported.get().value_or(false)) return std::nullopt;
    const auto [ours, theirs] = model.champSelect().stripSlots();
    // One filled side is enough for a strip; the other is then an empty list.
    if (ours.empty() && theirs.empty()) return std::nullopt;
    const Lang lang = langOf(model);
    view::Strip strip;
    for (const auto& seat : ours) strip.ours.push_back(stripSlot(seat, true, lang));
    for (const auto& seat : theirs) strip.theirs.push_back(stripSlot(seat, false, lang));
    strip.oursTitle = wire(Key::teamTitle, lang);
    strip.theirsTitle = wire(Key::enemyTeam, lang);
    strip.versus = wire(Key::versus, lang);
    return strip;
}

std::optional<view::ReadyNotice> readyNotice(const model::TovlinModel& model) {
    if (!model.shellNotices() || model.gameflow().phase() != model::phases::readyCheck) return std::nullopt;
    // With the setting to raise on a ready check turned on, this notice is left out.
    if (model.settings().raiseOnReadyCheck()) return std::nullopt;
    const auto& check = model.gameflow().readyCheck();
    // Open, accepting and failed all keep the notice; only an accepted check or none at all ends
    // it.
    if (!check || *check == model::ReadyCheckState::accepted) return std::nullopt;
    const Lang lang = langOf(model);
    return view::ReadyNotice{wire(Key::matchFound, lang), wire(Key::matchFoundBody, lang),
                             wire(Key::readyAccept, lang)};
}

std::optional<view::FullNotice> fullNotice(const model::TovlinModel& model) {
    // The running count travels inside the notice, so a second event gives a value that differs
    // from the first even when the texts are equal.
    if (!model.shellNotices() || model.recordings().fullNotices() <= 0) return std::nullopt;
    return view::FullNotice{model.recordings().fullNotices(), wire(model.recordings().recordLimitText()),
                            wire(Key::recFullBody, langOf(model))};
}

std::optional<view::FullNotice> folderNotice(const model::TovlinModel& model) {
    if (!model.shellNotices() || model.recordings().folderNotices() <= 0) return std::nullopt;
    const Lang lang = langOf(model);
    return view::FullNotice{model.recordings().folderNotices(), wire(Key::recFolderGone, lang),
                            wire(Key::recFolderGoneBody, lang)};
}

// Zero failed reads, or a negative count, is fresh; 1 to 4 is waiting, with the count in the help
// text; from 5 on the data are called lost. The steps must be tested in this order, since the
// second one relies on zero being gone.
view::LiveChip liveChipFor(int fails, Lang lang) {
    if (fails <= 0) return {wire(Key::liveFresh, lang), "signal", false, wire(Key::liveFresh, lang)};
    if (fails < 5) return {wire(Key::liveWaiting, lang), "haze", true, wire(Key::liveWaitingHelp, lang, {fails})};
    return {wire(Key::liveLost, lang), "dim", true, wire(Key::liveLost, lang)};
}

std::optional<view::LiveChip> liveChip(const model::TovlinModel& model) {
    const auto& fails = model.liveGame().liveFails();
    // An absent count means no chip, while a count of zero is a chip that says the data are fresh.
    if (!fails) return std::nullopt;
    return liveChipFor(*fails, langOf(model));
}

std::optional<view::PhaseChip> phaseChip(const model::TovlinModel& model) {
    if (!model.navigation().phaseStep()) return std::nullopt;
    const Lang lang = langOf(model);
    const QString& phase = model.gameflow().phase();
    view::PhaseChip chip;
    // An end phase gets the game-over text, and other phases the navigation's label. Matchmaking
    // matches neither branch and leaves the text unset, though the chip itself is still returned.
    if (model::phases::isEndPhase(phase))
        chip.text = wire(Key::liveGameOver, lang);
    else if (phase != model::phases::matchmaking)
        chip.text = wire(model.navigation().phaseLabel());
    if (model.gameflow().presence() == model::Presence::yourTurn) chip.turn = wire(Key::liveYourTurn, lang);
    chip.open = wire(Key::liveOpen, lang);
    chip.stay = model.navigation().stayHere();
    chip.stayLabel = wire(Key::stayHere, lang);
    chip.stayHelp = wire(Key::stayHereHelp, lang);
    return chip;
}

std::optional<QString> coachNewNotice(const model::TovlinModel& model) {
    const auto& overview = model.coach().newOverview();
    // The overview is tested first because the text below reads its position and games. A support
    // flag that is still unknown does not hold the notice back.
    if (!overview || model.current().unsupported->value_or(false) || model.coach().coachInGamePhase()) return std::nullopt;
    const Lang lang = langOf(model);
    return L10n::text(L10n::byCount(Key::coachNewOverview, static_cast<qint64>(overview->games.size())), lang,
                      {L10n::laneName(overview->position, lang), static_cast<qint64>(overview->games.size())});
}

std::optional<QString> announcement(const model::TovlinModel& model) {
    using model::ReadyCheckState;
    const Lang lang = langOf(model);
    // A ready check outranks the pick and ban lines: while one exists, the function returns from
    // this block in every case. Accepting gives nothing, so the next thing announced is how it
    // ended, accepted or failed.
    if (const auto& check = model.gameflow().readyCheck()) {
        switch (*check) {
        case ReadyCheckState::open: return L10n::text(Key::matchFound, lang);
        case ReadyCheckState::accepting: return std::nullopt;
        case ReadyCheckState::accepted: return L10n::text(Key::readyAccepted, lang);
        case ReadyCheckState::failed: return L10n::text(Key::readyFailed, lang);
        }
        return std::nullopt;
    }
    const model::Match& match = model.current();
    // Only a flag known to be false passes. Unlike in the team strip, an unknown flag stops here,
    // so no pick or ban is announced before support is settled.
    if (match.unsupported.get() != std::optional<bool>(false)) return std::nullopt;
    using Kind = model::Match::SelectState::Kind;
    // The pick is tested before the ban, so when both are done the pick is the one announced and
    // the ban line no longer appears.
    if (match.pickState.get().is(Kind::done)) return L10n::text(Key::lockDone, lang, {match.pickState.get().name});
    if (match.banState.get().is(Kind::done)) return L10n::text(Key::banDone, lang, {match.banState.get().name});
    return std::nullopt;
}

}  // namespace tovlin::shell
