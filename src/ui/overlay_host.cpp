/*
 * Feeds the overlay from the model and carries out the controller's orders on a real window. Each
 * change the hub reports runs follow(), which hands the layout flag and card names to m_cards,
 * refreshes the properties QML reads, and gives the controller a fresh situation. The controller
 * acts back through the platform methods: show() makes the window when there is none, place() sets
 * its geometry and cut() its mask. Frames reported by m_cards go to the controller or straight to
 * cut(). Without X11 the window system's questions get neutral answers.
 */
#include "ui/overlay_host.h"

#include "foundation/l10n.h"
#include "foundation/log.h"
#include "model/gameflow.h"
#include "model/live_game.h"
#include "model/navigation.h"
#include "model/phase_groups.h"
#include "model/pick_build.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "model/static_data.h"
#include "shell/builders/game_items.h"
#include "gamedata/game_data.h"
#include "ui/frame_end_lock.h"
#include "ui/overlay_timers.h"
#include "ui/qml_setup.h"
#include "ui/snapshot_host.h"

#include <QGuiApplication>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegion>
#include <QScreen>

namespace tovlin::ui {

namespace {

// An empty QRect gives an empty rectangle here, not a null one: the null flag keeps its default.
overlay::Rect rectOf(const QRect& r) { return overlay::Rect{double(r.x()), double(r.y()), double(r.width()), double(r.height())}; }

// The callbacks hold references, so each call reads or writes the settings as they are then, and
// the model must outlive the cards. The last callback leaves the layout mode by clearing the same
// navigation flag that situation() reads.
OverlayCards::Store storeOf(model::TovlinModel& model) {
    settings::AppSettings& s = model.settings();
    return {[&s] { return s.cardPlaces(); },
            [&s](const overlay::Places& places) { s.setCardPlaces(places); },
            [&s] { return s.cardScale(); },
            [&s](double value) { s.setCardScale(value); },
            [&s] { return s.cardOpacity(); },
            [&s](double value) { s.setCardOpacity(value); },
            [&model] { model.navigation().setCardLayout(false); }};
}

}  // namespace

OverlayHost::OverlayHost(model::TovlinModel& model, SnapshotHost& host, QQmlEngine& engine, Clock& clock,
                         std::unique_ptr<X11GameWindow> x11, QObject* parent)
    : QObject(parent),
      m_model(model),
      m_host(host),
      m_engine(engine),
      m_x11(std::move(x11)),
      m_cards(storeOf(model)),
      m_controller(*this, clock) {
    // Flips the flag in the model alone; the cards and the controller learn of it when follow()
    // reads it back.
    m_controller.toggleLayout = [this] { m_model.navigation().setCardLayout(!m_model.navigation().cardLayout()); };
    if (m_x11) {
        connect(m_x11.get(), &X11GameWindow::layoutKeyPressed, this, [this] { m_controller.hotKeyPressed(); });
        connect(m_x11.get(), &X11GameWindow::activeWindowChanged, this, [this] { m_controller.refresh(); });
    }
    connect(&m_cards, &OverlayCards::cardsFrameChanged, this,
            [this](std::optional<overlay::Rect> cards) { m_controller.cardsChanged(cards); });
    // A card dragged inside the others' rectangle changes no window frame, but the cut.
    connect(&m_cards, &OverlayCards::framesChanged, this, [this] {
        // cut() uses m_window without a check, and frames can change before a window is made, so
        // shown() has to come first.
        if (shown()) cut(m_controller.frames());
    });
    connect(&m_model.changeHub(), &ChangeHub::changed, this, &OverlayHost::follow);
    // Runs after the connections are made, so a signal raised by this first pass already has its
    // receiver.
    follow();
}

// The window was given pointers to this object and to m_cards, so it must go before the members
// do. The QPointer is null if the window was already destroyed elsewhere, which avoids a second
// delete.
OverlayHost::~OverlayHost() {
    if (m_window) delete m_window.data();
}

OverlaySituation OverlayHost::situation() const {
    OverlaySituation s;
    s.inGame = m_model.gameflow().phase() == model::phases::inProgress;
    s.hasBuild = m_model.pickBuild().pickBuildDisplay().has_value();
    s.layout = m_model.navigation().cardLayout();
    s.mode = m_model.settings().inGameMode();
    s.previewing = m_model.preview();
    // Level minus the points already spent: level 11 with 9 spent leaves 2. Without an active
    // player the field keeps its default.
    if (const auto& live = m_model.liveGame().active())
        s.unspent = static_cast<int>(live->level - m_model.liveGame().pointsSpent(*live));
    return s;
}

// In layout mode a card shows as soon as its settings are on, with or without data, so that it can
// be placed; otherwise it needs data too. The names are appended in the order of the Card enum.
QStringList OverlayHost::shownCards() const {
    const settings::AppSettings& s = m_model.settings();
    const bool layout = m_model.navigation().cardLayout();
    const model::Match& match = m_model.current();
    QStringList shown;
    const bool buildWanted = s.cardItems() || s.cardSkills() || s.cardMatchup();
    if (buildWanted && (layout || m_model.pickBuild().pickBuildDisplay())) shown.append(QStringLiteral("build"));
    bool enemy = false;
    for (const auto& card : match.players.get()) enemy = enemy || !card.ours;
    // Outside the layout mode this card needs the loading lead and at least one player who is not
    // ours.
    if (s.cardEnemies() && (layout || (m_model.liveGame().inGameLead() == model::Lead::loading && enemy)))
        shown.append(QStringLiteral("enemies"));
    if (s.cardAugments() && (layout || !match.augments.get().empty())) shown.append(QStringLiteral("augments"));
    const bool timers = s.cardTimers() && !m_model.liveGame().objectives().empty();
    const bool gold = s.cardGold() && m_model.liveGame().laneGoldDiff().has_value();
    // Timers and gold share one card, so either brings it up: with cardTimers off, a known lane
    // gold difference is enough while cardGold is on.
    if ((layout && (s.cardTimers() || s.cardGold())) || timers || gold) shown.append(QStringLiteral("timers"));
    return shown;
}

QString OverlayHost::text(const QString& key) const {
    static const QStringList own{QStringLiteral("cardLayout"), QStringLiteral("cardLayoutHint"), QStringLiteral("cardSize"),
                                 QStringLiteral("cardOpacity"), QStringLiteral("cardLayoutDone"), QStringLiteral("cardAugments"),
                                 QStringLiteral("cardAugmentsSub"), QStringLiteral("augmentsSource"),
                                 QStringLiteral("enemyTeam")};
    // Checked before the lookup, so a key that L10n knows but the list lacks gives an empty text
    // as well.
    if (!own.contains(key)) return {};
    const std::optional<L10n::Key> found = L10n::keyNamed(key);
    return found ? L10n::text(*found, m_model.settings().lang()) : QString();
}

QVariantMap OverlayHost::sampleBuild() const {
    const Lang lang = m_model.settings().lang();
    const gamedata::GameData& data = m_model.gameData();
    // A missing address becomes an empty string, so the icon entry is there in either case.
    const auto url = [](const std::optional<QUrl>& u) { return u ? u->toString() : QString(); };
    QVariantList items;
    QString first;
    for (const int id : {4645, 3157, 3020}) {
        const gamedata::Described item = data.item(id);
        // Keeps the first name that is not empty: if 4645 has none, the name of 3157 goes into the
        // next item line.
        if (first.isEmpty()) first = item.name;
        items.append(QVariantMap{{QStringLiteral("name"), item.name}, {QStringLiteral("icon"), url(item.icon)}});
    }
    return {{QStringLiteral("icon"), url(data.championIconURL(103))},
            {QStringLiteral("name"), m_model.staticData().championName(103)},
            {QStringLiteral("detail"), L10n::text(L10n::Key::championLevel, lang, {11}) + QStringLiteral(" · Mid")},
            {QStringLiteral("max"), QStringList{QStringLiteral("Q"), QStringLiteral("W"), QStringLiteral("E")}},
            {QStringLiteral("levelUp"), QStringLiteral("R")},
            {QStringLiteral("levelUpText"), L10n::text(L10n::Key::levelUp, lang, {QStringLiteral("R")})},
            {QStringLiteral("then"), L10n::text(L10n::Key::thenSkill, lang, {QStringLiteral("Q")})},
            {QStringLiteral("itemsTitle"), L10n::text(L10n::Key::itemsTitle, lang).toUpper()},
            {QStringLiteral("items"), items},
            {QStringLiteral("next"), shell::nextItemLine(first, 640, lang)},
            {QStringLiteral("matchup"), L10n::text(L10n::Key::matchupTitle, lang, {m_model.staticData().championName(238)}).toUpper()}};
}

QVariantList OverlayHost::sampleEnemies() const {
    const gamedata::GameData& data = m_model.gameData();
    QVariantList rows;
    for (const int id : {86, 19, 238, 145, 412}) {
        const std::optional<QUrl> icon = data.championIconURL(id);
        // A champion without an icon still gets its row, so the sample keeps its five rows.
        rows.append(QVariantMap{{QStringLiteral("name"), m_model.staticData().championName(id)},
                                {QStringLiteral("icon"), icon ? icon->toString() : QString()}});
    }
    return rows;
}

QString OverlayHost::opacityLabel() const {
    const Lang lang = m_model.settings().lang();
    const double value = overlay::cardOpacity(m_model.settings().cardOpacity());
    const QLocale locale(lang == Lang::hu ? QStringLiteral("hu_HU") : QStringLiteral("en_US"));
    // Rounded, not truncated: 0.57 * 100 comes out just under 57 in floating point and would
    // otherwise read 56.
    return L10n::text(L10n::Key::cardOpacity, lang) + QStringLiteral(" · ") + locale.toString(qRound(value * 100)) +
           QStringLiteral("%");
}

// Safe to run on every change: the timers and build parts are compared with the stored maps, and
// their signals go out only on a difference, so QML does not rebuild the cards for nothing.
void OverlayHost::follow() {
    const OverlaySituation now = situation();
    m_cards.setLayout(now.layout);
    m_cards.setShownNames(shownCards());
    if (QVariantMap timers = timersCard(m_model, now.layout); timers != m_timers) {
        m_timers = std::move(timers);
        Q_EMIT timersChanged();
    }
    const settings::AppSettings& s = m_model.settings();
    if (QVariantMap parts{{QStringLiteral("skills"), s.cardSkills()},
                          {QStringLiteral("items"), s.cardItems()},
                          {QStringLiteral("matchup"), s.cardMatchup()}};
        parts != m_buildParts) {
        m_buildParts = std::move(parts);
        Q_EMIT buildPartsChanged();
    }
    // Last, because the controller may call show() or place() from here, and cut() then reads the
    // layout flag and frames from m_cards.
    m_controller.update(now);
}

bool OverlayHost::gameInFront() { return m_x11 && m_x11->gameActive(); }

OverlayKeys OverlayHost::keys() { return m_x11 ? m_x11->keys() : OverlayKeys{}; }

// Without X11 a release counts as done and a grab as failed. A release also clears an earlier
// refusal, since `refused` needs `on` to be true; the signal goes out only when the flag flips.
bool OverlayHost::setHotKey(bool on) {
    const bool done = m_x11 ? m_x11->grabLayoutKey(on) : !on;
    const bool refused = on && !done;
    if (refused != m_refused) {
        m_refused = refused;
        Q_EMIT hotKeyRefusedChanged();
    }
    return done;
}

std::vector<overlay::Screen> OverlayHost::screens() {
    std::vector<overlay::Screen> list;
    for (QScreen* screen : QGuiApplication::screens()) list.push_back({rectOf(screen->geometry()), rectOf(screen->availableGeometry())});
    return list;
}

// An index into the same list that screens() walks, so the two must keep the same order; -1 when
// there is no primary screen.
int OverlayHost::primaryScreen() {
    const QList<QScreen*> all = QGuiApplication::screens();
    return static_cast<int>(all.indexOf(QGuiApplication::primaryScreen()));
}

std::optional<overlay::Rect> OverlayHost::gameWindow() { return m_x11 ? m_x11->gameFrame() : std::nullopt; }

bool OverlayHost::shown() { return m_window && m_window->isVisible(); }

// On failure m_window stays null, so show() returns early and the next show() tries the load
// again.
void OverlayHost::makeWindow() {
    QQmlComponent component(&m_engine, qmlAddress(u"OverlayWindow"));
    QObject* made = component.createWithInitialProperties(
        {{QStringLiteral("host"), QVariant::fromValue(static_cast<QObject*>(&m_host))},
         {QStringLiteral("cards"), QVariant::fromValue(static_cast<QObject*>(&m_cards))},
         {QStringLiteral("overlay"), QVariant::fromValue(static_cast<QObject*>(this))}});
    // Null both when creation failed and when the root object is not a window; deleting `made`
    // covers the two cases.
    m_window = qobject_cast<QQuickWindow*>(made);
    if (!m_window) {
        tovlin::log(QStringLiteral("overlay: the window did not load: ") + component.errorString());
        delete made;
        return;
    }
    keepFrameEndsApart(*m_window);
    // The layout panel settles after the window is placed: cut again when it does.
    if (auto* panel = m_window->findChild<QQuickItem*>(QStringLiteral("overlayLayoutPanel"))) {
        const auto recut = [this] {
            if (shown()) cut(m_controller.frames());
        };
        // Each of these can change the area the panel covers, and the mask would otherwise keep
        // its old shape. With `this` as context the connections end with either object.
        for (const auto changed : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                                   &QQuickItem::heightChanged, &QQuickItem::visibleChanged})
            connect(panel, changed, this, recut);
    }
}

void OverlayHost::show(const overlay::WindowFrames& frames, bool interactive) {
    if (!m_window) makeWindow();
    if (!m_window) return;
    // The input flags change only while the window is hidden, and after it is placed: on X11
    // taking input again gives the window an input region of the size it has at that moment.
    Qt::WindowFlags flags = Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool | Qt::NoDropShadowWindowHint;
    // Outside the layout mode clicks pass through to the game, the window takes no keyboard focus,
    // and the window manager does not handle it.
    if (!interactive) flags |= Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint;
    place(frames);
    if (m_window->flags() != flags) m_window->setFlags(flags);
    m_window->show();
    // The first placing measures the cards on a new window: fit it to them now.
    place(m_controller.frames());
    // Only the layout mode needs the keyboard and mouse; asking for activation otherwise would
    // pull the focus from the game.
    if (interactive) m_window->requestActivate();
}

void OverlayHost::place(const overlay::WindowFrames& frames) {
    if (!m_window) return;
    const overlay::Rect& w = frames.window;
    // At least 1 by 1, so an empty frame still gives a valid window size.
    m_window->setGeometry(QRect(int(w.x), int(w.y), std::max(1, int(w.width)), std::max(1, int(w.height))));
    // Offsets the content against the window. With the screen at 0,0 and the cards starting at
    // 100,200, the window starts at 88,188 and the host at -88,-188, so the cards stay at 100,200
    // on the screen.
    m_window->setProperty("hostX", frames.host.x);
    m_window->setProperty("hostY", frames.host.y);
    m_window->setProperty("hostWidth", frames.host.width);
    m_window->setProperty("hostHeight", frames.host.height);
    cut(frames);
}

void OverlayHost::cut(const overlay::WindowFrames& frames) {
    // Without a compositing manager the transparent parts would be black: the window is cut
    // to what it draws, the cards (with their layout outline) and, in the layout mode, the
    // layout panel, so the game stays in sight around them.
    if (m_x11 && !m_x11->compositing()) {
        const bool layout = m_cards.layout();
        const int margin = layout ? 2 : 0;
        QRegion shape;
        // Card frames are in the content's coordinates, so the host offset turns them into the
        // window's. In layout mode a card at x 100 and 200 wide, with the host at -88, gives x 10
        // and width 205: the extra 1 covers fractions, the 2 on each side the outline.
        for (const overlay::Rect& card : overlay::framesIn(m_cards.frames()))
            shape += QRect(int(card.x + frames.host.x) - margin, int(card.y + frames.host.y) - margin,
                           int(card.width + 1) + 2 * margin, int(card.height + 1) + 2 * margin);
        if (layout)
            if (auto* panel = m_window->findChild<QQuickItem*>(QStringLiteral("overlayLayoutPanel"));
                panel && panel->isVisible())
                shape += panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height())).toAlignedRect();
        // An empty region would remove the mask and show the whole window, so one pixel stands in
        // for "nothing".
        if (shape.isEmpty()) shape = QRegion(0, 0, 1, 1);
        if (m_window->mask() != shape) m_window->setMask(shape);
    } else if (!m_window->mask().isEmpty()) {
        // Removes a mask left from a time without a compositing manager, which would go on
        // clipping the cards.
        m_window->setMask(QRegion());
    }
}

// The window is kept, so the next show() need not load the QML again.
void OverlayHost::hide() {
    if (m_window) m_window->hide();
}

void OverlayHost::log(const QString& line) { tovlin::log(line); }

}  // namespace tovlin::ui
