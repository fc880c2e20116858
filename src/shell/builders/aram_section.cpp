/*
 * Assembles the ARAM view from the current match: title, team, bench, hint and, while champions
 * are offered, a separate offer part. Bench and offer entries both come from benchedOf, which
 * joins a champion's name and art with its numbers from benchStats. The swap and offer flags of
 * the match are only read here, and they decide which hint is shown and whether a swap or pick
 * counts as under way.
 */
#include "shell/builders/aram_section.h"

#include "foundation/checked_number.h"
#include "foundation/formatters.h"
#include "model/champ_select.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "opgg/build_ops.h"
#include "scouting/champ_select_choices.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/shell_texts.h"
#include "shell/builders/team_section.h"

#include <algorithm>
#include <limits>

namespace tovlin::shell {

using L10n::Key;

namespace {

// Serves the bench and the offer, which differ only in the label key. A champion without an entry
// in benchStats keeps the default tier, rate, tone, bar and games.
view::Aram::Benched benchedOf(const model::TovlinModel& model, std::int64_t id, std::int64_t place, Key label) {
    const Lang lang = langOf(model);
    view::Aram::Benched benched;
    benched.champion = champOf(model, id);
    benched.label = wire(label, lang, {model.staticData().championName(id)});
    benched.place = place;
    // Ids are 64-bit here but the game data is looked up by int; the range check keeps the cast
    // from turning a large id into a different one.
    if (id >= 0 && id <= std::numeric_limits<int>::max())
        if (const auto* champion = model.gameData().champion(static_cast<int>(id)))
            benched.art = urlText(model.gameData().centeredSplashURL(champion->alias, 0));
    const auto& stats = model.current().benchStats.get();
    if (const auto at = stats.find(id); at != stats.end()) {
        const league::PositionStats& s = at->second;
        const double rate = finiteOr0(s.winRate);
        benched.tier = s.tier;
        benched.tierText = s.tier == 0 ? wire(Key::tierZero, lang) : wire(Key::tierShort, lang, {s.tier});
        benched.rate = wire(L10n::percent(rate, 1, lang));
        benched.tone = toneWord(opgg::Sample::rated(s.games, rate));
        // Maps 44 % to an empty bar and 58 % to a full one: a rate of 0.51 gives 0.07 / 0.14 =
        // 0.5. Rates beyond those ends are clamped, so 0.40 gives 0, not a negative length.
        benched.bar = std::clamp((rate - 0.44) / 0.14, 0.0, 1.0);
        benched.games = wire(L10n::byCount(Key::gamesCount, s.games), lang, {L10n::number(s.games, lang)});
    }
    return benched;
}

}  // namespace

view::Aram aramSection(const model::TovlinModel& model) {
    const model::Match& match = model.current();
    const Lang lang = langOf(model);
    const auto& session = match.session.get();
    const bool offering = session && session->subsetPicks() && session->isBanPick();
    const auto& pick = match.pick.get();

    const QString pickName = pick ? model.staticData().championName(pick->championId) : QString();
    view::Aram aram;
    // The offer title takes no name because pickName is empty without a pick; once a pick exists,
    // the normal title returns even if the offer is still open.
    aram.title = offering && !pick ? wire(Key::aramTitleOffer, lang) : wire(Key::aramTitle, lang, {pickName});
    aram.map = wire(Key::aramMap, lang);
    aram.team = teamSection(model, true);
    std::vector<std::int64_t> ids;
    if (session && session->benchChampions)
        for (const auto& benched : *session->benchChampions) ids.push_back(benched.championId);
    // Ordered before the entries are built, since each place number is the index in this order
    // plus 1.
    ids = scouting::orderByStats(ids, match.benchStats.get());
    aram.benchTitle = wire(Key::aramBench, lang, {static_cast<qint64>(ids.size())});
    // The first match wins: a failed swap hides a running one, and both hide the general hints.
    // Only the failure is tinted as an alert.
    const Key hint = match.benchSwapFailed.get()        ? Key::benchSwapFailed
                     : match.benchSwapping->has_value() ? Key::benchSwapping
                     : offering                         ? Key::aramBenchWait
                                                        : Key::aramBenchHint;
    aram.hint = view::Line{wire(hint, lang), hint == Key::benchSwapFailed ? view::Tint::alert : view::Tint::haze, {}, {}};
    for (std::size_t i = 0; i < ids.size(); ++i)
        aram.bench.push_back(benchedOf(model, ids[i], static_cast<std::int64_t>(i) + 1, Key::benchSwapLabel));
    aram.swapping = match.benchSwapping->has_value();
    // The offer part stays unset when nothing is offered. Its hint follows the same precedence as
    // the bench hint, but reads the offer's own flags.
    if (const std::vector<std::int64_t> offered = model.champSelect().offeredChampions(); !offered.empty()) {
        view::Aram::Offer offer;
        offer.title = wire(Key::aramOffer, lang, {static_cast<qint64>(offered.size())});
        const Key offerHint = match.offerFailed.get()            ? Key::offerPickFailed
                              : match.offerPicking->has_value() ? Key::offerPicking
                                                                : Key::aramOfferHint;
        offer.hint = view::Line{wire(offerHint, lang),
                                offerHint == Key::offerPickFailed ? view::Tint::alert : view::Tint::haze, {}, {}};
        for (std::size_t i = 0; i < offered.size(); ++i)
            offer.champions.push_back(benchedOf(model, offered[i], static_cast<std::int64_t>(i) + 1, Key::offerPickLabel));
        offer.picking = match.offerPicking->has_value();
        aram.offer = std::move(offer);
    }
    aram.benchWaiting = offering;
    if (match.build.get()) aram.statsTitle = wire(Key::aramStats, lang, {pickName});
    return aram;
}

}  // namespace tovlin::shell
