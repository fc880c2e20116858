// Opening the store, the schema, and the game rows.
#include "records/match_store.h"

#include "foundation/log.h"

#include <QDir>

#include <map>

namespace tovlin {
namespace {

using Value = db::Value;


Value textOrNull(const std::optional<QString>& text) { return text ? Value(*text) : Value(nullptr); }

// Row JSON with its account column; rows that do not read are left out with a log line.
std::vector<MatchStore::Row> decodeRows(const Database::Rows& rows) {
    std::vector<MatchStore::Row> out;
    out.reserve(rows.size());
    for (const Database::Row& r : rows) {
        std::optional<MatchStore::Row> row;
        if (r.size() >= 2) {
            if (const auto* text = r[1].asText()) {
                if (const auto parsed = json::parse(*text)) row = json::tryDecode<MatchStore::Row>(*parsed);
            }
        }
        if (!row) {
            log(QStringLiteral("kept games: a row does not read; left as it is"));
            continue;
        }
        const auto* account = r[0].asText();
        row->account = account ? std::optional<QString>(QString::fromStdString(*account)) : std::nullopt;
        out.push_back(std::move(*row));
    }
    return out;
}

void insertRow(const MatchStore::Row& row, Database::Connection c) {
    const std::string text = json::encodeText(row);
    Database::query("INSERT OR REPLACE INTO games VALUES (?, ?, ?, ?)",
                    {Value(row.gameId), textOrNull(row.account),
                     row.played ? Value(row.played->unix()) : Value(nullptr), Value(text)},
                    c);
}

MatchStore::Row rowOf(const RecentGame& game, const QString& account) {
    MatchStore::Row row;
    row.gameId = *game.gameId;
    row.championId = game.championId;
    row.win = game.win;
    row.kda = game.kda;
    row.queueId = game.queueId;
    row.played = game.played;
    row.duration = game.duration;
    row.cs = game.cs;
    row.items = game.items;
    row.position = game.position;
    row.account = account;
    return row;
}

RecentGame gameOf(const MatchStore::Row& row) {
    RecentGame game;
    game.championId = row.championId;
    game.win = row.win;
    game.kda = row.kda;
    game.position = row.position;
    game.played = row.played;
    game.queueId = row.queueId;
    game.gameId = row.gameId;
    game.duration = row.duration;
    game.cs = row.cs;
    game.items = row.items;
    return game;
}

}  // namespace

const std::vector<std::string>& MatchStore::schemaScripts() {
    static const std::vector<std::string> scripts = {
        "CREATE TABLE games (game_id INTEGER PRIMARY KEY, account TEXT, played REAL, row TEXT NOT NULL);\n"
        "CREATE INDEX games_account ON games (account, played);\n"
        "CREATE TABLE details (game_id INTEGER PRIMARY KEY, game BLOB NOT NULL, timeline BLOB NOT NULL);\n"
        "CREATE TABLE reviews (game_id INTEGER PRIMARY KEY, analysis TEXT NOT NULL);\n"
        "CREATE TABLE ongoing (id INTEGER PRIMARY KEY CHECK (id = 1), picks TEXT NOT NULL);",
        "CREATE TABLE lp (\n"
        "    game_id INTEGER PRIMARY KEY, account TEXT NOT NULL, queue_id INTEGER NOT NULL,\n"
        "    before_tier TEXT, before_division TEXT, before_lp INTEGER, after_tier TEXT, after_division TEXT, "
        "after_lp INTEGER);",
        "CREATE TABLE overviews (\n"
        "    account TEXT NOT NULL, position TEXT NOT NULL, made INTEGER NOT NULL, overview TEXT NOT NULL, "
        "PRIMARY KEY (account, position, made));",
    };
    return scripts;
}

MatchStore MatchStore::open(const QString& folder) {
    return open(Database(QDir(folder).filePath(QString::fromLatin1(fileName))));
}

MatchStore MatchStore::open(Database database) {
    const bool ready = Database::run(database, [](Database::Connection c) { Database::migrate(c, schemaScripts()); });
    return ready ? MatchStore(std::move(database)) : MatchStore();
}

std::vector<RecentGame> MatchStore::mergedRecentGames(const std::vector<RecentGame>& games, const QString& account,
                                                      bool* saved) const {
    if (saved) *saved = false;
    if (!m_db) return games;
    auto merged = Database::run(*m_db, [&](Database::Connection c) {
        return Database::transaction(
            [&](Database::Connection tc) {
                Database::query("UPDATE games SET account = ? WHERE account IS NULL", {Value(account)}, tc);
                for (const RecentGame& game : games) {
                    if (game.gameId) insertRow(rowOf(game, account), tc);
                }
                return decodeRows(Database::query(
                    "SELECT account, row FROM games WHERE account = ? ORDER BY played DESC, game_id DESC",
                    {Value(account)}, tc));
            },
            c);
    });
    if (!merged) return games;
    if (saved) *saved = true;

    std::map<std::int64_t, const RecentGame*> given;
    for (const RecentGame& game : games) {
        if (game.gameId) given.emplace(*game.gameId, &game);
    }
    std::vector<RecentGame> out;
    out.reserve(merged->size());
    for (const Row& row : *merged) {
        const auto it = given.find(row.gameId);
        out.push_back(it != given.end() ? *it->second : gameOf(row));
    }
    return out;
}

std::optional<std::vector<MatchStore::Row>> MatchStore::allRows() const {
    if (!m_db) return std::nullopt;
    return Database::run(*m_db, [](Database::Connection c) {
        return decodeRows(
            Database::query("SELECT account, row FROM games ORDER BY played DESC, game_id DESC", {}, c));
    });
}

}  // namespace tovlin
