// Outside texts that hold markup, drawn as they stand: a coach answer holding a bold tag and a
// picture on a loopback server. The window shows the tags as text, every text it draws is plain
// (or built from escaped pieces), and nothing asks for the picture.
#include "layout_check.h"
#include "scene_shots.h"

#include "coach/overview.h"
#include "coach/review.h"
#include "model/client_connection.h"
#include "model/coach.h"
#include "model/gameflow.h"
#include "model/tovlin_model.h"

#include "support/coro_test.h"
#include "support/http_server.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace tovlin::app {
namespace {

using namespace std::chrono_literals;
using preview::Scene;

class MarkupScenes : public Scenes {
protected:
    // The placeholders and the spinner stand still.
    ReducedMotion m_still;

    // The coach's answer given before the window opens.
    std::function<void(model::TovlinModel&)> answering(const QString& answer) {
        return [this, answer](model::TovlinModel& m) {
            m.functions.askRunner = [answer](QString, QString, Lang) -> QCoro::Task<std::pair<coach::Answer, coach::Usage>> {
                coach::Answer said;
                said.paragraphs = {answer, QStringLiteral("Ward the river.")};
                co_return std::pair{said, coach::Usage{}};
            };
            m.start();
            for (int i = 0; i < 400 && !answered(m, answer); ++i) {
                if (i % 10 == 0) (void)test::runTask(m.connection().tick());
                m.coach().follow(true);
                QTest::qWait(10);
                clock.advance(50ms);
            }
            EXPECT_TRUE(answered(m, answer));
        };
    }
    static bool answered(const model::TovlinModel& m, const QString& answer) {
        for (const model::CoachAsk& ask : m.coach().shownCoachAsks())
            if (ask.answer && !ask.answer->empty() && ask.answer->front() == answer) return true;
        return false;
    }

    // The shown texts that hold `literal` as it stands, or escaped in a text built from escaped
    // pieces.
    static int showing(const QQuickItem* item, const QString& literal, const QString& escaped) {
        if (!item->isVisible()) return 0;
        int count = 0;
        if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit")) {
            const QString text = item->property("text").toString();
            const bool styled = item->property("escapedPieces").toBool();
            if (styled ? text.contains(escaped) : text.contains(literal)) ++count;

        }
        for (const QQuickItem* child : item->childItems()) count += showing(child, literal, escaped);
        return count;
    }
};

TEST_F(MarkupScenes, ACoachAnswerIsShownAsItStandsAndFetchesNothing) {
    test::HttpServer pictures([](const test::HttpRequestSeen&) { return test::HttpAnswer::noContent(); });
    const QString markup = QStringLiteral("<b>B</b><img src='%1'>Foe1").arg(pictures.url(QStringLiteral("/x.png")).toString());
    QString escaped = markup;
    escaped.replace(QLatin1Char('&'), QStringLiteral("&amp;")).replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    escaped.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    (void)shoot(Scene::coach, [](const model::TovlinModel& m) { return m.gameflow().phase() == QStringLiteral("None"); },
                QSize(1280, 900), answering(markup));
    ASSERT_TRUE(loaded.window);
    layout::settle(*loaded.window);
    EXPECT_GT(showing(loaded.window->contentItem(), markup, escaped), 0);
    for (const layout::Fault& fault : layout::check(*loaded.window))
        if (fault.rule == layout::Rule::markup) ADD_FAILURE() << layout::describe(fault).toStdString();
    for (const layout::Fault& fault : layout::raiseTips(*loaded.window)) ADD_FAILURE() << layout::describe(fault).toStdString();
    // Time for a picture's request to arrive.
    QTest::qWait(300);
    EXPECT_TRUE(pictures.journal().empty()) << pictures.journal().size() << " requests for the picture";
}

}  // namespace
}  // namespace tovlin::app
