/*
 * Loads the end-of-game texts of runes and fills them with a player's statistics from a finished
 * game. The load path checks the disk cache first, then downloads if needed, parses the reply and
 * stores it, with disk and parsing work run through offMain. Failures along the download path fall
 * back to what the cache gave. The row builder then joins these texts with the match by rune id
 * and adds a median from earlier games. Both halves meet only in the description map, so rows can
 * be built with an empty one.
 */
#include "records/rune_outcomes.h"

#include "foundation/checked_number.h"
#include "foundation/disk_cache.h"
#include "foundation/formatters.h"
#include "foundation/json_record.h"
#include "foundation/off_main.h"
#include "gamedata/ddragon_json.h"
#include "gamedata/game_data.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace tovlin::records::RuneOutcomes {

namespace {

struct Perk {
    std::int64_t id = 0;
    // Optional so that a record without the lines still decodes; parsePerks turns it into an empty
    // list.
    std::optional<std::vector<QString>> endOfGameStatDescs;
    TOVLIN_RECORD(id, endOfGameStatDescs)
};

QString slotKey(int slot) { return QStringLiteral("perk") + QString::number(slot); }
// Builds the statistic name for a slot and variable: slot 0 with variable 1 gives "perk0Var1".
QString varKey(int slot, int var) { return slotKey(slot) + QStringLiteral("Var") + QString::number(var); }

const QRegularExpression& placeholder() {
    static const QRegularExpression r(QStringLiteral("@eogvar(\\d)@"));
    return r;
}

// The digit of the first placeholder of a line, if any.
std::optional<int> firstVariable(const QString& line) {
    const auto m = placeholder().match(line);
    if (!m.hasMatch()) return std::nullopt;
    return m.capturedView(1).toInt();
}

// The parameters are taken by value because the coroutine suspends, and references to a caller's
// temporaries could dangle by the time it resumes.
QCoro::Task<Descriptions> loadOf(DiskCache cache, gamedata::Fetch fetch, QUrl root, QString version, QString lang, bool force) {
    const QString key = version + QLatin1Char('/') + lang + QStringLiteral("/perks.json");
    // A version that cannot name a cache folder is not read, fetched or written.
    if (!gamedata::ddragon::safeVersion(version)) co_return Descriptions{};
    auto readCached = [cache, key] {
        if (!cache.modified(key)) return Descriptions{};
        const auto bytes = cache.read(key);
        if (!bytes) return Descriptions{};
        return parsePerks(*bytes).value_or(Descriptions{});
    };
    // Read even when forced, so that a failed download still has something to return.
    Descriptions cached = co_await offMain(std::move(readCached));
    if (!force && !cached.empty()) co_return cached;
    const QStringList pieces = version.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    // The download path uses only the first two parts of the version, while the cache key keeps
    // the full one: "14.3.1" asks for "14.3".
    const QString shortVersion = pieces.mid(0, 2).join(QLatin1Char('.'));
    if (shortVersion.isEmpty()) co_return cached;
    const QUrl url = gamedata::appendPath(root, shortVersion + QStringLiteral("/plugins/rcp-be-lol-game-data/global/") + lang +
                                          QStringLiteral("/v1/perks.json"));
    if (!url.isValid()) co_return cached;
    http::Reply reply;
    try {
        reply = co_await fetch(url);
    } catch (const std::exception&) {
        co_return cached;
    }
    if (reply.status != 200) co_return cached;
    const QByteArray body = reply.body;
    auto parseAndKeep = [cache, key, body]() -> std::optional<Descriptions> {
        auto parsed = parsePerks(body);
        // An unreadable or empty result is not written, so it cannot replace a good cached file.
        if (!parsed || parsed->empty()) return std::nullopt;
        // Stores the raw reply rather than the parsed map, since readCached runs the same parser
        // over it.
        cache.write(body, key);
        return parsed;
    };
    auto fresh = co_await offMain(std::move(parseAndKeep));
    co_return fresh ? std::move(*fresh) : cached;
}

}  // namespace

std::optional<Descriptions> parsePerks(const QByteArray& bytes) {
    const auto parsed = json::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!parsed) return std::nullopt;
    const auto perks = json::tryDecode<std::vector<Perk>>(*parsed);
    if (!perks) return std::nullopt;
    Descriptions out;
    for (const auto& perk : *perks) {
        const auto id = truncatedInteger<int>(static_cast<double>(perk.id));
        // Ids that do not fit an int are skipped one by one; the other records are kept.
        if (!id || perk.id != *id) continue;
        const auto& lines = perk.endOfGameStatDescs;
        out.emplace(*id, lines ? QStringList(lines->begin(), lines->end()) : QStringList());
    }
    return out;
}

DiskCache cacheBeside(const DiskCache& dataDragonCache) {
    // Takes the parent of the cache root: a root of "data/ddragon" leads to "data/cdragon".
    QFileInfo info(dataDragonCache.root());
    return DiskCache(info.dir().path() + QStringLiteral("/cdragon"));
}

QCoro::Task<Descriptions> load(const gamedata::GameData& game, bool force) {
    const QString lang = game.locale.startsWith(QLatin1String("hu")) ? QStringLiteral("hu_hu") : QStringLiteral("default");
    return loadOf(cacheBeside(game.source.cache()), game.source.fetch(), game.source.roots().cdragon, game.version, lang,
                  force);
}

std::vector<Row> rows(const MatchDetail& detail, const std::vector<MatchDetail>& earlier,
                      const Descriptions& descriptions, const std::function<QString(double)>& format) {
    std::vector<Row> out;
    const MatchDetail::Line* me = detail.myLine();
    if (!me) return out;
    for (int slot = 0; slot <= 5; ++slot) {
        const auto x = me->stat(slotKey(slot));
        if (!x) continue;
        // Rune ids are whole numbers; anything not finite or out of range skips the slot.
        const auto id = truncatedInteger<int>(*x);
        if (!id || *id < 1) continue;
        const auto found = descriptions.find(*id);
        // A rune without a description still gets a row, with empty text and no value.
        const QStringList lines = found == descriptions.end() ? QStringList() : found->second;
        QStringList filled;
        for (const auto& line : lines) {
            const auto n = firstVariable(line);
            if (!n) {
                filled.push_back(line);
                continue;
            }
            // A missing statistic is shown as 0 in the text, whereas row.value below stays empty
            // in that case.
            const double y = me->stat(varKey(slot, *n)).value_or(0.0);
            QString text = line;
            text.replace(QStringLiteral("@eogvar") + QString::number(*n) + QLatin1Char('@'), format(y));
            filled.push_back(text);
        }
        Row row;
        row.rune = *id;
        row.text = filled.join(QStringLiteral(" · "));
        // Only the first line decides the row's value. If it has no placeholder, the row has
        // neither value nor median, even when later lines have one.
        const auto v = lines.isEmpty() ? std::nullopt : firstVariable(lines.front());
        if (v) {
            row.value = me->stat(varKey(slot, *v));
            std::vector<double> samples;
            for (const auto& game : earlier) {
                const MatchDetail::Line* mine = game.myLine();
                if (!mine) continue;
                // The same rune may have sat in another slot in an earlier game, so its slot is
                // searched for and the variable is read from there. The break limits each game to
                // one sample, also when the statistic is missing.
                for (int j = 0; j <= 5; ++j) {
                    const auto p = mine->stat(slotKey(j));
                    if (!p || *p != static_cast<double>(*id)) continue;
                    if (const auto s = mine->stat(varKey(j, *v))) samples.push_back(*s);
                    break;
                }
            }
            if (samples.size() >= 5) row.median = median(samples);
        }
        out.push_back(std::move(row));
    }
    return out;
}

std::vector<Row> rowsForSnapshot(const MatchDetail& detail, const std::vector<MatchDetail>& earlier,
                                 const Descriptions& descriptions, Lang lang) {
    return rows(detail, earlier, descriptions, [lang](double v) { return L10n::roundedNumberText(lang, v); });
}

}  // namespace tovlin::records::RuneOutcomes
