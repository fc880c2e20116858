// Reads of one game's detail from the client: one read per game at a time, a complete reply
// kept in the store.
#include "model/tovlin_model.h"

#include "foundation/log.h"
#include "model/phase_groups.h"
#include "records/game_fetch.h"
#include "records/match_detail.h"

namespace tovlin::model {
namespace {

// A reply is complete only when the game decodes and its timeline is there and decodes too.
bool decodesWhole(const QByteArray& game, const std::optional<QByteArray>& timeline) {
    if (!timeline) return false;
    // The view refers to the bytes of game without copying them, so they must outlive the parse.
    const auto parsedGame = json::parse(std::string_view(game.constData(), static_cast<std::size_t>(game.size())));
    const auto parsedLine =
        json::parse(std::string_view(timeline->constData(), static_cast<std::size_t>(timeline->size())));
    return parsedGame && parsedLine && json::tryDecode<records::history::Game>(*parsedGame) &&
           json::tryDecode<records::history::Timeline>(*parsedLine);
}

}  // namespace

// The first caller for a game starts the read and enters it in detailReads; callers that come
// while it runs await the same read instead of asking the client again.
QCoro::Task<TovlinModel::DetailTexts> TovlinModel::readGameDetail(std::int64_t gameId, client::LCUClient client) {
    const ModelGuard alive(this);
    if (const auto running = detailReads.find(gameId); running != detailReads.end()) {
        // A copy of the handle is needed, because the first caller erases the map entry once the
        // read ends.
        const SharedTask<DetailTexts> shared = running->second;
        DetailTexts result = co_await shared.result();
        co_return result;
    }
    const int generation = erasures;
    // Noted before the read, since the phase may change while it runs.
    const bool startedBusy = phases::isBusyPhase(phase.get());
    const SharedTask<DetailTexts> read = SharedTask<DetailTexts>::start([client, gameId]() -> QCoro::Task<DetailTexts> {
        return fetchDetailTexts(client, gameId);
    });
    // Entered before the co_await, so that a call made during the wait finds the running read.
    detailReads[gameId] = read;
    DetailTexts result = co_await read.result();
    if (!alive) co_return result;
    // Erases the entry only if it still holds this read, so that a newer read under the same id is
    // left alone.
    if (const auto it = detailReads.find(gameId); it != detailReads.end() && it->second == read) detailReads.erase(it);
    // A read that began outside a busy phase and ended inside one is returned but not kept; one
    // that began in a busy phase is kept whatever the phase is now. A reply without a timeline is
    // returned without being stored.
    if (result && result->second && erasures == generation && (startedBusy || !phases::isBusyPhase(phase.get()))) {
        if (decodesWhole(result->first, result->second)) {
            // A detail the store refused is not kept: it is asked for again later.
            bool saved = true;
            // Without a database there is nothing to write, so saved stays true and the detail
            // counts as kept.
            if (m_matchStore && m_matchStore->hasDatabase()) {
                const QByteArray game = result->first;
                const QByteArray timeline = *result->second;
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
                result.reset();
            }
        } else {
            tovlin::log(QStringLiteral("game ") + QString::number(gameId) + QStringLiteral(": detail does not decode"));
            // The caller gets nothing, just as for a failed read, instead of a text that cannot be
            // decoded.
            result.reset();
        }
    }
    co_return result;
}

// An empty result means that no texts came back at all. A missing timeline still gives a pair with
// an empty second part, which readGameDetail tests for.
QCoro::Task<TovlinModel::DetailTexts> TovlinModel::fetchDetailTexts(client::LCUClient client, std::int64_t gameId) {
    const std::optional<records::GameTexts> texts = co_await records::gameAndTimeline(std::move(client), gameId);
    if (!texts) co_return std::nullopt;
    co_return std::make_pair(texts->game, texts->timeline);
}

}  // namespace tovlin::model
