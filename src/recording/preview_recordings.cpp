#include "recording/preview_recordings.h"

#include "recording/recording_names.h"

namespace tovlin::recording {

Saved previewSaved(int index, std::int64_t gameId, Date start, std::int64_t duration) {
    using Kind = Marker::Kind;
    Saved saved;
    const QString base = QStringLiteral("/nonexistent/Tovlin/") + fileName(start, gameId);
    saved.video = base + QStringLiteral(".mp4");
    saved.sidecar.gameId = gameId;
    saved.sidecar.start = start;
    saved.sidecar.duration = static_cast<double>(duration);
    saved.sidecar.markers = {{Kind::kill, 300, 310, std::nullopt},
                             {Kind::dragon, 590, 600, true},
                             {Kind::assist, 595, 605, std::nullopt},
                             {Kind::death, 744, 754, std::nullopt}};
    saved.clips = {base + QStringLiteral("-0510.mp4"), base + QStringLiteral("-1234.mp4")};
    saved.hasVideo = index == 0;
    return saved;
}

std::vector<Saved> previewRecordings(const std::vector<ListedGame>& recentGames) {
    std::vector<Saved> result;
    for (const ListedGame& game : recentGames) {
        if (!game.gameId || !game.played) continue;
        result.push_back(previewSaved(static_cast<int>(result.size()), *game.gameId, *game.played, game.duration));
        if (result.size() == 2) break;
    }
    return result;
}

}  // namespace tovlin::recording
