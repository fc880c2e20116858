/*
 * Builds the rating tab of one game by joining three sources: the rating card with scores, places
 * and focus areas, the match detail with all players' lines, and the player's own line. The card
 * decides which rows and focus areas appear and in what order; the measures and sentences are
 * worded from the detail. Lookups between the sources go by line id or by area, and a miss leaves
 * that part blank or at a dash instead of dropping the entry. The user's notes on the champion and
 * the matchup close the tab, and can also be built on their own.
 */
#include "shell/builders/rating_tab.h"

#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/lobby_step.h"
#include "shell/builders/rating_measure.h"
#include "shell/builders/rating_texts.h"
#include "shell/builders/shell_texts.h"
#include "shell/builders/text_checks.h"

#include <algorithm>
#include <array>

namespace tovlin::shell {

using L10n::Key;
using Area = records::Rating::Area;

namespace {

// Sets the order of the explanations of how each area is measured; the scored rows below follow
// the card's order instead.
constexpr std::array<Area, 7> allAreas{Area::laning, Area::farming,  Area::fighting,  Area::damage,
                                       Area::survival, Area::vision, Area::objectives};

// No default label, so a compiler can point out an area without an explanation. The return after
// the switch serves only values outside the enumeration.
L10n::Key howKey(Area area) {
    switch (area) {
        case Area::laning: return Key::howLaning;
        case Area::farming: return Key::howFarming;
        case Area::fighting: return Key::howFighting;
        case Area::damage: return Key::howDamage;
        case Area::survival: return Key::howSurvival;
        case Area::vision: return Key::howVision;
        case Area::objectives: return Key::howObjectives;
    }
    return Key::howLaning;
}

// The median is named beside the score only when the row has one; otherwise the bare score stands.
QString scoreText(const records::Rating::Row& row, Lang lang) {
    if (row.median) return L10n::text(Key::ratingScoreMedian, lang, {row.score, *row.median});
    return QString::number(row.score);
}

view::RatingTab::Best bestOf(const model::TovlinModel& model, L10n::Key title, const std::optional<std::int64_t>& id,
                             const records::MatchDetail& detail, const records::MatchDetail::Line& me, Lang lang) {
    view::RatingTab::Best best;
    best.title = wire(title, lang);
    // The dash stays both when the card names no best player and when no line of the game has that
    // id, so the box is never without text.
    best.text = "–";
    if (!id) return best;
    for (const records::MatchDetail::Line& line : detail.lines) {
        if (line.id != *id) continue;
        best.champion = champOf(model, line.championId);
        QString text = model.staticData().championName(line.championId);
        // Players are shown by champion, so the player's own line gets this addition to be
        // recognizable.
        if (line.id == me.id) text += QStringLiteral(" · ") + L10n::text(Key::byYou, lang);
        best.text = wire(text);
        break;
    }
    return best;
}

}  // namespace

// Hungarian puts a full stop after the number. English takes the suffix from the last digit except
// for 11 to 13: 21 gives "21st", while 112 has 12 as its last two digits and gives "112th".
QString ordinalText(std::int64_t n, Lang lang) {
    if (lang == Lang::hu) return QString::number(n) + QLatin1Char('.');
    // The remainder of a negative number is negative in C++; adding 100 and taking the remainder
    // again brings it into 0 to 99. The next line does the same for the last digit.
    const std::int64_t tens = (n % 100 + 100) % 100;
    const std::int64_t ones = (n % 10 + 10) % 10;
    const char* suffix = "th";
    if (tens < 11 || tens > 13) {
        if (ones == 1) suffix = "st";
        else if (ones == 2) suffix = "nd";
        else if (ones == 3) suffix = "rd";
    }
    return QString::number(n) + QLatin1String(suffix);
}

// Notes are stored by champion id, not by game, so the same text comes back in later games. For
// champion 10 against 20 the keys are "10" and "10-20".
view::Notes gameNotes(const model::TovlinModel& model, const records::MatchDetail& detail,
                      const records::MatchDetail::Line& me) {
    const Lang lang = langOf(model);
    // Held in a local for the whole function because the lambda below refers to it. A key without
    // a note gives an empty field.
    const std::map<QString, QString> notes = model.settings().notes();
    const auto noteOf = [&notes](const QString& key) {
        const auto it = notes.find(key);
        return it == notes.end() ? std::string() : wire(it->second);
    };
    view::Notes box;
    box.title = wire(Key::notesTitle, lang);
    box.placeholder = wire(Key::notePlaceholder, lang);
    const QString own = QString::number(me.championId);
    box.fields.push_back({"champion", wire(model.staticData().championName(me.championId)), noteOf(own)});
    if (detail.opponent) {
        const auto it = std::find_if(detail.lines.begin(), detail.lines.end(),
                                     [&](const records::MatchDetail::Line& l) { return l.id == *detail.opponent; });
        // The matchup field needs the opponent's champion, so it appears only when the opponent's
        // id is found among the lines; the champion field is there either way.
        if (it != detail.lines.end()) {
            // The player's champion comes first in the key, so 10 against 20 and 20 against 10
            // hold separate notes. Changing the order or the hyphen would cut existing notes off
            // from their fields.
            box.fields.push_back({"matchup",
                                  wire(Key::noteMatchup, lang,
                                       {model.staticData().championName(me.championId),
                                        model.staticData().championName(it->championId)}),
                                  noteOf(own + QLatin1Char('-') + QString::number(it->championId))});
        }
    }
    box.local = wire(Key::notesLocal, lang);
    box.max = noteMostScalars;
    return box;
}

std::optional<view::RatingTab> ratingTab(const model::TovlinModel& model,
                                         const std::optional<records::Rating::Card>& card,
                                         const records::MatchDetail& detail, const records::MatchDetail::Line& me) {
    // Without a card there is no tab at all, which also means no notes from here.
    if (!card) return std::nullopt;
    const Lang lang = langOf(model);
    // Everyone but the player: ten lines give 9. The size is made signed before the subtraction,
    // so an empty list gives -1 and does not wrap around.
    const auto others = static_cast<qint64>(detail.lines.size()) - 1;
    view::RatingTab tab;
    tab.title = wire(Key::ratingTitle, lang);
    // With three games the line asks for two more; from the fifth on it names the number of other
    // players and of games.
    tab.sub = card->games <= 4 ? wire(L10n::byCount(Key::medianNeedsMore, 5 - card->games), lang, {5 - card->games})
                               : wire(Key::ratingSub, lang, {others, card->games});
    tab.how = wire(Key::howMeasured, lang);
    for (const Area area : allAreas) tab.howRows.push_back({wire(areaLabel(area, lang)), wire(howKey(area), lang)});
    tab.howGeneral = wire(Key::howGeneral, lang, {others, card->games});
    tab.place = wire(ordinalText(card->place, lang));
    tab.placeSub = wire(Key::ratingPlaceSub, lang, {static_cast<qint64>(detail.lines.size())});
    tab.best = {bestOf(model, Key::ratingBestOurs, card->bestOurs, detail, me, lang),
                bestOf(model, Key::ratingBestTheirs, card->bestTheirs, detail, me, lang)};
    for (const records::Rating::Row& row : card->rows) {
        view::RatingTab::Row out;
        out.title = wire(areaLabel(row.area, lang));
        // The score comes from the card, but the measure is worked out from the game again, so
        // both must belong to the same game and player.
        out.measure = wire(ratingMeasure(row.area, me, detail, lang));
        out.score = row.score;
        out.median = row.median;
        // Without a median there is nothing to compare with, and the difference stays unset. A
        // score of 62 over a median of 55 passes 7 on, below the median the number is negative.
        if (row.median) {
            const auto [delta, up] = pointsDelta(row.score - *row.median);
            out.delta = wire(delta);
            out.up = up;
        }
        tab.rows.push_back(std::move(out));
    }
    tab.legend = wire(Key::ratingLegend, lang);
    tab.focusTitle = wire(Key::focusTitle, lang);
    tab.focusFrom = wire(Key::focusFrom, lang);
    if (card->focus.empty()) tab.focusNone = wire(Key::focusNone, lang);
    for (const Area area : card->focus) {
        view::RatingTab::Focus focus;
        focus.title = wire(areaLabel(area, lang));
        // The score and the sentence of a focus area are looked up separately, because the card
        // may hold a row for the area without a fact, or the reverse. The title is shown in any
        // case.
        const auto row = std::find_if(card->rows.begin(), card->rows.end(),
                                      [area](const records::Rating::Row& r) { return r.area == area; });
        if (row != card->rows.end()) focus.score = wire(scoreText(*row, lang));
        const auto fact = std::find_if(card->facts.begin(), card->facts.end(),
                                       [area](const records::Review::Fact& f) { return f.area() == area; });
        // The options are worded from the fact, so they come and go together with the sentence.
        if (fact != card->facts.end()) {
            focus.sentence = wire(ratingSentences(model, *fact, detail));
            focus.options = wire(Key::focusOptions, lang, {focusOptionsText(*fact, lang)});
        }
        tab.focus.push_back(std::move(focus));
    }
    tab.notes = gameNotes(model, detail, me);
    return tab;
}

}  // namespace tovlin::shell
