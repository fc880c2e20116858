/*
 * Turns a picture address into decoded images, taking the bytes from a young disk copy, a request
 * or an old disk copy, in that order. The public coroutines hand a shared pointer to static ones,
 * so the object outlives every suspension. fetchBytes finds the bytes; load and pictureOf decode
 * them off the main thread and write new ones to disk in the same job. Only load also uses the
 * kept list. One mutex guards that list and the failed addresses, and it is not held across a
 * co_await.
 */
#include "ui/champion_art.h"

#include "foundation/off_main.h"
#include "gamedata/static_data_error.h"

#include <QCryptographicHash>
#include <QDateTime>

namespace tovlin::ui {

namespace {

// Added to the copy's modification time: one written at noon is fresh until the next noon, when
// the strict comparison makes it old.
constexpr int freshDays = 1;

// The disk copy of a picture, named by its address.
QString cacheName(const QUrl& url) {
    // The hex digest is 40 plain characters, so slashes and query marks in an address cannot reach
    // the file name.
    return QStringLiteral("art/") +
           QString::fromLatin1(QCryptographicHash::hash(url.toEncoded(), QCryptographicHash::Sha1).toHex());
}

}  // namespace

qint64 artCost(const ArtImages& images) {
    qint64 cost = images.header.sizeInBytes();
    // Copies of a QImage share their pixels and cache key, so a top that is only a copy of the
    // header costs nothing more.
    if (images.top.cacheKey() != images.header.cacheKey()) cost += images.top.sizeInBytes();
    return cost;
}

std::optional<QUrl> baseSkinUrl(const QUrl& url) {
    const QString path = url.path();
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash + 1);
    // Searched in the last path segment only, so an underscore in a folder name does not count.
    const qsizetype underscore = name.lastIndexOf(QLatin1Char('_'));
    if (underscore < 0) return std::nullopt;
    if (name.mid(underscore + 1) == QLatin1String("0.jpg")) return std::nullopt;
    QUrl base = url;
    // Cutting at the last underscore keeps earlier ones: "Miss_Fortune_12.jpg" becomes
    // "Miss_Fortune_0.jpg". Host and query stay as they were.
    base.setPath(path.left(slash + 1) + name.left(underscore) + QStringLiteral("_0.jpg"));
    return base;
}

ChampionArt::ChampionArt(gamedata::Fetch fetch, DiskCache cache, qint64 budget, Decode decode)
    : m_fetch(std::move(fetch)), m_cache(std::move(cache)), m_budget(budget), m_decode(std::move(decode)) {}

// The object must be owned by a shared_ptr, because images() and picture() call
// shared_from_this(), which throws otherwise.
std::shared_ptr<ChampionArt> ChampionArt::standard() {
    static const std::shared_ptr<ChampionArt> art =
        std::make_shared<ChampionArt>(gamedata::defaultFetch(), DiskCache::named(QStringLiteral("Icons")));
    return art;
}

QCoro::Task<std::optional<ArtImages>> ChampionArt::images(QUrl url, ArtSize size) {
    return load(shared_from_this(), std::move(url), size, 1);
}

// Has three outcomes: bytes, an answer without bytes, or neither. The last leaves the address
// unmarked, so a later call asks again.
QCoro::Task<ChampionArt::Fetched> ChampionArt::fetchBytes(std::shared_ptr<ChampionArt> self, QUrl url) {
    Fetched fetched;
    // Refused without `answered`, so load does not try a base skin for such an address.
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        co_return fetched;
    // Answered once without a picture: the answer stands.
    if (self->failedBefore(url)) {
        fetched.answered = true;
        co_return fetched;
    }
    const DiskCache cache = self->m_cache;
    const QString name = cacheName(url);
    auto readCopy = [cache, name]() -> std::pair<std::optional<QByteArray>, bool> {
        const std::optional<QDateTime> modified = cache.modified(name);
        if (!modified) return {std::nullopt, false};
        const bool fresh = modified->addDays(freshDays) > QDateTime::currentDateTimeUtc();
        return {cache.read(name), fresh};
    };
    const std::pair<std::optional<QByteArray>, bool> disk = co_await offMain(std::move(readCopy));
    // A young copy that yields no bytes falls through to the request.
    if (disk.first && disk.second) {
        fetched.bytes = disk.first;
        fetched.answered = true;
        co_return fetched;
    }
    try {
        QCoro::Task<http::Reply> fetch = self->m_fetch(url);  // pitfall: co_await temporary
        const http::Reply reply = co_await std::move(fetch);
        fetched.answered = true;
        if (reply.status == 200) {
            fetched.bytes = reply.body;
            // Without a disk copy the optional is empty and differs from any body, so a first
            // download counts as new.
            fetched.store = reply.body != disk.first;
        } else {
            // A status such as 404 is an answer, so an old disk copy does not stand in for it.
            self->markFailed(url);
        }
    } catch (const gamedata::StaticDataError& e) {
        // No answer at all: the disk copy stands in, however old.
        if (e.kind() == gamedata::StaticDataError::Kind::badServerResponse) {
            fetched.answered = true;
            self->markFailed(url);
        } else if (disk.first) {
            fetched.bytes = disk.first;
            fetched.answered = true;
        }
    }
    co_return fetched;
}

QCoro::Task<std::optional<ArtImages>> ChampionArt::load(std::shared_ptr<ChampionArt> self, QUrl url, ArtSize size,
                                                        int fallbacks) {
    // Without images, keep() is a lookup that also makes a hit the most recent entry.
    if (std::optional<ArtImages> kept = self->keep(url, size, std::nullopt)) co_return kept;
    QCoro::Task<Fetched> fetch = fetchBytes(self, url);  // pitfall: co_await temporary
    const Fetched fetched = co_await std::move(fetch);
    if (fetched.bytes) {
        auto decode = [cache = self->m_cache, name = cacheName(url), bytes = *fetched.bytes, size, store = fetched.store,
                       d = self->m_decode]() {
            std::optional<ArtImages> images = d(bytes, size);
            // Only a picture that decodes is kept on disk.
            if (images && store) cache.write(bytes, name);
            return images;
        };
        std::optional<ArtImages> images = co_await offMain(std::move(decode));
        if (!images) {
            self->markFailed(url);
            co_return std::nullopt;
        }
        co_return self->keep(url, size, std::move(images));
    }
    // Without an answer the skin's own picture may still exist, so the base must not be kept in
    // its place. The nested call gets 0 fallbacks, which ends the recursion after one step.
    if (!fetched.answered || fallbacks <= 0) co_return std::nullopt;
    const std::optional<QUrl> base = baseSkinUrl(url);
    if (!base) co_return std::nullopt;
    QCoro::Task<std::optional<ArtImages>> fallback = load(self, *base, size, fallbacks - 1);  // pitfall: co_await temporary
    std::optional<ArtImages> images = co_await std::move(fallback);
    if (!images) co_return std::nullopt;
    // Kept under the skin's address as well, so the next call hits at the top instead of going
    // round by the failed address.
    co_return self->keep(url, size, std::move(images));
}

QCoro::Task<std::optional<QImage>> ChampionArt::picture(QUrl url, QSize drawn) {
    return pictureOf(shared_from_this(), std::move(url), drawn);
}

QCoro::Task<std::optional<QImage>> ChampionArt::pictureOf(std::shared_ptr<ChampionArt> self, QUrl url, QSize drawn) {
    QCoro::Task<Fetched> fetch = fetchBytes(self, url);  // pitfall: co_await temporary
    const Fetched fetched = co_await std::move(fetch);
    if (!fetched.bytes) co_return std::nullopt;
    auto decode = [cache = self->m_cache, name = cacheName(url), bytes = *fetched.bytes, store = fetched.store, drawn]() {
        QImage image = decodeCovering(bytes, drawn);
        if (image.isNull()) return std::optional<QImage>();
        // The encoded bytes are written, not the scaled image, so the copy serves any later size
        // and images() too.
        if (store) cache.write(bytes, name);
        return std::optional<QImage>(std::move(image));
    };
    std::optional<QImage> image = co_await offMain(std::move(decode));
    if (!image) self->markFailed(url);
    co_return image;
}

bool ChampionArt::failedBefore(const QUrl& url) const {
    const std::lock_guard hold(m_lock);
    return m_failed.contains(url.toString(QUrl::FullyEncoded));
}

void ChampionArt::markFailed(const QUrl& url) {
    const std::lock_guard hold(m_lock);
    m_failed.insert(url.toString(QUrl::FullyEncoded));
}

std::optional<ArtImages> ChampionArt::keptPageImages(const QUrl& url) const {
    const std::lock_guard hold(m_lock);
    for (const Entry& entry : m_kept)
        if (entry.url == url && entry.size == ArtSize::page) return entry.images;
    return std::nullopt;
}

std::optional<ArtImages> ChampionArt::keep(const QUrl& url, ArtSize size, std::optional<ArtImages> images) {
    const std::lock_guard hold(m_lock);
    if (!images) {
        for (const Entry& entry : m_kept) {
            if (entry.url == url && entry.size == size) {
                // Copied before the erase below, which destroys the entry this refers to.
                images = entry.images;
                break;
            }
        }
        if (!images) return std::nullopt;
    }
    // Two overlapping loads of one picture both end here; erasing first leaves a single entry.
    std::erase_if(m_kept, [&](const Entry& e) { return e.url == url && e.size == size; });
    m_kept.push_back(Entry{url, size, *images});
    qint64 sum = 0;
    for (const Entry& entry : m_kept) sum += artCost(entry.images);
    // The front is the least recent. With a budget of 48 and costs 20, 20 and 15 the sum is 55;
    // dropping the first leaves 35. A lone entry over the budget stays.
    while (sum > m_budget && m_kept.size() >= 2) {
        sum -= artCost(m_kept.front().images);
        m_kept.erase(m_kept.begin());
    }
    return images;
}

std::vector<std::pair<QUrl, ArtSize>> ChampionArt::keptEntries() const {
    const std::lock_guard hold(m_lock);
    std::vector<std::pair<QUrl, ArtSize>> out;
    for (const Entry& entry : m_kept) out.emplace_back(entry.url, entry.size);
    return out;
}

qint64 ChampionArt::keptBytes() const {
    const std::lock_guard hold(m_lock);
    qint64 sum = 0;
    for (const Entry& entry : m_kept) sum += artCost(entry.images);
    return sum;
}

}  // namespace tovlin::ui
