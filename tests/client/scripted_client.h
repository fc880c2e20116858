// An LCUClient whose transport answers GETs from a table of paths and records what it was asked.
#pragma once

#include "client/lcu_client.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace tovlin::test {

struct ScriptedRoutes {
    std::map<QString, http::Reply> replies;  // unlisted paths answer 404
    std::vector<QString> asked;            // the paths, in order

    void answer(const QString& path, QByteArray body, int status = 200) { replies[path] = http::Reply{status, {}, body}; }
};

inline client::LCUClient scriptedClient(const std::shared_ptr<ScriptedRoutes>& routes) {
    client::LCUClient client{4321, QStringLiteral("pw"), client::LCUClient::leagueTimeout};
    client.transport = [routes](http::Request request) -> QCoro::Task<http::Reply> {
        const QString path = request.url.path(QUrl::FullyEncoded) +
                             (request.url.hasQuery() ? QLatin1Char('?') + request.url.query() : QString());
        routes->asked.push_back(path);
        if (request.method != "GET") co_return http::Reply{405, {}, {}};
        const auto it = routes->replies.find(path);
        co_return it == routes->replies.end() ? http::Reply{404, {}, QByteArrayLiteral(R"({"errorCode":"RPC_ERROR"})")}
                                              : it->second;
    };
    return client;
}

}  // namespace tovlin::test
