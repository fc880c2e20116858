// A read interface of the live game for its tests: answers from plain fields and counts the
// operations of other features a read starts.
#pragma once

#include "model/live_game_reads.h"
#include "model/match.h"

#include <memory>

namespace tovlin::model::test {

class LiveGameFields final : public LiveGameReads {
public:
    LiveGameFields(ChangeHub& hub, const gamedata::DataDragon& dragon)
        : hub(hub), current(std::make_shared<Match>(&hub)), data(dragon) {}

    [[nodiscard]] QString phase() const override { return phaseNow; }
    [[nodiscard]] std::optional<view::Step> phaseStep() const override { return view::Step::game; }
    [[nodiscard]] bool clientRunning() const override { return running; }
    [[nodiscard]] const gamedata::GameData& gameData() const override { return data; }
    [[nodiscard]] std::shared_ptr<Match> match() const override { return current; }
    [[nodiscard]] std::optional<bool> unsupported() const override { return unsupportedNow; }
    [[nodiscard]] std::optional<client::MyPick> pick() const override { return pickNow; }
    [[nodiscard]] bool liveChampionChecked() const override { return checked; }
    [[nodiscard]] bool startedInGame() const override { return false; }
    [[nodiscard]] const std::optional<league::Build>& build() const override { return buildNow; }
    [[nodiscard]] const std::vector<scouting::PlayerCard>& playerCards() const override { return cards; }
    [[nodiscard]] std::set<std::int64_t> draftBans() const override { return {}; }

    QCoro::Task<> adoptLiveChampion(QString key, std::optional<QString>) override {
        adopted.push_back(key);
        checked = true;
        if (replaceOnAdopt) current = std::make_shared<Match>(&hub);
        co_return;
    }
    void kickBuildLoad(const std::shared_ptr<Match>&) override { ++kicks; }
    void updateLiveSeats(const std::shared_ptr<Match>&) override { ++seatUpdates; }
    void startKillParticipation(const std::shared_ptr<Match>&) override { ++killReads; }
    void forgetClientSession() override { ++forgets; }

    ChangeHub& hub;
    std::shared_ptr<Match> current;
    gamedata::GameData data;
    QString phaseNow = QStringLiteral("InProgress");
    bool running = true;
    std::optional<bool> unsupportedNow = false;
    std::optional<client::MyPick> pickNow;
    bool checked = false;
    bool replaceOnAdopt = false;
    std::optional<league::Build> buildNow;
    std::vector<scouting::PlayerCard> cards;
    std::vector<QString> adopted;
    int kicks = 0;
    int seatUpdates = 0;
    int killReads = 0;
    int forgets = 0;
};

}  // namespace tovlin::model::test
