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
    StaticDataError(Kind kind, const QString& description)
        : std::runtime_error(description.toStdString()), m_kind(kind) {}
    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] QString description() const { return QString::fromStdString(what()); }

private:
    Kind m_kind;
};

}  // namespace tovlin::gamedata
