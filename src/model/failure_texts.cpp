/*
 * Reduces failures to one text and logs them in one shape. The overloads funnel inward: an
 * exception pointer is rethrown to reach the reference overload, and the logFailure forms end in
 * the one taking a finished reason.
 */
#include "model/failure_texts.h"

#include "client/lcu_error.h"
#include "foundation/log.h"

namespace tovlin::model {

QString failureText(const std::exception& error) {
    if (const auto* lcu = dynamic_cast<const client::LCUError*>(&error)) return lcu->description();
    return QString::fromUtf8(error.what());
}

// The pointer must not be null, as rethrowing needs an exception. Types outside std::exception
// carry no text to read.
QString failureText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return failureText(e);
    } catch (...) {
        return QStringLiteral("unknown failure");
    }
}

QString statusOrFailureText(const std::exception& error) {
    const auto* lcu = dynamic_cast<const client::LCUError*>(&error);
    // A 404 answer gives "HTTP 404"; client errors of other kinds fall through to their
    // description.
    if (lcu && lcu->kind() == client::LCUError::Kind::http) return QStringLiteral("HTTP ") + QString::number(lcu->status());
    return failureText(error);
}

void logFailure(const QString& what, const QString& reason) { log(what + QStringLiteral(" failed: ") + reason); }

void logFailure(const QString& what, const std::exception& error) { logFailure(what, failureText(error)); }

void logFailure(const QString& what, const std::exception_ptr& failure) { logFailure(what, failureText(failure)); }

}  // namespace tovlin::model
