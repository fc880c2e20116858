// The build load of the pick: OP.GG's build for the champion, lane and mode, the high-elo build
// when wanted, an earlier patch's build when the fresh one rests on few games, and on failure
// the saved copy or the client's own recommended runes, with a retry after a pause.
#include "client/gameflow_requests.h"
#include "client/lcu_error.h"
#include "client/perk_requests.h"
#include "foundation/l10n.h"
#include "foundation/log.h"
#include "league/lane_names.h"
#include "model/failure_texts.h"
#include "model/phase_groups.h"
#include "model/pick_build.h"
#include "opgg/build_copies.h"
#include "opgg/build_ops.h"
#include "settings/app_settings.h"

#include <QLocale>
#include <QPointer>

namespace tovlin::model {
namespace {

// Runs one build load as a coroutine: it keeps or clears the shown build, finds the mode, loads
// the static data, asks OP.GG and turns to fallbacks when that throws. Results go into the Match
// handed in, and after a wait the code checks that model, task and match are still the current
// ones before it writes. Fresh builds and fallbacks pass through the same store step, which
// decides whether the screen changes or just the data behind it. loadedKey marks the pick as taken
// care of, so clearing it is what permits another attempt.
constexpr std::int64_t thinBuildGames = 100;

// Carries a ready text to the catch that also handles request errors; loadFailureText reads text,
// since what() is a fixed string.
struct LoadFailure : std::exception {
    explicit LoadFailure(QString text) : text(std::move(text)) {}
    [[nodiscard]] const char* what() const noexcept override { return "build load failed"; }
    QString text;
};

QString loadFailureText(const std::exception& e) {
    if (const auto* own = dynamic_cast<const LoadFailure*>(&e)) return own->text;
    return failureText(e);
}

}  // namespace

// Compares the champion's pick rate across the lane tables and returns the lane with the highest.
// With 3.0 in top and 5.5 in jungle the answer is jungle; on a tie the lane met first stays. A
// champion without a name or a row gives mid.
QString PickBuild::mainLane(std::int64_t championId) const {
    const std::optional<QString> english = gameData().englishName(static_cast<int>(championId));
    QString best = QStringLiteral("mid");
    // Below zero, so that a row with a rate of 0 still replaces the default lane.
    double bestRate = -1;
    if (!english) return best;
    for (const auto& [lane, rows] : m_reads.laneMeta()) {
        for (const opgg::MetaChampion& row : rows) {
            if (row.name != *english) continue;
            if (row.pickRate > bestRate) {
                bestRate = row.pickRate;
                best = lane;
            }
            break;
        }
    }
    return best;
}

// Renews the shown build in the background after an OP.GG refresh. It first waits for the sides
// task and the lane meta, then for a build load under way.
QCoro::Task<> PickBuild::opggRefreshed(std::shared_ptr<Match> m) {
    const QPointer<PickBuild> alive(this);
    const TaskHandle sides = m->sidesTask.task();
    co_await sides.finished();
    if (!alive) co_return;
    m->lastSides = std::nullopt;
    co_await m_reads.refreshLaneMeta();
    if (!alive) co_return;
    const TaskHandle building = m->buildTask.task();
    // runBuildLoad cancels the stored task, so starting before this wait ends would cut off a load
    // that is still running.
    co_await building.finished();
    if (!alive || match() != m) co_return;
    const std::optional<client::MyPick> shown = m->buildPick;
    const std::optional<client::MyPick>& pick = m->pick.get();
    // Much can change during the waits: a load that is still marked as loading, a source being
    // fetched or a pick of another champion each stop the refresh.
    if (!shown || !m_services.client || m->loading.get() || m->choiceTask.isRunning() || !pick ||
        pick->championId != shown->championId)
        co_return;
    runBuildLoad(*shown, *m_services.client, true);
}

// Looks for a saved build when the given one rests on 1 to 99 games. With 99 games the saved
// copies are asked, with 100 they are not; a count of 0 or the client's own runes also end it at
// once.
QCoro::Task<std::optional<league::Build>> PickBuild::thinBuildFallback(league::Build build, QString mode) {
    if (build.fromRiot || build.games <= 0 || build.games >= thinBuildGames) co_return std::nullopt;
    const QPointer<PickBuild> alive(this);
    std::optional<league::Build> saved =
        co_await m_services.opgg.savedBuilds().savedBuild(opgg::championKey(QString(build.champion).replace(QLatin1Char('_'), QLatin1Char(' '))),
                                                 build.position, mode);
    if (!alive) co_return std::nullopt;
    co_return saved;
}

// With refresh set, a build that is already shown for this pick is renewed quietly: the page is
// not cleared and the loading flag is not raised. The arguments are copies because the coroutine
// runs on after its caller has returned.
QCoro::Task<> PickBuild::buildLoadEntry(client::MyPick pick, client::LCUClient client, bool refresh,
                                          std::shared_ptr<Match> m, TaskContext context) {
    const QPointer<PickBuild> alive(this);
    if (!context.alive() || match() != m) co_return;
    // Has to be asked again after a co_await. alive comes first because match() is a call on this
    // object, which may be gone.
    const auto current = [&] { return alive && context.alive() && match() == m; };
    // A load that was replaced leaves the flag alone, since it then belongs to the newer load.
    const auto finish = [&] {
        if (current()) m->loading.set(false);
    };

    const std::optional<client::MyPick> stored = m->buildPick;
    const bool samePick = stored && stored->championId == pick.championId && stored->position == pick.position;
    bool keep = false;
    if (samePick && refresh) {
        keep = true;
    } else if (samePick) {
        m->loading.set(true);
        const std::optional<league::Build>& meta = m->meta.get();
        // On a repeated load of the same pick, a saved copy or the client's own runes stay on the
        // page, so a retry does not blank it. An ordinary OP.GG build is cleared and loaded anew.
        keep = meta && (meta->savedAt || meta->fromRiot);
    } else if (!refresh) {
        m->loading.set(true);
    }
    if (keep) {
        m->buildPick = pick;
    } else {
        // What was derived from the former pick goes before the first wait, so the page does not
        // show the old build for the new champion meanwhile.
        m->cancelChoiceLoad();
        m->applyState.set(ApplyState{});
        m->build.set(std::nullopt);
        m->buildPick = std::nullopt;
        m->proFallback.set(false);
        m->meta.set(std::nullopt);
        m->pro.set(std::nullopt);
        m->previous.set(std::nullopt);
        m->choice.set(Match::Choice::of(Match::Choice::Kind::opgg));
        m->otp.set(std::nullopt);
        m->otpFailed.set(false);
        m->otpPlayers.set({});
    }
    const Date started = m_reads.functions().now();
    const Lang lang = m_services.settings.lang();

    // A refresh reuses the match's mode, a normal load reads it from the client's session, and a
    // match marked unsupported takes the queue's mode. An empty mode after a good read means an
    // unsupported queue; a failed read is a different case and ends with the noData text.
    std::optional<QString> mode;
    if (refresh) {
        mode = m->mode.get();
    } else if (!m->unsupported.get()) {
        bool read = false;
        if (m_services.client) {
            try {
                // A copy, so that the request does not depend on m_services.client staying the
                // same during the wait.
                const client::LCUClient session = *m_services.client;
                const client::GameflowSession flow =
                    co_await client::GameflowRequests::session(session);
                mode = flow.statsMode();
                read = true;
            } catch (const std::exception&) {
            }
        }
        if (!read) {
            if (current()) {
                m->message.set(L10n::text(L10n::Key::noData, lang));
                // With the key gone, the next loadBuild for the same pick counts as new and reads
                // the session again.
                m->loadedKey = std::nullopt;
            }
            finish();
            co_return;
        }
    } else {
        mode = m->queueMode.get();
    }

    co_await m_reads.loadGameData();
    if (!current()) {
        finish();
        co_return;
    }
    m->mode.set(mode);
    if (!mode) {
        // loadedKey stays set here, unlike after the failed read, so loadBuild does not start the
        // same pick again for a mode that has no builds.
        m->message.set(L10n::text(L10n::Key::unsupportedMode, lang));
        finish();
        co_return;
    }

    // Storing a build or a fallback.
    const auto store = [&](const league::Build& build, const std::optional<league::Build>& pro,
                           const std::optional<league::Build>& alternative) {
        m->buildPick = pick;
        m->meta.set(build);
        m->pro.set(pro);
        // A missing alternative clears previous, except while previous is the chosen source, so
        // that the entry behind the shown build does not vanish.
        if (alternative)
            m->previous.set(alternative);
        else if (m->choice.get().kind != Match::Choice::Kind::previous)
            m->previous.set(std::nullopt);
        m->message.set(std::nullopt);
        // Tells that the high-elo build was wanted and is missing. It stays false outside ranked,
        // with the setting off and for the client's own runes.
        m->proFallback.set(m_services.settings.proBuild() && *mode == QLatin1String("ranked") && !pro && !build.fromRiot);
        // The data above is renewed in any case, but the visible build stays when another source
        // is chosen over a kept page, or when a refresh arrives after applying has begun.
        // Otherwise the page would show something other than what was chosen or applied.
        const bool looksElsewhere = keep && m->choice.get().kind != Match::Choice::Kind::opgg;
        const bool applied = refresh && (m->applyState.get().kind != ApplyState::Kind::idle || m->autoApplied);
        if (looksElsewhere || applied) return;
        m->choice.set(Match::Choice::of(Match::Choice::Kind::opgg));
        m->applyState.set(ApplyState{});
        // The high-elo build is preferred for display, while meta keeps the general one for the
        // other sources to build on.
        m->build.set(pro ? pro : std::optional<league::Build>(build));
        if (!refresh) loadExtras();
        applyAgainstRule();
        // Comes last because the choice has just been set to opgg, which would overwrite a
        // restored one.
        restoreSavedChoice(m);
    };

    const gamedata::GameData::Champion* champion = gameData().champion(static_cast<int>(pick.championId));
    const std::optional<QString> alias = champion ? std::optional<QString>(champion->alias) : std::nullopt;
    QString error;
    bool failed = false;
    if (alias) {
        try {
            const league::Build build = co_await m_services.opgg.build(opgg::championKey(*alias), pick.position, *mode);
            if (!alive) co_return;
            std::optional<league::Build> pro;
            if (m_services.settings.proBuild() && *mode == QLatin1String("ranked")) {
                // Spares a cancelled task the second request. The catch below takes the exception,
                // and the current() check after it returns before the failure is logged or a
                // fallback is sought.
                if (!context.alive()) throw LoadFailure(QStringLiteral("cancelled"));
                pro = co_await masterPlusBuild(*alias, build.position);
                if (!alive) co_return;
            }
            // Judged by the general build's games, not by those of the high-elo build.
            const std::optional<league::Build> alternative = co_await thinBuildFallback(build, *mode);
            if (!current()) {
                finish();
                co_return;
            }
            store(build, pro, alternative);
            const double seconds = m_reads.functions().now().sinceReference - started.sinceReference;
            log(QStringLiteral("build ") + *alias + QLatin1Char(' ') + pick.position + QLatin1Char(' ') + *mode +
                (pick.locked ? QString() : QStringLiteral(" (hover)")) + QStringLiteral(" in ") +
                QString::number(seconds, 'f', 1) + QLatin1Char('s'));
            finish();
            co_return;
        } catch (const std::exception& e) {
            failed = true;
            error = loadFailureText(e);
        }
    } else {
        failed = true;
        error = QStringLiteral("no static data for the champion");
    }
    if (!failed || !alive) co_return;

    // Failure path.
    if (!current()) {
        finish();
        co_return;
    }
    log(QStringLiteral("build failed for ") + alias.value_or(QStringLiteral("#") + QString::number(pick.championId)) +
        QStringLiteral(": ") + error);
    std::optional<league::Build> fallback;
    std::optional<league::Build> alternative;
    // A kept page on a plain retry already shows a fallback, so no other is looked for and the old
    // one stays.
    if (alias && (!keep || refresh)) {
        const opgg::ToolCache& cache = m_services.opgg.cache();
        if (cache.disk() && cache.patch())
            fallback = opgg::copiedBuild(*cache.disk(), opgg::championKey(*alias).text(), pick.position, *mode,
                                         *cache.patch());
        if (fallback) {
            // A saved copy can rest on few games too, so it gets the same check as a fresh build.
            alternative = co_await thinBuildFallback(*fallback, *mode);
            if (!alive) co_return;
        } else {
            const bool aram = *mode == QLatin1String("aram");
            // The position all names no lane, so the champion's most picked lane takes its place;
            // aram has a name of its own.
            const QString lane = aram                                       ? QStringLiteral("aram")
                                 : pick.position == QLatin1String("all") ? mainLane(pick.championId)
                                                                          : pick.position;
            // The map is part of the key of a request: champion 103 in mid outside aram gives
            // 103@mid@11, in aram 103@aram@12.
            const int map = aram ? 12 : 11;
            const QString asked = QString::number(pick.championId) + QLatin1Char('@') + lane + QLatin1Char('@') +
                                  QString::number(map);
            // A 404 stands for this pick: the retries of the build do not ask it again.
            if (!m->recommendedMissing.contains(asked)) {
                try {
                    const std::vector<client::RecommendedPage> pages =
                        co_await client::PerkRequests::recommendedPages(client, pick.championId, lane, map);
                    if (!alive) co_return;
                    fallback = opgg::fromRecommendedPages(pages, opgg::championKey(*alias).text(), lane);
                } catch (const client::LCUError& error) {
                    if (!alive) co_return;
                    // Other errors are not remembered, so the next attempt asks the client again.
                    if (error.isHttp(404)) m->recommendedMissing.insert(asked);
                } catch (const std::exception&) {
                    if (!alive) co_return;
                }
            }
        }
    }
    if (!current()) {
        finish();
        co_return;
    }
    if (fallback) {
        store(*fallback, std::nullopt, alternative);
        const QString source =
            fallback->fromRiot ? QStringLiteral("the client's own runes")
                               : QStringLiteral("the copy saved ") +
                                     (fallback->savedAt ? QLocale().toString(fallback->savedAt->toDateTime(),
                                                                             QLocale::ShortFormat)
                                                        : QStringLiteral("?"));
        log(QStringLiteral("build ") + *alias + QLatin1Char(' ') + fallback->position + QLatin1Char(' ') + *mode +
            QStringLiteral(": ") + source + QStringLiteral(" instead"));
    }
    const bool inLobby = phases::isLobbyPhase(m_reads.phase());
    const L10n::Key later = m_services.settings.autoApply() && m_reads.phase() == phases::champSelect ? L10n::Key::noDataApplyLater
                                                                                         : L10n::Key::noDataRetrying;
    // A page that holds a build, kept or from a fallback, gets no failure text.
    if (!m->build.get()) m->message.set(L10n::text(inLobby ? L10n::Key::noData : later, lang));
    // Outside the lobby the task sleeps with the loading flag already down, then clears loadedKey
    // so that loadBuild or kickBuildLoad can start the pick again. In the lobby the key stays and
    // the same pick is not retried this way.
    if (!inLobby) {
        m->loading.set(false);
        const bool slept = co_await sleepFor(m_services.timing.retryDelay, context.token(), *m_services.clock);
        (void)slept;
        // Checked after the pause, since clearing the key for a newer pick would make that one
        // load twice.
        if (current()) m->loadedKey = std::nullopt;
    }
    finish();
}

}  // namespace tovlin::model
