// Reads of one game's detail from the client: one read per game at a time, a complete reply
// kept in the store; and a game's detail, stored or read.
#include "model/stored_games.h"

#include "foundation/json_record.h"
#include "foundation/log.h"
#include "model/phase_groups.h"
#include "records/game_fetch.h"
#include "records/match_detail.h"

#include <QPointer>

namespace tovlin::model {
namespace {

// A reply is complete only when the game decodes and its timeline is there and decodes too.
bool decodesWhole(const QByteArray& game, const std::optional<QByteArray>& timeline) {
    // Without a timeline the reply counts as incomplete, however good the game text is.
    if (!timeline) return false;
    const auto parsedGame = json::parse(std::string_view(game.constData(), static_cast<std::size_t>(game.size())));
    const auto parsedLine =
        json::parse(std::string_view(timeline->constData(), static_cast<std::size_t>(timeline->size())));
    // Parsing alone is not enough: valid JSON of another shape fails at tryDecode.
    return parsedGame && parsedLine && json::tryDecode<records::history::Game>(*parsedGame) &&
           json::tryDecode<records::history::Timeline>(*parsedLine);
}

}  // namespace

QCoro::Task<StoredGames::DetailTexts> StoredGames::readGameDetail(std::int64_t gameId, client::LCUClient client) {
    const QPointer<StoredGames> alive(this);
    if (const auto running = m_detailReads.find(gameId); running != m_detailReads.end()) {
        // A copy of the handle, because the caller that started the read erases the map entry when
        // it resumes. That caller also does the checking and saving; those who join only get the
        // texts.
        const SharedTask<DetailTexts> shared = running->second;
        DetailTexts result = co_await shared.result();
        co_return result;
    }
    // Taken before the wait, so an erase-all during the read shows: started at 2 and now 3, the
    // reply is not stored.
    const int generation = erasures();
    const bool startedBusy = phases::isBusyPhase(m_reads.phase());
    const SharedTask<DetailTexts> read = SharedTask<DetailTexts>::start([client, gameId]() -> QCoro::Task<DetailTexts> {
        return fetchDetailTexts(client, gameId);
    });
    m_detailReads[gameId] = read;
    DetailTexts result = co_await read.result();
    // `result` is local, so it can still be returned once the object is gone; no member may be
    // touched.
    if (!alive) co_return result;
    // Looked up anew, as the map may have changed during the wait, and compared, so that a newer
    // read under the same id stays.
    if (const auto it = m_detailReads.find(gameId); it != m_detailReads.end() && it->second == read)
        m_detailReads.erase(it);
    // A reply without a timeline is returned but not stored. So is one whose read began outside a
    // busy phase and ended inside one.
    if (result && result->second && erasures() == generation &&
        (startedBusy || !phases::isBusyPhase(m_reads.phase()))) {
        if (decodesWhole(result->first, result->second)) {
            // A detail the store refused is not kept: it is asked for again later.
            bool saved = true;
            if (m_services.store && m_services.store->hasDatabase()) {
                // Copies for the write to own, since it runs on the pool while `result` stays
                // here.
                const QByteArray game = result->first;
                const QByteArray timeline = *result->second;
                StoreWriter::Write write = [gameId, game, timeline](const records::MatchStore& store) {
                    return store.saveDetails(gameId, game, timeline);
                };
                // Runs outside the queue, so the caller waits through the retries; a changed
                // generation ends them with false.
                saved = co_await m_writer.tryWrite(std::move(write), m_services.timing.storeTries, generation,
                                                   TaskContext());
                if (!alive) co_return result;
            }
            // Without a database `saved` is still true, so the counter rises and the texts are
            // returned.
            if (saved) {
                m_detailsKept.set(m_detailsKept.get() + 1);
            } else {
                tovlin::log(QStringLiteral("game ") + QString::number(gameId) + QStringLiteral(": detail not saved"));
                result.reset();
            }
        } else {
            tovlin::log(QStringLiteral("game ") + QString::number(gameId) + QStringLiteral(": detail does not decode"));
            result.reset();
        }
    }
    co_return result;
}

// Static, so the shared read does not depend on this object staying alive.
QCoro::Task<StoredGames::DetailTexts> StoredGames::fetchDetailTexts(client::LCUClient client, std::int64_t gameId) {
    const std::optional<records::GameTexts> texts = co_await records::gameAndTimeline(std::move(client), gameId);
    // No texts at all gives none; a missing timeline alone is passed on as it is.
    if (!texts) co_return std::nullopt;
    co_return std::make_pair(texts->game, texts->timeline);
}

QCoro::Task<std::optional<records::MatchDetail>> StoredGames::loadGameDetail(client::RecentGame row) {
    return m_reads.loadGameDetail(std::move(row));
}

}  // namespace tovlin::model
