// The coach page in the main window over a model with a stored overview, the Claude Code
// stand-in installed where the program looks for it: the write button has the tool word the
// overview, and a typed question comes back answered, both through the host's commands.
#include "ui/native_pieces.h"
#include "ui/qml_setup.h"
#include "ui/snapshot_host.h"

#include "model/client_connection_seam.h"
#include "model/coach.h"
#include "model/coach_pattern_key.h"
#include "model/coach_seam.h"
#include "model/gameflow_seam.h"
#include "model/model_rig.h"
#include "model/phase_groups.h"
#include "settings/app_settings.h"
#include "shell/builders/snapshot_assembly.h"
#include "support/fake_claude.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>

namespace tovlin::ui {
namespace {

using Area = records::Rating::Area;

// The first item of that name that is shown (a list's rows repeat their names).
QQuickItem* named(QQuickItem* under, const QString& name) {
    // A hidden item ends the search of its whole subtree, so nullptr means either absent or not
    // shown. The tests rely on this when they wait for something to disappear.
    if (!under || !under->isVisible()) return nullptr;
    if (under->objectName() == name) return under;
    for (QQuickItem* child : under->childItems())
        if (QQuickItem* found = named(child, name)) return found;
    return nullptr;
}

// The tool's two answers, told apart by the schema it is given: the overview's words (no
// numbers, so the check keeps them all) or the question's paragraphs.
tovlin::test::FakeClaude coachTool() {
    // The script prints this text between single quotes, so an apostrophe in it would end the
    // shell string early. The same holds for the answer below.
    const QString words =
        QStringLiteral(R"({"type":"result","is_error":false,"result":"done","structured_output":{"lead":"Your early game decides these games.","lines":["Keep the lane safe before the jungler shows."],"focus":"Play the first minutes safely."},"usage":{"input_tokens":1200,"output_tokens":80}})");
    // The script picks this answer when its arguments contain "paragraphs"; any other call gets
    // the overview's words.
    const QString answer =
        QStringLiteral(R"({"type":"result","is_error":false,"result":"done","structured_output":{"paragraphs":["Ward the river before the first gank.","Back when the jungler is unseen."]},"usage":{"input_tokens":900,"output_tokens":60}})");
    // A question about waiting waits (until Stop ends the tool).
    return tovlin::test::FakeClaude(QStringLiteral("if grep -q 'Keep me waiting' \"$d/stdin\"; then sleep 60; fi\n"
                                                   "case \"$*\" in\n*paragraphs*) printf '%s\\n' '") + answer +
                                    QStringLiteral("' ;;\n*) printf '%s\\n' '") + words + QStringLiteral("' ;;\nesac\n"));
}

// No words are set, which is the state in which the page offers the write button. The tests call
// this several times and need equal results: the pattern key is computed from a fresh copy, not
// from the one in the model.
coach::Overview storedOverview() {
    coach::Overview o;
    // The time is noon UTC and SetUp sets the coach's day zone to UTC, so the day does not depend
    // on the machine.
    o.made = Date::fromDateTime(QDateTime(QDate(2026, 12, 20), QTime(12, 0), QTimeZone::utc()));
    // The account and position must match the profile's puuid and the chosen position in SetUp.
    o.account = QStringLiteral("acc");
    o.position = QStringLiteral("mid");
    for (long long id = 101; id <= 110; ++id) o.games.push_back(id);
    coach::Pattern p;
    p.kind = coach::Pattern::Kind::earlyGanked;
    p.area = Area::survival;
    p.games = {101, 102, 103, 104, 105};
    // The hits are a subset of the games looked at: here 2 of 5.
    p.hits = {102, 104};
    o.patterns = {p};
    o.focus = Area::survival;
    o.goal = coach::Goal{Area::survival, 60};
    return o;
}

class CoachEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept before anything can fail, because TearDown runs even when an ASSERT stops SetUp,
        // and it puts this value back.
        m_home = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        ASSERT_TRUE(QDir().mkpath(home.file(QStringLiteral(".local/bin"))));
        const QString installed = home.file(QStringLiteral(".local/bin/claude"));
        ASSERT_TRUE(QFile::copy(tool.path(), installed));
        // A script must be readable as well as executable, since its interpreter opens the file.
        ASSERT_TRUE(QFile::setPermissions(installed, QFile::ReadOwner | QFile::ExeOwner));

        model = &rig.model();
        model->settings().setCoach(coach::Engine::claude);
        // The rig is built without a client, so the running state, phase and profile are set by
        // hand.
        model::test::runningOf(*model).set(true);
        model::test::phaseOf(*model).set(model::phases::lobby);
        client::Profile profile;
        profile.name = QStringLiteral("Me#EUW");
        profile.puuid = QStringLiteral("acc");
        model::test::profileOf(*model).set(profile);
        model::test::CoachSeam::dayZone(model->coach()) = QTimeZone::utc();
        model::test::CoachSeam::chosenPosition(model->coach()).set(QStringLiteral("mid"));
        // The overview goes both into the store and, on the next line, into the model's list, so
        // the page has it without a load.
        ASSERT_TRUE(model->matchStore() && model->matchStore()->saveOverview(storedOverview()));
        model::test::CoachSeam::overviews(model->coach()).set({storedOverview()});
        // The window a question's numbers come from.
        std::vector<coach::Game> window;
        // These are the same five games the stored pattern counts.
        for (long long id = 101; id <= 105; ++id) {
            coach::Game g;
            g.row.gameId = id;
            g.row.championId = 103;
            g.row.queueId = 420;
            g.row.position = QStringLiteral("mid");
            g.row.duration = 1500;
            window.push_back(g);
        }
        model::test::CoachSeam::windowGames(model->coach()) = window;

        host = std::make_unique<SnapshotHost>(model);
        // Every picture request is answered with 404, so the test needs no network. The lambda
        // captures nothing because a coroutine's captures live in the lambda object, not in the
        // coroutine's own frame.
        gamedata::Fetch fetch = [](QUrl) -> QCoro::Task<http::Reply> { co_return http::Reply{404, {}, {}}; };
        pieces = std::make_unique<NativePieces>(
            *model, std::make_shared<ChampionArt>(std::move(fetch), DiskCache(rig.dir.file(QStringLiteral("Icons")))),
            nullptr);
        // An accepted command returns an empty string. Navigating before the first apply means the
        // window already loads on the coach page.
        ASSERT_EQ(host->command(QStringLiteral("navigate"), {{QStringLiteral("page"), QStringLiteral("coach")}}), QString());
        host->apply(shell::viewState(*model));
        loaded = loadMainWindow(*host, *pieces);
        ASSERT_TRUE(loaded.window);
        loaded.window->resize(1280, 900);
        loaded.window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(loaded.window));
    }
    void TearDown() override {
        // The engine goes first, while the host, pieces and model its items use still exist.
        loaded.engine.reset();
        qputenv("HOME", m_home);
    }
    QQuickItem* item(const char* name) { return named(loaded.window->contentItem(), QString::fromLatin1(name)); }
    // Rounds of the feed until `ready` holds (the tool runs as a child process).
    bool until(const std::function<bool()>& ready) {
        // At most 400 rounds of 25 ms, so about ten seconds plus drawing time before the wait
        // gives up.
        for (int i = 0; i < 400; ++i) {
            // Waiting runs the event loop, which lets the child process's output arrive; the state
            // is then applied by hand because the test feeds the host itself.
            QTest::qWait(25);
            host->apply(shell::viewState(*model));
            (void)loaded.window->grabWindow();
            if (ready()) return true;
        }
        return false;
    }
    void click(QQuickItem* target) {
        // A failed ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(target);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(loaded.window, Qt::LeftButton, {}, centre.toPoint());
    }

    // Members are destroyed in reverse order, so the window, pieces and host go before the model's
    // rig, and the temporary home goes last.
    tovlin::test::TempDir home;
    tovlin::test::FakeClaude tool = coachTool();
    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = true, .withClient = false}};
    model::TovlinModel* model = nullptr;
    std::unique_ptr<SnapshotHost> host;
    std::unique_ptr<NativePieces> pieces;
    LoadedWindow loaded;
    QByteArray m_home;
};

TEST_F(CoachEndToEnd, TheToolWordsTheOverviewAndAnswersAQuestion) {
    ASSERT_TRUE(until([&] { return item("write") && item("write")->isVisible(); }));
    click(item("write"));
    ASSERT_TRUE(until([&] { return item("lead") && item("lead")->isVisible(); }));
    EXPECT_EQ(item("lead")->property("text").toString(), QStringLiteral("Your early game decides these games."));
    EXPECT_TRUE(item("sourceLine")->isVisible());

    QQuickItem* field = item("askField");
    ASSERT_TRUE(field);
    field->setProperty("text", QStringLiteral("Why do I die early?"));
    // Setting the property does not count as typing, so the signal that reports an edit is sent by
    // hand.
    ASSERT_TRUE(QMetaObject::invokeMethod(field, "textEdited"));
    // Made after the overview is written, so it counts only refusals from the question onward.
    QSignalSpy refusals(host.get(), &SnapshotHost::refused);
    click(item("askSend"));
    EXPECT_EQ(refusals.size(), 0) << (refusals.empty() ? std::string() : refusals.front().front().toString().toStdString());
    EXPECT_EQ(field->property("text").toString(), QString());  // sent: the field is empty again
    ASSERT_TRUE(until([&] { return item("askParagraph") && item("askParagraph")->isVisible(); }));
    EXPECT_EQ(item("askParagraph")->property("text").toString(), QStringLiteral("Ward the river before the first gank."));
    // The copy under HOME is what ran, but its input is read through the original tool object.
    EXPECT_TRUE(tool.input().contains("Why do I die early?"));

    // A question still waiting is stopped; the field, left empty, gets it back.
    field->setProperty("text", QStringLiteral("Keep me waiting"));
    ASSERT_TRUE(QMetaObject::invokeMethod(field, "textEdited"));
    ASSERT_TRUE(QMetaObject::invokeMethod(field, "accepted"));  // Return in the field
    EXPECT_EQ(refusals.size(), 0) << (refusals.empty() ? std::string() : refusals.back().front().toString().toStdString());
    // The tool sleeps 60 seconds on this question, longer than the wait lasts, so no answer can
    // arrive before Stop is clicked.
    ASSERT_TRUE(until([&] { return item("askStop") && item("askStop")->isVisible(); }));
    click(item("askStop"));
    ASSERT_TRUE(until([&] { return item("draftRow") && item("draftRow")->isVisible(); }));
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("Keep me waiting"));
    EXPECT_EQ(refusals.size(), 0);
}

// The pattern row opens and closes through the model; the suggested challenge starts and
// stops through it, the card following each time.
TEST_F(CoachEndToEnd, APatternOpensAndTheChallengeStartsAndStops) {
    QSignalSpy refusals(host.get(), &SnapshotHost::refused);
    const QString key = model::coachPatternKey(storedOverview().patterns.front());
    const QByteArray row = (QStringLiteral("pattern.") + key).toUtf8();
    ASSERT_TRUE(until([&] { return item(row.constData()) != nullptr; }));
    // The click aims at the header because the centre of an open row can fall on its games
    // instead.
    click(named(item(row.constData()), QStringLiteral("patternHeader")));
    ASSERT_TRUE(until([&] { return item("patternGames") != nullptr; }));
    EXPECT_EQ(model->coach().openKey(), std::optional<QString>(key));
    click(named(item(row.constData()), QStringLiteral("patternHeader")));
    // A closing row keeps its games shown while they leave, so their absence has to be waited for.
    ASSERT_TRUE(until([&] { return item("patternGames") == nullptr; }));

    ASSERT_TRUE(until([&] { return item("challengeStart") != nullptr; }));
    click(item("challengeStart"));
    // The card is awaited first and the model checked after it, so both must agree that the
    // challenge has started.
    ASSERT_TRUE(until([&] { return item("challengeTarget") != nullptr; }));
    EXPECT_TRUE(model->coach().challenge().has_value());
    click(item("challengeStop"));
    ASSERT_TRUE(until([&] { return item("challengeStart") != nullptr; }));
    EXPECT_FALSE(model->coach().challenge().has_value());
    EXPECT_EQ(refusals.size(), 0) << (refusals.empty() ? std::string() : refusals.front().front().toString().toStdString());
}

}  // namespace
}  // namespace tovlin::ui
