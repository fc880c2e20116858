/*
 * Turns a build and its prepared display into the detail fields of a build page. The rune section
 * is made first, because the rune numbers depend on whether that section was edited; the other
 * parts then follow independently of each other. Each number shown is paired with a tone rated
 * from its games and win rate, so a high rate on few games can be told from one on many. The
 * longer buildSections overload runs the shorter one and adds the abilities.
 */
#include "shell/builders/build_sections.h"

#include "foundation/checked_number.h"
#include "foundation/formatters.h"
#include "model/build_display.h"
#include "model/tovlin_model.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/rune_section.h"
#include "shell/builders/shell_texts.h"
#include "shell/builders/video_link.h"

#include <algorithm>
#include <map>
#include <string>

namespace tovlin::shell {

using L10n::Key;

namespace {

// From 1000 games on, gamesCountText leads with the pick rate; below that it gives the games
// instead.
constexpr std::int64_t sectionsThickGames = 1000;
constexpr std::int64_t sectionsThinEnd = 100;
// Upper limits for the combos and for the options of one item slot; shorter lists are shown whole.
constexpr std::size_t sectionsCombos = 5;
constexpr std::size_t sectionsOptions = 3;

// No games give 0.0 instead of a division by zero.
double statsRate(const league::Stats& stats) {
    return stats.games < 1 ? 0.0 : static_cast<double>(stats.wins) / static_cast<double>(stats.games);
}

view::Numbers numbersOf(const GamesCount& count) { return {wire(count.rate), toneWord(count.tone), wire(count.rest)}; }

// Takes the first three choices in the order given and does not sort, so the display must hold
// them best first if that is what the page should show.
view::Options optionsOf(const QString& title, const std::vector<model::BuildDisplay::ItemChoice>& choices, Lang lang) {
    view::Options options;
    options.title = wire(title);
    for (std::size_t i = 0; i < std::min(sectionsOptions, choices.size()); ++i) {
        const auto& choice = choices[i];
        const double rate = statsRate(choice.stats);
        const QString percent = L10n::percent(rate, 1, lang);
        const QString games = L10n::text(L10n::byCount(Key::gamesCount, choice.stats.games), lang,
                                         {L10n::number(choice.stats.games, lang)});
        // The row is filled by position, so its values must keep the order of the view type's
        // fields. The last one is a full sentence part of name, percentage and games, while the
        // one before it is the bare count.
        options.rows.push_back({describedItem(choice.item, choiceHover(choice.stats.games, choice.stats.wins, lang), lang),
                                wire(percent), toneWord(opgg::Sample::rated(choice.stats.games, rate)),
                                wire(L10n::number(choice.stats.games, lang)),
                                wire(choice.item.name + QStringLiteral(", ") + percent + QStringLiteral(", ") + games)});
    }
    return options;
}

}  // namespace

std::map<std::string, view::Item> abilityItems(const gamedata::ChampionDetail& detail, Lang lang) {
    std::map<std::string, view::Item> items;
    for (const gamedata::ChampionDetail::Ability& ability : detail.abilities) {
        // Abilities with another key get no entry.
        if (ability.key != QLatin1String("Q") && ability.key != QLatin1String("W") && ability.key != QLatin1String("E") &&
            ability.key != QLatin1String("R"))
            continue;
        view::Item item;
        item.name = wire(ability.name);
        item.text = wire(ability.text);
        item.icon = urlText(ability.icon);
        item.detail = wire(abilityHover(ability, lang));
        // Assigning through the index is what lets a later ability replace an earlier one; an
        // emplace would keep the first.
        items[ability.key.toStdString()] = std::move(item);
    }
    return items;
}

// With 1500 games and a pick rate of 0.12 the rest names the 12% and, if withGames is set, the
// 1,500 games. With 999 games it names only the games, whatever withGames says, so a small sample
// is always visible.
GamesCount gamesCountText(std::int64_t games, bool withGames, double winRate, double pickRate, Lang lang) {
    winRate = finiteOr0(winRate);
    const QString gamesText = L10n::text(L10n::byCount(Key::gamesCount, games), lang, {L10n::number(games, lang)});
    const QString pickText = L10n::text(Key::pickRateShort, lang, {L10n::percent(finiteOr0(pickRate), 0, lang)});
    QStringList parts;
    if (games >= sectionsThickGames) {
        parts.append(pickText);
        if (withGames) parts.append(gamesText);
    } else {
        parts.append(gamesText);
    }
    return {L10n::percent(winRate, 1, lang), opgg::Sample::rated(games, winRate),
            QStringLiteral("· ") + parts.join(QStringLiteral(" · "))};
}

std::optional<Hover> choiceHover(std::int64_t games, std::int64_t wins, Lang lang) {
    // Also keeps the division below from a zero divisor. 60 wins in 120 games give a rate of 0.5.
    if (games < 1) return std::nullopt;
    const double rate = static_cast<double>(wins) / static_cast<double>(games);
    const QString percent = L10n::percent(rate, 1, lang);
    return Hover{percent + QStringLiteral(" · ") + L10n::text(L10n::byCount(Key::gamesCount, games), lang, {L10n::number(games, lang)}),
                 percent, opgg::Sample::rated(games, rate)};
}

// A null detail leaves page.abilities as it was; a given one replaces the whole map instead of
// merging into it.
void buildSections(const model::TovlinModel& model, view::BuildPage& page, const model::BuildDisplay& display,
                   const league::Build& build, const gamedata::ChampionDetail* detail,
                   bool matchupHovers) {
    buildSections(model, page, display, build, matchupHovers);
    if (detail) page.abilities = abilityItems(*detail, langOf(model));
}

// Options and core items are appended, so a second call on the same page would list them twice.
// Number keys that do not apply are left alone, not erased, which also calls for a fresh page.
void buildSections(const model::TovlinModel& model, view::BuildPage& page, const model::BuildDisplay& display,
                   const league::Build& build, bool matchupHovers) {
    const Lang lang = langOf(model);
    page.runes = runeSection(model, display, matchupHovers);

    // Once the runes are edited, the build's win rate no longer describes the runes on the page,
    // so their numbers are left out.
    const bool edited = page.runes && page.runes->edit && page.runes->edit->edited;
    if (!build.fromRiot && build.games >= 1 && !edited)
        page.numbers["runes"] = numbersOf(gamesCountText(build.games, true, build.winRate, build.runePickRate, lang));
    // Each part is rated on its own sample, not on the build's. Passing false for withGames means
    // that a part with 1000 games or more shows its pick rate alone.
    const auto part = [&](const char* key, bool shown, const league::Stats& stats) {
        if (shown && stats.games > 0)
            page.numbers[key] = numbersOf(gamesCountText(stats.games, false, statsRate(stats), stats.pickRate, lang));
    };
    // The spells have no check against the display, so their games alone decide.
    part("spells", true, build.spellStats);
    part("starter", !display.starter.empty(), build.starterStats);
    part("core", !display.core.empty(), build.coreStats);
    part("boots", display.boots.has_value(), build.bootsStats);

    if (!display.combos.empty()) {
        view::Fold combos;
        combos.title = wire(Key::combos, lang);
        std::vector<bool> videos;
        // Without a function to open links every video flag is false, so no combo offers a video
        // that could not be opened.
        const bool opens = static_cast<bool>(model.functions.openLink);
        for (std::size_t i = 0; i < std::min(sectionsCombos, display.combos.size()); ++i) {
            combos.rows.push_back(wire(display.combos[i].name));
            // One flag per row, pushed in the same pass, so both lists keep the same indexes.
            videos.push_back(opens && checkedVideoURL(display.combos[i].videoURL).has_value());
        }
        // A list without a single true flag is dropped, and the fold then carries no videos at
        // all.
        if (std::find(videos.begin(), videos.end(), true) != videos.end()) combos.videos = std::move(videos);
        page.combos = std::move(combos);
    }

    if (!display.fourth.empty()) page.options.push_back(optionsOf(L10n::text(Key::fourthItem, lang), display.fourth, lang));
    if (!display.fifth.empty()) page.options.push_back(optionsOf(L10n::text(Key::fifthItem, lang), display.fifth, lang));

    for (std::size_t k = 0; k < display.core.size(); ++k) {
        view::Core core;
        core.item = describedItem(display.core[k], coreItemHover(display.core[k], display, lang), lang);
        // Prices and parts match the core items by index but may be shorter lists, so each is
        // checked against its own size. A price inside the list can still be missing.
        if (k < display.corePrices.size() && display.corePrices[k])
            core.price = wire(L10n::number(*display.corePrices[k], lang));
        if (k < display.coreParts.size())
            for (const model::BuildDisplay::Part& p : display.coreParts[k])
                core.parts.push_back({describedItem(p.item, std::nullopt, lang),
                                      p.price ? std::optional(wire(L10n::number(*p.price, lang))) : std::nullopt});
        page.core.push_back(std::move(core));
    }

    // These rows show how often an item is picked; the win rate is only in the hover.
    if (!display.mostBuilt.empty()) {
        view::MostBuilt most;
        most.title = wire(Key::mostBuilt, lang);
        for (const auto& choice : display.mostBuilt)
            most.rows.push_back({describedItem(choice.item, choiceHover(choice.stats.games, choice.stats.wins, lang), lang),
                                 wire(L10n::percent(finiteOr0(choice.stats.pickRate), 0, lang))});
        most.help = wire(Key::mostBuiltHelp, lang);
        page.mostBuilt = std::move(most);
    }

    // The warning covers 1 to 99 games. When no total can be told, the build's own count stands in
    // for it and both numbers are the same.
    if (!build.fromRiot && build.games >= 1 && build.games < sectionsThinEnd) {
        const std::int64_t total = opgg::totalGames(build).value_or(build.games);
        page.veryLow = wire(Key::veryLowData, lang, {L10n::number(total, lang), L10n::number(build.games, lang)});
    }
}

}  // namespace tovlin::shell
