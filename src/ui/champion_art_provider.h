// Remote pictures for the views: the "champion" image provider (ids "row/<address>",
// "slot/<address>", "page/<address>", "backdrop/<address>" and "icon/<address>" for a whole
// icon, the address percent-encoded), and the glow colour of a page picture for the views that
// tint by it.
#pragma once

#include "ui/champion_art.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QQuickAsyncImageProvider>
#include <QString>
#include <QUrl>

#include <memory>

namespace tovlin::ui {

// One answer of the provider; it finishes once, with the picture or with nothing.
class ChampionArtResponse : public QQuickImageResponse {
public:
    QQuickTextureFactory* textureFactory() const override;
    QString errorString() const override;
    [[nodiscard]] const QImage& image() const { return m_image; }

    // Called once, on any thread.
    void finish(QImage image);

private:
    QImage m_image;
};

class ChampionArtProvider : public QQuickAsyncImageProvider {
public:
    // Loads run on the thread of `home` (the main thread), decoding on the pool.
    ChampionArtProvider(std::shared_ptr<ChampionArt> art, QObject* home);

    // The image id of an address at a size; `backdrop` asks for the page's blurred top.
    [[nodiscard]] static QString imageId(const QUrl& url, ArtSize size, bool backdrop = false);

    QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

private:
    std::shared_ptr<ChampionArt> m_art;
    QObject* m_home;
};

// The glow colours of page pictures, exposed to the views as the "ArtGlow" singleton.
class ArtGlow : public QObject {
    Q_OBJECT
public:
    explicit ArtGlow(std::shared_ptr<ChampionArt> art, QObject* parent = nullptr);

    // The kept glow of the address, or a fully clear colour; asks for the page art when it
    // is not kept yet, and `glowReady` follows when it lands.
    Q_INVOKABLE QColor glow(const QString& url);

Q_SIGNALS:
    void glowReady(const QString& url, const QColor& glow);

private:
    std::shared_ptr<ChampionArt> m_art;
};

}  // namespace tovlin::ui
