// Matchup guides, synergies, ARAM augments and the lane meta through the cached tool call.
#include "opgg/opgg_client.h"

namespace tovlin::opgg {
namespace {

constexpr std::chrono::seconds day{86400};
constexpr std::chrono::seconds sixHours{21600};

// The order of the two champions matters: swapping them asks for the opposite side's guide.
json::Json matchupArguments(const QString& champion, const QString& opponent, const QString& position) {
    return json::Json{{"my_champion", champion.toStdString()},
                      {"opponent_champion", opponent.toStdString()},
                      {"position", position.toStdString()},
                      {"lang", "en_US"}};
}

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
    // array() keeps the single path a one-element list; assigning the string directly would send a
    // bare string.
    args["desired_output_fields"] = json::Json::array({"data.augments[].{id,name,desc,tier,popular}"});
    return args;
}

json::Json laneMetaArguments() { return json::Json{{"position", "all"}, {"lang", "en_US"}}; }

}  // namespace

// Callers asking for the same guide while it is being fetched wait on one task. m_matchups holds
// tasks only for that time; keeping answers longer is left to cachedCall.
QCoro::Task<Matchup> OPGGClient::matchupGuide(ChampionKey champion, ChampionKey opponent, QString position) {
    // The key has direction: A|B|mid and B|A|mid are separate requests.
    const QString key = champion.text() + QLatin1Char('|') + opponent.text() + QLatin1Char('|') + position;
    SharedTask<Matchup> task;
    if (auto it = m_matchups.find(key); it != m_matchups.end()) {
        task = it->second;
    } else {
        json::Json args = matchupArguments(champion.text(), opponent.text(), position);
        // `args` is captured by value, so the task does not depend on this coroutine's locals.
        task = SharedTask<Matchup>::start([this, args] {
            return cachedCall<Matchup>(matchupTool, args, true, &parseMatchup, day);
        });
        // Entered before the wait below; a caller arriving during it would otherwise start a
        // second fetch.
        m_matchups.insert_or_assign(key, task);
    }
    // The exception is held back so that the map entry is removed after a failure as well as after
    // a success.
    std::exception_ptr error;
    std::optional<Matchup> guide;
    try {
        guide = co_await task.result();
    } catch (...) {
        error = std::current_exception();
    }
    // Several waiters get here in turn. Once the first has erased the entry, a new request may
    // have stored a newer task under the same key, and the comparison keeps a late waiter from
    // erasing that one.
    if (auto it = m_matchups.find(key); it != m_matchups.end() && it->second == task) m_matchups.erase(it);
    if (error) std::rethrow_exception(error);
    // With no error stored, the assignment in the try block has completed, so `guide` holds a
    // value.
    co_return std::move(*guide);
}

QCoro::Task<std::vector<Synergy>> OPGGClient::synergies(ChampionKey champion, QString myPosition, QString synergyPosition) {
    co_return co_await cachedCall<std::vector<Synergy>>(QStringLiteral("lol_get_champion_synergies"),
                                                        synergyArguments(champion.text(), myPosition, synergyPosition), true,
                                                        &parseSynergies, day);
}

QCoro::Task<std::vector<AramAugment>> OPGGClient::augments(std::int64_t championId, QString lang, int limit) {
    // `limit` lives only in the parser and not in the arguments, so asking for 5 or 20 augments
    // sends the same request.
    std::function<std::vector<AramAugment>(const QString&)> parse = [limit](const QString& text) {
        return parseAugments(text, limit);
    };
    co_return co_await cachedCall<std::vector<AramAugment>>(QStringLiteral("lol_list_aram_augments"),
                                                            augmentArguments(championId, lang), true, std::move(parse), day);
}

QCoro::Task<LaneTables> OPGGClient::laneMeta() {
    // The copy serves while its age is below 21600 seconds: at 21599 it is returned, at 21600 the
    // tool is called again.
    if (m_meta && now().sinceReference - m_meta->at.sinceReference < static_cast<double>(sixHours.count())) co_return LaneTables(m_meta->lanes);  // a copy, not a move
    LaneTables lanes = co_await cachedCall<LaneTables>(QStringLiteral("lol_list_lane_meta_champions"), laneMetaArguments(), false,
                                                       &parseLaneMeta, sixHours);
    // Reached only after a successful call, so a failure leaves the previous copy and its time
    // unchanged.
    m_meta = MetaCopy{now(), lanes};
    co_return lanes;
}

}  // namespace tovlin::opgg
