// The platform's defaults of the model's replaceable functions.
#include "model/model_functions.h"

#include "client/lcu_socket.h"
#include "foundation/log.h"
#include "foundation/off_main.h"
#include "model/desktop_openers.h"
#include "recording/file_error.h"
#include "recording/trash.h"

#include <QCoreApplication>

#include <cerrno>

namespace tovlin::model {
namespace {

// A display to capture: an X11 server or a Wayland compositor.
bool displayPresent() {
    // Unset and empty variables count alike, so DISPLAY="" without a Wayland display means there
    // is none.
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

using MetByRiotId = std::map<QString, scouting::players::Met>;

// The parameters are taken by value because the coroutine outlives the call. None means there is
// no store or its games couldn't be read, while an empty map means the read worked and found
// nobody.
QCoro::Task<std::optional<MetByRiotId>> readMetOf(std::optional<records::MatchStore> store, std::set<QString> riotIds,
                                                  QString ownPuuid) {
    if (!store) co_return std::nullopt;
    // pitfall: co_await temporary
    auto read = [store = std::move(store), riotIds = std::move(riotIds),
                 ownPuuid = std::move(ownPuuid)]() -> std::optional<MetByRiotId> {
        const auto games = store->keptGames();
        if (!games) return std::nullopt;
        return scouting::players::metRecords(*games, riotIds, ownPuuid);
    };
    co_return co_await offMain(std::move(read));
}

}  // namespace

// Both callbacks are kept and called at each use, so later changes to the folders or files take
// effect. shippedFiles may be empty; allowedFolders is called without a check and must be set.
ModelFunctions ModelFunctions::platformDefaults(std::function<std::vector<QString>()> allowedFolders,
                                                std::function<std::vector<QString>()> shippedFiles) {
    ModelFunctions f;
    f.now = [] { return Date::now(); };
    f.eventSocket = [](const client::LCUClient& c) -> std::unique_ptr<client::EventSocket> {
        return client::LCUSocket::open(c.port, c.password);
    };
    // A local link opens a recording folder in the file manager, or a shipped document in its
    // viewer; any other, the browser.
    f.openLink = [allowedFolders, shippedFiles](const QUrl& url) {
        // Shipped documents are tested first, since any other local path is treated as a folder
        // and checked against the allowed ones.
        if (url.isLocalFile() && shippedFiles && desktop::isOneOf(url.toLocalFile(), shippedFiles()))
            desktop::openDocument(url.toLocalFile());
        else if (url.isLocalFile())
            desktop::openLocalFolder(url.toLocalFile(), allowedFolders());
        else
            desktop::openWebLink(url);
    };
    f.revealFile = [allowedFolders](const QString& file) {
        const std::optional<QString> inside = desktop::fileInside(file, allowedFolders());
        if (!inside) {
            log("recording: not a recording file, not revealed");
            return;
        }
        // Uses the path fileInside returned, not the one passed in, so what was checked is what
        // gets shown.
        desktop::revealInFileManager(*inside);
    };
    f.trashFile = [allowedFolders](const QString& file) -> std::optional<QString> {
        const std::optional<QString> inside = desktop::fileInside(file, allowedFolders());
        // Throws where revealFile just logs, so a caller can't take a refused file for a trashed
        // one and has to handle the error.
        if (!inside) throw recording::FileError::posix(EACCES, file);
        return recording::trash(*inside);
    };
    f.readRecordings = [](const QString& folder, const CancelToken& cancel) {
        return recording::savedRecordings(folder, cancel);
    };
    // Decided once, when the defaults are built; without a display screenCapture keeps its initial
    // value.
    if (displayPresent())
        // The window program puts the screen's size in place; without a window it is unknown.
        f.screenCapture = ScreenCapture{[] { return true; }, [] {}, [] { return std::optional<std::pair<int, int>>(); }, {}};
    f.readMet = [](std::optional<records::MatchStore> store, std::set<QString> riotIds, QString ownPuuid) {
        // The lambda captures nothing and readMetOf owns its arguments, so the task doesn't depend
        // on the lambda's lifetime.
        return readMetOf(std::move(store), std::move(riotIds), std::move(ownPuuid));
    };
    f.doubleClickInterval = [] { return 0.5; };
    f.appleSpeaks = [](Lang) { return false; };
    return f;
}

}  // namespace tovlin::model
