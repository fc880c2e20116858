// The recordings list: when the folders are read again, media ids, the files the shell may
// serve, and which game each recording belongs to.
#include "model/tovlin_model.h"

#include "foundation/off_main.h"
#include "model/matches_page.h"
#include "model/phase_groups.h"
#include "recording/preview_recordings.h"
#include "settings/app_settings.h"

namespace tovlin::model {

// Keeps the list of recordings in step with the disk and joins it to the games. A key built from
// the games, the folder, the running recording and a change counter decides when to read: a new
// key cancels the old read and starts another, whose result replaces the list in the matches view.
// The lookups by game and the media line are then derived from that list on each call, after
// finishedRecordings has filtered it.
std::vector<recording::ListedGame> TovlinModel::listedGames() const {
    std::vector<recording::ListedGame> games;
    for (const client::RecentGame& game : recentGames())
        games.push_back(recording::ListedGame{game.gameId, game.played, game.duration});
    return games;
}

QString TovlinModel::recordingsKey() const {
    return recording::recordingsKey(listedGames(), m_settings.recordFolder(), recordingFile->has_value(),
                                    matchesPage().view().recordingsChanged);
}

void TovlinModel::followRecordingsKey(const std::optional<QString>& key) {
    // An unchanged key ends here, so repeated calls do not restart a read that is under way.
    if (matchesPage().view().recordingsAt == key) return;
    matchesPage().changeRecordings([&](MatchesView& v) { v.recordingsAt = key; });
    // The former read is cancelled even when no new one follows; refreshRecordings sees this in
    // its context and discards its list.
    recordingsRead.cancel();
    // Without a key playback stops, but the list read earlier stays in place.
    if (!key) {
        if (matchesPage().view().playing) matchesPage().changeRecordings([](MatchesView& v) { v.playing.reset(); });
        return;
    }
    recordingsRead.replace(TaskHandle::start(QStringLiteral("recordings-read"), this,
                                             [this](TaskContext context) { return refreshRecordings(context); }));
}

QCoro::Task<> TovlinModel::refreshRecordings(TaskContext context) {
    const ModelGuard alive(this);
    std::vector<recording::Saved> list;
    // The preview makes up its list from the listed games and does not touch the folder.
    if (preview) {
        list = previewRecordings();
    } else {
        // pitfall: co_await temporary
        auto read = [folder = m_settings.recordFolder(), reader = functions.readRecordings] {
            return reader ? reader(folder) : std::vector<recording::Saved>{};
        };
        list = co_await offMain(std::move(read));
        if (!alive) co_return;
    }
    // A read overtaken by a newer key must not overwrite the newer list.
    if (!context.alive()) co_return;
    matchesPage().changeRecordings([&](MatchesView& v) {
        v.recordings = std::move(list);
        // Ids are given in the same change that puts the list in place, because the play commands
        // find recordings by id.
        recording::giveMediaIds(v.recordings, v.mediaIds);
    });
}

std::vector<recording::Saved> TovlinModel::previewRecordings() const {
    return recording::previewRecordings(listedGames());
}

// Passes along the game phase and the file being recorded, so that the list can be narrowed to
// finished recordings.
std::vector<recording::Saved> TovlinModel::finishedRecordings() const {
    return recording::finishedRecordings(matchesPage().view().recordings, *phase == phases::inProgress,
                                         recordingFile.get());
}

std::map<std::int64_t, recording::Saved> TovlinModel::recordingsByGame() const {
    return recording::recordingsByGame(finishedRecordings(), listedGames());
}

recording::MediaLine TovlinModel::mediaLine() const {
    return recording::mediaLine(finishedRecordings(), matchesPage().view().mediaIds, m_settings.recordFolder(),
                                preview);
}

}  // namespace tovlin::model
