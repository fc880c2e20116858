// The functions the model calls out to, replaceable after construction (the application, the
// preview and the tests put their own in place). The defaults are the platform's own.
#pragma once

#include "client/event_socket.h"
#include "client/lcu_client.h"
#include "coach/overview.h"
#include "coach/review.h"
#include "foundation/cancel.h"
#include "foundation/date.h"
#include "foundation/lang.h"
#include "recording/saved_recordings.h"
#include "records/kept_game.h"
#include "records/match_store.h"
#include "scouting/scout_cards.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace tovlin::model {

// Access to screen capture: whether it is allowed, asking for it, the main display's size, and
// why it is refused.
struct ScreenCapture {
    std::function<bool()> permitted;
    std::function<void()> request;
    std::function<std::optional<std::pair<int, int>>()> display;
    // Whether the refusal is for the media module (missing or not loading) rather than the display.
    std::function<bool()> mediaMissing;
};

struct ModelFunctions {
    // The current wall-clock time (phase times, presence, idle, deadlines).
    std::function<Date()> now;
    // The client's event socket; none when no socket can be made.
    std::function<std::unique_ptr<client::EventSocket>(const client::LCUClient&)> eventSocket;
    // Opens a web link (http and https only).
    std::function<void(const QUrl&)> openLink;
    // Shows a recording's file in the file manager.
    std::function<void(const QString&)> revealFile;
    // Moves a recording's file to the trash; the new place, or none. Throws recording::Failure.
    std::function<std::optional<QString>(const QString&)> trashFile;
    // Reads the recordings folders (the `recordFolder` setting's and the default one); gives
    // nothing once the token is cancelled. Runs off the main thread.
    std::function<std::vector<recording::Saved>(const QString&, const CancelToken&)> readRecordings;
    // Exports a clip (file, start, end, speed) to a new file; none until the windowed
    // application installs one.
    std::function<QCoro::Task<QString>(QString, double, double, double)> clipExport;
    std::optional<ScreenCapture> screenCapture;
    // The players met in the store's kept games, by Riot ID; none when the store gives nothing.
    std::function<QCoro::Task<std::optional<std::map<QString, scouting::players::Met>>>(
        std::optional<records::MatchStore>, std::set<QString>, QString)>
        readMet;
    std::function<double()> doubleClickInterval;
    // Whether the on-device coach writes in the language.
    std::function<bool(Lang)> appleSpeaks;
    std::function<QCoro::Task<coach::Words>(QString, Lang)> appleOverview;
    std::function<QCoro::Task<coach::Review>(QString, Lang)> appleAnalysis;
    std::function<QCoro::Task<std::vector<coach::Frame>>(recording::Saved)> deathFrames;
    std::function<QCoro::Task<std::pair<coach::Words, coach::Usage>>(QString, Lang)> overviewRunner;
    std::function<QCoro::Task<std::pair<coach::Answer, coach::Usage>>(QString, QString, Lang)> askRunner;
    std::function<QCoro::Task<std::pair<coach::Review, coach::Usage>>(QString, std::vector<coach::Frame>, Lang)>
        analysisRunner;

    // The platform's defaults: the system clock, the client's event socket, the desktop's
    // openers (xdg-open, the file manager's D-Bus call), the recordings trash and list, screen
    // capture where a display exists, the store's kept games; the coach functions none.
    // Revealing and trashing take only files inside one of `allowedFolders()` (the recordings
    // and the backup folder); a local link opens a folder among them, or one of the documents
    // of `shippedFiles()` (the notices) in the desktop's viewer.
    [[nodiscard]] static ModelFunctions platformDefaults(std::function<std::vector<QString>()> allowedFolders,
                                                         std::function<std::vector<QString>()> shippedFiles = {});
};

}  // namespace tovlin::model
