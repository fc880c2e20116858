// A read interface of the live game for its tests: answers from plain fields (the profile is
// the recorded game's player) and counts the operations of other features a read starts.
#pragma once

#include "model/live_game_reads.h"
#include "model/match.h"

#include <QString>

#include <memory>

namespace tovlin::model::test {

class LiveGameFields final : public LiveGameReads {
public:
    LiveGameFields(ChangeHub& hub, const gamedata::DataDragon& dragon)
        : hub(hub), current(std::make_shared<Match>(&hub)), data(dragon) {
        client::Profile own;
        own.gameName = QStringLiteral("Holmes");
        own.tagLine = QStringLiteral("LOCK");
        own.puuid = QStringLiteral("5f0b6e0c-3c1e-5d0a-9a5e-2d7f9f1c0a11");
        player = own;
    }

    [[nodiscard]] QString phase() const override { return phaseNow; }
    [[nodiscard]] std::optional<view::Step> phaseStep() const override { return view::Step::game; }
    [[nodiscard]] bool clientRunning() const override { return running; }
    [[nodiscard]] const gamedata::GameData& gameData() const override { return data; }
    [[nodiscard]] const std::optional<client::Profile>& profile() const override { return player; }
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
        if (adoptAs) pickNow = adoptAs;
        if (replaceOnAdopt) current = std::make_shared<Match>(&hub);
        co_return;
    }
    void kickBuildLoad(const std::shared_ptr<Match>&) override { ++kicks; }
    void scoutSeats(const std::shared_ptr<Match>&) override { ++seatUpdates; }
    // As the model does, the match is replaced.
    void forgetClientSession() override {
        ++forgets;
        current = std::make_shared<Match>(&hub);
    }

    ChangeHub& hub;
    std::shared_ptr<Match> current;
    gamedata::GameData data;
    QString phaseNow = QStringLiteral("InProgress");
    bool running = true;
    std::optional<bool> unsupportedNow = false;
    std::optional<client::Profile> player;
    std::optional<client::MyPick> pickNow;
    // The pick an adopted live champion becomes, when set.
    std::optional<client::MyPick> adoptAs;
    bool checked = false;
    bool replaceOnAdopt = false;
    std::optional<league::Build> buildNow;
    std::vector<scouting::PlayerCard> cards;
    std::vector<QString> adopted;
    int kicks = 0;
    // Seats made from the player list (each scouted once).
    int seatUpdates = 0;
    int forgets = 0;
};

}  // namespace tovlin::model::test
