// One-trick builds: the leaderboard, five players' match lists at most five at a time, the
// aggregate, and its copies in memory and on disk.
#include "foundation/concurrent_map.h"
#include "foundation/log.h"
#include "opgg/opgg_client.h"

#include <QRegularExpression>

namespace tovlin::opgg {
namespace {

// Seconds in a day, 24 * 3600. The age tests use a strict less-than, so a copy exactly this old
// already counts as stale.
constexpr double otpMaxAge = 86400;

// The two requested fields are the halves of a Riot id, which is all the later match list calls
// need.
json::Json leaderboardArguments(const QString& champion, const QString& region) {
    json::Json args = json::Json::object();
    args["champion"] = champion.toStdString();
    args["region"] = region.toStdString();
    args["desired_output_fields"] = json::Json::array({"leaderboard[].summoner.{game_name,tagline}"});
    return args;
}

// Asks for 20 games per player, so five players give at most 100 games if the limit is kept,
// before otp::aggregate picks those of the champion and lane.
json::Json matchListArguments(const QString& gameName, const QString& tagLine, const QString& region) {
    json::Json args = json::Json::object();
    args["game_name"] = gameName.toStdString();
    args["tag_line"] = tagLine.toStdString();
    args["region"] = region.toStdString();
    args["lang"] = "en_US";
    args["limit"] = 20;
    args["desired_output_fields"] = json::Json::array({
        "data.game_history[].game_type",
        "data.game_history[].participants[].{champion_id,items[],position,role_bound_item,spells[]}",
        "data.game_history[].participants[].rune.{primary_page_id,primary_rune_id,secondary_page_id}",
        "data.game_history[].participants[].stats.{result}",
    });
    return args;
}

json::Json profileArguments(const QString& gameName, const QString& tagLine, const QString& region) {
    json::Json args = json::Json::object();
    args["game_name"] = gameName.toStdString();
    args["tag_line"] = tagLine.toStdString();
    args["region"] = region.toStdString();
    args["lang"] = "en_US";
    return args;
}

// The comparison is exact and case-sensitive, so "Top" or an empty text fails. A failure only
// keeps the result off the disk; the requests still go out.
bool laneWord(const QString& s) {
    for (const char* lane : {"top", "jungle", "mid", "adc", "support", "all"})
        if (s == QLatin1String(lane)) return true;
    return false;
}

bool regionCode(const QString& s) {
    // The anchored pattern has to cover the whole text: "euw1" passes, while an empty text, nine
    // characters or a slash do not.
    static const QRegularExpression code(QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9]{1,8}")));
    return code.match(s).hasMatch();
}

}  // namespace

// The texts are taken by value because the coroutine's frame must own them across the wait;
// references could dangle once the caller has moved on.
QCoro::Task<std::vector<otp::Game>> OPGGClient::otpGames(QString gameName, QString tagLine, QString region) {
    const QString text = co_await callTool(QStringLiteral("lol_list_summoner_matches"), matchListArguments(gameName, tagLine, region), true);
    co_return otp::gameHistory(text);
}

QCoro::Task<QString> OPGGClient::summonerProfile(QString gameName, QString tagLine, QString region) {
    co_return co_await callTool(QStringLiteral("lol_get_summoner_profile"), profileArguments(gameName, tagLine, region), true);
}

// The index travels with the answer, so the caller can put each list at its player's leaderboard
// position whatever order the answers have. Catching everything here keeps one failed list from
// ending the whole build.
QCoro::Task<std::pair<std::size_t, std::optional<std::vector<otp::Game>>>> OPGGClient::playerGames(std::size_t index, otp::RiotId player,
                                                                                                   QString region) {
    try {
        co_return std::pair{index, std::optional(co_await otpGames(player.name, player.tag, region))};
    } catch (...) {
        // callTool has logged the failure; the player contributes nothing.
    }
    co_return std::pair{index, std::optional<std::vector<otp::Game>>()};
}

QCoro::Task<otp::Result> OPGGClient::otp(ChampionKey champion, std::int64_t championId, QString position, QString region,
                                         otp::ItemKind kind, CancelToken cancel) {
    // The text "ahri" in "mid" for "euw" gives "ahri-mid-euw". championId and kind are not part of
    // the key, so calls for the same champion, lane and region must agree on them to share a copy.
    const QString key = champion.text() + QLatin1Char('-') + position + QLatin1Char('-') + region;
    if (auto it = m_otps.find(key); it != m_otps.end()) {
        if (now().sinceReference - it->second.at.sinceReference < otpMaxAge) co_return otp::Result(it->second.result);
        // Once erased, a stale memory copy cannot stand in if the requests below fail.
        m_otps.erase(it);
    }
    // Only plain words reach the file name.
    std::optional<QString> file;
    // The path is fixed before the first wait, so the whole call keeps the folder of the patch it
    // began with. If a check fails, the file stays absent and the disk is neither read nor
    // written.
    if (m_patch && plainKeyText(champion.text()) && laneWord(position) && regionCode(region))
        file = *m_patch + QStringLiteral("/otp-") + key + QStringLiteral(".json");

    // The failure is held here so that the disk fallback runs after the handler and can still
    // rethrow the original error.
    std::exception_ptr error;
    std::vector<otp::RiotId> players;
    try {
        const QString text =
            co_await callTool(QStringLiteral("lol_list_champion_leaderboard"), leaderboardArguments(champion.text(), region), true);
        players = otp::leaderboardPlayers(text, 5);
        // An empty leaderboard counts as a failure and so reaches the disk fallback. Without this,
        // zero lists out of zero players would pass the completeness test below and an empty
        // result would be kept for a day.
        if (players.empty()) throw OPGGError::parse(QStringLiteral("leaderboard"));
    } catch (...) {
        error = std::current_exception();
    }
    if (error) {
        if (file && m_disk) {
            // The file's age is measured against the system clock because its modification time
            // comes from the file system; the memory copy is measured with now().
            if (const auto when = m_disk->modified(*file); when && Date::now().sinceReference - Date::fromDateTime(*when).sinceReference < otpMaxAge) {
                // If the bytes cannot be read or decoded, control falls through to the rethrow. A
                // decoded copy is not put into m_otps, so the next call asks for the leaderboard
                // again.
                if (const auto bytes = m_disk->read(*file))
                    if (auto aggregate = json::tryDecode<otp::Aggregate>(json::parse(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size()))).value_or(json::Json())))
                        co_return otp::Result{std::move(*aggregate), {}};
            }
        }
        std::rethrow_exception(error);
    }

    std::vector<std::pair<std::size_t, otp::RiotId>> entries;
    for (std::size_t i = 0; i < players.size(); ++i) entries.emplace_back(i, players[i]);
    // Named first: captures of a lambda written inside a co_await expression are freed too early.
    auto fetchOne = [this, region](std::pair<std::size_t, otp::RiotId> entry) {
        return playerGames(entry.first, std::move(entry.second), region);
    };
    auto answers = co_await concurrentMap(std::move(entries), 5, std::move(fetchOne), cancel);
    // There is one slot per player, filled by index. A failed player keeps an empty list, so the
    // positions in the aggregate still point at the right names in countedPlayers.
    std::vector<std::vector<otp::Game>> lists(players.size());
    std::size_t arrived = 0;
    for (auto& [index, games] : answers) {
        // Only an absent list is a failure. A list that came back with no games counts as arrived.
        if (!games) continue;
        ++arrived;
        lists[index] = std::move(*games);
    }
    // Counts only the answers without a list. If a cancel leaves 3 answers for 5 players and one
    // of them has no list, arrived is 2 and failed is 1.
    const std::size_t failed = answers.size() - arrived;
    otp::Aggregate aggregate = otp::aggregate(lists, championId, position, kind);
    QString line = QStringLiteral("OTP build %1 %2 %3: %4 players, %5 games")
                       .arg(champion.text(), position, region)
                       .arg(aggregate.players)
                       .arg(aggregate.games);
    if (failed > 0) line += QStringLiteral(", %1 lists failed").arg(failed);
    log(line);
    otp::Result result{aggregate, otp::countedPlayers(aggregate, players)};
    // Both tests are needed: the first catches failed lists, the second catches players never
    // asked because of a cancel. With 3 good answers for 5 players failed is 0, but 3 differs from
    // 5 and nothing is stored.
    if (failed == 0 && arrived == players.size()) {
        m_otps.insert_or_assign(key, OtpCopy{now(), result});
        if (file && m_disk) m_disk->write(QByteArray::fromStdString(json::encodeText(aggregate)), *file);
    }
    co_return result;
}

}  // namespace tovlin::opgg
