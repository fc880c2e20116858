/*
 * Chooses a Data Dragon version, gathers its files and turns them into a GameData, falling back to
 * the last version that was built completely. The members forward to coroutines that take the
 * DataDragon and their arguments by value, so a suspended task doesn't depend on the caller's
 * objects. load() asks currentVersion() first, then runs build(), and on failure may build the
 * saved version instead. The two runs are linked by "versions.json", which a successful online
 * build writes and savedVersion() reads.
 */
#include "gamedata/data_dragon.h"

#include "foundation/log.h"
#include "gamedata/game_data.h"
#include "gamedata/game_data_build.h"

#include <QDateTime>

namespace tovlin::gamedata {

namespace {

const QString kVersionsFile = QStringLiteral("versions.json");

QCoro::Task<QByteArray> getOf(DataDragon self, QString relative) {
    const QUrl url = self.url(relative);
    const http::Reply reply = co_await self.fetch()(url);
    // Other success codes are refused too, so a body is returned only with status 200; the error
    // carries the status.
    if (reply.status != 200)
        throw StaticDataError(StaticDataError::Kind::badServerResponse,
                              QStringLiteral("bad server response (%1) for %2").arg(QString::number(reply.status), relative),
                              reply.status);
    co_return reply.body;
}

// `online` is true only when the service's list arrived and held at least one safe entry. An empty
// list, or one with no safe entry, leads to the saved version just as a failed request does.
QCoro::Task<DataDragon::Current> currentVersionOf(DataDragon self) {
    std::optional<std::vector<QString>> listed;
    try {
        const QString path = QStringLiteral("api/versions.json");
        const QByteArray body = co_await self.get(path);
        listed = ddragon::versionList(body);
    } catch (const StaticDataError&) {
        // Offline or refused: the saved version below.
    }
    if (listed) {
        // Only entries that can name a cache folder take part.
        std::vector<QString> versions;
        for (const auto& v : *listed)
            if (ddragon::safeVersion(v)) versions.push_back(v);
        // The list keeps the service's order, so the first safe entry is taken as current, and the
        // whole list goes along for previousVersion().
        if (!versions.empty()) co_return DataDragon::Current{versions.front(), true, versions};
    }
    const DataDragon copy = self;
    auto readSaved = [copy] { return copy.savedVersion(); };
    const auto saved = co_await offMain(std::move(readSaved));
    if (saved) co_return DataDragon::Current{*saved, false, {}};
    throw StaticDataError(StaticDataError::Kind::cannotLoadFromNetwork,
                          QStringLiteral("cannot load from the network and no saved version"));
}

// The files are awaited one by one, and a StaticDataError from any of them except the English
// items ends the build.
QCoro::Task<GameData> buildOf(DataDragon self, QString version, bool online, std::vector<QString> versions,
                              QString locale) {
    const QString english = QStringLiteral("en_US");
    const QString item = QStringLiteral("item");
    const QString runes = QStringLiteral("runesReforged");
    const QString summoner = QStringLiteral("summoner");
    const QString champion = QStringLiteral("champion");
    GameDataFiles files;
    files.items = co_await self.file<ddragon::ItemFile>(item, version, locale);
    files.trees = co_await self.file<ddragon::TreeFile>(runes, version, locale);
    files.spells = co_await self.file<ddragon::SpellFile>(summoner, version, locale);
    files.champions = co_await self.file<ddragon::ChampionFile>(champion, version, locale);
    // With en_US the main files already hold the English texts, so no second set is requested and
    // the English members keep their defaults.
    if (locale != english) {
        files.englishChampions = co_await self.file<ddragon::ChampionFile>(champion, version, english);
        try {
            files.englishItems = co_await self.file<ddragon::ItemFile>(item, version, english);
        } catch (const StaticDataError&) {
            // Without the English items there are no item stats; the rest still loads.
        }
    }
    // `files` is moved into the lambda and must not be used after this. The lambda owns all it
    // needs, as it runs on another thread while this coroutine is suspended.
    auto fill = [self, version, online, versions, locale, files = std::move(files)] {
        GameData g(self);
        g.version = version;
        g.locale = locale;
        g.online = online;
        g.previous = previousVersion(versions, version);
        fillTables(g, files);
        return g;
    };
    GameData game = co_await offMain(std::move(fill));
    // Written only once the tables are filled, so a build that threw leaves the earlier saved
    // version in place. An offline build writes nothing.
    if (online) {
        const DiskCache cache = self.cache();
        // Stored as a list of one entry, the shape firstVersion() reads back.
        const QByteArray saved = QByteArray::fromStdString(json::encodeText(std::vector<QString>{version}));
        auto keep = [cache, saved] { cache.write(saved, kVersionsFile); };
        co_await offMain(std::move(keep));
    }
    co_return game;
}

// At most two builds are tried. If version B is listed but one of its files fails while A is
// saved, A is built instead and stays the saved version.
QCoro::Task<GameData> loadOf(DataDragon self, QString locale) {
    const DataDragon::Current current = co_await self.currentVersion();
    // Holds the error past the handler, because co_await is not allowed inside a catch block.
    std::optional<StaticDataError> failure;
    try {
        GameData built = co_await self.build(current.version, current.online, current.versions, locale);
        co_return built;
    } catch (const StaticDataError& e) {
        failure = e;
    }
    // Offline, the version that failed was already the saved one, so there is nothing else to try.
    if (!current.online) throw *failure;
    const DataDragon copy = self;
    auto readSaved = [copy] { return copy.savedVersion(); };
    const auto saved = co_await offMain(std::move(readSaved));
    // Building the same version again would only repeat the failure; the first error is the one
    // reported.
    if (!saved || *saved == current.version) throw *failure;
    log(QStringLiteral("Data Dragon ") + current.version + QStringLiteral(" incomplete (") + failure->description() +
        QStringLiteral("): the saved ") + *saved);
    const QString fallback = *saved;
    // Passing false marks the result as not online and keeps "versions.json" unchanged. The
    // service's list is still passed, so the previous version is looked up relative to the
    // fallback.
    GameData built = co_await self.build(fallback, false, current.versions, locale);
    co_return built;
}

}  // namespace

DataDragon::DataDragon(DiskCache cache, Fetch fetch, ServiceRoots roots)
    : m_cache(std::move(cache)), m_fetch(std::move(fetch)), m_roots(std::move(roots)) {
    m_roots.ddragon = asRoot(m_roots.ddragon);
    m_roots.cdragon = asRoot(m_roots.cdragon);
    m_roots.abilityVideo = asRoot(m_roots.abilityVideo);
    m_roots.patchNotes = asRoot(m_roots.patchNotes);
}

DataDragon DataDragon::standard() { return DataDragon(DiskCache::named(QStringLiteral("ddragon"))); }

QCoro::Task<QByteArray> DataDragon::get(const QString& relative) const { return getOf(*this, relative); }

// Reads the disk, so the coroutines here call it through offMain. The version becomes a folder in
// cache names, hence the safeVersion() check even on text from the cache; a missing, unreadable or
// unsuitable entry gives nullopt.
std::optional<QString> DataDragon::savedVersion() const {
    const auto when = m_cache.modified(kVersionsFile);
    if (!when) return std::nullopt;
    const auto bytes = m_cache.read(kVersionsFile);
    if (!bytes) return std::nullopt;
    auto version = ddragon::firstVersion(*bytes);
    if (!version || !ddragon::safeVersion(*version)) return std::nullopt;
    return version;
}

QCoro::Task<DataDragon::Current> DataDragon::currentVersion() const { return currentVersionOf(*this); }

QCoro::Task<GameData> DataDragon::build(const QString& version, bool online, const std::vector<QString>& versions,
                                        const QString& locale) const {
    return buildOf(*this, version, online, versions, locale);
}

QCoro::Task<GameData> DataDragon::load(const QString& locale) const { return loadOf(*this, locale); }

}  // namespace tovlin::gamedata
