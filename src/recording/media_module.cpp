#include "recording/media_module.h"

#include "foundation/log.h"

#include <QFileInfo>

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <mutex>

namespace tovlin::recording {

namespace {

void logLine(const QString& line) { tovlin::log(line); }

QString unavailable(const QString& reason) { return QStringLiteral("recording unavailable: ") + reason; }

struct ProcessEngine {
    std::once_flag once;
    LoadedEngine loaded;
    std::mutex mutex;  // guards `tried`
    bool tried = false;
};

ProcessEngine& processEngine() {
    static ProcessEngine engine;
    return engine;
}

// Why the module at `path` cannot be there at all: no folder of the program, or no file.
std::optional<QString> absence(const QString& path) {
    if (path.isEmpty()) return unavailable(QStringLiteral("the program's folder is unknown"));
    if (!QFileInfo::exists(path))
        return unavailable(QFileInfo(path).fileName() + QStringLiteral(" is missing beside the program"));
    return std::nullopt;
}

}  // namespace

MediaUnavailable::MediaUnavailable(const QString& reason) : FileError(QStringLiteral("module"), ENOENT, reason) {}

OpenedModule openModule(const QString& path) {
    const QFileInfo file(path);
    const QString name = file.fileName();
    if (!file.isAbsolute()) return {nullptr, name + QStringLiteral(" has no absolute path")};
    if (!file.exists()) return {nullptr, name + QStringLiteral(" is missing beside the program")};
    // An absolute path: the dynamic loader searches nowhere else.
    void* handle = dlopen(file.absoluteFilePath().toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        return {nullptr, name + QStringLiteral(" does not load: ") + QString::fromLocal8Bit(error ? error : "unknown error")};
    }
    return {handle, {}};
}

LoadedEngine loadMediaEngine(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const OpenedModule opened = openModule(path);
    if (!opened.handle) return {nullptr, unavailable(opened.failure)};
    void* const handle = opened.handle;
    auto version = reinterpret_cast<TovlinMediaVersion>(dlsym(handle, mediaVersionSymbol));
    auto create = reinterpret_cast<TovlinMediaCreate>(dlsym(handle, mediaCreateSymbol));
    if (!version || !create) {
        dlclose(handle);
        return {nullptr, unavailable(name + QStringLiteral(" is not a media module of this program"))};
    }
    if (const int found = version(); found != mediaEngineVersion) {
        dlclose(handle);
        return {nullptr, unavailable(name + QStringLiteral(" has interface version ") + QString::number(found) +
                                     QStringLiteral(", this program needs ") + QString::number(mediaEngineVersion))};
    }
    static const MediaHost host{&logLine};
    MediaEngine* engine = create(&host);
    if (!engine) return {nullptr, unavailable(name + QStringLiteral(" made no engine"))};
    return {engine, {}};
}

QString programFolder() {
    char target[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", target, sizeof target - 1);
    if (length <= 0) return {};
    return QFileInfo(QString::fromLocal8Bit(target, static_cast<int>(length))).absolutePath();
}

QString mediaModulePath() {
    const QString folder = programFolder();
    if (folder.isEmpty()) return {};
    return folder + QLatin1Char('/') + QLatin1String(mediaModuleFile);
}

MediaEngine& mediaEngine() {
    ProcessEngine& p = processEngine();
    std::call_once(p.once, [&p] {
        const QString path = mediaModulePath();
        const auto absent = path.isEmpty() ? absence(path) : std::nullopt;
        p.loaded = absent ? LoadedEngine{nullptr, *absent} : loadMediaEngine(path);
        if (p.loaded.engine)
            log(QStringLiteral("recording: media module loaded"));
        else
            log(p.loaded.failure);
        const std::lock_guard lock(p.mutex);
        p.tried = true;
    });
    if (!p.loaded.engine) throw MediaUnavailable(p.loaded.failure);
    return *p.loaded.engine;
}

std::optional<QString> mediaUnavailable() {
    ProcessEngine& p = processEngine();
    {
        const std::lock_guard lock(p.mutex);
        if (p.tried) return p.loaded.engine ? std::nullopt : std::optional<QString>(p.loaded.failure);
    }
    return absence(mediaModulePath());
}

}  // namespace tovlin::recording
