// The automatic build-choice rules after a build was shown: the build against the lane opponent
// taken over from the plain OP.GG build, and the choice kept from a restarted champion select.
#include "model/tovlin_model.h"
#include "settings/app_settings.h"

namespace tovlin::model {
namespace {

// Fewest games a matchup build needs before the rule takes it over: with 49 the plain build stays,
// with 50 the matchup build qualifies.
constexpr std::int64_t againstGamesMinimum = 50;

}  // namespace

// Lays the plain build's champion, lane and statistics over a matchup build. Fields not assigned
// here keep the values of against, which is taken by value, so the caller's build stays unchanged.
league::Build TovlinModel::withMetaIdentity(league::Build against, const league::Build& meta) {
    against.champion = meta.champion;
    against.position = meta.position;
    against.combos = meta.combos;
    against.counters = meta.counters;
    against.synergies = meta.synergies;
    against.easyMatchups = meta.easyMatchups;
    against.positionStats = meta.positionStats;
    against.positions = meta.positions;
    against.championStats = meta.championStats;
    return against;
}

// Moves the choice between opgg and against only; other kinds fall through untouched. It does
// nothing once applying has left idle or while a choice load is running.
void TovlinModel::applyAgainstRule() {
    Match& m = currentMatch();
    const std::optional<league::Build>& meta = m.meta.get();
    if (!m.buildPick || !meta) return;
    if (m.applyState.get().kind != ApplyState::Kind::idle) return;
    if (m.choiceTask.isRunning()) return;
    // The rule stays off for the opponent held in againstOff and works again once laneOpponent
    // differs from it.
    if (m.againstOff == m.laneOpponent.get()) return;
    std::optional<league::Build> candidate;
    const std::optional<opgg::Matchup>& matchup = m.matchup.get();
    if (m.matchupPick.get() == m.buildPick->championId && matchup && matchup->against &&
        matchup->against->games >= againstGamesMinimum)
        candidate = matchup->against;
    using Kind = Match::Choice::Kind;
    const Kind kind = m.choice.get().kind;
    if (kind == Kind::against) {
        // A matchup build already chosen follows its data: it is renewed while a candidate exists,
        // and falls back to the plain build when the candidate is gone.
        m.choice.set(Match::Choice::of(candidate ? Kind::against : Kind::opgg));
        m.build.set(candidate ? withMetaIdentity(*candidate, *meta) : *meta);
        return;
    }
    // The takeover needs the plain build to be the one on show. With the proBuild setting on, it
    // also waits for proFallback, so it does not displace a pro build.
    if (kind == Kind::opgg && (!settings().proBuild() || m.proFallback.get()) && m.build.get() == meta && candidate) {
        m.choice.set(Match::Choice::of(Kind::against));
        m.build.set(withMetaIdentity(*candidate, *meta));
    }
}

void TovlinModel::restoreSavedChoice(const std::shared_ptr<Match>& m) {
    if (!m->restored || !m->buildPick || m->restored->championId != m->buildPick->championId) return;
    const std::optional<Match::Choice> parsed = Match::Choice::parse(m->restored->choice);
    if (!parsed) return;
    // restored is kept on this return, so a later call can still bring the choice back once the
    // matchup belongs to the champion.
    if (parsed->kind == Match::Choice::Kind::against && m->matchupPick.get() != m->restored->championId) return;
    if (parsed->kind == Match::Choice::Kind::otp) return;
    // Cleared before the load starts, so the saved choice is used once; a repeated call ends at
    // the first test.
    m->restored = std::nullopt;
    if (!(*parsed == m->choice.get()) && heldMatch() == m) loadPickBuild(*parsed);
}

}  // namespace tovlin::model
