/*
 * Turns the champion select state of the current match into localized texts, tints and flags
 * without changing the model. Each builder reads the match afresh, so nothing is kept between
 * calls. The lock on the player's pick steers two of them: the headline looks at it first, and the
 * count of picks left needs it. The turn state goes by the stored ban or pick state, and falls
 * back to the hovered champion and then to a plain hint when that state is idle.
 */
#include "shell/builders/draft_texts.h"

#include "client/champ_select_snapshot.h"
#include "foundation/formatters.h"
#include "foundation/l10n.h"
#include "league/lane_names.h"
#include "model/draft_queries.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "shell/builders/shell_texts.h"

namespace tovlin::shell {

using L10n::Key;
using SelectKind = model::Match::SelectState::Kind;

namespace {

// The catch-all lane has no name worth showing, so none is returned and the headline picks its
// wording without a lane.
std::optional<QString> headlineLane(const model::Match& match, Lang lang) {
    if (match.myLane == league::lane::all) return std::nullopt;
    return L10n::laneName(match.myLane, lang);
}

// The match's own flag is enough. Without it the session's actions decide, and a missing session
// counts as no ban phase.
bool playerIsBanning(const model::Match& match) {
    if (match.banPhase.get()) return true;
    const auto& session = match.session.get();
    return session && sessionIsBanPhase(*session);
}

bool pickLocked(const model::Match& match) { return match.pick->has_value() && match.pick.get()->locked; }

}  // namespace

bool sessionIsBanPhase(const client::ChampSelectSnapshot& session) {
    return !session.isPlanning() && model::banInProgress(session.actions);
}

QString draftHeadline(const model::TovlinModel& model) {
    const model::Match& match = model.current();
    const Lang lang = langOf(model);
    const std::optional<QString> lane = headlineLane(match, lang);
    // Tested before the ban phase, so a locked pick keeps its headline while bans run. A locked
    // pick without a lane falls through to the texts below, which can do without one.
    if (pickLocked(match) && lane) return L10n::text(Key::pickLockedTitle, lang, {*lane});
    if (!playerIsBanning(match))
        return lane ? L10n::text(Key::youArePicking, lang, {*lane}) : L10n::text(Key::stepDraft, lang);
    if (match.banTurn.get() && lane) return L10n::text(Key::youAreBanning, lang, {*lane});
    return lane ? dotJoined({L10n::text(Key::bans, lang), *lane}) : L10n::text(Key::bans, lang);
}

std::optional<QString> draftSessionLines(const model::TovlinModel& model) {
    const auto& session = model.current().session.get();
    // The emptiness check has to come before front(), which is undefined on an empty list.
    if (!session || session->myTeam.empty()) return std::nullopt;
    const std::optional<std::int64_t>& team = session->myTeam.front().team;
    if (!team || (*team != 1 && *team != 2)) return std::nullopt;
    const Lang lang = langOf(model);
    QStringList parts{L10n::text(*team == 1 ? Key::sideBlue : Key::sideRed, lang)};
    // When the pick order is unknown, the line names the side alone.
    if (const std::optional<bool> first = session->ourTeamPicksFirst())
        parts.append(L10n::text(*first ? Key::firstPickOurs : Key::firstPickTheirs, lang));
    return dotJoined(parts);
}

std::optional<QString> picksLeftText(const model::TovlinModel& model) {
    const model::Match& match = model.current();
    if (!pickLocked(match)) return std::nullopt;
    const model::Match::Marks& marks = match.marks.get();
    qint64 ours = 0;
    // A teammate is still to pick until the shown entry for that cell is locked. With five
    // members, three locked entries, one unlocked and one absent, ours becomes 2.
    for (const auto& member : marks.myTeam) {
        const auto shown = marks.allyShown.find(member.cellId);
        if (shown == marks.allyShown.end() || !shown->second.locked) ++ours;
    }
    qint64 theirs = 0;
    // A missing champion id and the id 0 both mean no pick yet.
    for (const auto& member : marks.theirTeam)
        if (member.championId.value_or(0) == 0) ++theirs;
    const Lang lang = langOf(model);
    if (marks.enemyPicksShow) return L10n::text(Key::picksLeft, lang, {ours, theirs});
    return L10n::text(Key::picksLeftOurs, lang, {ours});
}

std::optional<std::int64_t> turnHover(const model::TovlinModel& model, bool ban) {
    const model::Match& match = model.current();
    const model::Match::Marks& marks = match.marks.get();
    const bool turn = ban ? match.banTurn.get() : match.pickTurn.get();
    const std::optional<std::int64_t>& on = ban ? marks.banOn : marks.pickOn;
    // Ids of zero or below are not champions. The checks run before the id is handed out, so
    // callers can look up its name directly.
    if (!turn || !on || *on <= 0 || marks.taken.contains(*on)) return std::nullopt;
    if (ban && marks.allyBans.contains(*on)) return std::nullopt;
    return on;
}

TurnState draftTurnState(const model::TovlinModel& model, bool ban) {
    const model::Match& match = model.current();
    const Lang lang = langOf(model);
    const model::Match::SelectState& state = ban ? match.banState.get() : match.pickState.get();
    const bool turn = ban ? match.banTurn.get() : match.pickTurn.get();
    // The null test tells a call without a name from one with it: an empty but non-null name still
    // goes through the text with a placeholder.
    const auto text = [&](Key key, const QString& name = {}) {
        return name.isNull() ? L10n::text(key, lang) : L10n::text(key, lang, {name});
    };
    // Each kind but idle returns here, so a hover cannot replace the words of a running, finished
    // or failed action.
    switch (state.kind) {
    case SelectKind::selected:
        return {text(ban ? Key::banSelected : match.declaring.get() ? Key::pickDeclared : Key::pickSelected,
                     state.name),
                view::Tint::mist, false, false};
    case SelectKind::done:
        return {text(ban ? Key::banDone : Key::lockDone, state.name), view::Tint::signal, true, true};
    case SelectKind::failed: return {text(ban ? Key::banFailed : Key::pickFailed), view::Tint::alert, true, false};
    case SelectKind::lockFailed: return {text(Key::lockFailed), view::Tint::alert, true, false};
    case SelectKind::selecting: return {text(Key::selectPending), view::Tint::haze, false, false};
    case SelectKind::locking: return {text(Key::lockPending), view::Tint::haze, false, false};
    case SelectKind::idle: break;
    }
    // Reached in the idle state, where a valid hover outranks both the declare hint and the click
    // hint.
    if (const std::optional<std::int64_t> hover = turnHover(model, ban))
        return {text(ban ? Key::banHoverLock : Key::pickHoverLock, model.staticData().championName(*hover)),
                view::Tint::mist, false, false};
    if (!ban && match.declaring.get()) return {text(Key::pickDeclareHint), view::Tint::mist, false, false};
    return {text(ban ? Key::banClickHint : Key::pickClickHint), turn ? view::Tint::mist : view::Tint::haze, false,
            false};
}

view::Line previewLine(const model::TovlinModel& model) {
    const auto& session = model.current().session.get();
    // The offer text needs both session properties; otherwise, and without a session, the empty
    // text is used.
    const bool offer = session && session->subsetPicks() && session->isBanPick();
    return view::Line{wire(offer ? Key::previewOffer : Key::previewEmpty, langOf(model)), view::Tint::haze, {}, {}};
}

}  // namespace tovlin::shell
