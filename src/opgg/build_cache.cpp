// Builds: one shared fetch per request kept for a day, and the readers of disk copies.
#include "opgg/cache_key.h"
#include "opgg/champion_analysis.h"
#include "opgg/opgg_client.h"

namespace tovlin::opgg {
namespace {

// In seconds, and exclusive: an entry aged 86399 is reused, one aged 86400 is fetched again.
constexpr double buildMaxAge = 86400;

// The champion comes first so that forgetAfterRefresh can drop entries by prefix. A ranked request
// may give "AHRI|mid|ranked|gold"; for aram the part after the last bar stays empty, so requests
// that differ only in tier share one entry there.
QString buildKey(const ChampionKey& champion, const QString& position, const QString& mode,
                 const std::optional<QString>& tier) {
    QString key = champion.text() + QLatin1Char('|') + position + QLatin1Char('|') + mode + QLatin1Char('|');
    if (mode == QLatin1String("ranked") && tier) key += *tier;
    return key;
}

}  // namespace

// Callers with the same key wait on one SharedTask, whether it is still running or done. A failure
// is not kept: the entry is dropped, and then either the ranked fallback answers or the caller
// gets the error.
QCoro::Task<Build> OPGGClient::build(ChampionKey champion, QString position, QString mode, std::optional<QString> tier) {
    const QString key = buildKey(champion, position, mode, tier);
    const Date at = now();
    SharedTask<Build> task;
    auto it = m_builds.find(key);
    if (it != m_builds.end() && at.sinceReference - it->second.at.sinceReference < buildMaxAge) {
        task = it->second.task;
    } else {
        task = SharedTask<Build>::start([this, champion, position, mode, tier] { return fetchBuild(champion, position, mode, tier); });
        // Stored before this coroutine waits, so a second caller arriving meanwhile joins this
        // fetch instead of starting its own. It also replaces an entry that has grown too old.
        m_builds.insert_or_assign(key, BuildEntry{at, task});
    }
    // C++ forbids co_await inside a catch handler, so the error is carried out of it before the
    // fallback below can wait.
    std::exception_ptr error;
    try {
        co_return co_await task.result();
    } catch (...) {
        error = std::current_exception();
    }
    // Several callers can wake from the same failed task, and one of them may already have started
    // a new fetch under this key. Comparing the task keeps that newer entry.
    if (auto e = m_builds.find(key); e != m_builds.end() && e->second.task == task) m_builds.erase(e);
    // The retry asks for "ranked", which is neither of these modes, so the recursion goes one
    // level deep at most. The tier is dropped.
    if (mode == QLatin1String("urf") || mode == QLatin1String("nexus_blitz"))
        co_return co_await build(champion, QStringLiteral("all"), QStringLiteral("ranked"), std::nullopt);
    std::rethrow_exception(error);
}

// Ages are not checked here, so a key older than a day stays listed until a new request replaces
// it or a refresh drops it.
std::vector<QString> OPGGClient::buildKeys() const {
    std::vector<QString> keys;
    for (const auto& [key, entry] : m_builds) keys.push_back(key);
    return keys;
}

// Keeps the raw text beside the parsed build because fetchBuild still has to find the main
// position in it. The position sent and the one parsed can differ: a "urf" build sends "none" but
// is parsed as "urf".
QCoro::Task<OPGGClient::Analysis> OPGGClient::analysisReply(QString champion, QString position, QString mode,
                                                            std::optional<QString> tier, QString parsePosition) {
    std::function<Analysis(const QString&)> parse = [champion, parsePosition](const QString& text) {
        return Analysis{text, parseAnalysis(text, champion, parsePosition)};
    };
    co_return co_await cachedCall<Analysis>(analysisTool, analysisArguments(champion, position, mode, tier), false,
                                            std::move(parse), std::chrono::seconds(86400));
}

QCoro::Task<Build> OPGGClient::fetchBuild(ChampionKey champion, QString position, QString mode, std::optional<QString> tier) {
    const QString arg = positionArgument(mode, position);
    const QString c = champion.text();
    if (isModeBuild(mode)) co_return (co_await analysisReply(c, arg, mode, tier, mode)).build;
    Analysis first = co_await analysisReply(c, arg, mode, tier, arg);
    // "all" was sent as "mid", and the reply also names the champion's main position. If that is
    // "top", a second request fetches the top build; if it is "mid" or can't be found, the first
    // reply stands.
    if (position == QLatin1String("all")) {
        const auto main = mainPosition(first.text);
        if (main && *main != arg) co_return (co_await analysisReply(c, *main, mode, tier, *main)).build;
    }
    co_return std::move(first.build);
}

std::optional<OPGGClient::AnalysisText> OPGGClient::analysisCopy(const QString& champion, const QString& position,
                                                                 const QString& mode, const std::optional<QString>& tier,
                                                                 const QString& folder) const {
    // One plain folder of the cache root, never a path of the caller's making.
    if (!m_disk || folder.contains(QLatin1Char('/')) || !DiskCache::validName(folder)) return std::nullopt;
    // The name is hashed from the same arguments as a live call, so a copy is found only when
    // champion, position, mode and tier all match.
    const QString path = folder + QLatin1Char('/') + cacheKey(analysisTool, analysisArguments(champion, position, mode, tier)) +
                         QStringLiteral(".txt");
    if (!m_disk->modified(path)) return std::nullopt;
    const auto bytes = m_disk->read(path);
    if (!bytes) return std::nullopt;
    return AnalysisText{QString::fromUtf8(*bytes), copyDate(path)};
}

QCoro::Task<OPGGClient::AnalysisText> OPGGClient::analysisText(ChampionKey champion, QString position, QString mode,
                                                               std::optional<QString> tier, std::optional<QString> folder) {
    // A named folder is the only source then: a missing copy is an error and does not lead to a
    // fetch.
    if (folder) {
        auto copy = analysisCopy(champion.text(), position, mode, tier, *folder);
        if (!copy) throw OPGGError::noText();
        co_return std::move(*copy);
    }
    const QString c = champion.text();
    // The parsed build is thrown away. Parsing runs so that an answer without a rune record throws
    // instead of being returned as text.
    std::function<QString(const QString&)> check = [c, position](const QString& text) {
        (void)parseAnalysis(text, c, position);
        return text;
    };
    QString text = co_await cachedCall<QString>(analysisTool, analysisArguments(c, position, mode, tier), false, std::move(check),
                                                std::chrono::seconds(86400));
    co_return AnalysisText{std::move(text), std::nullopt};
}

// Follows the same steps as fetchBuild, but over saved copies and without a tier.
std::optional<Build> OPGGClient::copiedBuild(const QString& champion, const QString& position, const QString& mode,
                                             const QString& folder) const {
    const QString arg = positionArgument(mode, position);
    auto copy = analysisCopy(champion, arg, mode, std::nullopt, folder);
    if (!copy) return std::nullopt;
    QString parsePosition = arg;
    if (isModeBuild(mode)) {
        parsePosition = mode;
    } else if (position == QLatin1String("all")) {
        const auto main = mainPosition(copy->text);
        if (main && *main != arg) {
            // If the copy for "mid" names "top" as main, the top copy must exist too; the mid
            // build is not given in its place.
            copy = analysisCopy(champion, *main, mode, std::nullopt, folder);
            if (!copy) return std::nullopt;
            parsePosition = *main;
        }
    }
    try {
        Build b = parseAnalysis(copy->text, champion, parsePosition);
        b.savedAt = copy->savedAt;
        return b;
    } catch (const OPGGError&) {
        return std::nullopt;
    }
}

// Reads from the current patch's folder, so until a patch is known there is no result.
QCoro::Task<std::optional<Build>> OPGGClient::diskBuild(ChampionKey champion, QString position, QString mode) {
    if (!m_patch) co_return std::nullopt;
    co_return copiedBuild(champion.text(), position, mode, *m_patch);
}

void OPGGClient::forgetAfterRefresh(const QString& name, const json::Json& arguments) {
    // Comes before the argument checks, so the meta list is dropped whatever arguments that tool
    // was called with.
    if (name == QLatin1String("lol_list_lane_meta_champions")) m_meta.reset();
    if (!arguments.is_object()) return;
    const auto champion = arguments.find("champion");
    if (champion == arguments.end() || !champion->is_string()) return;
    // The bar closes the name: "VI|" leaves the entries of "VIEGO" alone.
    const QString prefix = QString::fromStdString(champion->get<std::string>()) + QLatin1Char('|');
    for (auto it = m_builds.begin(); it != m_builds.end();) {
        if (it->first.startsWith(prefix))
            it = m_builds.erase(it);
        else
            ++it;
    }
}

void OPGGClient::forgetPatchCaches() {
    m_builds.clear();
    m_meta.reset();
    m_otps.clear();

}

}  // namespace tovlin::opgg
