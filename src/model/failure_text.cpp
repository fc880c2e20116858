/*
 * Turns a caught exception into text by rethrowing it and picking the handler by type; the pointer
 * must hold an exception.
 */
#include "model/failure_text.h"

#include "client/lcu_error.h"

namespace tovlin::model {

QString failureText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const client::LCUError& e) {
        return e.description();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown failure");
    }
}

}  // namespace tovlin::model
