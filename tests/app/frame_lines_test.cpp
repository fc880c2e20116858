/*
 * Feeds raw frames to frameLine and compares the diagnostic line that comes back, then checks how
 * eventsSummary joins such lines, their counts and the end of the run into one text. A frame that
 * is not a usable event still gets a line, while an event of an unwatched path gives nullopt.
 */
#include "app/events_tool.h"

#include <gtest/gtest.h>

namespace tovlin::app {
namespace {

TEST(EventFrames, EachKindOfFrameHasItsLine) {
    struct Case {
        const char* frame;
        const char* line;  // nullptr: an event of another path
    };
    // The frames run from unreadable to fully decoded. An opcode of 8.0 counts as 8, since that
    // frame gets past the opcode check and falls out by its path. A name that is no string and a
    // missing eventType both print as a question mark.
    const Case cases[] = {
        {"not json", "frame: not WAMP JSON"},
        {"{}", "frame: not WAMP JSON"},
        {"[]", "frame: not WAMP JSON"},
        {R"(["8"])", "frame: not WAMP JSON"},
        {R"([0,1,2,3])", "frame: WAMP 0, 4 fields"},
        {R"([5,"OnJsonApiEvent"])", "frame: WAMP 5, 2 fields"},
        {R"([8,"OnJsonApiEvent",[]])", "frame: WAMP 8, 3 fields"},
        {R"([8.0,"OnJsonApiEvent",{"uri":"/lol-x"}])", nullptr},
        {R"([8,"OnJsonApiEvent",{"uri":"/lol-lobby/v2/lobby/members","data":{}}])", nullptr},
        {R"([8,3,{"uri":"/lol-gameflow/v1/gameflow-phase","data":"Lobby"}])",
         "event ? \u00B7 uri /lol-gameflow/v1/gameflow-phase \u00B7 ? \u00B7 data: not an object \u00B7 decodes"},
        {R"([8,"OnJsonApiEvent",{"uri":"/lol-gameflow/v1/gameflow-phase","eventType":"Update","data":5}])",
         "event OnJsonApiEvent \u00B7 uri /lol-gameflow/v1/gameflow-phase \u00B7 Update \u00B7 data: not an object \u00B7 DOES NOT DECODE at "},
        {R"([8,"OnJsonApiEvent",{"uri":"/lol-champ-select/v1/session","eventType":"Update","data":{"localPlayerCellId":1,"myTeam":[],"theirTeam":[],"actions":[[{"actorCellId":1}]]}}])",
         "event OnJsonApiEvent \u00B7 uri /lol-champ-select/v1/session \u00B7 Update \u00B7 data: actions,localPlayerCellId,myTeam,theirTeam \u00B7 DOES NOT DECODE at actions.0.0.type"},
        {R"([8,"OnJsonApiEvent",{"uri":"/lol-gameflow/v1/session","eventType":"Update","data":null}])",
         "event OnJsonApiEvent \u00B7 uri /lol-gameflow/v1/session \u00B7 Update \u00B7 data: not an object \u00B7 a Delete (the GET's 404)"},
    };
    for (const auto& c : cases) {
        const auto line = frameLine(QString::fromUtf8(c.frame));
        if (!c.line) EXPECT_EQ(line, std::nullopt) << c.frame;
        else EXPECT_EQ(line, QString::fromUtf8(c.line)) << c.frame;
    }
}

TEST(EventFrames, SummaryCountsSortedLines) {
    ReceiveResult r;
    r.lines[QStringLiteral("frame: b")] = 10;
    r.lines[QStringLiteral("frame: a")] = 1;
    r.otherPaths = 3;
    r.endText = QStringLiteral("ended after 60 s: EventSocketError 1001");
    // The line inserted first, b, is printed second, so the order comes from the line's text. A
    // missing subprotocol prints as none.
    EXPECT_EQ(eventsSummary(0, std::nullopt, r),
              QStringLiteral("handshake 0 \u00B7 subprotocol: none \u00B7 ended after 60 s: EventSocketError 1001 \u00B7 3 events of "
                             "other paths\n  1\u00D7 frame: a\n  10\u00D7 frame: b"));
}

}  // namespace
}  // namespace tovlin::app
