// Keeps the player's Discord activity in step with the model: the update turns the model into
// the wanted activity, and one pump task delivers it over the IPC link (connect with back-off,
// throttled sends, close when presence is switched off). A second task polls the player's chat
// availability and checks on the same beat that the link is still alive. Main thread only;
// every link operation runs on the link's own queue.
#pragma once

#include "client/client_records.h"
#include "client/lcu_client.h"
#include "discord/discord_activity.h"
#include "discord/discord_ipc.h"
#include "discord/presence_source.h"
#include "discord/presence_times.h"
#include "foundation/clock.h"
#include "foundation/date.h"
#include "foundation/task.h"
#include "gamedata/champion_detail.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tovlin::discord {

class DiscordDriver final {
public:
    // The send rate limit.
    struct Throttle {
        double gap = 2;      // seconds between two sends
        double window = 20;  // seconds
        int limit = 5;       // sends within one window
        std::vector<Clock::TimePoint> sends;  // oldest first

        // Seconds before `activity` may go out; a clear is never held back.
        [[nodiscard]] double delay(Clock::TimePoint now, const std::optional<Activity>& activity) const;
        void record(Clock::TimePoint now);
    };

    // What the driver follows, given by the model.
    struct Hooks {
        // The model and the settings as they stand.
        std::function<PresenceSource()> read;
        // Calls `onChange` after each change of the model or the settings, through `context`
        // (so never after the driver is gone); the connection ends the observation.
        std::function<QMetaObject::Connection(QObject* context, std::function<void()> onChange)> observe;
        // The League client's connection, while known.
        std::function<std::optional<client::LCUClient>()> lcu;
        // A champion's detail in the static data's language; nothing on failure.
        std::function<QCoro::Task<std::optional<gamedata::ChampionDetail>>(int championId)> championDetail;
        // The wall clock of the time bases shown.
        std::function<Date()> wallClock = [] { return Date::now(); };
    };

    struct Config {
        std::string clientId;  // the program's Discord application
        std::chrono::milliseconds tick{5000};  // availability poll and liveness check
        double retry = 5;                      // first connect back-off, seconds
        double retryCap = 60;                  // longest connect back-off, seconds
        std::chrono::milliseconds step{250};   // waits are cut into steps this long
        std::chrono::milliseconds stopWait{1000};  // longest wait for the clear at stop
    };

    DiscordDriver(std::unique_ptr<Link> link, Hooks hooks, Config config, Clock& clock = Clock::system());
    ~DiscordDriver();
    DiscordDriver(const DiscordDriver&) = delete;
    DiscordDriver& operator=(const DiscordDriver&) = delete;

    // Follows the model from now on (one update at once). Without a client id it logs that
    // once and does nothing, now or later.
    void start();
    // Ends following; clears a shown activity and closes the link, waiting at most `stopWait`
    // for a link operation in flight.
    void stop();
    // Decides what Discord should show and hands it to `want`.
    void update();
    // Stores the activity to show and starts the pump when there is something to deliver.
    void want(const std::optional<Activity>& activity);
    void watchAvailability(bool on);

    [[nodiscard]] const std::optional<Activity>& wanted() const { return m_wanted; }
    [[nodiscard]] const std::optional<Activity>& sent() const { return m_sent; }
    [[nodiscard]] bool connected() const { return m_connected; }
    [[nodiscard]] bool pumping() const { return m_pumping; }
    [[nodiscard]] const std::optional<QString>& availability() const { return m_availability; }
    [[nodiscard]] const PresenceTimes& times() const { return m_times; }
    // Link operations handed over and not yet answered.
    [[nodiscard]] int linkCallsInFlight() const { return m_inFlight; }

    // The application's Discord client id (`applicationId()`); empty when the build has none.
    [[nodiscard]] static std::string defaultClientId();

private:
    // Runs `op` on the link's queue; the caller resumes on the main thread with its result.
    template <class R>
    QCoro::Task<R> run(std::function<R(Link&)> op);
    QCoro::Task<> runPump(TaskContext ctx);
    QCoro::Task<> deliver(TaskContext ctx);
    QCoro::Task<> pause(TaskContext ctx, double seconds);
    QCoro::Task<> pollAvailability(TaskContext ctx);
    QCoro::Task<> probe(TaskContext ctx);
    void askDetail(int championId, const QString& key);
    QCoro::Task<> fetchDetail(TaskContext ctx, int championId, QString key);
    void markDisconnected();

    std::unique_ptr<Link> m_link;
    Hooks m_hooks;
    Config m_config;
    Clock& m_clock;
    QMetaObject::Connection m_observation;
    std::optional<Activity> m_wanted;
    std::optional<Activity> m_sent;
    bool m_connected = false;
    bool m_enabled = false;
    bool m_stopped = false;
    bool m_pumping = false;
    TaskSlot m_pump;
    Throttle m_throttle;
    Clock::TimePoint m_retryAt = Clock::TimePoint::min();
    double m_backoff = 5;
    bool m_unreachableLogged = false;
    bool m_refusedLogged = false;
    std::optional<QString> m_availability;
    TaskSlot m_availabilityTask;
    PresenceTimes m_times;
    std::map<QString, gamedata::ChampionDetail> m_details;
    std::set<QString> m_detailsAsked;
    int m_inFlight = 0;
    // The owner of the driver's tasks: destroyed first, so no task resumes into a dead driver.
    QObject m_life;
};

}  // namespace tovlin::discord
