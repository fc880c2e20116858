/*
 * Moves two indexes inward from the ends until each meets a character to keep; text of blanks
 * alone ends empty.
 */
#include "model/typed_text.h"

namespace tovlin::model {

QString trimmedBlanks(const QString& text) {
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && blank(text[from])) ++from;
    while (to > from && blank(text[to - 1])) --to;
    return text.mid(from, to - from);
}

}  // namespace tovlin::model
