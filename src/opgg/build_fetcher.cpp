/*
 * Answers build requests from a map of shared tasks, and starts a fetch through the tool cache
 * when no entry is younger than a day. A fetch sends one request, or two when "all" turns out to
 * mean a lane other than the one first sent. Signals of the tool cache empty the map, by champion
 * after a refresh and wholly after a patch change. Since the fetcher may be destroyed while a
 * coroutine waits, coroutines take a context first and check it before they use members again.
 */
#include "opgg/build_fetcher.h"

#include "opgg/champion_analysis.h"

namespace tovlin::opgg {
namespace {

// Seconds, equal to the age limit passed with the tool calls below.
constexpr double buildMaxAge = 86400;

// forgetChampion relies on the champion standing first, followed by a bar. The tier counts in
// "ranked" only; in other modes the key ends with a bar.
QString buildKey(const ChampionKey& champion, const QString& position, const QString& mode,
                 const std::optional<QString>& tier) {
    QString key = champion.text() + QLatin1Char('|') + position + QLatin1Char('|') + mode + QLatin1Char('|');
    if (mode == QLatin1String("ranked") && tier) key += *tier;
    return key;
}

}  // namespace

// Passing this as the receiver ends both connections with the fetcher, so neither lambda runs on a
// destroyed map.
BuildFetcher::BuildFetcher(ToolCache& cache, QObject* parent) : QObject(parent), m_cache(cache) {
    connect(&cache, &ToolCache::refreshed, this, [this](const QString&, const json::Json& arguments) { forgetChampion(arguments); });
    connect(&cache, &ToolCache::patchChanged, this, [this] { m_builds.clear(); });
}

QCoro::Task<league::Build> BuildFetcher::build(ChampionKey champion, QString position, QString mode,
                                               std::optional<QString> tier) {
    const TaskContext context = ownerContext(this);
    const QString key = buildKey(champion, position, mode, tier);
    const Date at = m_cache.now();
    SharedTask<league::Build> task;
    auto it = m_builds.find(key);
    if (it != m_builds.end() && at.sinceReference - it->second.at.sinceReference < buildMaxAge) {
        task = it->second.task;
    } else {
        task = SharedTask<league::Build>::start(
            [this, champion, position, mode, tier] { return fetchBuild(champion, position, mode, tier); });
        // The map holds the task while it runs, which lets later callers share it; at is the time
        // the fetch began, not when it finished.
        m_builds.insert_or_assign(key, Entry{at, task});
    }
    std::exception_ptr error;
    try {
        league::Build b = co_await task.result();
        ensureAlive(context);
        co_return b;
    } catch (...) {
        // The handler can't contain co_await, so it only saves the error for the steps below.
        error = std::current_exception();
    }
    // An exception from the check inside the try block also lands in the handler, so the check is
    // repeated here, before m_builds is touched.
    ensureAlive(context);
    // Erases just the entry of the task that failed; another waiting caller may have put a new one
    // under this key.
    if (auto e = m_builds.find(key); e != m_builds.end() && e->second.task == task) m_builds.erase(e);
    // Ends after one retry, because "ranked" does not meet this condition.
    if (mode == QLatin1String("urf") || mode == QLatin1String("nexus_blitz"))
        co_return co_await build(champion, QStringLiteral("all"), QStringLiteral("ranked"), std::nullopt);
    std::rethrow_exception(error);
}

// Lists keys in map order, with those of running fetches and of builds past their day.
std::vector<QString> BuildFetcher::buildKeys() const {
    std::vector<QString> keys;
    for (const auto& [key, entry] : m_builds) keys.push_back(key);
    return keys;
}

// Parsing is handed to the cached call, and the text comes back with the build so that fetchBuild
// can search it for the main position.
QCoro::Task<BuildFetcher::Analysis> BuildFetcher::analysisReply(QString champion, QString position, QString mode,
                                                                std::optional<QString> tier, QString parsePosition) {
    std::function<Analysis(const QString&)> parse = [champion, parsePosition](const QString& text) {
        return Analysis{text, parseAnalysis(text, champion, parsePosition)};
    };
    co_return co_await m_cache.call<Analysis>(analysisTool, analysisArguments(champion, position, mode, tier), false,
                                              std::move(parse), std::chrono::seconds(86400));
}

QCoro::Task<league::Build> BuildFetcher::fetchBuild(ChampionKey champion, QString position, QString mode,
                                                    std::optional<QString> tier) {
    const TaskContext context = ownerContext(this);
    const QString arg = positionArgument(mode, position);
    const QString c = champion.text();
    // Mode builds have no main lane to look up, so one reply is enough, parsed under the mode's
    // name.
    if (isModeBuild(mode)) co_return (co_await analysisReply(c, arg, mode, tier, mode)).build;
    Analysis first = co_await analysisReply(c, arg, mode, tier, arg);
    // The second request below goes through this, hence the check after the wait.
    ensureAlive(context);
    if (position == QLatin1String("all")) {
        const auto main = mainPosition(first.text);
        if (main && *main != arg) co_return (co_await analysisReply(c, *main, mode, tier, *main)).build;
    }
    co_return std::move(first.build);
}

QCoro::Task<AnalysisText> BuildFetcher::analysisText(ChampionKey champion, QString position, QString mode,
                                                     std::optional<QString> tier, std::optional<QString> folder) {
    if (folder) {
        std::optional<AnalysisText> copy;
        // Having no disk cache ends in the same error as having no copy.
        if (m_cache.disk()) copy = analysisCopy(*m_cache.disk(), champion.text(), position, mode, tier, *folder);
        if (!copy) throw OPGGError::noText();
        co_return std::move(*copy);
    }
    const QString c = champion.text();
    // Serves as validation only: parseAnalysis throws when the rune record is missing, otherwise
    // the text passes through unchanged.
    std::function<QString(const QString&)> check = [c, position](const QString& text) {
        (void)parseAnalysis(text, c, position);
        return text;
    };
    QString text = co_await m_cache.call<QString>(analysisTool, analysisArguments(c, position, mode, tier), false, std::move(check),
                                                  std::chrono::seconds(86400));
    co_return AnalysisText{std::move(text), std::nullopt};
}

// Arguments that are not an object, or that name no champion as a string, leave the builds as they
// are.
void BuildFetcher::forgetChampion(const json::Json& arguments) {
    if (!arguments.is_object()) return;
    const auto champion = arguments.find("champion");
    if (champion == arguments.end() || !champion->is_string()) return;
    const QString prefix = QString::fromStdString(champion->get<std::string>()) + QLatin1Char('|');
    // erase already returns the next iterator, so the loop advances by itself only when the entry
    // is kept.
    for (auto it = m_builds.begin(); it != m_builds.end();) {
        if (it->first.startsWith(prefix))
            it = m_builds.erase(it);
        else
            ++it;
    }
}

}  // namespace tovlin::opgg
