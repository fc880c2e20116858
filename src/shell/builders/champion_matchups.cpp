/*
 * Builds the opponent table in the order the champion page gives its rows, and a guide for the
 * opponent chosen there. The guide's header is made from the chosen row's own games and wins, so
 * it can stand before the guide itself has loaded. Facts, tip and build follow once the stored
 * guide matches the key the page asks for. Rates are fractions from 0 to 1 until they are
 * formatted.
 */
#include "shell/builders/champion_matchups.h"

#include "foundation/formatters.h"
#include "model/champion_page.h"
#include "model/model_pages.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "opgg/build_ops.h"
#include "shell/builders/build_card.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/champion_synergies.h"
#include "shell/builders/matchup_section.h"
#include "shell/builders/shell_texts.h"

namespace tovlin::shell {

using L10n::Key;

namespace {

// Wins over games; no games is a rate of 0.
double rateOf(std::int64_t games, std::int64_t wins) {
    // The casts keep the fraction: 13 wins in 25 games give 0.52, where integer division would
    // give 0.
    return games < 1 ? 0.0 : static_cast<double>(wins) / static_cast<double>(games);
}

// The value is the name of the champion the fact favours, with a tint for whose side it is on. An
// even fact names neither and leaves the switch for the neutral line below.
view::Matchup::Fact guideSideFact(Key label, opgg::Matchup::Side side, const QString& mine, const QString& theirs,
                                  Lang lang) {
    switch (side) {
    case opgg::Matchup::Side::me: return {wire(label, lang), wire(mine), view::Tint::signal};
    case opgg::Matchup::Side::them: return {wire(label, lang), wire(theirs), view::Tint::alert};
    case opgg::Matchup::Side::even: break;
    }
    return {wire(label, lang), wire(Key::sideEven, lang), view::Tint::haze};
}

std::vector<view::Item> guideItems(const std::vector<gamedata::Described>& entries, Lang lang) {
    std::vector<view::Item> items;
    for (const gamedata::Described& entry : entries) items.push_back(describedItem(entry, std::nullopt, lang));
    return items;
}

// Appends to the guide and expects it to have no parts yet. The order of the calls is the order in
// which the parts are shown.
void fillGuideBuild(const model::BuildDisplay& build, Lang lang, view::ChampionMatchups::Guide& guide) {
    guide.partsTitle = wire(Key::inThisMatchup, lang);
    // The keystone leads, then the primary and the secondary runes, all in one part.
    std::vector<gamedata::Described> runes{build.keystone};
    runes.insert(runes.end(), build.primaryRunes.begin(), build.primaryRunes.end());
    runes.insert(runes.end(), build.secondaryRunes.begin(), build.secondaryRunes.end());
    // The games count stands on the runes part alone; the other parts pass none.
    guide.parts.push_back({wire(Key::runes, lang), guideItems(runes, lang),
                           wire(L10n::byCount(Key::gamesCount, build.games), lang, {L10n::number(build.games, lang)})});
    guide.parts.push_back({wire(Key::items, lang), guideItems(build.core, lang), std::nullopt});
    // A build without boots has no boots part, rather than an empty one.
    if (build.boots)
        guide.parts.push_back({wire(Key::boots, lang), {describedItem(*build.boots, std::nullopt, lang)}, std::nullopt});
    guide.parts.push_back({wire(Key::spells, lang), guideItems(build.spells, lang), std::nullopt});
    guide.skillTitle = wire(Key::skillMax, lang);
    for (const QString& key : build.skillMax) guide.skillMax.push_back(wire(key));
}

}  // namespace

view::ChampionMatchups::Row matchupRow(const model::TovlinModel& model, const league::Counter& counter,
                                       const std::optional<league::Counter>& chosen) {
    const Lang lang = langOf(model);
    const double rate = rateOf(counter.games, counter.wins);
    view::ChampionMatchups::Row row;
    row.champion = champNamed(model, counter.championId, counter.name);
    row.rate = wire(L10n::percent(rate, 1, lang));
    // The tone weighs the games along with the rate, so it is not a matter of the percentage
    // alone.
    row.tone = toneWord(opgg::Sample::rated(counter.games, rate));
    row.games = wire(L10n::number(counter.games, lang));
    // Opponents are compared by champion id, so the highlight follows the choice when the table is
    // sorted anew.
    row.on = chosen && chosen->championId == counter.championId;
    return row;
}

// Returns early while loading and after a failure, each time with the header already filled.
// Anything that must show in those states has to be set before the first return.
view::ChampionMatchups::Guide matchupGuide(const model::TovlinModel& model, const gamedata::ChampionDetail& detail,
                                           std::int64_t opponent, std::int64_t games, std::int64_t wins) {
    const Lang lang = langOf(model);
    const QString opponentName = model.staticData().championName(opponent);
    const double rate = rateOf(games, wins);
    view::ChampionMatchups::Guide guide;
    guide.title = wire(Key::matchupTitle, lang, {opponentName});
    guide.champion = champOf(model, opponent);
    guide.rate = wire(L10n::percent(rate, 1, lang));
    guide.tone = toneWord(opgg::Sample::rated(games, rate));
    guide.games = wire(L10n::byCount(Key::gamesCount, games), lang, {L10n::number(games, lang)});

    const model::ChampionPage& page = model.championPage();
    const std::optional<model::ChampionPage::KeyedGuide>& stored = page.guide();
    const std::optional<QString> key = page.championGuideKey();
    // A guide stored under another key belongs to an earlier choice and must not appear under this
    // opponent's name. Having no key at all also reads as loading.
    if (!stored || !key || stored->key != *key) {
        guide.loading = true;
        return guide;
    }
    // The key matches but there is no value: the load for this very opponent failed.
    if (!stored->value) {
        guide.failed = wire(Key::opggLoadFailed, lang);
        return guide;
    }
    const opgg::Matchup& matchup = stored->value->first;
    guide.facts.push_back(guideSideFact(Key::laneAdvantage, matchup.advantage, detail.name, opponentName, lang));
    guide.facts.push_back(guideSideFact(Key::soloKill, matchup.soloKill, detail.name, opponentName, lang));
    // A play style without a label adds no fact.
    if (const std::optional<QString> style = playStyleLabel(matchup.playStyle, lang))
        guide.facts.push_back({wire(Key::playStyle, lang), wire(*style), view::Tint::mist});
    if (!matchup.tip.isEmpty()) {
        guide.tip = wire(matchup.tip);
        // The tip's text is English, so the Hungarian interface marks it with a tag and a help
        // text.
        if (lang == Lang::hu) {
            guide.tipTag = "EN";
            guide.tipHelp = wire(Key::englishOnly, lang);
        }
    }
    // The matchup's own build is optional; without it the facts and the tip stand alone.
    if (const std::optional<model::BuildDisplay>& against = stored->value->second) fillGuideBuild(*against, lang, guide);
    return guide;
}

view::ChampionMatchups championMatchups(const model::TovlinModel& model, const gamedata::ChampionDetail& detail,
                                        const league::Build& build) {
    const Lang lang = langOf(model);
    const model::ChampionPage& page = model.championPage();
    const model::MatchupTableSort& sort = page.matchupSort();
    const std::optional<league::Counter> chosen = page.chosenMatchup();
    view::ChampionMatchups tab;
    // Rows that are not there yet give an empty table, while title and heads are still filled.
    for (const league::Counter& counter : page.championMatchupRows().value_or(std::vector<league::Counter>{}))
        tab.rows.push_back(matchupRow(model, counter, chosen));
    tab.title = wire(Key::matchupsTitle, lang, {L10n::laneName(build.position, lang)});
    tab.opponent = wire(Key::colOpponent, lang);
    // Only the sorted head gets the arrow. There are two sortable columns, so whatever is not
    // sorted by win rate is sorted by games.
    const std::string mark = sort.descending ? " ↓" : " ↑";
    using Column = model::MatchupTableSort::Column;
    const bool byRate = sort.column == Column::winRate;
    tab.heads.push_back({wire(Key::colWinRate, lang) + (byRate ? mark : ""), "winRate", byRate});
    tab.heads.push_back({wire(Key::statGames, lang) + (byRate ? "" : mark), "games", !byRate});
    tab.note = wire(Key::matchupTableNote, lang);
    // The chosen row's numbers are passed on, so the guide's header and its table row cannot
    // disagree.
    if (chosen) tab.guide = matchupGuide(model, detail, chosen->championId, chosen->games, chosen->wins);
    return tab;
}

}  // namespace tovlin::shell
