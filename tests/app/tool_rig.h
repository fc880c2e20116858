// The tools against the loopback stand-ins: static data served from tests/fixtures/app/ddragon,
// an MCP server answering by tool name from a script, private cache folders, and the printed
// messages collected.
#pragma once

#include "app/tool_output.h"
#include "app/tool_services.h"

#include "support/coro_test.h"
#include "support/fake_mcp_server.h"
#include "support/fake_static_data.h"
#include "support/fixtures.h"
#include "support/temp_dir.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <string>

namespace tovlin::app::test {

using tovlin::test::FakeMcpServer;
using tovlin::test::HttpAnswer;

inline std::string appFixture(const char* name) {
    return tovlin::test::fixture(QStringLiteral("app/") + QString::fromUtf8(name)).toStdString();
}

struct ToolRig {
    // The result text of a call, or nothing for an error result.
    using Script = std::function<std::optional<std::string>(const std::string& tool, const json::Json& arguments)>;

    tovlin::test::TempDir dir;
    tovlin::test::FakeStaticData staticData;
    FakeMcpServer mcp;
    Script script;
    QStringList printed;

    explicit ToolRig(Script s = {}) : script(std::move(s)) {
        staticData.serveFolder(tovlin::test::fixturePath(QStringLiteral("app/ddragon")));
        mcp.onTool([this](const json::Json& m) {
            const std::string tool = m["params"]["name"];
            const auto text = script ? script(tool, m["params"]["arguments"]) : std::optional<std::string>();
            return FakeMcpServer::toolText(m["id"].get<std::int64_t>(), text.value_or("no such answer"), !text);
        });
    }

    [[nodiscard]] ToolServices services() const {
        gamedata::ServiceRoots roots = gamedata::ServiceRoots::standard();
        roots.ddragon = staticData.root();
        return ToolServices{gamedata::DataDragon(DiskCache(dir.file(QStringLiteral("ddragon"))), gamedata::defaultFetch(), roots),
                            DiskCache(dir.file(QStringLiteral("opgg"))), mcp.url()};
    }
    [[nodiscard]] Print print() {
        return [this](const QString& text) { printed << text; };
    }
    // Every printed message, split into lines.
    [[nodiscard]] QStringList lines() const { return printed.join(QLatin1Char('\n')).split(QLatin1Char('\n')); }

    [[nodiscard]] std::vector<json::Json> calls(const std::string& tool) const {
        std::vector<json::Json> out;
        for (const auto& c : mcp.toolCalls())
            if (c.message["params"]["name"] == tool) out.push_back(c.message["params"]["arguments"]);
        return out;
    }
};

}  // namespace tovlin::app::test
