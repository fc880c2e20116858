// Failures of exchanges with the League client.
#pragma once

#include <QString>

#include <stdexcept>

namespace tovlin::client {

// What the League client's answer says went wrong.
class LCUError : public std::runtime_error {
public:
    enum class Kind { http, badResponse };

    // A status outside 200 to 299; `body` is kept whole (only the message is cut).
    static LCUError http(int status, QString body);
    static LCUError badResponse();

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] int status() const { return m_status; }  // 0 for badResponse
    [[nodiscard]] const QString& body() const { return m_body; }
    // "League client HTTP 404: <first 200 characters of the body>" or
    // "League client: unexpected response".
    [[nodiscard]] QString description() const;

    [[nodiscard]] bool isHttp(int status) const { return m_kind == Kind::http && m_status == status; }

private:
    LCUError(Kind kind, int status, QString body);

    Kind m_kind;
    int m_status;
    QString m_body;
};

// The transport's own failure: the request never got an HTTP answer (time-out, refused
// connection, refused certificate, malformed path). `code` is a QNetworkReply::NetworkError.
class LCUTransportError : public std::runtime_error {
public:
    LCUTransportError(int code, const QString& message);
    [[nodiscard]] int code() const { return m_code; }

private:
    int m_code;
};

}  // namespace tovlin::client
