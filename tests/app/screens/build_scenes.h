// The preview scenes with the pick's build loaded from the OP.GG stand-in over the real Data
// Dragon files.
#pragma once

#include "scene_shots.h"

#include "model/champ_select.h"
#include "model/pick_build.h"
#include "model/tovlin_model.h"

#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace tovlin::app {

// The scene's model once the pick's build has come from the OP.GG stand-in, then `change`d.
class BuildScenes : public Scenes {
protected:
    // The real Data Dragon files in place of the stand-in's small ones.
    void SetUp() override {
        Scenes::SetUp();
        serveCapturedGameFiles();
    }
    // Waits until `condition` holds: the stand-ins answer over loopback in real time; the fake
    // clock only creeps, so no request times out on it meanwhile.
    bool waitFor(const std::function<bool()>& condition) {
        for (int i = 0; i < 1000 && !condition(); ++i) {
            QTest::qWait(10);
            clock.advance(std::chrono::milliseconds(5));
        }
        return condition();
    }
    using Change = std::function<void(model::Match&, model::TovlinModel&)>;
    // Makes `before`, waits for the pick's build from the OP.GG stand-in (unless `wait` is off),
    // then makes `change`.
    std::function<void(model::TovlinModel&)> loaded(Change change = {}, bool wait = true, Change before = {}) {
        return [this, change, wait, before](model::TovlinModel& m) {
            if (before) m.champSelect().stagePreview([&](model::Match& match) { before(match, m); });
            if (wait) {
                (void)waitFor([&m] { return m.current().build->has_value() && m.pickBuild().pickBuildDisplay(); });
                EXPECT_TRUE(m.current().build->has_value())
                    << "no build from the stand-in: " << m.current().message->value_or(QString()).toStdString();
            }
            if (change) m.champSelect().stagePreview([&](model::Match& match) { change(match, m); });
        };
    }
};

}  // namespace tovlin::app
