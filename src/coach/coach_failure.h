// The one error of every coach run: a message shown to the player unchanged.
#pragma once

#include <QString>

#include <stdexcept>

namespace tovlin::coach {

class Failure : public std::runtime_error {
public:
    explicit Failure(QString message) : std::runtime_error(message.toStdString()), m_message(std::move(message)) {}
    [[nodiscard]] const QString& message() const { return m_message; }

private:
    QString m_message;
};

}  // namespace tovlin::coach
