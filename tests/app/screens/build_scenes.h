// The preview scenes with the pick's build loaded from the OP.GG stand-in over the real Data
// Dragon files.
#pragma once

#include "scene_shots.h"

#include "model/champ_select.h"
#include "model/pick_build.h"
#include "model/tovlin_model.h"
#include "support/fixtures.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace tovlin::app {

// The scene's model once the pick's build has come from the OP.GG stand-in, then `change`d.
class BuildScenes : public Scenes {
protected:
    // The real Data Dragon champion, item, rune and spell files in place of the stand-in's small
    // ones, in both languages.
    void SetUp() override {
        Scenes::SetUp();
        for (const char* lang : {"en_US", "hu_HU"})
            for (const char* file : {"champion.json", "item.json", "runesReforged.json", "summoner.json", "champion/Ahri.json"}) {
                QString captured = QString::fromLatin1(file);
                captured.replace(QLatin1Char('/'), QLatin1Char('_'));
                QFile in(test::sharedDataPath(QStringLiteral("captures/ddragon/ddragon_16.16.1_en_US_") + captured));
                ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << in.fileName().toStdString();
                staticData.setAnswer(QStringLiteral("cdn/15.24.1/data/%1/%2").arg(QLatin1String(lang), QLatin1String(file)),
                                     test::HttpAnswer::json(in.readAll(), 200));
            }
    }
    using Change = std::function<void(model::Match&, model::TovlinModel&)>;
    // Makes `before`, waits for the pick's build from the OP.GG stand-in (unless `wait` is off),
    // then makes `change`.
    std::function<void(model::TovlinModel&)> loaded(Change change = {}, bool wait = true, Change before = {}) {
        return [this, change, wait, before](model::TovlinModel& m) {
            if (before) m.champSelect().stagePreview([&](model::Match& match) { before(match, m); });
            // The stand-ins answer over loopback in real time; the fake clock only creeps, so no
            // request times out on it meanwhile.
            for (int i = 0; wait && i < 1000 && !(m.current().build->has_value() && m.pickBuild().pickBuildDisplay()); ++i) {
                QTest::qWait(10);
                clock.advance(std::chrono::milliseconds(5));
            }
            if (wait) {
                EXPECT_TRUE(m.current().build->has_value())
                    << "no build from the stand-in: " << m.current().message->value_or(QString()).toStdString();
            }
            if (change) m.champSelect().stagePreview([&](model::Match& match) { change(match, m); });
        };
    }
};

}  // namespace tovlin::app
