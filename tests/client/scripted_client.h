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
    std::map<QString, client::HttpReply> replies;  // unlisted paths answer 404
    std::vector<QString> asked;            // the paths, in order

    void answer(const QString& path, QByteArray body, int status = 200) { replies[path] = client::HttpReply{status, body}; }
};

inline client::LCUClient scriptedClient(const std::shared_ptr<ScriptedRoutes>& routes) {
    client::LCUClient client{4321, QStringLiteral("pw"), 5.0};
    client.transport = [routes](client::HttpRequest request) -> QCoro::Task<client::HttpReply> {
        const QString path = request.request.url().path(QUrl::FullyEncoded) +
                             (request.request.url().hasQuery() ? QLatin1Char('?') + request.request.url().query() : QString());
        routes->asked.push_back(path);
        if (request.method != "GET") co_return client::HttpReply{405, {}};
        const auto it = routes->replies.find(path);
        co_return it == routes->replies.end() ? client::HttpReply{404, QByteArrayLiteral(R"({"errorCode":"RPC_ERROR"})")}
                                              : it->second;
    };
    return client;
}

}  // namespace tovlin::test
