// Failures of the static-data reads, with a readable description (used in the log).
#pragma once

#include <QString>

#include <stdexcept>

namespace tovlin::gamedata {

class StaticDataError : public std::runtime_error {
public:
    enum class Kind {
        cannotLoadFromNetwork,  // no version list and no saved version
        badServerResponse,      // not an HTTP answer with status 200
        transport,              // the request itself failed
        decoding,               // the document does not have the expected shape
        unsafeName,             // downloaded text that cannot name a cache file
    };
    // `status`: the service's answer status, for `badServerResponse`.
    StaticDataError(Kind kind, const QString& description, int status = 0)
        : std::runtime_error(description.toStdString()), m_kind(kind), m_status(status) {}
    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] int status() const { return m_status; }
    [[nodiscard]] QString description() const { return QString::fromStdString(what()); }

private:
    Kind m_kind;
    int m_status;
};

}  // namespace tovlin::gamedata
