/*
 * Builds the ordered list of candidate builds that the shell offers for the current pick, reading
 * the model without changing it. buildRows needs the meta build, puts its row and the pro row
 * first, and then adds the rows whose data is at hand. Which row is on follows from the match's
 * choice, with the pro build as a variant of the opgg choice. buildRows does not ask
 * buildChoicesOffered itself, so a caller that must respect that rule checks it first, as
 * buildPage does. The row kinds foes and own mark headings whose entries are made elsewhere from
 * the same model data.
 */
#include "shell/builders/build_rows.h"

#include "foundation/checked_number.h"
#include "foundation/formatters.h"
#include "gamedata/patch_changes.h"
#include "model/champ_select.h"
#include "model/client_connection.h"
#include "model/pick_build.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "opgg/build_ops.h"
#include "settings/app_settings.h"
#include "shell/builders/shell_texts.h"

#include <algorithm>
#include <limits>

namespace tovlin::shell {

using L10n::Key;
using ChoiceKind = model::Match::Choice::Kind;
using RowKind = view::BuildRow::Kind;

namespace {

// 99 games still count as thin and 100 no longer do. The same bound decides in buildRows whether
// the fallback rows are added.
constexpr std::int64_t buildRowThinEnd = 100;
// Both minimums must be met: 12 games by a single player are not enough, 10 games by 2 players
// are.
constexpr std::int64_t buildRowOtpGames = 10;
constexpr std::int64_t buildRowOtpPlayers = 2;

// A build with 0 games is not thin but empty, and the client's own build has no sample to judge,
// so both get the plain text in buildRowSub.
bool thinBuild(const league::Build& build) {
    return !build.fromRiot && build.games >= 1 && build.games < buildRowThinEnd;
}

QString buildRowSub(const league::Build& build, Lang lang) {
    // A build of 40 games gets the low-data words joined with its count, one of 400 games just the
    // count.
    if (thinBuild(build))
        return dotJoined({L10n::text(Key::lowData, lang),
                          L10n::text(Key::runePageGames, lang, {L10n::number(build.games, lang)})});
    return L10n::text(L10n::byCount(Key::gamesCount, build.games), lang, {L10n::number(build.games, lang)});
}

// The rate and games of a row made from a build.
void setBuildNumbers(BuildRow& row, const league::Build& build) {
    // The rate stays unset rather than 0 without a sample, because choiceOfRow writes a percentage
    // and a tone whenever a rate is there.
    if (!build.fromRiot && build.games != 0) {
        row.rate = finiteOr0(build.winRate);
        row.games = build.games;
    } else {
        row.rate.reset();
        // The count ends at 0 on both sides: the client's build is forced to it, and any other
        // build comes here only with 0 games.
        row.games = build.fromRiot ? 0 : build.games;
    }
}

BuildRow rowOfBuild(const QString& key, const QString& title, const league::Build& build, Lang lang) {
    BuildRow row;
    row.key = key;
    row.title = title;
    row.sub = buildRowSub(build, lang);
    setBuildNumbers(row, build);
    return row;
}

// The pro build has no choice kind of its own: it is the opgg choice with the setting on and no
// fallback. When the fallback is set, the meta row is on instead and the pro row is faded.
bool proShown(const model::TovlinModel& model) {
    const model::Match& match = model.current();
    return match.choice->kind == ChoiceKind::opgg && model.settings().proBuild() && !match.proFallback.get();
}

// None without a region. With one, the row is there even before an aggregate is, so that it can be
// chosen; its sub line then tells how far the data is.
std::optional<BuildRow> otpRow(const model::TovlinModel& model, const league::Build& meta, Lang lang) {
    if (!model.connection().region()) return std::nullopt;
    const model::Match& match = model.current();
    const std::optional<opgg::otp::Aggregate>& agg = match.otp.get();
    const bool choosing = match.choice->kind == ChoiceKind::otp;
    const bool enough = agg && agg->games >= buildRowOtpGames && agg->players >= buildRowOtpPlayers;
    BuildRow row;
    row.key = QStringLiteral("otp");
    row.title = L10n::text(Key::otpBuild, lang);
    // The order matters: a running fetch hides an older result, but only while this row is the
    // chosen one, since the foe choice waits on the same choiceTask.
    if (choosing && match.choiceTask.isRunning())
        row.sub = L10n::text(Key::fetching, lang);
    else if (!agg)
        row.sub = L10n::text(match.otpFailed.get() ? Key::otpFailed : Key::otpHint, lang);
    else if (enough)
        row.sub = L10n::text(Key::otpSub, lang, {agg->players, L10n::number(agg->games, lang)});
    else
        row.sub = L10n::text(Key::otpThin, lang);
    // At least 10 games are certain here, so the division cannot be by zero. A thin aggregate
    // leaves the rate unset.
    if (enough) {
        row.rate = static_cast<double>(agg->wins) / static_cast<double>(agg->games);
        row.games = agg->games;
    }
    row.on = choosing;
    // Faded means that data came and was too little; a row still waiting for data is not faded.
    row.faded = agg && !enough;
    row.help = L10n::text(Key::otpHelp, lang);
    // The note appears only when the keystone differs from the meta build's first perk, and a meta
    // build without perks counts as different. The range check must come before the cast to int
    // that the rune lookup needs.
    if (choosing && agg && agg->keystone &&
        (meta.perkIds.empty() || meta.perkIds.front() != *agg->keystone) && *agg->keystone >= 0 &&
        *agg->keystone <= std::numeric_limits<int>::max())
        row.note = L10n::text(Key::otpKeystone, lang,
                              {model.gameData().rune(static_cast<int>(*agg->keystone)).name, agg->keystoneGames,
                               agg->games});
    if (choosing && enough && !match.otpPlayers->empty())
        row.players = QStringList(match.otpPlayers->begin(), match.otpPlayers->end());
    return row;
}

}  // namespace

// A missing build counts as offered too, so the choices stay while none is shown.
bool buildChoicesOffered(const model::TovlinModel& model) {
    const model::Match& match = model.current();
    const auto& build = match.build.get();
    return match.mode.get() == QLatin1String("ranked") && (!build || !build->fromRiot);
}

// buildRows uses this to decide on the foes heading and buildPage to fill it, so a change of the
// filter reaches both and they stay in step.
std::vector<model::StripSlot> foeSlots(const model::TovlinModel& model) {
    std::vector<model::StripSlot> out;
    for (const model::StripSlot& slot : model.champSelect().stripSlots().second)
        if (slot.champion >= 1 && !slot.opponent) out.push_back(slot);
    return out;
}

std::vector<BuildRow> buildRows(const model::TovlinModel& model) {
    const model::Match& match = model.current();
    const std::optional<league::Build>& metaBuild = match.meta.get();
    if (!metaBuild) return {};
    const league::Build& meta = *metaBuild;
    const Lang lang = langOf(model);
    const model::Match::Choice choice = match.choice.get();
    const bool pro = proShown(model);
    std::vector<BuildRow> rows;

    BuildRow metaRow = rowOfBuild(QStringLiteral("meta"), L10n::text(Key::metaBuild, lang), meta, lang);
    // Exactly one of the meta and pro rows is on under the opgg choice, and neither under another
    // kind.
    metaRow.on = choice.kind == ChoiceKind::opgg && !pro;
    rows.push_back(std::move(metaRow));

    BuildRow proRow;
    proRow.key = QStringLiteral("pro");
    proRow.title = L10n::text(Key::proBuild, lang);
    if (const auto& proBuild = match.pro.get()) {
        proRow.sub = L10n::text(Key::proBuildSub, lang, {L10n::number(proBuild->games, lang)});
        setBuildNumbers(proRow, *proBuild);
    } else {
        proRow.sub = L10n::text(match.proFallback.get() ? Key::noProData : Key::proHint, lang);
    }
    proRow.on = pro;
    proRow.faded = match.proFallback.get();
    rows.push_back(std::move(proRow));

    if (std::optional<BuildRow> otp = otpRow(model, meta, lang)) rows.push_back(std::move(*otp));

    // Compared with matchupPick below, so that a guide belonging to another champion than the
    // build's pick makes no row.
    const std::optional<std::int64_t> pickId =
        match.buildPick ? std::optional<std::int64_t>(match.buildPick->championId) : std::nullopt;
    const auto& guide = match.matchup.get();
    const auto& target = match.counterTarget.get();
    if (match.matchupPick.get() == pickId && guide && guide->against && target) {
        BuildRow row = rowOfBuild(QStringLiteral("against"), L10n::text(Key::againstBuild, lang, {*target}),
                                  *guide->against, lang);
        row.on = choice.kind == ChoiceKind::against;
        row.help = L10n::text(Key::againstHint, lang);
        rows.push_back(std::move(row));
    }

    if (match.mode.get() == QLatin1String("ranked") && !foeSlots(model).empty()) {
        const auto& shown = match.build.get();
        // match.build is whatever build is shown and does not name its enemy. While the choice is
        // still being fetched it may not belong to choice.id, so the row waits for the task to
        // end.
        if (choice.kind == ChoiceKind::foe && shown && !match.choiceTask.isRunning()) {
            BuildRow row = rowOfBuild(QStringLiteral("foe:") + QString::number(choice.id),
                                      L10n::text(Key::againstBuild, lang, {model.staticData().championName(choice.id)}),
                                      *shown, lang);
            row.on = true;
            row.help = L10n::text(Key::againstHint, lang);
            rows.push_back(std::move(row));
        }
        // A heading without numbers; its kind makes buildPage list the enemies.
        BuildRow header;
        header.key = QStringLiteral("foes");
        header.title = L10n::text(Key::againstOther, lang);
        header.kind = RowKind::foes;
        rows.push_back(std::move(header));
    }

    // The rows below are for a weak meta sample. With the opgg choice, 100 games end the list here
    // and 60 go on; with any other choice the list goes on even at 5000 games, so the row chosen
    // there does not vanish.
    if ((meta.fromRiot || meta.games == 0 || meta.games >= buildRowThinEnd) && choice.kind == ChoiceKind::opgg)
        return rows;

    if (const std::vector<client::RecentGame> games = model.pickBuild().pickGames(); !games.empty()) {
        // Wins are counted and losses are the remainder: 3 wins in 5 games give 3 and 2.
        const auto won = static_cast<qint64>(
            std::count_if(games.begin(), games.end(), [](const client::RecentGame& g) { return g.win; }));
        BuildRow row;
        row.key = QStringLiteral("own");
        row.title = L10n::text(Key::ownBuilds, lang);
        row.sub = L10n::text(Key::ownBuildsSub, lang, {won, static_cast<qint64>(games.size()) - won});
        row.help = L10n::text(Key::ownBuildsHint, lang);
        row.kind = RowKind::own;
        rows.push_back(std::move(row));
    }
    if (const std::optional<league::Build::Position> second = opgg::secondPosition(meta)) {
        BuildRow row;
        row.key = QStringLiteral("role");
        row.title = L10n::text(Key::roleBuild, lang, {L10n::laneName(second->name, lang)});
        // Tier 0 is a real tier with its own wording, not a missing value.
        const QString tier = second->stats.tier == 0 ? L10n::text(Key::tierZero, lang)
                                                     : L10n::text(Key::tierLong, lang, {second->stats.tier});
        row.sub = dotJoined({tier, L10n::text(L10n::byCount(Key::gamesCount, second->stats.games), lang, {L10n::number(second->stats.games, lang)})});
        row.on = choice.kind == ChoiceKind::role;
        rows.push_back(std::move(row));
    }
    // A previous build without a patch still gets its row, with an empty label in the title.
    if (const auto& previous = match.previous.get()) {
        BuildRow row = rowOfBuild(QStringLiteral("previous"),
                                  L10n::text(Key::prevPatchBuild, lang,
                                             {previous->patch ? gamedata::patchLabel(*previous->patch) : QString()}),
                                  *previous, lang);
        row.on = choice.kind == ChoiceKind::previous;
        row.help = L10n::text(Key::prevPatchCached, lang);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace tovlin::shell
