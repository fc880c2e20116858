/*
 * Keeps the activity shown in Discord in step with the program's state. update reads a snapshot,
 * builds the activity and hands it to want, which starts a pump unless one is running; the pump
 * connects, waits out the throttle and sends until m_sent equals m_wanted. Link operations go
 * through the link's own queue. A second task polls the chat availability, tests an idle link and
 * calls update when the value changes. Tasks can be cancelled during any wait, so members are
 * touched after one only once ctx.alive() has been checked.
 */
#include "discord/discord_driver.h"

#include "client/client_paths.h"
#include "discord/application_id.h"
#include "discord/discord_presence.h"
#include "discord/presence_input.h"
#include "foundation/log.h"

#include <QPointer>

#include <algorithm>

#include <unistd.h>

namespace tovlin::discord {
namespace {

Clock::Duration toDuration(double seconds) {
    // Rounds up, so a short wait doesn't become zero ticks and a pause doesn't end before its
    // time.
    return std::chrono::ceil<Clock::Duration>(std::chrono::duration<double>(seconds));
}

double secondsFrom(Clock::TimePoint from, Clock::TimePoint to) { return std::chrono::duration<double>(to - from).count(); }

}  // namespace

std::string DiscordDriver::defaultClientId() { return applicationId(); }

DiscordDriver::DiscordDriver(std::unique_ptr<Link> link, Hooks hooks, Config config, Clock& clock)
    : m_link(std::move(link)), m_hooks(std::move(hooks)), m_config(std::move(config)), m_clock(clock),
      m_backoff(m_config.retry) {}

// Ends the observation but sends no clear; taking the activity down is the work of stop().
DiscordDriver::~DiscordDriver() { QObject::disconnect(m_observation); }

// Does nothing after stop(): a stopped driver can't be started again.
void DiscordDriver::start() {
    if (m_stopped) return;
    if (m_config.clientId.empty()) {
        // Discord refuses a handshake without an application id: nothing to try.
        log("discord: this build has no Discord application id, presence is off");
        m_stopped = true;
        return;
    }
    if (m_hooks.observe) m_observation = m_hooks.observe(&m_life, [this] { update(); });
    // Shows the present state at once instead of waiting for the first change.
    update();
}

void DiscordDriver::stop() {
    // Set first, so that an update or want arriving from here on returns early.
    m_stopped = true;
    QObject::disconnect(m_observation);
    m_pump.cancel();
    // A cancelled pump doesn't reset this flag itself.
    m_pumping = false;
    m_availabilityTask.cancel();
    if (m_connected) {
        // Behind an operation in flight the clear may come late; the wait for it is bounded, and
        // the clear still goes out once that operation ends.
        Link* link = m_link.get();
        (void)link->queue().runAndWaitFor([link] { link->clearAndClose(); }, m_config.stopWait);
    }
    m_connected = false;
}

void DiscordDriver::update() {
    if (m_stopped || !m_hooks.read) return;
    const PresenceSource source = m_hooks.read();
    m_enabled = source.presenceOn;
    if (!m_enabled) {
        watchAvailability(false);
        // With presence off, the poll ends, the times start over and an empty activity is wanted,
        // which leads the pump to clear and close.
        m_times.switchedOff();
        want(std::nullopt);
        return;
    }
    const Date now = m_hooks.wallClock();
    const auto mode = presenceMode(source.gameMode, source.matchMode);
    watchAvailability(source.clientRunning && mode != client::ChampSelect::ModeKind::noData);
    if (m_stopped) return;  // the first poll pass may have run an update of its own
    m_times.update(now, source.phase, source.clientRunning, source.gameTime);

    const gamedata::ChampionDetail* detail = nullptr;
    // The activity is built without the detail until it has arrived; fetchDetail then runs update
    // again. The key includes the locale, so a change of language asks anew.
    if (const auto championId = detailWanted(source, mode)) {
        const QString key = detailKey(*championId, source.locale);
        if (auto it = m_details.find(key); it != m_details.end())
            detail = &it->second;
        else
            askDetail(*championId, key);
    }
    want(buildActivity(presenceInput(source, mode, m_times, m_availability, detail)));
}

void DiscordDriver::want(const std::optional<Activity>& activity) {
    if (m_stopped) return;
    m_wanted = activity;
    // The running pump reads m_wanted itself, so storing the new value is enough, and of several
    // quick changes only the last needs sending.
    if (m_pumping) return;
    // Even with nothing left to send, a pump is needed when presence is off and the link still
    // open, because deliver is what closes it.
    if (m_wanted == m_sent && (m_enabled || !m_connected)) return;
    m_pumping = true;
    m_pump.replace(TaskHandle::start(QStringLiteral("discord pump"), &m_life,
                                     [this](TaskContext ctx) { return runPump(std::move(ctx)); }));
}

void DiscordDriver::watchAvailability(bool on) {
    if (!on) {
        // The value is dropped with the poll, so an old availability doesn't show up when polling
        // starts again.
        m_availabilityTask.cancel();
        m_availability.reset();
        return;
    }
    if (m_availabilityTask.isRunning()) return;
    m_availabilityTask.replace(TaskHandle::start(QStringLiteral("discord availability"), &m_life,
                                                 [this](TaskContext ctx) { return pollAvailability(std::move(ctx)); }));
}

template <class R>
QCoro::Task<R> DiscordDriver::run(std::function<R(Link&)> op) {
    // The driver may be destroyed while the operation runs. m_life going away shows that, and the
    // counter is then left alone.
    QPointer<QObject> life(&m_life);
    Link* link = m_link.get();
    ++m_inFlight;
    auto job = [link, op = std::move(op)] { return op(*link); };
    auto pending = link->queue().run(std::move(job));  // pitfall: co_await temporary
    R result = co_await std::move(pending);
    if (life) --m_inFlight;
    co_return result;
}

QCoro::Task<> DiscordDriver::runPump(TaskContext ctx) {
    do {
        auto pass = deliver(ctx);  // pitfall: co_await temporary
        co_await std::move(pass);
    } while (ctx.alive() && m_wanted != m_sent);
    if (ctx.alive()) m_pumping = false;
}

QCoro::Task<> DiscordDriver::deliver(TaskContext ctx) {
    // Each turn takes one step, a pause, a send or a connect, and then looks at m_wanted afresh.
    for (;;) {
        if (!ctx.alive()) co_return;
        if (m_wanted == m_sent) break;
        // A copy, because m_wanted can change during the waits below and m_sent must record what
        // really went out.
        const std::optional<Activity> w = m_wanted;
        const double wait = m_throttle.delay(m_clock.now(), w);
        if (wait > 0) {
            auto paused = pause(ctx, wait);
            co_await std::move(paused);
            continue;
        }
        if (m_connected) {
            // Recorded before the outcome is known, so refused and failed sends count towards the
            // throttle too.
            m_throttle.record(m_clock.now());
            const auto pid = static_cast<std::int32_t>(::getpid());
            std::function<Link::Outcome(Link&)> send = [w, pid](Link& link) { return link.setActivity(w, pid); };
            auto call = run(std::move(send));
            const Link::Outcome outcome = co_await std::move(call);
            if (!ctx.alive()) co_return;
            switch (outcome) {
            case Link::Outcome::sent: m_sent = w; break;
            case Link::Outcome::refused:
                if (w) {
                    m_sent = w;  // not tried again until something else is wanted
                    if (!m_refusedLogged) log("discord: presence refused");
                    m_refusedLogged = true;
                } else {
                    // A refused clear would leave the old activity showing, so the link is closed
                    // instead. The next turn finds no link and nothing wanted, and ends.
                    std::function<bool(Link&)> close = [](Link& link) {
                        link.close();
                        return true;
                    };
                    auto closing = run(std::move(close));
                    co_await std::move(closing);
                    if (!ctx.alive()) co_return;
                    m_connected = false;
                }
                break;
            case Link::Outcome::disconnected: markDisconnected(); break;
            }
            continue;
        }
        if (!w) {
            m_sent.reset();  // a closed link shows nothing
            break;
        }
        // The time is a member, so a pump started later still keeps to the wait set by an earlier
        // failure.
        if (const auto now = m_clock.now(); now < m_retryAt) {
            auto paused = pause(ctx, secondsFrom(now, m_retryAt));
            co_await std::move(paused);
            continue;
        }
        std::function<bool(Link&)> connect = [id = m_config.clientId](Link& link) { return link.connect(id); };
        auto call = run(std::move(connect));
        const bool ok = co_await std::move(call);
        if (!ctx.alive()) co_return;
        m_connected = ok;
        if (ok) {
            log("discord: connected");
            m_backoff = m_config.retry;
            m_unreachableLogged = false;
        } else {
            // The wait doubles with each failure up to the cap: with a retry of 5 s and a cap of
            // 60 s it runs 5, 10, 20, 40, 60, 60. A successful connect sets it back.
            m_retryAt = m_clock.now() + toDuration(m_backoff);
            m_backoff = std::min(2 * m_backoff, m_config.retryCap);
            if (!m_unreachableLogged) log("discord: not reachable, trying again");
            m_unreachableLogged = true;
        }
    }
    // Reached once nothing is left to send. With presence off, the link isn't kept open.
    if (!m_enabled && m_connected && ctx.alive()) {
        std::function<bool(Link&)> close = [](Link& link) {
            link.close();
            return true;
        };
        auto closing = run(std::move(close));
        co_await std::move(closing);
        if (ctx.alive()) m_connected = false;
    }
}

QCoro::Task<> DiscordDriver::pause(TaskContext ctx, double seconds) {
    const Clock::TimePoint until = m_clock.now() + toDuration(seconds);
    for (;;) {
        if (!ctx.alive()) co_return;
        const Clock::TimePoint now = m_clock.now();
        if (now >= until || !m_wanted) co_return;  // a clear goes out at once
        const Clock::Duration left = std::chrono::duration_cast<Clock::Duration>(until - now);
        // Sleeps in steps of at most m_config.step, so a switch to nothing wanted is noticed
        // within one step and not at the end of a long wait.
        auto sleep = sleepFor(std::min(m_config.step, left), ctx.token(), m_clock);
        const bool slept = co_await std::move(sleep);  // pitfall: co_await in a condition
        (void)slept;
    }
}

QCoro::Task<> DiscordDriver::pollAvailability(TaskContext ctx) {
    int misses = 0;
    for (;;) {
        if (!ctx.alive()) co_return;
        std::optional<QString> result;
        // No connection to the client counts as a miss, the same as a failed request.
        if (auto lcu = m_hooks.lcu ? m_hooks.lcu() : std::nullopt) {
            try {
                auto request = lcu->get<std::optional<client::ChatMe>>(client::paths::chatMe());
                const std::optional<client::ChatMe> me = co_await std::move(request);
                if (me) result = me->availability;
            } catch (const std::exception&) {
                // no answer this pass
            }
        }
        if (!ctx.alive()) co_return;
        if (result) {
            misses = 0;
            // Runs update just on a change, not on each pass.
            if (result != m_availability) {
                m_availability = result;
                update();
            }
        } else if (++misses >= 2 && m_availability) {
            m_availability.reset();  // one failed pass keeps the last value
            update();
        }
        // The update above may have switched this poll off and so cancelled the very task that is
        // running.
        if (!ctx.alive()) co_return;
        auto check = probe(ctx);
        co_await std::move(check);
        if (!ctx.alive()) co_return;
        auto sleep = sleepFor(m_config.tick, ctx.token(), m_clock);
        const bool slept = co_await std::move(sleep);  // pitfall: co_await in a condition
        (void)slept;
    }
}

QCoro::Task<> DiscordDriver::probe(TaskContext ctx) {
    // A link in use shows its own failure in the outcome of a send, so the test is for an idle
    // one.
    if (!m_connected || m_pumping) co_return;
    std::function<bool(Link&)> check = [](Link& link) { return link.isAlive(); };
    auto call = run(std::move(check));
    const bool alive = co_await std::move(call);
    // A pump started meanwhile finds a dead link by itself.
    if (!ctx.alive() || alive || !m_connected || m_pumping) co_return;
    markDisconnected();
    // m_sent is empty now, so an activity still wanted differs from it and starts a pump that
    // reconnects.
    want(m_wanted);
}

void DiscordDriver::markDisconnected() {
    m_connected = false;
    // Whatever was shown went with the link, so the wanted activity must count as unsent.
    m_sent.reset();
    log("discord: disconnected");
}

void DiscordDriver::askDetail(int championId, const QString& key) {
    // The key is noted before the fetch, so each is asked for once at most, even if the fetch
    // fails.
    if (!m_detailsAsked.insert(key).second || !m_hooks.championDetail) return;
    (void)TaskHandle::start(QStringLiteral("discord champion detail"), &m_life,
                            [this, championId, key](TaskContext ctx) { return fetchDetail(std::move(ctx), championId, key); });
}

QCoro::Task<> DiscordDriver::fetchDetail(TaskContext ctx, int championId, QString key) {
    std::optional<gamedata::ChampionDetail> detail;
    try {
        auto fetch = m_hooks.championDetail(championId);
        detail = co_await std::move(fetch);
    } catch (const std::exception&) {
        // the skin stays unnamed
    }
    if (!ctx.alive() || !detail) co_return;
    // Stored before update runs, which then finds it under the same key.
    m_details[key] = std::move(*detail);
    update();
}

}  // namespace tovlin::discord
