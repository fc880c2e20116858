// "--serve" on the champions page against the Data Dragon and OP.GG stand-ins serving the real
// 16.16.1 files and OP.GG replies: the list from the champion file and the lane meta, Ahri's
// page once chosen, and the build and matchups tabs from her OP.GG analysis.
#include "peer_environment.h"
#include "served_snapshots.h"

#include "foundation/json_record.h"
#include "support/fake_mcp_server.h"
#include "support/fake_static_data.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tovlin::app {
namespace {

using json::Json;
using tovlin::test::FakeMcpServer;
using tovlin::test::FakeStaticData;
using tovlin::test::HttpAnswer;
using tovlin::test::ServeProcess;
using tovlin::test::ServedSnapshots;
using tovlin::test::sendCommand;
using namespace std::chrono_literals;

QByteArray championsCaptureFile(const std::string& relative) {
    return tovlin::test::sharedData(QStringLiteral("captures/") + QString::fromStdString(relative));
}

struct ChampionsPeers {
    FakeStaticData staticData;
    FakeMcpServer mcp;

    ChampionsPeers() {
        // Two versions are listed, but data files are set only under the first, so the page can
        // fill only if the program settles on that one.
        staticData.setFile(QStringLiteral("api/versions.json"), R"(["16.16.1", "16.15.1"])");
        const QString data = QStringLiteral("cdn/16.16.1/data/en_US/");
        // For "champion" this maps cdn/16.16.1/data/en_US/champion.json to the capture
        // ddragon_16.16.1_en_US_champion.json; the other three names follow the same pattern.
        for (const char* name : {"champion", "item", "runesReforged", "summoner"})
            staticData.setFile(data + QString::fromLatin1(name) + QStringLiteral(".json"),
                               championsCaptureFile(std::string("ddragon/ddragon_16.16.1_en_US_") + name + ".json"));
        // Ahri is the one champion with a file of her own here, so a test that opens another
        // champion's page must add that file first.
        staticData.setFile(data + QStringLiteral("champion/Ahri.json"),
                           championsCaptureFile("ddragon/ddragon_16.16.1_en_US_champion_Ahri.json"));
        const QByteArray meta = championsCaptureFile("opgg/opgg_mcp_lol_list_lane_meta_champions_all_roles_2026-11.txt");
        const QByteArray analysis = championsCaptureFile("opgg/opgg_mcp_lol_get_champion_analysis_ahri_mid_full_2026-07.txt");
        // The handler holds copies of both texts because it runs long after the constructor's
        // locals are gone. It chooses by tool name and ignores the arguments, so an analysis asked
        // for any champion or lane is answered with Ahri's.
        mcp.onTool([meta, analysis](const Json& message) {
            // The request's id goes back with the answer, which is how a JSON-RPC caller pairs the
            // two.
            const std::int64_t id = message["id"].get<std::int64_t>();
            const std::string tool = message["params"]["name"].get<std::string>();
            if (tool == "lol_list_lane_meta_champions") return FakeMcpServer::toolText(id, meta.toStdString());
            if (tool == "lol_get_champion_analysis") return FakeMcpServer::toolText(id, analysis.toStdString());
            return FakeMcpServer::toolText(id, "unknown tool", true);
        });
    }
    [[nodiscard]] QProcessEnvironment environment() const {
        QProcessEnvironment env;
        tovlin::test::pointAtStaticData(env, staticData);
        tovlin::test::pointAtOpgg(env, mcp.url());
        return env;
    }
};

// Adds the rows up over all sections, so the total does not depend on how the list is divided:
// sections of 100 and 70 rows give 170.
std::size_t listedRows(const Json& champions) {
    std::size_t rows = 0;
    for (const Json& section : champions.at("list").at("sections")) rows += section.at("rows").size();
    return rows;
}

// Each step waits for the state its command leads to before the next command goes out, so a failed
// assertion points at the step that stalled.
TEST(ServeChampions, TheListThenAhrisPageAndItsTabs) {
    ChampionsPeers peers;
    ServeProcess serve({QStringLiteral("--serve")}, peers.environment());
    ASSERT_TRUE(serve.started());
    ServedSnapshots snapshots(serve);

    // The first opening shows the table of the recent lane; the list of every champion is
    // one view and one position away.
    sendCommand(serve, {{"do", "navigate"}, {"page", "champions"}});
    const auto table = snapshots.part("champions", [](const Json& c) { return c.at("list").contains("table"); });
    ASSERT_TRUE(table) << snapshots.describe() << serve.errors().toStdString();
    sendCommand(serve, {{"do", "browse"}, {"key", "view"}, {"value", "list"}});
    sendCommand(serve, {{"do", "browse"}, {"key", "position"}, {"value", "all"}});
    // The bound is a floor, not the exact number of champions: 151 rows pass and 150 keep waiting.
    const auto listed = snapshots.part("champions", [](const Json& c) { return listedRows(c) > 150; });
    ASSERT_TRUE(listed) << snapshots.describe() << serve.errors().toStdString();
    EXPECT_TRUE(listed->contains("pending") != listed->contains("page"));

    sendCommand(serve, {{"do", "champion"}, {"champion", 103}});
    // A page that shows another champion, or whose chips are still empty, is passed over, so the
    // checks below read a filled page.
    const auto page = snapshots.part("champions", [](const Json& c) {
        return c.contains("page") && c.at("page").value("id", 0) == 103 && !c.at("page").at("chips").empty();
    });
    ASSERT_TRUE(page) << snapshots.describe() << serve.errors().toStdString();
    EXPECT_FALSE(page->contains("pending"));
    EXPECT_EQ(page->at("page").value("name", ""), "Ahri");
    // No tab has been asked for yet, so this is the tab a page opens on.
    EXPECT_EQ(page->at("page").value("tab", ""), "abilities");
    EXPECT_FALSE(page->at("page").at("abilities").empty());

    sendCommand(serve, {{"do", "championTab"}, {"value", "build"}});
    // The test for "page" comes first because at() throws on a missing key.
    const auto build = snapshots.part("champions", [](const Json& c) { return c.contains("page") && c.at("page").contains("build"); });
    ASSERT_TRUE(build) << snapshots.describe() << serve.errors().toStdString();
    EXPECT_TRUE(build->at("page").at("build").contains("build")) << "the build card";
    // The loading mark has to be gone from the same snapshot that brings the build.
    EXPECT_FALSE(build->at("page").contains("buildLoading"));

    sendCommand(serve, {{"do", "championTab"}, {"value", "matchups"}});
    const auto matchups =
        snapshots.part("champions", [](const Json& c) { return c.contains("page") && c.at("page").contains("matchups"); });
    ASSERT_TRUE(matchups) << snapshots.describe() << serve.errors().toStdString();
    EXPECT_EQ(matchups->at("page").at("matchups").at("heads").size(), 2u);

    // The ranked page has no augments tab.
    sendCommand(serve, {{"do", "championTab"}, {"value", "augments"}});
    // A refusal arrives as an error line and not as a snapshot, so the lines are read straight
    // from the process. If none comes, this stays empty and the comparison below fails.
    std::optional<std::string> refusal;
    // The ten seconds apply to each line, so snapshots arriving in between start the wait anew.
    while (const auto line = serve.nextLine(10s)) {
        const auto value = json::parse(line->toStdString());
        if (value && value->is_object() && value->value("t", "") == "error") {
            refusal = value->value("message", "");
            break;
        }
    }
    EXPECT_EQ(refusal, "championTab: not offered now");
    serve.closeInput();
    EXPECT_EQ(serve.waitForExit(), 0);
}

}  // namespace
}  // namespace tovlin::app
