// The layout check over the preview scenes: every scene's live page and the pages reachable
// from it, as they first show, on both sides of every width boundary of the screens at two
// heights, then once after a resize from the narrowest size to the widest and back, then
// through a player's resizes one step at a time (with the page's own changes between the
// steps), then in Hungarian; then each pop-up's entries clicked, each help tip raised, and
// each pop-up opened and closed as a player does. Every fault names the scene, the page, the
// size, the item's path and rectangle; a Qt or QML warning is a fault of the place where it
// was printed.
#include "layout_check.h"
#include "scene_shots.h"

#include "../../ui/champion_fixture.h"

#include "foundation/json_record.h"
#include "model/client_connection.h"
#include "model/gameflow.h"
#include "model/matches_page.h"
#include "model/navigation.h"
#include "model/player_lookup.h"
#include "model/recordings.h"
#include "model/tovlin_model.h"
#include "recording/recording_names.h"
#include "recording/sidecar.h"
#include "settings/app_settings.h"
#include "shell/builders/snapshot_assembly.h"
#include "shell/protocol/page_duties.h"
#include "ui/settings_group_choice.h"
#include "view/view_state_presence.h"

#include "recording/test_video.h"
#include "support/coro_test.h"
#include "support/qt_warnings.h"
#include "support/sound_server.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace tovlin::app {
namespace {

using namespace std::chrono_literals;
using preview::Scene;

// Both sides of every width boundary of the screens, as the window's width and, from the width
// where the rail stands beside the page, as the page's (the rail is 64 wide).
std::vector<int> widths() {
    std::vector<int> out;
    for (const int boundary : {700, 900, 1036, 1100, 1200, 1280, 1400, 1856, 2236}) {
        out.push_back(boundary - 1);
        out.push_back(boundary);
        if (boundary > 1100) {
            out.push_back(boundary - 1 + 64);
            out.push_back(boundary + 64);
        }
    }
    out.push_back(2400);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// A player's resizes on laptops and desktops, each checked after the one before it.
const std::vector<QSize>& resizeSteps() {
    static const std::vector<QSize> steps = {{1280, 720},  {1366, 768}, {1536, 864}, {1920, 1080}, {2560, 1440},
                                             {1100, 900},  {1200, 760}, {1100, 900}, {1920, 1080}, {1366, 768}};
    return steps;
}

// The sizes walked once more in Hungarian, whose texts are the longest.
const std::vector<QSize>& hungarianSizes() {
    static const std::vector<QSize> sizes = {{1366, 768}, {1920, 1080}};
    return sizes;
}

constexpr int shortHeight = 700;
constexpr int tallHeight = 1000;

class LayoutWalk;

// Faults the walk finds that are not mended yet: a piece of the fault's line and what it is.
// Seen, they are printed and do not fail the walk; each is to be mended and taken out.
const std::vector<std::pair<std::string, std::string>>& knownFaults() {
    static const std::vector<std::pair<std::string, std::string>> known = {
    };
    return known;
}

// One state of the window to walk: its name and how to reach it (false: the scene does not
// offer it, and the page is left out).
// A change the player makes on a page (a tab, a choice), checked after each resize step;
// false where the page does not offer it.
struct Change {
    std::string name;
    std::function<bool(LayoutWalk&)> make;
};

struct Page {
    std::string name;
    std::function<bool(LayoutWalk&)> open;
    std::vector<Change> changes = {};
};

// A scene and the pages walked on it.
struct SceneWalk {
    Scene scene;
    std::vector<Page> pages;
    bool nativeParts = false;  // the rows of the native pieces show (settings)
    bool realChampions = false;  // the champions' own pages (the stand-in's data stopped)
    bool pickBuild = false;  // the pick's build from the real static data
};

bool staged(const model::TovlinModel& m) { return m.connection().running() && !m.gameflow().phase().isEmpty(); }

class LayoutWalk : public Scenes {
public:
    // Runs `name` as the views do; a refusal fails the test unless `mayRefuse`.
    bool command(const char* name, const QVariantMap& fields = {}, bool mayRefuse = false) {
        const QString refused = host->command(QString::fromLatin1(name), fields);
        if (!refused.isEmpty() && !mayRefuse) ADD_FAILURE() << name << ": " << refused.toStdString();
        return refused.isEmpty();
    }

    model::TovlinModel& model() { return *run.services.model; }
    QObject* settingsGroup() { return host->settingsGroup(); }

    // Rounds of the client and the clock until `done` holds (at most `rounds`).
    bool until(const std::function<bool()>& done, int rounds = 200) {
        for (int i = 0; i < rounds && !done(); ++i) {
            clock.advance(100ms);
            (void)test::runTask(model().connection().tick());
            test::drainEvents();
        }
        return done();
    }

    // Rounds of the feed (the page duties' loads too) until the tree stays the same.
    void feed() {
        model::TovlinModel& m = model();
        std::optional<view::ViewState> last;
        int same = 0;
        for (int round = 0; round < 60 && same < 3; ++round) {
            m_duties->beforeBuild();
            view::ViewState state = shell::viewState(m);
            m_duties->afterBuild(state);
            host->apply(state);
            m_duties->afterSnapshot(state);
            same = last && *last == state ? same + 1 : 0;
            last = std::move(state);
            test::drainEvents();
            clock.advance(100ms);
            QTest::qWait(2);
        }
    }

    QString recordingsFolder() { return dir.file(QStringLiteral("Recordings")); }

    // Rests the pointer on the first shown item named `name` until its tip shows, then clicks
    // it; false where none shows.
    bool hoverThenClick(const QString& name) {
        QQuickItem* item = shownItem(name);
        if (!item) return false;
        loaded.window->requestActivate();
        (void)QTest::qWaitForWindowActive(loaded.window, 1000);
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseMove(loaded.window, centre);
        QTest::qWait(800);
        QTest::mouseClick(loaded.window, Qt::LeftButton, Qt::NoModifier, centre);
        QTest::qWait(50);
        return true;
    }

    QQuickItem* shownItem(const QString& name) {
        const std::function<QQuickItem*(QQuickItem*)> visit = [&](QQuickItem* item) -> QQuickItem* {
            if (!item->isVisible()) return nullptr;
            if (item->objectName() == name) return item;
            for (QQuickItem* child : item->childItems())
                if (QQuickItem* found = visit(child)) return found;
            return nullptr;
        };
        return visit(loaded.window->contentItem());
    }

    // Whether the window shows an item named `name`.
    bool shows(const QString& name) { return shownItem(name) != nullptr; }

protected:
    // Walks each scene of `walks` with its pages.
    void walkAll(const std::vector<SceneWalk>& walks) {
        for (const SceneWalk& w : walks) {
            SCOPED_TRACE(preview::sceneName(w.scene).toStdString());
            walk(w);
            report();
            Scenes::TearDown();
        }
    }

private:
    void walk(const SceneWalk& w) {
        const bool native = w.nativeParts;
        const bool real = w.realChampions;
        const bool build = w.pickBuild;
        if (build) serveCapturedGameFiles();
        (void)shoot(w.scene, staged, QSize(1400, tallHeight), [this, native, real, build](model::TovlinModel& m) {
            m.setNativeParts(native);
            if (build) withPickBuild()(m);
            if (!real) return;
            // The stand-in's profile and static data first, so that nothing replaces them later.
            (void)QTest::qWaitFor([&] { return m.gameflow().profile().has_value(); }, 3000);
            for (int i = 0; i < 20; ++i) QTest::qWait(10);
            staticData.stop();
            ASSERT_TRUE(test::giveRealChampions(m));
        });
        ASSERT_TRUE(loaded.window);
        m_scene = preview::sceneName(w.scene).toStdString();
        warnings("staged");
        m_duties = std::make_unique<shell::PageDuties>(model());
        const std::vector<int> sweep = widths();
        std::vector<const Page*> offered;
        for (const Page& page : w.pages) {
            if (!page.open(*this)) continue;
            offered.push_back(&page);
            feed();
            warnings(page.name + " opened");
            // As it first shows, before any resize lays it out again.
            look(page.name, loaded.window->size(), " as opened");
            // Up at one height, down at the other: each size once after a wider and once after
            // a narrower one; then from the narrowest to the widest and back.
            for (const int width : sweep) look(page.name, QSize(width, tallHeight));
            for (auto it = sweep.rbegin(); it != sweep.rend(); ++it) look(page.name, QSize(*it, shortHeight));
            const QSize narrowest(sweep.front(), shortHeight);
            const QSize widest(sweep.back(), tallHeight);
            look(page.name, widest, " after " + sizeText(narrowest));
            look(page.name, narrowest, " after " + sizeText(widest));
            const auto stepped = std::chrono::steady_clock::now();
            QSize before = narrowest;
            for (const QSize size : resizeSteps()) {
                look(page.name, size, " after " + sizeText(before));
                changes(page, size);
                before = size;
            }
            m_stepTime += std::chrono::steady_clock::now() - stepped;
        }
        const auto hungarian = std::chrono::steady_clock::now();
        // In Hungarian, then back.
        if (command("lang", {{QStringLiteral("lang"), QStringLiteral("hu")}})) {
            for (const Page* page : offered) {
                if (!page->open(*this)) continue;
                feed();
                warnings(page->name + " opened in Hungarian");
                for (const QSize size : hungarianSizes()) {
                    look(page->name, size, " in Hungarian");
                    changes(*page, size, " in Hungarian");
                }
            }
            (void)command("lang", {{QStringLiteral("lang"), QStringLiteral("en")}});
        }
        m_stepTime += std::chrono::steady_clock::now() - hungarian;
        // The pop-ups last: their entries' actions change the model.
        for (const Page* page : offered) {
            if (!page->open(*this)) continue;
            feed();
            resize(QSize(1400, tallHeight));
            const std::string where = page->name + " " + sizeText(QSize(1400, tallHeight));
            for (const layout::Fault& fault : layout::clickThroughs(*loaded.window)) note(fault, where);
            for (const layout::Fault& fault : layout::raiseTips(*loaded.window)) note(fault, where);
            warnings(where + " pop-up entries clicked");
            const auto popups = std::chrono::steady_clock::now();
            if (!page->open(*this)) continue;
            feed();
            for (const QSize size : {QSize(1280, 720), QSize(1920, 1080)}) {
                resize(size);
                for (const layout::Fault& fault : layout::popupsOpenAndClose(*loaded.window))
                    note(fault, page->name + " " + sizeText(size));
                warnings(page->name + " " + sizeText(size) + " pop-ups opened and closed");
            }
            m_stepTime += std::chrono::steady_clock::now() - popups;
        }
        m_duties.reset();
        // What the resize steps, the Hungarian walk and the pop-ups' opening and closing take.
        if (m_times)
            fprintf(stderr, "walked %s: steps, Hungarian and pop-ups %.1f s\n", m_scene.c_str(),
                    std::chrono::duration<double>(m_stepTime).count());
        m_stepTime = {};
    }

    // The page's changes at `size`, each checked once made.
    void changes(const Page& page, QSize size, const std::string& after = {}) {
        for (const Change& change : page.changes) {
            if (!change.make(*this)) continue;
            feed();
            look(page.name, size, " after " + change.name + after);
        }
    }

    static std::string sizeText(QSize size) { return std::to_string(size.width()) + "x" + std::to_string(size.height()); }

    void resize(QSize size) {
        loaded.window->resize(size);
        (void)QTest::qWaitFor(
            [&] {
                return loaded.window->contentItem()->width() == size.width() &&
                       loaded.window->contentItem()->height() == size.height();
            },
            2000);
        layout::settle(*loaded.window);
    }

    void look(const std::string& page, QSize size, const std::string& after = {}) {
        // Where a crash happened, with TOVLIN_LAYOUT_TRACE=1.
        if (m_trace) fprintf(stderr, "walking %s %s %s\n", m_scene.c_str(), page.c_str(), sizeText(size).c_str());
        resize(size);
        const std::string where = page + " " + sizeText(size) + after;
        for (const layout::Fault& fault : layout::check(*loaded.window)) note(fault, where);
        warnings(where);
    }

    void note(const layout::Fault& fault, const std::string& where) {
        noteAt(layout::describeWhat(fault).toStdString(), where + " " + layout::rectText(fault.rect).toStdString());
    }

    void noteAt(const std::string& fault, const std::string& where) {
        auto& seen = m_faults[fault];
        if (seen.empty()) picture(where);
        seen.push_back(m_scene + " " + where);
    }

    // The Qt and QML warnings printed since the last look, as faults of `where`.
    void warnings(const std::string& where) {
        // One fault for one message, whatever the objects' addresses and type numbers.
        static const QRegularExpression address(QStringLiteral("0x[0-9a-f]+|_QMLTYPE_[0-9]+(_QML_[0-9]+)?"));
        for (QString warning : test::takeQtWarnings())
            noteAt("Qt warning: " + warning.replace(address, QStringLiteral("…")).toStdString(), where);
    }

    // With TOVLIN_LAYOUT_SHOTS set to a folder: the window where a fault is first seen, once
    // for each place.
    void picture(const std::string& where) {
        if (m_shots.isEmpty()) return;
        QString name = QString::fromStdString(m_scene + " " + where);
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9x]+")), QStringLiteral("-"));
        const QString file = m_shots + QLatin1Char('/') + name + QStringLiteral(".png");
        if (QFileInfo::exists(file)) return;
        (void)loaded.window->grabWindow().save(file);
    }

    // Each fault once, with the first places it was seen.
    void report() {
        for (const auto& [fault, where] : m_faults) {
            std::string places;
            for (std::size_t i = 0; i < where.size() && i < 6; ++i) places += "\n    at " + where[i];
            if (where.size() > 6) places += "\n    and at " + std::to_string(where.size() - 6) + " more sizes";
            const auto& known = knownFaults();
            const auto is = std::find_if(known.begin(), known.end(), [&](const auto& k) { return fault.find(k.first) != std::string::npos; });
            if (is != known.end()) {
                fprintf(stderr, "known fault (%s): %s%s\n", is->second.c_str(), fault.c_str(), places.c_str());
                continue;
            }
            ADD_FAILURE() << fault << places;
        }
        m_faults.clear();
    }

    ReducedMotion m_still;
    const bool m_trace = qEnvironmentVariableIsSet("TOVLIN_LAYOUT_TRACE");
    const bool m_times = qEnvironmentVariableIsSet("TOVLIN_LAYOUT_TIMES");
    const QString m_shots = qEnvironmentVariable("TOVLIN_LAYOUT_SHOTS");
    std::string m_scene;
    std::unique_ptr<shell::PageDuties> m_duties;
    std::chrono::steady_clock::duration m_stepTime{};
    std::map<std::string, std::vector<std::string>> m_faults;
};

Page navigate(const char* page) {
    return {page, [page](LayoutWalk& w) { return w.command("navigate", {{QStringLiteral("page"), QString::fromLatin1(page)}}); }};
}

QString stepWord(view::Step step) {
    const std::string_view word = json::enumWord(step);
    return QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size()));
}

// The live page on the step of the game's phase.
Page livePage() {
    return {"live", [](LayoutWalk& w) {
                if (!w.command("navigate", {{QStringLiteral("page"), QStringLiteral("live")}})) return false;
                if (w.model().navigation().manualStep()) w.model().navigation().setManualStep(std::nullopt);
                return true;
            }};
}

// The build step's rune page changed as the player changes it: another tree, then Reset.
std::vector<Change> runeChanges() {
    const auto runes = [](const char* key, int rune) {
        return [key, rune](LayoutWalk& w) {
            QVariantMap fields{{QStringLiteral("key"), QString::fromLatin1(key)}};
            if (rune) fields.insert(QStringLiteral("rune"), rune);
            return w.command("runes", fields, true);
        };
    };
    return {{"the Precision tree", runes("primary", 8000)},
            {"the Domination tree", runes("primary", 8100)},
            {"Reset", runes("reset", 0)}};
}

// Another step of the live page, walked where the scene offers it.
Page step(view::Step shown) {
    return {"live/" + stepWord(shown).toStdString(),
            [shown](LayoutWalk& w) {
                if (w.model().navigation().phaseStep() == shown) return false;
                return w.command("navigate", {{QStringLiteral("page"), QStringLiteral("live")}}) &&
                       w.command("step", {{QStringLiteral("step"), stepWord(shown)}}, true);
            },
            shown == view::Step::build ? runeChanges() : std::vector<Change>{}};
}

Page browse(const char* view) {
    return {std::string("champions/") + view, [view](LayoutWalk& w) {
                return w.command("navigate", {{QStringLiteral("page"), QStringLiteral("champions")}}) &&
                       w.command("browse", {{QStringLiteral("key"), QStringLiteral("view")},
                                            {QStringLiteral("value"), QString::fromLatin1(view)}});
            }};
}

// Ahri's page (103) on `tab`, in ARAM or in the other queues.
Page championTab(const char* tab, bool aram) {
    return {std::string("champion/") + (aram ? "aram/" : "ranked/") + tab, [tab, aram](LayoutWalk& w) {
                const QString mode = aram ? QStringLiteral("aram") : QStringLiteral("ranked");
                // The page stands beside the list; the table takes the whole width.
                return w.command("navigate", {{QStringLiteral("page"), QStringLiteral("champions")}}) &&
                       w.command("browse", {{QStringLiteral("key"), QStringLiteral("view")}, {QStringLiteral("value"), QStringLiteral("list")}}) &&
                       w.command("champion", {{QStringLiteral("champion"), 103}}) &&
                       w.command("championMode", {{QStringLiteral("value"), mode}}) &&
                       w.command("championTab", {{QStringLiteral("value"), QString::fromLatin1(tab)}});
            }};
}

// The profile page once the player's profile is read.
bool profileShown(LayoutWalk& w) {
    return w.command("navigate", {{QStringLiteral("page"), QStringLiteral("profile")}}) &&
           w.until([&w] { return w.model().gameflow().profile().has_value(); });
}

Page profileTab(const char* tab) {
    return {std::string("profile/") + tab, [tab](LayoutWalk& w) {
                return profileShown(w) && w.command("profileTab", {{QStringLiteral("value"), QString::fromLatin1(tab)}});
            }};
}

// The player lookup of `riotId` in EUW, once it is answered.
Page lookup(const char* name, const char* riotId) {
    return {std::string("profile/lookup/") + name, [riotId](LayoutWalk& w) {
                return profileShown(w) &&
                       w.command("lookUp", {{QStringLiteral("value"), QString::fromLatin1(riotId)},
                                            {QStringLiteral("region"), QStringLiteral("EUW")}}) &&
                       w.until([&w] { return w.model().playerLookup().result().has_value(); });
            }};
}

// The opened game switched through every tab, and back to `tab`.
std::vector<Change> detailTabs(const char* tab) {
    std::vector<Change> out;
    const auto to = [](const char* shown) {
        return [shown](LayoutWalk& w) {
            return w.command("detailTab", {{QStringLiteral("value"), QString::fromLatin1(shown)}}, true);
        };
    };
    for (const char* other : {"overview", "rating", "damage"})
        if (std::string_view(other) != tab) out.push_back({std::string("the ") + other + " tab", to(other)});
    out.push_back({std::string("back to the ") + tab + " tab", to(tab)});
    return out;
}

// The newest game of the matches tab, opened on `tab`.
Page openedGame(const char* tab) {
    return {std::string("profile/game/") + tab, [tab](LayoutWalk& w) {
                if (!profileShown(w)) return false;
                // The player's own matches, not a looked-up player's page.
                if (w.model().playerLookup().result() && !w.command("lookupBack")) return false;
                if (!w.command("profileTab", {{QStringLiteral("value"), QStringLiteral("matches")}})) return false;
                w.feed();
                const auto& games = w.model().matchesPage().filteredGames();
                const auto game = std::find_if(games.begin(), games.end(), [](const auto& g) { return g.gameId.has_value(); });
                if (game == games.end()) {
                    ADD_FAILURE() << "no game to open";
                    return false;
                }
                // Opening the open game again would close it.
                if (w.model().matchesPage().view().open != game->gameId &&
                    !w.command("openMatch", {{QStringLiteral("game"), QVariant::fromValue(*game->gameId)}}))
                    return false;
                // The tabs come with the game's detail, read and decoded on the pool: a watchdog
                // in real time.
                const model::MatchesPage& page = w.model().matchesPage();
                const auto deadline = std::chrono::steady_clock::now() + 60s;
                while (!page.view().detail && !page.view().failed && std::chrono::steady_clock::now() < deadline) {
                    w.feed();
                    std::this_thread::sleep_for(10ms);
                }
                if (!page.view().detail) {
                    ADD_FAILURE() << "the opened game's detail was not read";
                    return false;
                }
                w.feed();
                if (!w.command("detailTab", {{QStringLiteral("value"), QString::fromLatin1(tab)}})) return false;
                // The rating and damage tabs wait for the earlier games and the rune texts.
                const std::int64_t id = *game->gameId;
                const auto loaded = std::chrono::steady_clock::now() + 60s;
                while (page.view().detailTab != model::MatchesView::DetailTab::overview &&
                       !(page.view().extras && page.view().extras->game == id) && std::chrono::steady_clock::now() < loaded) {
                    w.feed();
                    std::this_thread::sleep_for(10ms);
                }
                w.feed();
                if (!w.shows(QStringLiteral("detailTab_") + QString::fromLatin1(tab))) {
                    ADD_FAILURE() << "the opened game shows no " << tab << " tab";
                    return false;
                }
                return true;
            },
            detailTabs(tab)};
}

// The recording player on the newest game's recording: a short video written now into the
// recordings folder, with a few highlights; or, without `player`, the question of its Delete
// button. Each is opened as the player opens it, its button's tip shown first.
Page recordingPage(bool player) {
    return {player ? "profile/player" : "profile/deleteQuestion", [player](LayoutWalk& w) {
                model::TovlinModel& m = w.model();
                if (!profileShown(w) || !w.command("profileTab", {{QStringLiteral("value"), QStringLiteral("matches")}}))
                    return false;
                // The listing is read on the pool: a watchdog in real time.
                const auto deadline = std::chrono::steady_clock::now() + 60s;
                while (m.recordings().listedGames().empty() && std::chrono::steady_clock::now() < deadline) {
                    w.feed();
                    std::this_thread::sleep_for(10ms);
                }
                if (m.recordings().listedGames().empty()) {
                    ADD_FAILURE() << "no game listed for a recording";
                    return false;
                }
                const recording::ListedGame newest = m.recordings().listedGames().front();
                const QString folder = w.recordingsFolder();
                if (!newest.gameId || !newest.played || !QDir().mkpath(folder)) return false;
                const QString file =
                    folder + QLatin1Char('/') + recording::fileName(*newest.played, newest.gameId) + QStringLiteral(".mp4");
                if (!test::writeTestVideo(file, test::TestVideo{.seconds = 20, .width = 320, .height = 180})) return false;
                recording::Sidecar sidecar;
                sidecar.gameId = newest.gameId;
                sidecar.start = *newest.played;
                sidecar.duration = 20;
                using Kind = recording::Marker::Kind;
                sidecar.markers = {{Kind::kill, 4, 64, std::nullopt}, {Kind::dragon, 10, 70, true}, {Kind::death, 16, 76, std::nullopt}};
                recording::writeSidecar(recording::sidecarPathOf(file), sidecar);
                m.settings().setRecordFolder(folder);
                m.recordings().followRecordingsKey(m.recordings().recordingsKey());
                const auto listed = std::chrono::steady_clock::now() + 60s;
                while (m.recordings().recordingsByGame().count(*newest.gameId) == 0 && std::chrono::steady_clock::now() < listed) {
                    w.feed();
                    std::this_thread::sleep_for(10ms);
                }
                w.feed();
                if (!player) {
                    if (w.shows(QStringLiteral("recordingPlayer")) && !w.command("playClose")) return false;
                    w.feed();
                    if (!w.hoverThenClick(QStringLiteral("recTrash"))) {
                        ADD_FAILURE() << "the recording shows no Delete button";
                        return false;
                    }
                    w.feed();
                    return w.shows(QStringLiteral("askText"));
                }
                if (!w.shows(QStringLiteral("recordingPlayer")) && !w.hoverThenClick(QStringLiteral("playRecording")) &&
                    !w.command("play", {{QStringLiteral("game"), QVariant::fromValue(*newest.gameId)}}))
                    return false;
                // The player comes once the recording is read.
                const auto shown = std::chrono::steady_clock::now() + 60s;
                while (!w.shows(QStringLiteral("recordingPlayer")) && std::chrono::steady_clock::now() < shown) {
                    w.feed();
                    std::this_thread::sleep_for(10ms);
                }
                if (!w.shows(QStringLiteral("recordingPlayer"))) {
                    ADD_FAILURE() << "the recording player does not show";
                    return false;
                }
                return true;
            }};
}

Page settingsGroup(const char* group) {
    return {std::string("settings/") + group, [group](LayoutWalk& w) {
                auto* choice = qobject_cast<ui::SettingsGroupChoice*>(w.settingsGroup());
                if (!choice) return false;
                choice->setGroup(QString::fromLatin1(group));
                return w.command("navigate", {{QStringLiteral("page"), QStringLiteral("settings")}});
            }};
}

// The live page and every other step the scene offers.
std::vector<Page> live() {
    using view::Step;
    return {livePage(), step(Step::lobby), step(Step::draft), step(Step::build), step(Step::game), step(Step::summary)};
}

// The walks of each test, by its name; every preview scene is in one of them.
const std::map<std::string, std::vector<SceneWalk>>& walks() {
    static const std::map<std::string, std::vector<SceneWalk>> all = {
        {"LobbyScenes", {{Scene::lobby, live()}, {Scene::swiftplay, live()}}},
        {"LobbyFullAndReadyCheck",
         {{Scene::lobbyFull, live()},
          // The ready check's strip over another page too.
          {Scene::readyCheck, {livePage(), browse("list")}}}},
        {"DraftAndBan", {{Scene::draft, live()}, {Scene::draftBan, live()}}},
        {"DraftMineAndFull", {{Scene::draftMine, live()}, {Scene::draftFull, live()}}},
        {"DraftAllAndError", {{Scene::draftAll, live()}, {Scene::draftError, live()}}},
        // The ban and pick turns again with the pick's build loaded (the build area, the build
        // title card and the team cards beside them).
        {"DraftWithItsBuild",
         {{Scene::draftBan, {livePage()}, false, false, true}, {Scene::draft, {livePage()}, false, false, true},
          // The build step is chosen by hand: the live page alone would show the draft.
          {Scene::build, {step(view::Step::build)}, false, false, true},
          // The ARAM page with the build card and its apply bar.
          {Scene::mayhem, {livePage()}, false, false, true}}},
        // Every piece of the draft with the real names, the lane opponent among them.
        {"DraftAllWithItsBuild", {{Scene::draftAll, {livePage()}, false, false, true}}},
        {"BuildAndGame", {{Scene::build, live()}, {Scene::game, live()}}},
        {"AramAndMayhem", {{Scene::aram, live()}, {Scene::mayhem, live()}}},
        {"HomeCoachAndAftergame",
         {{Scene::home, {livePage()}},
          {Scene::coach, {livePage(), navigate("coach")}},
          {Scene::aftergame, {livePage(), profileTab("matches")}}}},
        {"ChampionsBrowser", {{Scene::home, {browse("list"), browse("table"), browse("grid")}}}},
        {"ChampionPage",
         {{Scene::home,
           {championTab("abilities", false), championTab("build", false), championTab("skins", false),
            championTab("matchups", false), championTab("synergies", false)},
           false,
           true}}},
        {"ChampionPageAram",
         {{Scene::home,
           {championTab("abilities", true), championTab("build", true), championTab("skins", true),
            championTab("augments", true)},
           false,
           true}}},
        {"ProfileTabs",
         {{Scene::home,
           {profileTab("overview"), profileTab("matches"), profileTab("progress"), profileTab("season"),
            profileTab("pool")}}}},
        {"LookupAndOpenedGame",
         {{Scene::home,
           {lookup("found", "Keresett#MINTA"), lookup("notFound", "Senki#EUW1"), openedGame("overview"),
            openedGame("rating"), openedGame("damage")}}}},
        {"RecordingPlayer", {{Scene::home, {recordingPage(true), recordingPage(false)}}}},
        {"SettingsSections",
         {{Scene::home,
           {settingsGroup("general"), settingsGroup("champSelect"), settingsGroup("game"), settingsGroup("recording"),
            settingsGroup("data")},
           true}}},
    };
    return all;
}

// Every scene of the preview is walked.
TEST(LayoutWalks, CoverEveryPreviewScene) {
    std::set<QString> walked;
    for (const auto& [test, scenes] : walks())
        for (const SceneWalk& w : scenes) walked.insert(preview::sceneName(w.scene));
    for (const QString& name : preview::sceneNames()) EXPECT_TRUE(walked.count(name)) << name.toStdString();
}

TEST_F(LayoutWalk, LobbyScenes) { walkAll(walks().at("LobbyScenes")); }
TEST_F(LayoutWalk, LobbyFullAndReadyCheck) { walkAll(walks().at("LobbyFullAndReadyCheck")); }
TEST_F(LayoutWalk, DraftAndBan) { walkAll(walks().at("DraftAndBan")); }
TEST_F(LayoutWalk, DraftMineAndFull) { walkAll(walks().at("DraftMineAndFull")); }
TEST_F(LayoutWalk, DraftAllAndError) { walkAll(walks().at("DraftAllAndError")); }
TEST_F(LayoutWalk, DraftWithItsBuild) { walkAll(walks().at("DraftWithItsBuild")); }
TEST_F(LayoutWalk, DraftAllWithItsBuild) { walkAll(walks().at("DraftAllWithItsBuild")); }
TEST_F(LayoutWalk, BuildAndGame) { walkAll(walks().at("BuildAndGame")); }
TEST_F(LayoutWalk, AramAndMayhem) { walkAll(walks().at("AramAndMayhem")); }
TEST_F(LayoutWalk, HomeCoachAndAftergame) { walkAll(walks().at("HomeCoachAndAftergame")); }
TEST_F(LayoutWalk, ChampionsBrowser) { walkAll(walks().at("ChampionsBrowser")); }
TEST_F(LayoutWalk, ChampionPage) { walkAll(walks().at("ChampionPage")); }
TEST_F(LayoutWalk, ChampionPageAram) { walkAll(walks().at("ChampionPageAram")); }
TEST_F(LayoutWalk, ProfileTabs) { walkAll(walks().at("ProfileTabs")); }
TEST_F(LayoutWalk, LookupAndOpenedGame) { walkAll(walks().at("LookupAndOpenedGame")); }
TEST_F(LayoutWalk, RecordingPlayer) {
    // The player's sound goes to a server of its own, as on a desktop.
    test::SoundServer sound;
    TOVLIN_NEED_SOUND_SERVER(sound);
    walkAll(walks().at("RecordingPlayer"));
}
TEST_F(LayoutWalk, SettingsSections) { walkAll(walks().at("SettingsSections")); }

}  // namespace
}  // namespace tovlin::app
