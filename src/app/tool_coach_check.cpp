/*
 * Runs the coach's checks again over the reviews in the match store and adds up what they find.
 * For each stored row the game's fact sheet is rebuilt from the saved texts, the review is checked
 * against it, and the results go into one shared set of counters. The static data must load before
 * the first row is read, since champion names feed both the fact sheet and the checks. One summary
 * is printed at the end, or a single line when the static data is not on disk.
 */
#include "app/tool_coach_check.h"

#include "app/diagnostic_tools.h"

#include "client/recent_games.h"
#include "coach/review.h"
#include "coach/review_check.h"
#include "foundation/app_identifier.h"
#include "foundation/paths.h"
#include "gamedata/data_dragon.h"
#include "gamedata/game_data.h"
#include "gamedata/static_data_error.h"
#include "model/game_fact_sheet.h"
#include "records/match_detail.h"
#include "records/match_store.h"
#include "settings/defaults_store.h"

#include <map>
#include <set>

namespace tovlin::app {
namespace {

using Kind = coach::check::Issue::Kind;

// The kinds that checkGame tallies; a kind left out of this list would not reach the tables. The
// order here does not show in the output, because the tables are maps sorted by name.
constexpr Kind kindOrder[] = {Kind::clock, Kind::unanchored, Kind::order, Kind::duplicate,
                              Kind::number, Kind::champion, Kind::count};

// Totals over all games of one run. A kind enters a map when it is first found, so an empty map
// means that nothing was flagged.
struct Counters {
    std::int64_t reviews = 0, moments = 0, dropped = 0, underTwo = 0, exempted = 0, numberFlags = 0;
    std::map<std::string, std::int64_t> momentFlags, reviewIssues;
};

// Gives entries such as "clock 3, number 1", or "none" for an empty table.
QString tableText(const std::map<std::string, std::int64_t>& table) {
    if (table.empty()) return QStringLiteral("none");
    QStringList entries;
    for (const auto& [kind, count] : table)  // std::map: ascending kind names
        entries.append(QString::fromStdString(kind) + QLatin1Char(' ') + QString::number(count));
    return entries.join(QStringLiteral(", "));
}

QString summary(const Counters& c) {
    const QString line1 = QStringLiteral("reviews checked: ") + QString::number(c.reviews) + separator +
                          QStringLiteral("moments checked: ") + QString::number(c.moments) + separator +
                          QStringLiteral("moments dropped: ") + QString::number(c.dropped) + separator +
                          QStringLiteral("reviews left under 2 moments: ") + QString::number(c.underTwo);
    const QString line2 =
        QStringLiteral("moments flagged by kind (a moment counts once per kind): ") + tableText(c.momentFlags);
    const QString line3 =
        QStringLiteral("review-level issues (verdict, missed, next, counts): ") + tableText(c.reviewIssues);
    const QString line4 = QStringLiteral("moments exempted from the number check (frames may have been sent): ") +
                          QString::number(c.exempted) + QStringLiteral(", of them a number flag without the exemption: ") +
                          QString::number(c.numberFlags);
    return line1 + QLatin1Char('\n') + line2 + QLatin1Char('\n') + line3 + QLatin1Char('\n') + line4;
}

// Counts moments, not issues: two number issues on moment 1 and one on moment 4 give 2. Issues
// tied to no moment are left out; checkGame counts those separately.
std::size_t distinctMoments(const std::vector<coach::check::Issue>& issues, Kind kind) {
    std::set<int> moments;
    for (const auto& issue : issues)
        if (issue.kind == kind && issue.moment) moments.insert(*issue.moment);
    return moments.size();
}

// Stands in for the network fetch, so that static data missing from the cache turns into a failure
// and not a download.
gamedata::Fetch offlineFetch() {
    return [](QUrl) -> QCoro::Task<http::Reply> {
        // The co_return below is never reached, but it makes the lambda a coroutine. The exception
        // is therefore stored in the task and surfaces where the task is awaited, not at the call
        // itself.
        throw gamedata::StaticDataError(gamedata::StaticDataError::Kind::transport,
                                        QStringLiteral("not connected to the internet"));
        co_return http::Reply{};
    };
}


// One stored game counted, or nothing when it has no usable review or game.
void checkGame(const records::MatchStore& store, const records::MatchStore::Row& row, const gamedata::GameData& data,
               const coach::check::ChampionNames& names, Counters& c) {
    // The returns down to the detail check all come before the first counter changes, so a skipped
    // game leaves no trace in the totals.
    const auto analysis = store.review<coach::Analysis>(row.gameId);
    if (!analysis) return;
    const auto texts = store.detailTexts(row.gameId);
    if (!texts) return;
    const auto detail = records::MatchDetail::fromTexts(texts->first, texts->second, row.account, row.championId);
    if (!detail) return;

    // A champion missing from the static data gets "#" and its id, so the fact sheet can still be
    // built.
    const auto championName = [&](std::int64_t id) {
        const auto it = data.champions.find(static_cast<int>(id));
        return it != data.champions.end() ? it->second.name : QStringLiteral("#") + QString::number(id);
    };
    const coach::Facts facts = model::gameFactSheet(row.recentGame(), *detail, championName, data);
    // The review's own record of whether frames were sent decides when it is present. Without it,
    // a review that carries usage data is taken as exempt.
    const bool exempt = analysis->framed ? *analysis->framed : analysis->usage.has_value();
    const auto [kept, issues] = coach::check::check(analysis->review, facts, names, exempt);

    // With 4 moments before and 1 after, 3 count as dropped and the review counts as left under
    // two. A review stored with a single moment also counts as under two, even if nothing was
    // dropped.
    const auto before = static_cast<std::int64_t>(analysis->review.moments.size());
    const auto after = static_cast<std::int64_t>(kept.moments.size());
    ++c.reviews;
    c.moments += before;
    c.dropped += before - after;
    if (after < 2) ++c.underTwo;
    for (const Kind kind : kindOrder) {
        const std::string word(json::enumWord(kind));
        if (const auto n = distinctMoments(issues, kind); n > 0) c.momentFlags[word] += static_cast<std::int64_t>(n);
        // Issues without a moment belong to the review as a whole and are counted one by one. The
        // same kind can add to both tables for one review.
        std::int64_t withoutMoment = 0;
        for (const auto& issue : issues)
            if (issue.kind == kind && !issue.moment) ++withoutMoment;
        if (withoutMoment > 0) c.reviewIssues[word] += withoutMoment;
    }
    if (exempt) {
        c.exempted += before;
        // A second pass without the exemption shows what it hides. Its number flags go to their
        // own counter and stay out of the table of flagged moments.
        const auto unexempted = coach::check::findIssues(analysis->review, facts, names, false);
        c.numberFlags += static_cast<std::int64_t>(distinctMoments(unexempted, Kind::number));
    }
}

}  // namespace

CoachCheckSources CoachCheckSources::standard() {
    CoachCheckSources s{paths::applicationSupport(), DiskCache::named(QStringLiteral("ddragon")), Lang::en};
    // The domain named by the identifier; on this platform it is also the standard one.
    if (const auto defaults = settings::DefaultsStore::open(applicationIdentifier())) {
        // The language stays English when the settings cannot be opened, the value is absent or
        // not a string, or it is something other than "hu".
        const auto stored = defaults->object(QStringLiteral("language"));
        if (stored && stored->string() && *stored->string() == QLatin1String("hu")) s.lang = Lang::hu;
    }
    return s;
}

QCoro::Task<> coachCheck(CoachCheckSources sources, Print print) {
    const records::MatchStore store = records::MatchStore::open(sources.storeFolder);
    // The loader gets the fetch that fails, which limits it to what the cache holds.
    const gamedata::DataDragon dragon(sources.ddragon, offlineFetch());
    std::optional<gamedata::GameData> data;
    try {
        data = co_await dragon.load(sources.lang == Lang::hu ? QStringLiteral("hu_HU") : QStringLiteral("en_US"));
    } catch (const std::exception&) {
        // A failed load, whatever its cause, ends in the same message as having no data.
        data.reset();
    }
    if (!data) {
        print(QStringLiteral("no Data Dragon on disk"));
        co_return;
    }
    coach::check::ChampionNames names;
    // The checks get both the name from the loaded locale and the English one.
    for (const auto& [id, champion] : data->champions) names[id] = {champion.name, champion.english};

    Counters counters;
    // When the store yields no rows, the summary is still printed, with zeros and "none".
    if (const auto rows = store.allRows())
        for (const auto& row : *rows) checkGame(store, row, *data, names, counters);
    print(summary(counters));
}

}  // namespace tovlin::app
