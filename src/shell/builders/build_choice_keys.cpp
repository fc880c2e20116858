/*
 * Works out which builds can be chosen for the current match, as keys such as "meta" or "foe:238",
 * and words the note on a meta build that is saved or comes from Riot's runes. The keys depend on
 * the match's loaded data and its present choice, so the set can change whenever either does and
 * is computed anew on each call.
 */
#include "shell/builders/build_choice_keys.h"

#include "model/champ_select.h"
#include "model/client_connection.h"
#include "model/pick_build.h"
#include "model/tovlin_model.h"
#include "opgg/build_ops.h"
#include "settings/app_settings.h"
#include "shell/builders/shell_texts.h"

#include <cmath>

namespace tovlin::shell {
namespace {

using Kind = model::Match::Choice::Kind;

constexpr std::int64_t thinGamesEnd = 100;  // from here on a meta build is not thin
constexpr std::int64_t otpGamesMinimum = 10;
constexpr std::int64_t otpPlayersMinimum = 2;
constexpr double secondsPerHour = 3600;

}  // namespace

std::set<QString> choosableBuildKeys(const model::TovlinModel& m) {
    const model::Match& mt = m.current();
    const std::optional<league::Build>& meta = mt.meta.get();
    const std::optional<league::Build>& shown = mt.build.get();
    const bool ranked = mt.mode.get() == QLatin1String("ranked");
    std::set<QString> keys;
    // Choices exist only in ranked mode with a meta build at hand, and not while a fromRiot build
    // is shown.
    if (!ranked || (shown && shown->fromRiot) || !meta) return keys;

    keys.insert(QStringLiteral("meta"));
    if (!mt.proFallback.get()) keys.insert(QStringLiteral("pro"));
    if (m.connection().region()) {
        const std::optional<opgg::otp::Aggregate>& otp = mt.otp.get();
        // Data that is not there yet keeps the key; once loaded, it needs 10 games and 2 players,
        // so 30 games by one player remove it.
        if (!otp || (otp->games >= otpGamesMinimum && otp->players >= otpPlayersMinimum))
            keys.insert(QStringLiteral("otp"));
    }
    const std::optional<std::int64_t> pickId =
        mt.buildPick ? std::optional<std::int64_t>(mt.buildPick->championId) : std::nullopt;
    const std::optional<opgg::Matchup>& guide = mt.matchup.get();
    // The guide counts only if it was loaded for the present build pick; otherwise a guide left
    // from an earlier pick would enable the key.
    if (mt.matchupPick.get() == pickId && guide && guide->against && mt.counterTarget.get())
        keys.insert(QStringLiteral("against"));
    for (const model::StripSlot& slot : m.champSelect().stripSlots().second)
        if (slot.champion >= 1 && !slot.opponent) keys.insert(QStringLiteral("foe:") + QString::number(slot.champion));
    const model::Match::Choice choice = mt.choice.get();
    // The foe whose build is already shown is no longer a choice, but its key stays while that
    // choice is still loading.
    if (choice.kind == Kind::foe && shown && !mt.choiceTask.isRunning())
        keys.erase(QStringLiteral("foe:") + QString::number(choice.id));

    // 99 games are thin and 100 are not; a count of 0 is not treated as thin.
    const bool thin = !meta->fromRiot && meta->games > 0 && meta->games < thinGamesEnd;
    // The own, role and previous keys are added only if the meta build is thin or the player has
    // already left the default choice.
    if (!thin && choice.kind == Kind::opgg) return keys;
    for (const client::RecentGame& game : m.pickBuild().pickGames())
        if (game.gameId) keys.insert(QStringLiteral("own:") + QString::number(*game.gameId));
    if (opgg::secondPosition(*meta)) keys.insert(QStringLiteral("role"));
    if (mt.previous.get()) keys.insert(QStringLiteral("previous"));
    return keys;
}

std::optional<QString> buildFreshnessNote(const model::TovlinModel& m) {
    const std::optional<league::Build>& meta = m.current().meta.get();
    if (!meta) return std::nullopt;
    const Lang lang = langOf(m);
    if (meta->savedAt) {
        const double seconds = m.functions.now().sinceReference - meta->savedAt->sinceReference;
        // Whole hours, rounded down but at least 1: 5400 s give 1 and 7200 s give 2. A save time
        // ahead of the clock counts as 0 s and so also gives 1.
        const auto hours = static_cast<std::int64_t>(std::max(1.0, std::floor(std::max(0.0, seconds) / secondsPerHour)));
        const QString age = hours == 1 ? L10n::text(L10n::Key::hourAgo, lang) : L10n::text(L10n::Key::hoursAgo, lang, {hours});
        return L10n::text(L10n::Key::staleBuild, lang, {age});
    }
    if (meta->fromRiot) return L10n::text(L10n::Key::riotRunesFallback, lang);
    return std::nullopt;
}

}  // namespace tovlin::shell
