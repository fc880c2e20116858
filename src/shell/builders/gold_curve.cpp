/*
 * Builds the gold chart from a stored game's detail: the difference by minute, the spots where the
 * player killed or died, the epic monsters, their legend and, when duel samples exist, the lane
 * duel. One table ties each client word to a kind, a title and a chart symbol, and the other steps
 * go through it. goldCurve turns each objective word into a kind with epicKind, then finds that
 * kind's title and symbol with epicWord.
 */
#include "shell/builders/gold_curve.h"

#include "foundation/formatters.h"
#include "model/tovlin_model.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/shell_texts.h"

#include <array>
#include <map>
#include <utility>

namespace tovlin::shell {

using L10n::Key;

namespace {

// One row per monster: word is searched for in the client's objective text, kind is the name sent
// to the view.
struct EpicWord {
    const char16_t* word;
    const char16_t* kind;
    L10n::Key title;
    const char16_t* symbol;  // the chart's mark; the legend lists the marks in its order
};

// Row order matters twice: epicKind takes the first word that matches, and epicWord falls back to
// the first row.
const std::array<EpicWord, 5>& epicWords() {
    static const std::array<EpicWord, 5> words{{
        {u"DRAGON", u"dragon", Key::matchDragon, u"flame.fill"},
        {u"BARON", u"baron", Key::matchBaron, u"crown.fill"},
        {u"HERALD", u"herald", Key::matchHerald, u"eye.fill"},
        {u"HORDE", u"grubs", Key::matchGrubs, u"ant.fill"},
        {u"ATAKHAN", u"atakhan", Key::matchAtakhan, u"bolt.fill"},
    }};
    return words;
}

// Expects a kind that epicKind returned; any other text gets the dragon row instead of an error.
const EpicWord& epicWord(const QString& kind) {
    for (const EpicWord& w : epicWords())
        if (kind == QStringView(w.kind)) return w;
    return epicWords().front();
}

view::GoldCurve::Spot spotOf(const records::MatchDetail::Spot& spot) { return {spot.time, spot.x, spot.y}; }

}  // namespace

std::optional<QString> epicKind(const QString& objective) {
    // The word may stand anywhere inside the objective but must match in case: "BARON_NASHOR"
    // gives "baron", while "baron" gives nothing.
    for (const EpicWord& w : epicWords())
        if (objective.contains(QStringView(w.word))) return QString::fromUtf16(w.kind);
    return std::nullopt;
}

std::vector<view::Labeled> marksLegend(const records::MatchDetail& detail, Lang lang) {
    const auto entry = [lang](const char* key, L10n::Key title, std::size_t count) {
        return view::Labeled{key, wire(L10n::text(title, lang) + QStringLiteral(" · ") +
                                       QString::number(static_cast<qint64>(count)))};
    };
    return {entry("death", Key::matchDeath, detail.deaths.size()), entry("kill", Key::matchKill, detail.kills.size())};
}

view::GoldCurve goldCurve(const model::TovlinModel& model, const records::MatchDetail& detail, int team, bool hasMe) {
    const Lang lang = langOf(model);
    view::GoldCurve curve;
    curve.title = wire(Key::matchGoldTitle, lang);
    // back() needs a non-empty vector, so a game without gold samples reads as an even 0.
    curve.lastDiff = detail.gold.empty() ? 0 : detail.gold.back().diff;
    curve.last = wire(L10n::signedNumber(curve.lastDiff, lang));
    for (const records::MatchDetail::Gold& g : detail.gold) curve.points.push_back({g.minute, g.diff});
    for (const records::MatchDetail::Spot& s : detail.kills) curve.kills.push_back(spotOf(s));
    for (const records::MatchDetail::Spot& s : detail.deaths) curve.deaths.push_back(spotOf(s));
    // The kinds taken, each once, in the order of their marks' names.
    std::map<QString, QString> kinds;
    for (const records::MatchDetail::Objective& o : detail.objectives) {
        const std::optional<QString> kind = epicKind(o.kind);
        if (!kind) continue;
        // The map sorts by symbol and emplace keeps the first entry, so two dragons and a baron
        // give two legend entries, "crown.fill" before "flame.fill".
        kinds.emplace(QString::fromUtf16(epicWord(*kind).symbol), *kind);
        // Without the player's line no monster is marked as the player's side, whatever team
        // holds.
        curve.epics.push_back({o.time, wire(*kind), hasMe && o.team == team});
    }
    // Kills first, then deaths, then the monsters.
    const std::vector<view::Labeled> marks = marksLegend(detail, lang);
    // marksLegend returns deaths at 0 and kills at 1, so the indices swap them here; a change of
    // order there must be matched here.
    curve.legend = {marks[1], marks[0]};
    for (const auto& [symbol, kind] : kinds) curve.legend.push_back({wire(kind), wire(epicWord(kind).title, lang)});
    curve.note = wire(L10n::text(Key::matchMarksSides, lang) + QStringLiteral(" · ") + L10n::text(Key::matchGoldAxis, lang));
    if (!detail.duels.empty()) {
        view::Duel duel;
        duel.title = wire(Key::matchDuelTitle, lang);
        // The opponent's champion stays unset when no opponent is known or no line carries that
        // id; the duel rows are still built.
        if (detail.opponent) {
            for (const records::MatchDetail::Line& line : detail.lines) {
                if (line.id != *detail.opponent) continue;
                duel.opponent = champOf(model, line.championId);
                break;
            }
        }
        duel.labels = {"CS", wire(Key::matchGold, lang), "XP"};
        for (const records::MatchDetail::Duel& d : detail.duels) {
            duel.rows.push_back({d.minute, d.cs, d.gold, d.xp,
                                 {wire(L10n::signedNumber(d.cs, lang)), wire(L10n::signedNumber(d.gold, lang)),
                                  wire(L10n::signedNumber(d.xp, lang))}});
        }
        curve.duel = std::move(duel);
    }
    return curve;
}

}  // namespace tovlin::shell
