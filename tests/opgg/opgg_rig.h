// The OP.GG session, cache and fetchers on a private disk cache and a fake clock, talking to the loopback MCP stand-in
// whose answers come from a script of (tool, arguments) -> text.
#pragma once

#include "opgg/cache_key.h"
#include "opgg/build_fetcher.h"
#include "opgg/matchup_fetcher.h"
#include "opgg/mcp_session.h"
#include "opgg/meta_fetcher.h"
#include "opgg/one_trick_fetcher.h"
#include "opgg/player_fetcher.h"
#include "opgg/saved_builds.h"
#include "opgg/tool_cache.h"

#include "support/coro_test.h"
#include "support/fake_mcp_server.h"
#include "support/fixtures.h"
#include "support/temp_dir.h"

#include <QFile>

#include <functional>
#include <optional>
#include <string>

namespace tovlin::opgg::test {

using tovlin::test::FakeMcpServer;
using tovlin::test::HttpAnswer;
using tovlin::test::runTask;
using tovlin::test::spinUntil;

inline std::string fixtureText(const char* name) {
    return tovlin::test::fixture(QStringLiteral("opgg/") + QString::fromUtf8(name)).toStdString();
}

struct Rig {
    // Nothing: the tool answers with an error result.
    using Script = std::function<std::optional<std::string>(const std::string& tool, const json::Json& arguments)>;

    tovlin::test::TempDir dir;
    FakeMcpServer server;
    Date base = Date::now();  // copies the cache writes carry the real time
    double offset = 0;
    int delayMs = 0;
    Script script;
    McpSession session{server.url()};
    ToolCache cache{session, DiskCache(dir.path()), [this] { return Date{base.sinceReference + offset}; }};
    BuildFetcher builds{cache};
    SavedBuilds savedBuilds{cache};
    MatchupFetcher matchups{cache};
    MetaFetcher meta{cache};
    OneTrickFetcher oneTricks{cache};
    PlayerFetcher players{session};

    explicit Rig(Script s = {}) : script(std::move(s)) {
        cache.setPatch(QStringLiteral("15.12.1"));
        server.onTool([this](const json::Json& m) {
            const std::string tool = m["params"]["name"];
            const auto text = script ? script(tool, m["params"]["arguments"]) : std::optional<std::string>("ok");
            HttpAnswer a = FakeMcpServer::toolText(m["id"].get<std::int64_t>(), text.value_or("failed"), !text);
            a.delayMs = delayMs;
            return a;
        });
    }

    [[nodiscard]] std::vector<json::Json> calls(const std::string& tool) const {
        std::vector<json::Json> out;
        for (const auto& c : server.toolCalls())
            if (c.message["params"]["name"] == tool) out.push_back(c.message["params"]["arguments"]);
        return out;
    }

    // Writes a disk copy for the call, dated `age` seconds before the cache's clock.
    void writeCopy(const QString& folder, const QString& tool, const json::Json& arguments, const QByteArray& text, double age = 0) const {
        const QString relative = folder + QLatin1Char('/') + cacheKey(tool, arguments) + QStringLiteral(".txt");
        dir.write(relative, text);
        QFile f(dir.file(relative));
        f.open(QIODevice::ReadWrite);
        f.setFileTime(Date{base.sinceReference + offset - age}.toDateTime(), QFileDevice::FileModificationTime);
    }
};

// The task's error, or nothing when it succeeded.
template <class T>
QCoro::Task<std::optional<OPGGError>> failure(QCoro::Task<T> task) {
    try {
        (void)co_await std::move(task);
    } catch (const OPGGError& e) {
        co_return e;
    }
    co_return std::nullopt;
}

}  // namespace tovlin::opgg::test
