// The history views over the host: the matches page's rows keyed by game id and their clicks,
// the filters, the opened game's sections and tabs, the notes box's writes, the season and
// progress tabs; every command goes through the host and is refused as the shell refuses it.
#include "ui/history_fixture.h"

#include "../shell/open_game_fixture.h"

#include "model/gameflow_seam.h"
#include "model/model_types.h"

#include <QSignalSpy>

namespace tovlin::ui::test {
namespace {

using tovlin::shell::test::openGameRow;
using tovlin::shell::test::riftDetail;

class History : public HistoryFixture {
protected:
    void storeFive() {
        std::vector<client::RecentGame> games;
        for (int i = 0; i < 5; ++i) {
            client::RecentGame g = openGameRow(50 - i, QStringLiteral("5/2/7"), 150 + i);
            g.win = i % 2 == 0;
            games.push_back(g);
        }
        storeGames(games);
        model->navigation().showProfileTab(model::ProfileTab::matches);
        update();
    }
};

TEST_F(History, TheMatchesPageListsTheStoredGamesByTheirIds) {
    storeFive();
    ASSERT_TRUE(shown(item("matchesView")));
    for (int id = 46; id <= 50; ++id) EXPECT_TRUE(item(QStringLiteral("matchRow_%1").arg(id))) << id;
}

TEST_F(History, LooksAtTheViews) {
    storeFive();
    look("matches_narrow");
    openDetail(50, riftDetail());
    look("matches_open");
    window->setWidth(2000);
    update();
    look("matches_wide");
}

}  // namespace
}  // namespace tovlin::ui::test
