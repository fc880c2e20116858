// Everything known and being done about the current champion select and the game after it. One
// per champion select: the model replaces it whole, never field by field. Main thread only;
// observed fields mark the model's change hub, plain fields are bookkeeping.
#pragma once

#include "client/ballot.h"
#include "client/champ_select_snapshot.h"
#include "client/lobby.h"
#include "client/mode_kind.h"
#include "client/profile.h"
#include "client/swap.h"
#include "client/team_signals.h"
#include "foundation/date.h"
#include "foundation/l10n.h"
#include "foundation/observed.h"
#include "foundation/shared_task.h"
#include "foundation/task.h"
#include "gamedata/rune_page.h"
#include "league/build.h"
#include "model/champion_row.h"
#include "model/model_types.h"
#include "opgg/matchup.h"
#include "opgg/meta_parsers.h"
#include "opgg/one_trick.h"
#include "records/store_records.h"
#include "scouting/scout_cards.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace tovlin::model {

class Match {
public:
    // The build source shown.
    struct Choice {
        enum class Kind { own, foe, opgg, role, previous, against, otp };
        Kind kind = Kind::opgg;
        std::int64_t id = 0;  // own: the game's id; foe: the champion id

        static Choice of(Kind kind) { return Choice{kind, 0}; }
        static Choice own(std::int64_t gameId) { return Choice{Kind::own, gameId}; }
        static Choice foe(std::int64_t championId) { return Choice{Kind::foe, championId}; }
        // "own:<n>", "foe:<n>", else the kind's name ("opgg", "role", "previous", "against", "otp").
        [[nodiscard]] QString text() const;
        // The text form read back; none for any other text.
        [[nodiscard]] static std::optional<Choice> parse(QStringView text);
        bool operator==(const Choice& o) const {
            return kind == o.kind && ((kind != Kind::own && kind != Kind::foe) || id == o.id);
        }
    };

    // The click state of the player's ban or pick.
    struct SelectState {
        enum class Kind { selected, done, failed, lockFailed, idle, selecting, locking };
        Kind kind = Kind::idle;
        QString name;         // selected, done: the champion's name
        std::int64_t id = 0;  // failed, lockFailed: the champion id

        static SelectState of(Kind kind) { return SelectState{kind, {}, 0}; }
        static SelectState selectedAs(QString name) { return SelectState{Kind::selected, std::move(name), 0}; }
        static SelectState doneAs(QString name) { return SelectState{Kind::done, std::move(name), 0}; }
        static SelectState failedOn(std::int64_t id) { return SelectState{Kind::failed, {}, id}; }
        static SelectState lockFailedOn(std::int64_t id) { return SelectState{Kind::lockFailed, {}, id}; }
        [[nodiscard]] bool is(Kind k) const { return kind == k; }
        // A hover or lock-in request is in flight.
        [[nodiscard]] bool busy() const { return kind == Kind::selecting || kind == Kind::locking; }
        bool operator==(const SelectState& o) const {
            if (kind != o.kind) return false;
            if (kind == Kind::selected || kind == Kind::done) return sameText(name, o.name);
            if (kind == Kind::failed || kind == Kind::lockFailed) return id == o.id;
            return true;
        }
    };

    // What the sync derives from each session, replaced together.
    struct Marks {
        bool hasPick = false;
        std::optional<std::int64_t> banOn;
        std::optional<std::int64_t> pickOn;
        std::set<std::int64_t> gone;
        std::set<std::int64_t> taken;
        std::set<std::int64_t> allyPicks;
        std::set<std::int64_t> allyBans;
        std::vector<std::int64_t> myBans;
        std::vector<std::int64_t> theirBans;
        std::vector<client::ChampSelectSnapshot::Member> myTeam;
        std::vector<client::ChampSelectSnapshot::Member> theirTeam;
        std::optional<std::int64_t> myCell;
        std::map<std::int64_t, client::ChampSelectSnapshot::Shown> allyShown;
        bool enemyPicksShow = true;
        std::vector<client::Swap> swaps;
        bool operator==(const Marks&) const = default;
    };

    // The inputs of a team comparison; equal inputs are not compared again.
    struct SidesKey {
        std::vector<std::int64_t> allies;
        std::vector<std::int64_t> enemies;
        QString lane;
        std::optional<std::int64_t> pick;
        std::vector<std::optional<QString>> lanes;
        std::map<std::int64_t, client::ChampSelectSnapshot::Shown> shown;
        bool operator==(const SidesKey&) const = default;
    };

    // A team's scaling over game length: early, middle and late in -2...2.
    struct Scaling {
        std::vector<int> steps;
        std::vector<QString> missing;  // champions without a full curve
        bool operator==(const Scaling&) const = default;
    };

    // A team's make-up.
    struct TeamProfile {
        std::optional<client::ChampSelect::DamageProfile> damage;
        std::vector<QString> frontline;
        int count = 0;
        bool operator==(const TeamProfile&) const = default;
    };

    // The second enemy of the bottom lane.
    struct BotOpponent {
        std::int64_t id = 0;
        QString position;
        std::vector<QString> tips;
        bool operator==(const BotOpponent&) const = default;
    };

    struct Viewed {
        std::int64_t id = 0;
        QString lane;
        bool operator==(const Viewed&) const = default;
    };

    struct Selected {
        std::int64_t id = 0;
        bool ban = false;
        Date at;
        bool operator==(const Selected&) const = default;
    };

    // A lock-in handed to the sync: the champion and the syncs that followed it.
    struct Lock {
        std::int64_t id = 0;
        int polls = 0;
        bool operator==(const Lock&) const = default;
    };

    // A matchup guide load of the draft: one run its awaiters share, cancelled with the match.
    struct GuideLoad {
        SharedTask<opgg::Matchup> task;
        CancelToken token;
    };

    explicit Match(ChangeHub* hub = nullptr);
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;

    // Cancels every task the match holds; clears no field.
    void cancelAll();
    // Cancels a build-source load and puts back the source shown before it.
    void cancelChoiceLoad();
    // Forgets the players of the game so that they are derived again.
    void resetPlayers();
    // The scout cards from the seats and the known players, premade groups filled in.
    void updatePlayerCards();
    // Sets the ban (true) or pick state unless it is already done.
    void setSelectState(const SelectState& state, bool ban);
    // The pick card is shown: the player's pick turn, or an upcoming pick being declared.
    [[nodiscard]] bool pickCardShown() const { return pickTurn.get() || declaring.get(); }

private:
    ChangeHub* m_hub;

public:
    // Lobby (quick-play slots) and the lobby plan.
    Observed<std::vector<client::Lobby::Slot>> slots{m_hub};
    Observed<std::map<QString, league::Build>> slotBuilds{m_hub};
    std::set<QString> slotLoads;
    Observed<ApplyState> slotApply{m_hub};
    Observed<std::set<QString>> slotFailed{m_hub};
    std::map<QString, int> slotRetries;
    // The client's recommended pages answered 404 for these "<champion>@<lane>@<map>": not asked again.
    std::set<QString> recommendedMissing;
    Observed<std::optional<client::MyPick>> pick{m_hub};
    Observed<std::optional<Viewed>> viewed{m_hub};

    // Build of the pick.
    Observed<std::optional<league::Build>> build{m_hub};
    std::optional<client::MyPick> buildPick;
    Observed<std::optional<league::Build>> meta{m_hub};
    Observed<std::optional<league::Build>> pro{m_hub};
    Observed<Choice> choice{m_hub};
    Observed<std::optional<std::int64_t>> matchupPick{m_hub};
    std::optional<std::int64_t> againstOff;
    Observed<std::optional<league::Build>> previous{m_hub};
    Observed<QString> pagesFullName{m_hub};
    std::optional<std::int64_t> pagesFullId;
    std::optional<QString> loadedKey;
    Observed<bool> loading{m_hub};
    Observed<std::optional<QString>> message{m_hub};
    Observed<bool> proFallback{m_hub};
    Observed<std::optional<opgg::otp::Aggregate>> otp{m_hub};
    Observed<bool> otpFailed{m_hub};
    Observed<std::vector<QString>> otpPlayers{m_hub};
    Observed<std::optional<QString>> mode{m_hub};

    // Apply and rune edits.
    Observed<ApplyState> applyState{m_hub};
    bool applyRunning = false;
    Observed<std::map<QString, gamedata::RunePage>> runeEdits{m_hub};
    std::optional<league::Build> autoApplied;

    // Extras of the pick.
    Observed<std::vector<QString>> allyTips{m_hub};
    Observed<std::vector<opgg::AramAugment>> augments{m_hub};
    Observed<bool> augmentsFailed{m_hub};

    // Session and mode.
    Observed<std::optional<bool>> unsupported{m_hub};
    Observed<std::optional<client::ChampSelect::ModeKind>> modeKind{m_hub};
    Observed<std::optional<QString>> queueMode{m_hub};
    Observed<bool> banPhase{m_hub};
    Observed<std::optional<Date>> deadline{m_hub};
    Observed<std::optional<client::ChampSelectSnapshot>> session{m_hub};
    bool sessionLogged = false;

    // Lanes and the lane matchup.
    bool laneLocked = false;
    QString myLane = QStringLiteral("all");
    Observed<std::optional<QString>> blindLane{m_hub};
    Observed<std::vector<ChampionRow>> counterRows{m_hub};
    Observed<std::optional<QString>> counterTarget{m_hub};
    Observed<std::optional<std::int64_t>> laneOpponent{m_hub};
    Observed<std::optional<opgg::Matchup>> matchup{m_hub};
    Observed<std::vector<QString>> enemyTips{m_hub};
    Observed<std::optional<BotOpponent>> botOpponent{m_hub};
    std::map<QString, GuideLoad> guides;
    std::map<QString, int> guideFails;
    Observed<std::map<std::int64_t, league::Counter>> laneVerdicts{m_hub};

    // Team comparison.
    Observed<std::vector<QString>> teamHints{m_hub};
    Observed<std::vector<QString>> teamOk{m_hub};
    Observed<std::map<QString, std::map<QString, QString>>> synergyByLane{m_hub};
    std::optional<SidesKey> lastSides;
    Observed<std::map<std::int64_t, std::vector<double>>> positionChances{m_hub};
    Observed<std::optional<Scaling>> ourScaling{m_hub};
    Observed<std::optional<Scaling>> theirScaling{m_hub};
    Observed<std::optional<TeamProfile>> ourProfile{m_hub};
    Observed<std::optional<TeamProfile>> theirProfile{m_hub};
    Observed<std::optional<client::TeamSignals>> ourSignals{m_hub};
    Observed<std::optional<client::TeamSignals>> theirSignals{m_hub};
    Observed<std::optional<L10n::Key>> scalingTip{m_hub};

    // Ban and pick actions.
    Observed<std::vector<ChampionRow>> banRows{m_hub};
    Observed<bool> banTurn{m_hub};
    Observed<SelectState> banState{m_hub};
    std::vector<league::Counter> banHard;
    std::optional<std::int64_t> banFor;
    std::optional<QString> banHardKey;
    Observed<bool> pickTurn{m_hub};
    Observed<bool> declaring{m_hub};
    Observed<SelectState> pickState{m_hub};
    Observed<std::optional<std::set<std::int64_t>>> pickable{m_hub};
    Observed<std::optional<std::int64_t>> benchSwapping{m_hub};
    Observed<bool> benchSwapFailed{m_hub};
    Observed<std::optional<client::Swap>> swapping{m_hub};
    Observed<bool> swapFailed{m_hub};
    TaskSlot pickableTask;
    std::optional<Selected> selected;
    std::optional<Lock> banLock;
    std::optional<Lock> pickLock;
    std::optional<Date> banOnAt;
    std::optional<Date> pickOnAt;
    std::optional<Date> pickCardAt;
    Observed<Marks> marks{m_hub};

    // Game, restart and the players of the game.
    bool liveChampionChecked = false;
    Observed<bool> startedInGame{m_hub};
    bool ongoingDone = false;
    std::optional<records::store::Ongoing> restored;
    Observed<std::vector<double>> kp{m_hub};
    TaskSlot kpTask;
    TaskSlot buildTask;
    TaskSlot choiceTask;
    std::optional<Choice> choiceBefore;
    TaskSlot extrasTask;
    TaskSlot sidesTask;
    TaskSlot banTask;
    Observed<std::vector<scouting::PlayerCard>> players{m_hub};
    Observed<std::optional<std::int64_t>> queueId{m_hub};
    Observed<std::optional<client::Profile::Rank>> rankBefore{m_hub};
    Observed<std::optional<std::int64_t>> gameId{m_hub};
    int gameIdReads = 0;
    std::vector<scouting::players::Seat> seats;
    std::map<QString, scouting::players::Known> known;
    // No profile can be asked for (the client gave no region): the cards still awaited show
    // that nothing comes.
    bool profilesUnavailable = false;
    TaskSlot profilesTask;
    bool ownRowMissed = false;
    std::set<QString> metAsked;
    TaskSlot metTask;

    // ARAM bench and offers.
    Observed<std::map<std::int64_t, league::PositionStats>> benchStats{m_hub};
    std::set<std::int64_t> benchAsked;
    TaskSlot benchTask;
    Observed<std::vector<std::int64_t>> offered{m_hub};
    std::optional<QString> offeredFor;
    Observed<std::optional<std::int64_t>> offerPicking{m_hub};
    Observed<bool> offerFailed{m_hub};

    // Honor ballot after the game.
    Observed<std::optional<client::Ballot>> ballot{m_hub};
    bool ballotAsked = false;
    Observed<std::optional<int>> honoring{m_hub};
    Observed<bool> honorFailed{m_hub};
    Observed<std::set<QString>> honoredHere{m_hub};
};

// The key of a pick: the decimal champion id, "|" and the position.
[[nodiscard]] QString pickKey(std::int64_t championId, const QString& position);
[[nodiscard]] QString pickKey(const client::MyPick& pick);

}  // namespace tovlin::model
