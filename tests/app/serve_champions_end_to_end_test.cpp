// "--serve" on the champions page against the Data Dragon and OP.GG stand-ins serving the real
// 16.16.1 files and OP.GG replies: the list from the champion file and the lane meta, Ahri's
// page once chosen, and the build and matchups tabs from her OP.GG analysis.
#include "peer_environment.h"
#include "serve_process.h"

#include "foundation/json_record.h"
#include "support/fake_mcp_server.h"
#include "support/fake_static_data.h"
#include "support/fixtures.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace tovlin::app {
namespace {

using json::Json;
using tovlin::test::FakeMcpServer;
using tovlin::test::FakeStaticData;
using tovlin::test::HttpAnswer;
using tovlin::test::ServeProcess;
using namespace std::chrono_literals;

QByteArray championsCaptureFile(const std::string& relative) {
    return tovlin::test::sharedData(QStringLiteral("captures/") + QString::fromStdString(relative));
}

struct ChampionsPeers {
    FakeStaticData staticData;
    FakeMcpServer mcp;

    ChampionsPeers() {
        staticData.setFile(QStringLiteral("api/versions.json"), R"(["16.16.1", "16.15.1"])");
        const QString data = QStringLiteral("cdn/16.16.1/data/en_US/");
        for (const char* name : {"champion", "item", "runesReforged", "summoner"})
            staticData.setFile(data + QString::fromLatin1(name) + QStringLiteral(".json"),
                               championsCaptureFile(std::string("ddragon/ddragon_16.16.1_en_US_") + name + ".json"));
        staticData.setFile(data + QStringLiteral("champion/Ahri.json"),
                           championsCaptureFile("ddragon/ddragon_16.16.1_en_US_champion_Ahri.json"));
        const QByteArray meta = championsCaptureFile("opgg/opgg_mcp_lol_list_lane_meta_champions_all_roles_2026-11.txt");
        const QByteArray analysis = championsCaptureFile("opgg/opgg_mcp_lol_get_champion_analysis_ahri_mid_full_2026-07.txt");
        mcp.onTool([meta, analysis](const Json& message) {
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

// The first served champions part for which `ok` holds, the last kept one included.
class ChampionsParts {
public:
    explicit ChampionsParts(ServeProcess& serve) : m_serve(serve) {}
    std::optional<Json> until(const std::function<bool(const Json&)>& ok, std::chrono::milliseconds within = 30s) {
        if (m_last && ok(*m_last)) return m_last;
        const auto deadline = std::chrono::steady_clock::now() + within;
        while (std::chrono::steady_clock::now() < deadline) {
            const auto line = m_serve.nextLine(1s);
            if (!line) continue;
            const auto value = json::parse(line->toStdString());
            if (!value || !value->is_object() || value->value("t", "") != "snapshot") continue;
            const Json& snapshot = value->at("snapshot");
            if (!snapshot.contains("champions")) continue;
            m_last = snapshot.at("champions");
            if (ok(*m_last)) return m_last;
        }
        return std::nullopt;
    }
    [[nodiscard]] std::string last() const { return m_last ? m_last->dump().substr(0, 2000) : "none"; }

private:
    ServeProcess& m_serve;
    std::optional<Json> m_last;
};

void championsCommand(ServeProcess& serve, Json fields) {
    fields["t"] = "command";
    serve.writeLine(QByteArray::fromStdString(fields.dump()));
}

std::size_t listedRows(const Json& champions) {
    std::size_t rows = 0;
    for (const Json& section : champions.at("list").at("sections")) rows += section.at("rows").size();
    return rows;
}

TEST(ServeChampions, TheListThenAhrisPageAndItsTabs) {
    ChampionsPeers peers;
    ServeProcess serve({QStringLiteral("--serve")}, peers.environment());
    ASSERT_TRUE(serve.started());
    ChampionsParts parts(serve);

    // The first opening shows the table of the recent lane; the list of every champion is
    // one view and one position away.
    championsCommand(serve, {{"do", "navigate"}, {"page", "champions"}});
    const auto table = parts.until([](const Json& c) { return c.at("list").contains("table"); });
    ASSERT_TRUE(table) << parts.last() << serve.errors().toStdString();
    championsCommand(serve, {{"do", "browse"}, {"key", "view"}, {"value", "list"}});
    championsCommand(serve, {{"do", "browse"}, {"key", "position"}, {"value", "all"}});
    const auto listed = parts.until([](const Json& c) { return listedRows(c) > 150; });
    ASSERT_TRUE(listed) << parts.last() << serve.errors().toStdString();
    EXPECT_TRUE(listed->contains("pending") != listed->contains("page"));

    championsCommand(serve, {{"do", "champion"}, {"champion", 103}});
    const auto page = parts.until([](const Json& c) {
        return c.contains("page") && c.at("page").value("id", 0) == 103 && !c.at("page").at("chips").empty();
    });
    ASSERT_TRUE(page) << parts.last() << serve.errors().toStdString();
    EXPECT_FALSE(page->contains("pending"));
    EXPECT_EQ(page->at("page").value("name", ""), "Ahri");
    EXPECT_EQ(page->at("page").value("tab", ""), "abilities");
    EXPECT_FALSE(page->at("page").at("abilities").empty());

    championsCommand(serve, {{"do", "championTab"}, {"value", "build"}});
    const auto build = parts.until([](const Json& c) { return c.contains("page") && c.at("page").contains("build"); });
    ASSERT_TRUE(build) << parts.last() << serve.errors().toStdString();
    EXPECT_TRUE(build->at("page").at("build").contains("build")) << "the build card";
    EXPECT_FALSE(build->at("page").contains("buildLoading"));

    championsCommand(serve, {{"do", "championTab"}, {"value", "matchups"}});
    const auto matchups =
        parts.until([](const Json& c) { return c.contains("page") && c.at("page").contains("matchups"); });
    ASSERT_TRUE(matchups) << parts.last() << serve.errors().toStdString();
    EXPECT_EQ(matchups->at("page").at("matchups").at("heads").size(), 2u);

    // The ranked page has no augments tab.
    championsCommand(serve, {{"do", "championTab"}, {"value", "augments"}});
    std::optional<std::string> refusal;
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
