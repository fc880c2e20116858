/*
 * Turns a model::BuildDisplay into the card the view shows, with texts in the current language and
 * icons as URL text. displayCard does this for any display; buildCard wraps it for the current
 * pick and adds the freshness note and the splash art, while pickHead gives just the champion and
 * caption and so works before a build is there. Runes and core items get a win-rate hover when the
 * display has games behind them. pendingLine covers the time when there is a message or a load
 * under way. Everything is computed from the model on each call, and no state is kept here.
 */
#include "shell/builders/build_card.h"

#include "foundation/checked_number.h"
#include "foundation/formatters.h"
#include "model/champion_rows.h"
#include "model/gameflow.h"
#include "model/phase_groups.h"
#include "model/pick_build.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "opgg/build_ops.h"
#include "settings/app_settings.h"
#include "shell/builders/build_choice_keys.h"
#include "shell/builders/champion_icons.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/shell_texts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tovlin::shell {

using L10n::Key;

namespace {

// Both bounds are exclusive ends: 99 games are few and 100 are not, 999 are low data and 1000 are
// not.
constexpr std::int64_t fewGamesEnd = 100;
constexpr std::int64_t lowDataEnd = 1000;

// `rate` is a fraction, so 0.515 is shown as 51.5 %. The same rate text goes into the sentence and
// the short field, so the two cannot differ, and the tone weighs the rate together with the number
// of games.
Hover rated(Key key, double rate, std::int64_t games, Lang lang) {
    const QString rateText = L10n::percent(rate, 1, lang);
    return Hover{L10n::text(key, lang, {rateText, L10n::number(games, lang)}), rateText,
                 opgg::Sample::rated(games, rate)};
}

std::vector<view::Item> items(const std::vector<gamedata::Described>& entries, Lang lang) {
    std::vector<view::Item> out;
    out.reserve(entries.size());
    for (const gamedata::Described& entry : entries) out.push_back(describedItem(entry, std::nullopt, lang));
    return out;
}

}  // namespace

std::optional<QString> goldDetail(const gamedata::Described& entry, Lang lang) {
    if (!entry.price || *entry.price < 1) return std::nullopt;
    return L10n::text(Key::hoverGold, lang, {L10n::number(*entry.price, lang)});
}

// The shared leaf for runes, spells and items. Without a hover the item has no source, but it
// keeps its name, text, icon and gold detail.
view::Item describedItem(const gamedata::Described& entry, const std::optional<Hover>& hover, Lang lang) {
    view::Item item;
    item.name = wire(entry.name);
    item.text = wire(entry.text);
    item.icon = urlText(entry.icon);
    item.detail = wire(goldDetail(entry, lang));
    if (hover) item.source = view::Source{wire(hover->text), wire(hover->rate), toneWord(hover->tone)};
    return item;
}

std::optional<QString> abilityHover(const gamedata::ChampionDetail::Ability& ability, Lang lang) {
    const gamedata::ChampionDetail::Ability::ValueTexts values = ability.valueTexts(lang);
    // One known value is enough for a line; the dash then keeps the places of the other two, so
    // the sentence retains its fixed three-part form.
    if (!values.cooldown && !values.cost && !values.range) return std::nullopt;
    const QString missing = QStringLiteral("\u2013");
    return L10n::text(Key::hoverAbility, lang,
                      {values.cooldown.value_or(missing), values.cost.value_or(missing), values.range.value_or(missing)});
}

std::optional<Hover> runePageHover(const gamedata::Described& rune, const model::BuildDisplay& display, Lang lang) {
    if (display.runesEdited) return std::nullopt;
    // Entries are matched by value, not by address, so a copy of a rune on the page gets the hover
    // too.
    const auto holds = [&rune](const std::vector<gamedata::Described>& list) {
        return std::find(list.begin(), list.end(), rune) != list.end();
    };
    if (!(rune == display.keystone || holds(display.primaryRunes) || holds(display.secondaryRunes) ||
          holds(display.shards)))
        return std::nullopt;
    // All runes and shards of the page share the page's one win rate; without games there is no
    // rate to show.
    if (display.games <= 0) return std::nullopt;
    return rated(Key::hoverRunePage, finiteOr0(display.winRate), display.games, lang);
}

std::optional<Hover> coreItemHover(const gamedata::Described& item, const model::BuildDisplay& display, Lang lang) {
    if (std::find(display.core.begin(), display.core.end(), item) == display.core.end()) return std::nullopt;
    const league::Stats& stats = display.coreStats;
    // Guards the division below. The numbers belong to the core items as a set, so each of them
    // shows the same rate: 53 wins in 100 games give 0.53 on every one.
    if (stats.games <= 0) return std::nullopt;
    return rated(Key::hoverCoreItems, static_cast<double>(stats.wins) / static_cast<double>(stats.games), stats.games,
                 lang);
}

std::optional<QString> runePageGamesNote(const model::TovlinModel& model) {
    const std::optional<league::Build>& build = model.current().build.get();
    if (!build || build->fromRiot || build->games <= 0) return std::nullopt;
    const Lang lang = langOf(model);
    // 57 games give the low-data text joined with the count, 400 give the low-data text alone. The
    // smaller bound has to be tested first, or the count would never be shown.
    if (build->games < fewGamesEnd)
        return dotJoined({L10n::text(Key::lowData, lang),
                          L10n::text(Key::runePageGames, lang, {L10n::number(build->games, lang)})});
    if (build->games < lowDataEnd) return L10n::text(Key::lowData, lang);
    return std::nullopt;
}

QString pickListBuildCaption(const model::TovlinModel& model, const client::MyPick& pick) {
    const Lang lang = langOf(model);
    // The cases run from the most definite to the least: a locked pick, then the champion selected
    // in the session, then a place on the lane's list, then the general text. Changing the order
    // would describe a locked pick as a preview.
    if (pick.locked) return L10n::text(Key::lockedCaption, lang);
    if (const auto& session = model.current().session.get(); session && session->myChampionId() == pick.championId)
        return L10n::text(Key::previewOnAction, lang);
    const QString& phase = model.gameflow().phase();
    if (phase == model::phases::lobby || phase == model::phases::matchmaking || phase == model::phases::readyCheck) {
        // Held in a local so that the iterators from find and end belong to one map and stay valid
        // while the list is searched.
        const settings::PickLists lists = model.settings().pickLists();
        if (const auto it = lists.find(pick.position); it != lists.end()) {
            const auto at = std::find(it->second.begin(), it->second.end(), pick.championId);
            // The position is counted from 1 for the reader: with the list 103, 238 a pick of 238
            // gives 2. A champion missing from the list falls through to the general text.
            if (at != it->second.end())
                return L10n::text(Key::pickListBuildCaption, lang,
                                  {static_cast<qint64>(at - it->second.begin()) + 1});
        }
    }
    return L10n::text(Key::previewListFirst, lang);
}

std::vector<std::string> buildCardArt(const model::TovlinModel& model, std::int64_t championId) {
    // The id has to fit an int before the cast, or it could wrap to another champion's id.
    if (championId < std::numeric_limits<int>::min() || championId > std::numeric_limits<int>::max()) return {};
    const gamedata::GameData::Champion* champion = model.gameData().champion(static_cast<int>(championId));
    if (!champion) return {};
    const std::int64_t shown = model::shownSkin(model, championId, model.current().marks->myCell, true);
    // Skin 0 is the base skin and is added only if it is not the shown one: skin 12 gives 12 then
    // 0, while skin 0 gives a single entry. An unusable skin number or URL is skipped, so the list
    // can be shorter than `skins`.
    std::vector<std::int64_t> skins{shown};
    if (shown != 0) skins.push_back(0);
    std::vector<std::string> art;
    for (const std::int64_t skin : skins) {
        if (skin < 0 || skin > std::numeric_limits<int>::max()) continue;
        if (auto text = urlText(model.staticData().splashURL(champion->alias, static_cast<int>(skin)))) art.push_back(std::move(*text));
    }
    return art;
}

// Uses nothing of the current match, only the display, the language and the lines handed in, so a
// caller can show a build other than the pick's. Keystone, runes and shards go through
// runePageHover, core items through coreItemHover; spells, starter items and boots have no hover.
view::Build displayCard(const model::TovlinModel& model, const model::BuildDisplay& display,
                        const std::vector<QString>& levels, const std::vector<QString>& caption) {
    const Lang lang = langOf(model);
    const auto runes = [&](const std::vector<gamedata::Described>& list) {
        std::vector<view::Item> out;
        out.reserve(list.size());
        for (const gamedata::Described& rune : list)
            out.push_back(describedItem(rune, runePageHover(rune, display, lang), lang));
        return out;
    };
    view::Build card;
    card.champion = wire(display.champion);
    card.icon = urlText(display.championIcon);
    for (const QString& line : caption) card.caption.push_back(wire(line));
    card.keystone = describedItem(display.keystone, runePageHover(display.keystone, display, lang), lang);
    card.primaryStyle = wire(display.primaryStyle);
    card.primaryRunes = runes(display.primaryRunes);
    card.secondaryStyle = wire(display.secondaryStyle);
    card.secondaryRunes = runes(display.secondaryRunes);
    card.shards = runes(display.shards);
    card.spells = items(display.spells, lang);
    card.starter = items(display.starter, lang);
    for (const gamedata::Described& item : display.core)
        card.core.push_back(describedItem(item, coreItemHover(item, display, lang), lang));
    if (display.boots) card.boots = describedItem(*display.boots, std::nullopt, lang);
    for (const QString& skill : display.skillStart) card.skillStart.push_back(wire(skill));
    for (const QString& skill : display.skillMax) card.skillMax.push_back(wire(skill));
    // Without a max order the levels passed in are dropped, so the card does not show a skill
    // sequence on its own.
    if (!display.skillMax.empty())
        for (const QString& level : levels) card.levels.push_back(wire(level));
    card.position = wire(display.position);
    // A display without games gets no statistics line, as a rate over zero games would say
    // nothing.
    if (display.games >= 1)
        card.statsLine = wire(QStringLiteral("OP.GG · ") + L10n::number(display.games, lang) + QLatin1Char(' ') +
                              L10n::text(Key::games, lang) + QStringLiteral(" · ") +
                              L10n::percent(display.winRate, 1, lang) + QLatin1Char(' ') + L10n::text(Key::winRate, lang));
    return card;
}

namespace {

// The display's position, the pick-list caption of the pick and the rune page's games note.
std::vector<QString> pickCaption(const model::TovlinModel& model, const client::MyPick& pick,
                                 const std::optional<model::BuildDisplay>& display) {
    // The order here is the order of the lines on the card. The position needs a display, the
    // middle line is always added, and the games note reads the match's build, not the display.
    std::vector<QString> caption;
    if (display && !display->position.isEmpty()) caption.push_back(display->position);
    caption.push_back(pickListBuildCaption(model, pick));
    if (const std::optional<QString> note = runePageGamesNote(model)) caption.push_back(*note);
    return caption;
}

}  // namespace

std::optional<view::PickHead> pickHead(const model::TovlinModel& model) {
    const std::optional<client::MyPick>& pick = model.current().pick.get();
    if (!pick) return std::nullopt;
    view::PickHead head;
    head.champion = wire(model.staticData().championName(pick->championId));
    head.icon = championIconText(model, pick->championId);
    // The display may still be empty here; the caption then just lacks its position.
    for (const QString& part : pickCaption(model, *pick, model.pickBuild().pickBuildDisplay()))
        head.caption.push_back(wire(part));
    return head;
}

std::optional<view::Build> buildCard(const model::TovlinModel& model) {
    const model::Match& match = model.current();
    const std::optional<client::MyPick>& pick = match.pick.get();
    if (!pick) return std::nullopt;
    // Display and build are checked separately because the card needs both: the display fills it,
    // and the build supplies the skill order by level.
    const std::optional<model::BuildDisplay> display = model.pickBuild().pickBuildDisplay();
    if (!display) return std::nullopt;
    const std::optional<league::Build>& build = match.build.get();
    if (!build) return std::nullopt;
    view::Build card = displayCard(model, *display, opgg::fullSkillOrder(*build), pickCaption(model, *pick, display));
    card.standIn = wire(buildFreshnessNote(model));
    // The art follows the champion of buildPick when that is set, while the caption stays with the
    // current pick.
    card.art = buildCardArt(model, match.buildPick ? match.buildPick->championId : pick->championId);
    return card;
}

std::optional<view::Line> pendingLine(const model::TovlinModel& model) {
    const model::Match& match = model.current();
    const Lang lang = langOf(model);
    // A message wins over the loading state. If a load is running as well, its text travels along
    // as the busy part, so neither is lost.
    if (const std::optional<QString>& message = match.message.get()) {
        std::optional<std::string> busy;
        if (match.loading.get()) busy = wire(Key::fetching, lang);
        return view::Line{wire(*message), view::Tint::alert, std::nullopt, std::move(busy)};
    }
    if (match.loading.get()) return view::Line{wire(Key::fetching, lang), view::Tint::haze, std::nullopt, std::nullopt};
    return std::nullopt;
}

QString winToneHelp(Lang lang) {
    // These numbers are literals, not read from opgg::Sample, so a change to the rating there does
    // not reach this text.
    return L10n::text(Key::winToneHelp, lang,
                      {L10n::percent(0.515, 1, lang), L10n::percent(0.485, 1, lang), L10n::number(1000, lang)});
}

}  // namespace tovlin::shell
