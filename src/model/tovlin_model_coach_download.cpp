// The coach's game download: the missing details of the position's newest 20 counted games,
// paging further back through the client's history while the stored list has too few.
#include "model/tovlin_model.h"

#include "coach/patterns.h"
#include "foundation/l10n.h"
#include "foundation/log.h"
#include "foundation/off_main.h"
#include "model/phase_groups.h"
#include "records/game_fetch.h"
#include "records/match_detail.h"
#include "settings/app_settings.h"

#include <algorithm>

namespace tovlin::model {
namespace {

constexpr std::size_t windowSize = 20;
constexpr std::size_t newestLimit = 100;
constexpr std::int64_t pageSize = 20;
// With pages of 20, the starts 20, 40, 60 and 80 pass this limit and 100 does not.
constexpr std::int64_t lastPageStart = 99;
constexpr int failuresToGiveUp = 3;

// Downloads give way to champion select and games; the loop below asks this before each request
// and again after it.
bool busyPhase(const QString& phase) { return phase == phases::champSelect || phases::isGamePhase(phase); }

// A reply is complete only when the game decodes and its timeline is there and decodes too.
bool decodesWhole(const QByteArray& game, const std::optional<QByteArray>& timeline) {
    // A game without its timeline is not complete, so it is not stored and can be fetched again.
    if (!timeline) return false;
    const auto parsedGame = json::parse(std::string_view(game.constData(), static_cast<std::size_t>(game.size())));
    const auto parsedLine =
        json::parse(std::string_view(timeline->constData(), static_cast<std::size_t>(timeline->size())));
    return parsedGame && parsedLine && json::tryDecode<records::history::Game>(*parsedGame) &&
           json::tryDecode<records::history::Timeline>(*parsedLine);
}

}  // namespace

// The stored list wins as soon as it has one game; the profile's games only bridge the time before
// that.
std::vector<client::RecentGame> TovlinModel::coachRecentGames() const {
    if (!storedMatches->empty()) return storedMatches.get();
    return profile.get() ? profile.get()->games : std::vector<client::RecentGame>{};
}

// Takes the front of the list as the newest: of 130 games the first 100 are looked at, and of
// those the first 20 that count for the position. A game without an id uses up one of the 20
// places but adds no id.
std::vector<std::int64_t> TovlinModel::coachWindowIds(const QString& position) const {
    std::vector<client::RecentGame> games = coachRecentGames();
    if (games.size() > newestLimit) games.resize(newestLimit);
    std::vector<std::int64_t> ids;
    const std::vector<client::RecentGame> counted = coach::positionGames(games, position);
    for (std::size_t i = 0; i < counted.size() && i < windowSize; ++i)
        if (counted[i].gameId) ids.push_back(*counted[i].gameId);
    return ids;
}

// One download runs at a time. A request for another position is remembered, the latest replacing
// an earlier one, and a request for the running position is dropped.
void TovlinModel::fetchCoachGames(const QString& position) {
    if (coachFetchTask.isRunning()) {
        if (!coachFetch.get() || coachFetch.get()->position != position) coachPending = position;
        return;
    }
    if (busyPhase(phase.get())) return;
    if (!lcu || !m_matchStore) return;
    if (!currentAccount()) return;
    // Marked only after the checks above, so a call refused for a busy phase or a missing client
    // can come again. downloadThenNext reads the mark to avoid repeating a position.
    coachFetched.insert(coachFetchKey(position));
    const int generation = erasures;
    coachFetchTask.replace(TaskHandle::start(
        QStringLiteral("coach-download"), this,
        [this, position, client = *lcu, store = *m_matchStore, generation](TaskContext context) -> QCoro::Task<> {
            return downloadThenNext(position, client, store, generation, std::move(context));
        }));
}

QCoro::Task<> TovlinModel::downloadThenNext(QString position, client::LCUClient client, records::MatchStore store,
                                            int generation, TaskContext context) {
    const ModelGuard alive(this);
    co_await downloadCoachGames(std::move(position), std::move(client), std::move(store), generation, context);
    if (!alive) co_return;
    // A stopped download no longer owns the slot (it is empty or holds the next download).
    if (context.alive()) coachFetchTask.cancel();
    if (coachPending) {
        const QString next = *coachPending;
        // Cleared before the call, because fetchCoachGames may set coachPending itself.
        coachPending.reset();
        if (!coachFetched.contains(coachFetchKey(next))) fetchCoachGames(next);
    }
}

// Each round fetches the window's missing details; when none is left and the window is still
// short, it merges one older page of history and starts over. It ends as done, partial, stopped or
// olderNot, the last when no more games could be had.
QCoro::Task<> TovlinModel::downloadCoachGames(QString position, client::LCUClient client, records::MatchStore store,
                                              int generation, TaskContext context) {
    const ModelGuard alive(this);
    std::set<std::int64_t> stored;
    if (const auto ids = store.detailGameIds()) stored.insert(ids->begin(), ids->end());
    int have = 0;
    for (const std::int64_t id : coachWindowIds(position))
        if (stored.contains(id)) ++have;
    // With 13 of the window's games stored, 7 are needed. The window holds at most 20 ids, so this
    // does not go below zero.
    const int needed = static_cast<int>(windowSize) - have;
    int done = 0;
    int failed = 0;
    int streak = 0;
    coachFetch.set(CoachFetch{position, 0, needed, 0, std::nullopt});
    coachSaid.set(std::nullopt);
    int clientCount = profile.get() ? static_cast<int>(profile.get()->games.size()) : 0;
    // Each id is asked for once per download, failed or not. Without this a game that keeps
    // failing would be missing again in every round and the loop would not end.
    std::set<std::int64_t> tried;
    // An erasure ends the download at once, without a final state or refresh, while a cancel leads
    // to the stopped end with its progress kept.
    const auto erased = [&] { return erasures != generation; };
    const auto cancelled = [&] { return !context.alive(); };
    const auto progress = [&] { coachFetch.set(CoachFetch{position, done, needed, failed, std::nullopt}); };
    CoachFetch::End end;

    for (;;) {
        // Worked out anew each round, since a merged page can bring further games into the window.
        std::vector<std::int64_t> missing;
        for (const std::int64_t id : coachWindowIds(position))
            if (!stored.contains(id) && !tried.contains(id)) missing.push_back(id);
        bool ended = false;
        for (const std::int64_t id : missing) {
            if (cancelled() || busyPhase(phase.get()) || erased()) {
                end.kind = CoachFetch::End::Kind::stopped;
                ended = true;
                break;
            }
            tried.insert(id);
            const DetailTexts result = co_await readGameDetail(id, client);
            if (!alive || erased()) co_return;
            if (busyPhase(phase.get())) {
                end.kind = CoachFetch::End::Kind::stopped;
                ended = true;
                break;
            }
            // The second part is the timeline; a game that came without one counts as failed.
            if (result && result->second) {
                ++done;
                stored.insert(id);
                streak = 0;
                progress();
                continue;
            }
            ++failed;
            progress();
            // Counts failures in a row: the first waits one coachBackoff, the second two, and the
            // third ends the download as partial. A success in between sets the count back to
            // zero.
            if (streak + 1 >= failuresToGiveUp) {
                end.kind = CoachFetch::End::Kind::partial;
                ended = true;
                break;
            }
            const bool slept = co_await sleepFor(timing.coachBackoff * (streak + 1), context.token(), *clock);
            (void)slept;  // a stop is seen at the next check
            if (!alive || erased()) co_return;
            ++streak;
        }
        if (ended) break;
        // Back to the top to see whether the window has changed; the ids just tried no longer
        // count as missing.
        if (!missing.empty()) continue;
        // The window is full and nothing is left to try, so only earlier failures separate partial
        // from done.
        if (coachWindowIds(position).size() >= windowSize) {
            end.kind = failed > 0 ? CoachFetch::End::Kind::partial : CoachFetch::End::Kind::done;
            break;
        }
        // Older games from the client.
        const std::vector<client::RecentGame> recent = coachRecentGames();
        std::set<std::int64_t> known;
        // A game without an id is entered as 0, so on the older page such a game looks new only if
        // this list has none.
        for (const client::RecentGame& g : recent) known.insert(g.gameId.value_or(0));
        const std::optional<QString> account = currentAccount();
        bool paged = false;
        if (recent.size() < newestLimit && account) {
            const auto next = historyNext.find(*account);
            // An account without an entry starts at the second page, 20 games in; later downloads
            // go on from where the last merged page ended.
            const std::int64_t start = next == historyNext.end() ? pageSize : next->second;
            if (start <= lastPageStart) {
                std::optional<std::vector<client::RecentGame>> older;
                try {
                    older = co_await client::Profile::historyPage(client, start, start + pageSize);
                } catch (...) {
                    // A failed request is treated like a page with nothing new and ends the
                    // paging.
                    older.reset();
                }
                if (!alive || erased()) co_return;
                // Only a page with an unknown game counts as progress; going on with known games
                // would not lengthen the window.
                const bool fresh = older && std::any_of(older->begin(), older->end(), [&](const client::RecentGame& g) {
                                       return !known.contains(g.gameId.value_or(0));
                                   });
                if (fresh && !cancelled()) {
                    // Moved on only for a page that is going to be merged, so a failed or
                    // cancelled one is asked for again by a later download.
                    historyNext[*account] = static_cast<int>(start + pageSize);
                    clientCount += static_cast<int>(std::count_if(older->begin(), older->end(), [&](const client::RecentGame& g) {
                        return !known.contains(g.gameId.value_or(0));
                    }));
                    // The merge holds its own copies of store, games and account, so it uses no
                    // member of the model while offMain runs it.
                    auto merge = [store, games = *older, owner = *account] { return store.mergedRecentGames(games, owner); };
                    std::vector<client::RecentGame> merged = co_await offMain(std::move(merge));
                    if (!alive || erased()) co_return;
                    // coachRecentGames reads this list, so the next round sees the longer history.
                    storedMatches.set(std::move(merged));
                    paged = true;
                }
            }
        }
        if (paged) continue;
        if (cancelled() || busyPhase(phase.get()))
            end.kind = CoachFetch::End::Kind::stopped;
        else
            end = CoachFetch::End{CoachFetch::End::Kind::olderNot, clientCount};
        break;
    }

    if (erased()) co_return;
    // progress leaves the end empty, so a filled one marks the download as over.
    coachFetch.set(CoachFetch{position, done, needed, failed, end});
    if (end.kind != CoachFetch::End::Kind::stopped && page.get() == view::Page::coach)
        coachSaid.set(L10n::text(L10n::Key::coachFetchDone, m_settings.lang(), {done}));
    // Also done after a stop, because details saved before it already count for the window.
    co_await refreshCoachWindow(position);
}

// Reads one game's texts, shares the request among callers asking for the same game, and saves the
// texts when they are whole. The caller gets nullopt when they do not decode or the store refused
// them.
QCoro::Task<TovlinModel::DetailTexts> TovlinModel::readGameDetail(std::int64_t gameId, client::LCUClient client) {
    const ModelGuard alive(this);
    if (const auto running = detailReads.find(gameId); running != detailReads.end()) {
        // Copied out of the map, since the first caller erases the entry while this one may still
        // be waiting.
        const SharedTask<DetailTexts> shared = running->second;
        DetailTexts result = co_await shared.result();
        co_return result;
    }
    const int generation = erasures;
    // A read begun in a busy phase may be saved during it. One begun while idle that ends in a
    // busy phase is returned but not saved.
    const bool startedBusy = busyPhase(phase.get());
    const SharedTask<DetailTexts> read = SharedTask<DetailTexts>::start([client, gameId]() -> QCoro::Task<DetailTexts> {
        return fetchDetailTexts(client, gameId);
    });
    // Entered before the wait, so that a second caller finds the running read instead of sending
    // another request.
    detailReads[gameId] = read;
    DetailTexts result = co_await read.result();
    if (!alive) co_return result;
    // The comparison guards an entry that a later read of the same game may have put there during
    // the wait.
    if (const auto it = detailReads.find(gameId); it != detailReads.end() && it->second == read) detailReads.erase(it);
    if (result && result->second && erasures == generation && (startedBusy || !busyPhase(phase.get()))) {
        if (decodesWhole(result->first, result->second)) {
            // A detail the store refused is not kept: it is asked for again later.
            bool saved = true;
            if (m_matchStore && m_matchStore->hasDatabase()) {
                const QByteArray game = result->first;
                const QByteArray timeline = *result->second;
                // The write owns its bytes, as it can be tried several times and runs while this
                // coroutine waits.
                StoreWrite write = [gameId, game, timeline](const records::MatchStore& store) {
                    return store.saveDetails(gameId, game, timeline);
                };
                saved = co_await tryStoreWrite(std::move(write), timing.storeTries, generation, TaskContext());
                if (!alive) co_return result;
            }
            if (saved) {
                detailsKept.set(detailsKept.get() + 1);
            } else {
                tovlin::log(QStringLiteral("game ") + QString::number(gameId) + QStringLiteral(": detail not saved"));
                // The empty result makes downloadCoachGames count the game as failed and leave it
                // out of its stored ids.
                result.reset();
            }
        } else {
            tovlin::log(QStringLiteral("game ") + QString::number(gameId) + QStringLiteral(": detail does not decode"));
            result.reset();
        }
    }
    co_return result;
}

// Nullopt means the texts could not be had at all; a pair with an empty second part means the game
// came without its timeline.
QCoro::Task<TovlinModel::DetailTexts> TovlinModel::fetchDetailTexts(client::LCUClient client, std::int64_t gameId) {
    const std::optional<records::GameTexts> texts = co_await records::gameAndTimeline(std::move(client), gameId);
    if (!texts) co_return std::nullopt;
    co_return std::make_pair(texts->game, texts->timeline);
}

}  // namespace tovlin::model
