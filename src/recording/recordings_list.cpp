/*
 * Derives what the recordings lists show from recordings already read and the games of the match
 * list, without reading the folders itself. giveMediaIds fills the caller's map of ids, and
 * mediaLine then offers the files found in that map. gameOf ties a recording to a game;
 * recordingsByGame and looseRecordings both build on it, so they agree on which game a recording
 * belongs to.
 */
#include "recording/recordings_list.h"

#include "recording/recording_folder.h"

#include <QDir>
#include <QUuid>

#include <algorithm>

namespace tovlin::recording {

QString recordingsKey(const std::vector<ListedGame>& recentGames, const QString& recordFolder, bool recording,
                      std::int64_t changes) {
    // An empty list and a first game without an id both give 0. With no games, an empty folder
    // setting, a recording running and 3 changes the key is "0||false|3".
    const std::int64_t first = recentGames.empty() ? 0 : recentGames.front().gameId.value_or(0);
    return QString::number(first) + QLatin1Char('|') + recordFolder + QLatin1Char('|') +
           (recording ? QStringLiteral("false") : QStringLiteral("true")) + QLatin1Char('|') + QString::number(changes);
}

QString newMediaId() { return QUuid::createUuid().toString(QUuid::Id128).toLower(); }

void giveMediaIds(const std::vector<Saved>& recordings, std::map<QString, QString>& ids) {
    auto give = [&](const QString& path) {
        // Entries are added but not removed here, so a path keeps its id over repeated calls with
        // the same map.
        if (!ids.count(path)) ids.emplace(path, newMediaId());
    };
    for (const Saved& saved : recordings) {
        give(saved.video);
        for (const QString& clip : saved.clips) give(clip);
    }
}

MediaLine mediaLine(const std::vector<Saved>& finished, const std::map<QString, QString>& ids,
                    const QString& recordFolder, bool preview) {
    MediaLine line;
    if (preview) return line;
    auto offer = [&](const QString& path) {
        if (const auto it = ids.find(path); it != ids.end()) line.files.emplace(it->second, path);  // the first stays
    };
    for (const Saved& saved : finished) {
        if (saved.hasVideo) offer(saved.video);
        for (const QString& clip : saved.clips) offer(clip);
    }
    // Folders are filled in once there is a file to serve; otherwise the result equals a default
    // MediaLine.
    if (line.files.empty()) return line;
    line.folders = {QDir::cleanPath(folderURL(recordFolder)), QDir::cleanPath(defaultFolder())};
    // std::unique drops adjacent repeats, so the sort must come first. The two folders are the
    // same when the setting is empty or names the default.
    std::sort(line.folders.begin(), line.folders.end());
    line.folders.erase(std::unique(line.folders.begin(), line.folders.end()), line.folders.end());
    return line;
}

std::optional<std::int64_t> gameOf(const Saved& recording, const std::vector<ListedGame>& recentGames) {
    if (recording.sidecar.gameId) return recording.sidecar.gameId;
    const double start = recording.sidecar.start.sinceReference;
    for (const ListedGame& game : recentGames) {
        if (!game.gameId || !game.played) continue;
        const double played = game.played->sinceReference;
        // Both ends are included: a game played at 1000 that lasted 1800 takes starts from 1000 to
        // 2920.
        if (start >= played && start <= played + static_cast<double>(game.duration) + 120) return game.gameId;
    }
    return std::nullopt;
}

std::map<std::int64_t, Saved> recordingsByGame(const std::vector<Saved>& finished,
                                               const std::vector<ListedGame>& recentGames) {
    std::map<std::int64_t, Saved> byGame;
    // emplace keeps the first entry for a game, so "newest" depends on the input being sorted
    // newest first, as savedRecordings returns it.
    for (const Saved& saved : finished)
        if (const auto game = gameOf(saved, recentGames)) byGame.emplace(*game, saved);  // the newest stays
    return byGame;
}

std::vector<Saved> looseRecordings(const std::vector<Saved>& finished, const std::vector<ListedGame>& recentGames) {
    std::vector<Saved> loose;
    for (const Saved& saved : finished) {
        const std::optional<std::int64_t> game = gameOf(saved, recentGames);
        // A game id from a sidecar is returned by gameOf even when the match list does not hold
        // that game, so having an id is not enough and the list is searched.
        const bool listed = game && std::any_of(recentGames.begin(), recentGames.end(),
                                                [&](const ListedGame& g) { return g.gameId == game; });
        if (!listed) loose.push_back(saved);
    }
    return loose;
}

}  // namespace tovlin::recording
