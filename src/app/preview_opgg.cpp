/*
 * Plays an MCP server in process: the body of a POST is read as a JSON-RPC call, and a tool call
 * is mapped by its name and arguments to a fixture file whose text becomes the result.
 * opggTransport binds the run's flag, folder and gate, opggReply lets a champion analysis wait at
 * the gate, and answerNow then builds the reply without waiting. What is not covered ends in a
 * thrown Refused. No call order is enforced: a tool call is answered even without an earlier
 * "initialize".
 */
#include "app/preview_opgg.h"

#include "app/preview_fixtures.h"
#include "app/preview_source.h"

#include <array>

namespace tovlin::app::preview {

namespace {

constexpr const char* analysisTool = "lol_get_champion_analysis";

// A missing key and a value that is no string both give the empty text, so the comparisons in
// fixtureFile simply fail instead of throwing on a wrong type.
QString textOf(const json::Json& arguments, const char* key) {
    const auto value = member(arguments, key);
    return value && value->is_string() ? QString::fromStdString(value->get<std::string>()) : QString();
}

// The fields have to agree in count, order and spelling; the same four in another order give
// false, and the call ends as Refused. A change to the fields the client asks for therefore has to
// be made here too, together with a fixture of the new shape.
bool matchFieldsAsked(const json::Json& arguments) {
    static const std::array<const char*, 4> wanted = {
        "data.game_history[].game_type",
        "data.game_history[].participants[].{champion_id,items[],position,role_bound_item,spells[]}",
        "data.game_history[].participants[].rune.{primary_page_id,primary_rune_id,secondary_page_id}",
        "data.game_history[].participants[].stats.{result}",
    };
    const auto fields = member(arguments, "desired_output_fields");
    if (!fields || !fields->is_array() || fields->size() != wanted.size()) return false;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const json::Json& field = (*fields)[i];
        if (!field.is_string() || field.get<std::string>() != wanted[i]) return false;
    }
    return true;
}

std::optional<QString> fixtureFile(const QString& tool, const json::Json& arguments) {
    if (tool == QLatin1String(analysisTool)) {
        // The tier is tested before the champion, so "ZYRA support" asked with "master_plus" gets
        // this file and not zyra-support.txt.
        if (textOf(arguments, "tier") == QLatin1String("master_plus")) return QStringLiteral("ahri-mid-master.txt");
        const QString pair = textOf(arguments, "champion") + QLatin1Char(' ') + textOf(arguments, "position");
        if (pair == QLatin1String("ZYRA adc")) return QStringLiteral("zyra-adc.txt");
        if (pair == QLatin1String("ZYRA support")) return QStringLiteral("zyra-support.txt");
        if (pair == QLatin1String("KAISA adc")) return QStringLiteral("kaisa-adc.txt");
        // The fallback for every other pair: "KAISA support", or a call without champion and
        // position, gets this text too. An analysis is thus never refused for want of a mapping,
        // only by the flag or the gate.
        return QStringLiteral("ahri-mid.txt");
    }
    if (tool == QLatin1String("lol_list_lane_meta_champions")) return QStringLiteral("lane-meta.txt");
    // Any opponent other than "SYNDRA", a missing one included, gets the second guide.
    if (tool == QLatin1String("lol_get_lane_matchup_guide"))
        return textOf(arguments, "opponent_champion") == QLatin1String("SYNDRA")
                   ? QStringLiteral("matchup-ahri-syndra.json")
                   : QStringLiteral("matchup-ahri-yone.json");
    if (tool == QLatin1String("lol_get_champion_synergies")) return QStringLiteral("synergies-zyra-support-adc.txt");
    if (tool == QLatin1String("lol_list_aram_augments"))
        return textOf(arguments, "lang") == QLatin1String("hu_HU") ? QStringLiteral("aram-augments-ahri-hu.txt")
                                                                    : QStringLiteral("aram-augments-ahri-en.txt");
    if (tool == QLatin1String("lol_list_champion_leaderboard")) return QStringLiteral("otp-leaderboard-ahri.txt");
    if (tool == QLatin1String("lol_list_summoner_matches"))
        return matchFieldsAsked(arguments) ? std::optional<QString>(QStringLiteral("otp-matches-ahri.txt"))
                                           : std::nullopt;
    if (tool == QLatin1String("lol_get_summoner_profile")) {
        const QString name = textOf(arguments, "game_name");
        if (name == QLatin1String("Keresett") && textOf(arguments, "tag_line") == QLatin1String("MINTA"))
            return QStringLiteral("opgg-summoner-profile.txt");
        // A player the service does not know: an answer without a summoner.
        if (name == QLatin1String("Senki")) return QStringLiteral("opgg-summoner-unknown.txt");
        // Reached also by the first name with a different tag line. Nothing here means a refused
        // call, unlike the fixture above, which is a normal answer that holds no summoner.
        return std::nullopt;
    }
    return std::nullopt;
}

// Built outside the coroutine (pitfall: braced JSON in coroutine).
json::Json initializeResult(const json::Json& id) {
    return {{"jsonrpc", "2.0"}, {"id", id}, {"result", {{"protocolVersion", "2025-06-18"}}}};
}

json::Json toolResult(const json::Json& id, const QString& text) {
    // Made an array first, because an MCP tool result carries a list of content parts even when
    // there is just one.
    json::Json content = json::Json::array();
    content.push_back({{"type", "text"}, {"text", text.toStdString()}});
    return {{"jsonrpc", "2.0"}, {"id", id}, {"result", {{"content", std::move(content)}}}};
}

http::Reply answerNow(const http::Request& request, bool analyses, const QString& folder) {
    const QString path = Source::pathOf(request.url);
    // A missing body or broken JSON becomes an empty object. The method is then the empty text, no
    // branch below matches, and the request ends at the last throw.
    json::Json body = jsonObject(QString::fromUtf8(request.body.value_or(QByteArray())));
    const auto methodValue = member(body, "method");
    const QString method = methodValue && methodValue->is_string()
                               ? QString::fromStdString(methodValue->get<std::string>())
                               : QString();
    auto params = member(body, "params");
    // Replaced by an empty object so the reads below need no further test; a tool call without
    // parameters has the tool name "" and is refused.
    if (!params || !params->is_object()) params = json::Json::object();
    const auto idValue = member(body, "id");
    // The id is echoed in the type it came in, number or text, so the client can match the answer
    // to its call; 0 stands in when there is none.
    const json::Json id = idValue ? *idValue : json::Json(0);

    if (request.method != QByteArrayLiteral("POST")) throw Refused(QString::fromUtf8(request.method), path);
    if (method == QLatin1String("initialize")) return mcpReply(200, initializeResult(id), true);
    // A JSON-RPC notification gets no response object, hence a status without a body.
    if (method == QLatin1String("notifications/initialized")) return mcpReply(202, std::nullopt, false);
    if (method == QLatin1String("tools/call")) {
        const QString tool = textOf(*params, "name");
        // The refusal carries the JSON-RPC method and the tool name here, where the one for a
        // wrong HTTP method carries that method and the URL path.
        if (!analyses && tool == QLatin1String(analysisTool)) throw Refused(method, tool);
        auto arguments = member(*params, "arguments");
        if (!arguments || !arguments->is_object()) arguments = json::Json::object();
        const auto text = toolFixture(tool, *arguments, folder);
        // Only an uncovered call is refused. A covered call whose text came back empty still gets
        // status 200 with an empty text part.
        if (!text) throw Refused(method, tool);
        return mcpReply(200, toolResult(id, *text), false);
    }
    throw Refused(method, path);
}

// Looks into the body before answerNow parses it again, so that only champion analyses wait at the
// gate; the session opening and the other tools pass a held gate at once.
bool asksAnalysis(const http::Request& request) {
    const json::Json body = jsonObject(QString::fromUtf8(request.body.value_or(QByteArray())));
    const auto method = member(body, "method");
    if (!method || !method->is_string() || method->get<std::string>() != "tools/call") return false;
    const auto params = member(body, "params");
    return params && params->is_object() && textOf(*params, "name") == QLatin1String(analysisTool);
}

}  // namespace

std::optional<QString> toolFixture(const QString& tool, const json::Json& arguments, const QString& folder) {
    const auto file = fixtureFile(tool, arguments);
    if (!file) return std::nullopt;
    return fixtureText(*file, folder);
}

http::Reply mcpReply(int status, const std::optional<json::Json>& body, bool session) {
    http::Reply out;
    out.status = status;
    out.headers[QByteArrayLiteral("content-type")] = QByteArrayLiteral("application/json");
    if (session) out.headers[QByteArrayLiteral("mcp-session-id")] = QByteArrayLiteral("preview");
    if (body) out.body = QByteArray::fromStdString(json::dump(*body));
    return out;
}

QCoro::Task<http::Reply> opggReply(http::Request request, bool analyses, QString folder,
                                   std::shared_ptr<AnalysisGate> gate) {
    if (gate && asksAnalysis(request)) {
        co_await gate->wait.pass();
        // Read after the wait, so a run can hold an analysis, set `refused` and then release it,
        // and the waiting call is refused. The gate can only take the permission away: with
        // `analyses` already false, nothing here brings it back.
        if (gate->refused.load()) analyses = false;
    }
    co_return answerNow(request, analyses, folder);
}

http::Transport opggTransport(bool analyses, QString folder, std::shared_ptr<AnalysisGate> gate) {
    return [analyses, folder = std::move(folder), gate = std::move(gate)](http::Request request) {
        // Folder and gate go into each call as copies, so a reply that is still waiting does not
        // depend on the transport staying alive.
        return opggReply(std::move(request), analyses, folder, gate);
    };
}

}  // namespace tovlin::app::preview
