/*
 * Turns questions about synergies, augments and lane tiers into calls on a shared ToolCache, each
 * with its own arguments, parser and duration. The lane tables are also kept parsed in m_meta,
 * which answers laneMeta without a call while it is recent. Signals from the cache clear that copy
 * early, so it does not outlast a refresh of the tool or a change of patch.
 */
#include "opgg/meta_fetcher.h"

namespace tovlin::opgg {
namespace {

constexpr std::chrono::seconds day{86400};
constexpr std::chrono::seconds sixHours{21600};

// Used both for the call and to recognise its refresh signal; with two differing names the copy
// would never be cleared by a refresh.
const QString laneMetaTool = QStringLiteral("lol_list_lane_meta_champions");

json::Json synergyArguments(const QString& champion, const QString& myPosition, const QString& synergyPosition) {
    return json::Json{{"champion", champion.toStdString()},
                      {"my_position", myPosition.toStdString()},
                      {"synergy_position", synergyPosition.toStdString()},
                      {"lang", "en_US"}};
}

json::Json augmentArguments(std::int64_t championId, const QString& lang) {
    json::Json args = json::Json::object();
    args["champion_id"] = championId;
    args["lang"] = lang.toStdString();
    args["desired_output_fields"] = json::Json::array({"data.augments[].{id,name,desc,tier,popular}"});
    return args;
}

json::Json laneMetaArguments() { return json::Json{{"position", "all"}, {"lang", "en_US"}}; }

}  // namespace

MetaFetcher::MetaFetcher(ToolCache& cache, QObject* parent) : QObject(parent), m_cache(cache) {
    // `this` is the context object, so Qt drops the connection when the fetcher is destroyed.
    connect(&cache, &ToolCache::refreshed, this, [this](const QString& tool, const json::Json&) {
        if (tool == laneMetaTool) m_meta.reset();
    });
    connect(&cache, &ToolCache::patchChanged, this, [this] { m_meta.reset(); });
}

QCoro::Task<std::vector<league::Synergy>> MetaFetcher::synergies(ChampionKey champion, QString myPosition,
                                                                 QString synergyPosition) {
    co_return co_await m_cache.call<std::vector<league::Synergy>>(QStringLiteral("lol_get_champion_synergies"),
                                                          synergyArguments(champion.text(), myPosition, synergyPosition), true,
                                                          &parseSynergies, day);
}

QCoro::Task<std::vector<AramAugment>> MetaFetcher::augments(std::int64_t championId, QString lang, int limit) {
    // The limit is applied while parsing and is not sent to the service.
    std::function<std::vector<AramAugment>(const QString&)> parse = [limit](const QString& text) {
        return parseAugments(text, limit);
    };
    co_return co_await m_cache.call<std::vector<AramAugment>>(QStringLiteral("lol_list_aram_augments"),
                                                              augmentArguments(championId, lang), true, std::move(parse), day);
}

QCoro::Task<LaneTables> MetaFetcher::laneMeta() {
    // Taken before the wait, while the fetcher certainly exists.
    const TaskContext context = ownerContext(this);
    // Age is compared strictly: a copy exactly 21600 seconds old is fetched anew.
    if (m_meta && m_cache.now().sinceReference - m_meta->at.sinceReference < static_cast<double>(sixHours.count()))
        co_return LaneTables(m_meta->lanes);  // a copy, not a move
    LaneTables lanes = co_await m_cache.call<LaneTables>(laneMetaTool, laneMetaArguments(), false, &parseLaneMeta, sixHours);
    // Must come before the next line, which uses both m_cache and m_meta of a fetcher that may
    // have been destroyed during the call.
    ensureAlive(context);
    // The age counts from the arrival of the answer, not from the request.
    m_meta = MetaCopy{m_cache.now(), lanes};
    co_return lanes;
}

}  // namespace tovlin::opgg
