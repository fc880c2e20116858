/*
 * Finds champion builds in the patch folders of the tool cache's disk copies. diskBuild reads the
 * current patch's folder; savedBuild ranks the earlier folders by version and takes the newest
 * with a readable copy. Both give nothing until the cache has a patch and a disk.
 */
#include "opgg/saved_builds.h"

#include "opgg/build_copies.h"

#include <QDir>

#include <algorithm>

namespace tovlin::opgg {
namespace {

// The integer pieces of a dotted folder name, in order.
std::vector<std::int64_t> versionOf(const QString& name) {
    std::vector<std::int64_t> version;
    for (const QString& piece : name.split(QLatin1Char('.'), Qt::SkipEmptyParts)) {
        // At most 18 digits, so the number fits 64 bits. Pieces that are not plain digits are
        // skipped, not treated as errors.
        bool digits = !piece.isEmpty() && piece.size() <= 18;
        for (QChar c : piece) digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (digits) version.push_back(piece.toLongLong());
    }
    return version;
}

}  // namespace

QCoro::Task<std::optional<league::Build>> SavedBuilds::diskBuild(ChampionKey champion, QString position, QString mode) const {
    const auto& patch = m_cache.patch();
    const auto& disk = m_cache.disk();
    if (!patch || !disk) co_return std::nullopt;
    co_return copiedBuild(*disk, champion.text(), position, mode, *patch);
}

QCoro::Task<std::optional<league::Build>> SavedBuilds::savedBuild(ChampionKey champion, QString position, QString mode) const {
    const auto& patch = m_cache.patch();
    const auto& disk = m_cache.disk();
    if (!patch || !disk) co_return std::nullopt;
    const QDir root(disk->root());
    if (!root.exists()) co_return std::nullopt;
    const auto current = versionOf(*patch);
    std::vector<std::pair<std::vector<std::int64_t>, QString>> candidates;
    for (const QString& name : root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        auto version = versionOf(name);
        // Versions compare number by number, so 15.9 comes before 15.10, which a text comparison
        // would reverse. Names without a number are ignored.
        if (!version.empty() && version < current) candidates.emplace_back(std::move(version), name);
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [version, folder] : candidates) {
        auto b = copiedBuild(*disk, champion.text(), position, mode, folder);
        if (!b) continue;
        // Too few games ends the search: with 40 games in the newest copy, older folders are not
        // tried.
        if (b->games < 100) co_return std::nullopt;
        b->patch = folder;
        co_return b;
    }
    co_return std::nullopt;
}

}  // namespace tovlin::opgg
