/*
 * Builds the arguments for OP.GG's match list and summoner profile tools and sends them through
 * the shared session. The match list requests differ in the output fields they name. recentGames
 * turns its reply into games, while the other methods hand back the reply text as it came. Strings
 * are taken by value because these are coroutines: the frame then owns them across a suspension,
 * where a reference to a caller's string could dangle.
 */
#include "opgg/player_fetcher.h"

namespace tovlin::opgg {
namespace {

json::Json profileArguments(const QString& gameName, const QString& tagLine, const QString& region) {
    json::Json args = json::Json::object();
    args["game_name"] = gameName.toStdString();
    args["tag_line"] = tagLine.toStdString();
    args["region"] = region.toStdString();
    args["lang"] = "en_US";
    return args;
}

// The last 20 games with the given fields.
json::Json matchListArguments(const QString& gameName, const QString& tagLine, const QString& region,
                              std::initializer_list<const char*> fields) {
    json::Json args = profileArguments(gameName, tagLine, region);
    args["limit"] = 20;
    args["desired_output_fields"] = json::Json::array();
    for (const char* field : fields) args["desired_output_fields"].push_back(field);
    return args;
}

}  // namespace

QCoro::Task<std::vector<otp::Game>> PlayerFetcher::recentGames(QString gameName, QString tagLine, QString region) const {
    const json::Json args = matchListArguments(
        gameName, tagLine, region,
        {"data.game_history[].game_type",
         "data.game_history[].participants[].{champion_id,items[],position,role_bound_item,spells[]}",
         "data.game_history[].participants[].rune.{primary_page_id,primary_rune_id,secondary_page_id}",
         "data.game_history[].participants[].stats.{result}"});
    const QString text = co_await m_session->callTool(QStringLiteral("lol_list_summoner_matches"), args, true);
    co_return otp::gameHistory(text);
}

QCoro::Task<QString> PlayerFetcher::gamesWithTiers(QString gameName, QString tagLine, QString region) const {
    // OPGGProfile::parseMatchesTier reads exactly these fields, so the list and that parser have
    // to change together.
    const json::Json args = matchListArguments(
        gameName, tagLine, region,
        {"data.game_history[].average_tier_info.{division,tier}", "data.game_history[].game_type"});
    co_return co_await m_session->callTool(QStringLiteral("lol_list_summoner_matches"), args, true);
}

QCoro::Task<QString> PlayerFetcher::gamesWithSides(QString gameName, QString tagLine, QString region) const {
    // The tier fields match gamesWithTiers, so parseMatchesTier can read this reply too; the id
    // and team_key are what OPGGProfile::gameHistory needs.
    const json::Json args = matchListArguments(
        gameName, tagLine, region,
        {"data.game_history[].average_tier_info.{division,tier}", "data.game_history[].game_type",
         "data.game_history[].id", "data.game_history[].participants[].team_key"});
    co_return co_await m_session->callTool(QStringLiteral("lol_list_summoner_matches"), args, true);
}

QCoro::Task<QString> PlayerFetcher::summonerProfile(QString gameName, QString tagLine, QString region) const {
    // The temporary arguments live until the whole co_await expression ends, so they outlast the
    // suspended call.
    co_return co_await m_session->callTool(QStringLiteral("lol_get_summoner_profile"), profileArguments(gameName, tagLine, region), true);
}

}  // namespace tovlin::opgg
