/*
 * Turns the client's honor ballot into a card with one entry per eligible teammate. honorSection
 * first rules out the cases without a card, then compares the ballot and the honors given here
 * with the votes available to decide who is done and whether the card is still open. allyChampion
 * supplies the name and picture of each entry, and that name also goes into the entry's label.
 */
#include "shell/builders/honor_card.h"

#include "model/gameflow.h"
#include "model/phase_groups.h"
#include "model/tovlin_model.h"
#include "shell/builders/shell_texts.h"

#include <limits>

namespace tovlin::shell {

using L10n::Key;

namespace {

view::Champ allyChampion(const gamedata::GameData& data, const client::Ballot::Ally& ally) {
    view::Champ champ;
    // A missing id becomes 0 and so takes the same path as a bot: the ballot's own champion name,
    // or "?" without one.
    const std::int64_t id = ally.championId.value_or(0);
    if (ally.botPlayer.value_or(false) || id < 1) {
        champ.name = wire(ally.championName.value_or(QStringLiteral("?")));
        return champ;
    }
    champ.id = id;
    // The range is tested before the cast, since a narrowed id could name a different champion.
    const gamedata::GameData::Champion* known =
        id <= std::numeric_limits<int>::max() ? data.champion(static_cast<int>(id)) : nullptr;
    if (!known) {
        champ.name = "#" + std::to_string(id);
        return champ;
    }
    champ.name = wire(known->name);
    champ.icon = urlText(data.championSquareURL(known->alias, data.version));
    return champ;
}

}  // namespace

std::optional<view::Honor> honorSection(const model::TovlinModel& model) {
    if (!model::phases::isBallotPhase(model.gameflow().phase())) return std::nullopt;
    const model::Match& match = model.current();
    const auto& ballot = match.ballot.get();
    if (!ballot) return std::nullopt;
    const std::vector<client::Ballot::Ally> allies = ballot->allies();
    if (allies.empty()) return std::nullopt;

    const Lang lang = langOf(model);
    const std::set<QString> honored = ballot->honoredPuuids(match.honoredHere.get());
    // One vote is assumed when the ballot gives no pool or no number.
    std::int64_t votes = 1;
    if (ballot->votePool && ballot->votePool->votes) votes = *ballot->votePool->votes;

    view::Honor card;
    card.title = wire(Key::honorTitle, lang);
    card.sub = wire(Key::honorSub, lang);
    for (const client::Ballot::Ally& ally : allies) {
        view::Honor::Ally shown;
        shown.champion = allyChampion(model.gameData(), ally);
        shown.label = wire(Key::honorPick, lang, {QString::fromStdString(shown.champion.name)});
        // An ally without a puuid can't be matched and never shows as honored.
        shown.done = ally.puuid && honored.contains(*ally.puuid);
        card.allies.push_back(std::move(shown));
    }
    card.doneLabel = wire(Key::honorDone, lang);
    // With 2 votes and 1 teammate honored the card stays open (1 < 2); at 2 honored it closes.
    card.open = static_cast<std::int64_t>(honored.size()) < votes;
    if (const auto& busy = match.honoring.get()) card.busy = *busy;
    if (match.honorFailed.get()) card.line = wire(Key::honorFailed, lang);
    return card;
}

}  // namespace tovlin::shell
