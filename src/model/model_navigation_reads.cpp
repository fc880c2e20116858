// The navigation's reads of the model, answered by the model over its own state and the
// queries of its other features.
#include "model/model_navigation_reads.h"

#include "model/champion_page.h"
#include "model/champion_rows.h"
#include "model/client_connection.h"
#include "model/gameflow.h"
#include "model/live_game.h"
#include "model/lobby_plan.h"
#include "model/pick_build.h"
#include "model/recordings.h"
#include "model/tovlin_model.h"

namespace tovlin::model {

namespace {

// Gathers what the navigation needs to choose and fill pages, drawing on gameflow, connection,
// lobby plan, live game, pick build, recordings and the champion page. Each getter asks the owning
// feature afresh, and several reduce a richer state to a flag, an id or a lane. The one action,
// openChampionsFirstTime, changes the champion page. The model is kept by reference and has to
// outlive this object.
class NavigationAnswers final : public NavigationReads {
public:
    explicit NavigationAnswers(TovlinModel& model) : m_model(model) {}

    [[nodiscard]] QString phase() const override { return m_model.gameflow().phase(); }
    [[nodiscard]] bool clientRunning() const override { return m_model.connection().running(); }
    [[nodiscard]] bool clientRefused() const override { return m_model.connection().peerRefused(); }
    [[nodiscard]] std::optional<Presence> presence() const override { return m_model.gameflow().presence(); }
    [[nodiscard]] const std::optional<client::Profile>& profile() const override { return m_model.gameflow().profile(); }
    [[nodiscard]] bool gameEnded() const override { return m_model.gameflow().gameEnd().has_value(); }
    [[nodiscard]] const gamedata::GameData& gameData() const override { return m_model.gameData(); }
    [[nodiscard]] const Match& match() const override { return m_model.current(); }

    [[nodiscard]] bool planShown() const override { return m_model.lobbyPlan().planShown(); }
    [[nodiscard]] bool hasSlots() const override { return m_model.lobbyPlan().hasSlots(); }
    [[nodiscard]] std::optional<client::MyPick> lobbyPick() const override { return m_model.lobbyPlan().lobbyPick(); }
    [[nodiscard]] std::optional<std::int64_t> pickListChoice() const override {
        return m_model.lobbyPlan().pickListChoice();
    }
    // Takes the first of the lobby lanes, which requires lobbyLanes() to give at least one entry,
    // since front() on an empty list is undefined. The lane is returned as a value of its own.
    [[nodiscard]] QString lobbyLane() const override { return m_model.lobbyPlan().lobbyLanes().front(); }

    // Gives 0 when the live game has no entry for the player; the name lookup runs only when there
    // is one, so callers have to treat 0 as no champion.
    [[nodiscard]] std::int64_t liveChampion() const override {
        const std::optional<records::LiveClient::Player>& me = m_model.liveGame().me();
        return me ? model::championIdNamed(m_model, *me) : 0;
    }
    // The champion comes from the caller but the cell is the player's own, taken from the current
    // match's marks on each call, so the answer follows a change of match.
    [[nodiscard]] std::int64_t shownSkin(std::int64_t championId) const override {
        return model::shownSkin(m_model, championId, m_model.current().marks->myCell, true);
    }
    [[nodiscard]] std::optional<BuildDisplay> pickBuildDisplay() const override {
        return m_model.pickBuild().pickBuildDisplay();
    }
    [[nodiscard]] std::optional<QString> recordingBlockedText() const override {
        return m_model.recordings().recordingBlockedText();
    }

    [[nodiscard]] bool championsOpened() const override { return m_model.championPage().opened(); }
    // Passes straight on without testing championsOpened(), so a caller that wants this to happen
    // once has to ask that first.
    void openChampionsFirstTime(const QString& recentLane) override {
        m_model.championPage().openFirstTime(recentLane);
    }

private:
    TovlinModel& m_model;
};

}  // namespace

std::unique_ptr<NavigationReads> navigationReads(TovlinModel& model) { return std::make_unique<NavigationAnswers>(model); }

}  // namespace tovlin::model
