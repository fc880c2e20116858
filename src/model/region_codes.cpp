/*
 * Narrows typed text to one accepted code in fixed steps, ending in an exact search of the list.
 */
#include "model/region_codes.h"

#include "model/typed_text.h"

namespace tovlin::model {

std::optional<QString> normalizedRegion(const QString& typed) {
    QString text = trimmedBlanks(typed.toUpper());
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isNumber()) --end;
    text.truncate(end);

    // The aliases are compared after the number is dropped, so "sg2" becomes "SG" and then "SEA".
    if (text == QLatin1String("SG")) text = QStringLiteral("SEA");
    else if (text == QLatin1String("EUN")) text = QStringLiteral("EUNE");
    else if (text == QLatin1String("OC")) text = QStringLiteral("OCE");

    for (const char* code : regionCodes) {
        if (text == QLatin1String(code)) return text;
    }
    return std::nullopt;
}

}  // namespace tovlin::model
