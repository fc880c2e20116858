// The refusal of one shell line, with the reason the shell is answered with.
#pragma once

#include <QString>

#include <stdexcept>
#include <utility>

namespace tovlin::shell {

class BadMessage : public std::runtime_error {
public:
    explicit BadMessage(QString reason) : std::runtime_error(reason.toStdString()), m_reason(std::move(reason)) {}
    [[nodiscard]] const QString& reason() const { return m_reason; }
    bool operator==(const BadMessage& other) const { return m_reason == other.m_reason; }

private:
    QString m_reason;
};

}  // namespace tovlin::shell
