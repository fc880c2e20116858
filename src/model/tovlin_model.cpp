// Construction: initial state, the stored games of the last account, the OP.GG refresh hook
// and the observers of the navigation properties.
#include "model/tovlin_model.h"

#include "model/champ_select.h"
#include "model/champion_page.h"
#include "model/client_connection.h"
#include "model/coach.h"
#include "model/gameflow.h"
#include "model/live_game.h"
#include "model/lobby_plan.h"
#include "model/matches_page.h"
#include "model/model_champ_select_reads.h"
#include "model/model_champion_reads.h"
#include "model/model_client_connection_reads.h"
#include "model/model_coach_reads.h"
#include "model/model_gameflow_reads.h"
#include "model/model_live_reads.h"
#include "model/model_lobby_reads.h"
#include "model/model_lookup_reads.h"
#include "model/model_matches_reads.h"
#include "model/model_navigation_reads.h"
#include "model/model_pick_build_reads.h"
#include "model/model_recordings_reads.h"
#include "model/model_static_data_reads.h"
#include "model/model_team_comparison_reads.h"
#include "model/navigation.h"
#include "model/model_stored_games_reads.h"
#include "model/navigation.h"
#include "model/pick_build.h"
#include "model/player_lookup.h"
#include "model/recordings.h"
#include "model/static_data.h"
#include "model/stored_games.h"
#include "model/team_comparison.h"

#include "recording/recording_folder.h"
#include "settings/app_settings.h"

#include <utility>

namespace tovlin::model {

// Wires the model together and takes it down again. The constructor makes the client connection
// first, then one bundle of shared services, then each feature right after the reads object it is
// given by reference, and last the observers and the OP.GG hook that call into those features. The
// accessors below forward to the feature that holds the value, so they need that feature to exist
// already. The destructor stops the running work while the features are still there.
TovlinModel::TovlinModel(settings::AppSettings& settings, opgg::OPGGClient& opgg, gamedata::DataDragon dataDragon,
                         DiscoverFunction discover, records::LiveClient liveClient,
                         std::optional<records::MatchStore> matchStore, QObject* parent)
    : QObject(parent),
      m_settings(settings),
      m_opgg(opgg),
      m_dataDragon(std::move(dataDragon)),
      m_liveClient(std::move(liveClient)),
      m_matchStore(std::move(matchStore)) {
    // Revealing and trashing stay inside the recordings folders (the chosen one, the default one
    // and the backup folder), read when called.
    functions = ModelFunctions::platformDefaults([this] {
        // The list has two folders, or three when a backup folder is set. It is built anew on each
        // call, so a changed setting takes effect without replacing the function.
        std::vector<QString> folders{recording::folderURL(m_settings.recordFolder()), recording::defaultFolder()};
        if (!m_settings.recordBackupFolder().isEmpty()) folders.push_back(m_settings.recordBackupFolder());
        return folders;
    }, [this] { return m_notices ? std::vector<QString>{*m_notices} : std::vector<QString>{}; });
    // The connection comes before the services because the bundle takes its client, and after
    // `functions` because it is handed them.
    m_connectionReads = clientConnectionReads(*this);
    m_connection = std::make_unique<ClientConnection>(m_hub, clock, timing, functions, std::move(discover),
                                                      *m_connectionReads);
    // This one bundle goes to every feature below, so they work on the same hub, settings, store
    // and client.
    const Services services{m_hub, clock, timing, m_settings, m_opgg, m_dataDragon, m_matchStore, m_connection->client()};
    // The reads object is stored in a member before the feature is made, since the feature gets a
    // reference to it. Keep each pair in this order and in the order of the members in the header:
    // members are destroyed in reverse, so a feature goes before its reads.
    m_gameflowReads = gameflowReads(*this);
    m_gameflow = std::make_unique<Gameflow>(services, *m_gameflowReads);
    m_staticDataReads = staticDataReads(*this);
    m_staticData = std::make_unique<StaticData>(services, *m_staticDataReads);
    m_champSelectReads = champSelectReads(*this);
    m_champSelect = std::make_unique<ChampSelect>(services, *m_champSelectReads);
    m_navigationReads = navigationReads(*this);
    m_navigation = std::make_unique<Navigation>(services, *m_navigationReads);
    m_storedReads = storedGamesReads(*this);
    m_storedGames = std::make_unique<StoredGames>(services, *m_storedReads);
    m_championReads = championPageReads(*this);
    m_championPage = std::make_unique<ChampionPage>(services, *m_championReads);
    m_lookupReads = playerLookupReads(*this);
    m_playerLookup = std::make_unique<PlayerLookup>(services, *m_lookupReads);
    m_lobbyReads = lobbyPlanReads(*this);
    m_lobbyPlan = std::make_unique<LobbyPlan>(services, *m_lobbyReads);
    m_matchesReads = matchesPageReads(*this);
    m_matchesPage = std::make_unique<MatchesPage>(services, *m_matchesReads);
    m_recordingsReads = recordingsReads(*this);
    m_recordings = std::make_unique<Recordings>(services, *m_recordingsReads);
    m_coachReads = coachReads(*this);
    m_coach = std::make_unique<Coach>(services, *m_coachReads);
    m_liveReads = liveGameReads(*this);
    // The live client is passed on its own, as the services do not carry it.
    m_liveGame = std::make_unique<LiveGame>(services, *m_liveReads, m_liveClient);
    m_pickBuildReads = pickBuildReads(*this);
    m_pickBuild = std::make_unique<PickBuild>(services, *m_pickBuildReads);
    m_teamComparisonReads = teamComparisonReads(*this);
    m_teamComparison = std::make_unique<TeamComparison>(services, *m_teamComparisonReads);
    // Runs once the features exist: it reads the current page and profile tab from the navigation
    // to have a first value to compare with.
    installObservers();
    // The hook holds the model weakly: a refresh after the model is gone does nothing.
    m_opgg.connect(&m_opgg, &opgg::OPGGClient::refreshed, this, [this] {
        // The match is taken when the signal arrives and travels with the task, so a refresh that
        // finishes late still refers to the match it began for.
        const std::shared_ptr<Match> m = heldMatch();
        TaskHandle::start(QStringLiteral("opgg-refreshed"), this,
                          [this, m](TaskContext) -> QCoro::Task<> { co_await m_pickBuild->opggRefreshed(m); });
    });
}

// The body runs before any member is destroyed, so the features can still be called here. The
// match's tasks, the profile load and the prefetch are stopped before the store writer is
// finished.
TovlinModel::~TovlinModel() {
    // Everything the model runs ends here; the tasks' owner watch cancels the rest.
    currentMatch().cancelAll();
    m_gameflow->profileTask().cancel();
    m_pickBuild->stopPrefetch();
    m_storedGames->writer().finish();
}

// Three ways to the one match that the champion select holds: this one to read, `currentMatch` to
// change it, and `heldMatch` to share ownership, which a coroutine needs to keep the match over a
// wait.
const Match& TovlinModel::current() const { return m_champSelect->match(); }

Match& TovlinModel::currentMatch() { return m_champSelect->edit(); }

std::shared_ptr<Match> TovlinModel::heldMatch() const { return m_champSelect->held(); }

// Returns a reference into the static data; code that waits should hold the shared pointer
// instead, as `restoreMatchup` does.
const gamedata::GameData& TovlinModel::gameData() const { return m_staticData->gameData(); }

const std::vector<client::RecentGame>& TovlinModel::recentGames() const { return matchesPage().recentGames(); }

std::int64_t TovlinModel::newestGameId() const { return matchesPage().newestGameId(); }


// The connections are kept in `m_observers` with the model. Each callback carries its own last
// seen value, which is why the lambdas are mutable.
void TovlinModel::installObservers() {
    // Each observer acts only when its value really changed since it last ran (an in-place
    // change notifies without one).
    m_observers.push_back(m_navigation->onPageChange([this, seen = m_navigation->page()]() mutable {
        // The exchange stores the new page and gives back the old one. Going from page A to B
        // compares A with B and carries on; a second notice on B compares B with B and returns.
        if (std::exchange(seen, m_navigation->page()) == m_navigation->page()) return;
        // What belonged to the page just left is dropped here: the typed player name, the coach's
        // message and the refused backup mark.
        m_playerLookup->setTyped(QString());
        m_coach->clearSaid();
        m_recordings->refuseBackup(false);
        // The opened game's view goes away with its page: it opens on its overview again.
        m_matchesPage->chooseDetailTab(MatchesView::DetailTab::overview);
    }));
    m_observers.push_back(m_navigation->onProfileTabChange([this, seen = m_navigation->profileTab()]() mutable {
        // Same comparison as for the page, with its own `seen`. A change of tab resets only the
        // opened game's view and leaves the typed name and the coach alone.
        if (std::exchange(seen, m_navigation->profileTab()) == m_navigation->profileTab()) return;
        m_matchesPage->chooseDetailTab(MatchesView::DetailTab::overview);
    }));
}

}  // namespace tovlin::model
