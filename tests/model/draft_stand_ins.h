// Champion-select data for the build-source, guide and team-comparison tests: champions with
// chosen class ratings, OP.GG answers per tool, and champion analyses with chosen counters and
// synergies in OP.GG's compact text.
#pragma once

#include "model/static_data_seam.h"
#include "model/tovlin_model.h"
#include "support/fake_mcp_server.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace tovlin::model::test {

// `name` is a bare pointer that isn't copied here, so pass a string literal or text that outlives
// the object.
struct DraftChampion {
    // Not explicit, so that a test can write `{24, "Jax"}` in the list given to `useChampions`;
    // the ratings left out are 0 and the tags empty.
    DraftChampion(int id, const char* name, int attack = 0, int defense = 0, int magic = 0, QStringList tags = {})
        : id(id), name(name), attack(attack), defense(defense), magic(magic), tags(std::move(tags)) {}
    int id = 0;
    const char* name = "";
    int attack = 0;
    int defense = 0;
    int magic = 0;
    QStringList tags;
};

// Fresh online data with these champions (alias, name and English name the same): no load of
// the static data starts while the test runs.
inline void useChampions(TovlinModel& model, std::initializer_list<DraftChampion> champions) {
    // Works on a copy of the model's present data, so items, runes and the rest stay as they were
    // and the model sees the change only through `setGameData` below.
    auto data = std::make_shared<gamedata::GameData>(model.gameData());
    data->version = QStringLiteral("16.1.1");
    data->online = true;
    // Without this the champions already loaded would remain beside the chosen ones. An id given
    // twice keeps its last entry.
    data->champions.clear();
    for (const DraftChampion& c : champions) {
        gamedata::GameData::Champion entry;
        entry.alias = entry.name = entry.english = QString::fromLatin1(c.name);
        // Filled by position: the tags come first, then attack, defense and magic.
        entry.info = gamedata::ChampionInfo{c.tags, c.attack, c.defense, c.magic};
        data->champions[c.id] = entry;
    }
    // Taken from the model's own clock, since a test may run on fake time that has nothing to do
    // with the system's.
    test::gameTried(model) = model.clock->now();
    test::setGameData(model, data);
}

// The answer text of a tool for its arguments; none answers with a tool error.
using ToolAnswer = std::function<std::optional<std::string>(const std::string& tool, const json::Json& arguments)>;

// The handler takes `answer` over and keeps it after this function returns, so whatever the
// callable captured by reference must live as long as the server may call it.
inline void serveTools(tovlin::test::FakeMcpServer& mcp, ToolAnswer answer) {
    mcp.onTool([answer = std::move(answer)](const json::Json& message) {
        const std::int64_t id = message["id"].get<std::int64_t>();
        const std::optional<std::string> text =
            answer(message["params"]["name"].get<std::string>(), message["params"]["arguments"]);
        // The reply carries the request's id so that the caller can match it. No text becomes
        // "failed" with the error flag set, while an empty string is still a successful answer.
        return tovlin::test::FakeMcpServer::toolText(id, text.value_or("failed"), !text);
    });
}

// Counts over the whole record of the server, so a test interested in one step compares the counts
// before and after it.
inline int callsOf(const tovlin::test::FakeMcpServer& mcp, const std::string& tool) {
    int n = 0;
    for (const auto& call : mcp.toolCalls())
        if (call.message["params"]["name"].get<std::string>() == tool) ++n;
    return n;
}

inline const std::string analysisTool = "lol_get_champion_analysis";
inline const std::string matchupTool = "lol_get_lane_matchup_guide";

// One partner in the synergies list; `position` is the partner's, while the analysed champion's
// own goes to `analysisText`.
struct AnalysisSynergy {
    int id = 0;
    const char* name = "";
    const char* position = "MID";  // OP.GG's position word
};

// A champion analysis in `position` (OP.GG's word, "MID") with these strong counters and
// synergies; 1000 games.
inline std::string analysisText(const char* position, const std::vector<league::Counter>& counters,
                                const std::vector<AnalysisSynergy>& synergies = {}) {
    // `%1` stands twice in this text, in the summary and in the counters, and the single `arg`
    // fills both. The opening `Data(` and the last list stay open for the parts added below.
    QString text = QStringLiteral("class Data: summary,strong_counters,runes,skills,combos\nData(Summary([Position(\"%1\","
                                  "Stats(1000,0.51,0.2,0.9,0.03,2.1,TierData(3,12,0,0)),[\"FIGHTER\"],[])]),StrongCounters(\"%1\",[],[")
                       .arg(QString::fromLatin1(position));
    QStringList listed;
    // Counter 24 "Jax" with 200 games, 110 wins and rate 0.55 becomes
    // `StrongCounter(24,"Jax",200,110,0.5,0.55,2.0)`. The rate is written as given, not worked out
    // from the wins, so the caller keeps them in agreement. A name must not hold a `%` with a
    // digit, which a later `arg` would replace.
    for (const league::Counter& c : counters)
        listed << QStringLiteral("StrongCounter(%1,\"%2\",%3,%4,0.5,%5,2.0)")
                      .arg(c.championId)
                      .arg(c.name)
                      .arg(c.games)
                      .arg(c.wins)
                      .arg(c.winRate);
    // The leading `])` closes the counters' list; with no counters the join is empty and the list
    // reads `[]`.
    text += listed.join(QLatin1Char(',')) +
            QStringLiteral("]),Runes(1,8000,\"Precision\",[8010,9111,9104,8299],[],8400,\"Resolve\",[8444,8242],[],"
                           "[5005,5008,5001],[],1000,510,0.3),Skills([\"Q\",\"E\",\"W\"])");
    // Without synergies the whole section is left out rather than written empty.
    if (!synergies.empty()) {
        QStringList rows;
        for (const AnalysisSynergy& s : synergies)
            rows << QStringLiteral("Top(1,\"x\",\"%1\",%2,\"%3\",\"%4\",1,0.5,1,1,0.55)")
                        .arg(QString::fromLatin1(position))
                        .arg(s.id)
                        .arg(QString::fromLatin1(s.name))
                        .arg(QString::fromLatin1(s.position));
        text += QStringLiteral(",Synergies(") + rows.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    // Closes the `Data(` of the first literal, so sections must be added before this point.
    return (text + QLatin1Char(')')).toStdString();
}

// A lane matchup guide whose counters are these (id, games, wins) and whose build against the
// opponent has `againstGames` games (none without).
inline std::string matchupText(const std::vector<std::tuple<int, int, int>>& counters, std::optional<int> againstGames,
                               const std::map<int, double>& gameLengths = {}) {
    json::Json data = json::Json::object();
    data["lane_advantage_champion"] = "";
    // Made an array at once, so that no counters give `[]` and not null; `lengths` below does the
    // same.
    json::Json rows = json::Json::array();
    for (const auto& [id, games, wins] : counters) {
        json::Json row;
        row["champion_id"] = id;
        // The name is made from the id, such as "c24" for 24, so a test can tell which row it
        // sees.
        row["champion_name"] = "c" + std::to_string(id);
        row["play"] = games;
        row["win"] = wins;
        rows.push_back(row);
    }
    data["counters"] = rows;
    json::Json lengths = json::Json::array();
    // The map is sorted by key, so the lengths come out in rising minutes whatever order the test
    // wrote them in.
    for (const auto& [minutes, rate] : gameLengths) {
        json::Json row;
        row["game_length"] = minutes;
        row["rate"] = rate;
        lengths.push_back(row);
    }
    data["game_lengths"] = lengths;
    // Tests for presence, not for a count above zero: 0 still writes a build with no games, while
    // `std::nullopt` leaves out both the "runes" and "summoner_spells" keys.
    if (againstGames) {
        json::Json rune;
        rune["primary_page_id"] = 8100;
        rune["secondary_page_id"] = 8200;
        rune["primary_rune_ids"] = json::Json::array({8112, 8139, 8138, 8135});
        rune["secondary_rune_ids"] = json::Json::array({8226, 8210});
        rune["stat_mod_ids"] = json::Json::array({5008, 5008, 5001});
        rune["play"] = *againstGames;
        // Whole-number division: 101 games give 50 wins. The spells below use the same counts, so
        // both halves of the build agree.
        rune["win"] = *againstGames / 2;
        rune["pick_rate"] = 0.4;
        data["runes"] = json::Json::array({rune});
        json::Json spells;
        spells["ids"] = json::Json::array({4, 14});
        spells["play"] = *againstGames;
        spells["win"] = *againstGames / 2;
        spells["pick_rate"] = 0.8;
        data["summoner_spells"] = json::Json::array({spells});
    }
    // The guide sits under a "data" key of the reply, not at its top level.
    json::Json reply;
    reply["data"] = data;
    return reply.dump();
}

}  // namespace tovlin::model::test
