// The downloader of the static data: the version choice, the fetch-or-cache read of one
// versioned data file, and the build of a whole GameData. Requests run one after another on
// the main thread; disk reads, decoding and the table build run on the thread pool.
#pragma once

#include "foundation/disk_cache.h"
#include "foundation/json_record.h"
#include "foundation/off_main.h"
#include "gamedata/ddragon_json.h"
#include "gamedata/fetch.h"
#include "gamedata/service_roots.h"
#include "gamedata/static_data_error.h"
#include "gamedata/streamed_envelope.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <optional>
#include <vector>

namespace tovlin::gamedata {

struct GameData;
struct ChampionDetail;

class DataDragon {
public:
    explicit DataDragon(DiskCache cache, Fetch fetch = defaultFetch(), ServiceRoots roots = ServiceRoots::standard());
    // The program's own: the "ddragon" cache folder, the default fetch and the standard roots.
    [[nodiscard]] static DataDragon standard();

    [[nodiscard]] const DiskCache& cache() const { return m_cache; }
    [[nodiscard]] const Fetch& fetch() const { return m_fetch; }
    [[nodiscard]] const ServiceRoots& roots() const { return m_roots; }
    // The Data Dragon root with a relative path appended.
    [[nodiscard]] QUrl url(const QString& relative) const { return appendPath(m_roots.ddragon, relative); }

    struct Current {
        QString version;
        bool online = false;
        std::vector<QString> versions;  // the service's list (only safe entries), empty offline
    };

    // The body of one request; only status 200 counts.
    [[nodiscard]] QCoro::Task<QByteArray> get(const QString& relative) const;
    // The version of the last complete online build, when "versions.json" holds one.
    [[nodiscard]] std::optional<QString> savedVersion() const;
    [[nodiscard]] QCoro::Task<Current> currentVersion() const;
    // The data file `name` of a version and locale, from the cache when it still decodes,
    // else downloaded, decoded and then cached byte for byte.
    template <class T>
    [[nodiscard]] QCoro::Task<T> file(const QString& name, const QString& version, const QString& locale) const {
        return fileOf<T>(*this, name, version, locale);
    }
    [[nodiscard]] QCoro::Task<GameData> build(const QString& version, bool online, const std::vector<QString>& versions,
                                              const QString& locale) const;
    // The newest version, or the saved one when offline or when the newest is incomplete.
    [[nodiscard]] QCoro::Task<GameData> load(const QString& locale) const;
    // One champion's own file as a detail; nothing on any failure.
    [[nodiscard]] QCoro::Task<std::optional<ChampionDetail>> championDetail(int championId, const GameData& game) const;

    [[nodiscard]] static QString cacheName(const QString& name, const QString& version, const QString& locale) {
        return version + QLatin1Char('/') + locale + QLatin1Char('/') + name + QStringLiteral(".json");
    }

private:
    template <class T>
    static QCoro::Task<T> fileOf(DataDragon self, QString name, QString version, QString locale);

    DiskCache m_cache;
    Fetch m_fetch;
    ServiceRoots m_roots;
};

template <class T>
QCoro::Task<T> DataDragon::fileOf(DataDragon self, QString name, QString version, QString locale) {
    const QString key = cacheName(name, version, locale);
    if (!ddragon::safeVersion(version) || !DiskCache::validName(key))
        throw StaticDataError(StaticDataError::Kind::unsafeName, QStringLiteral("not a cache name: ") + key);
    const DiskCache cache = self.m_cache;
    // Lambdas and texts handed to an await are named first: temporaries inside a co_await
    // expression are not reliably destroyed once by this compiler.
    auto readCached = [cache, key]() -> std::optional<T> {
        if (!cache.modified(key)) return std::nullopt;
        const auto bytes = cache.read(key);
        if (!bytes) return std::nullopt;
        try {
            return ddragon::decodeStaticFile<T>(*bytes);
        } catch (const json::DecodeError&) {
            return std::nullopt;
        }
    };
    std::optional<T> cached = co_await offMain(std::move(readCached));
    if (cached) co_return std::move(*cached);
    const QString path = QStringLiteral("cdn/") + version + QStringLiteral("/data/") + locale + QLatin1Char('/') + name +
                         QStringLiteral(".json");
    const QByteArray body = co_await self.get(path);
    auto decodeAndKeep = [cache, key, body, path]() -> T {
        T record;
        try {
            record = ddragon::decodeStaticFile<T>(body);
        } catch (const json::DecodeError& e) {
            throw StaticDataError(StaticDataError::Kind::decoding,
                                  path + QStringLiteral(": ") + QString::fromStdString(e.what()));
        }
        cache.write(body, key);
        return record;
    };
    T record = co_await offMain(std::move(decodeAndKeep));
    co_return record;
}

}  // namespace tovlin::gamedata
