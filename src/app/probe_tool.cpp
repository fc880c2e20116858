/*
 * Reads two values from the League client one after the other, each in its own try block, so a
 * failure of the first still lets the second be asked for and printed.
 */
#include "app/probe_tool.h"

#include "app/diagnostic_tools.h"
#include "client/gameflow_requests.h"
#include "client/perk_requests.h"

namespace tovlin::app {

QCoro::Task<QString> probeLine(client::LCUClient client) {
    QString phase = QStringLiteral("?");
    try {
        phase = co_await client::GameflowRequests::phase(client);
    } catch (const std::exception&) {
    }
    QString pages = QStringLiteral("?");
    try {
        const auto inventory = co_await client::PerkRequests::inventory(client);
        // An inventory that comes back empty leaves the "?" in place, just as an exception does.
        if (inventory) pages = inventory->canAddCustomPage ? QStringLiteral("true") : QStringLiteral("false");
    } catch (const std::exception&) {
    }
    co_return QStringLiteral("phase: ") + phase + separator + QStringLiteral("canAddCustomPage: ") + pages;
}

QCoro::Task<> runProbe() {
    const auto client = clientOrSay();
    if (!client) co_return;
    printLine(co_await probeLine(*client));
}

}  // namespace tovlin::app
