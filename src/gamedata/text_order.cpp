/*
 * Orders display text by the user's locale or by code point and breaks it into words; textWords()
 * expects the result of foldText(), as it changes neither case nor accents itself.
 */
#include "gamedata/text_order.h"

#include <QLocale>

#include <algorithm>

namespace tovlin::gamedata {

QCollator standardCollator() {
    QLocale locale = QLocale::system();
    if (locale.language() == QLocale::C) locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    return collator;
}

bool scalarLess(const QString& a, const QString& b) {
    // U+1F600 sorts after U+FF5E this way; by UTF-16 units its surrogate 0xD83D would put it
    // first.
    const auto x = a.toUcs4();
    const auto y = b.toUcs4();
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
}

QString foldText(const QString& text) {
    // Decomposing has to come first: É becomes E plus a combining accent, the loop drops the
    // accent, and the E folds to e. Left composed, É is a letter and would keep its accent.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const char32_t c : decomposed.toUcs4()) {
        const auto category = QChar::category(c);
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
            category == QChar::Mark_Enclosing)
            continue;
        out += QString::fromUcs4(&c, 1);
    }
    return out.toCaseFolded();
}

QStringList textWords(const QString& folded) {
    QStringList words;
    QString word;
    for (const char32_t c : folded.toUcs4()) {
        if (QChar::isLetterOrNumber(c)) {
            word += QString::fromUcs4(&c, 1);
        } else if (!word.isEmpty()) {
            words.push_back(word);
            word.clear();
        }
    }
    // A word that ends the text has no separator after it to push it.
    if (!word.isEmpty()) words.push_back(word);
    return words;
}

}  // namespace tovlin::gamedata
