// The preview's answer table: for each scene, the body the real League client (and, in a
// running game, Live Client Data) would give for every path the model reads, taken from the
// fixture files, written from templates, or rewritten from a fixture to show the scene.
#pragma once

#include "app/preview_scene.h"
#include "app/preview_source.h"
#include "foundation/json_record.h"
#include "recording/sidecar.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace tovlin::app::preview {

inline constexpr const char* profileFixture = "lcu-profile.json";

// A replacement made in a fixture's text, exactly as written (blanks included).
struct TextRewrite {
    const char* fixture;
    QString from;
    QString to;
};
[[nodiscard]] const TextRewrite& swapsRewrite();     // every draft scene
[[nodiscard]] const TextRewrite& tradeRewrite();     // "draft-all"
[[nodiscard]] const TextRewrite& lockInRewrite();    // "build": action 16 completed
[[nodiscard]] const std::vector<TextRewrite>& swiftplayRewrites();

// The sample pick lists of "lobby-full", lane to champion ids.
[[nodiscard]] const std::map<QString, std::vector<int>>& pickLists();
// The mid-lane pick list of "draft-mine" and "draft-all".
[[nodiscard]] const std::vector<int>& midPickList();
// The game names of the sample players of "draft-all", by champion-select cell.
[[nodiscard]] const std::map<int, QString>& draftPlayerNames();
// "draft-all": the enemy's first pick (cell 5) is Syndra, our mid's likely lane opponent.
inline constexpr int draftAllEnemyCell = 5;
inline constexpr int draftAllEnemyChampion = 134;

// One coach sample game: id, champion, win.
struct SampleGame {
    std::int64_t gameId = 0;
    int championId = 0;
    bool win = false;
    bool operator==(const SampleGame&) const = default;
};
// The 15 sample games, newest first (9115 down to 9101).
[[nodiscard]] const std::vector<SampleGame>& sampleGames();

// The table of a scene. `english` picks the queue descriptions; `profile` names the profile
// fixture; `nowMs` (milliseconds since 1970) dates the coach scene's games.
[[nodiscard]] Answers answers(Scene scene, bool english, const QString& profile, const QString& folder,
                              std::int64_t nowMs);

// Every `"internalNowInEpochMs":<digits>` of the champion-select answer becomes `nowMs`.
void stampChampSelectClock(Answers& table, std::int64_t nowMs);

// The listed games of the profile: history.games.games as a list of objects.
[[nodiscard]] std::vector<json::Json> listedGames(const json::Json& profile);

// The player's puuid in "home": a player of the full-game fixture, so the games read as his.
[[nodiscard]] QString homePuuid();

// The fixture rewrites, exposed for their tests.
// `puuid` (the player's) goes into the identity of the participant the listed game names; an
// identity that held it takes that participant's former puuid. The listed game's id, creation
// and length replace the full game's.
[[nodiscard]] QString fitGame(const QString& fullGame, const json::Json& listedGame,
                              const std::optional<QString>& puuid = std::nullopt);
// The timeline fitted to a fitted game, read as the player of `puuid`: its frames end at the
// game's length (the last one carried on a minute at a time when the game runs longer), the
// teams' gold traded so the player's side ends ahead when it won and behind when it lost, and
// the player's own kills and deaths replaced by as many as his line counts, spread over the game.
// With `marks` (the game's recording's), the player's events meet them at their game times: one
// of his kills at a kill mark, one of his deaths at a death mark, a team kill he assisted at an
// assist mark, the dragon (his side's when the mark says so) at a dragon mark; his counts stay
// those of his line. Unchanged when the game names no such player.
[[nodiscard]] QString fitTimeline(const QString& timeline, const QString& fittedGame, const QString& puuid,
                                  const std::vector<recording::Marker>& marks = {});
// The markers of the preview's made-up recordings, by game id: the games they are made for among
// the listed ones.
[[nodiscard]] std::map<std::int64_t, std::vector<recording::Marker>> recordedMarks(
    const std::vector<json::Json>& listedGames);
[[nodiscard]] QString banPhase(const QString& session);
[[nodiscard]] json::Json banAction(json::Json action);
[[nodiscard]] QString aramSession(const QString& session);
[[nodiscard]] json::Json aramMember(json::Json member, const std::map<std::int64_t, int>& cells);
[[nodiscard]] QString coachMatches(std::int64_t nowMs);
[[nodiscard]] QString coachGameEntry(int index, std::int64_t gameId, int championId, bool win, std::int64_t nowMs);
[[nodiscard]] QString swiftplayLobby(const QString& lobby);
[[nodiscard]] QString sessionTemplate(int map, const QString& mode, int queue, const QString& description);

}  // namespace tovlin::app::preview
