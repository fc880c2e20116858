/*
 * Builds the player's own pool of a lane as three lists: fitting champions from the static data,
 * graded rows and rows without a grade. personalPool walks the champions in the order given and
 * hands each to personalRow, which formats one line. The place goes up only for graded champions,
 * so the caller's order becomes the ranking and nothing is sorted here.
 */
#include "shell/builders/personal_pool.h"

#include "foundation/formatters.h"
#include "model/champion_page.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "opgg/build_ops.h"
#include "shell/builders/champion_list.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/list_toggle.h"
#include "shell/builders/profile_texts.h"
#include "shell/builders/rate_bars.h"
#include "shell/builders/shell_texts.h"

namespace tovlin::shell {

using L10n::Key;
using Grade = records::MatchStats::Tier;

namespace {

// Below ten games a rate is shown grey.
constexpr std::int64_t poolToneGames = 10;

// Pairs the letter with its number, S as 0 down to D as 4; a value outside the listed grades also
// comes out as D.
std::pair<std::string, std::int64_t> gradeOf(Grade grade) {
    switch (grade) {
    case Grade::s: return {"S", 0};
    case Grade::a: return {"A", 1};
    case Grade::b: return {"B", 2};
    case Grade::c: return {"C", 3};
    case Grade::d: return {"D", 4};
    }
    return {"D", 4};
}

}  // namespace

view::Personal::Row personalRow(const model::TovlinModel& model, const records::MatchStats::Tiered& tiered,
                                std::optional<std::int64_t> place, const QString& lane) {
    const Lang lang = langOf(model);
    const records::MatchStats::Champion& c = tiered.champion;
    // Games count as at least 1, so a champion with none gets 0 / 1 = 0 and not a division by
    // zero.
    const double rate = static_cast<double>(c.wins) / static_cast<double>(c.games < 2 ? 1 : c.games);
    view::Personal::Row row;
    row.champion = champOf(model, c.id);
    row.win = wire(L10n::percent(rate, 1, lang));
    // The real count matters only through the threshold: 9 games pass 0 and 10 games pass 1000,
    // whatever the rate.
    row.tone = toneWord(opgg::Sample::rated(c.games < poolToneGames ? 0 : 1000, rate));
    row.winBar = winRateBar(rate);
    row.games = wire(L10n::number(c.games, lang));
    row.kda = wire(oneDecimalText(c.kda, lang));
    row.chosen = model.championPage().chosen() == c.id;
    // A place without a grade, or a grade without a place, leaves the place, letter and tier at
    // their defaults.
    if (place && tiered.tier) {
        row.place = *place;
        const auto [letter, tier] = gradeOf(*tiered.tier);
        row.letter = letter;
        row.letterTier = tier;
    }
    row.menu = listToggle(model, c.id, lane, true);
    return row;
}

view::Personal personalPool(const model::TovlinModel& model, const std::vector<records::MatchStats::Tiered>& champions,
                            const QString& lane) {
    const Lang lang = langOf(model);
    view::Personal pool;
    pool.fitTitle = wire(Key::fitTitle, lang);
    const std::optional<std::vector<records::MatchStats::Fit>> fits = model.staticData().championFits(lane);
    if (fits) {
        for (const records::MatchStats::Fit& fit : *fits) {
            view::Personal::Fit shown;
            shown.champion = champOf(model, fit.id);
            shown.tier = fit.meta.tier;
            shown.tierText = tierShortText(fit.meta.tier, lang);
            shown.reason = wire(Key::fitReason, lang, {model.staticData().championName(fit.like)});
            shown.menu = listToggle(model, fit.id, lane, true);
            pool.fit.push_back(std::move(shown));
        }
    }
    // No list and an empty list get different texts, so exactly one of fitEmpty and fitNote is
    // written.
    if (!fits)
        pool.fitEmpty = wire(Key::fitFew, lang);
    else if (fits->empty())
        pool.fitEmpty = wire(Key::fitNone, lang);
    else
        pool.fitNote = wire(Key::fitNote, lang);
    pool.heads = {"#",
                  wire(Key::champTableChampion, lang),
                  wire(Key::colTier, lang),
                  wire(Key::colWinRate, lang),
                  wire(Key::statGames, lang),
                  wire(Key::versusKDA, lang)};
    std::int64_t place = 0;
    for (const records::MatchStats::Tiered& tiered : champions) {
        // The place is raised before use, so it starts at 1, and ungraded champions use none up:
        // graded, ungraded, graded gives 1, none, 2.
        if (tiered.tier)
            pool.rows.push_back(personalRow(model, tiered, ++place, lane));
        else
            pool.few.push_back(personalRow(model, tiered, std::nullopt, lane));
    }
    pool.fewTitle = wire(Key::recordFew, lang);
    if (champions.empty()) pool.empty = wire(Key::champMineEmpty, lang);
    return pool;
}

}  // namespace tovlin::shell
