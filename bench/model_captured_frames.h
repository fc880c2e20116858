// The recorded champion-select events as the WAMP frames the League client pushes.
#pragma once

#include "foundation/json_record.h"
#include "support/fixtures.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string_view>

namespace tovlin::model {

// A captured event of `captures/lcu-champselect/` in the shared data; empty when missing.
inline QByteArray champSelectCapture(const QString& name) {
    QFile file(test::sharedDataPath(QStringLiteral("captures/lcu-champselect/") + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The whole WAMP frame of a captured event, compact.
inline QByteArray frameOf(const QByteArray& capturedEvent) {
    const auto parsed =
        json::parse(std::string_view(capturedEvent.constData(), static_cast<std::size_t>(capturedEvent.size())));
    if (!parsed) return {};
    const json::Json frame = json::Json::array({8, "OnJsonApiEvent", *parsed});
    return QByteArray::fromStdString(frame.dump());
}

}  // namespace tovlin::model
