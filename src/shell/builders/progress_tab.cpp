/*
 * Builds the progress tab from the progress the matches page keeps for one position. Titles, the
 * position filter, the challenge and the LP block are filled first and stand even when nothing is
 * kept; tiles, opponents and focus rows follow only from kept data. The number of kept games
 * steers most of the texts: none gives the empty message, fewer than five says how many are
 * missing for a median, and twenty fill the window.
 */
#include "shell/builders/progress_tab.h"

#include "foundation/formatters.h"
#include "league/lane_names.h"
#include "model/matches_page.h"
#include "model/tovlin_model.h"
#include "shell/builders/challenge_card.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/lobby_step.h"
#include "shell/builders/lp_chart.h"
#include "shell/builders/profile_texts.h"
#include "shell/builders/shell_texts.h"

#include <QStringList>

#include <array>

namespace tovlin::shell {

using L10n::Key;
using Area = records::Rating::Area;

namespace {

// The size of the window as the texts state it; the games themselves are counted in the kept
// progress, not cut here.
constexpr std::int64_t progressGames = 20;
// Used to say how many games are still missing. Whether a tile has a median is decided by
// areaMedian, so this number has to agree with what that function asks for.
constexpr std::int64_t medianGames = 5;
constexpr std::size_t opponentRows = 8;
constexpr std::array<Area, 4> aramAreas{Area::fighting, Area::damage, Area::survival, Area::objectives};

}  // namespace

// The scores hold one entry per game, empty where the area has no score. With 50, none and 62, the
// latest is 62, the spoken text lists "50, 62", and without a median the tile asks for 5 - 2 = 3
// more games.
view::Progress::Tile progressTile(Area area, const std::vector<std::optional<std::int64_t>>& scores, Lang lang) {
    view::Progress::Tile tile;
    tile.title = wire(areaLabel(area, lang));
    QStringList present;
    std::optional<std::int64_t> latest;
    // The last score present wins as the latest, so the list must run from the oldest game to the
    // newest.
    for (const std::optional<std::int64_t>& score : scores)
        if (score) {
            present.append(QString::number(*score));
            latest = score;
        }
    tile.latest = latest ? std::to_string(*latest) : std::string("\u2013");
    tile.median = records::Rating::areaMedian(area, {{area, scores}});
    tile.sub = tile.median ? wire(Key::yourMedian, lang, {QString::number(*tile.median)})
                           : wire(L10n::byCount(Key::medianNeedsMore, medianGames - static_cast<std::int64_t>(present.size())),
                                  lang, {medianGames - static_cast<std::int64_t>(present.size())});
    // Passed on with its gaps, unlike the spoken text, so an entry keeps its place in the row of
    // games.
    tile.scores = scores;
    tile.spoken = wire(areaLabel(area, lang) + QStringLiteral(": ") + present.join(QStringLiteral(", ")));
    return tile;
}

view::Progress progressTab(const model::TovlinModel& model) {
    const Lang lang = langOf(model);
    const model::MatchesPage& page = model.matchesPage();
    const std::optional<model::ProgressKept>& kept = page.view().progress;
    // Nothing kept counts as zero games, which lets the texts below work without asking again.
    const std::int64_t count = kept ? kept->count : 0;
    view::Progress out;
    out.positionTitle = wire(Key::filterPosition, lang);
    for (const QString& lane : league::lane::order) out.positions.push_back({wire(lane), wire(L10n::laneName(lane, lang))});
    out.position = wire(page.shownProgressLane());
    out.window = count >= progressGames ? wire(Key::progressWindowFull, lang, {progressGames})
                                        : wire(Key::progressWindow, lang, {progressGames, count});
    // Three games ask for two more; from five on the line gives the plain number of games.
    out.count = count < medianGames ? wire(L10n::byCount(Key::medianNeedsMore, medianGames - count), lang, {medianGames - count})
                                    : wire(L10n::byCount(Key::gamesCount, count), lang, {L10n::number(count, lang)});
    out.challengeTitle = wire(Key::challengeTitle, lang);
    out.challenge = challengeCard(model);
    // The focus and opponents cards stand only over games: an empty title hides each.
    if (count > 0) {
        out.focusTitle = wire(Key::focusTitle, lang);
        out.recordTitle = wire(Key::recordOpponents, lang);
    }
    out.lp = lpBlock(model);
    if (count == 0) out.empty = wire(Key::progressEmpty, lang);
    // Everything below reads the kept progress, so whatever must also show without it has to be
    // set above this line.
    if (!kept) return out;
    const records::Rating::Progress& progress = kept->progress;
    if (count > 0) {
        const bool aram = kept->lane == QLatin1String("aram");
        // The two arrays differ in size and so in type; as vectors they can share one conditional
        // expression in the loop. Being static, they are built once, on the first call.
        static const std::vector<Area> everyArea(records::Rating::allAreas.begin(), records::Rating::allAreas.end());
        static const std::vector<Area> aramOnes(aramAreas.begin(), aramAreas.end());
        for (const Area area : aram ? aramOnes : everyArea) {
            // An area without scores still gets its tile, with a dash for the latest score, so the
            // set of tiles depends only on the mode.
            const auto it = progress.scores.find(area);
            out.tiles.push_back(progressTile(area, it == progress.scores.end() ? std::vector<std::optional<std::int64_t>>{}
                                                                                : it->second,
                                             lang));
        }
        // Takes the first eight matchups in the order they were kept; nothing is sorted here.
        for (std::size_t i = 0; i < kept->matchups.size() && i < opponentRows; ++i) {
            const records::MatchStats::Champion& opponent = kept->matchups[i];
            out.records.push_back({champOf(model, opponent.id), wire(recordText(opponent.games, opponent.wins, lang))});
        }
    }
    for (const records::Rating::Progress::Focus& focus : progress.focus) {
        view::Progress::Focus row;
        row.title = wire(areaLabel(focus.area, lang));
        row.count = wire(Key::progressFocusCount, lang, {focus.games, count});
        // Fighting and damage have no such text, so their rows show the title and count without
        // options.
        if (const std::optional<QString> text = areaFocusText(focus.area, lang))
            row.options = wire(Key::focusOptions, lang, {*text});
        out.focus.push_back(std::move(row));
    }
    // Said only over at least one game; with none, the empty message set above already explains
    // the blank tab.
    if (count >= 1 && out.focus.empty()) out.focusNone = wire(Key::progressFocusNone, lang);
    return out;
}

}  // namespace tovlin::shell
