/*
 * Assembles the whole build page from the model in one read-only pass. The offered rows become
 * choices, and heading rows among them call for the lists of own games and enemies. The card, the
 * apply section and the pick's details follow, or a loading state or hint when no build is
 * displayed. The ARAM parts come last because they fill gaps left by the earlier steps, so
 * buildPage's order must be kept. The own-game helpers also give the date and result texts by
 * themselves.
 */
#include "shell/builders/build_step.h"

#include "client/recent_games.h"
#include "foundation/formatters.h"
#include "model/build_display.h"
#include "model/gameflow.h"
#include "model/lobby_plan.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "model/pick_build.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "opgg/build_ops.h"
#include "shell/builders/apply_section.h"
#include "shell/builders/aram_section.h"
#include "shell/builders/build_card.h"
#include "shell/builders/build_rows.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/draft_texts.h"
#include "shell/builders/pick_sections.h"
#include "shell/builders/shell_texts.h"

#include <QLocale>

#include <algorithm>
#include <limits>

namespace tovlin::shell {

using L10n::Key;
using ChoiceKind = model::Match::Choice::Kind;
using RowKind = view::BuildRow::Kind;

namespace {

view::Choice choiceOfRow(const BuildRow& row, Lang lang) {
    view::Choice choice;
    choice.key = wire(row.key);
    choice.title = wire(row.title);
    choice.sub = wire(row.sub);
    choice.help = wire(row.help);
    // Rate and tone are set together or not at all, so a choice without a sample has no colour
    // that suggests a verdict.
    if (row.rate) {
        choice.rate = wire(L10n::percent(*row.rate, 1, lang));
        choice.tone = toneWord(opgg::Sample::rated(row.games, *row.rate));
    }
    choice.on = row.on;
    choice.faded = row.faded;
    choice.kind = view::wireWord(row.kind);
    choice.note = wire(row.note);
    // An absent list stays absent and is not turned into an empty one.
    if (row.players) {
        std::vector<std::string> names;
        for (const QString& name : *row.players) names.push_back(wire(name));
        choice.players = std::move(names);
    }
    return choice;
}

// Carries the name and icon only, without the description.
view::Item ownGameItem(const gamedata::Described& entry) {
    view::Item item;
    item.name = wire(entry.name);
    item.icon = urlText(entry.icon);
    return item;
}

view::Foe foeOf(const model::TovlinModel& model, const model::StripSlot& slot) {
    view::Foe foe;
    // The same form as the key of the chosen enemy's row in buildRows: champion 64 gives "foe:64"
    // in both.
    foe.key = "foe:" + std::to_string(slot.champion);
    foe.champion = champOf(model, slot.champion);
    foe.title = wire(Key::againstBuild, langOf(model), {slot.name});
    const model::Match::Choice choice = model.current().choice.get();
    foe.on = choice.kind == ChoiceKind::foe && choice.id == slot.champion;
    return foe;
}

// Serves both augment cases of buildPage, which replaces the title afterwards outside the ARAM
// step.
view::Augments augmentsOf(const model::TovlinModel& model) {
    const model::Match& match = model.current();
    const Lang lang = langOf(model);
    view::Augments augments;
    const auto& pick = match.pick.get();
    // The ranking's champion: the pick's name, empty before a pick.
    augments.title = wire(Key::aramAugments, lang, {pick ? model.staticData().championName(pick->championId) : QString()});
    std::int64_t rank = 0;
    // The rank is just the place in the list, counted from 1, so the stored order is the ranking.
    for (const opgg::AramAugment& augment : match.augments.get())
        augments.rows.push_back({++rank, wire(augment.name), wire(augment.text)});
    augments.note = wire(Key::augmentsNote, lang);
    // The failure text is set beside the rows and does not clear them.
    if (match.augmentsFailed.get()) augments.failed = wire(Key::opggLoadFailed, lang);
    return augments;
}

std::optional<view::Step> currentStep(const model::TovlinModel& model) { return model.navigation().shownStep(); }

}  // namespace

namespace {

// The abbreviated month and day the game was played, empty when unknown.
QString playedDay(const client::RecentGame& game, Lang lang) {
    if (!game.played) return {};
    // The locale is fixed by the app's language, so the month name does not follow the system's.
    const QLocale locale(lang == Lang::hu ? QStringLiteral("hu_HU") : QStringLiteral("en_US"));
    // Turned into local time before the date is taken: a game at 23:30 UTC belongs to the next day
    // at UTC+2.
    return locale.toString(game.played->toDateTime().toLocalTime().date(),
                           lang == Lang::hu ? QStringLiteral("MMM d.") : QStringLiteral("MMM d"));
}

}  // namespace

// With an unknown day only the result is left, without a separator.
QString recentGameDate(const client::RecentGame& game, Lang lang) {
    QStringList parts;
    if (const QString day = playedDay(game, lang); !day.isEmpty()) parts.append(day);
    parts.append(L10n::text(game.win ? Key::resultWinShort : Key::resultLossShort, lang));
    return dotJoined(parts);
}

view::OwnGame ownGameEntry(const model::TovlinModel& model, const client::RecentGame& game) {
    const Lang lang = langOf(model);
    const gamedata::GameData& data = model.gameData();
    // A game without an id gets 0 and thus the key "own:0"; buildPage leaves such games out.
    const std::int64_t id = game.gameId.value_or(0);
    view::OwnGame own;
    own.key = "own:" + std::to_string(id);
    own.when = wire(recentGameDate(game, lang));
    if (game.build) {
        const auto& perks = game.build->perkIds;
        // The first perk is taken as the keystone. The range check keeps a larger id from being
        // cut to a different rune by the cast.
        if (!perks.empty() && perks.front() >= 0 && perks.front() <= std::numeric_limits<int>::max())
            own.keystone = ownGameItem(data.rune(static_cast<int>(perks.front())));
        // Inside this loop id is the item's and hides the game's id, which counts again after it.
        for (const std::int64_t id : game.build->itemIds) {
            // The checks run left to right, so the cast happens only for an id that fits an int.
            // An item the game data does not know is still listed by number, for example "#9999",
            // so the game does not seem to have fewer items.
            const bool known = id >= 0 && id <= std::numeric_limits<int>::max() && data.items.contains(static_cast<int>(id));
            if (known) {
                own.items.push_back(ownGameItem(data.item(static_cast<int>(id))));
            } else {
                view::Item unknown;
                unknown.name = "#" + std::to_string(id);
                own.items.push_back(std::move(unknown));
            }
        }
    }
    const model::Match::Choice choice = model.current().choice.get();
    // The test of gameId keeps a game without one from matching a choice whose id is 0.
    own.on = choice.kind == ChoiceKind::own && game.gameId && choice.id == id;
    // One line for the whole entry in the order day, result, keystone, items. Empty names are
    // skipped so that no blank parts are joined.
    QStringList spoken;
    if (const QString day = playedDay(game, lang); !day.isEmpty()) spoken.append(day);
    spoken.append(L10n::text(game.win ? Key::win : Key::loss, lang));
    if (own.keystone && !own.keystone->name.empty()) spoken.append(QString::fromStdString(own.keystone->name));
    QStringList items;
    for (const view::Item& item : own.items)
        if (!item.name.empty()) items.append(QString::fromStdString(item.name));
    if (!items.isEmpty()) spoken.append(items.join(QStringLiteral(", ")));
    own.spoken = wire(dotJoined(spoken));
    own.help = wire(Key::ownBuildsHint, lang);
    return own;
}

// Both halves are needed: buildPage dereferences the build and its display on the strength of this
// answer.
bool buildDisplayed(const model::TovlinModel& model) {
    return model.current().build->has_value() && model.pickBuild().pickBuildDisplay().has_value();
}

// The pick the build belongs to comes first, and the match's pick is used only when there is none.
std::optional<client::MyPick> buildPagePick(const model::TovlinModel& model) {
    const model::Match& match = model.current();
    return match.buildPick ? match.buildPick : match.pick.get();
}

view::BuildPage buildPage(const model::TovlinModel& model) {
    const model::Match& match = model.current();
    const Lang lang = langOf(model);
    const bool champSelect = model.gameflow().phase() == model::phases::champSelect;
    const bool aram = match.mode.get() == QLatin1String("aram");
    view::BuildPage page;
    page.aramMode = aram;

    // Rows exist only for ranked, so an ARAM page has no choices, own games or enemies.
    const std::vector<BuildRow> rows = buildChoicesOffered(model) ? buildRows(model) : std::vector<BuildRow>{};
    const auto hasKind = [&](RowKind kind) {
        return std::any_of(rows.begin(), rows.end(), [kind](const BuildRow& row) { return row.kind == kind; });
    };
    for (const BuildRow& row : rows) page.choices.push_back(choiceOfRow(row, lang));
    if (hasKind(RowKind::own)) {
        const std::vector<client::RecentGame> games = model.pickBuild().pickGames();
        // Games without an id are skipped since they could not be told apart by key, so this list
        // can be shorter than the count in the own row.
        for (const client::RecentGame& game : games)
            if (game.gameId) page.own.push_back(ownGameEntry(model, game));
    }
    if (hasKind(RowKind::foes))
        for (const model::StripSlot& slot : foeSlots(model)) page.foes.push_back(foeOf(model, slot));
    // Needs the champion select; the ARAM step below adds the section if it is still missing.
    if (champSelect && aram) page.augments = augmentsOf(model);

    page.build = buildCard(model);
    page.pending = pendingLine(model);
    // Beside the meta and Master+ switch: the fallback in the accent colour, the Master+ hint, or nothing.
    if (match.proFallback.get()) {
        page.source = wire(Key::proFallback, lang);
        page.sourceFallback = true;
    } else if (model.settings().proBuild()) {
        page.source = wire(Key::proHint, lang);
    }
    page.choicesTitle = wire(Key::buildsTitle, lang);
    page.apply = applySection(model);

    const bool shown = buildDisplayed(model);
    const std::optional<client::MyPick> pick = buildPagePick(model);
    page.pickTitle = pickTitle(model, pick);
    // A displayed build does not imply a pick, so both are tested before the dereferences.
    if (shown && pick)
        pickSections(model, page, *pick, *model.pickBuild().pickBuildDisplay(), *match.build.get());
    if (!shown) {
        // A message of the match takes the place of both the loading state and the hint.
        const bool noMessage = !match.message->has_value();
        if (match.loading.get() && noMessage) {
            // Loading wins over the hint. The hint is for the build step only, and outside the
            // champion select it also needs a lobby plan on show.
            page.loading = true;
        } else if (noMessage && (champSelect || model.lobbyPlan().planShown()) &&
                   currentStep(model) == view::Step::build) {
            page.hint = wire(champSelect ? Key::pickChampion : Key::buildPlanHint, lang);
        }
    }
    // This is queueMode, not the mode that sets aramMode above, so the two can differ.
    const auto& queueMode = match.queueMode.get();
    if (champSelect && currentStep(model) == view::Step::draft && queueMode && *queueMode == QLatin1String("aram"))
        page.aram = aramSection(model);
    if (page.aram) {
        // The ARAM step always has its augments section; its build area names the pick and,
        // while no build is there, says what it waits for.
        if (!page.augments) page.augments = augmentsOf(model);
        // Relies on the card and pending line set earlier: the preview line is used only when both
        // are missing.
        if (!page.build && !page.pending) page.pending = previewLine(model);
        page.head = pickHead(model);
    }
    // Outside the ARAM step the plain title replaces the one naming the champion.
    if (page.augments && !page.aram) page.augments->title = wire(Key::augments, lang);
    return page;
}

}  // namespace tovlin::shell
