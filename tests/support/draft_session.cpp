#include "support/draft_session.h"

#include "support/fixtures.h"

#include <QFile>

#include <gtest/gtest.h>

namespace tovlin::test {

json::Json capturedDraftSession() {
    static const json::Json session = [] {
        QFile file(sharedDataPath(
            QStringLiteral("captures/lcu-champselect/lcu_wamp_event_champselect_session_draft_banpick_2026.json")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return json::Json::parse(file.readAll().toStdString())["data"];
    }();
    return session;
}

json::Json* draftAction(json::Json& session, std::int64_t id) {
    for (json::Json& group : session["actions"])
        for (json::Json& a : group)
            if (a["id"] == id) return &a;
    return nullptr;
}

void setDraftAction(json::Json& session, std::int64_t id, std::int64_t champion, bool completed,
                    bool inProgress) {
    json::Json* a = draftAction(session, id);
    ASSERT_NE(a, nullptr);
    (*a)["championId"] = champion;
    (*a)["completed"] = completed;
    (*a)["isInProgress"] = inProgress;
}

json::Json draftBanTurn(std::int64_t onBan) {
    json::Json s = capturedDraftSession();
    setDraftAction(s, draftBanAction, onBan, false, true);
    setDraftAction(s, draftPickAction, 0, false, false);
    return s;
}

json::Json draftDeclaring(std::int64_t banned) {
    json::Json s = capturedDraftSession();
    setDraftAction(s, draftBanAction, banned, true, false);
    setDraftAction(s, draftPickAction, 0, false, false);
    return s;
}

}  // namespace tovlin::test
