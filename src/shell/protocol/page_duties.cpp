#include "shell/protocol/page_duties.h"

#include "coach/challenge.h"
#include "foundation/json_record.h"
#include "model/champion_page.h"
#include "model/coach.h"
#include "model/gameflow.h"
#include "model/matches_page.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "model/player_lookup.h"
#include "model/recordings.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "shell/commands/dispatch_support.h"
#include "shell/builders/open_game_view.h"
#include "shell/builders/shown_recordings.h"
#include "shell/builders/shown_sections.h"
#include "shell/builders/snapshot_assembly.h"

#include <algorithm>

namespace tovlin::shell {

std::optional<QString> challengeKey(const model::TovlinModel& model, const view::ShownParts& shown) {
    if (model::phases::isGamePhase(model.gameflow().phase())) return std::nullopt;
    const bool lobby = model.navigation().page() == view::Page::live && shown.lobby && model.gameflow().profile().has_value();
    const bool coachPage = model.navigation().page() == view::Page::coach && shown.coach;
    if (!lobby && !coachPage && !model.matchesPage().progressShown()) return std::nullopt;
    // A challenge has no id of its own: all it holds names it.
    const std::optional<coach::Challenge> challenge = model.coach().challenge();
    const QString id = challenge ? QStringList{QString::fromUtf8(json::enumWord(challenge->area)),
                                               QString::number(challenge->target), QString::number(challenge->start)}
                                       .join(QLatin1Char(':'))
                                 : QStringLiteral("-1");
    return id + QLatin1Char('/') + QString::number(model.newestGameId());
}

PageDuties::PageDuties(model::TovlinModel& model) : m_model(model), m_lastAccessCheck(model.clock->now()) {}

bool PageDuties::accessRefused() const {
    return m_model.settings().recordGames() && m_model.recordings().recordPermitted() == std::optional<bool>(false);
}

Clock::Duration PageDuties::nextDue(Clock::Duration longest) const {
    Clock::Duration due = longest;
    if (accessRefused()) {
        const auto since = std::chrono::duration_cast<Clock::Duration>(m_model.clock->now() - m_lastAccessCheck);
        due = std::min(due, accessRecheck - since);
    }
    if (const std::optional<Clock::Duration> retry = m_model.championPage().retryDue()) due = std::min(due, *retry);
    return due;
}

void PageDuties::beforeBuild() {
    if (accessRefused()) {
        const Clock::TimePoint now = m_model.clock->now();
        if (now - m_lastAccessCheck >= accessRecheck) {
            m_lastAccessCheck = now;
            m_model.recordings().refreshRecordingAccess();
        }
    }
    m_model.navigation().takeRaise();
    // A game asked to open from elsewhere opens once the match list holds it.
    m_model.matchesPage().applyPendingOpenGame();
    // The LP chart's records, read again once a new one was kept or the account changed.
    if (m_model.navigation().page() == view::Page::profile) m_model.matchesPage().followLPKey();
}

void PageDuties::afterBuild(const view::ViewState&) {
    model::TovlinModel& m = m_model;
    // The search's suggestions of players looked up before, read each time the search appears.
    const bool search = profileSearchShown(m);
    if (search && !m_searchShown) {
        TaskHandle::start(QStringLiteral("lookup-kept"), &m, [&m](TaskContext) -> QCoro::Task<> {
            const model::ModelGuard alive(&m);
            if (!alive) co_return;
            QCoro::Task<> load = m.playerLookup().loadKept();  // pitfall: co_await temporary
            co_await std::move(load);
        });
    }
    m_searchShown = search;
    // The summary shows the ended game opened as soon as the history holds it.
    if (summaryShown(m) && !shownOpenGame(m)) m.matchesPage().openEndedGame();
    // A game due for analysis is analysed automatically at most once per run.
    if (const std::optional<std::int64_t> due = autoAnalysisTarget(m); due && m_analysed.insert(*due).second) {
        const std::optional<ShownOpenGame> shown = shownOpenGame(m);
        m.matchesPage().analyseOpenGame(shown ? shownGameRecording(m, *shown) : std::nullopt);
    }
    // A game opened for the matches tab stays "opened automatically" only while that tab shows.
    if (m.navigation().page() != view::Page::profile || m.navigation().profileTab() != model::ProfileTab::matches) {
        m.coach().setAutoGame(std::nullopt);
    }
    // The recordings list is read again whenever what it lists may have changed, while the
    // matches tab shows; leaving the tab stops the playback.
    model::Recordings& recordings = m_model.recordings();
    recordings.followRecordingsKey(matchesShown(m_model) ? std::optional(recordings.recordingsKey()) : std::nullopt);
}

void PageDuties::afterSnapshot(const view::ViewState&) {
    const view::ShownParts shown = view::shownParts(presenceInput(m_model));
    model::TovlinModel& m = m_model;

    followBuildPage();
    followProgress(shown);
    m.matchesPage().follow();
    m.championPage().follow(shown.champions);

    m.coach().follow(shown.coach);
}

void PageDuties::followBuildPage() {
    model::TovlinModel& m = m_model;
    const std::optional<client::MyPick>& pick = m.current().buildPick;
    model::ChampionPage& page = m.championPage();
    page.followBuild(pick && buildDetailWanted(m) ? std::optional(pick->championId) : std::nullopt,
                     buildHeaderShown(m) ? page.championSelectPosition() : std::nullopt);
}

void PageDuties::followProgress(const view::ShownParts& shown) {
    model::TovlinModel& m = m_model;
    m_challenge.update(challengeKey(m, shown), false, [&m](const QString&) {
        return TaskHandle::start(QStringLiteral("challenge-results"), &m, [&m](TaskContext context) {
            return m.coach().refreshChallengeResults(context);
        });
    });
}

SnapshotSender::Duties PageDuties::duties(Clock::Duration longest) {
    SnapshotSender::Duties d;
    d.nextDue = [this, longest] { return nextDue(longest); };
    d.beforeBuild = [this] { beforeBuild(); };
    d.afterBuild = [this](const view::ViewState& state) { afterBuild(state); };
    d.afterSnapshot = [this](const view::ViewState& state) { afterSnapshot(state); };
    return d;
}

}  // namespace tovlin::shell
