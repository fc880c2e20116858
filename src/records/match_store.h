// The match store: the player's games, match records, coach reviews and overviews, LP records
// and the running champion-select choice, in one SQLite file. Every operation opens the file,
// runs and closes it. Reads give their empty result when the database fails; writes give
// false, and the database layer logs why.
#pragma once

#include "client/recent_games.h"
#include "foundation/checked_number.h"
#include "foundation/database.h"
#include "foundation/json_record.h"
#include "records/kept_game.h"
#include "records/store_records.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tovlin::records {

class MatchStore {
public:
    using Row = store::Row;
    using Ongoing = store::Ongoing;
    using LP = store::LP;

    static constexpr const char* fileName = "tovlin.sqlite";

    // A store without database: every operation does nothing and gives its empty result.
    MatchStore() = default;

    // "tovlin.sqlite" in the folder, created and brought to the current schema; a store
    // without database when that fails.
    [[nodiscard]] static MatchStore open(const QString& folder);
    // The same on a given database (the shared in-memory one of the preview).
    [[nodiscard]] static MatchStore open(Database database);

    // The upgrade scripts; the file's user_version counts how many of them it has run.
    [[nodiscard]] static const std::vector<std::string>& schemaScripts();

    [[nodiscard]] bool hasDatabase() const { return m_db.has_value(); }
    [[nodiscard]] const std::optional<Database>& database() const { return m_db; }

    // Writes every given game of the account (those with a game id), gives unowned rows to the
    // account and returns the account's whole stored history, newest first, each game the
    // given one when it was given. On a failure: the given games, and `saved` false.
    [[nodiscard]] std::vector<client::RecentGame> mergedRecentGames(const std::vector<client::RecentGame>& games,
                                                            const QString& account, bool* saved = nullptr) const;
    [[nodiscard]] std::optional<std::vector<Row>> allRows() const;

    bool saveDetails(std::int64_t gameId, const QByteArray& game, const QByteArray& timeline) const;
    [[nodiscard]] std::optional<std::pair<QByteArray, QByteArray>> detailTexts(std::int64_t gameId) const;
    [[nodiscard]] std::optional<QByteArray> storedGame(std::int64_t gameId) const;
    [[nodiscard]] std::optional<std::vector<std::int64_t>> detailGameIds() const;
    [[nodiscard]] std::optional<std::vector<Players::KeptGame>> keptGames() const;

    // A coach review (any record with a JSON coding), kept as JSON per game.
    template <class Analysis>
    bool saveReview(std::int64_t gameId, const Analysis& analysis) const {
        return saveReviewText(gameId, json::encodeText(analysis));
    }
    template <class Analysis>
    [[nodiscard]] std::optional<Analysis> review(std::int64_t gameId) const {
        const auto text = reviewText(gameId);
        if (!text) return std::nullopt;
        const auto parsed = json::parse(*text);
        return parsed ? json::tryDecode<Analysis>(*parsed) : std::nullopt;
    }

    // A coach overview: a record with `made` (Date), `account` and `position`, kept whole.
    template <class Overview>
    bool saveOverview(const Overview& overview) const {
        const auto made = truncatedInteger(overview.made.unix() * 1000.0);
        if (!made) return false;
        return saveOverviewText(overview.account, overview.position, *made, json::encodeText(overview));
    }
    // Newest first; an overview that no longer decodes is left out.
    template <class Overview>
    [[nodiscard]] std::vector<Overview> overviews(const QString& account, const QString& position) const {
        std::vector<Overview> out;
        for (const std::string& text : overviewTexts(account, position)) {
            const auto parsed = json::parse(text);
            if (!parsed) continue;
            if (auto overview = json::tryDecode<Overview>(*parsed)) out.push_back(std::move(*overview));
        }
        return out;
    }

    bool saveLP(const LP& record, const QString& account) const;
    [[nodiscard]] std::vector<LP> lpHistory(const QString& account) const;

    // None stores the JSON null: no game's choice.
    bool saveOngoing(const std::optional<Ongoing>& ongoing) const;
    [[nodiscard]] std::optional<Ongoing> ongoing(std::int64_t gameId) const;

    // The number of game rows (all accounts) and the bytes of the file with its "-wal" and
    // "-shm" companions.
    [[nodiscard]] std::optional<std::pair<std::int64_t, std::int64_t>> fileBytes() const;
    // Empties every table, then compacts the file; the schema stays.
    bool eraseAll() const;

private:
    explicit MatchStore(Database db)
        : m_db(std::move(db)), m_readRoom(std::make_shared<std::atomic<std::size_t>>(0)) {}

    bool saveReviewText(std::int64_t gameId, const std::string& json) const;
    [[nodiscard]] std::optional<std::string> reviewText(std::int64_t gameId) const;
    bool saveOverviewText(const QString& account, const QString& position, std::int64_t made,
                          const std::string& json) const;
    [[nodiscard]] std::vector<std::string> overviewTexts(const QString& account, const QString& position) const;

    std::optional<Database> m_db;
    // How many games the last history read gave (copies of the store share it): the room the
    // next one makes at once, where counting the rows first would step through them.
    std::shared_ptr<std::atomic<std::size_t>> m_readRoom;
};

}  // namespace tovlin::records
