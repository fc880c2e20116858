// The failure of every OP.GG operation.
#pragma once

#include <QString>

#include <exception>
#include <string>

namespace tovlin::opgg {

// The constructor is private, so new errors come from the factories below, which fix what each
// kind carries: a status for http, a payload for parse, rpc and tool, neither for the others.
class OPGGError : public std::exception {
public:
    enum class Kind { http, parse, rpc, tool, noSession, noText };

    static OPGGError http(int status) { return OPGGError(Kind::http, status, {}); }
    static OPGGError parse(QString what) { return OPGGError(Kind::parse, 0, std::move(what)); }
    static OPGGError rpc(QString what) { return OPGGError(Kind::rpc, 0, std::move(what)); }
    static OPGGError tool(QString what) { return OPGGError(Kind::tool, 0, std::move(what)); }
    static OPGGError noSession() { return OPGGError(Kind::noSession, 0, {}); }
    static OPGGError noText() { return OPGGError(Kind::noText, 0, {}); }

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] int status() const { return m_status; }
    [[nodiscard]] const QString& payload() const { return m_payload; }
    [[nodiscard]] QString description() const;
    // The pointer leads into m_what, so it is valid only as long as this error object lives.
    [[nodiscard]] const char* what() const noexcept override { return m_what.c_str(); }

    // m_what is left out because it follows entirely from the three compared fields.
    friend bool operator==(const OPGGError& a, const OPGGError& b) {
        return a.m_kind == b.m_kind && a.m_status == b.m_status && a.m_payload == b.m_payload;
    }

private:
    // description() reads the other three members, and members are initialised in declaration
    // order, so m_what must stay declared last. For http(404) it becomes "OP.GG HTTP error: 404".
    OPGGError(Kind kind, int status, QString payload)
        : m_kind(kind), m_status(status), m_payload(std::move(payload)), m_what(description().toStdString()) {}

    Kind m_kind;
    int m_status;
    QString m_payload;
    std::string m_what;
};

}  // namespace tovlin::opgg
