/*
 * Turns a caught exception into a type name and a readable text for the tools' error lines. Both
 * public functions go through one classifier, so the two always come from the same match.
 */
#include "app/tool_output.h"

#include "foundation/json_record.h"
#include "gamedata/static_data_error.h"
#include "opgg/http_transport.h"
#include "opgg/opgg_error.h"

namespace tovlin::app {

namespace {

struct Named {
    QString type;
    QString description;
};

// Rethrows the failure to find its type. The pointer must not be null, as rethrowing a null one is
// undefined. The first matching handler wins, so the general std::exception one has to stay below
// the specific types.
Named named(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const opgg::OPGGError& e) {
        return {QStringLiteral("OPGGError"), e.description()};
    } catch (const gamedata::StaticDataError& e) {
        return {QStringLiteral("StaticDataError"), e.description()};
    } catch (const http::TransportError& e) {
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
