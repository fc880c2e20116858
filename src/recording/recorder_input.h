// What the recorder follows: the values of the model it decides on, handed over by the model
// whenever one of them changes.
#pragma once

#include "recording/game_input.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tovlin::recording {

struct RecorderSettings {
    bool recordGames = false;
    QString recordFolder;    // empty: the default folder
    double recordScale = 0;  // 0 or less: automatic
    friend bool operator==(const RecorderSettings&, const RecorderSettings&) = default;
};

struct RecorderMatch {
    std::optional<std::int64_t> gameId;
    std::optional<bool> unsupported;  // only false allows recording
    std::optional<std::int64_t> pickChampionId;  // the champion picked in champion select
    friend bool operator==(const RecorderMatch&, const RecorderMatch&) = default;
};

// The running game's live values; empty while no game is followed.
struct RecorderLive {
    std::vector<GameEvent> events;
    std::vector<GamePlayer> players;
    std::optional<GamePlayer> me;
    std::optional<std::int64_t> meChampionId;  // the champion of `me`, 0 or absent when unknown
    std::optional<double> gameTime;             // the game clock, seconds
    friend bool operator==(const RecorderLive&, const RecorderLive&) = default;
};

// Why a game is not recorded, for the player to see: skipped for less than 5 GB free, stopped
// for less than 2 GB free, or a recordings folder (the default one too) that cannot be written.
enum class RecordingTrouble { lowSpace, stoppedLowSpace, folderUnwritable };

// What the recorder tells the model.
struct RecorderHost {
    std::function<void(const std::optional<QString>& video)> recordingFileChanged;
    std::function<void(bool fellBack)> storeFellBack;  // the setting `recordFellBack`
    std::function<void()> refreshAccess;               // asks the model to refresh the permission
    // The trouble of the last attempt or recording; none again once a recording starts or
    // recording is switched off.
    std::function<void(std::optional<RecordingTrouble> trouble)> troubleChanged;
};

}  // namespace tovlin::recording
