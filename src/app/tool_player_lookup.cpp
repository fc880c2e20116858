/*
 * Looks up one player on OP.GG in two requests over one session. The profile comes first and is
 * printed as received, then as the parser reads it; the recent matches follow and give the
 * average-rank line. A malformed name, a failed request or a profile that cannot be parsed ends
 * the run at that point, with the lines printed so far left standing.
 */
#include "app/tool_player_lookup.h"

#include "opgg/player_fetcher.h"

namespace tovlin::app {
namespace {

// Asks for 20 matches and narrows the answer to the average tier and the game type, the fields
// named for the average-rank line.
json::Json matchesArguments(const RiotIdParts& id, const QString& region) {
    json::Json args = json::Json::object();
    args["game_name"] = id.gameName.toStdString();
    args["tag_line"] = id.tagLine.toStdString();
    args["region"] = region.toStdString();
    args["lang"] = "en_US";
    args["limit"] = 20;
    json::Json fields = json::Json::array();
    fields.push_back("data.game_history[].average_tier_info.{division,tier}");
    fields.push_back("data.game_history[].game_type");
    args["desired_output_fields"] = std::move(fields);
    return args;
}

// A rank reads like "GOLD II 54 LP, 30-25", the last part being wins and losses. Missing fields do
// not drop the line: the tier becomes "-", the division is left empty and the numbers become 0.
QString rankText(const std::optional<opgg::LeagueEntry>& rank) {
    if (!rank) return QStringLiteral("unranked");
    return rank->tier.value_or(QStringLiteral("-")) + QLatin1Char(' ') + rank->rank.value_or(QString()) + QLatin1Char(' ') +
           QString::number(rank->leaguePoints.value_or(0)) + QStringLiteral(" LP, ") + QString::number(rank->wins.value_or(0)) +
           QLatin1Char('-') + QString::number(rank->losses.value_or(0));
}

}  // namespace

// "A#B#C" gives "A" and "B#C", since the first "#" splits. "#TAG" and "Name#" give nothing.
std::optional<RiotIdParts> splitRiotId(const QString& player) {
    const qsizetype hash = player.indexOf(QLatin1Char('#'));
    if (hash < 0) return std::nullopt;
    RiotIdParts parts{player.left(hash), player.mid(hash + 1)};
    if (parts.gameName.isEmpty() || parts.tagLine.isEmpty()) return std::nullopt;
    return parts;
}

QString parsedProfileLine(const opgg::OPGGProfile& p) {
    return QStringLiteral("parsed: ") + rankText(p.rank) + QStringLiteral(" · ") + QString::number(p.rankedGames) +
           QStringLiteral(" ranked games · ") + QString::number(p.champions.size()) + QStringLiteral(" champions · pro: ") +
           p.pro.value_or(QStringLiteral("-"));
}

QString averageRankLine(const std::optional<opgg::LeagueEntry>& tier) {
    QString line = QStringLiteral("recent ranked solo/duo games' average rank: ");
    if (!tier) return line + QStringLiteral("none");
    return line + tier->tier.value_or(QStringLiteral("-")) + QLatin1Char(' ') + tier->rank.value_or(QString());
}

QCoro::Task<> playerLookup(PlayerLookupArguments a, ToolServices services, Print print) {
    const auto id = splitRiotId(a.player);
    if (!id) {
        print(QStringLiteral("usage: --player NAME#TAG REGION"));
        co_return;
    }
    const QString region = a.region.toUpper();
    // The fetcher is built on this session and the later tool call uses it directly. Being
    // declared first, the session is destroyed after the fetcher.
    opgg::McpSession session(services.opggEndpoint);
    const opgg::PlayerFetcher players(session);
    std::exception_ptr failure;
    QString text;
    try {
        text = co_await players.summonerProfile(id->gameName, id->tagLine, region);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        print(QStringLiteral("error: ") + failureDescription(failure));
        co_return;
    }
    // The raw text goes out before parsing, so it can be seen even when the parser gets nothing
    // from it.
    print(text);
    const auto profile = opgg::OPGGProfile::parseSummonerProfile(text);
    if (!profile) {
        print(QStringLiteral("parsed: nothing"));
        // Without a parsed profile the second request is not made.
        co_return;
    }
    print(parsedProfileLine(*profile));

    const json::Json arguments = matchesArguments(*id, region);
    QString matches;
    try {
        matches = co_await session.callTool(QStringLiteral("lol_list_summoner_matches"), arguments, true);
    } catch (...) {
        // An error here comes after the profile lines, which are already printed.
        failure = std::current_exception();
    }
    if (failure) {
        print(QStringLiteral("error: ") + failureDescription(failure));
        co_return;
    }
    print(averageRankLine(opgg::OPGGProfile::parseMatchesTier(matches)));
}

}  // namespace tovlin::app
