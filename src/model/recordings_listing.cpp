// The recordings list: when the folders are read again, media ids, the files the shell may
// serve, and which game each recording belongs to.
#include "model/recordings.h"

#include "foundation/off_main.h"
#include "model/model_functions.h"
#include "model/phase_groups.h"
#include "recording/preview_recordings.h"
#include "settings/app_settings.h"

#include <QPointer>

namespace tovlin::model {

std::vector<recording::ListedGame> Recordings::listedGames() const {
    std::vector<recording::ListedGame> games;
    for (const client::RecentGame& game : m_reads.recentGames())
        games.push_back(recording::ListedGame{game.gameId, game.played, game.duration});
    return games;
}

QString Recordings::recordingsKey() const {
    // The key reads only the newest game: the whole list is not copied for it.
    const std::vector<client::RecentGame>& recent = m_reads.recentGames();
    std::vector<recording::ListedGame> newest;
    if (!recent.empty())
        newest.push_back(recording::ListedGame{recent.front().gameId, recent.front().played, recent.front().duration});
    return recording::recordingsKey(newest, m_services.settings.recordFolder(), m_recordingFile->has_value(),
                                    *m_changes);
}

void Recordings::followRecordingsKey(const std::optional<QString>& key) {
    if (m_readAt.get() == key) return;
    m_readAt.set(key);
    m_read.cancel();
    if (!key) {
        if (m_playing->has_value()) m_playing.set(std::nullopt);
        return;
    }
    m_read.replace(TaskHandle::start(QStringLiteral("recordings-read"), this,
                                     [this](TaskContext context) { return refreshRecordings(context); }));
}

QCoro::Task<> Recordings::refreshRecordings(TaskContext context) {
    const QPointer<Recordings> alive(this);
    std::vector<recording::Saved> list;
    if (m_reads.preview()) {
        list = previewRecordings();
    } else {
        // pitfall: co_await temporary
        // A cancelled read (the key changed, or the program quits) stops the scan under way.
        auto read = [folder = m_services.settings.recordFolder(), reader = m_reads.functions().readRecordings,
                     cancel = context.token()] {
            return reader ? reader(folder, cancel) : std::vector<recording::Saved>{};
        };
        list = co_await offMain(std::move(read));
        if (!alive) co_return;
    }
    if (!context.alive()) co_return;
    m_mediaIds.mutate([&](std::map<QString, QString>& ids) { recording::giveMediaIds(list, ids); });
    m_saved.set(std::move(list));
}

std::vector<recording::Saved> Recordings::previewRecordings() const {
    return recording::previewRecordings(listedGames());
}

std::vector<recording::Saved> Recordings::finishedRecordings() const {
    return recording::finishedRecordings(*m_saved, m_reads.phase() == phases::inProgress, m_recordingFile.get());
}

std::map<std::int64_t, recording::Saved> Recordings::recordingsByGame() const {
    return recording::recordingsByGame(finishedRecordings(), listedGames());
}

recording::MediaLine Recordings::mediaLine() const {
    return recording::mediaLine(finishedRecordings(), *m_mediaIds, m_services.settings.recordFolder(),
                                m_reads.preview());
}

}  // namespace tovlin::model
