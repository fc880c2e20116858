#include "ui/qt_media_module.h"

#include "foundation/log.h"
#include "recording/media_module.h"
#include "ui/ability_video.h"
#include "ui/recording_player.h"

#include <QFileInfo>
#include <QList>
#include <QMetaObject>

#include <dlfcn.h>

namespace tovlin::ui {

namespace {

QString unavailable(const QString& reason) { return QStringLiteral("media players unavailable: ") + reason; }

// Without the module: a clip that fails, stills that come to none, a recording that fails.
class MissingClipPlayer final : public ClipPlayer {
public:
    using ClipPlayer::ClipPlayer;
    // Failed from the start with no statusChanged to say so; an owner has to read the status after
    // making the player.
    [[nodiscard]] Status status() const override { return Status::failed; }
    [[nodiscard]] double duration() const override { return 0; }
    [[nodiscard]] double position() const override { return 0; }
    void play() override {}
    void pause() override {}
    void seek(double) override {}
    void show(QObject*) override {}
};

class MissingStillMaker final : public StillMaker {
public:
    using StillMaker::StillMaker;
    void make(const QUrl&, const std::vector<double>&) override {
        // Answers later from the event loop, as the real maker does for an empty list of times, so
        // the caller can rely on made() not arriving inside make().
        QMetaObject::invokeMethod(this, [this] { Q_EMIT made({}); }, Qt::QueuedConnection);
    }
};

// Keeps the reason the module could not be had and reports it for each source set, queued so that
// failed() comes after setSource() has returned.
class MissingPlayerBackend final : public PlayerBackend {
public:
    explicit MissingPlayerBackend(QString reason) : m_reason(std::move(reason)) {}
    void setSource(const QUrl&) override {
        QMetaObject::invokeMethod(this, [this] { Q_EMIT failed(m_reason); }, Qt::QueuedConnection);
    }
    void play() override {}
    void pause() override {}
    void seek(double) override {}
    [[nodiscard]] double position() const override { return 0; }
    [[nodiscard]] double duration() const override { return 0; }
    [[nodiscard]] bool playing() const override { return false; }
    void setVideoSink(QObject*) override {}

private:
    QString m_reason;
};

}  // namespace

LoadedQtMedia loadQtMedia(const QString& path) {
    const recording::OpenedModule opened = recording::openModule(path);
    if (!opened.handle) return {std::nullopt, unavailable(opened.failure)};
    void* const handle = opened.handle;
    const QString name = QFileInfo(path).fileName();
    QtMedia media;
    // dlsym finds a maker by name alone and checks no types: the names and signatures here must
    // match the module's extern "C" functions exactly.
    media.clipPlayer = reinterpret_cast<ClipPlayer* (*)(const QUrl*)>(dlsym(handle, "tovlin_qt_media_clip_player"));
    media.stillMaker = reinterpret_cast<StillMaker* (*)()>(dlsym(handle, "tovlin_qt_media_still_maker"));
    media.playerBackend = reinterpret_cast<PlayerBackend* (*)()>(dlsym(handle, "tovlin_qt_media_player_backend"));
    // All three makers or none: a library lacking one is closed again, and none of its pointers
    // leave this function. On success the handle stays open, since the pointers and the objects
    // made through them use the module's code.
    if (!media.clipPlayer || !media.stillMaker || !media.playerBackend) {
        dlclose(handle);
        return {std::nullopt, unavailable(name + QStringLiteral(" is not a media module of this program"))};
    }
    return {media, {}};
}

// The static's initialiser runs once, even with several threads calling. A failure is kept too, so
// the module is not tried again and the log gets one line.
const LoadedQtMedia& qtMedia() {
    static const LoadedQtMedia loaded = [] {
        const QString folder = recording::programFolder();
        LoadedQtMedia made = folder.isEmpty() ? LoadedQtMedia{std::nullopt, unavailable(QStringLiteral("the program's folder is unknown"))}
                                              : loadQtMedia(folder + QLatin1Char('/') + QLatin1String(qtMediaModuleFile));
        if (!made.media) log(made.failure);
        return made;
    }();
    return loaded;
}

// The module is looked up inside the two functions, so making the ClipBackend itself opens
// nothing.
ClipBackend mediaBackend() {
    ClipBackend backend;
    backend.player = [](const QUrl& clip) -> std::unique_ptr<ClipPlayer> {
        if (const auto& media = qtMedia().media) return std::unique_ptr<ClipPlayer>(media->clipPlayer(&clip));
        return std::make_unique<MissingClipPlayer>();
    };
    backend.stills = []() -> std::unique_ptr<StillMaker> {
        if (const auto& media = qtMedia().media) return std::unique_ptr<StillMaker>(media->stillMaker());
        return std::make_unique<MissingStillMaker>();
    };
    return backend;
}

std::unique_ptr<PlayerBackend> multimediaBackend() {
    const LoadedQtMedia& loaded = qtMedia();
    if (loaded.media) return std::unique_ptr<PlayerBackend>(loaded.media->playerBackend());
    return std::make_unique<MissingPlayerBackend>(loaded.failure);
}

}  // namespace tovlin::ui
