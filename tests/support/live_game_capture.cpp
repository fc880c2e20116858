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

}  // namespace tovlin::test
