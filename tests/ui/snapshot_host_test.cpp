#include "ui/snapshot_host.h"

#include "ui/keyed_list_model.h"

#include "shell/builders/shell_frame.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>

#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace tovlin::ui {
namespace {

view::ViewState frameState() {
    view::ViewState s;
    s.shell.phase = "ChampSelect";
    s.shell.page = "live";
    s.shell.pages = {{"live", "Live"}, {"champions", "Champions"}, {"profile", "Profile"}};
    s.shell.deadline = 1'766'000'075;
    s.shell.strip = view::Strip{{{"Ahri", true, false, true, "ahri.png"}, {"Not picked yet", false, false, false, {}}},
                                {},
                                "Your team",
                                "Enemy team",
                                "VS"};
    s.draft = view::Draft{};
    return s;
}

struct Spies {
    explicit Spies(SnapshotHost& host)
        : shell(&host, &SnapshotHost::shellChanged), draft(&host, &SnapshotHost::draftChanged),
          lobby(&host, &SnapshotHost::lobbyChanged), coach(&host, &SnapshotHost::coachChanged) {}
    QSignalSpy shell, draft, lobby, coach;
};

TEST(SnapshotHost, ConvertsTheRecordsDirectly) {
    SnapshotHost host;
    host.apply(frameState());
    const QVariantMap shell = host.shell().toMap();
    EXPECT_EQ(shell.value(QStringLiteral("page")).toString(), QStringLiteral("live"));
    EXPECT_EQ(shell.value(QStringLiteral("deadline")).toLongLong(), 1'766'000'075);
    EXPECT_TRUE(shell.value(QStringLiteral("readyCheck")).isNull());  // an empty optional
    auto* pages = qobject_cast<KeyedListModel*>(shell.value(QStringLiteral("pages")).value<QObject*>());
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->keys(), (QStringList{QStringLiteral("live"), QStringLiteral("champions"), QStringLiteral("profile")}));
    EXPECT_EQ(pages->get(1).value(QStringLiteral("title")).toString(), QStringLiteral("Champions"));
    // Seats have no id of their own: they are known by their place.
    const QVariantMap strip = shell.value(QStringLiteral("strip")).toMap();
    auto* ours = qobject_cast<KeyedListModel*>(strip.value(QStringLiteral("ours")).value<QObject*>());
    ASSERT_TRUE(ours);
    EXPECT_EQ(ours->keys(), (QStringList{QStringLiteral("#0"), QStringLiteral("#1")}));
    EXPECT_TRUE(ours->get(0).value(QStringLiteral("mine")).toBool());
    EXPECT_TRUE(ours->get(1).value(QStringLiteral("icon")).isNull());
    // A part the state does not hold is its default record.
    EXPECT_FALSE(host.present().lobby);
    EXPECT_EQ(host.lobby().toMap().value(QStringLiteral("title")).toString(), QString());
    EXPECT_TRUE(host.present().draft);
    EXPECT_TRUE(host.draft().toMap().contains(QStringLiteral("title")));
}

// The views find the labels of the native pieces among the shell's own, in the state's language;
// the state itself keeps the wire's list.
TEST(SnapshotHost, TheShellsLabelsCarryTheNativeOnesAfterThem) {
    SnapshotHost host;
    view::ViewState s = frameState();
    s.shell.lang = "hu";
    s.shell.labels = shell::shellLabels(Lang::hu);
    host.apply(s);
    auto* labels = qobject_cast<KeyedListModel*>(host.shell().toMap().value(QStringLiteral("labels")).value<QObject*>());
    ASSERT_TRUE(labels);
    const QStringList keys = labels->keys();
    ASSERT_EQ(keys.size(), 60);
    EXPECT_EQ(keys.mid(0, 44).last(), QStringLiteral("lane.support"));
    EXPECT_EQ(keys.mid(44), (QStringList{QStringLiteral("build.locked"), QStringLiteral("draft.bans"),
                                         QStringLiteral("build.meta"), QStringLiteral("build.pro"),
                                         QStringLiteral("lane.short.jungle"), QStringLiteral("lane.short.support"),
                                         QStringLiteral("champions.classHeader"), QStringLiteral("build.owned"),
                                         QStringLiteral("skill.levelUp"), QStringLiteral("build.source"),
                                         QStringLiteral("build.augments"), QStringLiteral("lobby.meta"),
                                         QStringLiteral("champion.mastery"), QStringLiteral("nav.label"),
                                         QStringLiteral("nav.menu"), QStringLiteral("build.againstOther")}));
    EXPECT_EQ(labels->get(static_cast<int>(keys.indexOf(QStringLiteral("draft.bans")))).value(QStringLiteral("title")).toString(),
              QStringLiteral("Tiltások"));
    ASSERT_TRUE(host.shellRecord());
    EXPECT_EQ(host.shellRecord()->labels.size(), 44u);
}

// Before the first state every part is a record and none is there; a part that comes and goes
// is said by `present`, which is announced only when the parts held change.
TEST(SnapshotHost, EveryPartIsARecordAndItsPresenceIsSaid) {
    SnapshotHost host;
    const std::vector<QVariant> parts{host.shell(),    host.lobby(),   host.draft(),     host.build(),
                                      host.game(),     host.settings(), host.profile(),  host.champions(),
                                      host.home(),     host.summary(),  host.coach()};
    for (const QVariant& part : parts) EXPECT_EQ(part.typeId(), QMetaType::QVariantMap);
    EXPECT_EQ(host.present(), PartsPresent{});
    const auto seatsOf = [&host] {
        const QVariantMap ours = host.draft().toMap().value(QStringLiteral("ours")).toMap();
        return qobject_cast<KeyedListModel*>(ours.value(QStringLiteral("slots")).value<QObject*>());
    };
    // A default record's lists are there to be counted, empty.
    ASSERT_TRUE(seatsOf());
    EXPECT_EQ(seatsOf()->count(), 0);

    QSignalSpy present(&host, &SnapshotHost::presentChanged);
    QSignalSpy draft(&host, &SnapshotHost::draftChanged);
    view::ViewState s = frameState();
    s.draft->ours.slots = {view::Slot{}};
    host.apply(s);
    EXPECT_EQ(present.count(), 1);
    EXPECT_TRUE(host.present().draft);
    EXPECT_FALSE(host.present().lobby);
    s.draft->title = "Your pick";
    host.apply(s);  // the same parts
    EXPECT_EQ(present.count(), 1);

    // The draft goes: its record is a default one, with lists of its own; the lists the views
    // still show keep their rows until they go after the round.
    QPointer<KeyedListModel> shown(seatsOf());
    s.draft.reset();
    host.apply(s);
    EXPECT_EQ(present.count(), 2);
    EXPECT_FALSE(host.present().draft);
    EXPECT_EQ(draft.count(), 3);
    EXPECT_EQ(host.draft().toMap().value(QStringLiteral("title")).toString(), QString());
    ASSERT_TRUE(seatsOf());
    EXPECT_NE(seatsOf(), shown.data());
    EXPECT_EQ(seatsOf()->count(), 0);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());
}

TEST(SnapshotHost, OnlyTheChangedPartIsAnnounced) {
    SnapshotHost host;
    Spies spies(host);
    view::ViewState s = frameState();
    host.apply(s);
    EXPECT_EQ(spies.shell.count(), 1);
    EXPECT_EQ(spies.draft.count(), 1);
    EXPECT_EQ(spies.lobby.count(), 1);  // the first state announces every part

    host.apply(s);  // nothing changed
    s.draft->title = "Your pick";
    host.apply(s);
    EXPECT_EQ(spies.shell.count(), 1);
    EXPECT_EQ(spies.draft.count(), 2);
    EXPECT_EQ(spies.lobby.count(), 1);
    EXPECT_EQ(spies.coach.count(), 1);

    s.shell.phase = "Lobby";
    host.apply(s);
    EXPECT_EQ(spies.shell.count(), 2);
    EXPECT_EQ(spies.draft.count(), 2);
}

TEST(SnapshotHost, AListKeepsItsObjectAcrossUpdatesAndGoesWithItsPlace) {
    SnapshotHost host;
    view::ViewState s = frameState();
    host.apply(s);
    const auto listAt = [&host](const char* field) {
        return host.shell().toMap().value(QString::fromLatin1(field)).value<QObject*>();
    };
    QObject* pages = listAt("pages");
    const QObject* ours = host.shell().toMap().value(QStringLiteral("strip")).toMap().value(QStringLiteral("ours")).value<QObject*>();
    ASSERT_TRUE(pages && ours);
    const qsizetype lists = host.listCount();

    s.shell.pages.insert(s.shell.pages.begin(), view::Labeled{"coach", "Coach"});
    host.apply(s);
    EXPECT_EQ(listAt("pages"), pages);
    EXPECT_EQ(qobject_cast<KeyedListModel*>(pages)->count(), 4);

    // The strip goes away: its lists are deleted, the others stay.
    QPointer<const QObject> gone(ours);
    s.shell.strip.reset();
    host.apply(s);
    EXPECT_EQ(listAt("pages"), pages);
    EXPECT_LT(host.listCount(), lists);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
}

// A page still showing a part that went keeps its lists while it holds the part: they go when
// the last holder lets go, and not when the part came back meanwhile.
TEST(SnapshotHost, AHeldPartKeepsItsListsUntilTheLastHolderLetsGo) {
    SnapshotHost host;
    view::ViewState s = frameState();
    s.settings = view::SettingsPage{};
    s.settings->sections = {{"General", {}, "general"}, {"Data", {}, "data"}};
    host.apply(s);
    QPointer<QObject> sections = host.settings().toMap().value(QStringLiteral("sections")).value<QObject*>();
    ASSERT_TRUE(sections);
    const auto settled = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); };

    host.hold(QStringLiteral("settings"));
    host.hold(QStringLiteral("settings"));
    const std::optional<view::SettingsPage> shown = s.settings;
    s.settings.reset();
    host.apply(s);
    settled();
    ASSERT_TRUE(sections) << "held while absent";
    EXPECT_EQ(qobject_cast<KeyedListModel*>(sections.data())->count(), 2) << "as it was";
    EXPECT_NE(host.settings().toMap().value(QStringLiteral("sections")).value<QObject*>(), sections.data());

    host.letGo(QStringLiteral("settings"));
    settled();
    EXPECT_TRUE(sections) << "one holder left";
    host.letGo(QStringLiteral("settings"));
    settled();
    EXPECT_FALSE(sections) << "gone with the last holder";

    // Back while held: the same place again; letting go then keeps the lists shown.
    s.settings = shown;
    host.apply(s);
    host.hold(QStringLiteral("settings"));
    sections = host.settings().toMap().value(QStringLiteral("sections")).value<QObject*>();
    host.letGo(QStringLiteral("settings"));
    host.letGo(QStringLiteral("settings"));
    settled();
    EXPECT_TRUE(sections);

    // Not held: they go with the part, as before.
    s.settings.reset();
    host.apply(s);
    settled();
    EXPECT_FALSE(sections);
}

}  // namespace
}  // namespace tovlin::ui
