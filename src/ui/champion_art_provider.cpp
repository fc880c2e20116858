/*
 * Serves remote pictures to Qt Quick by image id, and hands out the glow colour of page art.
 * parseId undoes what imageId builds; requestImageResponse then posts the request to the thread of
 * m_home, where a task awaits ChampionArt and finishes the response. ArtGlow answers at once from
 * the kept page images, or with a clear colour while a task loads them and signals the result.
 */
#include "ui/champion_art_provider.h"

#include "foundation/task.h"

#include <QMetaObject>
#include <QQuickTextureFactory>

namespace tovlin::ui {

namespace {

struct Request {
    QUrl url;
    ArtSize size = ArtSize::row;
    bool backdrop = false;
    // Goes through picture(), which leaves `size` unused.
    bool icon = false;
};

std::optional<Request> parseId(const QString& id) {
    // The first slash ends the kind; those inside the address are percent-encoded by imageId.
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    if (slash < 0) return std::nullopt;
    const QString kind = id.left(slash);
    Request request;
    if (kind == QLatin1String("row")) request.size = ArtSize::row;
    else if (kind == QLatin1String("slot")) request.size = ArtSize::slot;
    else if (kind == QLatin1String("page")) request.size = ArtSize::page;
    else if (kind == QLatin1String("backdrop")) request = Request{{}, ArtSize::page, true, false};
    else if (kind == QLatin1String("icon")) request = Request{{}, ArtSize::row, false, true};
    else return std::nullopt;
    // Strict mode refuses a malformed address, where the tolerant default would try to repair it.
    request.url = QUrl(QUrl::fromPercentEncoding(id.mid(slash + 1).toUtf8()), QUrl::StrictMode);
    if (!request.url.isValid()) return std::nullopt;
    return request;
}

}  // namespace

QQuickTextureFactory* ChampionArtResponse::textureFactory() const {
    return QQuickTextureFactory::textureFactoryForImage(m_image);
}

// finished() is emitted for failures too; a text here is what tells Qt Quick that no picture came.
QString ChampionArtResponse::errorString() const { return m_image.isNull() ? QStringLiteral("no art") : QString(); }

void ChampionArtResponse::finish(QImage image) {
    // Set before the signal, since a directly connected receiver may ask for the texture at once.
    m_image = std::move(image);
    Q_EMIT finished();
}

ChampionArtProvider::ChampionArtProvider(std::shared_ptr<ChampionArt> art, QObject* home)
    : m_art(std::move(art)), m_home(home) {}

QString ChampionArtProvider::imageId(const QUrl& url, ArtSize size, bool backdrop) {
    QString kind;
    switch (size) {
    case ArtSize::row: kind = QStringLiteral("row"); break;
    case ArtSize::slot: kind = QStringLiteral("slot"); break;
    // `backdrop` counts at page size only; the other sizes ignore it.
    case ArtSize::page: kind = backdrop ? QStringLiteral("backdrop") : QStringLiteral("page"); break;
    }
    // The address is encoded twice: a space is "%20" in the URL and "%2520" in the id, and parseId
    // takes off one layer.
    return kind + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(url.toString(QUrl::FullyEncoded)));
}

QQuickImageResponse* ChampionArtProvider::requestImageResponse(const QString& id, const QSize& requestedSize) {
    auto* response = new ChampionArtResponse;
    const std::optional<Request> request = parseId(id);
    if (!request) {
        // Finished after the caller has connected to it, as every answer is.
        QMetaObject::invokeMethod(m_home, [response] { response->finish({}); }, Qt::QueuedConnection);
        return response;
    }
    // The response lives until it has finished, so the load may hold it.
    QMetaObject::invokeMethod(
        m_home,
        [art = m_art, home = m_home, request = *request, response, requestedSize] {
            TaskHandle::start(QStringLiteral("champion-art"), home, [art, request, response, requestedSize](TaskContext) -> QCoro::Task<> {
                if (request.icon) {
                    // Only icons heed the requested size; the other kinds are decoded by their
                    // ArtSize.
                    QCoro::Task<std::optional<QImage>> load = art->picture(request.url, requestedSize);  // pitfall: co_await temporary
                    const std::optional<QImage> image = co_await std::move(load);
                    // Finishes without a picture as well, or the view would wait for an answer
                    // that never comes.
                    response->finish(image.value_or(QImage()));
                    co_return;
                }
                QCoro::Task<std::optional<ArtImages>> load = art->images(request.url, request.size);  // pitfall: co_await temporary
                const std::optional<ArtImages> images = co_await std::move(load);
                if (!images) response->finish({});
                else response->finish(request.backdrop ? images->top : images->header);
            });
        },
        Qt::QueuedConnection);
    return response;
}

ArtGlow::ArtGlow(std::shared_ptr<ChampionArt> art, QObject* parent) : QObject(parent), m_art(std::move(art)) {}

QColor ArtGlow::glow(const QString& url) {
    const QUrl address(url);
    if (const std::optional<ArtImages> kept = m_art->keptPageImages(address)) return kept->glow;
    TaskHandle::start(QStringLiteral("champion-glow"), this, [this, art = m_art, address, url](TaskContext context) -> QCoro::Task<> {
        QCoro::Task<std::optional<ArtImages>> load = art->images(address, ArtSize::page);  // pitfall: co_await temporary
        const std::optional<ArtImages> images = co_await std::move(load);
        // Checked before `this` is touched, as the object may be gone after the wait; the load
        // itself uses the copied `art`.
        if (!context.alive() || !images) co_return;
        // Sends back the text as it was passed in, so a view can compare it with its own string.
        Q_EMIT glowReady(url, images->glow);
    });
    return QColor(Qt::transparent);
}

}  // namespace tovlin::ui
