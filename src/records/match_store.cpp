// Opening the store, the schema, and the game rows.
#include "records/match_store.h"

#include "foundation/log.h"
#include "records/match_store_row_text.h"

#include <QDir>

#include <algorithm>
#include <map>
#include <unordered_map>

namespace tovlin::records {
namespace {

using Value = db::Value;


Value textOrNull(const std::optional<QString>& text) { return text ? Value(*text) : Value(nullptr); }

// The stored row text in `column` read into `out`. The plain form is ASCII throughout, so
// `plain` reads it from the bytes as stored; any other text is read as `text` gives it and
// handed to `full`. A row that reads neither way is false, with a log line.
template <class Out, class Plain, class Full>
bool readStoredRow(const Database::RowView& r, int column, store::RowTextReader& reader, Out& out, Plain&& plain,
                   Full&& full) {
    if (const std::optional<std::string_view> bytes = r.bytes(column); bytes && plain(*bytes, out)) return true;
    if (const std::optional<std::string_view> text = r.text(column)) {
        if (std::optional<MatchStore::Row> row = reader.read(*text)) {
            full(std::move(*row), out);
            return true;
        }
    }
    log(QStringLiteral("kept games: a row does not read; left as it is"));
    return false;
}

// The key column of a row, when it is an integer.
std::optional<std::int64_t> keyOf(const Database::RowView& r, int column) {
    const Value key = r.value(column);
    if (const auto* id = key.asInt()) return *id;
    return std::nullopt;
}

// One game per id in a read: a row whose text names a game already read is left out, unless
// the earlier row's key disagreed with its text and this one's agrees (the row a write of that
// game replaces). Rows are told apart by the id in their text, which is the game's everywhere
// else; a key that disagrees with it only comes from a store changed by hand.
class OneRowPerGame {
public:
    enum class Take { add, replace, drop };

    explicit OneRowPerGame(std::size_t expected = 0) { m_seen.reserve(expected); }

    // What to do with a row of `gameId` stored under `key`; `at` is the place of the earlier
    // row for `replace`.
    Take take(std::int64_t gameId, std::optional<std::int64_t> key, std::size_t next, std::size_t& at) {
        const bool agrees = key == gameId;
        const auto [seen, added] = m_seen.try_emplace(gameId, Seen{next, agrees});
        if (added) return Take::add;
        ++m_repeats;
        if (!agrees || seen->second.agrees) return Take::drop;
        seen->second.agrees = true;
        at = seen->second.at;
        return Take::replace;
    }
    ~OneRowPerGame() {
        if (m_repeats > 0) log(QStringLiteral("kept games: %1 rows repeat a game; each game is shown once").arg(m_repeats));
    }

private:
    struct Seen {
        std::size_t at;
        bool agrees;
    };
    std::unordered_map<std::int64_t, Seen> m_seen;
    int m_repeats = 0;
};

// Each row of a read of `account, row, game_id` columns, decoded as the statement steps and
// handed to `each`; rows that do not read are left out with a log line.
template <class Each>
void forEachStoredRow(std::string_view sql, const std::vector<Value>& bindings, Database::Connection c, Each&& each) {
    std::string lastAccount;  // the rows of one account share its text
    bool hadAccount = false;
    QString account;
    store::RowTextReader reader;
    Database::forEachRow(sql, bindings, c, [&](const Database::RowView& r) {
        std::optional<MatchStore::Row> row;
        const bool read = readStoredRow(
            r, 1, reader, row,
            [&](std::string_view bytes, std::optional<MatchStore::Row>& out) {
                out = reader.readPlain(bytes);
                return out.has_value();
            },
            [](MatchStore::Row&& full, std::optional<MatchStore::Row>& out) { out = std::move(full); });
        if (!read) return;
        if (const std::optional<std::string_view> text = r.text(0)) {
            if (!hadAccount || lastAccount != *text) {
                account = QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size()));
                lastAccount.assign(*text);
                hadAccount = true;
            }
            row->account = account;
        } else {
            row->account.reset();
        }
        each(std::move(*row), keyOf(r, 2));
    });
}

std::vector<MatchStore::Row> readRows(std::string_view sql, const std::vector<Value>& bindings, Database::Connection c) {
    std::vector<MatchStore::Row> out;
    OneRowPerGame once;
    forEachStoredRow(sql, bindings, c, [&](MatchStore::Row&& row, std::optional<std::int64_t> key) {
        std::size_t at = 0;
        switch (once.take(row.gameId, key, out.size(), at)) {
            case OneRowPerGame::Take::add: out.push_back(std::move(row)); break;
            case OneRowPerGame::Take::replace: out[at] = std::move(row); break;
            case OneRowPerGame::Take::drop: break;
        }
    });
    return out;
}

void insertRow(const MatchStore::Row& row, Database::Connection c) {
    const std::string text = json::encodeText(row);
    Database::query("INSERT OR REPLACE INTO games VALUES (?, ?, ?, ?)",
                    {Value(row.gameId), textOrNull(row.account),
                     row.played ? Value(row.played->unix()) : Value(nullptr), Value(text)},
                    c);
}

// The account's games, newest first, as recent games; a stored game that is also in `given`
// is the given one. `expected` is how many rows to make room for at once. Each row is read in
// place at the end of the result; rows that do not read are left out with a log line.
std::vector<client::RecentGame> selectAccountGames(const QString& account,
                                                   const std::map<std::int64_t, const client::RecentGame*>& given,
                                                   std::size_t expected, Database::Connection c) {
    std::vector<client::RecentGame> out;
    out.reserve(expected);
    store::RowTextReader reader;
    OneRowPerGame once(expected);
    Database::forEachRow(
        "SELECT row, game_id FROM games WHERE account = ? ORDER BY played DESC, game_id DESC", {Value(account)}, c,
        [&](const Database::RowView& r) {
            client::RecentGame& game = out.emplace_back();
            const bool read = readStoredRow(
                r, 0, reader, game,
                [&](std::string_view bytes, client::RecentGame& into) { return reader.readPlainGame(bytes, into); },
                [](MatchStore::Row&& full, client::RecentGame& into) { into = std::move(full).recentGame(); });
            if (!read) {
                out.pop_back();
                return;
            }
            const std::int64_t id = *game.gameId;
            std::size_t at = out.size() - 1;
            switch (once.take(id, keyOf(r, 1), out.size() - 1, at)) {
                case OneRowPerGame::Take::add: break;
                case OneRowPerGame::Take::replace:
                    out[at] = std::move(out.back());
                    out.pop_back();
                    break;
                case OneRowPerGame::Take::drop: out.pop_back(); return;
            }
            if (given.empty()) return;
            if (const auto it = given.find(id); it != given.end()) out[at] = *it->second;
        });
    // Room made for another account's games is not kept as spare room.
    if (out.size() < out.capacity() / 2) out.shrink_to_fit();
    return out;
}

// Whether some game row has no account yet (the index on the account answers it).
bool hasUnowned(Database::Connection c) {
    const Database::Rows rows = Database::query("SELECT EXISTS (SELECT 1 FROM games WHERE account IS NULL)", {}, c);
    if (rows.empty() || rows.front().empty()) return true;
    const auto* flag = rows.front()[0].asInt();
    return !flag || *flag != 0;
}

MatchStore::Row rowOf(const client::RecentGame& game, const QString& account) {
    MatchStore::Row row;
    row.gameId = *game.gameId;
    row.championId = game.championId;
    row.win = game.win;
    row.kda = game.kda;
    row.queueId = game.queueId;
    row.played = game.played;
    row.duration = game.duration;
    row.cs = game.cs;
    row.items.assign(game.items.begin(), game.items.end());
    row.position = game.position;
    row.account = account;
    return row;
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

client::RecentGame store::Row::recentGame() const& { return Row(*this).recentGame(); }

client::RecentGame store::Row::recentGame() && {
    client::RecentGame game;
    game.championId = championId;
    game.win = win;
    game.kda = std::move(kda);
    game.position = std::move(position);
    game.played = played;
    game.queueId = queueId;
    game.gameId = gameId;
    game.duration = duration;
    game.cs = cs;
    game.items = client::ItemSlots(items.begin(), items.end());
    return game;
}

std::vector<client::RecentGame> MatchStore::mergedRecentGames(const std::vector<client::RecentGame>& games,
                                                              const QString& account, bool* saved) const {
    if (saved) *saved = false;
    if (!m_db) return games;
    const bool writes = std::any_of(games.begin(), games.end(), [](const client::RecentGame& g) { return g.gameId.has_value(); });
    std::map<std::int64_t, const client::RecentGame*> given;
    for (const client::RecentGame& game : games) {
        if (game.gameId) given.emplace(*game.gameId, &game);
    }
    auto merged = Database::run(*m_db, [&](Database::Connection c) {
        // A plain read takes no write lock: the adoption of rows without an account is a
        // write only when there are such rows.
        const std::size_t room = m_readRoom->load(std::memory_order_relaxed);
        if (!writes && !hasUnowned(c)) return selectAccountGames(account, given, room, c);
        return Database::transaction(
            [&](Database::Connection tc) {
                Database::query("UPDATE games SET account = ? WHERE account IS NULL", {Value(account)}, tc);
                for (const client::RecentGame& game : games) {
                    if (game.gameId) insertRow(rowOf(game, account), tc);
                }
                return selectAccountGames(account, given, room + given.size(), tc);
            },
            c);
    });
    if (!merged) return games;
    m_readRoom->store(merged->size(), std::memory_order_relaxed);
    if (saved) *saved = true;
    return std::move(*merged);
}

std::optional<std::vector<MatchStore::Row>> MatchStore::allRows() const {
    if (!m_db) return std::nullopt;
    return Database::run(*m_db, [](Database::Connection c) {
        return readRows("SELECT account, row, game_id FROM games ORDER BY played DESC, game_id DESC", {}, c);
    });
}

}  // namespace tovlin::records
