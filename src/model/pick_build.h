// The pick's build: the build the panel shows for the pick and writes into the client. It
// loads the build of the pick (OP.GG's, the high-elo one, an earlier patch's, the saved copy or
// the client's own runes), switches between the build sources, warms OP.GG's caches ahead of
// the likely picks, loads the quick-play slots' builds, keeps the player's rune edit, and writes
// the build (or the slots' builds) into the client with guards between the steps.
//
// The build's state lives in the current match (`Match`), read through `PickBuildReads`; the
// feature keeps only the prefetch. Every coroutine checks that the feature is still there after
// each wait and writes only into the match it started for.
#pragma once

#include "client/lcu_client.h"
#include "client/lobby.h"
#include "client/recent_games.h"
#include "foundation/l10n.h"
#include "foundation/task.h"
#include "gamedata/game_data.h"
#include "gamedata/rune_page.h"
#include "league/build.h"
#include "model/build_display.h"
#include "model/match.h"
#include "model/model_services.h"
#include "model/model_types.h"
#include "model/pick_build_reads.h"
#include "records/match_stats.h"
#include "records/rating_area.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tovlin::model {

namespace test {
struct PickBuildSeam;
}

class PickBuild final : public QObject {
    Q_OBJECT

public:
    // A build-source fetch: a build, or nothing when there is none; never fails.
    using ChoiceFetch = std::function<QCoro::Task<std::optional<league::Build>>(TaskContext)>;
    // One cache-warming load of the prefetch: true when it got its data.
    using PrefetchLoad = std::function<QCoro::Task<bool>(TaskContext)>;
    using RuneEdit = std::function<void(gamedata::RunePage& page, const gamedata::RuneTrees& trees)>;
    // Over the last 20 stored games of the position: the first area to work on and the
    // champions played.
    using CoachGamesSummary = std::pair<std::optional<records::Rating::Area>, std::vector<records::MatchStats::Champion>>;

    PickBuild(Services services, PickBuildReads& reads, QObject* parent = nullptr);
    ~PickBuild() override;

    // ---- The pick's build load (pick_build_loads.cpp, pick_build_load.cpp) ----
    // Loads the pick's build when its key changed; true when a load started. No pick forgets
    // the build.
    bool loadBuild(const std::optional<client::MyPick>& pick, const client::LCUClient& client);
    // No pick, and so no build of one: a game that begins without champion select waits for
    // the game's own data to name the champion.
    void forgetPick();
    // The pick's build loaded again (a plain reload of the shown pick).
    void reloadPickBuild();
    // A champion viewed in the lobby, whose build the lobby plan shows.
    void viewLobbyChampion(std::int64_t championId, const QString& lane);
    [[nodiscard]] std::optional<Match::Viewed> viewedOnPickList(const std::optional<Match::Viewed>& viewed) const;
    // The lane the champion is picked most in, "mid" when none is known.
    [[nodiscard]] QString mainLane(std::int64_t championId) const;
    // OP.GG's data was refreshed: the shown build loads again once its load ends.
    QCoro::Task<> opggRefreshed(std::shared_ptr<Match> m);
    // An earlier patch's build when the build rests on few games.
    QCoro::Task<std::optional<league::Build>> thinBuildFallback(league::Build build, QString mode);
    // The build of the master-plus games; none below 200 games or on failure.
    QCoro::Task<std::optional<league::Build>> masterPlusBuild(QString alias, QString lane);
    // The ally tips of the pick's champion and, in ARAM, its augments.
    QCoro::Task<> extrasLoad(std::shared_ptr<Match> m, client::MyPick pick);
    // The extras of the match's build pick loaded again (none without a build pick).
    void loadExtras();
    // In game: the champion the player plays, taken as the pick when it differs.
    QCoro::Task<> adoptLiveChampion(QString key, std::optional<QString> position);
    // Starts the pick's build load when none was started for the match.
    void kickBuildLoad(const std::shared_ptr<Match>& m);

    // ---- Quick-play slots (pick_build_loads.cpp, pick_build_swiftplay.cpp) ----
    void loadSlotBuilds();
    [[nodiscard]] bool swiftplayApplyReady() const;
    QCoro::Task<> applySwiftplay();
    [[nodiscard]] std::optional<BuildDisplay> slotBuildDisplay(const client::Lobby::Slot& slot) const;
    [[nodiscard]] L10n::Key slotStatusKey(const client::Lobby::Slot& slot) const;
    [[nodiscard]] ApplyState swiftplayApplyMessage(const ApplyState& planned, int pagesWritten) const;

    // ---- The prefetch (pick_build_prefetch.cpp) ----
    void prefetchBuilds(const std::optional<QString>& mode, const std::vector<QString>& lanes, bool otherLanes,
                        bool allLane);
    // The prefetch stops and its key is forgotten.
    void stopPrefetch();
    // The client went: the prefetch is cancelled but stays in its slot (the next one waits for
    // its end), and its key is forgotten.
    void clientGone();
    // The prefetch's loads, at most eight at a time, after `previous` ended; logs what they got.
    QCoro::Task<> runPrefetch(QString key, TaskHandle previous, std::vector<PrefetchLoad> loads, TaskContext context);

    // ---- Build sources (pick_build_sources.cpp, pick_build_choice_rules.cpp, pick_build_games.cpp) ----
    // A build choice key of the shell or the panel: "meta", "pro", or a choice's text form.
    void chooseBuild(const QString& key);
    void loadPickBuild(Match::Choice choice);
    // The build against a chosen enemy from the matchup guide, with the meta build's identity.
    QCoro::Task<std::optional<league::Build>> loadAgainstBuild(QString english, QString enemyEnglish, league::Build meta);
    // The build against the lane opponent, with the meta build's champion, lane and lists.
    [[nodiscard]] static league::Build withMetaIdentity(league::Build against, const league::Build& meta);
    void applyAgainstRule();
    void restoreSavedChoice(const std::shared_ptr<Match>& m);
    // The player's recent games with the pick's champion that carry an own build.
    [[nodiscard]] std::vector<client::RecentGame> pickGames() const;
    // The player's note on the champion, the matchup note first when an opponent is given.
    [[nodiscard]] std::optional<QString> championNote(std::int64_t championId,
                                                      std::optional<std::int64_t> opponent = std::nullopt) const;
    QCoro::Task<CoachGamesSummary> recentCoachGames(QString position);

    // ---- The rune edit (pick_build_rune_edits.cpp, pick_build_guards.cpp) ----
    void editRunePage(const RuneEdit& edit);
    void pickRune(std::int64_t runeId);
    void pickShard(std::int64_t shardId, int row);
    void chooseRuneStyle(bool primary, std::int64_t styleId);
    void resetRuneEdit();
    [[nodiscard]] std::optional<gamedata::RunePage> editedRunePage() const;
    [[nodiscard]] bool editedRunesInvalid() const;
    [[nodiscard]] std::optional<QString> runeEditProblem() const;
    [[nodiscard]] std::optional<QString> runesResetHelp() const;
    [[nodiscard]] std::vector<std::pair<int, QString>> runeStyles() const;
    [[nodiscard]] std::optional<QString> runeHoverText(std::int64_t runeId, bool secondary) const;
    [[nodiscard]] std::optional<league::Build> editedMatchBuild() const;
    [[nodiscard]] std::optional<BuildDisplay> pickBuildDisplay() const;

    // ---- Writing the build (pick_build_apply.cpp, pick_build_guards.cpp) ----
    QCoro::Task<> applyBuild(bool pageWritten, bool automatic);
    void reportApply(const ApplyState& outcome, const league::Build& applied);
    QCoro::Task<> overwriteFullPage();
    // The player declined to overwrite a page when the rune pages are full.
    void cancelPagesFull();
    // Between the steps of a write: still in champion select, still a Swiftplay lobby.
    QCoro::Task<bool> champSelectStillOn(client::LCUClient client);
    QCoro::Task<bool> swiftplayStillOn(client::LCUClient client, QString unwritten);

private:
    friend struct test::PickBuildSeam;

    // Thrown out of a coroutine that finds the feature gone after a wait.
    struct Gone : std::exception {
        [[nodiscard]] const char* what() const noexcept override { return "the pick build is gone"; }
    };

    [[nodiscard]] Match& current() const { return *m_reads.match(); }
    [[nodiscard]] std::shared_ptr<Match> match() const { return m_reads.match(); }
    [[nodiscard]] const gamedata::GameData& gameData() const { return *m_reads.gameData(); }

    void runBuildLoad(const client::MyPick& pick, const client::LCUClient& client, bool refresh);
    QCoro::Task<> buildLoadEntry(client::MyPick pick, client::LCUClient client, bool refresh, std::shared_ptr<Match> m,
                                 TaskContext context);
    QCoro::Task<> loadSlotBuild(client::Lobby::Slot slot, QString key, QString mode, std::shared_ptr<Match> m,
                                TaskContext context);
    // Shows the choice at once and fetches its build in the match's choice task; a second
    // request for the choice being fetched does nothing.
    void startChoiceLoad(const Match::Choice& choice, ChoiceFetch fetch, std::function<void()> failure);
    QCoro::Task<> runChoiceLoad(std::shared_ptr<Match> m, Match::Choice choice, ChoiceFetch fetch,
                                std::function<void()> failure, TaskContext context);
    QCoro::Task<std::optional<league::Build>> loadChoiceProBuild(std::shared_ptr<Match> m, QString alias,
                                                                 league::Build meta, client::MyPick pick,
                                                                 TaskContext context);
    QCoro::Task<std::optional<league::Build>> loadRoleBuild(QString alias, QString position, QString mode);
    QCoro::Task<std::optional<league::Build>> loadOTPBuild(std::shared_ptr<Match> m, QString english,
                                                           std::int64_t championId, league::Build meta, QString region,
                                                           client::MyPick pick, TaskContext context);

    Services m_services;
    PickBuildReads& m_reads;

    TaskSlot m_prefetchTask;
    std::optional<QString> m_prefetchKey;
};

}  // namespace tovlin::model
