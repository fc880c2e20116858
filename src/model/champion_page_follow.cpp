// The loads the shown champion page and build page need, each started when its key changes.
#include "model/champion_page.h"
#include "model/champion_tabs.h"

#include "foundation/l10n.h"
#include "settings/app_settings.h"

#include <QPointer>

#include <algorithm>

namespace tovlin::model {

namespace {

constexpr Clock::Duration guidePause{300};  // an opponent picked by hand waits this long

// "<id>@<en|hu>": a champion and a language.
QString pageKey(std::int64_t championId, Lang lang) {
    // Champion 12 in English gives "12@en". With the language in the key, switching it makes a new
    // key and so a new load.
    return QString::number(championId) + QLatin1Char('@') + langWord(lang);
}

}  // namespace

// A running ask never needs a retry. A finished one does when the page held is missing, belongs to
// another champion or language, or has no detail.
bool ChampionPage::askNeedsRetry(const PageAsk& ask) const {
    if (!ask.done) return false;
    const std::optional<ChampionPageData>& page = m_loaded.get();
    return !page || pageKey(page->id, page->lang) != ask.key || !page->detail.has_value();
}

// The time left until the retry, or none when nothing needs one. It counts from the start of the
// ask, not its end: with a delay of 10 seconds and an ask made 4 seconds ago, 6 remain. A load
// that failed after 12 seconds gives a value below zero, meaning it is already due.
std::optional<Clock::Duration> ChampionPage::retryDue() const {
    if (!m_ask || !askNeedsRetry(*m_ask)) return std::nullopt;
    const auto since = std::chrono::duration_cast<Clock::Duration>(m_services.clock->now() - m_ask->at);
    return m_services.timing.retryDelay - since;
}

// The stored key alone is not enough. It must still belong to the current ask, that ask must still
// lack its page, and the champion and language shown now must give the same key, so a failure left
// from another champion is not reported.
bool ChampionPage::pageFailed() const {
    const std::optional<QString>& failed = m_failedAsk.get();
    if (!failed || !m_ask || m_ask->key != *failed || !askNeedsRetry(*m_ask)) return false;
    const std::optional<std::int64_t> champion = shownChampion();
    return champion && pageKey(*champion, m_services.settings.lang()) == *failed;
}

// Starts nothing itself: with the ask gone, the next followPage on the shown page sees no matching
// key and loads without waiting for the retry delay.
void ChampionPage::retryPage() {
    if (!pageFailed()) return;
    m_ask.reset();
    m_failedAsk.set(std::nullopt);
}

// Gives the champion only while the given tab is open and a page with its detail is held in the
// current language. After a language switch the tabs that depend on this therefore wait for the
// page to load again.
std::optional<std::int64_t> ChampionPage::championOnTab(bool shown, int tab) const {
    const std::optional<ChampionPageData>& page = m_loaded.get();
    const bool pageShown = shown && page && page->lang == m_services.settings.lang() && page->detail.has_value();
    if (!pageShown || m_tab.get() != tab) return std::nullopt;
    return shownChampion();
}

void ChampionPage::follow(bool shown) {
    // A page ask whose load came back without the page is made again after a while.
    if (m_ask && askNeedsRetry(*m_ask) && m_services.clock->now() - m_ask->at >= m_services.timing.retryDelay)
        m_ask.reset();
    // Comes after the expired ask is dropped, so the same call can start the replacement.
    followPage(shown);
    followTabs(shown);
    // Passes false where the loads in followTabs pass whether the value held already carries the
    // wanted key.
    m_recordsLoad.update(championOnTab(shown, championTabs::matchups), false, [this](std::int64_t id) {
        return TaskHandle::start(QStringLiteral("champion-records"), this,
                                 [this, id](TaskContext context) { return loadChampionRecords(id, context); });
    });
    m_skinsLoad.update(championOnTab(shown, championTabs::skins), false, [this](std::int64_t id) {
        return TaskHandle::start(QStringLiteral("champion-skins"), this,
                                 [this, id](TaskContext context) { return loadChampionInventory(id, context); });
    });
}

void ChampionPage::followBuild(std::optional<std::int64_t> buildPick, std::optional<QString> headerLane) {
    // The build pick's detail; while no build shows for a build pick the last key stays.
    if (buildPick) {
        const std::int64_t id = *buildPick;
        m_buildDetailLoad.update(std::optional(pageKey(id, m_services.settings.lang())), false, [this, id](const QString&) {
            return TaskHandle::start(QStringLiteral("build-detail"), this,
                                     [this, id](TaskContext context) { return loadBuildDetail(id, context); });
        });
    }
    // A missing lane is passed on too, unlike a missing build pick, which skips its update
    // altogether.
    m_buildKeptLoad.update(headerLane, false, [this](const QString& position) {
        return TaskHandle::start(QStringLiteral("build-kept"), this,
                                 [this, position](TaskContext context) { return loadBuildKept(position, context); });
    });
}

// Starts one page load per key. While m_ask carries the wanted key nothing new starts, whether
// that load is running, done or failed; a repeat needs follow or retryPage to clear the ask first.
void ChampionPage::followPage(bool shown) {
    const std::optional<std::int64_t> champion = shown ? shownChampion() : std::nullopt;
    if (champion) {
        const QString key = pageKey(*champion, m_services.settings.lang());
        if (!m_ask || m_ask->key != key) {
            // With no choice made yet, the champion shown becomes the chosen one.
            if (!m_chosen.get()) m_chosen.set(champion);
            // Shared with the coroutine, which keeps its own pointer. If a newer ask takes this
            // place, the older load marks only its own ask, and comparing the pointers tells it
            // that it is no longer current.
            m_ask = std::make_shared<PageAsk>(PageAsk{key, m_services.clock->now(), false});
            m_failedAsk.set(std::nullopt);
            m_pageTask.cancel();
            const std::int64_t id = *champion;
            m_pageTask = TaskHandle::start(QStringLiteral("champion-page"), this,
                                           [this, id, ask = m_ask](TaskContext context) -> QCoro::Task<> {
                                               const QPointer<ChampionPage> alive(this);
                                               QCoro::Task<> load = loadChampionPage(id, context);  // pitfall: co_await temporary
                                               co_await std::move(load);
                                               // Has to be set before the check below, because
                                               // askNeedsRetry answers false for an unfinished ask.
                                               // The write goes to the shared ask, not to the page,
                                               // so it needs no check that the page is alive.
                                               ask->done = true;
                                               // The page says so: an ask that came back without its page.
                                               if (alive && context.alive() && m_ask == ask && askNeedsRetry(*ask))
                                                   m_failedAsk.set(ask->key);
                                           });
        }
    }
    // Off the page the failed loads are forgotten, so coming back asks again.
    if (!shown) {
        // The page ask is left alone here, so a page load under way goes on after the user leaves.
        forgetFailedChampionLoads();
        // With the pick empty again, keepSkin can set the favourite on the next visit.
        m_skin.set(std::nullopt);
    }
}

// Each load gets a key, or none while the page is hidden, and its result is stored together with
// that key. Comparing the two shows whether the value held still fits what is shown.
void ChampionPage::followTabs(bool shown) {
    const std::optional<std::int64_t> champion = shownChampion();

    const std::optional<QString> buildKey = shown ? championBuildKey() : std::nullopt;
    const auto& built = m_built.get();
    // The start functions here capture locals by reference, so they may run only during the update
    // call. The tasks they start live longer and therefore capture copies.
    m_builtLoad.update(buildKey, built && built->key == buildKey, [&](const QString& key) {
        const std::optional<QString> lane = champion ? championBuildLane(*champion) : std::nullopt;
        // An empty handle means no load: the key was there but the champion or its lane was not.
        if (!champion || !lane) return TaskHandle();
        const std::int64_t id = *champion;
        return TaskHandle::start(QStringLiteral("champion-build"), this, [this, key, id, lane = *lane](TaskContext context) {
            return loadChampionPageBuild(key, id, lane, context);
        });
    });

    const std::optional<QString> guideKey = shown ? championGuideKey() : std::nullopt;
    const auto& guide = m_guide.get();
    m_guideLoad.update(guideKey, guide && guide->key == guideKey, [&](const QString& key) {
        const auto build = championPageBuild();
        const std::optional<league::Counter> opponent = chosenMatchup();
        if (!build || !opponent || !champion) return TaskHandle();
        const QString builtKey = m_built.get()->key;
        // Only an opponent picked by hand waits for the pause; one the page chose itself is loaded
        // at once.
        const bool byHand = m_opponent.get().has_value();
        return TaskHandle::start(
            QStringLiteral("matchup-guide"), this,
            [this, key, builtKey, byHand, id = *champion, opponent = *opponent,
             build = build->first](TaskContext context) -> QCoro::Task<> {
                const QPointer<ChampionPage> alive(this);
                // Quick changes of the opponent cost one load: a newer one cancels the pause.
                if (byHand) {
                    QCoro::Task<bool> pause = sleepFor(guidePause, context.token(), *m_services.clock);  // pitfall: co_await temporary
                    // A pause that was cut short ends the task before any request, and the guide
                    // held until then stays.
                    if (!co_await std::move(pause)) co_return;
                }
                // Checked after the pause and again after the load, since the page may be gone or
                // the task cancelled by the time the coroutine resumes.
                if (!alive || !context.alive()) co_return;
                auto load = loadMatchupGuide(id, opponent, build);  // pitfall: co_await temporary
                auto result = co_await std::move(load);
                if (!alive || !context.alive()) co_return;
                // Counters are filed under the build's key, not the guide's. A failed guide or one
                // without counters leaves the earlier table in place. This comes before the next
                // store, which moves the result away.
                if (result && !result->first.counters.empty()) {
                    m_guideTable.set(KeyedCounters{builtKey, result->first.counters});
                }
                // A failure is stored as well, as a key without a value. It then counts as held,
                // so the same guide is not asked for on each update until
                // forgetFailedChampionLoads drops it.
                m_guide.set(KeyedGuide{key, std::move(result)});
            });
    });

    const std::optional<QString> partnersKey = shown ? championPartnersKey() : std::nullopt;
    const auto& partners = m_partners.get();
    m_partnersLoad.update(partnersKey, partners && partners->key == partnersKey, [&](const QString& key) {
        const auto entry = champion ? championLaneEntry(*champion) : std::nullopt;
        if (!champion || !entry) return TaskHandle();
        const QString lane = entry->first;
        const QString partner = championPartnerLane(lane);
        return TaskHandle::start(QStringLiteral("champion-partners"), this,
                                 [this, key, id = *champion, lane, partner](TaskContext context) -> QCoro::Task<> {
                                     const QPointer<ChampionPage> alive(this);
                                     auto load = loadSynergies(id, lane, partner);  // pitfall: co_await temporary
                                     auto result = co_await std::move(load);
                                     if (!alive || !context.alive()) co_return;
                                     // As with the guide, a failed result is kept under its key
                                     // and stops repeated asking.
                                     m_partners.set(KeyedSynergies{key, std::move(result)});
                                 });
    });

    const std::optional<std::int64_t> onAugments = championOnTab(shown, championTabs::augments);
    const Lang lang = m_services.settings.lang();
    const auto& ranks = m_augmentRanks.get();
    // The language counts as well as the champion, since the augments are requested in one
    // language.
    const bool ranksHeld = onAugments && ranks && ranks->id == *onAugments && ranks->lang == lang;
    // Held only when both the ranks and the item changes are there. If just the item changes are
    // missing, the load still starts, but with wanted false for the ranks.
    m_augmentsLoad.update(onAugments ? std::optional(pageKey(*onAugments, lang)) : std::nullopt,
                          ranksHeld && m_itemChanges.get().has_value(), [&](const QString&) {
                              // The key is made from onAugments, so there is a champion here
                              // whenever a key was given.
                              const std::int64_t id = *onAugments;
                              return TaskHandle::start(QStringLiteral("champion-augments"), this,
                                                       [this, id, wanted = !ranksHeld](TaskContext context) {
                                                           return loadChampionAugments(id, wanted, context);
                                                       });
                          });
}

}  // namespace tovlin::model
