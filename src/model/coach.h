// The coach: the reviews of single games, the download of the position's games, the coach
// window and its stored overviews, the overview runs, the questions to the coach, the current
// challenge with its results, and today's record and break hint. Its state is private: the
// shell reads it through the queries and changes it through the operations. Its observed
// values mark the model's hub.
//
// `follow` reloads the coach page when its key changes. The overviews it keeps are shown and
// worded at once, also while their store write still waits for the file.
#pragma once

#include "coach/challenge.h"
#include "coach/facts.h"
#include "coach/game_input.h"
#include "coach/overview.h"
#include "foundation/date.h"
#include "foundation/observed.h"
#include "foundation/task.h"
#include "model/coach_reads.h"
#include "model/keyed_load.h"
#include "model/model_services.h"
#include "model/model_types.h"
#include "records/match_stats.h"
#include "records/rating_area.h"

#include <QObject>
#include <QString>
#include <QTimeZone>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace tovlin::model {

namespace test {
struct CoachSeam;
}

class Coach final : public QObject {
    Q_OBJECT

public:
    using DetailTexts = CoachReads::DetailTexts;
    using AskRun = std::function<QCoro::Task<std::pair<coach::Answer, coach::Usage>>(QString, QString, Lang)>;

    Coach(Services services, CoachReads& reads, QObject* parent = nullptr);
    ~Coach() override;

    // ---- State ----
    // The review of each game asked for or read from the store.
    [[nodiscard]] const std::map<std::int64_t, Coaching>& reviews() const { return m_reviews.get(); }
    // The game the matches tab opened by itself.
    [[nodiscard]] const std::optional<std::int64_t>& autoGameId() const { return m_autoGameId.get(); }
    [[nodiscard]] const std::optional<CoachFetch>& fetch() const { return m_fetch.get(); }
    // Games whose details were kept since the start.
    [[nodiscard]] int keptGames() const { return m_keptGames.get(); }
    [[nodiscard]] const TaskSlot& fetchTask() const { return m_fetchTask; }
    // The download keys asked for, and the position asked for while one ran.
    [[nodiscard]] const std::set<QString>& fetched() const { return m_fetched; }
    [[nodiscard]] const std::optional<QString>& pending() const { return m_pending; }
    [[nodiscard]] const std::optional<QString>& chosenPosition() const { return m_position.get(); }
    // The pattern key the coach page has open.
    [[nodiscard]] const std::optional<QString>& openKey() const { return m_openKey.get(); }
    // The shown position's overviews, newest first.
    [[nodiscard]] const std::vector<coach::Overview>& overviews() const { return m_overviews.get(); }
    // The games the coach looks at.
    [[nodiscard]] const std::vector<coach::Game>& windowGames() const { return m_window; }
    // Per overview with a challenge, the results of its games.
    [[nodiscard]] const std::map<Date, std::vector<bool>>& lookBack() const { return m_lookBack.get(); }
    [[nodiscard]] const std::map<QString, CoachRun>& runs() const { return m_runs.get(); }
    // The overview made since the coach page last showed its position.
    [[nodiscard]] const std::optional<coach::Overview>& newOverview() const { return m_newOverview.get(); }
    [[nodiscard]] const TaskSlot& overviewTask() const { return m_overviewTask; }
    [[nodiscard]] const std::optional<QString>& said() const { return m_said.get(); }
    [[nodiscard]] const std::vector<CoachAsk>& asks() const { return m_asks.get(); }
    [[nodiscard]] const QString& askDraft() const { return m_askDraft.get(); }
    [[nodiscard]] const TaskSlot& askTask() const { return m_askTask; }
    // The current challenge's results, game by game.
    [[nodiscard]] const std::vector<bool>& challengeResults() const { return m_challengeResults.get(); }
    // The calendar's zone for "today".
    [[nodiscard]] const QTimeZone& dayZone() const { return m_dayZone; }

    // ---- Game download (coach_download.cpp) ----
    // The key of a download: whose games and which position.
    [[nodiscard]] QString coachFetchKey(const QString& position) const;
    [[nodiscard]] std::vector<std::int64_t> coachWindowIds(const QString& position) const;
    void fetchCoachGames(const QString& position);
    // Stops the running download (the slot keeps the cancelled task).
    void stopFetch();
    // Stops the download, the overview run and the question (a game starts or the store was erased).
    void stopWork();

    // ---- Coach window (coach_window.cpp) ----
    [[nodiscard]] QString coachPositionOrDefault() const;
    void choosePosition(const QString& position);
    QCoro::Task<> openCoach(QString position);
    QCoro::Task<> refreshCoachWindow(QString position);
    void dismissNewOverview(const QString& position);
    // The stored overviews of the position, newest first, with the ones kept since whose write
    // still waits.
    [[nodiscard]] std::vector<coach::Overview> storedOverviews(const QString& account, const QString& position) const;
    // Keeps an overview through the store-write queue; a refused one is marked as not saved.
    void keepOverview(const coach::Overview& overview);
    // A game's detail was kept: counted games refresh the window of their position.
    QCoro::Task<> gameKept(client::RecentGame row);

    // ---- Following the shown page (coach.cpp) ----
    // After each snapshot: `shown` is whether the coach page shows. A new page key reloads it;
    // leaving it closes the open pattern.
    void follow(bool shown);
    // The page's reload key: the position, the games kept, the newest recent game, whether a
    // store is there whose database did not open, and whether champion select or a game runs,
    // joined with "/".
    [[nodiscard]] QString pageKey() const;
    [[nodiscard]] const KeyedLoad<QString>& pageLoad() const { return m_pageLoad; }
    // Opens the pattern, or closes it when it is the open one.
    void toggleOpen(const QString& key);
    void setAutoGame(std::optional<std::int64_t> gameId);
    // Another page shows: what the coach said last is no longer announced.
    void clearSaid();
    // The store was erased: everything kept of it goes.
    void forgetStored();

    // ---- Overview runs (coach_overview.cpp) ----
    [[nodiscard]] CoachRun currentCoachRun() const;
    [[nodiscard]] bool coachRunWorking() const;
    void runCoachOverview(std::optional<QString> position = std::nullopt);
    void stopCoachOverview();

    // ---- Questions (coach_ask.cpp) ----
    [[nodiscard]] std::vector<CoachAsk> shownCoachAsks() const;
    [[nodiscard]] bool canAskCoach() const;
    // Keeps the text of the question box as given (notifying only on a change).
    void setAskDraft(const QString& text);
    void sendCoachAsk(std::optional<QString> question = std::nullopt);
    void retryCoachAsk(const CoachAsk& ask);
    void stopCoachAsk();

    // ---- Game reviews (coach_review.cpp) ----
    std::optional<TaskHandle> startGameReview(std::int64_t gameId, coach::Facts facts,
                                              std::function<QCoro::Task<coach::Analysis>()> run);
    // The stored review of a game no review is kept for yet.
    void keepStoredReview(std::int64_t gameId, coach::Analysis review);
    [[nodiscard]] std::map<int, std::vector<QString>> championNamesForCheck() const;

    // ---- Challenge (coach_challenge.cpp) ----
    [[nodiscard]] std::optional<coach::Challenge> challenge() const;
    [[nodiscard]] std::optional<coach::Challenge> challengeForAccount(const coach::Challenge& challenge) const;
    void startChallenge(records::Rating::Area area, std::int64_t target);
    void startGoalChallenge();
    void stopChallenge();
    // `context` is the caller's task: a cancelled refresh changes nothing.
    QCoro::Task<> refreshChallengeResults(TaskContext context = {});

    // ---- Today (coach_today.cpp) ----
    [[nodiscard]] std::optional<client::QueueRecord> todayRecord() const;
    [[nodiscard]] std::vector<records::BreakHint::Line> breakHint() const;
    void hideBreakHintToday();

    // ---- Page queries (coach_page.cpp) ----
    // The coach page is shown: the page is coach and the match is not unsupported.
    [[nodiscard]] bool coachLiveAvailable() const;
    // The phase is one of the game phases, in which the coach keeps quiet.
    [[nodiscard]] bool coachInGamePhase() const;
    // A coach download for the coach position is running (it has not ended).
    [[nodiscard]] bool coachFetchingHere() const;
    // The pattern of the newest overview the coach page has open; none off the live coach
    // page, in a game, while a download runs here, or when the open key names no pattern with
    // hits that is not `few`.
    [[nodiscard]] std::optional<coach::Pattern> openCoachPattern() const;

private:
    friend struct test::CoachSeam;

    QCoro::Task<> downloadCoachGames(QString position, client::LCUClient client, records::MatchStore store,
                                     int generation, TaskContext context);
    QCoro::Task<> downloadThenNext(QString position, client::LCUClient client, records::MatchStore store,
                                   int generation, TaskContext context);
    QCoro::Task<> overviewRunBody(QString position, coach::Overview copy, QString facts, int generation, int run,
                                  QString account);
    QCoro::Task<std::pair<coach::Words, coach::Usage>> claudeOverview(QString facts, Lang lang);
    QCoro::Task<std::pair<coach::Answer, coach::Usage>> claudeAsk(QString question, QString facts, Lang lang);
    QCoro::Task<> runCoachAsk(AskRun run, QString question, QString facts, Lang lang, int generation, int id);
    QCoro::Task<> reviewBody(std::int64_t gameId, coach::Facts facts, std::function<QCoro::Task<coach::Analysis>()> run,
                             int generation, std::optional<coach::Analysis> earlier);
    QCoro::Task<std::map<Date, std::vector<bool>>> coachLookBack(std::vector<coach::Overview> overviews,
                                                                 records::MatchStore store);
    // An overview kept while its write waits; `saved` ends the wait.
    void keptOverview(const coach::Overview& overview);
    void overviewWritten(const coach::Overview& overview, bool saved);

    Services m_services;
    CoachReads& m_reads;

    Observed<std::map<std::int64_t, Coaching>> m_reviews{&m_services.hub};
    Observed<std::optional<std::int64_t>> m_autoGameId{&m_services.hub};
    Observed<std::optional<CoachFetch>> m_fetch{&m_services.hub};
    Observed<int> m_keptGames{&m_services.hub};
    TaskSlot m_fetchTask;
    std::set<QString> m_fetched;
    std::optional<QString> m_pending;
    Observed<std::optional<QString>> m_position{&m_services.hub};
    Observed<std::optional<QString>> m_openKey{&m_services.hub};
    Observed<std::vector<coach::Overview>> m_overviews{&m_services.hub};
    std::vector<coach::Game> m_window;
    Observed<std::map<Date, std::vector<bool>>> m_lookBack{&m_services.hub};
    Observed<std::map<QString, CoachRun>> m_runs{&m_services.hub};
    Observed<std::optional<coach::Overview>> m_newOverview{&m_services.hub};
    TaskSlot m_overviewTask;
    int m_overviewRuns = 0;
    Observed<std::optional<QString>> m_said{&m_services.hub};
    Observed<std::vector<CoachAsk>> m_asks{&m_services.hub};
    Observed<QString> m_askDraft{&m_services.hub};
    TaskSlot m_askTask;
    int m_askCount = 0;
    Observed<std::vector<bool>> m_challengeResults{&m_services.hub};
    QTimeZone m_dayZone = QTimeZone::systemTimeZone();
    // The break hint's figures of the games at `revision` for the day from `dayStart`.
    struct BreakFigures {
        std::uint64_t revision = 0;
        Date dayStart;
        std::int64_t played = 0;
        records::BreakHint::Streak streak;
    };
    mutable std::optional<BreakFigures> m_breakFigures;
    // The overviews kept whose write has not landed yet, in the order kept.
    std::vector<coach::Overview> m_waiting;
    KeyedLoad<QString> m_pageLoad;
};

}  // namespace tovlin::model
