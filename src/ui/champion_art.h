// Champion art for the native screens: fetched through the static-data transport with a disk
// copy of every picture, decoded off the main thread, and the recent results kept in memory
// within a byte budget. One instance serves the whole process; the kept list may be read from
// any thread.
#pragma once

#include "foundation/disk_cache.h"
#include "gamedata/fetch.h"
#include "ui/art_decoding.h"

#include <QCoroTask>
#include <QUrl>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace tovlin::ui {

// The bytes a kept entry holds: the header, and the top too when it is another picture.
[[nodiscard]] qint64 artCost(const ArtImages& images);

// The base skin's picture beside a skin's: ".../Ahri_7.jpg" → ".../Ahri_0.jpg"; none for a name
// without "_" or one that is already "_0.jpg".
[[nodiscard]] std::optional<QUrl> baseSkinUrl(const QUrl& url);

class ChampionArt : public std::enable_shared_from_this<ChampionArt> {
public:
    static constexpr qint64 defaultBudget = 48 * 1024 * 1024;
    using Decode = std::function<std::optional<ArtImages>(const QByteArray&, ArtSize)>;

    // `cache` keeps a copy of every picture; one younger than a day answers without a request,
    // an older one only when the network fails.
    ChampionArt(gamedata::Fetch fetch, DiskCache cache, qint64 budget = defaultBudget, Decode decode = &decodeArt);

    // The process-wide art: the program's static-data fetch and the "Icons" cache folder.
    [[nodiscard]] static std::shared_ptr<ChampionArt> standard();

    // The images of `url` at `size`, from the kept list or loaded; nothing on any failure.
    // Main thread; the disk and the decoding run on the thread pool.
    [[nodiscard]] QCoro::Task<std::optional<ArtImages>> images(QUrl url, ArtSize size);

    // A whole picture (an icon) through the same transport and disk copy, not kept in memory;
    // with a `drawn` size, decoded no larger than what covers it.
    [[nodiscard]] QCoro::Task<std::optional<QImage>> picture(QUrl url, QSize drawn = {});

    // The kept page images of `url`; no request, no reordering. Any thread.
    [[nodiscard]] std::optional<ArtImages> keptPageImages(const QUrl& url) const;

    // Looks up (no images) or stores an entry, makes it the most recent and trims the list
    // to the budget (never the entry just kept). Any thread.
    std::optional<ArtImages> keep(const QUrl& url, ArtSize size, std::optional<ArtImages> images);

    // The kept entries, least recent first, and their summed cost.
    [[nodiscard]] std::vector<std::pair<QUrl, ArtSize>> keptEntries() const;
    [[nodiscard]] qint64 keptBytes() const;
    // Whether `url` was answered without a picture; such an address is not asked again (a new
    // patch of the static data gives new addresses). Any thread.
    [[nodiscard]] bool failedBefore(const QUrl& url) const;

private:
    struct Entry {
        QUrl url;
        ArtSize size;
        ArtImages images;
    };

    struct Fetched {
        std::optional<QByteArray> bytes;  // an answer with status 200, or the disk copy
        bool answered = false;            // an answer came (any status), or the disk copy
        bool store = false;               // new bytes for the disk copy
    };
    static QCoro::Task<Fetched> fetchBytes(std::shared_ptr<ChampionArt> self, QUrl url);
    static QCoro::Task<std::optional<QImage>> pictureOf(std::shared_ptr<ChampionArt> self, QUrl url, QSize drawn);
    static QCoro::Task<std::optional<ArtImages>> load(std::shared_ptr<ChampionArt> self, QUrl url, ArtSize size,
                                                      int fallbacks);

    gamedata::Fetch m_fetch;
    DiskCache m_cache;
    qint64 m_budget;
    Decode m_decode;
    void markFailed(const QUrl& url);

    mutable std::mutex m_lock;
    std::vector<Entry> m_kept;
    std::set<QString> m_failed;  // addresses answered without a picture
};

}  // namespace tovlin::ui
