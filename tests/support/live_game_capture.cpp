/*
 * Parses the recorded game once, then builds active player texts from copies of it with a few
 * fields changed.
 */
#include "support/live_game_capture.h"

#include "support/fixtures.h"

#include <QFile>

#include <gtest/gtest.h>

namespace tovlin::test {

const json::Json& capturedLiveGame() {
    static const json::Json game = [] {
        QFile file(sharedDataPath(
            QStringLiteral("captures/liveclient/liveclient_allgamedata_practicetool_riotid_era.json")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return json::Json::parse(file.readAll().toStdString());
    }();
    return game;
}

QByteArray activePlayerAt(int level, int q, int w, int e, double gold) {
    // Declared by value, so the edits below stay in this copy and the shared capture remains as
    // recorded for later callers.
    json::Json a = capturedLiveGame()["activePlayer"];
    a["level"] = level;
    a["abilities"]["Q"]["abilityLevel"] = q;
    a["abilities"]["W"]["abilityLevel"] = w;
    a["abilities"]["E"]["abilityLevel"] = e;
    a["currentGold"] = gold;
    return jsonText(a);
}

}  // namespace tovlin::test
