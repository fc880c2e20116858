// The finishing touches of a preview scene: after the model has read the fake client once,
// each scene gets what the fixed answers alone cannot give it (the build step chosen, scouted
// sample players, the game end, a coach question, the pages-full state, a saved date and a
// synergy partner), at once or from a small task that waits for what it needs.
#pragma once

#include "app/preview_scene.h"
#include "foundation/cancel.h"
#include "foundation/clock.h"
#include "scouting/scout_cards.h"

#include <QCoroTask>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>

namespace tovlin::model {
class TovlinModel;
}

namespace tovlin::app::preview {

// The game id -> side map of the sample players.
[[nodiscard]] const std::map<QString, QString>& sampleSides();

struct SamplePlayer {
    QString name;  // the game name; the tag is "MINTA"
    opgg::OPGGProfile profile;
    std::map<QString, QString> sides;
    std::optional<scouting::players::Met> met;
};
// The own team of "draft-all", by champion-select cell.
[[nodiscard]] const std::map<std::int64_t, SamplePlayer>& draftPlayers();
// The players of "game", by game name.
[[nodiscard]] const std::map<QString, SamplePlayer>& gamePlayers();
// The key the model looks a sample player up under: the name, "#MINTA".
[[nodiscard]] QString sampleRiotId(const QString& name);

// How long and how often the follow-up waits look again.
struct StageWaits {
    Clock* clock = &Clock::system();
    Clock::Duration step{20};
    int checks = 500;
    CancelToken stop;  // ends the waits when cancelled (the model went away)
};

// Reads the fake client once (one tick) and stages the scene; the model is started after it.
QCoro::Task<> stage(model::TovlinModel& model, Scene scene, StageWaits waits = {});

// The follow-up bodies; `stage` starts them without waiting for them.
QCoro::Task<> stageCoach(model::TovlinModel& model, StageWaits waits);
QCoro::Task<> stageDraftFull(model::TovlinModel& model, StageWaits waits);
QCoro::Task<> stageDraftAll(model::TovlinModel& model, StageWaits waits);

}  // namespace tovlin::app::preview
