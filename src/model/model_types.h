// The small value types of the central model: states the pages show, records of the ended
// game, lookups and the coach's runs.
#pragma once

#include "client/profile.h"
#include "coach/overview.h"
#include "coach/review.h"
#include "foundation/date.h"
#include "foundation/lang.h"

#include <QString>
#include <QUrl>

#include <cstdint>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace tovlin::model {

enum class ProfileTab { overview, matches, progress, season, pool };
enum class SettingsGroup { general, champSelect, game, recording, data };

// What the player is doing, for Discord.
enum class Presence { lobby, yourTurn, locked, inGame, gameOver };

// A moment at which the window is brought to the front.
enum class RaiseMoment { readyCheck, start, lockIn, gameEnd };

// The ready check as the pages show it; no value means no ready check.
enum class ReadyCheckState { open, accepting, accepted, failed };

enum class Lead { plan, loading, start, levelUp, next };

// State of a build write into the client.
struct ApplyState {
    enum class Kind { failed, idle, applying, applied, pagesFull, declined };
    Kind kind = Kind::idle;
    QString failure;  // the text of `failed`

    static ApplyState of(Kind kind) { return ApplyState{kind, {}}; }
    static ApplyState failedWith(QString text) { return ApplyState{Kind::failed, std::move(text)}; }
    [[nodiscard]] bool is(Kind k) const { return kind == k; }
    bool operator==(const ApplyState&) const = default;
};

// Pixel size of the main display, for recording.
struct Display {
    int width = 0;
    int height = 0;
    bool operator==(const Display&) const = default;
};

// One champion in the strip of both teams.
struct StripSlot {
    int id = 0;
    std::int64_t champion = 0;
    std::optional<QUrl> icon;
    QString name;
    bool mine = false;
    bool opponent = false;
    bool locked = false;
    bool operator==(const StripSlot&) const = default;
};

// The ended game and the player's rank in its queue before it.
struct GameEnd {
    std::int64_t gameId = 0;
    std::optional<std::int64_t> queueId;
    std::optional<client::Profile::Rank> before;
    bool operator==(const GameEnd&) const = default;
};

// Coach review state of one game.
struct Coaching {
    bool working = false;
    std::optional<coach::Analysis> analysis;
    std::optional<QString> failure;
    bool operator==(const Coaching&) const = default;
};

// Records the pages show that the match store could not keep (a full disk, a lock held too
// long): each is shown as not saved until a later write of it succeeds.
struct UnsavedWrites {
    std::set<std::int64_t> reviews;                 // game ids
    std::set<std::pair<QString, Date>> overviews;   // position and `made`
    std::set<std::int64_t> lp;                      // game ids
    std::set<std::int64_t> games;                   // game ids of games shown but not stored
    [[nodiscard]] bool empty() const { return reviews.empty() && overviews.empty() && lp.empty() && games.empty(); }
    bool operator==(const UnsavedWrites&) const = default;
};

struct CoachRun {
    bool working = false;
    bool stopped = false;
    std::optional<QString> failure;
    bool operator==(const CoachRun&) const = default;
};

// Progress of the coach's game download.
struct CoachFetch {
    struct End {
        enum class Kind { olderNot, done, partial, stopped };
        Kind kind = Kind::done;
        int client = 0;  // olderNot: the games the client has
        bool operator==(const End&) const = default;
    };
    QString position;
    int done = 0;
    int needed = 0;
    int failed = 0;
    std::optional<End> end;
    bool operator==(const CoachFetch&) const = default;
};

// One question to the coach.
struct CoachAsk {
    int id = 0;
    std::optional<QString> account;
    QString position;
    QString question;
    Lang lang = Lang::en;
    std::optional<std::vector<QString>> answer;
    int dropped = 0;
    std::optional<coach::Usage> usage;
    std::optional<QString> failure;
    bool operator==(const CoachAsk&) const = default;
};

}  // namespace tovlin::model
