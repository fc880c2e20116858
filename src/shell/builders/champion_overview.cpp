/*
 * Turns a champion's static details into the page's abilities, tips, lore and patch changes, and
 * the live rates into its statistics. Abilities pass through abilityFacts, which both the page
 * entry and the one-line text use, so the two show the same numbers. The statistics first choose a
 * source, the ARAM build or the lane's meta entry, and are then formatted by one path. Whatever
 * has no data is left out rather than shown empty.
 */
#include "shell/builders/champion_overview.h"

#include "foundation/formatters.h"
#include "gamedata/patch_changes.h"
#include "model/champion_page.h"
#include "model/champion_tabs.h"
#include "model/tovlin_model.h"
#include "opgg/build_ops.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/https_link.h"
#include "shell/builders/rate_bars.h"
#include "shell/builders/shell_texts.h"

namespace tovlin::shell {

using L10n::Key;

namespace {

// The label of a "<label>: <value pattern>" text and its value filled in.
AbilityFact labelled(Key key, const QString& value, Lang lang) {
    // The translated text is the single source of both halves. A pattern such as "Range: <slot>
    // units" becomes the label "Range" and the value with its unit, so a translation must keep the
    // colon and the space after it.
    const QString pattern = L10n::text(key, lang);
    const qsizetype cut = pattern.indexOf(QStringLiteral(": "));
    // Without the separator the whole text serves as label and the value stands as it is.
    if (cut < 0) return {pattern, value};
    // The offset of 2 skips the colon and the space.
    return {pattern.left(cut), L10n::format(QStringView(pattern).mid(cut + 2), {value})};
}

// The numbers the statistics show, whatever their source.
struct StatSource {
    std::int64_t games = 0;
    double winRate = 0;
    double pickRate = 0;
    std::int64_t rank = 0;
};

}  // namespace

// The order is cooldown, cost, range; a value the ability lacks is skipped.
std::vector<AbilityFact> abilityFacts(const gamedata::ChampionDetail::Ability& ability, Lang lang) {
    const gamedata::ChampionDetail::Ability::ValueTexts values = ability.valueTexts(lang);
    std::vector<AbilityFact> facts;
    if (values.cooldown) facts.push_back(labelled(Key::champCooldown, *values.cooldown, lang));
    if (values.cost) facts.push_back(labelled(Key::champCost, *values.cost, lang));
    if (values.range) facts.push_back(labelled(Key::champRange, *values.range, lang));
    return facts;
}

std::optional<QString> abilityFactsText(const gamedata::ChampionDetail::Ability& ability, Lang lang) {
    const std::vector<AbilityFact> facts = abilityFacts(ability, lang);
    // None rather than an empty text, so a caller can leave the line out.
    if (facts.empty()) return std::nullopt;
    QStringList parts;
    for (const AbilityFact& fact : facts) parts.push_back(fact.label + QStringLiteral(": ") + fact.value);
    // With a cooldown and a range but no cost, the text reads "<cooldown label>: 8 · <range
    // label>: 600".
    return parts.join(QStringLiteral(" · "));
}

view::ChampionPage::Ability pageAbility(const gamedata::ChampionDetail::Ability& ability, Lang lang, bool localClips) {
    view::ChampionPage::Ability out;
    out.key = wire(ability.key);
    out.name = wire(ability.name);
    out.text = wire(ability.text);
    out.label = wire(Key::champAbilityLabel, lang, {ability.key, ability.name});
    for (const AbilityFact& fact : abilityFacts(ability, lang)) out.numbers.push_back({wire(fact.label), wire(fact.value)});
    out.icon = urlText(ability.icon);
    // A clip from the local disk is used only if the caller allows it and the address is a local
    // file. Any other address goes through httpsLink, which also handles an ability without a
    // video.
    const bool local = localClips && ability.video && ability.video->isLocalFile();
    out.video = urlText(local ? ability.video : httpsLink(ability.video));
    return out;
}

// Gives either the full set of four statistics or none, in the order win rate, pick rate, games
// and rank.
std::vector<view::ChampionPage::Stat> pageStats(const model::TovlinModel& model, std::int64_t championId) {
    const Lang lang = langOf(model);
    const model::ChampionPage& page = model.championPage();
    std::optional<StatSource> source;
    // ARAM has no lane entry to read, so its numbers come with the loaded build and are missing
    // until that is there.
    if (page.aram()) {
        if (const auto build = page.championPageBuild(); build && build->first.championStats) {
            const league::PositionStats& stats = *build->first.championStats;
            source = StatSource{stats.games, stats.winRate, stats.pickRate, stats.rank};
        }
    } else if (const auto entry = page.championLaneEntry(championId)) {
        source = StatSource{entry->second.games, entry->second.winRate, entry->second.pickRate, entry->second.rank};
    }
    // Without a source there is nothing to show; zeros would look like real rates.
    if (!source) return {};

    std::vector<view::ChampionPage::Stat> stats;
    // Only the win rate has a tone, as it alone is judged as good or bad; games and rank have no
    // bar either.
    stats.push_back({wire(L10n::percent(source->winRate, 1, lang)), wire(Key::colWinRate, lang),
                     winRateBar(source->winRate), toneWord(opgg::Sample::rated(source->games, source->winRate))});
    stats.push_back({wire(L10n::percent(source->pickRate, 1, lang)), wire(Key::colPickRate, lang),
                     pickRateBar(source->pickRate), std::nullopt});
    QString gamesCaption = L10n::text(Key::statGames, lang);
    // The patch joins the caption only when the data's version is known.
    if (const QString& version = model.gameData().version; !version.isEmpty())
        gamesCaption += QStringLiteral(" · ") + L10n::text(Key::patchLabel, lang, {gamedata::patchLabel(version)});
    stats.push_back({wire(L10n::number(source->games, lang)), wire(gamesCaption), std::nullopt, std::nullopt});
    // In ARAM the rank is given with the number of champions in the data; in a lane rank 3 is
    // shown as "3." with no total.
    const std::string rank =
        page.aram() ? wire(Key::rankValue, lang,
                           {source->rank, static_cast<qint64>(model.gameData().champions.size())})
                    : std::to_string(source->rank) + ".";
    stats.push_back({rank, wire(Key::statRank, lang), std::nullopt, std::nullopt});
    return stats;
}

// Adds to a page the caller has made. The lists are appended to, so a second call on the same page
// would double its abilities, tips and changes.
void fillOverview(const model::TovlinModel& model, const gamedata::ChampionDetail& detail,
                  const std::vector<gamedata::PatchChange>& changes, const QString& patch,
                  view::ChampionPage& page) {
    const Lang lang = langOf(model);
    const bool abilitiesTab = model.championPage().tab() == 0;
    // Abilities, lore text and tips are filled for the first tab only; the difficulty, the lore
    // title and the patch changes below are filled for each tab.
    if (abilitiesTab) {
        for (const auto& ability : detail.abilities) page.abilities.push_back(pageAbility(ability, lang, model.preview()));
        page.lore = wire(detail.lore);
        // Holds pointers to the lists in detail, which outlives the loop, so no list is copied.
        const std::pair<Key, const QStringList*> blocks[] = {{Key::champTipsAlly, &detail.allyTips},
                                                             {Key::champTipsEnemy, &detail.enemyTips}};
        for (const auto& [title, rows] : blocks) {
            // A block without tips gets no title either.
            if (rows->isEmpty()) continue;
            view::ChampionPage::Tips tips;
            tips.title = wire(title, lang);
            for (const QString& row : *rows) tips.rows.push_back(wire(row));
            page.tips.push_back(std::move(tips));
        }
    }
    page.loreTitle = wire(Key::champLore, lang);
    // A missing difficulty and one below 1 are both treated as unknown. From there 1 to 3 is easy,
    // 4 to 7 medium and anything higher hard, so 5 shows the medium word with "5/10" in its help
    // text.
    if (detail.difficulty && *detail.difficulty >= 1) {
        const int difficulty = *detail.difficulty;
        page.difficulty = wire(difficulty <= 3 ? Key::champDiffEasy : difficulty <= 7 ? Key::champDiffMedium
                                                                                       : Key::champDiffHard,
                               lang);
        page.difficultyHelp = wire(L10n::text(Key::champDifficulty, lang) + QLatin1Char(' ') +
                                   QString::number(difficulty) + QStringLiteral("/10"));
    }
    for (const gamedata::PatchChange& change : changes)
        page.changes.push_back({wire(change.label), wire(change.before), wire(change.after), change.better});
    // The title depends on the patch name and not on the changes, so it can be set while the list
    // of changes is empty.
    if (!patch.isEmpty()) page.changesTitle = wire(Key::champChangesChip, lang, {patch});
}

}  // namespace tovlin::shell
