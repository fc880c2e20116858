#include "app/tool_output.h"

#include "foundation/json_record.h"
#include "gamedata/static_data_error.h"
#include "opgg/http_transport.h"
#include "opgg/opgg_error.h"

#include <cerrno>
#include <unistd.h>

namespace tovlin::app {

void printToStdout(const QString& text) {
    const QByteArray bytes = text.toUtf8() + '\n';
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    // One write; only a partial write of a pipe continues with the rest.
    while (left > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, at, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR) continue;
            return;
        }
        at += written;
        left -= written;
    }
}

namespace {

struct Named {
    QString type;
    QString description;
};

Named named(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const opgg::OPGGError& e) {
        return {QStringLiteral("OPGGError"), e.description()};
    } catch (const StaticDataError& e) {
        return {QStringLiteral("StaticDataError"), e.description()};
    } catch (const opgg::TransportError& e) {
        return {QStringLiteral("TransportError"), QString::fromStdString(e.what())};
    } catch (const json::DecodeError& e) {
        return {QStringLiteral("DecodeError"), QString::fromStdString(e.what())};
    } catch (const std::exception& e) {
        return {QStringLiteral("Error"), QString::fromStdString(e.what())};
    } catch (...) {
        return {QStringLiteral("Error"), QStringLiteral("unknown failure")};
    }
}

}  // namespace

QString failureDescription(const std::exception_ptr& failure) { return named(failure).description; }

QString failureTypeName(const std::exception_ptr& failure) { return named(failure).type; }

}  // namespace tovlin::app
