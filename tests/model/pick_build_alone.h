// The pick build on its own: the services bundle over stand-ins and a read interface that
// answers from plain fields, without the model. A test's fixture holds one and edits the
// fields (the match, the static data, the phase) before it calls the feature.
#pragma once

#include "model/feature_services.h"
#include "model/match.h"
#include "model/pick_build.h"
#include "model/pick_build_reads.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tovlin::model::test {

class PickBuildStandIn final : public PickBuildReads {
public:
    PickBuildStandIn(ChangeHub* hub, std::shared_ptr<const gamedata::GameData> data)
        : current(std::make_shared<Match>(hub)), data(std::move(data)) {}

    [[nodiscard]] std::shared_ptr<Match> match() const override { return current; }
    [[nodiscard]] QString phase() const override { return phaseNow; }
    [[nodiscard]] const ModelFunctions& functions() const override { return functionsNow; }
    [[nodiscard]] std::shared_ptr<const gamedata::GameData> gameData() const override { return data; }
    QCoro::Task<> loadGameData() override { co_return; }
    [[nodiscard]] const opgg::LaneTables& laneMeta() const override { return tables; }
    QCoro::Task<> refreshLaneMeta() override { co_return; }
    [[nodiscard]] std::optional<QString> region() const override { return regionNow; }
    [[nodiscard]] const std::optional<client::Profile>& profile() const override { return player; }
    [[nodiscard]] bool planShown() const override { return shown; }
    [[nodiscard]] bool hasSlots() const override { return slots; }
    [[nodiscard]] std::optional<client::MyPick> lobbyPick() const override { return lobbyPickNow; }
    [[nodiscard]] TaskHandle liveLoopTask() const override { return liveTask; }
    QCoro::Task<std::vector<records::MatchDetail>> loadPositionGames(QString, int) override { co_return {}; }

    std::shared_ptr<Match> current;
    std::shared_ptr<const gamedata::GameData> data;
    QString phaseNow;
    ModelFunctions functionsNow;
    opgg::LaneTables tables;
    std::optional<QString> regionNow;
    std::optional<client::Profile> player;
    bool shown = false;
    bool slots = false;
    std::optional<client::MyPick> lobbyPickNow;
    TaskHandle liveTask;
};

struct PickBuildAlone : FeatureServices {
    PickBuildAlone() : reads(&hub, std::make_shared<const gamedata::GameData>(staticData.dragon)), feature(services(), reads) {}

    [[nodiscard]] Match& match() { return *reads.current; }
    // Static data of the test's own making.
    void giveData(std::shared_ptr<const gamedata::GameData> data) { reads.data = std::move(data); }

    PickBuildStandIn reads;
    PickBuild feature;
};

}  // namespace tovlin::model::test
