// What the recordings lists are made of: the key that decides when the folders are read
// again, the media ids that name files towards the shell, the files the shell may serve, and
// the tie between a recording and a game of the match list.
#pragma once

#include "recording/listed_game.h"
#include "recording/saved_recordings.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace tovlin::recording {

// "<first game id or 0>|<recordFolder as stored>|<true when nothing is being recorded>|<changes>"
[[nodiscard]] QString recordingsKey(const std::vector<ListedGame>& recentGames, const QString& recordFolder,
                                    bool recording, std::int64_t changes);

// A fresh random id: 32 lower-case hexadecimal digits.
[[nodiscard]] QString newMediaId();

// Gives every video (whether or not it exists) and every clip without an id a fresh one; an id
// once given stays. `ids` maps a file's path to its id.
void giveMediaIds(const std::vector<Saved>& recordings, std::map<QString, QString>& ids);

// The files the shell may serve, by media id, and the folders they lie in.
struct MediaLine {
    std::vector<QString> folders;         // sorted, without repeats
    std::map<QString, QString> files;     // media id to file path
    friend bool operator==(const MediaLine&, const MediaLine&) = default;
};

// The existing videos and all clips of the finished recordings that have an id; empty in
// preview or when there is none.
[[nodiscard]] MediaLine mediaLine(const std::vector<Saved>& finished, const std::map<QString, QString>& ids,
                                  const QString& recordFolder, bool preview);

// The game of a recording: its sidecar's game id, else the first listed game (with id and
// start date) that it started during or within 120 s after.
[[nodiscard]] std::optional<std::int64_t> gameOf(const Saved& recording, const std::vector<ListedGame>& recentGames);

// Each game's newest recording.
[[nodiscard]] std::map<std::int64_t, Saved> recordingsByGame(const std::vector<Saved>& finished,
                                                            const std::vector<ListedGame>& recentGames);

// The recordings of no listed game.
[[nodiscard]] std::vector<Saved> looseRecordings(const std::vector<Saved>& finished,
                                                 const std::vector<ListedGame>& recentGames);

}  // namespace tovlin::recording
