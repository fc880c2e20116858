/*
 * Assembles the whole draft page from the current match: ban and pick cards, suggestion lists,
 * both teams, the build with its runes, the matchup and the loading hints. draftPage drives the
 * work and leaves optional sections empty when their data is absent. Suggestion lists and both
 * cards share suggestionRow, so the action texts of a row follow the same turn and hover marks
 * throughout. Some parts depend on earlier ones: runes, the pending line, the loading flag and
 * abilities look at whether the build card was filled. The builders take the model as const and
 * return fresh view values.
 */
#include "shell/builders/draft_step.h"

#include "foundation/formatters.h"
#include "league/lane_names.h"
#include "model/champ_select.h"
#include "model/champion_page.h"
#include "model/champion_rows.h"
#include "model/champion_search.h"
#include "model/build_display.h"
#include "model/gameflow.h"
#include "model/lobby_plan.h"
#include "model/pick_build.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "scouting/scout_cards.h"
#include "settings/app_settings.h"
#include "shell/builders/apply_section.h"
#include "shell/builders/build_card.h"
#include "shell/builders/build_sections.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/draft_texts.h"
#include "shell/builders/matchup_lists.h"
#include "shell/builders/matchup_section.h"
#include "shell/builders/rune_section.h"
#include "shell/builders/scout_facts.h"
#include "shell/builders/shell_texts.h"
#include "shell/builders/swap_rows.h"
#include "shell/builders/team_section.h"

namespace tovlin::shell {

using L10n::Key;

namespace {

constexpr std::size_t draftMetaRows = 8;

// The turn-state line; while a select or lock-in runs it is busy, so the action's rows wait.
view::Line turnLine(const TurnState& state, const model::Match::SelectState& action) {
    view::Line line{wire(state.text), state.tint, {}, {}};
    using Kind = model::Match::SelectState::Kind;
    // The busy text repeats the line's own text, so both stay the same while the action is on its
    // way.
    if (action.is(Kind::selecting) || action.is(Kind::locking)) line.busy = line.text;
    return line;
}

view::Card banCard(const model::TovlinModel& model, const std::vector<model::ChampionRow>& rows) {
    const model::Match& match = model.current();
    const Lang lang = langOf(model);
    const TurnState state = draftTurnState(model, true);
    view::Card card;
    card.title = wire(Key::banTitle, lang);
    card.status = turnLine(state, match.banState.get());
    card.bold = state.bold;
    card.done = state.done;
    // Rows come from the caller, which has already used the same list to decide whether the card
    // appears at all.
    for (const model::ChampionRow& row : rows) card.rows.push_back(suggestionRow(model, row, true));
    // Rows can be clicked only on the ban turn; at other times the note takes the place of the
    // action.
    card.clickable = match.banTurn.get();
    if (!match.banTurn.get()) card.note = wire(Key::banNote, lang);
    card.selected = turnHover(model, true);
    card.search = draftSearchEditor(model, true);
    return card;
}

// The title of the build variant chosen instead of the default one; none for the default.
std::optional<QString> buildChoiceTitle(const model::TovlinModel& model) {
    const model::Match& match = model.current();
    const Lang lang = langOf(model);
    const std::optional<league::Build>& build = match.build.get();
    using Kind = model::Match::Choice::Kind;
    // Each titled choice also needs its data: an opponent's name, a build, or a build with a
    // patch. Without it the title is left out rather than shown with a gap.
    switch (match.choice->kind) {
    case Kind::against:
        if (const auto& target = match.counterTarget.get()) return L10n::text(Key::againstBuild, lang, {*target});
        return std::nullopt;
    case Kind::role:
        if (build) return L10n::text(Key::roleBuild, lang, {L10n::laneName(build->position, lang)});
        return std::nullopt;
    case Kind::previous:
        if (build && build->patch) return L10n::text(Key::prevPatchBuild, lang, {*build->patch});
        return std::nullopt;
    default: return std::nullopt;
    }
}

view::Chosen chosenBuild(const model::TovlinModel& model) {
    const model::Match& match = model.current();
    const Lang lang = langOf(model);
    view::Chosen chosen;
    const std::optional<model::BuildDisplay> display = model.pickBuild().pickBuildDisplay();
    // Until the build display is ready only the loading text is set: the match's own message if it
    // has one, otherwise the general fetching text.
    if (!display) {
        chosen.loading = wire(match.message->value_or(L10n::text(Key::fetching, lang)));
        return chosen;
    }
    chosen.champion = wire(display->champion);
    chosen.icon = urlText(display->championIcon);
    // The caption keeps the order lane, variant, games note. Missing parts are not added, so no
    // empty item ends up between separators.
    QStringList caption;
    if (!display->position.isEmpty()) caption.append(display->position);
    if (const std::optional<QString> title = buildChoiceTitle(model)) caption.append(*title);
    if (const std::optional<QString> note = runePageGamesNote(model)) caption.append(*note);
    chosen.caption = wire(dotJoined(caption));
    if (match.applyState->is(model::ApplyState::Kind::applied))
        chosen.applied = wire(QStringLiteral("✓ ") + L10n::text(Key::applied, lang));
    return chosen;
}

view::Card pickCard(const model::TovlinModel& model) {
    const model::Match& match = model.current();
    const Lang lang = langOf(model);
    const TurnState state = draftTurnState(model, false);
    view::Card card;
    // The lane joins the title only when the player has one; with the "all" lane the title stands
    // alone.
    card.title = match.myLane == league::lane::all
                     ? wire(Key::pickTitle, lang)
                     : wire(dotJoined({L10n::text(Key::pickTitle, lang), L10n::laneName(match.myLane, lang)}));
    card.status = turnLine(state, match.pickState.get());
    card.bold = state.bold;
    card.done = state.done;
    // After the pick is done no suggestion rows are built, and the note below is held back by the
    // same test.
    if (!match.pickState->is(model::Match::SelectState::Kind::done))
        for (const model::ChampionRow& row : model.champSelect().draftPickRows())
            card.rows.push_back(suggestionRow(model, row, false));
    card.clickable = match.pickCardShown();
    // The note names the usual champions: only while they stand in the list.
    const QString lane = model.champSelect().draftLane();
    // The note appears when the draft lane has no list of its own and the fallback list has
    // something in it. With both empty there would be no usual champions to speak of.
    if (!match.pickState->is(model::Match::SelectState::Kind::done) &&
        settings::laneList(model.settings().pickLists(), lane).empty() &&
        !model.lobbyPlan().pickListOrDefault().empty())
        card.note = wire(Key::pickListNoneForLane, lang, {L10n::laneName(lane, lang)});
    card.selected = turnHover(model, false);
    card.heads = {wire(Key::colWinRate, lang), wire(Key::colPickRate, lang)};
    // The card's lower part is either the chosen build or the search editor, never both, and
    // state.done makes the choice.
    if (state.done) card.chosen = chosenBuild(model);
    else card.search = draftSearchEditor(model, false);
    return card;
}

view::List draftMetaList(const model::TovlinModel& model) {
    const Lang lang = langOf(model);
    const QString& lane = model.gameflow().metaLane();
    const std::string help = wire(winToneHelp(lang));
    view::List list;
    list.lane = wire(lane);
    list.title = wire(Key::metaTitle, lang);
    std::vector<model::ChampionRow> rows = model.lobbyPlan().synergyRows(lane);
    // Only the first eight rows are kept, in the order synergyRows gave them; a shorter list is
    // left as it is.
    if (rows.size() > draftMetaRows) rows.resize(draftMetaRows);
    for (const model::ChampionRow& row : rows) list.rows.push_back(appendToneHelp(snapshotRow(model, row, false), help));
    // An empty list is read as still being fetched, so the section shows that text instead of
    // nothing.
    if (list.rows.empty()) list.note = wire(Key::fetching, lang);
    return list;
}

std::optional<view::Matchups> draftHardMatchups(const model::TovlinModel& model) {
    const model::Match& match = model.current();
    const auto& mode = match.queueMode.get();
    const auto& pick = match.pick.get();
    const auto& build = match.build.get();
    // Shown only in a ranked queue, once a pick and its build exist and no counter target is set.
    // draftPage asks for a counter target before it builds the matchup section, so one page does
    // not carry both.
    if (match.counterTarget->has_value() || !mode || *mode != QLatin1String("ranked") ||
        !match.marks->hasPick || !pick || !build)
        return std::nullopt;
    // counterList supplies the rows; its title and note are then replaced, so the list names the
    // picked champion and says that the matchup is still pending.
    std::optional<view::Matchups> list = counterList(model, Key::hardMatchups, build->counters);
    if (!list) return std::nullopt;
    const Lang lang = langOf(model);
    list->title = wire(dotJoined({L10n::text(Key::hardMatchups, lang), model.staticData().championName(pick->championId)}));
    list->note = wire(Key::matchupPending, lang);
    return list;
}

}  // namespace

view::Row suggestionRow(const model::TovlinModel& model, const model::ChampionRow& row, bool ban) {
    const model::Match& match = model.current();
    const Lang lang = langOf(model);
    view::Row out = snapshotRow(model, row, ban);
    // Ban and pick keep separate hover marks, and the ban flag selects the one to compare with, so
    // a champion hovered for a ban does not count as hovered for a pick.
    const std::optional<std::int64_t>& on = ban ? match.marks->banOn : match.marks->pickOn;
    const bool hovered = on && *on == row.championId;
    const bool turn = ban ? match.banTurn.get() : match.pickCardShown();
    QString help = L10n::text(Key::suggestionsNote, lang);
    // The action label leads the help only when the action is possible and the row holds a real
    // champion id. On the ban turn a hovered champion gets the lock label and another one the
    // select label, followed by a line break and the general note.
    if (turn && row.championId > 0) {
        const Key label = ban ? (hovered ? Key::banLockLabel : Key::banSelectLabel)
                              : (hovered ? Key::lockActionLabel : Key::pickActionLabel);
        help = L10n::text(label, lang, {row.name}) + QLatin1Char('\n') + help;
    }
    out.help = wire(help);
    return out;
}

std::vector<view::Row> suggestionRows(const model::TovlinModel& model, const std::vector<model::ChampionRow>& rows) {
    // Read once for the whole list: rows get their pick marks only while the pick card is shown,
    // otherwise they pass through unmarked.
    const bool mark = model.current().pickCardShown();
    std::vector<view::Row> out;
    out.reserve(rows.size());
    for (const model::ChampionRow& row : rows)
        out.push_back(suggestionRow(model, mark ? model::markPickRow(model, row) : row, false));
    return out;
}

// Adds a second help text under the row's own, split by a line break. With one of the two present
// it stands alone, and with neither the field is cleared. The row is taken by value, so callers
// can move theirs in.
view::Row appendToneHelp(view::Row row, const std::optional<std::string>& text) {
    std::vector<std::string> parts;
    if (row.toneHelp) parts.push_back(*row.toneHelp);
    if (text) parts.push_back(*text);
    if (parts.empty()) {
        row.toneHelp.reset();
    } else {
        row.toneHelp = parts.size() == 1 ? parts.front() : parts[0] + "\n" + parts[1];
    }
    return row;
}

view::Editor draftSearchEditor(const model::TovlinModel& model, bool ban) {
    const model::Match& match = model.current();
    const Lang lang = langOf(model);
    const auto& typed = model.champSelect().draftSearch();
    // Ban and pick texts are stored under separate keys, so typing in one search leaves the other
    // alone. A missing entry counts as empty text.
    const auto entry = typed.find(ban ? QStringLiteral("ban") : QStringLiteral("pick"));
    const QString text = entry == typed.end() ? QString() : entry->second;
    view::Editor editor;
    editor.search = wire(text);
    editor.placeholder = wire(ban ? Key::banSearchPlaceholder : Key::searchChampionPlaceholder, lang);
    editor.label = wire(ban ? Key::banSearchLabel : Key::searchChampionLabel, lang);
    // Each row is a copy, so the marks set below stay out of the model.
    for (model::ChampionRow row : model::searchRows(model, text)) {
        if (ban) {
            // Ids below 1 stand for no champion, so they are not looked up in the taken and ally
            // ban sets.
            if (row.championId >= 1) {
                row.taken = match.marks->taken.contains(row.championId);
                row.allyBanning = match.marks->allyBans.contains(row.championId);
            }
            editor.found.push_back(snapshotRow(model, row, true));
        } else {
            editor.found.push_back(snapshotRow(model, model::markPickRow(model, row), false));
        }
    }
    // The target of the return key comes from champSelect for the same text, not from the first
    // row found here. The hint appears only when there is such a target.
    const std::optional<model::ChampionRow> target =
        ban ? model.champSelect().banCardRow(text) : model.champSelect().pickCardRow(text);
    if (target) {
        editor.target = target->championId;
        editor.returnHint = wire(Key::searchReturnHint, lang, {target->name});
    }
    // Text of spaces alone counts as nothing typed, so it does not bring up the "no champion
    // found" message.
    if (editor.found.empty() && !text.trimmed().isEmpty()) editor.noMatch = wire(Key::noChampionFound, lang);
    return editor;
}

view::Draft draftPage(const model::TovlinModel& model) {
    const model::Match& match = model.current();
    const Lang lang = langOf(model);
    view::Draft draft;
    draft.title = wire(draftHeadline(model));
    draft.picksLeft = wire(picksLeftText(model));
    draft.banPhase = match.banPhase.get();
    draft.banTurn = match.banTurn.get();
    draft.pickTurn = match.pickTurn.get();
    draft.declaring = match.declaring.get();
    draft.noPickAction = !match.marks->hasPick;
    draft.ours = teamSection(model, true);
    // The scouting line is built only for the queues isOtherQueue accepts, and only when facts
    // exist. It is stored inside draft.ours, so it has to follow the teamSection call that assigns
    // that whole section.
    if (scouting::players::isOtherQueue(match.queueId.get()))
        if (const std::optional<ScoutFacts> facts = scoutFacts(model)) {
            const ScoutLine line = scoutLine(*facts, lang);
            view::Scout scout;
            scout.title = wire(Key::scoutTitle, lang);
            scout.line = wire(line.line);
            scout.help = wire(line.help);
            scout.short_ = wire(line.shortLine);
            if (facts->average) scout.average = wire(*facts->average);
            scout.averageLabel = wire(Key::scoutAverage, lang);
            // Premade groups go one to a line; without groups the prepared "none" text takes their
            // place.
            scout.together = wire(facts->premades.empty() ? facts->none : QStringList(facts->premades.begin(),
                                                                                     facts->premades.end())
                                                                               .join(QLatin1Char('\n')));
            scout.togetherLabel = wire(Key::premadeTitle, lang);
            draft.ours.scout = scout;
        }
    draft.theirs = teamSection(model, false);
    draft.scaling = scalingCard(model);

    const std::vector<model::ChampionRow> banRows = model.champSelect().banStepRows();
    // The card also appears on the ban turn when there are no suggestions, because its search
    // editor is still needed to ban.
    if (!banRows.empty() || match.banTurn.get()) draft.ban = banCard(model, banRows);
    draft.pick = pickCard(model);

    if (const auto& target = match.counterTarget.get(); target && !match.counterRows->empty()) {
        const std::string help = wire(winToneHelp(lang));
        view::List counters;
        counters.title = wire(Key::counterTitle, lang, {*target});
        // suggestionRows returns a fresh vector that lives for the whole loop, so moving each row
        // out of it is sound.
        for (view::Row& row : suggestionRows(model, match.counterRows.get()))
            counters.rows.push_back(appendToneHelp(std::move(row), help));
        draft.counters = std::move(counters);
    }
    if (const std::vector<model::ChampionRow> pool = model.champSelect().banSuggestionRows(); !pool.empty()) {
        const QString& lane = model.gameflow().metaLane();
        view::List mine;
        mine.lane = wire(lane);
        mine.title = wire(Key::poolTitle, lang, {L10n::laneName(lane, lang)});
        mine.rows = suggestionRows(model, pool);
        draft.mine = std::move(mine);
    }
    draft.meta = draftMetaList(model);

    draft.build = buildCard(model);
    draft.apply = applySection(model);
    // Runes need both a build card and a finished display.
    if (draft.build)
        if (const std::optional<model::BuildDisplay> display = model.pickBuild().pickBuildDisplay())
            draft.runes = runeSection(model, *display, true);
    draft.side = wire(draftSessionLines(model));
    draft.swaps = swapsSection(model);
    // A chosen opponent alone is not enough: there must be a matchup or at least one enemy tip to
    // fill the section.
    if (match.counterTarget->has_value() && (match.matchup->has_value() || !match.enemyTips->empty())) {
        draft.matchup = matchupSection(model);
        // In the draft the pick's bar stands in for the opponent's header, and the bot lane waits.
        if (draft.matchup) {
            draft.matchup->bot.reset();
            draft.matchup->opponent.reset();
            draft.matchup->caption.reset();
            draft.matchup->against.reset();
            draft.matchup->againstRate.reset();
            draft.matchup->tone.reset();
            draft.matchup->bar = ownMatchupBar(model);
        }
    }
    draft.lane = laneRow(model);
    // A build whose display is not worked out yet counts as none.
    if (!draft.build) {
        const std::optional<view::Line> pending = pendingLine(model);
        // Only without a build card is there a status to give: the pending line if there is one,
        // otherwise the preview line.
        draft.pending = pending ? *pending : previewLine(model);
    }
    draft.head = pickHead(model);
    // Loading stays false once the match has a message, so the page does not show both at once.
    draft.loading = !draft.build && match.loading.get() && !match.message->has_value();
    // The loaded detail belongs to the champion page and may be for another champion or language.
    // Both must match the pick and the current language, otherwise the draft would show foreign
    // abilities.
    if (const auto& loaded = model.championPage().buildDetail();
        draft.build && loaded && loaded->detail && loaded->lang == lang && match.pick->has_value() &&
        loaded->id == match.pick.get()->championId)
        draft.abilities = abilityItems(*loaded->detail, lang);
    draft.hard = draftHardMatchups(model);
    return draft;
}

}  // namespace tovlin::shell
