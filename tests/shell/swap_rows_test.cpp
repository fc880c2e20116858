/*
 * Checks how champion select's swap offers are put into words and gathered into one block, seen
 * from the player's seat. The fixture sets a running client, the phase, a session with two members
 * and the marks copied from it. A test then replaces the list of offers through swaps() and calls
 * the builders again, so each block is built from the state of that moment. The phase, the offers
 * and the two request fields together decide whether a block exists and what it carries.
 */
#include "shell/builders/swap_rows.h"

#include "model/client_connection_seam.h"
#include "model/gameflow_seam.h"
#include "model/phase_groups.h"
#include "shell_test_model.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace tovlin::shell {
namespace {

using SwapKind = client::Swap::Kind;

// The position is given in the session's lower-case spelling, so "middle" here comes out as "Mid"
// in the texts.
client::ChampSelectSnapshot::Member swapRowsMember(std::int64_t cell, std::int64_t champion, const char* position) {
    client::ChampSelectSnapshot::Member m;
    m.cellId = cell;
    m.championId = champion;
    m.assignedPosition = QString::fromLatin1(position);
    return m;
}

client::ChampSelectSnapshot::Action swapRowsPick(std::int64_t cell) {
    client::ChampSelectSnapshot::Action a;
    a.actorCellId = cell;
    a.type = QStringLiteral("pick");
    return a;
}

// The player (cell 1, mid, Ahri) and a teammate (cell 2, top, Zed, picking first).
class SwapRows : public ::testing::Test {
protected:
    SwapRows() {
        model::test::runningOf(m.model()).set(true);
        model::test::phaseOf(m.model()).set(model::phases::champSelect);
        client::ChampSelectSnapshot session;
        session.localPlayerCellId = 1;
        session.myTeam = {swapRowsMember(1, 103, "middle"), swapRowsMember(2, 238, "top")};
        // The teammate's pick stands in the first group, so cell 2 is pick 1 and cell 1 is pick 2.
        // The pick order text turns these around: "you'd be pick 1, they'd be pick 2".
        session.actions = {{swapRowsPick(2)}, {swapRowsPick(1)}};
        m.match().session.set(session);
        model::Match::Marks marks;
        marks.myTeam = session.myTeam;
        marks.myCell = 1;
        marks.allyShown = {{1, {103, false}}, {2, {238, true}}};
        m.match().marks.set(marks);
    }
    // Replaces the whole list rather than adding to it. The marks are read, changed and set back
    // as one value, so the team, the player's cell and the shown champions stay as the constructor
    // left them.
    void swaps(std::vector<client::Swap> list) {
        model::Match::Marks marks = m.match().marks.get();
        marks.swaps = std::move(list);
        m.match().marks.set(marks);
    }
    test::ShellModel m;
};

TEST_F(SwapRows, Texts) {
    EXPECT_EQ(swapPartnerText(m.model(), 2), QStringLiteral("Zed · Top"));
    EXPECT_EQ(swapPartnerText(m.model(), 9), QString()) << "no seat and no member";
    // A swap is written as kind, id, the partner's cell and state: here id 5 with the teammate in
    // cell 2. A received offer names the partner first, a sent one the kind first.
    EXPECT_EQ(swapReceivedText(m.model(), {SwapKind::position, 5, 2, QStringLiteral("RECEIVED")}),
              QStringLiteral("Zed · Top asks: Lane swap"));
    EXPECT_EQ(swapReceivedText(m.model(), {SwapKind::champion, 5, 2, QStringLiteral("SENT")}),
              QStringLiteral("Sent: Champion trade · Zed · Top"));
    // What the player would get comes first.
    EXPECT_EQ(swapRowText(m.model(), SwapKind::position, 2), QStringLiteral("Lane swap: you'd play Top, they'd play Mid"));
    EXPECT_EQ(swapRowText(m.model(), SwapKind::pickOrder, 2),
              QStringLiteral("Pick order swap: you'd be pick 1, they'd be pick 2"));
    EXPECT_EQ(swapRowText(m.model(), SwapKind::champion, 2),
              QStringLiteral("Champion trade: you'd get Zed, they'd get Ahri"));
    // Without a member in cell 7 there are no two sides to compare, so the text falls back to the
    // kind alone.
    EXPECT_EQ(swapRowText(m.model(), SwapKind::champion, 7), QStringLiteral("Champion trade")) << "no such teammate";
}

TEST_F(SwapRows, Block) {
    EXPECT_FALSE(swapsSection(m.model()));
    swaps({{SwapKind::position, 5, 2, QStringLiteral("AVAILABLE")}});
    auto block = swapsSection(m.model());
    ASSERT_TRUE(block) << "an available swap alone brings the block";
    EXPECT_TRUE(block->rows.empty());
    swaps({{SwapKind::position, 5, 2, QStringLiteral("RECEIVED")}, {SwapKind::pickOrder, 6, 2, QStringLiteral("SENT")},
           {SwapKind::champion, 7, 2, QStringLiteral("DECLINED")}});
    // The failure and the running request are fields of their own beside the offers, and the block
    // reports both at once.
    m.match().swapFailed.set(true);
    m.match().swapping.set(client::Swap{SwapKind::position, 5, 2, QStringLiteral("RECEIVED")});
    block = swapsSection(m.model());
    // Three offers give two rows: the received and the sent one, in list order; the declined one
    // is dropped.
    ASSERT_EQ(block->rows.size(), 2u);
    EXPECT_EQ(block->rows[0].kind, "position-swaps");
    EXPECT_TRUE(block->rows[0].incoming);
    // The row's outcome is swapRowText without its leading "Lane swap: ", as the kind is already a
    // field of the row.
    EXPECT_EQ(block->rows[0].outcome, "you'd play Top, they'd play Mid");
    EXPECT_EQ(block->rows[1].kind, "pick-order-swaps");
    EXPECT_FALSE(block->rows[1].incoming);
    EXPECT_TRUE(block->failed);
    EXPECT_TRUE(block->busy);
    // A failed request whose offer is still available: the failure rides on a block without
    // rows, which the notice does not show; with no offer left there is no block at all.
    swaps({{SwapKind::position, 5, 2, QStringLiteral("AVAILABLE")}});
    block = swapsSection(m.model());
    ASSERT_TRUE(block);
    EXPECT_TRUE(block->rows.empty());
    EXPECT_TRUE(block->failed);
    // swapFailed is still true here, so this shows that a failure without offers cannot bring the
    // block by itself.
    swaps({});
    EXPECT_FALSE(swapsSection(m.model())) << "the failure line goes with the last offer";
    m.match().swapFailed.set(false);
    EXPECT_FALSE(swapsSection(m.model()));
    swaps({{SwapKind::position, 5, 2, QStringLiteral("RECEIVED")}});
    // The received offer stays in the marks; only the phase changes, and that is enough to take
    // the block away.
    model::test::phaseOf(m.model()).set(model::phases::inProgress);
    EXPECT_FALSE(swapsSection(m.model()));
}

}  // namespace
}  // namespace tovlin::shell
