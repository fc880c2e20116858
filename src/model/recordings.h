// The recordings and their playback: the folders' size against the limit and the notices it
// counts, the screen-capture access, the folder request, the recordings list as last read with
// the media ids given to its files, the deletes and moves under way, the file being recorded
// and the player with its clips. Its state is private: the shell reads it through the queries
// and changes it through the operations. Its observed values mark the model's hub.
//
// `followRecordingsKey` reads the folders again when the shown recordings' key changes.
#pragma once

#include "foundation/lang.h"
#include "foundation/observed.h"
#include "foundation/task.h"
#include "model/model_services.h"
#include "model/model_types.h"
#include "model/recordings_reads.h"
#include "recording/clips.h"
#include "recording/listed_game.h"
#include "recording/markers.h"
#include "recording/playing.h"
#include "recording/recorder_input.h"
#include "recording/recordings_list.h"
#include "recording/saved_recordings.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace tovlin::model {

namespace test {
struct RecordingsSeam;
}

class Recordings final : public QObject {
    Q_OBJECT

public:
    // The shell's request for a folder; each request has a new `t`.
    struct FolderAsk {
        std::int64_t t = 0;
        QString role;
        std::optional<QString> start;
        bool operator==(const FolderAsk&) const = default;
    };

    Recordings(Services services, RecordingsReads& reads, QObject* parent = nullptr);
    ~Recordings() override;

    // ---- State ----
    // The folders' size as last measured; none before the first measure.
    [[nodiscard]] const std::optional<std::int64_t>& recordingsBytes() const { return m_bytes.get(); }
    // The video being recorded now.
    [[nodiscard]] const std::optional<QString>& recordingFile() const { return m_recordingFile.get(); }
    [[nodiscard]] int fullNotices() const { return m_fullNotices.get(); }
    // Why the last game was not recorded or its recording stopped, as the recorder told it.
    [[nodiscard]] const std::optional<recording::RecordingTrouble>& recordingTrouble() const { return m_trouble.get(); }
    [[nodiscard]] int folderNotices() const { return m_folderNotices.get(); }
    [[nodiscard]] const std::optional<FolderAsk>& folderAsk() const { return m_folderAsk.get(); }
    [[nodiscard]] bool backupRefused() const { return m_backupRefused.get(); }
    [[nodiscard]] const std::optional<bool>& recordPermitted() const { return m_permitted.get(); }
    [[nodiscard]] const std::optional<Display>& recordDisplay() const { return m_display.get(); }
    // Recording is refused because the media module is missing or does not load (rather than
    // for want of a display).
    [[nodiscard]] bool recordMediaMissing() const { return m_mediaMissing.get(); }
    // As last read, newest first.
    [[nodiscard]] const std::vector<recording::Saved>& saved() const { return m_saved.get(); }
    // File path to media id; an id once given stays.
    [[nodiscard]] const std::map<QString, QString>& mediaIds() const { return m_mediaIds.get(); }
    // The key the last read was started for.
    [[nodiscard]] const std::optional<QString>& recordingsAt() const { return m_readAt.get(); }
    // Raised after a clip, delete or move of files.
    [[nodiscard]] int recordingsChanged() const { return m_changes.get(); }
    [[nodiscard]] const std::optional<recording::Playing>& playing() const { return m_playing.get(); }
    // Media ids of recordings with a delete or move under way.
    [[nodiscard]] const std::set<QString>& acting() const { return m_acting.get(); }
    // Media id to the failure of its last delete or move.
    [[nodiscard]] const std::map<QString, QString>& actFailed() const { return m_actFailed.get(); }
    [[nodiscard]] const TaskSlot& recordingsRead() const { return m_read; }

    // ---- Notices and access (recordings_notices.cpp) ----
    void checkRecordLimit();
    void checkRecordFolder();
    void refreshRecordingAccess();
    [[nodiscard]] std::optional<QString> recordingBlockedText() const;
    QCoro::Task<> measureRecordings();
    [[nodiscard]] bool recordingsOverLimit() const;
    [[nodiscard]] QString recordLimitText() const;

    // ---- The list (recordings_listing.cpp) ----
    [[nodiscard]] std::vector<recording::ListedGame> listedGames() const;
    [[nodiscard]] QString recordingsKey() const;
    // The key of the recordings shown now (none: the matches tab is not shown): a new key
    // reads the folders again, none closes the player.
    void followRecordingsKey(const std::optional<QString>& key);
    [[nodiscard]] std::vector<recording::Saved> previewRecordings() const;
    [[nodiscard]] std::vector<recording::Saved> finishedRecordings() const;
    [[nodiscard]] std::map<std::int64_t, recording::Saved> recordingsByGame() const;
    [[nodiscard]] recording::MediaLine mediaLine() const;

    // ---- Playback and commands (recordings_commands.cpp) ----
    bool play(std::int64_t gameId, const recording::PlayFrom& from);
    bool playClip(const QString& mediaId);
    bool playRecording(const QString& mediaId);
    // False when nothing plays.
    bool closePlayer();
    // A highlight's clip, or with none the clip around `at` (seconds of the playing file).
    void startClip(const std::optional<recording::Highlight>& highlight, double at);
    // The playing file or a clip saved while it plays, by media id.
    [[nodiscard]] std::optional<QString> playingFile(const QString& mediaId) const;
    void startRecordingAction(const QString& mediaId, bool move, bool withClips);
    void askFolder(const QString& role);
    // The open folder request, which is then answered.
    std::optional<FolderAsk> takeFolderAsk();
    void setRecordFolder(const QString& path);
    // Whether the last backup folder chosen was refused.
    void refuseBackup(bool refused);
    // The recorder's file (none when it stops).
    void setRecordingFile(const std::optional<QString>& video);
    void setRecordingTrouble(const std::optional<recording::RecordingTrouble>& trouble);

private:
    friend struct test::RecordingsSeam;

    // The folders' read, under `m_read`.
    QCoro::Task<> refreshRecordings(TaskContext context);
    // The long halves of a delete or move and of a clip's export (recordings_runs.cpp).
    QCoro::Task<> runRecordingAction(bool move, recording::Saved saved, QString backupFolder, bool withClips,
                                     QString mediaId, Lang lang);
    QCoro::Task<> runClipExport(recording::Playing from, recording::ClipRange range, double windowStart,
                                std::optional<std::vector<recording::Marker>> markers, Lang lang);
    // With markers the highlight's clip at `windowStart`, else the clip around the playhead;
    // only while `file` still plays.
    void setClipState(std::optional<recording::Playing::Clip> state, const QString& file, double windowStart,
                      bool highlight);

    [[nodiscard]] std::optional<QString> idOf(const QString& file) const;

    Services m_services;
    RecordingsReads& m_reads;

    Observed<std::optional<std::int64_t>> m_bytes{&m_services.hub};
    Observed<std::optional<QString>> m_recordingFile{&m_services.hub};
    Observed<std::optional<recording::RecordingTrouble>> m_trouble{&m_services.hub};
    Observed<int> m_fullNotices{&m_services.hub};
    Observed<int> m_folderNotices{&m_services.hub};
    Observed<std::optional<FolderAsk>> m_folderAsk{&m_services.hub};
    Observed<bool> m_backupRefused{&m_services.hub};
    Observed<std::optional<bool>> m_permitted{&m_services.hub};
    Observed<std::optional<Display>> m_display{&m_services.hub};
    Observed<bool> m_mediaMissing{&m_services.hub};
    Observed<std::vector<recording::Saved>> m_saved{&m_services.hub};
    Observed<std::map<QString, QString>> m_mediaIds{&m_services.hub};
    Observed<std::optional<QString>> m_readAt{&m_services.hub};
    Observed<int> m_changes{&m_services.hub};
    Observed<std::optional<recording::Playing>> m_playing{&m_services.hub};
    Observed<std::set<QString>> m_acting{&m_services.hub};
    Observed<std::map<QString, QString>> m_actFailed{&m_services.hub};
    TaskSlot m_read;
};

}  // namespace tovlin::model
