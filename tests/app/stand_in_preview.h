// A preview scene's model over the static-data stand-in, its Data Dragon cache in a test folder.
#pragma once

#include "app/preview_model.h"
#include "support/fake_static_data.h"
#include "support/temp_dir.h"

namespace tovlin::test {

// Serves the stand-in's fixtures; nothing is started.
inline app::preview::PreviewServices standInPreview(app::preview::Scene scene, FakeStaticData& staticData,
                                                    const TempDir& dir, const app::preview::ModelOptions& options) {
    staticData.serveFixtures();
    gamedata::ServiceRoots roots;
    roots.ddragon = staticData.root();
    roots.cdragon = QUrl(staticData.root().toString() + QStringLiteral("cdragon/"));
    roots.abilityVideo = QUrl(staticData.root().toString() + QStringLiteral("videos/"));
    // The game's site is only linked, never fetched: its real https address, so that the links
    // to it are offered as the program offers them.
    roots.patchNotes = QUrl(QStringLiteral("https://www.leagueoflegends.com/"));
    return app::preview::makeModel(
        scene, gamedata::DataDragon(DiskCache(dir.file(QStringLiteral("ddragon"))), gamedata::defaultFetch(), roots),
        options);
}

}  // namespace tovlin::test
