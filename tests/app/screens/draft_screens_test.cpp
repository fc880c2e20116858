// The champion-select step of the preview scenes at the panel's three arrangements and its
// states: the ban turn, the pick turn with a hover, a locked pick, the swap notice.
#include "scene_shots.h"

#include "model/champ_select.h"
#include "model/gameflow.h"
#include "model/tovlin_model.h"

#include <gtest/gtest.h>

namespace tovlin::app {
namespace {

using preview::Scene;

// The window is the panel and the rail: the sizes below are the panel's.
constexpr int rail = 64;

bool inDraft(const model::TovlinModel& m) {
    return m.gameflow().phase() == QStringLiteral("ChampSelect") && m.current().session->has_value();
}

// The scene with every part of the draft at three panel widths of the wide body: the build
// area from 1856, the third middle block from 2236.
TEST_F(Scenes, DraftAtThreeWidths) {
    for (const int width : {1200, 1900, 2300}) {
        SCOPED_TRACE(width);
        const QSize size(width + rail, 900);
        check(QStringLiteral("draft-all-%1").arg(width), shoot(Scene::draftAll, inDraft, size), size);
        TearDown();
    }
}

TEST_F(Scenes, DraftBanTurn) {
    const QSize size(1900 + rail, 900);
    check(QStringLiteral("draft-ban"), shoot(Scene::draftBan, inDraft, size), size);
}

TEST_F(Scenes, DraftLockedPick) {
    const QSize size(1900 + rail, 900);
    check(QStringLiteral("draft-locked"), shoot(Scene::draftFull, inDraft, size), size);
}

}  // namespace
}  // namespace tovlin::app
