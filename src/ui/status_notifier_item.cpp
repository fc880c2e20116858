/*
 * Exports a tray icon as a D-Bus object at a fixed path, claims a bus name made from the process
 * id, and tells the desktop's watcher that name. The item holds the state, and its adaptor child
 * shows that state on the bus. A setter stores the new value first and then emits a change signal
 * that carries no data, so a reader fetches the property again and gets it from the item. Before
 * start() the setters only store.
 */
#include "ui/status_notifier_item.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QtEndian>

#include <mutex>

namespace tovlin::ui {

namespace {

const QString sniItemPath = QStringLiteral("/StatusNotifierItem");
const QString sniWatcherPath = QStringLiteral("/StatusNotifierWatcher");

void registerSniTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        qDBusRegisterMetaType<SniPixmap>();
        qDBusRegisterMetaType<SniPixmaps>();
        qDBusRegisterMetaType<SniToolTip>();
    });
}

}  // namespace

// The order of the fields is the wire format, here (iiay), so the writing and the reading operator
// must change together.
QDBusArgument& operator<<(QDBusArgument& argument, const SniPixmap& pixmap) {
    argument.beginStructure();
    argument << pixmap.width << pixmap.height << pixmap.bytes;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, SniPixmap& pixmap) {
    argument.beginStructure();
    argument >> pixmap.width >> pixmap.height >> pixmap.bytes;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const SniToolTip& tip) {
    argument.beginStructure();
    argument << tip.iconName << tip.pixmaps << tip.title << tip.text;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, SniToolTip& tip) {
    argument.beginStructure();
    argument >> tip.iconName >> tip.pixmaps >> tip.title >> tip.text;
    argument.endStructure();
    return argument;
}

SniPixmap sniPixmap(const QImage& image) {
    // After the conversion each pixel is one 32-bit value 0xAARRGGBB with plain, not
    // premultiplied, alpha, which is what lets the loop read a scan line as quint32.
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    SniPixmap pixmap{plain.width(), plain.height(), {}};
    // The cast comes before the multiplication so that the product is not computed in int. A 36 by
    // 36 picture takes 5184 bytes, a null image none.
    pixmap.bytes.resize(static_cast<qsizetype>(plain.width()) * plain.height() * 4);
    char* out = pixmap.bytes.data();
    for (int y = 0; y < plain.height(); ++y) {
        const auto* line = reinterpret_cast<const quint32*>(plain.constScanLine(y));
        // Writes alpha, red, green, blue on any host: 0x80FF0000 becomes the bytes 80 FF 00 00.
        for (int x = 0; x < plain.width(); ++x, out += 4) qToBigEndian(line[x], out);
    }
    return pixmap;
}

StatusNotifierItem::StatusNotifierItem(const QDBusConnection& bus, const QString& menuPath, QObject* parent)
    : QObject(parent),
      m_bus(bus),
      m_menuPath(menuPath),
      m_service(QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(QCoreApplication::applicationPid())) {
    registerSniTypes();
    m_adaptor = new StatusNotifierItemAdaptor(*this);
}

StatusNotifierItem::~StatusNotifierItem() {
    // m_started is set only once both path and name are held, so an item that never started has
    // nothing to give back.
    if (!m_started) return;
    m_bus.unregisterObject(sniItemPath);
    m_bus.unregisterService(m_service);
}

bool StatusNotifierItem::hostPresent(const QDBusConnection& bus) {
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(watcherService)) return false;
    QDBusMessage ask = QDBusMessage::createMethodCall(watcherService, sniWatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    ask << watcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    // Blocks the caller for up to two seconds; an error or a timeout counts as no host.
    const QDBusMessage reply = bus.call(ask, QDBus::Block, 2000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
    // Properties.Get wraps its result in a D-Bus variant, so the bool is unwrapped in two steps.
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

bool StatusNotifierItem::start() {
    if (m_started) return true;
    // The object is exported before the name is claimed, so whoever sees the name finds the
    // object. If the name is refused, the path is released and start() can be tried again.
    if (!m_bus.registerObject(sniItemPath, this, QDBusConnection::ExportAdaptors)) return false;
    if (!m_bus.registerService(m_service)) {
        m_bus.unregisterObject(sniItemPath);
        return false;
    }
    m_started = true;
    m_watcher = std::make_unique<QDBusServiceWatcher>(watcherService, m_bus, QDBusServiceWatcher::WatchForRegistration);
    QObject::connect(m_watcher.get(), &QDBusServiceWatcher::serviceRegistered, this, [this] { registerWithWatcher(); });
    registerWithWatcher();
    return true;
}

// The call does not wait and its reply is dropped, so start() succeeds even without a watcher; the
// serviceRegistered connection repeats the call when one appears.
void StatusNotifierItem::registerWithWatcher() {
    QDBusMessage call = QDBusMessage::createMethodCall(watcherService, sniWatcherPath, watcherService,
                                                       QStringLiteral("RegisterStatusNotifierItem"));
    call << m_service;
    m_bus.asyncCall(call);
}

void StatusNotifierItem::setIcon(const QImage& image) {
    SniPixmaps icon{sniPixmap(image)};
    if (icon == m_icon) return;
    m_icon = std::move(icon);
    if (m_started) Q_EMIT m_adaptor->NewIcon();
}

void StatusNotifierItem::setToolTip(const QString& text) {
    if (text == m_toolTip) return;
    m_toolTip = text;
    if (m_started) Q_EMIT m_adaptor->NewToolTip();
}

StatusNotifierItemAdaptor::StatusNotifierItemAdaptor(StatusNotifierItem& item) : QDBusAbstractAdaptor(&item), m_item(item) {
    setAutoRelaySignals(false);
}

SniToolTip StatusNotifierItemAdaptor::toolTip() const { return SniToolTip{{}, {}, m_item.toolTip(), {}}; }

void StatusNotifierItemAdaptor::Activate(int, int) { Q_EMIT m_item.activated(); }
// The empty slots still answer the host's call, which would otherwise get an unknown-method error.
void StatusNotifierItemAdaptor::SecondaryActivate(int, int) {}
void StatusNotifierItemAdaptor::ContextMenu(int, int) {}
void StatusNotifierItemAdaptor::Scroll(int, const QString&) {}

}  // namespace tovlin::ui
