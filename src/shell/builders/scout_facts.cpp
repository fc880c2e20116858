/*
 * Sums up our team's visible scout cards as an average rank and the groups that queued together,
 * then words both for the lobby. scoutFacts reads the model and returns finished texts in the
 * user's language; scoutLine only arranges those texts into a long line, a short line and a help
 * text. The loading flag travels between the two, so that an empty group list can read as still
 * looking and not as none found.
 */
#include "shell/builders/scout_facts.h"

#include "foundation/bidi_isolation.h"
#include "foundation/formatters.h"
#include "model/champ_select.h"
#include "model/gameflow.h"
#include "model/tovlin_model.h"
#include "opgg/player_profile.h"
#include "scouting/scout_cards.h"
#include "shell/builders/shell_texts.h"
#include "shell/builders/team_section.h"

#include <algorithm>
#include <map>

namespace tovlin::shell {

using L10n::Key;
using CardState = scouting::PlayerCard::State;

namespace {

// Falls back step by step: the seat's lane, then the seat's name once it has an icon or a
// champion, then the text for not picked yet. A card without a cell, or whose cell matches no seat
// of the first strip, ends at that last text too.
QString premadeMemberLabel(const model::TovlinModel& model, const scouting::PlayerCard& card) {
    if (card.cell)
        for (const model::StripSlot& seat : model.champSelect().stripSlots().first) {
            if (seat.id != *card.cell) continue;
            if (const auto lane = allyLaneLabel(model, seat.id)) return *lane;
            if (seat.icon || seat.champion >= 1) return seat.name;
            break;
        }
    return L10n::text(Key::notPickedYet, langOf(model));
}

std::optional<QString> rankEntryText(const opgg::LeagueEntry& entry, Lang lang) {
    if (!entry.tier) return std::nullopt;
    QString text = L10n::tierName(*entry.tier, lang);
    if (entry.rank && !entry.rank->isEmpty()) text += QLatin1Char(' ') + *entry.rank;
    return text;
}

QString scoutLabeledText(Key key, const QString& value, Lang lang) {
    return L10n::text(key, lang) + QStringLiteral(": ") + value;
}

}  // namespace

std::optional<ScoutFacts> scoutFacts(const model::TovlinModel& model) {
    const Lang lang = langOf(model);
    std::vector<const scouting::PlayerCard*> counted;
    // Cards still loading are counted as well: they set the loading flag further down, and they
    // add to the average only once their rank is there.
    for (const scouting::PlayerCard& card : model.current().players.get())
        if (card.ours && card.state != CardState::hidden) counted.push_back(&card);
    if (counted.empty()) return std::nullopt;

    std::vector<int> scores;
    for (const scouting::PlayerCard* card : counted)
        if (card->rank && card->rank->tier)
            if (const auto score = opgg::tierScore(*card->rank->tier, card->rank->rank)) scores.push_back(*score);
    // The profile's rank joins the same scores, so four ranked cards and a ranked profile make an
    // average from 5. A rank that tierScore cannot score is left out of both the average and that
    // count.
    if (const auto& profile = model.gameflow().profile(); profile && profile->rank)
        if (const auto score = opgg::tierScore(profile->rank->tier, profile->rank->division)) scores.push_back(*score);

    ScoutFacts facts;
    if (const std::optional<opgg::LeagueEntry> average = opgg::LeagueEntry::average(scores))
        if (const std::optional<QString> text = rankEntryText(*average, lang)) {
            const auto count = static_cast<qint64>(scores.size());
            facts.average = L10n::text(Key::scoutAverageFrom, lang, {*text, count});
            facts.shortAverage = L10n::text(Key::scoutLineAverage, lang, {*text, count});
            facts.rank = *text;
        }

    // The ordered map lists the groups by ascending premade number, whatever the order of the
    // cards. An entry is made only together with its first card, so cards.front() below has a card
    // to read.
    std::map<int, std::vector<const scouting::PlayerCard*>> groups;
    for (const scouting::PlayerCard* card : counted)
        if (card->premade) groups[*card->premade].push_back(card);
    for (const auto& [group, cards] : groups) {
        QStringList names;
        for (const scouting::PlayerCard* card : cards) names.append(premadeMemberLabel(model, *card));
        const QString joined = joinIsolated(names, QStringLiteral(" + "));
        facts.groups.push_back(joined);
        facts.premades.push_back(L10n::text(L10n::byCount(Key::premadeHelp, cards.front()->premadeGames), lang,
                                            {joined, cards.front()->premadeGames}));
    }
    facts.loading = std::any_of(counted.begin(), counted.end(),
                                [](const scouting::PlayerCard* card) { return card->state == CardState::loading; });
    facts.none = L10n::text(facts.loading ? Key::premadeLoading : Key::premadeNone, lang);
    return facts;
}

ScoutLine scoutLine(const ScoutFacts& facts, Lang lang) {
    const QStringList groups(facts.groups.begin(), facts.groups.end());
    // Known groups win over the loading state: with one group found and another card still
    // loading, the line names the group. Only without groups does it show the loading text or the
    // short text for none.
    const QString together = !facts.premades.empty() ? groups.join(QStringLiteral("; "))
                             : facts.loading         ? facts.none
                                                     : L10n::text(Key::scoutNoneShort, lang);
    ScoutLine out;
    QStringList line;
    if (facts.shortAverage) line.append(scoutLabeledText(Key::scoutAverage, *facts.shortAverage, lang));
    line.append(scoutLabeledText(Key::scoutLineTogether, together, lang));
    out.line = line.join(QStringLiteral(" · "));
    // The long loading sentence in facts.none is swapped for a shorter one here; the other two
    // cases share the long line's value.
    const QString shortValue =
        facts.premades.empty() && facts.loading ? L10n::text(Key::scoutShortLooking, lang) : together;
    QStringList shortLine;
    if (facts.rank) shortLine.append(scoutLabeledText(Key::scoutShortAverage, *facts.rank, lang));
    shortLine.append(scoutLabeledText(Key::scoutShortTogether, shortValue, lang));
    out.shortLine = shortLine.join(QStringLiteral(" · "));
    const QStringList premades(facts.premades.begin(), facts.premades.end());
    out.help = premades.isEmpty() ? facts.none : premades.join(QLatin1Char('\n'));
    return out;
}

}  // namespace tovlin::shell
