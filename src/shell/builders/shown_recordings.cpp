#include "shell/builders/shown_recordings.h"

#include "model/gameflow.h"
#include "model/matches_page.h"
#include "model/navigation.h"
#include "model/player_lookup.h"
#include "model/recordings.h"
#include "model/tovlin_model.h"
#include "shell/builders/recording_records.h"

#include <algorithm>

namespace tovlin::shell {

bool matchesShown(const model::TovlinModel& m) {
    return m.navigation().page() == view::Page::profile && m.navigation().profileTab() == model::ProfileTab::matches &&
           m.gameflow().profile().has_value() && !m.playerLookup().result().has_value();
}

std::vector<client::RecentGame> shownMatches(const model::TovlinModel& m) {
    return m.matchesPage().filteredGames();
}

std::optional<view::RowRecording> gameRowRecording(const model::TovlinModel& m, std::int64_t gameId) {
    const std::vector<client::RecentGame> shown = shownMatches(m);
    if (std::none_of(shown.begin(), shown.end(), [&](const auto& game) { return game.gameId == gameId; }))
        return std::nullopt;
    const auto byGame = m.recordings().recordingsByGame();
    const auto it = byGame.find(gameId);
    if (it == byGame.end()) return std::nullopt;
    return recordingRow(m, it->second);
}

std::vector<view::RowRecording> shownRecordings(const model::TovlinModel& m) {
    std::vector<view::RowRecording> shown;
    const auto byGame = m.recordings().recordingsByGame();
    for (const client::RecentGame& game : shownMatches(m)) {
        if (!game.gameId) continue;
        const auto it = byGame.find(*game.gameId);
        if (it == byGame.end()) continue;
        if (auto row = recordingRow(m, it->second)) shown.push_back(std::move(*row));
    }
    if (auto loose = looseRecordings(m))
        for (view::Loose::Row& row : loose->rows) shown.push_back(std::move(row.recording));
    return shown;
}

bool clipShown(const std::vector<view::RowRecording>& shown, const QString& clipId) {
    const std::string id = clipId.toStdString();
    return std::any_of(shown.begin(), shown.end(), [&](const view::RowRecording& recording) {
        return std::any_of(recording.clips.begin(), recording.clips.end(),
                           [&](const view::Clip& clip) { return clip.id == id; });
    });
}

std::optional<view::RowRecording> recordingRowShown(const std::vector<view::RowRecording>& shown,
                                                    const QString& recordingId) {
    const std::string id = recordingId.toStdString();
    const auto it = std::find_if(shown.begin(), shown.end(),
                                 [&](const view::RowRecording& recording) { return recording.id == id; });
    if (it == shown.end()) return std::nullopt;
    return *it;
}

}  // namespace tovlin::shell
