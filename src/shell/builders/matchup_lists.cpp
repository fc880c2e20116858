/*
 * Turns matchup counters into the rows of a short list. counterList takes the counters in the
 * order they come, without sorting, and hands the leading ones to counterRow, which formats one
 * champion with its rate, tone and games in the model's language.
 */
#include "shell/builders/matchup_lists.h"

#include "foundation/formatters.h"
#include "opgg/build_ops.h"
#include "model/tovlin_model.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/shell_texts.h"

#include <algorithm>

namespace tovlin::shell {

namespace {
constexpr std::size_t matchupListRows = 3;
}

view::Matchups::Row counterRow(const model::TovlinModel& model, const league::Counter& counter) {
    const Lang lang = langOf(model);
    view::Matchups::Row row;
    row.champion = champOf(model, counter.championId);
    // A name that starts with '#' stands for a champion without a static name, so the counter's
    // own name replaces it.
    if (row.champion.name.starts_with('#')) row.champion.name = wire(counter.name);
    const double rate =
        counter.games < 1 ? 0.0 : static_cast<double>(counter.wins) / static_cast<double>(counter.games);
    row.rate = wire(L10n::percent(rate, 1, lang));
    row.tone = toneWord(opgg::Sample::rated(counter.games, rate));
    const QString games = L10n::number(counter.games, lang);
    row.games = wire(games);
    return row;
}

std::optional<view::Matchups> counterList(const model::TovlinModel& model, L10n::Key title,
                                          const std::vector<league::Counter>& counters) {
    if (counters.empty()) return std::nullopt;
    view::Matchups list;
    list.title = wire(title, langOf(model));
    // The smaller bound keeps a list of two from being read past its end.
    for (std::size_t i = 0; i < std::min(matchupListRows, counters.size()); ++i)
        list.rows.push_back(counterRow(model, counters[i]));
    return list;
}

}  // namespace tovlin::shell
