#include "app/probe_tool.h"

#include "app/diagnostic_tools.h"
#include "client/applier.h"

namespace tovlin::app {

QCoro::Task<QString> probeLine(client::LCUClient client) {
    QString phase = QStringLiteral("?");
    try {
        // pitfall: co_await in a condition
        const auto text = co_await client.get<std::optional<QString>>(QStringLiteral("/lol-gameflow/v1/gameflow-phase"));
        if (text) phase = *text;
    } catch (const std::exception&) {
    }
    QString pages = QStringLiteral("?");
    try {
        const auto inventory =
            co_await client.get<std::optional<client::Applier::Inventory>>(QStringLiteral("/lol-perks/v1/inventory"));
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
