// The details, reviews, overviews, LP, ongoing tables, the file size and the erase.
#include "records/match_store.h"

#include <QFileInfo>

#include <map>

namespace tovlin::records {
namespace {

using Value = db::Value;

// The part of a stored game record the kept games read.
struct StoredGame {
    struct Identity {
        struct Player {
            std::optional<QString> puuid;
            std::optional<QString> gameName;
            std::optional<QString> tagLine;
            TOVLIN_RECORD(puuid, gameName, tagLine)
        };
        // The link between the two lists: `keptGameOf` looks this number up among the
        // participants' own `participantId` to find a player's team and result.
        std::optional<std::int64_t> participantId;
        std::optional<Player> player;
        TOVLIN_RECORD(participantId, player)
    };
    struct Participant {
        struct Stats {
            std::optional<bool> win;
            TOVLIN_RECORD(win)
        };
        std::optional<std::int64_t> participantId;
        std::optional<std::int64_t> teamId;
        std::optional<Stats> stats;
        TOVLIN_RECORD(participantId, teamId, stats)
    };
    std::optional<double> gameCreation;
    std::optional<std::vector<Identity>> participantIdentities;
    std::optional<std::vector<Participant>> participants;
    TOVLIN_RECORD(gameCreation, participantIdentities, participants)
};

// Joins the two lists of a game record: the identities say who played, the participants which team
// they were on and whether they won. The identities lead, so a participant whom no identity names
// leaves no trace in the result.
Players::KeptGame keptGameOf(const StoredGame& game) {
    Players::KeptGame kept;
    // The record counts milliseconds and `fromUnix` gets seconds: 1700000000000 becomes
    // 1700000000. Without the value, `played` keeps its default.
    if (game.gameCreation) kept.played = Date::fromUnix(*game.gameCreation / 1000.0);
    // Holds pointers into `game.participants`, valid because `game` is const here and outlives the
    // map.
    std::map<std::int64_t, const StoredGame::Participant*> byId;
    if (game.participants) {
        for (const auto& p : *game.participants) {
            // `emplace` keeps the first participant when an id occurs twice; one without an id
            // cannot be matched and is left out.
            if (p.participantId) byId.emplace(*p.participantId, &p);
        }
    }
    // Without identities there is nobody to list, but the game still counts, with its time and no
    // people.
    if (!game.participantIdentities) return kept;
    for (const auto& identity : *game.participantIdentities) {
        // The puuid is what a person is kept under, so an identity without one is dropped; missing
        // names below only become empty strings.
        if (!identity.player || !identity.player->puuid) continue;
        Players::KeptGame::Person person;
        person.puuid = *identity.player->puuid;
        person.gameName = identity.player->gameName.value_or(QString());
        person.tagLine = identity.player->tagLine.value_or(QString());
        // A person whose id is absent or matches no participant is still kept, with `team` and
        // `win` at their defaults.
        if (identity.participantId) {
            const auto it = byId.find(*identity.participantId);
            if (it != byId.end()) {
                person.team = it->second->teamId;
                if (it->second->stats) person.win = it->second->stats->win;
            }
        }
        kept.people.push_back(std::move(person));
    }
    return kept;
}

// Reads the three columns `bindRank` wrote. Tier and points must have their expected types, so the
// three NULLs of a missing rank come back as no rank; a division that is not text only becomes
// empty. The caller has to make sure that the row reaches these columns.
std::optional<client::Profile::Rank> rankOf(const Database::Row& r, std::size_t tier, std::size_t division, std::size_t lp) {
    const auto* t = r[tier].asText();
    const auto* points = r[lp].asInt();
    if (!t || !points) return std::nullopt;
    client::Profile::Rank rank;
    rank.tier = QString::fromStdString(*t);
    const auto* d = r[division].asText();
    rank.division = d ? QString::fromStdString(*d) : QString();
    rank.lp = *points;
    return rank;
}

// Appends exactly three values in both cases, in the order tier, division, points. One fewer would
// shift each later value of the statement into the wrong column.
void bindRank(std::vector<Value>& values, const std::optional<client::Profile::Rank>& rank) {
    if (rank) {
        values.emplace_back(rank->tier);
        values.emplace_back(rank->division);
        values.emplace_back(rank->lp);
    } else {
        values.insert(values.end(), 3, Value(nullptr));
    }
}


}  // namespace

// Both blobs are written together: replacing a stored game replaces its timeline too, so a caller
// with only one new part has to pass the other again.
bool MatchStore::saveDetails(std::int64_t gameId, const QByteArray& game, const QByteArray& timeline) const {
    if (!m_db) return false;
    return Database::run(*m_db, [&](Database::Connection c) {
        Database::query("INSERT OR REPLACE INTO details VALUES (?, ?, ?)", {Value(gameId), Value(game), Value(timeline)},
                        c);
    });
}

std::optional<std::pair<QByteArray, QByteArray>> MatchStore::detailTexts(std::int64_t gameId) const {
    if (!m_db) return std::nullopt;
    // Two layers of optional: the outer one is empty when the database fails, the inner one when
    // there is no usable row. The last line folds both into one empty result.
    auto found = Database::run(*m_db, [&](Database::Connection c) -> std::optional<std::pair<QByteArray, QByteArray>> {
        const auto rows = Database::query("SELECT game, timeline FROM details WHERE game_id = ?", {Value(gameId)}, c);
        if (rows.empty() || rows.front().size() < 2) return std::nullopt;
        const auto* game = rows.front()[0].asBlob();
        const auto* timeline = rows.front()[1].asBlob();
        if (!game || !timeline) return std::nullopt;
        // The blobs are copied out because `rows`, which the pointers lead into, ends with this
        // lambda.
        return std::pair{*game, *timeline};
    });
    return found ? *found : std::nullopt;
}

// Reads the game column alone, so it spares loading the timeline and also answers for a row whose
// timeline is no blob, where `detailTexts` gives nothing.
std::optional<QByteArray> MatchStore::storedGame(std::int64_t gameId) const {
    if (!m_db) return std::nullopt;
    auto found = Database::run(*m_db, [&](Database::Connection c) -> std::optional<QByteArray> {
        const auto rows = Database::query("SELECT game FROM details WHERE game_id = ?", {Value(gameId)}, c);
        if (rows.empty() || rows.front().empty()) return std::nullopt;
        const auto* game = rows.front()[0].asBlob();
        return game ? std::optional<QByteArray>(*game) : std::nullopt;
    });
    return found ? *found : std::nullopt;
}

// An empty list means that no details are stored, no value that the read failed. The ids come in
// no promised order.
std::optional<std::vector<std::int64_t>> MatchStore::detailGameIds() const {
    if (!m_db) return std::nullopt;
    return Database::run(*m_db, [](Database::Connection c) {
        std::vector<std::int64_t> ids;
        for (const auto& row : Database::query("SELECT game_id FROM details", {}, c)) {
            if (!row.empty()) {
                if (const auto* id = row[0].asInt()) ids.push_back(*id);
            }
        }
        return ids;
    });
}

std::optional<std::vector<Players::KeptGame>> MatchStore::keptGames() const {
    if (!m_db) return std::nullopt;
    // Only the raw bytes are collected while the database is in use; the slower JSON decoding
    // follows after `run` has returned. All game blobs are in memory at once meanwhile.
    auto blobs = Database::run(*m_db, [](Database::Connection c) {
        std::vector<QByteArray> out;
        for (const auto& row : Database::query("SELECT game FROM details", {}, c)) {
            if (!row.empty()) {
                if (const auto* blob = row[0].asBlob()) out.push_back(*blob);
            }
        }
        return out;
    });
    if (!blobs) return std::nullopt;
    std::vector<Players::KeptGame> kept;
    for (const QByteArray& blob : *blobs) {
        const auto parsed = json::parse(std::string_view(blob.constData(), static_cast<std::size_t>(blob.size())));
        // A record that does not parse or decode is skipped instead of failing the read, so the
        // result can be shorter than the table.
        if (!parsed) continue;
        if (const auto game = json::tryDecode<StoredGame>(*parsed)) kept.push_back(keptGameOf(*game));
    }
    return kept;
}

bool MatchStore::saveReviewText(std::int64_t gameId, const std::string& json) const {
    if (!m_db) return false;
    return Database::run(*m_db, [&](Database::Connection c) {
        Database::query("INSERT OR REPLACE INTO reviews VALUES (?, ?)", {Value(gameId), Value(json)}, c);
    });
}

std::optional<std::string> MatchStore::reviewText(std::int64_t gameId) const {
    if (!m_db) return std::nullopt;
    auto found = Database::run(*m_db, [&](Database::Connection c) -> std::optional<std::string> {
        const auto rows = Database::query("SELECT analysis FROM reviews WHERE game_id = ?", {Value(gameId)}, c);
        if (rows.empty() || rows.front().empty()) return std::nullopt;
        const auto* text = rows.front()[0].asText();
        return text ? std::optional<std::string>(*text) : std::nullopt;
    });
    return found ? *found : std::nullopt;
}

// The values go in by position, so their order has to match the table's columns. `made` arrives as
// whole milliseconds (1700000000.5 seconds is 1700000000500), which lets `overviewTexts` sort by
// it as a number.
bool MatchStore::saveOverviewText(const QString& account, const QString& position, std::int64_t made,
                                  const std::string& json) const {
    if (!m_db) return false;
    return Database::run(*m_db, [&](Database::Connection c) {
        Database::query("INSERT OR REPLACE INTO overviews VALUES (?, ?, ?, ?)",
                        {Value(account), Value(position), Value(made), Value(json)}, c);
    });
}

// `overviews` keeps the order given here, so its newest-first promise rests on this ORDER BY. A
// failed read looks the same as having no overviews.
std::vector<std::string> MatchStore::overviewTexts(const QString& account, const QString& position) const {
    if (!m_db) return {};
    auto texts = Database::run(*m_db, [&](Database::Connection c) {
        std::vector<std::string> out;
        const auto rows = Database::query(
            "SELECT overview FROM overviews WHERE account = ? AND position = ? ORDER BY made DESC",
            {Value(account), Value(position)}, c);
        for (const auto& row : rows) {
            if (!row.empty()) {
                if (const auto* text = row[0].asText()) out.push_back(*text);
            }
        }
        return out;
    });
    return texts ? std::move(*texts) : std::vector<std::string>();
}

bool MatchStore::saveLP(const LP& record, const QString& account) const {
    if (!m_db) return false;
    // Three values here and three from each `bindRank` call make the nine placeholders below:
    // game, account, queue, then the rank before at 3 to 5 and the rank after at 6 to 8.
    // `lpHistory` reads by these same positions.
    std::vector<Value> values{Value(record.gameId), Value(account), Value(record.queueId)};
    bindRank(values, record.before);
    bindRank(values, record.after);
    return Database::run(*m_db, [&](Database::Connection c) {
        Database::query("INSERT OR REPLACE INTO lp VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", values, c);
    });
}

std::vector<MatchStore::LP> MatchStore::lpHistory(const QString& account) const {
    if (!m_db) return {};
    auto history = Database::run(*m_db, [&](Database::Connection c) {
        std::vector<LP> out;
        for (const auto& r : Database::query("SELECT * FROM lp WHERE account = ? ORDER BY game_id", {Value(account)}, c)) {
            // `SELECT *` leaves the width to the table; the check keeps the indexes up to 8 within
            // the row.
            if (r.size() < 9) continue;
            const auto* gameId = r[0].asInt();
            const auto* queueId = r[2].asInt();
            // A record needs its game and queue, while either rank may be missing.
            if (!gameId || !queueId) continue;
            out.push_back(LP{*gameId, *queueId, rankOf(r, 3, 4, 5), rankOf(r, 6, 7, 8)});
        }
        return out;
    });
    return history ? std::move(*history) : std::vector<LP>();
}

bool MatchStore::saveOngoing(const std::optional<Ongoing>& ongoing) const {
    if (!m_db) return false;
    const std::string text = json::encodeText(ongoing);
    return Database::run(*m_db, [&](Database::Connection c) {
        // Each save writes the same first value, 1, and `ongoing` takes the first row without a
        // filter, so this table has to stay at a single row.
        Database::query("INSERT OR REPLACE INTO ongoing VALUES (1, ?)", {Value(text)}, c);
    });
}

std::optional<MatchStore::Ongoing> MatchStore::ongoing(std::int64_t gameId) const {
    if (!m_db) return std::nullopt;
    auto text = Database::run(*m_db, [](Database::Connection c) -> std::optional<std::string> {
        const auto rows = Database::query("SELECT picks FROM ongoing", {}, c);
        if (rows.empty() || rows.front().empty()) return std::nullopt;
        const auto* t = rows.front()[0].asText();
        return t ? std::optional<std::string>(*t) : std::nullopt;
    });
    // The outer optional is empty when the read failed, the inner one when no choice was ever
    // stored.
    if (!text || !*text) return std::nullopt;
    const auto parsed = json::parse(**text);
    if (!parsed) return std::nullopt;
    // Decoded as an optional because the stored text may be the JSON null: `decoded` is then set
    // but holds nothing, which the next check treats like a failed decoding.
    const auto decoded = json::tryDecode<std::optional<Ongoing>>(*parsed);
    // A choice belongs to one game: one stored for game 42 gives nothing when asked for game 43.
    if (!decoded || !*decoded || (*decoded)->gameId != gameId) return std::nullopt;
    return **decoded;
}

std::optional<std::pair<std::int64_t, std::int64_t>> MatchStore::fileBytes() const {
    if (!m_db) return std::nullopt;
    auto count = Database::run(*m_db, [](Database::Connection c) -> std::optional<std::int64_t> {
        const auto rows = Database::query("SELECT count(*) FROM games", {}, c);
        if (rows.empty() || rows.front().empty()) return std::nullopt;
        const auto* n = rows.front()[0].asInt();
        return n ? std::optional<std::int64_t>(*n) : std::nullopt;
    });
    // Without a row count there is no result at all, even if the file sizes could be read.
    if (!count || !*count) return std::nullopt;
    std::int64_t bytes = 0;
    const QString path = m_db->path();
    // In WAL mode, recent changes may stand only in the "-wal" file, so the main file alone would
    // understate the size. A companion that does not exist adds nothing.
    for (const QString& file : {path, path + QLatin1String("-wal"), path + QLatin1String("-shm")}) {
        const QFileInfo info(file);
        if (info.exists() && info.isFile()) bytes += info.size();
    }
    return std::pair{**count, bytes};
}

bool MatchStore::eraseAll() const {
    if (!m_db) return false;
    return Database::run(*m_db, [](Database::Connection c) {
        // The names come from the schema itself, so a table added by a later upgrade script is
        // emptied without a change here. SQLite's own `sqlite_` tables are left out.
        std::vector<QString> tables;
        for (const auto& row : Database::query(
                 "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'", {}, c)) {
            if (!row.empty()) {
                if (const auto* name = row[0].asText()) tables.push_back(QString::fromStdString(*name));
            }
        }
        // One transaction, so a failure midway leaves every table as it was. The names are quoted
        // into the text because SQL cannot bind an identifier as a parameter.
        Database::transaction(
            [&](Database::Connection tc) {
                for (const QString& table : tables)
                    Database::query(QString(QStringLiteral("DELETE FROM ") + db::quoteIdentifier(table)), {}, tc);
            },
            c);
        // VACUUM cannot run inside a transaction, so it has to follow the deletes. In WAL mode the
        // compacted pages land in the "-wal" file first; the checkpoint then moves them into the
        // main file and cuts the log to zero bytes, hence this order. The row the checkpoint
        // returns is ignored.
        Database::execute("VACUUM", c);
        (void)Database::query("PRAGMA wal_checkpoint(TRUNCATE)", {}, c);
    });
}

}  // namespace tovlin::records
