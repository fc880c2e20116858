#include "client/lcu_error.h"

#include <QTextBoundaryFinder>

namespace tovlin::client {

namespace {

// The first `count` user-perceived characters of `text`.
QString firstCharacters(const QString& text, int count) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int taken = 0;
    qsizetype end = 0;
    while (taken < count) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0) return text;
        end = next;
        ++taken;
    }
    return text.left(end);
}

QString messageFor(LCUError::Kind kind, int status, const QString& body) {
    if (kind == LCUError::Kind::badResponse) return QStringLiteral("League client: unexpected response");
    return QStringLiteral("League client HTTP ") + QString::number(status) + QStringLiteral(": ") +
           firstCharacters(body, 200);
}

}  // namespace

LCUError::LCUError(Kind kind, int status, QString body)
    : std::runtime_error(messageFor(kind, status, body).toStdString()),
      m_kind(kind),
      m_status(status),
      m_body(std::move(body)) {}

LCUError LCUError::http(int status, QString body) { return LCUError(Kind::http, status, std::move(body)); }

LCUError LCUError::badResponse() { return LCUError(Kind::badResponse, 0, QString()); }

QString LCUError::description() const { return messageFor(m_kind, m_status, m_body); }

LCUTransportError::LCUTransportError(int code, const QString& message)
    : std::runtime_error(message.toStdString()), m_code(code) {}

}  // namespace tovlin::client
