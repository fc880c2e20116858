// The central model: one observable object on the main thread that owns the feature objects
// (each with its private state, queries and operations), the services they share and every
// long-running task, and runs what crosses the features: the start-up, the phase handler, the
// session reads and the profile loads (one source file each, tovlin_model_<topic>.cpp).
//
// Every coroutine of the model runs under a task handle owned by the model and checks `alive`
// after each wait: nothing resumes into a destroyed model, and nothing written for a replaced
// `Match` lands in the new one (the match is held by shared pointer and compared by identity).
#pragma once

#include "client/lcu_client.h"
#include "foundation/l10n.h"
#include "foundation/observed.h"
#include "foundation/task.h"
#include "gamedata/data_dragon.h"
#include "gamedata/game_data.h"
#include "model/champion_row.h"
#include "model/match.h"
#include "model/model_functions.h"
#include "model/model_pages.h"
#include "model/model_timing.h"
#include "model/model_types.h"
#include "opgg/opgg_client.h"
#include "records/live_client.h"
#include "records/match_store.h"
#include "view/view_state_presence.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tovlin::settings {
class AppSettings;
}

namespace tovlin::model {

class ChampionPage;
class ChampionPageReads;
class PlayerLookup;
class PlayerLookupReads;
class LobbyPlan;
class LobbyPlanReads;
class MatchesPage;
class MatchesPageReads;
class Recordings;
class RecordingsReads;
class Coach;
class CoachReads;
class LiveGame;
class LiveGameReads;
class PickBuild;
class PickBuildReads;
class ChampSelect;
class ChampSelectReads;
class TeamComparison;
class TeamComparisonReads;
class Navigation;
class NavigationReads;
class StoredGames;
class StoredGamesReads;
class ClientConnection;
class ClientConnectionReads;
class StaticData;
class StaticDataReads;
class Gameflow;
class GameflowReads;

namespace test {
struct ModelSeam;
}

// Thrown out of a model coroutine that finds the model gone after a wait.
struct ModelGone : std::exception {
    [[nodiscard]] const char* what() const noexcept override { return "the model is gone"; }
};

class TovlinModel final : public QObject {
    Q_OBJECT
    // First member: every observed value below marks it, and it outlives them all.
    ChangeHub m_hub;

public:
    using DiscoverFunction = std::function<std::optional<client::LCUClient>()>;

    TovlinModel(settings::AppSettings& settings, opgg::OPGGClient& opgg, gamedata::DataDragon dataDragon,
                DiscoverFunction discover, records::LiveClient liveClient,
                std::optional<records::MatchStore> matchStore, QObject* parent = nullptr);
    ~TovlinModel() override;

    [[nodiscard]] ChangeHub& changeHub() { return m_hub; }
    [[nodiscard]] settings::AppSettings& settings() const { return m_settings; }
    [[nodiscard]] opgg::OPGGClient& opgg() const { return m_opgg; }
    [[nodiscard]] const gamedata::DataDragon& dataDragon() const { return m_dataDragon; }
    [[nodiscard]] const records::LiveClient& liveClient() const { return m_liveClient; }
    [[nodiscard]] const std::optional<records::MatchStore>& matchStore() const { return m_matchStore; }
    // The current match (never null); model code changes it through `currentMatch`.
    [[nodiscard]] const Match& current() const;
    // The static data, its loads and the champion lookups over it (static_data.h).
    [[nodiscard]] StaticData& staticData() { return *m_staticData; }
    [[nodiscard]] const StaticData& staticData() const { return *m_staticData; }
    // The static data's game data (never null).
    [[nodiscard]] const gamedata::GameData& gameData() const;
    // The champion page and champion browser (champion_page.h).
    [[nodiscard]] ChampionPage& championPage() { return *m_championPage; }
    [[nodiscard]] const ChampionPage& championPage() const { return *m_championPage; }
    // The player lookup (player_lookup.h).
    [[nodiscard]] PlayerLookup& playerLookup() { return *m_playerLookup; }
    [[nodiscard]] const PlayerLookup& playerLookup() const { return *m_playerLookup; }
    // The lobby, the pick lists and the ban list (lobby_plan.h).
    [[nodiscard]] LobbyPlan& lobbyPlan() { return *m_lobbyPlan; }
    [[nodiscard]] const LobbyPlan& lobbyPlan() const { return *m_lobbyPlan; }
    // The profile page's match list, open game, LP chart and progress tab (matches_page.h).
    [[nodiscard]] MatchesPage& matchesPage() { return *m_matchesPage; }
    [[nodiscard]] const MatchesPage& matchesPage() const { return *m_matchesPage; }
    // The recordings and their playback (recordings.h).
    [[nodiscard]] Recordings& recordings() { return *m_recordings; }
    [[nodiscard]] const Recordings& recordings() const { return *m_recordings; }
    // The coach (coach.h).
    [[nodiscard]] Coach& coach() { return *m_coach; }
    [[nodiscard]] const Coach& coach() const { return *m_coach; }
    // The running game (live_game.h).
    [[nodiscard]] LiveGame& liveGame() { return *m_liveGame; }
    [[nodiscard]] const LiveGame& liveGame() const { return *m_liveGame; }
    // The pick's build, its sources, the rune edit and the writes into the client (pick_build.h).
    [[nodiscard]] PickBuild& pickBuild() { return *m_pickBuild; }
    [[nodiscard]] const PickBuild& pickBuild() const { return *m_pickBuild; }
    // The champion select and the match that follows it (champ_select.h).
    [[nodiscard]] ChampSelect& champSelect() { return *m_champSelect; }
    [[nodiscard]] const ChampSelect& champSelect() const { return *m_champSelect; }
    // The pages, the panel's steps, the raise moments and the status lines (navigation.h).
    [[nodiscard]] Navigation& navigation() { return *m_navigation; }
    [[nodiscard]] const Navigation& navigation() const { return *m_navigation; }
    // The stored games, the LP records, the erase-all and the queued store writes (stored_games.h).
    [[nodiscard]] StoredGames& storedGames() { return *m_storedGames; }
    [[nodiscard]] const StoredGames& storedGames() const { return *m_storedGames; }
    // The League client connection, its poll loop and event stream (client_connection.h).
    [[nodiscard]] ClientConnection& connection() { return *m_connection; }
    [[nodiscard]] const ClientConnection& connection() const { return *m_connection; }
    // The team comparison of champion select and the team strip's read-outs (team_comparison.h).
    [[nodiscard]] TeamComparison& teamComparison() { return *m_teamComparison; }
    [[nodiscard]] const TeamComparison& teamComparison() const { return *m_teamComparison; }
    // The phase, the profile, the ready check, the queue, the meta lane and the game's end (gameflow.h).
    [[nodiscard]] Gameflow& gameflow() { return *m_gameflow; }
    [[nodiscard]] const Gameflow& gameflow() const { return *m_gameflow; }

    // ---- What the program around the model runs it with, set at start-up: whether the native
    // pieces run here (overlay, recorder, Discord, login item), whether the shell shows system
    // notices, whether a preview scene runs, THIRD_PARTY_NOTICES.md among the resources when
    // there is one; and the login item's state as the shell last reported it (none before).
    [[nodiscard]] bool nativeParts() const { return m_nativeParts.get(); }
    void setNativeParts(bool on) { m_nativeParts.set(on); }
    [[nodiscard]] bool shellNotices() const { return m_shellNotices; }
    void setShellNotices(bool on) { m_shellNotices = on; }
    [[nodiscard]] bool preview() const { return m_preview; }
    void setPreview(bool on) { m_preview = on; }
    [[nodiscard]] const std::optional<QString>& notices() const { return m_notices; }
    void setNotices(std::optional<QString> file) { m_notices = std::move(file); }
    [[nodiscard]] const std::optional<QString>& loginState() const { return m_loginState.get(); }
    void setLoginState(std::optional<QString> state) { m_loginState.set(std::move(state)); }

    // Replaceable functions and waits.
    ModelFunctions functions;
    ModelTiming timing;
    Clock* clock = &Clock::system();

    // ---- Start-up, settings reaction and warm-up (tovlin_model_start.cpp) ----
    void start();
    void settingsChanged();
    // The warm-up task's body; `context` ends its waits when the model goes.
    QCoro::Task<> warmUp(TaskContext context);

    // ---- The model's part of a tick, the profile and the presence (tovlin_model_tick.cpp) ----
    // What a tick does once the client gave its phase `next`.
    QCoro::Task<> tickPhase(QString next, client::LCUClient client);
    // What the model forgets when the client stops running.
    void clientStopped();
    // `context` is the profile task's own: a cancelled load stores nothing.
    QCoro::Task<> loadProfile(client::LCUClient client, TaskContext context = {});
    QCoro::Task<> reloadProfileAfterGame(client::LCUClient client, TaskContext context = {});

    // ---- Phase handler, session and game id reads, match reset (tovlin_model_phase.cpp,
    // tovlin_model_session_reads.cpp, tovlin_model_match_reset.cpp) ----
    void phaseChanged(const QString& newPhase);
    QCoro::Task<> readForPhase(QString phase, client::LCUClient client);
    void resetMatch();

    // ---- Feature state (tovlin_model_*.cpp) ----
    // The matches page's recent games (tovlin_model.cpp).
    [[nodiscard]] const std::vector<client::RecentGame>& recentGames() const;
    // The id of the newest recent game, 0 when there is none.
    [[nodiscard]] std::int64_t newestGameId() const;
    // Back to the lobby and replays (tovlin_model_back_to_lobby.cpp).
    QCoro::Task<bool> backToLobby();
    QCoro::Task<bool> playReplay(std::int64_t gameId, bool watch);

    // ---- The session forgotten when the game ended unseen (tovlin_model_hooks.cpp) ----
    void forgetClientSession();

    // ---- Forwarders to the features (model_team_comparison_reads.cpp, model_pick_build_reads.cpp) ----
    QCoro::Task<> compareTeams(std::shared_ptr<Match> m, TaskContext context);
    QCoro::Task<> adoptLiveChampion(QString key, std::optional<QString> position);
    void kickBuildLoad(const std::shared_ptr<Match>& m);

private:
    friend std::unique_ptr<LobbyPlanReads> lobbyPlanReads(TovlinModel& model);
    friend std::unique_ptr<LiveGameReads> liveGameReads(TovlinModel& model);
    friend std::unique_ptr<PickBuildReads> pickBuildReads(TovlinModel& model);
    friend std::unique_ptr<StoredGamesReads> storedGamesReads(TovlinModel& model);
    friend std::unique_ptr<TeamComparisonReads> teamComparisonReads(TovlinModel& model);
    friend struct test::ModelSeam;

    // The settings the settings reaction saw last.
    struct SeenSettings {
        Lang lang = Lang::en;
        bool pro = false;
        client::FlashKey flash = client::FlashKey::d;
    };

    // The current match, to change (never null), and its holder.
    [[nodiscard]] Match& currentMatch();
    [[nodiscard]] std::shared_ptr<Match> heldMatch() const;
    void installObservers();

    settings::AppSettings& m_settings;
    opgg::OPGGClient& m_opgg;
    gamedata::DataDragon m_dataDragon;
    records::LiveClient m_liveClient;
    std::optional<records::MatchStore> m_matchStore;
    std::vector<Connection> m_observers;
    std::optional<SeenSettings> m_seenSettings;
    // The connections of the settings reaction, made by the first start.
    std::vector<QMetaObject::Connection> m_settingsObservation;
    Observed<bool> m_nativeParts{&m_hub, true};
    bool m_shellNotices = false;
    Observed<std::optional<QString>> m_loginState{&m_hub};
    bool m_preview = false;
    std::optional<QString> m_notices;
    // Before the features: their services refer to its client.
    std::unique_ptr<ClientConnectionReads> m_connectionReads;
    std::unique_ptr<ClientConnection> m_connection;
    std::unique_ptr<GameflowReads> m_gameflowReads;
    std::unique_ptr<Gameflow> m_gameflow;
    // Before every other feature: they read the static data as they go.
    std::unique_ptr<StaticDataReads> m_staticDataReads;
    std::unique_ptr<StaticData> m_staticData;
    // First of the others: they may read the match as they go.
    std::unique_ptr<ChampSelectReads> m_champSelectReads;
    std::unique_ptr<ChampSelect> m_champSelect;
    std::unique_ptr<NavigationReads> m_navigationReads;
    std::unique_ptr<Navigation> m_navigation;
    // Before the features that write the store through it.
    std::unique_ptr<StoredGamesReads> m_storedReads;
    std::unique_ptr<StoredGames> m_storedGames;
    std::unique_ptr<ChampionPageReads> m_championReads;
    std::unique_ptr<ChampionPage> m_championPage;
    std::unique_ptr<PlayerLookupReads> m_lookupReads;
    std::unique_ptr<PlayerLookup> m_playerLookup;
    std::unique_ptr<LobbyPlanReads> m_lobbyReads;
    std::unique_ptr<LobbyPlan> m_lobbyPlan;
    std::unique_ptr<MatchesPageReads> m_matchesReads;
    std::unique_ptr<MatchesPage> m_matchesPage;
    std::unique_ptr<RecordingsReads> m_recordingsReads;
    std::unique_ptr<Recordings> m_recordings;
    std::unique_ptr<CoachReads> m_coachReads;
    std::unique_ptr<Coach> m_coach;
    std::unique_ptr<LiveGameReads> m_liveReads;
    std::unique_ptr<LiveGame> m_liveGame;
    std::unique_ptr<PickBuildReads> m_pickBuildReads;
    std::unique_ptr<PickBuild> m_pickBuild;
    std::unique_ptr<TeamComparisonReads> m_teamComparisonReads;
    std::unique_ptr<TeamComparison> m_teamComparison;
};

// True while `model` is alive; every model coroutine takes one at its start and checks it
// after each wait (ensure() throws ModelGone).
class ModelGuard {
public:
    explicit ModelGuard(TovlinModel* model) : m_model(model) {}
    explicit operator bool() const { return !m_model.isNull(); }
    void ensure() const {
        if (m_model.isNull()) throw ModelGone();
    }

private:
    QPointer<TovlinModel> m_model;
};

}  // namespace tovlin::model
