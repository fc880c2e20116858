// A DataDragon pointed at the local fake services, with its cache in a private folder.
#pragma once

#include "support/fake_static_data.h"
#include "support/temp_dir.h"

#include "gamedata/data_dragon.h"

namespace tovlin::test {

// The second root is made by joining text, so the server's root has to end in a slash.
inline gamedata::ServiceRoots fakeRoots(const FakeStaticData& server) {
    return gamedata::ServiceRoots{server.root(), QUrl(server.root().toString() + QStringLiteral("cdragon/")),
                        QUrl(QStringLiteral("https://video.example/")), QUrl(QStringLiteral("https://site.example/"))};
}

struct StaticDataEnv {
    // Order matters: the initialiser of `dragon` uses the folder and the server, so both must be
    // declared before it.
    TempDir dir;
    FakeStaticData server;
    gamedata::DataDragon dragon{DiskCache(dir.file(QStringLiteral("caches/ddragon"))), gamedata::defaultFetch(),
                                fakeRoots(server)};

    StaticDataEnv() { server.serveFixtures(); }
    // Names the same folder the cache was given above; change both together.
    [[nodiscard]] QString cached(const QString& name) const { return dir.file(QStringLiteral("caches/ddragon/") + name); }
};

}  // namespace tovlin::test
