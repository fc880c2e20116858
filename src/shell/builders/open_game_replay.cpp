/*
 * Builds the replay control and the comparison with earlier games, two blocks that share no data.
 * replayBlock takes the replay state from the matches page, replayControl turns its state word
 * into a button, a progress text or a message, and a preview then disables the result. versusBlock
 * gets its rows from MatchStats::versus and asks versusKind for each row's title, decimals and
 * direction.
 */
#include "shell/builders/open_game_replay.h"

#include "foundation/formatters.h"
#include "league/lane_names.h"
#include "model/matches_page.h"
#include "model/tovlin_model.h"
#include "records/match_stats.h"
#include "shell/builders/scout_texts.h"
#include "shell/builders/shell_texts.h"

#include <algorithm>
#include <cmath>

namespace tovlin::shell {

using L10n::Key;

namespace {

constexpr std::size_t versusWindow = 10;

struct VersusKind {
    L10n::Key title;
    int digits;
    // Turns round which side of the median counts as better, but not the arrow: 3 deaths against a
    // median of 5 give `up` false and `better` true.
    bool lessIsBetter;
};

VersusKind versusKind(records::MatchStats::Versus::Kind kind) {
    using Kind = records::MatchStats::Versus::Kind;
    switch (kind) {
        case Kind::csPerMin: return {Key::versusCS, 1, false};
        case Kind::deaths: return {Key::versusDeaths, 0, true};
        case Kind::takedowns: return {Key::versusTakedowns, 0, false};
        case Kind::kda: return {Key::versusKDA, 1, false};
    }
    // Reached only by a value outside the four kinds. The switch has no default, so a compiler
    // that checks enum switches can point out a newly added kind.
    return {Key::versusKDA, 1, false};
}

}  // namespace

std::int64_t replayProgress(const std::optional<double>& progress) {
    // NaN has to be caught before the clamp, which would let it through to an integer cast that is
    // undefined for it.
    if (!progress || !std::isfinite(*progress)) return 0;
    // Cuts instead of rounding, so 99.9 shows as 99 and 100 appears only once it is reached; 130
    // becomes 100 and -3 becomes 0.
    return static_cast<std::int64_t>(std::clamp(std::trunc(*progress), 0.0, 100.0));
}

std::optional<view::Replay> replayControl(const client::ReplayState& replay, Lang lang) {
    if (!replay.state) return std::nullopt;
    const QString& state = *replay.state;
    view::Replay out;
    out.state = wire(state);
    if (state == QLatin1String("watch")) {
        out.action = "watch";
        out.button = wire(Key::replayWatch, lang);
    } else if (state == QLatin1String("download") || state == QLatin1String("retryDownload")) {
        // A retry is sent as the same action as a first download, so the page needs to know only
        // two actions.
        out.action = "download";
        out.button = wire(Key::replayDownload, lang);
    } else if (state == QLatin1String("downloading") || state == QLatin1String("checking")) {
        // Checking shares the download's text and shows 0 percent while the client gives no
        // progress.
        const std::int64_t progress = replayProgress(replay.downloadProgress);
        out.progress = progress;
        out.text = wire(Key::replayDownloading, lang, {progress});
    } else if (state == QLatin1String("incompatible")) {
        out.text = wire(Key::replayOld, lang);
    } else {
        // Also takes every state word not named above, so a new word from the client shows this
        // message and no button.
        out.text = wire(Key::replayNone, lang);
    }
    return out;
}

std::optional<view::Replay> replayBlock(const model::TovlinModel& model) {
    const std::optional<client::ReplayState>& replay = model.matchesPage().view().replay;
    if (!replay) return std::nullopt;
    std::optional<view::Replay> out = replayControl(*replay, langOf(model));
    // A preview keeps the control visible with its text and only disables it.
    if (out && model.preview()) out->disabled = true;
    return out;
}

std::optional<view::Versus> versusBlock(const model::TovlinModel& model, const client::RecentGame& row) {
    const std::optional<records::MatchStats::VersusRows> rows =
        records::MatchStats::versus(row, model.recentGames(), versusWindow);
    if (!rows || rows->rows.empty()) return std::nullopt;
    const Lang lang = langOf(model);
    view::Versus versus;
    versus.title = wire(Key::versusTitle, lang);
    // Without a particular position there is no lane to name, so this text takes only the number
    // of games.
    if (row.position == league::lane::all) {
        versus.sub = wire(L10n::byCount(Key::versusSubAny, rows->count), lang, {rows->count});
    } else {
        versus.sub = wire(L10n::byCount(Key::versusSub, rows->count), lang, {rows->count, L10n::laneName(row.position, lang)});
    }
    for (const records::MatchStats::Versus& r : rows->rows) {
        const VersusKind kind = versusKind(r.kind);
        view::Versus::Cell cell;
        cell.title = wire(kind.title, lang);
        cell.now = wire(decimalText(kind.digits, lang, r.now));
        cell.median = wire(Key::versusMedian, lang, {decimalText(kind.digits, lang, r.median)});
        // A figure equal to its median leaves both marks unset. The raw values are compared, not
        // the texts, so 7.04 against 7.01 still gets a direction though both round to 7.0.
        if (r.now != r.median) {
            cell.up = r.now > r.median;
            cell.better = kind.lessIsBetter ? r.now < r.median : r.now > r.median;
        }
        versus.cells.push_back(std::move(cell));
    }
    return versus;
}

}  // namespace tovlin::shell
