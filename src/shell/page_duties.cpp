/*
 * Keeps the page data in step with what the snapshot shows. Each round has three steps: timed and
 * pending work before the view state is built, follow-ups after it, and the loads once the
 * snapshot is out. Most loads are driven by a key that names what is shown; a new key starts a
 * load, and no key means the data are not on show. Results go into the model, where a later round
 * picks them up. The tasks outlive the call that starts them, so they carry copies of their
 * inputs.
 */
#include "shell/page_duties.h"

#include "coach/challenge.h"
#include "foundation/json_record.h"
#include "model/phase_groups.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "shell/dispatch_support.h"
#include "shell/open_game_view.h"
#include "shell/shown_recordings.h"
#include "shell/shown_sections.h"
#include "shell/snapshot_assembly.h"

#include <algorithm>

namespace tovlin::shell {

namespace {

// A keyed load's task: one model operation awaited under the task's context.
TaskHandle startLoad(const QString& name, model::TovlinModel& m, QCoro::Task<> (model::TovlinModel::*load)(TaskContext)) {
    // The member pointer lets loads that need only the context share one starter; the context is
    // handed on to the load.
    return TaskHandle::start(name, &m, [&m, load](TaskContext context) { return (m.*load)(context); });
}

// These numbers are compared with the model's `championTab`, so they must change together with the
// tab order there.
constexpr int skinsTab = 2;
constexpr int matchupsTab = 3;
constexpr int augmentsTab = 5;
constexpr Clock::Duration guidePause{300};  // an opponent picked by hand waits this long

// The champion shown on a champion page open on that tab.
std::optional<std::int64_t> championOnTab(const model::TovlinModel& m, int tab) {
    // Leaving the page or the tab gives none, which takes the key away from the load that uses it.
    if (!championPageShown(m) || m.championTab.get() != tab) return std::nullopt;
    return m.shownChampion();
}

// "<id>@<en|hu>": a champion and the settings' language.
QString pageKey(const model::TovlinModel& model, std::int64_t championId) {
    // The language is part of the key, so switching it asks for the same champion again: 12 goes
    // from "12@en" to "12@hu".
    return QString::number(championId) + QLatin1Char('@') + langWord(model.settings().lang());
}

// The progress tab's key ("<lane>/<newest game>/<LP key>") while the profile page shows it.
std::optional<QString> progressKey(const model::TovlinModel& model) {
    if (!model.progressShown()) return std::nullopt;
    return model.matchesPageKey();
}

}  // namespace

// With 3 overviews kept, newest game 51, an open store and champion select running, the key ends
// in "/3/51/true/true". When champion select and the game are over the last word turns to "false",
// which is a new key even if no new game has arrived.
QString coachPageKey(const model::TovlinModel& model) {
    const std::int64_t newest = model.newestGameId();
    const QString& phase = model.phase.get();
    const bool busy = phase == model::phases::champSelect || model::phases::isGamePhase(phase);
    const auto word = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    return QStringList{model.coachPositionOrDefault(), QString::number(model.coachKept.get()), QString::number(newest),
                       word(model.matchStore().has_value()), word(busy)}
        .join(QLatin1Char('/'));
}

std::optional<QString> openExtrasKey(const model::TovlinModel& model) {
    const model::MatchesView& view = model.matchesView.get();
    if (!view.open || view.detailTab == model::MatchesView::DetailTab::overview) return std::nullopt;
    return QString::number(*view.open) + QLatin1Char('@') + langWord(model.settings().lang());
}

// A load still under way is not a reason to retry. Once it is done, the page held must match the
// ask in both champion and language: for an ask "12@en", a page for 12 in Hungarian gives "12@hu"
// and counts as missing.
bool askNeedsRetry(const model::TovlinModel& model, const PageAsk& ask) {
    if (!ask.done) return false;
    const std::optional<model::ChampionPageData>& page = model.championPage.get();
    return !page || QString::number(page->id) + QLatin1Char('@') + langWord(page->lang) != ask.key ||
           !page->detail.has_value();
}

// A key also exists without a challenge: with newest game 51 it is "-1/51". With one, the area
// word, target and start are joined by colons, so a change in any of them, or a newer game, gives
// a new key.
std::optional<QString> challengeKey(const model::TovlinModel& model, const view::ShownParts& shown) {
    if (model::phases::isGamePhase(model.phase.get())) return std::nullopt;
    const bool lobby = model.page.get() == view::Page::live && shown.lobby && model.profile->has_value();
    if (!lobby && !model.progressShown()) return std::nullopt;
    // A challenge has no id of its own: all it holds names it.
    const std::optional<coach::Challenge> challenge = model.challenge();
    const QString id = challenge ? QStringList{QString::fromUtf8(json::enumWord(challenge->area)),
                                               QString::number(challenge->target), QString::number(challenge->start)}
                                       .join(QLatin1Char(':'))
                                 : QStringLiteral("-1");
    return id + QLatin1Char('/') + QString::number(model.newestGameId());
}

PageDuties::PageDuties(model::TovlinModel& model) : m_model(model), m_lastAccessCheck(model.clock->now()) {}

// An answer not yet known is an empty optional and does not count as refused; it takes an explicit
// false while recording is switched on.
bool PageDuties::accessRefused() const {
    return m_model.settings().recordGames() && m_model.recordPermitted.get() == std::optional<bool>(false);
}

// The nearest deadline wins. With `longest` 5000 and an access check made 1500 ago, 2000 - 1500
// gives 500. An overdue duty gives zero or less, as the difference is not clamped.
Clock::Duration PageDuties::nextDue(Clock::Duration longest) const {
    Clock::Duration due = longest;
    if (accessRefused()) {
        const auto since = std::chrono::duration_cast<Clock::Duration>(m_model.clock->now() - m_lastAccessCheck);
        due = std::min(due, accessRecheck - since);
    }
    if (m_ask && askNeedsRetry(m_model, *m_ask)) {
        const auto since = std::chrono::duration_cast<Clock::Duration>(m_model.clock->now() - m_ask->at);
        due = std::min(due, m_model.timing.retryDelay - since);
    }
    return due;
}

// Runs before the view state is built, so that what these steps change in the model can show in
// the same snapshot.
void PageDuties::beforeBuild() {
    if (accessRefused()) {
        const Clock::TimePoint now = m_model.clock->now();
        if (now - m_lastAccessCheck >= accessRecheck) {
            // The time is noted whatever the check brings, so a lasting refusal is asked about
            // once per interval and not in each round.
            m_lastAccessCheck = now;
            m_model.refreshRecordingAccess();
        }
    }
    m_model.takeRaise();
    // A game asked to open from elsewhere opens once the match list holds it.
    m_model.applyPendingOpenGame();
    // The LP chart's records, read again once a new one was kept or the account changed.
    if (m_model.page.get() == view::Page::profile) m_model.followLPKey();
}

// Works from the model, not from the state passed in. The steps here may change the model again
// after the build, and such changes are left for a later snapshot.
void PageDuties::afterBuild(const view::ViewState&) {
    model::TovlinModel& m = m_model;
    // The search's suggestions of players looked up before, read each time the search appears.
    const bool search = profileSearchShown(m);
    // Acts on the change from hidden to shown. Without the remembered flag the kept players would
    // be read again in each round while the search is open.
    if (search && !m_searchShown) {
        TaskHandle::start(QStringLiteral("lookup-kept"), &m, [&m](TaskContext) -> QCoro::Task<> {
            const model::ModelGuard alive(&m);
            if (!alive) co_return;
            QCoro::Task<> load = m.loadLookupKept();  // pitfall: co_await temporary
            co_await std::move(load);
        });
    }
    m_searchShown = search;
    // The summary shows the ended game opened as soon as the history holds it.
    if (dispatch::summaryShown(m) && !shownOpenGame(m)) m.openEndedGame();
    // A game due for analysis is analysed automatically at most once per run.
    if (const std::optional<std::int64_t> due = autoAnalysisTarget(m); due && m_analysed.insert(*due).second)
        m.analyseOpenGame(std::nullopt);
    // A game opened for the matches tab stays "opened automatically" only while that tab shows.
    if (m.page.get() != view::Page::profile || m.profileTab.get() != model::ProfileTab::matches) {
        m.autoGameId.set(std::nullopt);
    }
    // The recordings list is read again whenever what it lists may have changed, while the
    // matches tab shows; leaving the tab stops the playback.
    m_model.followRecordingsKey(matchesShown(m_model) ? std::optional(m_model.recordingsKey()) : std::nullopt);
}

// The shown parts are worked out afresh from the model, because `afterBuild` may have changed it
// since the state was built. A failed page ask is dropped first, so that `followChampionPage`
// further down makes a new one in this same round.
void PageDuties::afterSnapshot(const view::ViewState&) {
    const view::ShownParts shown = view::shownParts(presenceInput(m_model));
    model::TovlinModel& m = m_model;

    // A champion page ask whose load came back without the page is made again after a while.
    if (m_ask && askNeedsRetry(m, *m_ask) && m.clock->now() - m_ask->at >= m.timing.retryDelay) m_ask.reset();

    followBuildPage();
    followProgress(shown);
    // The second argument of `update` tells whether the model already holds the result for the
    // key. The loads that pass false go by their key alone.
    m_extras.update(openExtrasKey(m), false, [&m](const QString&) {
        return startLoad(QStringLiteral("open-extras"), m, &model::TovlinModel::loadOpenExtras);
    });
    followChampionPage(shown);
    followChampionTabs(shown);

    const std::optional<QString> coachKey = shown.coach ? std::optional(coachPageKey(m)) : std::nullopt;
    // Read before `update`, which is given the new key; afterwards the old state could no longer
    // be told. It lets the open coach data be cleared once, in the round where the coach page goes
    // away.
    const bool hadKey = m_coach.key().has_value();
    m_coach.update(coachKey, false, [&m](const QString&) {
        return TaskHandle::start(QStringLiteral("coach-page"), &m, [&m](TaskContext) -> QCoro::Task<> {
            const model::ModelGuard alive(&m);
            if (!alive) co_return;
            QCoro::Task<> load = m.openCoach(m.coachPositionOrDefault());  // pitfall: co_await temporary
            co_await std::move(load);
        });
    });
    if (hadKey && !coachKey) m.coachOpen.set(std::nullopt);

    // This key is the bare champion id, so a change of language does not start the records load
    // again; the same holds for the skins below.
    m_records.update(championOnTab(m, matchupsTab), false, [&m](std::int64_t id) {
        return TaskHandle::start(QStringLiteral("champion-records"), &m,
                                 [&m, id](TaskContext context) { return m.loadChampionRecords(id, context); });
    });
    m_skins.update(championOnTab(m, skinsTab), false, [&m](std::int64_t id) {
        return TaskHandle::start(QStringLiteral("champion-skins"), &m,
                                 [&m, id](TaskContext context) { return m.loadChampionInventory(id, context); });
    });
}

void PageDuties::followBuildPage() {
    model::TovlinModel& m = m_model;
    // The build pick's detail; while no build shows for a build pick the last key stays.
    if (const std::optional<client::MyPick>& pick = m.current().buildPick; pick && buildShown(m)) {
        // The id is copied because `pick` refers into the current match, which can change while
        // the load runs.
        const std::int64_t id = pick->championId;
        m_buildDetail.update(std::optional(pageKey(m, id)), false, [&m, id](const QString&) {
            return TaskHandle::start(QStringLiteral("build-detail"), &m,
                                     [&m, id](TaskContext context) { return m.loadBuildDetail(id, context); });
        });
    }
    // Unlike the detail above, this key is passed on as none when the header is hidden, so showing
    // the header again counts as a new key.
    const std::optional<QString> lane = buildHeaderShown(m) ? m.championSelectPosition() : std::nullopt;
    m_buildKept.update(lane, false, [&m](const QString& position) {
        return TaskHandle::start(QStringLiteral("build-kept"), &m, [&m, position](TaskContext context) {
            return m.loadBuildKept(position, context);
        });
    });
}

// The challenge results go through a keyed load, whereas the progress task is steered by hand,
// since its key lives in the model and not in this object.
void PageDuties::followProgress(const view::ShownParts& shown) {
    model::TovlinModel& m = m_model;
    m_challenge.update(challengeKey(m, shown), false, [&m](const QString&) {
        return startLoad(QStringLiteral("challenge-results"), m, &model::TovlinModel::refreshChallengeResults);
    });
    // The progress data follow their key in the matches view, so a kept result is not read again.
    const std::optional<QString> key = progressKey(m);
    const std::optional<QString>& at = m.matchesView->progressAt;
    if (key && key != at) {
        // The key is recorded before the load starts. Later rounds then find it equal and leave
        // the running task alone, instead of cancelling and restarting it.
        m.matchesView.mutate([&](model::MatchesView& v) { v.progressAt = key; });
        m_progressTask.cancel();
        const QString lane = m.shownProgressLane();
        m_progressTask = TaskHandle::start(QStringLiteral("progress"), &m, [&m, lane](TaskContext context) {
            return m.computeProgress(lane, context);
        });
    } else if (!key && at) {
        // Forgetting the key makes the next visit to the tab compute the progress again. A task
        // still running is not cancelled here.
        m.matchesView.mutate([](model::MatchesView& v) { v.progressAt.reset(); });
    }
}

// Keeps one ask at a time. The same key in the next round does nothing, whether the load is
// running or finished; another champion or language replaces the ask and cancels the older load.
// Leaving the page keeps the ask, so coming back to the same champion does not load it twice
// unless the retry in `afterSnapshot` has dropped it.
void PageDuties::followChampionPage(const view::ShownParts& shown) {
    model::TovlinModel& m = m_model;
    const std::optional<std::int64_t> champion = shown.champions ? m.shownChampion() : std::nullopt;
    if (champion) {
        const QString key = pageKey(m, *champion);
        if (!m_ask || m_ask->key != key) {
            // With no champion chosen yet, the one shown by default is made the choice, so the
            // page does not move to another while its data load.
            if (!m.champion.get()) m.champion.set(champion);
            // A new object is made instead of changing the old one. A cancelled load that still
            // finishes then marks its own ask done and not this one.
            m_ask = std::make_shared<PageAsk>(PageAsk{key, m.clock->now(), false});
            m_pageTask.cancel();
            const std::int64_t id = *champion;
            m_pageTask = TaskHandle::start(QStringLiteral("champion-page"), &m,
                                           [&m, id, ask = m_ask](TaskContext context) -> QCoro::Task<> {
                                               QCoro::Task<> load = m.loadChampionPage(id, context);  // pitfall: co_await temporary
                                               co_await std::move(load);
                                               // Set whenever the load returns, also when it
                                               // brought no page; `askNeedsRetry` tells the two
                                               // apart by looking at the model.
                                               ask->done = true;
                                           });
        }
    }
    // Off the champions page the failed loads are forgotten, so coming back asks again.
    if (!shown.champions) {
        m.forgetFailedChampionLoads();
        m.championSkin.set(std::nullopt);
    }
}

// Each of the four loads gets a key and a test of whether the model already holds a result for it.
// The guide builds on the page's build, so it is started only when that build is there.
void PageDuties::followChampionTabs(const view::ShownParts& shown) {
    model::TovlinModel& m = m_model;
    const std::optional<std::int64_t> champion = m.shownChampion();

    const std::optional<QString> buildKey = shown.champions ? m.championBuildKey() : std::nullopt;
    const auto& built = m.championBuilt.get();
    // A build kept in the model under the same key counts as held.
    m_built.update(buildKey, built && built->key == buildKey, [&](const QString& key) {
        const std::optional<QString> lane = champion ? m.championBuildLane(*champion) : std::nullopt;
        // Without a champion or a lane there is nothing to load, and an empty handle is returned
        // in place of a task.
        if (!champion || !lane) return TaskHandle();
        const std::int64_t id = *champion;
        return TaskHandle::start(QStringLiteral("champion-build"), &m, [&m, key, id, lane = *lane](TaskContext context) {
            return m.loadChampionPageBuild(key, id, lane, context);
        });
    });

    const std::optional<QString> guideKey = shown.champions ? m.championGuideKey() : std::nullopt;
    const auto& guide = m.championGuide.get();
    m_guide.update(guideKey, guide && guide->key == guideKey, [&](const QString& key) {
        const auto build = m.championPageBuild();
        const std::optional<league::Counter> opponent = m.chosenMatchup();
        if (!build || !opponent || !champion) return TaskHandle();
        // Taken when the task starts, so the counters are filed under the build the guide was
        // asked for, even if another build has replaced it by the time the answer comes.
        const QString builtKey = m.championBuilt.get()->key;
        const bool byHand = m.championOpponent->has_value();
        return TaskHandle::start(
            QStringLiteral("matchup-guide"), &m,
            [&m, key, builtKey, byHand, id = *champion, opponent = *opponent,
             build = build->first](TaskContext context) -> QCoro::Task<> {
                const model::ModelGuard alive(&m);
                // Quick changes of the opponent cost one load: a newer one cancels the pause.
                if (byHand) {
                    // The pause yields false when it did not run to its end, and then nothing is
                    // requested. An opponent that was not picked by hand skips the pause.
                    QCoro::Task<bool> pause = sleepFor(guidePause, context.token(), *m.clock);  // pitfall: co_await temporary
                    if (!co_await std::move(pause)) co_return;
                }
                // Checked again after each wait: the model may have been destroyed, or a newer key
                // may have cancelled this task. The guide load is not given the context, so a late
                // answer has to be dropped here.
                if (!alive || !context.alive()) co_return;
                auto load = m.loadMatchupGuide(id, opponent, build);  // pitfall: co_await temporary
                auto result = co_await std::move(load);
                if (!alive || !context.alive()) co_return;
                // Must come before the move below, which empties `result`. A guide without
                // counters leaves the earlier table in place.
                if (result && !result->first.counters.empty()) {
                    m.championGuideTable.set(model::TovlinModel::KeyedCounters{builtKey, result->first.counters});
                }
                // Stored even when the load gave no guide. The key then matches in the next round,
                // so a missing guide is not requested over and over.
                m.championGuide.set(model::TovlinModel::KeyedGuide{key, std::move(result)});
            });
    });

    const std::optional<QString> partnersKey = shown.champions ? m.championPartnersKey() : std::nullopt;
    const auto& partners = m.championPartners.get();
    // Follows the pattern of the guide: the result is kept with its key, also when it is empty,
    // and that key decides whether it is held.
    m_partners.update(partnersKey, partners && partners->key == partnersKey, [&](const QString& key) {
        const auto entry = champion ? m.championLaneEntry(*champion) : std::nullopt;
        if (!champion || !entry) return TaskHandle();
        const QString lane = entry->first;
        const QString partner = m.championPartnerLane(lane);
        return TaskHandle::start(QStringLiteral("champion-partners"), &m,
                                 [&m, key, id = *champion, lane, partner](TaskContext context) -> QCoro::Task<> {
                                     const model::ModelGuard alive(&m);
                                     auto load = m.loadSynergies(id, lane, partner);  // pitfall: co_await temporary
                                     auto result = co_await std::move(load);
                                     // An answer for a champion or lane no longer shown must not
                                     // overwrite the newer one.
                                     if (!alive || !context.alive()) co_return;
                                     m.championPartners.set(model::TovlinModel::KeyedSynergies{key, std::move(result)});
                                 });
    });

    const std::optional<std::int64_t> onAugments = championOnTab(m, augmentsTab);
    const Lang lang = m.settings().lang();
    const auto& ranks = m.championAugmentRanks.get();
    // The ranks carry their champion and language, and both must match. After a switch from
    // English to Hungarian the ranks of the same champion no longer count as held.
    const bool ranksHeld = onAugments && ranks && ranks->id == *onAugments && ranks->lang == lang;
    // Two results have to be present before the load counts as held. If the ranks fit but the item
    // changes are missing, the load still runs, with `wanted` false because the ranks need not be
    // fetched again.
    m_augments.update(onAugments ? std::optional(pageKey(m, *onAugments)) : std::nullopt,
                      ranksHeld && m.championItemChanges->has_value(), [&](const QString&) {
                          const std::int64_t id = *onAugments;
                          return TaskHandle::start(QStringLiteral("champion-augments"), &m,
                                                   [&m, id, wanted = !ranksHeld](TaskContext context) {
                                                       return m.loadChampionAugments(id, wanted, context);
                                                   });
                      });
}

// `longest` is copied into the callback, while the object itself is captured by pointer.
SnapshotSender::Duties PageDuties::duties(Clock::Duration longest) {
    SnapshotSender::Duties d;
    d.nextDue = [this, longest] { return nextDue(longest); };
    d.beforeBuild = [this] { beforeBuild(); };
    d.afterBuild = [this](const view::ViewState& state) { afterBuild(state); };
    d.afterSnapshot = [this](const view::ViewState& state) { afterSnapshot(state); };
    return d;
}

}  // namespace tovlin::shell
