/*
 * Puts the matchup against the lane opponent into three views: a win-rate bar, a one-line row and
 * a full section. Each builder reads the current match and looks the opponent up in the loaded
 * build with opgg::counterOf, then divides wins by games. A missing piece either ends the builder
 * with nothing or leaves the fields that depend on it unset. The text helpers work on plain
 * numbers, words and a language and never read the model.
 */
#include "shell/builders/matchup_section.h"

#include "foundation/formatters.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/shell_texts.h"

namespace tovlin::shell {

using L10n::Key;

namespace {

// Names who is ahead in one guide fact: the player's side in the signal tint, the opponent by name
// in the alert tint.
view::Matchup::Fact sideFact(Key label, opgg::Matchup::Side side, const QString& opponent, Lang lang) {
    using Side = opgg::Matchup::Side;
    switch (side) {
    case Side::me: return {wire(label, lang), wire(Key::sideMe, lang), view::Tint::signal};
    case Side::them: return {wire(label, lang), wire(opponent), view::Tint::alert};
    case Side::even: break;
    }
    // An even side leaves the switch and ends here, as would a value outside the three
    // enumerators, so the function returns on every path.
    return {wire(label, lang), wire(Key::sideEven, lang), view::Tint::haze};
}

QString tipsTitle(const QString& name, std::size_t count, Lang lang) {
    return L10n::text(Key::tipsAgainst, lang, {name}) + QStringLiteral(" (") + QString::number(count) + QLatin1Char(')');
}

}  // namespace

// Three known words have translations, matched by exact case. Any other word is shown untranslated
// with its parts capitalised, so a new word still gets a label: "very passive" becomes "Very
// Passive".
std::optional<QString> playStyleLabel(const QString& word, Lang lang) {
    if (word.isEmpty()) return std::nullopt;
    if (word == QLatin1String("defensive")) return L10n::text(Key::styleDefensive, lang);
    if (word == QLatin1String("even")) return L10n::text(Key::styleEven, lang);
    if (word == QLatin1String("aggressive")) return L10n::text(Key::styleAggressive, lang);
    QStringList words = word.split(QLatin1Char(' '));
    // Two spaces in a row split into an empty part, which is skipped here and joined back
    // unchanged.
    for (QString& w : words)
        if (!w.isEmpty()) w = w.left(1).toUpper() + w.mid(1).toLower();
    return words.join(QLatin1Char(' '));
}

// The rate is returned by itself as well as inside the sentence, both from the same string, so the
// two cannot differ in rounding. No games count as a rate of 0, which avoids a division by zero.
WinRateAgainst winRateAgainstText(std::int64_t games, std::int64_t wins, Lang lang) {
    const double rate = games < 1 ? 0.0 : static_cast<double>(wins) / static_cast<double>(games);
    WinRateAgainst out;
    out.rate = L10n::percent(rate, 1, lang);
    out.text = L10n::text(Key::winRateAgainst, lang, {out.rate, L10n::number(games, lang)});
    out.tone = opgg::Sample::rated(games, rate);
    return out;
}

LaneVerdict laneVerdictLine(const QString& opponentName, std::int64_t games, std::int64_t wins, const QString& name,
                            Lang lang) {
    const double rate = games < 1 ? 0.0 : static_cast<double>(wins) / static_cast<double>(games);
    const QString percent = L10n::percent(rate, 1, lang);
    LaneVerdict verdict;
    verdict.tone = opgg::Sample::rated(games, rate);
    // Without games the rate is a mere 0 and would earn the down mark, so the bare percentage is
    // shown.
    if (games < 1) {
        verdict.text = percent;
    } else {
        // From 0.515 up the mark points up, down to 0.485 and below it points down, and between
        // them it is "=": 53 wins in 100 games point up, 50 in 100 are even.
        const QString mark = rate >= 0.515   ? QStringLiteral("\u25B2")
                             : rate <= 0.485 ? QStringLiteral("\u25BC")
                                             : QStringLiteral("=");
        verdict.text = mark + QLatin1Char(' ') + percent;
    }
    const QString count = L10n::number(games, lang);
    // A muted verdict shows its game count beside it; for the other tones the count appears in the
    // help text alone.
    if (verdict.tone == opgg::Sample::Tone::muted) verdict.games = L10n::text(L10n::byCount(Key::gamesCount, games), lang, {count});
    verdict.help = L10n::text(Key::laneVerdictHelp, lang, {name, opponentName, percent, count});
    return verdict;
}

// Needs all three of pick, opponent and build before it can search for the counter entry; each
// check also guards a dereference below.
std::optional<view::Matchup::Versus> ownMatchupBar(const model::TovlinModel& model) {
    const model::Match& match = model.current();
    const auto& pick = match.pick.get();
    const auto& opponent = match.laneOpponent.get();
    const auto& build = match.build.get();
    if (!pick || !opponent || !build) return std::nullopt;
    const std::optional<league::Counter> counter = opgg::counterOf(*build, *opponent);
    if (!counter) return std::nullopt;
    const Lang lang = langOf(model);
    const double rate =
        counter->games < 1 ? 0.0 : static_cast<double>(counter->wins) / static_cast<double>(counter->games);
    view::Matchup::Versus bar;
    bar.ours = champOf(model, pick->championId);
    bar.theirs = champOf(model, *opponent);
    bar.winRate = rate;
    bar.ourRate = wire(L10n::percent(rate, 1, lang));
    // The opponent's share is the rest of ours, not a looked-up value: 0.532 for us leaves 46.8%
    // for him.
    bar.theirRate = wire(L10n::percent(1.0 - rate, 1, lang));
    bar.tone = toneWord(opgg::Sample::rated(counter->games, rate));
    const QString games = L10n::number(counter->games, lang);
    bar.line = wire(Key::matchupRateOf, lang, {model.staticData().championName(pick->championId), games});
    return bar;
}

// The row depends on two separate values, the target's name for the title and the opponent's id
// for the champion.
std::optional<view::LaneRow> laneRow(const model::TovlinModel& model) {
    const model::Match& match = model.current();
    const std::optional<QString>& target = match.counterTarget.get();
    const std::optional<std::int64_t>& opponent = match.laneOpponent.get();
    if (!target || !opponent) return std::nullopt;
    const Lang lang = langOf(model);
    view::LaneRow row;
    row.opponent = champOf(model, *opponent);
    row.title = wire(Key::matchupTitle, lang, {*target});
    const auto& build = match.build.get();
    const std::optional<league::Counter> counter = build ? opgg::counterOf(*build, *opponent) : std::nullopt;
    // The opponent is worth showing without statistics, so the row goes out with its title and
    // champion while rate and games stay unset.
    if (!counter) return row;
    const double share =
        counter->games < 1 ? 0.0 : static_cast<double>(counter->wins) / static_cast<double>(counter->games);
    row.rate = wire(L10n::percent(share, 1, lang));
    const QString games = L10n::number(counter->games, lang);
    row.games = wire(L10n::byCount(Key::gamesCount, counter->games), lang, {games});
    return row;
}

// Only the target's name is required. Opponent, guide, tips and bot laner are each added on their
// own, so any of them may be absent without holding back the others.
std::optional<view::Matchup> matchupSection(const model::TovlinModel& model) {
    const model::Match& match = model.current();
    const std::optional<QString>& target = match.counterTarget.get();
    if (!target) return std::nullopt;
    const Lang lang = langOf(model);
    view::Matchup section;
    section.title = wire(Key::matchupTitle, lang, {*target});
    const std::optional<std::int64_t>& opponent = match.laneOpponent.get();
    if (opponent) {
        section.opponent = champOf(model, *opponent);
        section.caption = wire(Key::likelyLaneOpponent, lang);
        // The win rate needs both a loaded build and an entry for this opponent; otherwise the
        // opponent and caption stand without it.
        if (const auto& build = match.build.get())
            if (const auto counter = opgg::counterOf(*build, *opponent)) {
                const WinRateAgainst against = winRateAgainstText(counter->games, counter->wins, lang);
                section.against = wire(against.text);
                section.againstRate = wire(against.rate);
                section.tone = toneWord(against.tone);
            }
    }
    if (const auto& guide = match.matchup.get()) {
        section.facts.push_back(sideFact(Key::laneAdvantage, guide->advantage, *target, lang));
        section.facts.push_back(sideFact(Key::soloKill, guide->soloKill, *target, lang));
        // An empty style word yields no label, so the section then has two facts instead of three.
        if (const auto style = playStyleLabel(guide->playStyle, lang))
            section.facts.push_back({wire(Key::playStyle, lang), wire(*style), view::Tint::mist});
        if (!guide->tip.isEmpty()) {
            section.tip = wire(guide->tip);
            // The tip is passed on untranslated, so Hungarian readers get a tag and a help text
            // saying it is in English.
            if (lang == Lang::hu) {
                section.tipTag = "EN";
                section.tipHelp = wire(Key::englishOnly, lang);
            }
        }
    }
    const std::vector<QString>& tips = match.enemyTips.get();
    // The title carries the count, so it is set only when there are tips to count.
    if (!tips.empty()) section.tipsTitle = wire(tipsTitle(*target, tips.size(), lang));
    for (const QString& tip : tips) section.tips.push_back(wire(tip));
    if (const auto& bot = match.botOpponent.get()) {
        view::Matchup::Bot card;
        card.champion = champOf(model, bot->id);
        const QString name = model.staticData().championName(bot->id);
        // Any position other than "adc" is titled as the enemy support.
        card.title = wire(bot->position == QLatin1String("adc") ? Key::enemyAdc : Key::enemySupport, lang, {name});
        card.tipsTitle = wire(Key::tipsAgainst, lang, {name});
        for (const QString& tip : bot->tips) card.tips.push_back(wire(tip));
        section.bot = std::move(card);
    }
    return section;
}

}  // namespace tovlin::shell
