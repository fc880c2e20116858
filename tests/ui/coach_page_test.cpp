// The coach page over hand-made coach parts: the column switch at 1100, the in-game note, the
// pattern rows' clicks, the question field's clipping and sending, Stop giving the question
// back, and every command going through the host's checks.
#include "ui/coach_layout.h"
#include "ui/frame_fixture.h"

#include "model/coach.h"
#include "model/coach_seam.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace tovlin::ui {
namespace {

using Page = view::CoachPage;

TEST(CoachLayout, MeasuresAndQuestionRule) {
    struct Case {
        qreal width;
        bool wide;
        bool narrowRows;
    };
    for (const Case& c : {Case{0, false, true}, Case{599.5, false, true}, Case{600, false, false},
                          Case{1099.5, false, false}, Case{1100, true, false}}) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(CoachLayout::wide(c.width), c.wide);
        EXPECT_EQ(CoachLayout::narrowRows(c.width), c.narrowRows);
    }
    EXPECT_EQ(CoachLayout::padding(true), 12);
    EXPECT_EQ(CoachLayout::padding(false), 20);
    EXPECT_FALSE(CoachLayout::sendable(QStringLiteral(" \n\t ")));
    EXPECT_TRUE(CoachLayout::sendable(QStringLiteral(" ő ")));
}

TEST(CoachLayout, TheArrangementGathersTheMeasures) {
    struct Case {
        qreal width;
        bool railless;
        bool wide, narrowRows;
        qreal padding;
    };
    for (const Case& c : {Case{599.9, true, false, true, 12}, Case{600, true, false, false, 12},
                          Case{1099.9, false, false, false, 20}, Case{1100, false, true, false, 20}}) {
        SCOPED_TRACE(c.width);
        const CoachArrangement a = CoachLayout::arrange(c.width, c.railless);
        EXPECT_EQ(a.wide, c.wide);
        EXPECT_EQ(a.narrowRows, c.narrowRows);
        EXPECT_EQ(a.padding, c.padding);
        EXPECT_EQ(a.sideWidth, 360);
    }
}

// Clipped by characters, then by bytes, never inside a character.
TEST(CoachLayout, QuestionClipKeepsWholeCharacters) {
    const QString smile = QString::fromUtf8("😀");               // 4 bytes, two UTF-16 units
    const QString accent = QStringLiteral("e\u0301");              // one character of two code points
    const QString hungarian = QStringLiteral("ő");                 // 2 bytes
    struct Case {
        QString text;
        qsizetype characters;
        qsizetype maxBytes;
    };
    const auto repeat = [](const QString& s, int n) {
        QString out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    for (const Case& c : {Case{repeat(smile, 301), 300, 1200}, Case{repeat(accent, 301), 300, 1200},
                          Case{repeat(hungarian, 400), 300, 600}, Case{repeat(smile + hungarian, 200), 200, 1200}}) {
        const QString out = CoachLayout::clipQuestion(c.text);
        EXPECT_LE(out.toUtf8().size(), c.maxBytes);
        EXPECT_TRUE(c.text.startsWith(out));
        EXPECT_FALSE(out.isEmpty());
        EXPECT_FALSE(out.back().isHighSurrogate());
        EXPECT_NE(out.back(), QChar(u'e'));  // never an accent torn from its letter
    }
}

class CoachPageTest : public FrameFixture {
protected:

    static Page::Pattern pattern(const std::string& key, bool opens, bool open) {
        Page::Pattern p;
        p.key = key;
        p.sign = "drop";
        p.title = "CS drop after 15:00";
        p.line = "In 7 of 12 games your CS a minute fell after 15:00.";
        p.stat = "7/12";
        p.dots = {true, false, true};
        p.opens = opens;
        p.open = open;
        p.spoken = "CS drop after 15:00: 7 of 12 games. Opens the games.";
        if (open) {
            Page::Game g;
            g.game = 42;
            g.win = true;
            g.when = "Dec 16";
            g.champion.id = 222;
            g.champion.name = "Jinx";
            g.head = "Jinx · vs Caitlyn";
            g.event = "7.1 → 5.2 CS/min";
            g.result = "Win · 25:00";
            p.games.push_back(g);
            p.link = "Open on the Matches tab (1) ›";
        }
        return p;
    }
    static Page coachPart() {
        Page page;
        page.positionTitle = "Position";
        page.positions = {{"top", "Top"}, {"mid", "Mid"}, {"adc", "ADC"}};
        page.position = "adc";
        page.window = "last 12 counting games";
        Page::Overview o;
        o.title = "Overview · Dec 17";
        o.sub = "· ADC · 12 games · Dec 2 – Dec 16";
        o.words = Page::Words{};
        o.words->lead = "Early ganks decide most of your games.";
        o.patterns = {pattern("csDrop0farming", true, true), pattern("earlyGanked0laning", true, false)};
        o.writes = true;
        page.overview = o;
        Page::Focus f;
        f.title = "Focus";
        f.first = "After the first overview: one focus.";
        page.focus = f;
        Page::Ask a;
        a.title = "Ask the coach";
        a.tag = "Claude";
        a.open = true;
        a.placeholder = "Ask about your games…";
        a.send = "Ask";
        page.ask = a;
        Page::Memory m;
        m.title = "Earlier advice";
        m.local = "Kept on this computer only.";
        page.memory = m;
        return page;
    }
    void showCoach(const Page& part) {
        view::ViewState state = shell::viewState(*model);
        state.shell.page = "coach";
        state.coach = part;
        last = state;
        show(state);
    }
    // The host's answer to the same command sent directly: what the click must have met.
    QString direct(const QString& name, const QVariantMap& fields = {}) { return host->command(name, fields); }

    view::ViewState last;
};

TEST_F(CoachPageTest, ColumnsSwitchAtElevenHundredAndInGameShowsOnlyTheNote) {
    showCoach(coachPart());
    // The page is the window less the rail.
    const int rail = static_cast<int>(loaded.window->contentItem()->width() - item("coachPage")->width());
    resize(1099 + rail);
    show(last);
    ASSERT_TRUE(item("coachPage"));
    EXPECT_TRUE(item("coachNarrow"));
    resize(1100 + rail);
    show(last);
    EXPECT_TRUE(item("coachWide"));
    EXPECT_EQ(item("sideColumn")->width(), 360);

    Page inGame;
    inGame.inGame = "The coach shows nothing in game. More after the game.";
    showCoach(inGame);
    EXPECT_TRUE(shown(item("inGameCard")));
    EXPECT_FALSE(shown(item("overviewCard")));
}

// The bar beside a pattern's sentence spans the sentence's lines, and only them, at every
// width the row settles at: one line when wide, several when narrow, one again when wide.
TEST_F(CoachPageTest, TheSentenceBarSpansItsSentence) {
    Page part = coachPart();
    for (Page::Pattern& p : part.overview->patterns)
        p.sentence = "In these games you fell 640 gold behind your lane opponent by 15:00 on average, and it grew after.";
    showCoach(part);
    for (const int width : {1600, 640, 1600}) {
        SCOPED_TRACE(width);
        resize(width);
        show(last);
        QQuickItem* sentence = item("patternSentence");
        ASSERT_TRUE(sentence && shown(sentence));
        const auto bars = sentence->childItems();
        ASSERT_FALSE(bars.isEmpty());
        const qreal lines = sentence->property("contentHeight").toReal();
        EXPECT_NEAR(sentence->height(), lines, 1.0);
        EXPECT_NEAR(bars.front()->height(), lines, 1.0);
        if (width < 1000) {
            EXPECT_GT(sentence->property("lineCount").toInt(), 1);
        }
    }
}

// Through resizes across the column and rail boundaries, every pattern row keeps its title and
// figure inside its own header, and the rows stand one under the other without overlapping.
TEST_F(CoachPageTest, ThePatternRowsKeepTheirContentInsideThemThroughResizes) {
    showCoach(coachPart());
    for (const int width : {1164, 1163, 599, 600, 1099, 1600}) {
        SCOPED_TRACE(width);
        resize(width);
        show(last);
        QQuickItem* rows = item("patternRows");
        ASSERT_TRUE(rows && shown(rows));
        qreal previousBottom = -1;
        int seen = 0;
        for (QQuickItem* row : rows->childItems()) {
            QQuickItem* header = findItem(row, QStringLiteral("patternHeader"));
            if (!header || !shown(header)) continue;
            ++seen;
            const QRectF box = header->mapRectToScene(QRectF(0, 0, header->width(), header->height()));
            EXPECT_GE(box.top() + 0.5, previousBottom) << "the rows do not overlap";
            previousBottom = row->mapRectToScene(QRectF(0, 0, row->width(), row->height())).bottom();
            QQuickItem* title = findItem(row, QStringLiteral("patternTitle"));
            ASSERT_TRUE(title);
            const QRectF at = title->mapRectToScene(QRectF(0, 0, title->width(), title->height()));
            EXPECT_GE(at.top(), box.top()) << "the title inside its header";
            EXPECT_LE(at.bottom(), box.bottom());
        }
        EXPECT_GE(seen, 2);
    }
}

// A click sends the page's command through the host, which refuses it here as it would
// refuse the same line from the shell (the rig's model shows no coach).
TEST_F(CoachPageTest, ClicksGoThroughTheHostsChecks) {
    showCoach(coachPart());
    QSignalSpy refusals(host.get(), &SnapshotHost::refused);
    const struct {
        const char* item;
        QString command;
        QVariantMap fields;
    } clicks[] = {
        {"pattern.earlyGanked0laning", QStringLiteral("coachPattern"), {{QStringLiteral("key"), QStringLiteral("earlyGanked0laning")}}},
        {"patternGame", QStringLiteral("coachGame"), {{QStringLiteral("game"), 42}}},
        {"gamesLink", QStringLiteral("coachMatches"), {}},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(c.item);
        QQuickItem* target = item(c.item);
        ASSERT_TRUE(target);
        if (QQuickItem* header = findItem(target, QStringLiteral("patternHeader"))) target = header;
        const int before = static_cast<int>(refusals.size());
        click(target);
        ASSERT_EQ(refusals.size(), before + 1);
        EXPECT_EQ(refusals.back().front().toString(), direct(c.command, c.fields));
    }
    // Choosing a position on the picker.
    QQuickItem* picker = item("coachPosition");
    ASSERT_TRUE(picker);
    const auto chosen = refusals.size();
    ASSERT_TRUE(QMetaObject::invokeMethod(picker, "activated", Q_ARG(int, 1)));
    ASSERT_EQ(refusals.size(), chosen + 1);
    EXPECT_EQ(refusals.back().front().toString(), direct(QStringLiteral("coachPosition"), {{QStringLiteral("lane"), QStringLiteral("mid")}}));

    // A row that does not open takes no click.
    Page part = coachPart();
    part.overview->patterns[1].opens = false;
    showCoach(part);
    const int before = static_cast<int>(refusals.size());
    click(findItem(item("pattern.earlyGanked0laning"), QStringLiteral("patternHeader")));
    EXPECT_EQ(refusals.size(), before);
}

// The field keeps at most what the coach takes; Return sends it through the host and a refused
// question stays; while a question waits only its Stop shows, and it goes through the host.
TEST_F(CoachPageTest, QuestionFieldClipsAndSendsThroughTheHost) {
    showCoach(coachPart());
    QQuickItem* field = item("askField");
    ASSERT_TRUE(field);
    field->forceActiveFocus();
    QString typed;
    for (int i = 0; i < 310; ++i) typed += QString::fromUtf8("ő");
    // A paste: the text changes at once, then the edit is reported.
    field->setProperty("text", typed.left(305));
    ASSERT_TRUE(QMetaObject::invokeMethod(field, "textEdited"));
    EXPECT_EQ(field->property("text").toString(), typed.left(300));

    QSignalSpy refusals(host.get(), &SnapshotHost::refused);
    QTest::keyClick(loaded.window, Qt::Key_Return);
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_EQ(refusals.back().front().toString(),
              direct(QStringLiteral("ask"), {{QStringLiteral("value"), typed.left(300)}}));
    // Refused: the question stays in the field.
    EXPECT_EQ(field->property("text").toString(), typed.left(300));

    field->setProperty("text", QString());
    Page waiting = coachPart();
    Page::Ask::Exchange e;
    e.id = 7;
    e.question = "Why do I lose against Caitlyn?";
    e.lang = "en";
    e.working = "Claude is answering…";
    e.stop = "Stop";
    waiting.ask->exchanges = {e};
    waiting.ask->placeholder.reset();
    showCoach(waiting);
    EXPECT_FALSE(shown(item("draftRow")));
    click(item("askStop"));
    EXPECT_EQ(refusals.back().front().toString(), direct(QStringLiteral("askStop")));
}

// The question being typed is the model's: it outlives the page, a question the model puts
// back shows in the field, and an example the model refuses stays in the draft.
TEST_F(CoachPageTest, TheDraftIsKeptInTheModel) {
    showCoach(coachPart());
    QQuickItem* field = item("askField");
    ASSERT_TRUE(field);
    field->setProperty("text", QStringLiteral("Why do I die early?"));
    ASSERT_TRUE(QMetaObject::invokeMethod(field, "textEdited"));
    EXPECT_EQ(model->coach().askDraft(), QStringLiteral("Why do I die early?"));

    // Away and back: the page is made anew and the field reads the draft.
    view::ViewState away = last;
    away.shell.page = "home";
    away.coach.reset();
    show(away);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !item("askField"); })) << "the page left";
    showCoach(coachPart());
    ASSERT_TRUE(item("askField"));
    EXPECT_EQ(item("askField")->property("text").toString(), QStringLiteral("Why do I die early?"));

    // Stop puts a question back into the model's draft: the next round shows it.
    model::test::CoachSeam::askDraft(model->coach()).set(QStringLiteral("What changed?"));
    show(last);
    EXPECT_EQ(item("askField")->property("text").toString(), QStringLiteral("What changed?"));

    // The rig's model shows no coach, so it refuses the example: its text stays in the draft.
    model::test::CoachSeam::askDraft(model->coach()).set(QString());
    Page part = coachPart();
    part.ask->chips = {"What changed in my last 10 games?"};
    showCoach(part);
    QSignalSpy refusals(host.get(), &SnapshotHost::refused);
    click(item("askChip"));
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_EQ(refusals.back().front().toString(), direct(QStringLiteral("askChip"), {{QStringLiteral("index"), 0}}));
    EXPECT_EQ(model->coach().askDraft(), QStringLiteral("What changed in my last 10 games?"));
    EXPECT_EQ(item("askField")->property("text").toString(), QStringLiteral("What changed in my last 10 games?"));
}

// The read-out follows the last question of every position: an answer that arrives while
// another position shows is read once, and showing a position again reads nothing.
TEST_F(CoachPageTest, AnAnswerIsReadOutOnceWhateverPositionShows) {
    showCoach(coachPart());
    QQuickItem* box = item("askBox");
    ASSERT_TRUE(box);
    QSignalSpy read(box, SIGNAL(answerArrived(QString)));

    model::CoachAsk asked;
    asked.id = 1;
    asked.position = QStringLiteral("top");
    asked.question = QStringLiteral("Why do I lose lane?");
    model::test::CoachSeam::asks(model->coach()).set({asked});
    show(last);
    EXPECT_EQ(read.size(), 0) << "a question without its answer is not read";

    asked.answer = std::vector<QString>{QStringLiteral("You trade early."), QStringLiteral("Wait for level 2.")};
    model::test::CoachSeam::asks(model->coach()).set({asked});
    show(last);
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read.back().front().toString(), QStringLiteral("You trade early. Wait for level 2."));

    // The shown position's list changes, the last answer does not.
    Page other = coachPart();
    other.position = "top";
    Page::Ask::Exchange e;
    e.id = 1;
    e.question = "Why do I lose lane?";
    e.lang = "en";
    e.answer = std::vector<std::string>{"You trade early.", "Wait for level 2."};
    other.ask->exchanges = {e};
    showCoach(other);
    showCoach(coachPart());
    EXPECT_EQ(read.size(), 1);

    // A new pending question reads nothing; its empty answer neither.
    model::CoachAsk next = asked;
    next.id = 2;
    next.answer.reset();
    model::test::CoachSeam::asks(model->coach()).set({asked, next});
    show(last);
    next.answer = std::vector<QString>{};
    model::test::CoachSeam::asks(model->coach()).set({asked, next});
    show(last);
    EXPECT_EQ(read.size(), 1);
}

// Retry on a failed question is offered only while a question can go out; the box stays.
TEST_F(CoachPageTest, RetryFollowsWhetherAQuestionCanGoOut) {
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open);
        Page part = coachPart();
        Page::Ask::Exchange e;
        e.id = 3;
        e.question = "Why do I lose against Caitlyn?";
        e.lang = "en";
        e.failure = "The answer didn't come: Claude\u00A0Code stopped";
        e.retry = "Retry";
        part.ask->exchanges = {e};
        part.ask->open = open;
        showCoach(part);
        QQuickItem* failure = item("askFailure");
        ASSERT_TRUE(shown(failure));
        QQuickItem* retry = findItem(failure, QStringLiteral("noteButton"));
        ASSERT_TRUE(retry);
        EXPECT_EQ(retry->isEnabled(), open);
        EXPECT_EQ(findItem(failure, QStringLiteral("noteText"))->property("text").toString(),
                  QString::fromUtf8("The answer didn't come: Claude\u00A0Code stopped"));
    }
}

// In champion select the run's note stays readable and only its Retry waits; outside it
// Retry works again.
TEST_F(CoachPageTest, APausedRunNoteKeepsItsTextAndHoldsOnlyRetry) {
    Page part = coachPart();
    part.overview->words->note = "The words didn't update: Claude Code stopped. The earlier ones stay.";
    part.overview->words->alert = true;
    part.overview->words->retry = "Retry";
    for (const char* phase : {"ChampSelect", "Lobby"}) {
        SCOPED_TRACE(phase);
        view::ViewState state = shell::viewState(*model);
        state.shell.page = "coach";
        state.shell.phase = phase;
        state.coach = part;
        show(state);
        QQuickItem* note = item("runNote");
        ASSERT_TRUE(shown(note));
        EXPECT_TRUE(note->isEnabled());
        EXPECT_EQ(note->opacity(), 1.0);
        QQuickItem* retry = findItem(note, QStringLiteral("noteButton"));
        ASSERT_TRUE(retry);
        EXPECT_EQ(retry->isEnabled(), std::string_view(phase) != "ChampSelect");
    }
}

// The look-back block is read as one element: its title, focus and change in one name.
TEST_F(CoachPageTest, TheLookBackIsOneAccessibleElement) {
    Page part = coachPart();
    part.overview->lookBack = Page::LookBack{"Looking back · Dec 3", "Focus: Survival · Challenge: Done: 3 of 5",
                                             Page::Change{"Early deaths to ganks", "9/14", "8/15"}};
    showCoach(part);
    QQuickItem* block = item("lookBack");
    ASSERT_TRUE(shown(block));
    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(block);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->text(QAccessible::Name),
              QString::fromUtf8("Looking back · Dec 3, Focus: Survival · Challenge: Done: 3 of 5, "
                                "Early deaths to ganks  9/14 → 8/15"));
    EXPECT_EQ(element->childCount(), 0);
}

// A source line longer than its room wraps beside Rewrite instead of being cut.
TEST_F(CoachPageTest, TheSourceLineWrapsBesideRewrite) {
    Page part = coachPart();
    part.overview->source = "Written by the on-device model · in English, the model has no Hungarian · "
                            "the numbers are checked against your games";
    part.overview->rewrite = "Rewrite";
    showCoach(part);
    resize(640);
    show(last);
    QQuickItem* line = item("sourceLine");
    ASSERT_TRUE(shown(line));
    QQuickItem* text = findItem(line, QStringLiteral("sourceText"));
    QQuickItem* rewrite = findItem(line, QStringLiteral("rewrite"));
    ASSERT_TRUE(text && rewrite);
    EXPECT_GT(text->property("lineCount").toInt(), 1);
    EXPECT_FALSE(text->property("truncated").toBool());
    EXPECT_LE(text->x() + text->width(), rewrite->x());
}

// From four earlier overviews the card offers all of them: the popover opens on the button,
// shows every row, and closing it clears the page's state.
TEST_F(CoachPageTest, EarlierAdviceOpensAndClosesItsPopover) {
    Page part = coachPart();
    for (int i = 0; i < 5; ++i) {
        Page::Memory::Row row;
        row.day = "Nov " + std::to_string(20 - i);
        row.focus = "Survival";
        row.outcome = "not started";
        part.memory->rows.push_back(row);
    }
    part.memory->all = "All (5) ›";
    showCoach(part);
    QQuickItem* page = item("coachPage");
    click(item("memoryAll"));
    EXPECT_TRUE(page->property("allMemory").toBool());
    QObject* popover = page->findChild<QObject*>(QStringLiteral("memoryPopover"));
    ASSERT_TRUE(popover);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popover->property("opened").toBool(); }));
    QMetaObject::invokeMethod(popover, "close");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !popover->property("visible").toBool(); }));
    EXPECT_FALSE(page->property("allMemory").toBool());
}

// The popover of all earlier advice stands beside its button, never over it or the card's
// title, inside the window, with its arrow on the edge toward the button.
TEST_F(CoachPageTest, TheEarlierAdvicePopoverLeavesItsButtonFree) {
    Page part = coachPart();
    for (int i = 0; i < 12; ++i) {
        Page::Memory::Row row;
        row.day = "Nov " + std::to_string(28 - i);
        row.focus = "Survival";
        row.outcome = "not started";
        part.memory->rows.push_back(row);
    }
    part.memory->all = "All (12) ›";
    showCoach(part);
    QQuickItem* page = item("coachPage");
    QQuickItem* button = item("memoryAll");
    ASSERT_TRUE(shown(button));
    QObject* popover = page->findChild<QObject*>(QStringLiteral("memoryPopover"));
    ASSERT_TRUE(popover);
    auto* ground = popover->property("background").value<QQuickItem*>();
    ASSERT_TRUE(ground);
    // Its first frame drawn open is its final size: the page was made between frames, the
    // list's rows after the list.
    qreal firstHeight = -1;
    int framesOpen = 0;
    const QMetaObject::Connection sampling = QObject::connect(loaded.window, &QQuickWindow::frameSwapped, [&] {
        if (!popover->property("visible").toBool()) return;
        if (firstHeight < 0) firstHeight = ground->height();
        ++framesOpen;
    });
    click(button);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        loaded.window->update();
        return popover->property("opened").toBool() && framesOpen >= 3;
    }));
    QObject::disconnect(sampling);
    EXPECT_EQ(firstHeight, ground->height()) << "the popover grew after its first frame";
    const QRectF box = ground->mapRectToScene(QRectF(0, 0, ground->width(), ground->height()));
    const QRectF own = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
    EXPECT_FALSE(box.intersects(own)) << "the popover covers its button";
    EXPECT_GE(box.top(), 0);
    EXPECT_LE(box.bottom(), loaded.window->height() + 0.5);
    EXPECT_GT(box.height(), 12 * 14) << "the twelve rows have room or scroll";
    const bool below = popover->property("below").toBool();
    EXPECT_EQ(below, box.top() >= own.bottom());
    QQuickItem* arrow = findItem(ground, QStringLiteral("memoryArrow"));
    ASSERT_TRUE(arrow);
    const QPointF tip = arrow->mapToScene(QPointF(arrow->width() / 2, arrow->height() / 2));
    EXPECT_NEAR(tip.y(), below ? box.top() : box.bottom(), 1.0) << "the arrow sits on the edge toward the button";
    EXPECT_GE(tip.x(), own.left() - 8);
    EXPECT_LE(tip.x(), own.right() + 8);
    QMetaObject::invokeMethod(popover, "close");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !popover->property("visible").toBool(); }));
}

// "Sentences left out" is one 12-point label, in the overview's words and in an answer: its
// symbol is the text's size and pointing at the symbol shows the help too.
TEST_F(CoachPageTest, TheLeftOutLabelShowsItsHelpFromTheSymbolToo) {
    const std::string dropped = "Sentences left out: 1. They gave a number your games don't have.";
    const std::string help = "Tovlin checks every sentence's numbers against your games and hides any it can't find.";
    Page part = coachPart();
    part.overview->words->dropped = dropped;
    part.overview->words->droppedHelp = help;
    Page::Ask::Exchange e;
    e.id = 5;
    e.question = "Why do I lose lane?";
    e.lang = "en";
    e.answer = std::vector<std::string>{"You trade early."};
    e.dropped = dropped;
    e.droppedHelp = help;
    part.ask->exchanges = {e};
    showCoach(part);
    for (const char* name : {"dropped", "answerDropped"}) {
        SCOPED_TRACE(name);
        QQuickItem* label = item(name);
        ASSERT_TRUE(shown(label));
        QQuickItem* symbol = findItem(label, QStringLiteral("droppedSymbol"));
        QQuickItem* text = findItem(label, QStringLiteral("droppedText"));
        ASSERT_TRUE(symbol && text);
        EXPECT_EQ(symbol->property("font").value<QFont>().pixelSize(), 12);
        EXPECT_EQ(text->property("font").value<QFont>().pixelSize(), 12);
        EXPECT_EQ(text->property("text").toString().toStdString(), dropped);
        QQuickItem* tip = findItem(label, QStringLiteral("droppedHelp"));
        ASSERT_TRUE(tip);
        const QPoint centre = symbol->mapToScene({symbol->width() / 2, symbol->height() / 2}).toPoint();
        QTest::mouseMove(loaded.window, centre + QPoint(0, -300));
        QTest::mouseMove(loaded.window, centre);
        EXPECT_TRUE(QTest::qWaitFor([&] { return tip->property("wanted").toBool(); }, 2000));
        EXPECT_EQ(tip->property("text").toString().toStdString(), help);
        QTest::mouseMove(loaded.window, centre + QPoint(0, -300));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !tip->property("wanted").toBool(); }, 2000));
    }
}

// Closing a row keeps its games while they leave, then drops them; under reduced motion they
// only fade, otherwise they also slide up under the row's top edge.
TEST_F(CoachPageTest, TheGamesOfAClosingRowLeaveBeforeTheyGo) {
    QQuickItem* root = item("rootView");
    ASSERT_TRUE(root);
    for (const bool reduced : {true, false}) {
        SCOPED_TRACE(reduced);
        root->setProperty("reduced", reduced);
        showCoach(coachPart());
        QQuickItem* row = item("pattern.csDrop0farming");
        ASSERT_TRUE(row);
        QQuickItem* games = findItem(row, QStringLiteral("patternGames"));
        ASSERT_TRUE(shown(games));
        ASSERT_TRUE(findItem(games, QStringLiteral("patternGame")));
        const qreal openHeight = games->height();
        EXPECT_GT(openHeight, 36);

        Page closed = coachPart();
        closed.overview->patterns[0] = pattern("csDrop0farming", true, false);
        showCoach(closed);
        ASSERT_TRUE(shown(games)) << "the games are still leaving";
        EXPECT_TRUE(findItem(games, QStringLiteral("patternGame")));
        bool slid = false;
        const bool gone = QTest::qWaitFor([&] {
            QQuickItem* list = games->childItems().value(0);
            if (list && list->y() < 0) slid = true;
            return !games->isVisible();
        }, 3000);
        EXPECT_TRUE(gone);
        EXPECT_EQ(slid, !reduced);
        EXPECT_FALSE(findItem(games, QStringLiteral("patternGame")));

        // Open again: the games come back at their full height.
        showCoach(coachPart());
        ASSERT_TRUE(QTest::qWaitFor([&] { return games->isVisible() && std::abs(games->height() - openHeight) < 0.5; }, 3000));
    }
}

// A question being answered keeps its waiting mark under reduced motion (still, in its place,
// no gap before the text); its bubble settles without a binding loop through narrow resizes.
TEST_F(CoachPageTest, TheWaitingExchangeUnderReducedMotionAndResizes) {
    QQuickItem* root = item("rootView");
    ASSERT_TRUE(root);
    root->setProperty("reduced", true);
    Page waiting = coachPart();
    Page::Ask::Exchange e;
    e.id = 7;
    e.question = "Miért veszítek Caitlyn ellen, amikor a lane-t jól kezdem, de a 15. perc után lemaradok?";
    e.lang = "hu";
    e.working = "Claude válaszol… (fél percig is eltarthat)";
    e.stop = "Leállítás";
    waiting.ask->exchanges = {e};
    waiting.ask->placeholder.reset();
    showCoach(waiting);
    for (const int width : {1600, 700, 560, 900, 1600}) {
        SCOPED_TRACE(width);
        resize(width);
        show(last);
        QQuickItem* spinner = item("askSpinner");
        ASSERT_TRUE(shown(spinner));
        EXPECT_EQ(spinner->width(), 16);
        QQuickItem* bubble = item("askBubble");
        ASSERT_TRUE(bubble);
        const QQuickItem* line = bubble->parentItem();
        EXPECT_LE(bubble->width(), line->width() - 40 + 0.5);
        EXPECT_NEAR(bubble->x() + bubble->width(), line->width(), 0.5);
    }
    for (const std::string& message : logs.messages()) EXPECT_EQ(message.find("Binding loop"), std::string::npos) << message;
}

}  // namespace
}  // namespace tovlin::ui
