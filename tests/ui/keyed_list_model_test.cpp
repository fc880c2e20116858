/*
 * Checks how a keyed list model turns one list of rows into the next: by single inserts, removes,
 * moves and role changes instead of a reset. Most tests fill the model, attach a Replay that
 * mirrors its signals on a copy of the keys, set the new rows, and compare both the mirrored order
 * and the signal counts. The order of those steps matters, since a Replay starts from the keys the
 * model holds when it is made. The last test puts a real ListView on the model to show what those
 * small changes preserve on screen.
 */
#include "ui/keyed_list_model.h"

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tovlin::ui {
namespace {

// The value is made from the key alone ("a" gives "ta"), so the same key in two lists carries
// equal data and a reorder has no role change to report.
std::vector<KeyedListModel::Row> rowsOf(const QStringList& keys, const QString& text = QStringLiteral("t")) {
    std::vector<KeyedListModel::Row> rows;
    for (const QString& key : keys) rows.push_back({key, {text + key}});
    return rows;
}

// Skipping empty parts makes "" an empty list, not a list with one empty key; the "from empty" and
// "to empty" cases need that.
QStringList split(const char* keys) {
    return QString::fromLatin1(keys).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Replays the model's signals on a copy of the old keys, and counts them.
struct Replay {
    QStringList keys;
    int inserted = 0, removed = 0, moved = 0, resets = 0;
    QList<QList<int>> changedRoles;

    // The handlers capture this object and have no context object to end them, so a Replay must
    // stay in place and the model must not change after it is gone.
    explicit Replay(KeyedListModel& model) : keys(model.keys()) {
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this, &model](const QModelIndex&, int first, int last) {
            // The key is read from the model while the signal runs, so the model must already hold
            // the new row at its final index for that step. Going upwards keeps each earlier
            // insert in place for the next.
            for (int i = first; i <= last; ++i) keys.insert(i, model.rows()[static_cast<std::size_t>(i)].key);
            inserted += last - first + 1;
        });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex&, int first, int last) {
            keys.remove(first, last - first + 1);
            removed += last - first + 1;
        });
        QObject::connect(&model, &QAbstractItemModel::rowsMoved,
                         [this](const QModelIndex&, int from, int, const QModelIndex&, int destination) {
                             const QString key = keys.takeAt(from);
                             // Qt gives the destination as counted before the row is taken out.
                             // Moving row 0 to the end of five rows reports 5, but after takeAt
                             // the place is 4; a move upwards needs no shift. One row is carried
                             // per signal, so a block move would leave the copy out of step.
                             keys.insert(destination > from ? destination - 1 : destination, key);
                             ++moved;
                         });
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { ++resets; });
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) { changedRoles.push_back(roles); });
    }
};

TEST(KeyedListModel, EachChangeIsTheFewestInsertsRemovesAndMoves) {
    struct Case {
        const char* what;
        const char* before;
        const char* after;
        int inserted, removed, moved;
    };
    // The fewest moves are the rows in both lists less the longest run of them that keeps its
    // relative order. In "reverse" only one of four can stay, hence 3. From "a b c d e" to "e x b
    // d", a and c go, x comes, b and d stay, and e alone moves.
    const std::vector<Case> cases{
        {"from empty", "", "a b c", 3, 0, 0},
        {"to empty", "a b c", "", 0, 3, 0},
        {"insert in the middle", "a b c", "a x b c", 1, 0, 0},
        {"insert at both ends", "a b c", "x a b c y", 2, 0, 0},
        {"remove in the middle", "a b c d", "a d", 0, 2, 0},
        {"last to the front", "a b c d e", "e a b c d", 0, 0, 1},
        {"first to the back", "a b c d e", "b c d e a", 0, 0, 1},
        {"swap two neighbours", "a b c d", "a c b d", 0, 0, 1},
        {"reverse", "a b c d", "d c b a", 0, 0, 3},
        {"move, insert and remove at once", "a b c d e", "e x b d", 1, 2, 1},
        {"same order", "a b c", "a b c", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyedListModel model({QStringLiteral("text")});
        // Attached before the first fill, so the tester checks the model's signals and indexes
        // through both changes and aborts the run on a breach.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.setRows(rowsOf(split(c.before)));
        Replay replay(model);
        model.setRows(rowsOf(split(c.after)));
        EXPECT_EQ(model.keys(), split(c.after));
        EXPECT_EQ(replay.keys, split(c.after));
        EXPECT_EQ(replay.inserted, c.inserted);
        EXPECT_EQ(replay.removed, c.removed);
        EXPECT_EQ(replay.moved, c.moved);
        EXPECT_EQ(replay.resets, 0);
        EXPECT_TRUE(replay.changedRoles.isEmpty());
    }
}

TEST(KeyedListModel, AMovedLongListTakesOneMove) {
    QStringList keys;
    for (int i = 0; i < 170; ++i) keys.push_back(QString::number(i));
    KeyedListModel model({QStringLiteral("text")});
    model.setRows(rowsOf(keys));
    QStringList moved = keys;
    // The other 169 rows keep their order, so shifting each of them up by one would also give the
    // right list, but with 169 moves.
    moved.move(0, 169);
    Replay replay(model);
    model.setRows(rowsOf(moved));
    EXPECT_EQ(replay.keys, moved);
    EXPECT_EQ(replay.moved, 1);
}

TEST(KeyedListModel, AChangedRowReportsOnlyItsChangedRoles) {
    KeyedListModel model({QStringLiteral("name"), QStringLiteral("rate")});
    model.setRows({{QStringLiteral("a"), {QStringLiteral("Ahri"), 51}}, {QStringLiteral("b"), {QStringLiteral("Brand"), 49}}});
    Replay replay(model);
    // The rows swap places and b's rate goes from 49 to 50 in the same call; the name is equal, so
    // its role must not be reported.
    model.setRows({{QStringLiteral("b"), {QStringLiteral("Brand"), 50}}, {QStringLiteral("a"), {QStringLiteral("Ahri"), 51}}});
    EXPECT_EQ(replay.moved, 1);
    ASSERT_EQ(replay.changedRoles.size(), 1);
    const int rateRole = model.roleNames().key(QByteArrayLiteral("rate"));
    EXPECT_EQ(replay.changedRoles[0], QList<int>{rateRole});
    EXPECT_EQ(model.get(0).value(QStringLiteral("rate")), 50);
    EXPECT_EQ(model.get(0).value(QStringLiteral("key")), QStringLiteral("b"));
}

TEST(KeyedListModel, RepeatedKeysKeepEveryRow) {
    KeyedListModel model({QStringLiteral("text")});
    model.setRows(rowsOf(split("a a b")));
    EXPECT_EQ(model.count(), 3);
    // A repeat gets a suffix to stay unique, so the second "a" is kept as "a#1" rather than
    // dropped or merged.
    EXPECT_EQ(model.keys(), split("a a#1 b"));
    EXPECT_EQ(model.indexOf(QStringLiteral("b")), 2);
    EXPECT_EQ(model.indexOf(QStringLiteral("zz")), -1);
    EXPECT_TRUE(model.get(7).isEmpty());
}

// A list view over the model, scrolled into the middle: rows moving elsewhere, new rows below
// and a changed row keep the scroll position, the current row and the delegates.
TEST(KeyedListModel, AListViewKeepsItsScrollCurrentRowAndDelegates) {
    QStringList keys;
    for (int i = 0; i < 100; ++i) keys.push_back(QStringLiteral("k") + QString::number(i));
    KeyedListModel model({QStringLiteral("label")});
    model.setRows(rowsOf(keys));

    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("rows"), &model);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        Window {
            width: 200; height: 200; visible: true
            property alias list: view
            ListView {
                id: view
                anchors.fill: parent
                model: rows
                delegate: Text { required property string label; required property string key; height: 20; width: 200; text: label }
            }
        })",
                      QUrl());
    // Declared after the engine and the model, the window is destroyed before both, so its
    // bindings never outlive the rows they read.
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    auto* view = root->property("list").value<QQuickItem*>();
    ASSERT_TRUE(window && view);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Laid out at the window's size first (after an earlier window the size comes later).
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->height() == 200; }));
    // With rows 20 high in a view of 200, row 45 at the top leaves row 47 in sight, so it has a
    // delegate to compare later.
    QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, 45), Q_ARG(int, 1));  // ListView.Beginning
    view->setProperty("currentIndex", 47);
    // Drawing a frame makes the view finish its layout before the position is read.
    window->grabWindow();
    const qreal scrolled = view->property("contentY").toReal();
    ASSERT_GT(scrolled, 0);
    QQuickItem* delegateBefore = nullptr;
    QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, delegateBefore), Q_ARG(int, 47));
    ASSERT_TRUE(delegateBefore);

    QStringList next = keys;
    next.move(99, 0);  // the last row to the front
    // After the first move k0 sits at index 1. Taking it to the back pulls the rest up again, so
    // k47 is once more at index 47 and the same scroll position and current index are right.
    next.move(1, 99);  // the first row to the back
    next.push_back(QStringLiteral("new"));
    auto rows = rowsOf(next);
    rows[47].values[0] = QStringLiteral("changed");
    model.setRows(std::move(rows));
    window->grabWindow();

    EXPECT_EQ(view->property("contentY").toReal(), scrolled);
    EXPECT_EQ(view->property("currentIndex").toInt(), 47);
    QQuickItem* delegateAfter = nullptr;
    QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, delegateAfter), Q_ARG(int, 47));
    // The same pointer means the delegate was kept, not rebuilt; its changed text then shows that
    // the new value arrived through its binding.
    EXPECT_EQ(delegateAfter, delegateBefore);
    EXPECT_EQ(delegateAfter->property("text").toString(), QStringLiteral("changed"));
}

}  // namespace
}  // namespace tovlin::ui
