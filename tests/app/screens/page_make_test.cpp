// A page the window makes between its frames is laid out as the same page made at once: every
// shown item of it stands where, and as large as, it stands in the page made in one go, at the
// widths of each width class, after a resize, in English and in Hungarian.
#include "layout_check.h"
#include "scene_shots.h"

#include "../../ui/champion_fixture.h"

#include "model/champion_page.h"
#include "model/client_connection.h"
#include "model/gameflow.h"
#include "model/tovlin_model.h"
#include "shell/builders/snapshot_assembly.h"
#include "shell/protocol/page_duties.h"
#include "ui/settings_group_choice.h"

#include "support/coro_test.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tovlin::app {
namespace {

using namespace std::chrono_literals;
using preview::Scene;

// One shown item: where it is in the tree, and its place and size in its parent.
struct Placed {
    QString path;
    QString index;  // the child numbers on the way down from the page
    QRectF rect;
};

void placedUnder(const QQuickItem* item, const QString& index, std::vector<Placed>& out) {
    if (!item->isVisible()) return;
    // A list's content extent is its estimate from the rows it has made so far, and its rows
    // come in the order they were made: only where it stands counts, and its rows by place.
    const QQuickItem* parent = item->parentItem();
    const bool listContent = parent && parent->inherits("QQuickItemView") &&
                             parent->property("contentItem").value<QQuickItem*>() == item;
    out.push_back({layout::pathOf(item), index,
                   QRectF(item->x(), item->y(), listContent ? 0 : item->width(), listContent ? 0 : item->height())});
    QList<QQuickItem*> children = item->childItems();
    if (listContent)
        std::stable_sort(children.begin(), children.end(), [](const QQuickItem* a, const QQuickItem* b) {
            return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
        });
    int shown = 0;
    for (const QQuickItem* child : children)
        if (child->isVisible()) placedUnder(child, index + QLatin1Char('.') + QString::number(shown++), out);
}

// The differences between the page made at once and made between frames, the first few.
std::vector<std::string> differences(const std::vector<Placed>& atOnce, const std::vector<Placed>& between) {
    std::vector<std::string> out;
    const auto near = [](const QRectF& a, const QRectF& b) {
        return std::abs(a.x() - b.x()) < 0.5 && std::abs(a.y() - b.y()) < 0.5 && std::abs(a.width() - b.width()) < 0.5 &&
               std::abs(a.height() - b.height()) < 0.5;
    };
    std::size_t i = 0;
    for (; i < atOnce.size() && i < between.size() && out.size() < 8; ++i) {
        const Placed& a = atOnce[i];
        const Placed& b = between[i];
        if (a.index != b.index || a.path != b.path) {
            out.push_back("the shown items part at " + a.path.toStdString() + " (made at once) and " + b.path.toStdString());
            return out;
        }
        if (!near(a.rect, b.rect))
            out.push_back(a.path.toStdString() + ": " + layout::rectText(a.rect).toStdString() + " made at once, " +
                          layout::rectText(b.rect).toStdString() + " made between frames");
    }
    if (out.empty() && atOnce.size() != between.size())
        out.push_back(std::to_string(atOnce.size()) + " items shown made at once, " + std::to_string(between.size()) +
                      " made between frames");
    return out;
}

class PageMakes;

// A page of the table: the page area's key, the scene it is staged on and how it is opened.
struct PageCase {
    std::string name;
    QString key;
    Scene scene = Scene::home;
    std::function<bool(PageMakes&)> open;
    bool realChampions = false;
    bool nativeParts = false;
};

void PrintTo(const PageCase& page, std::ostream* out) { *out << page.name; }

class PageMakes : public Scenes, public ::testing::WithParamInterface<PageCase> {
public:
    void TearDown() override {
        m_duties.reset();
        Scenes::TearDown();
    }
    bool command(const char* name, const QVariantMap& fields = {}) {
        const QString refused = host->command(QString::fromLatin1(name), fields);
        if (!refused.isEmpty()) ADD_FAILURE() << name << ": " << refused.toStdString();
        return refused.isEmpty();
    }
    bool navigate(const QString& page) { return command("navigate", {{QStringLiteral("page"), page}}); }
    model::TovlinModel& model() { return *run.services.model; }
    QObject* settingsGroup() { return host->settingsGroup(); }

    // Rounds of the client and the clock until `done` holds.
    bool until(const std::function<bool()>& done) {
        for (int i = 0; i < 200 && !done(); ++i) {
            clock.advance(100ms);
            (void)test::runTask(model().connection().tick());
            test::drainEvents();
        }
        return done();
    }

    // The feed until the state stays the same, then the window at rest.
    void feed() {
        feedUntilSteady(*m_duties);
        layout::settle(*loaded.window);
    }

    void resize(int width) {
        loaded.window->resize(width, height);
        (void)QTest::qWaitFor([&] { return loaded.window->contentItem()->width() == width; }, 2000);
        feed();
    }

    // The page made anew, between frames or, as the window's first page is, at once.
    void remake(const PageCase& page, bool atOnce) {
        ASSERT_TRUE(navigate(QStringLiteral("live")));
        feed();
        // The champion's data in the language shown (the stand-in has no other), as the page
        // had it when opened: it is dropped with a change of language or page.
        if (m_champion) {
            model::ChampionPageData data = *m_champion;
            data.lang = model().settings().lang();
            model::test::ChampionPageSeam::loaded(model().championPage()).set(data);
            model::test::ChampionPageSeam::chosen(model().championPage()).set(data.id);
            feed();
        }
        if (atOnce) {
            QQmlComponent component(loaded.engine.get());
            component.setData("import QtQuick\nimport Tovlin\nQtObject { Component.onCompleted: PageEntry.made = false }",
                              QUrl(QStringLiteral("qrc:/tests/first_page.qml")));
            const std::unique_ptr<QObject> made(component.create());
            ASSERT_TRUE(made) << component.errorString().toStdString();
        }
        ASSERT_TRUE(navigate(page.key));
        feed();
        QQuickItem* loader = findNamed(loaded.window->contentItem(), QStringLiteral("page.") + page.key);
        ASSERT_TRUE(loader && loader->property("item").value<QObject*>()) << "the page shows";
        ASSERT_EQ(loader->property("asynchronous").toBool(), !atOnce) << (atOnce ? "made at once" : "made between frames");
        if (m_champion) {
            const QQuickItem* shown = findNamed(loader, QStringLiteral("championPage"));
            ASSERT_TRUE(shown && shown->isVisible()) << "the champion's page shows, not its loading line";
        }
    }

    // The page's shown items once they stay where they are (a row may still grow into its
    // place after the window has settled).
    std::vector<Placed> placed(const PageCase& page) {
        const auto now = [&] {
            std::vector<Placed> out;
            if (QQuickItem* loader = findNamed(loaded.window->contentItem(), QStringLiteral("page.") + page.key))
                placedUnder(loader, QString(), out);
            return out;
        };
        std::vector<Placed> last = now();
        for (int i = 0; i < 20; ++i) {
            QTest::qWait(250);
            layout::settle(*loaded.window);
            std::vector<Placed> next = now();
            if (differences(last, next).empty()) return next;
            last = std::move(next);
        }
        ADD_FAILURE() << "the page's items do not come to rest";
        return last;
    }

    ReducedMotion m_still;
    std::unique_ptr<shell::PageDuties> m_duties;
    std::optional<model::ChampionPageData> m_champion;
    static constexpr int height = 900;
};

// A window width in each width class of the pages and the frame, narrowest first.
const std::vector<int>& widths() {
    static const std::vector<int> all = {899, 1099, 1280, 1536, 1920, 2560};
    return all;
}

TEST_P(PageMakes, MadeBetweenFramesAsMadeAtOnce) {
    const PageCase& page = GetParam();
    (void)shoot(page.scene, [](const model::TovlinModel& m) { return m.connection().running() && !m.gameflow().phase().isEmpty(); },
                QSize(1280, height), [this, &page](model::TovlinModel& m) {
                    m.setNativeParts(page.nativeParts);
                    if (!page.realChampions) return;
                    // The stand-in's profile and static data first, so that nothing replaces them later.
                    (void)QTest::qWaitFor([&] { return m.gameflow().profile().has_value(); }, 3000);
                    for (int i = 0; i < 20; ++i) QTest::qWait(10);
                    staticData.stop();
                    ASSERT_TRUE(test::giveRealChampions(m));
                });
    ASSERT_TRUE(loaded.window);
    m_duties = std::make_unique<shell::PageDuties>(model());
    if (page.realChampions) {
        m_champion = model().championPage().loaded();
        ASSERT_TRUE(m_champion && m_champion->detail) << "the champion's page is given";
    }
    ASSERT_TRUE(page.open(*this));
    // What the scene still has coming (the coach's answer a while after the question) in
    // first, so that both makes show the same state.
    std::optional<view::ViewState> before;
    for (int i = 0; i < 15; ++i) {
        feed();
        QTest::qWait(1000);
        view::ViewState now = shell::viewState(model());
        if (before && *before == now) break;
        before = std::move(now);
    }
    for (const char* lang : {"en", "hu"}) {
        ASSERT_TRUE(command("lang", {{QStringLiteral("lang"), QString::fromLatin1(lang)}}));
        // Each width: the page made there, then that page resized to the next width.
        for (std::size_t w = 0; w < widths().size(); ++w) {
            const int width = widths()[w];
            const int next = widths()[(w + 1) % widths().size()];
            std::vector<Placed> shown[2][2];
            for (const bool atOnce : {true, false}) {
                resize(width);
                remake(page, atOnce);
                if (HasFatalFailure()) return;
                shown[atOnce][0] = placed(page);
                resize(next);
                shown[atOnce][1] = placed(page);
            }
            const std::string where = std::string(lang) + " " + std::to_string(width);
            for (const std::string& d : differences(shown[1][0], shown[0][0])) ADD_FAILURE() << where << ": " << d;
            for (const std::string& d : differences(shown[1][1], shown[0][1]))
                ADD_FAILURE() << where << " resized to " << next << ": " << d;
        }
    }
}

// Opens the page through the commands the views send.
std::function<bool(PageMakes&)> commands(std::vector<std::pair<const char*, QVariantMap>> steps) {
    return [steps](PageMakes& p) {
        for (const auto& [name, fields] : steps)
            if (!p.command(name, fields)) return false;
        return true;
    };
}

QVariantMap value(const char* v) { return {{QStringLiteral("value"), QString::fromLatin1(v)}}; }
QVariantMap pageField(const char* v) { return {{QStringLiteral("page"), QString::fromLatin1(v)}}; }
QVariantMap browseView(const char* v) {
    return {{QStringLiteral("key"), QStringLiteral("view")}, {QStringLiteral("value"), QString::fromLatin1(v)}};
}

PageCase browser(const char* view) {
    return {std::string("Browser_") + view, QStringLiteral("champions"), Scene::home,
            commands({{"navigate", pageField("champions")}, {"browse", browseView(view)}})};
}

PageCase championTab(const char* mode, const char* tab) {
    return {std::string("Champion_") + mode + "_" + tab, QStringLiteral("champions"), Scene::home,
            commands({{"navigate", pageField("champions")},
                      {"browse", browseView("list")},
                      {"champion", {{QStringLiteral("champion"), 103}}},
                      {"championMode", value(mode)},
                      {"championTab", value(tab)}}),
            true};
}

PageCase profileTab(const char* tab) {
    return {std::string("Profile_") + tab, QStringLiteral("profile"), Scene::home, [tab](PageMakes& p) {
                return p.navigate(QStringLiteral("profile")) &&
                       p.until([&p] { return p.model().gameflow().profile().has_value(); }) &&
                       p.command("profileTab", value(tab));
            }};
}

PageCase settingsGroup(const char* group) {
    return {std::string("Settings_") + group, QStringLiteral("settings"), Scene::home,
            [group](PageMakes& p) {
                auto* choice = qobject_cast<ui::SettingsGroupChoice*>(p.settingsGroup());
                if (!choice) return false;
                choice->setGroup(QString::fromLatin1(group));
                return p.navigate(QStringLiteral("settings"));
            },
            false, true};
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PageMakes,
    ::testing::Values(PageCase{"Coach", QStringLiteral("coach"), Scene::coach, commands({{"navigate", pageField("coach")}})},
                      browser("list"), browser("table"), browser("grid"), championTab("ranked", "abilities"),
                      championTab("ranked", "build"), championTab("ranked", "skins"), championTab("ranked", "matchups"),
                      championTab("ranked", "synergies"), championTab("aram", "augments"), profileTab("overview"),
                      profileTab("matches"), profileTab("progress"), profileTab("season"), profileTab("pool"),
                      settingsGroup("general"), settingsGroup("champSelect"), settingsGroup("game"),
                      settingsGroup("recording"), settingsGroup("data")),
    [](const ::testing::TestParamInfo<PageCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tovlin::app
