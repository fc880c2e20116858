/*
 * Turns the numbers of an opened game into short worded lines, taking each wording from the
 * language table by key. A review fact goes through one switch on its kind, which picks the
 * sentence and fills it with the fact's values; a second switch on the same kind picks the tips,
 * which need no values. Champion names are resolved by going from a line id in the match detail to
 * that line's champion id and then to the static data. Nothing is stored between calls.
 */
#include "shell/builders/rating_texts.h"

#include "foundation/bidi_isolation.h"
#include "foundation/formatters.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "shell/builders/scout_texts.h"
#include "shell/builders/minute_clock.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace tovlin::shell {

using L10n::Key;
using Fact = records::Review::Fact;

namespace {

// An id that no line of the game carries still gets a text: whatever the static data gives for
// champion 0.
QString championOfLine(const model::TovlinModel& model, const records::MatchDetail& detail, std::int64_t id) {
    for (const records::MatchDetail::Line& line : detail.lines)
        if (line.id == id) return model.staticData().championName(line.championId);
    return model.staticData().championName(0);
}

// Empty both when the game has no lane opponent and when the opponent's id is not among the lines,
// so callers can insert the result without a check.
QString opponentName(const model::TovlinModel& model, const records::MatchDetail& detail) {
    if (!detail.opponent) return {};
    for (const records::MatchDetail::Line& line : detail.lines)
        if (line.id == *detail.opponent) return model.staticData().championName(line.championId);
    return {};
}

// Groups the kills by victim id. For kills 3, 5, 3 the order is 3, 5 and the counts are 2 and 1,
// so the list reads "A ×2, B" while the sentence's total stays 3.
QString laneKills(const model::TovlinModel& model, const Fact& fact, const records::MatchDetail& detail, Lang lang) {
    std::vector<std::int64_t> order;
    std::map<std::int64_t, int> counts;
    // The map alone would sort victims by id; an id enters the order at its first kill, when its
    // fresh count is still 0.
    for (const std::int64_t id : fact.kills)
        if (counts[id]++ == 0) order.push_back(id);
    const records::MatchDetail::Line* me = detail.myLine();
    QStringList victims;
    for (const std::int64_t id : order) {
        // The detail may hold no line for the player, hence the null test; then every victim is
        // named by champion.
        QString name = me && me->id == id ? L10n::text(Key::byYou, lang) : championOfLine(model, detail, id);
        if (counts[id] > 1) name += QStringLiteral(" ×") + QString::number(counts[id]);
        victims.append(name);
    }
    return L10n::text(Key::focusLaneKills, lang,
                      {isolated(opponentName(model, detail)), static_cast<qint64>(fact.kills.size()),
                       joinIsolated(victims, QStringLiteral(", "))});
}

}  // namespace

std::pair<QString, std::optional<bool>> pointsDelta(std::int64_t difference) {
    if (difference > 0) return {QStringLiteral("▲ ") + QString::number(difference), true};
    if (difference < 0) {
        // Negated in unsigned arithmetic because the lowest 64-bit value has no positive signed
        // counterpart; -3 still gives 3.
        const quint64 magnitude = quint64(0) - quint64(difference);
        return {QStringLiteral("▼ ") + QString::number(magnitude), false};
    }
    return {QStringLiteral("= 0"), std::nullopt};
}

QString measureDecimalText(records::Rating::Area area, Lang lang, double value) {
    return decimalText(area == records::Rating::Area::vision ? 2 : 1, lang, value);
}

// The median decides whether there is a line at all: a given text without a median yields nothing.
QStringList yourMedianLines(const std::optional<double>& median, const std::optional<QString>& text, Lang lang) {
    if (!median) return {};
    return {L10n::text(Key::yourMedian, lang, {text ? *text : decimalText(0, lang, *median)})};
}

QString ratingSentences(const model::TovlinModel& model, const Fact& fact, const records::MatchDetail& detail) {
    const Lang lang = model.settings().lang();
    const QString sep = QStringLiteral(" · ");
    switch (fact.kind) {
        case Fact::Kind::cs: {
            QStringList parts{L10n::text(Key::factCS, lang, {fact.minute, fact.mine})};
            parts << yourMedianLines(fact.median, std::nullopt, lang);
            if (fact.opponentCs)
                parts << opponentName(model, detail) + QStringLiteral(": ") + QString::number(*fact.opponentCs);
            return parts.join(sep);
        }
        case Fact::Kind::lane: {
            // The wording depends on the sign of the cs difference: above zero takes one key, zero
            // or below the other. Both get the same three values.
            QString sentence = L10n::text(fact.cs > 0 ? Key::focusLane : Key::focusLaneNoBut, lang,
                                          {15, L10n::signedNumber(fact.gold, lang), L10n::signedNumber(fact.cs, lang)});
            if (!fact.kills.empty()) sentence += QLatin1Char(' ') + laneKills(model, fact, detail, lang);
            return sentence;
        }
        case Fact::Kind::earlyDeaths: {
            QStringList times;
            for (const double t : fact.times) times.append(minuteClock(t));
            return L10n::text(Key::focusEarlyDeaths, lang,
                              {static_cast<qint64>(fact.times.size()), times.join(QStringLiteral(", "))});
        }
        case Fact::Kind::deaths: {
            // The key itself depends on the count, so that one death and several can be worded
            // differently.
            QStringList parts{L10n::text(L10n::byCount(Key::ratingDeaths, fact.mine), lang, {fact.mine})};
            parts << yourMedianLines(fact.median, std::nullopt, lang);
            return parts.join(sep);
        }
        case Fact::Kind::vision: {
            const QString opponent = opponentName(model, detail);
            QString wards = L10n::text(L10n::byCount(Key::factWards, fact.vision.wards), lang, {fact.vision.wards});
            QString perMinute = L10n::text(Key::factVisionPerMin, lang, {decimalText(2, lang, fact.vision.perMinute)});
            // The opponent's figures go in brackets behind the player's own, so 12 wards against 9
            // ends in "(Ahri: 9)"; without them both parts stay bare.
            if (fact.opponentVision) {
                wards += QStringLiteral(" (") + opponent + QStringLiteral(": ") +
                         QString::number(fact.opponentVision->wards) + QLatin1Char(')');
                perMinute += QStringLiteral(" (") + opponent + QStringLiteral(": ") +
                             decimalText(2, lang, fact.opponentVision->perMinute) + QLatin1Char(')');
            }
            QStringList parts{wards, perMinute};
            // The test has to stand here, although yourMedianLines makes it too: the median is
            // read to format its two digits before that call begins.
            if (fact.median) parts << yourMedianLines(fact.median, decimalText(2, lang, *fact.median), lang);
            return parts.join(sep);
        }
        case Fact::Kind::objectives:
            return L10n::text(Key::factObjectives, lang, {fact.of});
    }
    return {};
}

// A new fact kind needs a case here as well as in ratingSentences; a kind without one falls
// through to an empty text.
QString focusOptionsText(const Fact& fact, Lang lang) {
    switch (fact.kind) {
        case Fact::Kind::earlyDeaths: return L10n::text(Key::focusEarlyOptions, lang);
        case Fact::Kind::cs: return L10n::text(Key::focusFarming, lang);
        case Fact::Kind::lane: return L10n::text(Key::focusLaning, lang);
        case Fact::Kind::deaths: return L10n::text(Key::focusSurvival, lang);
        case Fact::Kind::vision: return L10n::text(Key::focusVision, lang);
        case Fact::Kind::objectives: return L10n::text(Key::focusObjectives, lang);
    }
    return {};
}

}  // namespace tovlin::shell
