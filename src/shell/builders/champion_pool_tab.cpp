/*
 * Builds the champion pool tab by walking the player's main positions and making one block for
 * each. A block joins the player's pool entries, turned into rows by poolRow, with the lane's meta
 * champions to learn. Each row combines two independent sources: the lane's meta entry gives tier
 * and rank move, while the player's own record, or mastery points without one, gives the text
 * line. With no main position, an empty text and a placeholder title are set instead.
 */
#include "shell/builders/champion_pool_tab.h"

#include "foundation/formatters.h"
#include "model/champ_select.h"
#include "model/gameflow.h"
#include "model/matches_page.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "opgg/build_ops.h"
#include "scouting/champ_select_choices.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/profile_texts.h"
#include "shell/builders/shell_texts.h"

#include <algorithm>
#include <cstdlib>

namespace tovlin::shell {

using L10n::Key;
using Verdict = scouting::ChampSelect::Verdict;

namespace {

constexpr std::size_t poolRows = 5;
// Rank moves smaller than this many places, up or down, are left out of the row.
constexpr std::int64_t shownMove = 5;
constexpr std::int64_t toneGames = 10;
// Stands in for the game count when the player's own record is rated, so that the win rate alone
// sets the tone once toneGames is reached.
constexpr std::int64_t ratedGames = 1000;

std::string tierText(std::int64_t tier, Lang lang) {
    return tier == 0 ? wire(Key::tierZero, lang) : wire(Key::tierShort, lang, {tier});
}

std::string verdictWords(const std::optional<Verdict>& verdict, const QString& lane, Lang lang) {
    if (!verdict) return wire(Key::poolSteady, lang);
    switch (*verdict) {
    case Verdict::rare: return wire(Key::rareRole, lang, {L10n::laneName(lane, lang)});
    case Verdict::lowData: return wire(Key::lowData, lang);
    case Verdict::fell: return wire(Key::rateFell, lang);
    case Verdict::weak: return wire(Key::rateWeak, lang);
    case Verdict::strong: return wire(Key::rateStrong, lang);
    }
    // Covers a value outside the enumeration; with no default label above, the compiler can still
    // warn about an unhandled verdict.
    return wire(Key::poolSteady, lang);
}

}  // namespace

std::string rankMoveText(std::int64_t move) {
    // The arrow carries the sign, so a fall is negated before printing: -6 reads "▼ 6". Zero would
    // take the falling branch, but poolRow never passes it.
    return move > 0 ? "\u25b2 " + std::to_string(move) : "\u25bc " + std::to_string(-move);
}

view::Pool::Row poolRow(const model::TovlinModel& model, const model::PoolEntry& entry, const QString& lane) {
    const Lang lang = langOf(model);
    const std::optional<opgg::MetaChampion> meta = model.champSelect().metaEntry(entry.id, lane);
    view::Pool::Row row;
    row.champion = champOf(model, entry.id);
    if (meta) {
        row.tier = meta->tier;
        row.tierText = tierText(meta->tier, lang);
        if (meta->rankPrevPatch) {
            // A smaller rank is better, so previous minus current is positive for a climb: from 12
            // to 5 gives 7, shown as "▲ 7", while from 5 to 8 gives -3, which is below shownMove
            // and not shown.
            const std::int64_t move = *meta->rankPrevPatch - meta->rank;
            if (std::llabs(move) >= shownMove) {
                row.moved = rankMoveText(move);
                row.up = move > 0;
                row.movedHelp = wire(Key::rankPrevPatchHelp, lang, {*meta->rankPrevPatch});
            }
        }
    }
    if (entry.played) {
        const records::MatchStats::Champion& played = *entry.played;
        // The divisor is at least 1, so a record with zero games gives a rate of 0 instead of
        // dividing by zero.
        const double rate = static_cast<double>(played.wins) / static_cast<double>(std::max<std::int64_t>(played.games, 1));
        const QString rateText = L10n::percent(rate, 1, lang);
        row.rate = wire(rateText);
        row.line = wire(L10n::byCount(Key::lookupChampLine, played.games), lang, {played.games, rateText, oneDecimalText(played.kda, lang)});
        // Few games are passed on as none: 9 games are rated as 0 and 10 games as 1000, whatever
        // the rate.
        row.tone = toneWord(opgg::Sample::rated(played.games < toneGames ? 0 : ratedGames, rate));
    } else {
        // Without a record the line shows mastery points, which stay 0 when the profile is not
        // there or does not list the champion.
        std::int64_t points = 0;
        if (const std::optional<client::Profile>& profile = model.gameflow().profile())
            if (const auto it = profile->mastery.find(entry.id); it != profile->mastery.end()) points = it->second.points;
        row.line = wire(Key::poolByMastery, lang, {L10n::number(points, lang)});
    }
    row.words = verdictWords(scouting::ChampSelect::verdict(meta), lane, lang);
    return row;
}

view::Pool championPoolTab(const model::TovlinModel& model) {
    const Lang lang = langOf(model);
    view::Pool out;
    for (const QString& lane : model.matchesPage().mainPositions()) {
        view::Pool::Lane block;
        block.title = wire(Key::poolTitle, lang, {L10n::laneName(lane, lang)});
        const std::vector<model::PoolEntry> entries = model::championPool(model, lane);
        // Takes the first entries in the order championPool returns them, so that order decides
        // who is cut when there are more than poolRows.
        for (std::size_t i = 0; i < entries.size() && i < poolRows; ++i) block.rows.push_back(poolRow(model, entries[i], lane));
        block.learnTitle = wire(Key::poolLearn, lang);
        for (const auto& [champion, meta] : model.staticData().laneMetaRows(lane))
            block.learn.push_back({champOf(model, champion.championId), meta.tier, tierText(meta.tier, lang)});
        out.lanes.push_back(std::move(block));
    }
    if (out.lanes.empty()) {
        out.empty = wire(Key::poolEmpty, lang);
        out.ghost = wire(Key::poolTitle, lang, {QStringLiteral("\u2013")});
    } else {
        out.note = wire(Key::poolNote, lang);
    }
    return out;
}

}  // namespace tovlin::shell
