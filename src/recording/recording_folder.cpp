/*
 * Turns the folder setting into a directory to use and measures space, size and containment with
 * direct file system calls, reporting failure through return values. An empty setting stands for
 * the default folder. For a chosen folder that cannot be written, folderURL keeps the path as
 * given while usableFolder swaps in the default and says so. folderStatus combines that choice,
 * the optional creation and the space measurement into one job run off the main thread.
 */
#include "recording/recording_folder.h"

#include "foundation/off_main.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace tovlin::recording {

namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// Does not follow links, so a dangling link counts as existing.
bool existsAt(const QString& path) {
    struct stat st {};
    return ::lstat(native(path).constData(), &st) == 0;
}

// Resolves links in the part of the path that exists; on an error it falls back to tidying the
// text alone. Dropping empty parts makes "/v/Tovlin/" and "/v/Tovlin" give the same list.
std::vector<std::filesystem::path> components(const QString& path) {
    std::error_code error;
    const std::filesystem::path raw(native(path).toStdString());
    std::filesystem::path normal = std::filesystem::weakly_canonical(raw, error);
    if (error) normal = raw.lexically_normal();
    std::vector<std::filesystem::path> parts;
    for (const auto& part : normal)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// Compares whole components, so "/v/Tovlin2" is not inside "/v/Tovlin", which a text prefix would
// accept. The folder itself counts as inside.
bool insideOf(const std::vector<std::filesystem::path>& candidate, const QString& folder) {
    const auto parts = components(folder);
    if (candidate.size() < parts.size()) return false;
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i] != candidate[i]) return false;
    return true;
}

}  // namespace

QString defaultFolder() {
    QString movies = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    if (movies.isEmpty()) movies = QDir::homePath() + QStringLiteral("/Videos");
    return movies + QStringLiteral("/Tovlin");
}

QString folderURL(const QString& folderPath) { return folderPath.isEmpty() ? defaultFolder() : folderPath; }

UsableFolder usableFolder(const QString& folderPath) {
    if (folderPath.isEmpty()) return {defaultFolder(), false};
    struct stat st {};
    const QByteArray path = native(folderPath);
    if (::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(path.constData(), W_OK) == 0)
        return {folderPath, false};
    return {defaultFolder(), true};
}

QCoro::Task<FolderStatus> folderStatus(QString folderPath, bool create) {
    // pitfall: co_await temporary
    auto measure = [folderPath, create] {
        const UsableFolder usable = usableFolder(folderPath);
        // The choice comes first, and a missing chosen folder has already fallen back by now, so
        // the folder created here is the default one. Creating precedes measuring so that the
        // space is read at the folder itself.
        if (create) QDir().mkpath(usable.folder);
        return FolderStatus{usable.folder, usable.fellBack, freeSpace(usable.folder)};
    };
    FolderStatus status = co_await offMain(std::move(measure));
    co_return status;
}

// A figure of 0 counts as no answer: important 0 with available 700 gives 700.
std::optional<std::int64_t> chooseFreeSpace(const VolumeSpace& space) {
    if (space.important && *space.important >= 1) return space.important;
    return space.available;
}

std::optional<std::int64_t> freeSpace(const QString& folder) {
    QString at = folder;
    // Cleaning removes a trailing slash, without which path() would return the missing folder
    // instead of its parent. It goes up one level; if the parent is missing too, statvfs fails and
    // the result is empty.
    if (!existsAt(at)) at = QFileInfo(QDir::cleanPath(folder)).path();
    struct statvfs vfs {};
    if (::statvfs(native(at).constData(), &vfs) != 0) return std::nullopt;
    // The block counts are in units of f_frsize; f_bsize stands in when that is 0.
    const auto block = static_cast<std::int64_t>(vfs.f_frsize ? vfs.f_frsize : vfs.f_bsize);
    VolumeSpace space;
    // What an unprivileged writer may still use; root may also use the reserved blocks.
    space.important = static_cast<std::int64_t>(vfs.f_bavail) * block;
    space.available = static_cast<std::int64_t>(::geteuid() == 0 ? vfs.f_bfree : vfs.f_bavail) * block;
    return chooseFreeSpace(space);
}

std::int64_t folderSize(const QString& folder) {
    const int dirFd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return 0;
    // From here the stream owns the descriptor and closedir closes it, so dirFd stays valid for
    // fstatat during the loop. When fdopendir fails, ownership has not moved and the descriptor is
    // closed by hand.
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::fdopendir(dirFd), &::closedir);
    if (!dir) {
        ::close(dirFd);
        return 0;
    }
    std::int64_t total = 0;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..") continue;
        struct stat st {};
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode)) continue;
        // st_blocks counts 512-byte units whatever the volume's block size: a 100-byte file
        // holding 8 blocks adds 4096. With 0 blocks reported, the length is used.
        total += st.st_blocks > 0 ? static_cast<std::int64_t>(st.st_blocks) * 512 : static_cast<std::int64_t>(st.st_size);
    }
    return total;
}

bool isRecordingFolder(const QString& candidate, const QString& recordFolder) {
    const auto parts = components(candidate);
    return insideOf(parts, folderURL(recordFolder)) || insideOf(parts, defaultFolder());
}

std::int64_t recordingsSize(const QString& folderPath) {
    const QString chosen = QDir::cleanPath(folderURL(folderPath));
    const QString fallback = QDir::cleanPath(defaultFolder());
    return folderSize(chosen) + (fallback == chosen ? 0 : folderSize(fallback));
}

}  // namespace tovlin::recording
