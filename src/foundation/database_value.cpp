/*
 * Holds the out-of-line parts of the error type and the quoting of SQL names.
 */
#include "foundation/database_value.h"

namespace tovlin::db {

// m_utf8 is built from the member, as the argument is already moved from; m_description must stay
// declared first.
Failure::Failure(QString description)
    : m_description(std::move(description)), m_utf8(m_description.toStdString()) {}

QString quoteIdentifier(const QString& name) {
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace tovlin::db
