// The live game's reads of the model, answered by the model over its own state and the
// operations of its other features.
#include "model/model_live_reads.h"

#include "model/champ_select.h"
#include "model/client_connection.h"
#include "model/gameflow.h"
#include "model/navigation.h"
#include "model/tovlin_model.h"

#include <functional>
#include <utility>

namespace tovlin::model {

namespace {

// Answers the live game's questions from one model and passes its requests back to the model and
// to champion select. Two routes lead to the match: the field getters read through current(),
// while match() calls the function given at construction and yields a shared pointer. Both are
// followed anew on each call. The model is held by reference and must outlive this object.
class LiveAnswers final : public LiveGameReads {
public:
    LiveAnswers(TovlinModel& model, std::function<std::shared_ptr<Match>()> held)
        : m_model(model), m_held(std::move(held)) {}

    [[nodiscard]] QString phase() const override { return m_model.gameflow().phase(); }
    [[nodiscard]] std::optional<view::Step> phaseStep() const override { return m_model.navigation().phaseStep(); }
    [[nodiscard]] bool clientRunning() const override { return m_model.connection().running(); }
    [[nodiscard]] const gamedata::GameData& gameData() const override { return m_model.gameData(); }
    [[nodiscard]] const std::optional<client::Profile>& profile() const override { return m_model.gameflow().profile(); }

    [[nodiscard]] std::shared_ptr<Match> match() const override { return m_held(); }
    [[nodiscard]] std::optional<bool> unsupported() const override { return m_model.current().unsupported.get(); }
    [[nodiscard]] std::optional<client::MyPick> pick() const override { return m_model.current().pick.get(); }
    [[nodiscard]] bool liveChampionChecked() const override { return m_model.current().liveChampionChecked; }
    [[nodiscard]] bool startedInGame() const override { return m_model.current().startedInGame.get(); }
    [[nodiscard]] const std::optional<league::Build>& build() const override { return m_model.current().build.get(); }
    [[nodiscard]] const std::vector<scouting::PlayerCard>& playerCards() const override {
        return m_model.current().players.get();
    }
    // Merges both sides' bans into a new set, so a champion banned twice appears once: myBans 1, 2
    // and theirBans 2, 3 give 1, 2, 3. The result is a copy and does not follow later changes of
    // the marks.
    [[nodiscard]] std::set<std::int64_t> draftBans() const override {
        const Match::Marks& marks = m_model.current().marks.get();
        std::set<std::int64_t> banned(marks.myBans.begin(), marks.myBans.end());
        banned.insert(marks.theirBans.begin(), marks.theirBans.end());
        return banned;
    }

    QCoro::Task<> adoptLiveChampion(QString key, std::optional<QString> position) override {
        return m_model.adoptLiveChampion(std::move(key), std::move(position));
    }
    void kickBuildLoad(const std::shared_ptr<Match>& m) override { m_model.kickBuildLoad(m); }
    // Both calls take the match passed in, not current(), so the caller decides which match the
    // seats belong to.
    void scoutSeats(const std::shared_ptr<Match>& m) override {
        m_model.champSelect().scoutProfiles(m);
        m_model.champSelect().scoutMet(m);
    }
    void forgetClientSession() override { m_model.forgetClientSession(); }

private:
    TovlinModel& m_model;
    std::function<std::shared_ptr<Match>()> m_held;
};

}  // namespace

// The lambda captures the model by reference and asks for the held match on each use, so match()
// gives the one held at that time, not the one at construction.
std::unique_ptr<LiveGameReads> liveGameReads(TovlinModel& model) {
    return std::make_unique<LiveAnswers>(model, [&model] { return model.heldMatch(); });
}

}  // namespace tovlin::model
