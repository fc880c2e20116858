/*
 * Removes sentences whose numbers the facts text doesn't back. held gathers the count pairs and
 * numbers of the facts, including pairs that follow by adding or subtracting; cleanText splits a
 * text into sentences and keeps those whose pairs and remaining numbers are all held. checkWords
 * does this for the parts of an overview, and checkAnswer reuses it for plain paragraphs. The same
 * pairs function reads the facts and the answer, so a change to its patterns affects both sides.
 */
#include "coach/sentence_check.h"

#include "coach/number_reading.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace tovlin::coach::check {

namespace {

QRegularExpression unicode(const QString& pattern, bool caseless = false) {
    QRegularExpression::PatternOptions options = QRegularExpression::UseUnicodePropertiesOption;
    if (caseless) options |= QRegularExpression::CaseInsensitiveOption;
    return QRegularExpression(pattern, options);
}

struct PairPattern {
    QRegularExpression re;
    // Set where the text names the whole before the part, so the captures must change places.
    bool swapped;
};

const std::vector<PairPattern>& pairPatterns() {
    // In order, these read "3/5", "3 of the last 5", "5-ből 3" (swapped), "3 az 5-ből" and "3-5".
    // The first skips chains such as "7/2/9", and the last skips clock times, percentages and
    // spans of minutes or seconds such as "10-15 perc".
    static const std::vector<PairPattern> patterns = {
        {unicode(QStringLiteral(R"((?:^|[^\d\/])(\d+) ?\/ ?(\d+)(?![\d\/]))")), false},
        {unicode(QStringLiteral(R"((\d+) of (?:[a-z]+ ){0,2}(\d+))"), true), false},
        {unicode(QStringLiteral(R"((\d+)(?:-|\s\p{L}*)b[őó]l (\d+))")), true},
        {unicode(QStringLiteral(R"((\d+)(?:-\p{L}+)?(?: \p{L}+)? az? (\d+)-b[őó]l)")), false},
        {unicode(QStringLiteral(R"((?:^|[^\d:.,])(\d+) ?[–-] ?(\d+)(?![\d:'’%]|\.? ?(?:perc|min|mp|sec|másodperc)))")),
         false},
    };
    return patterns;
}

std::optional<long long> whole(const QString& s) {
    // Digits too long for a long long give nothing instead of a wrong value.
    bool ok = false;
    const long long v = s.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return v;
}


}  // namespace

std::pair<std::vector<Pair>, QString> pairs(const QString& text) {
    QString work = text;
    std::vector<Pair> found;
    // Each pattern sees the text the earlier ones left, so the pairs come out by pattern and not
    // by their place in the text.
    for (const PairPattern& p : pairPatterns()) {
        while (true) {
            const auto m = p.re.match(work);
            if (!m.hasMatch()) break;
            const auto first = whole(m.captured(1));
            const auto second = whole(m.captured(2));
            if (first && second) found.push_back(p.swapped ? Pair{*second, *first} : Pair{*first, *second});
            // The replacement holds no digits, so every round leaves fewer of them and the loop
            // ends. It also keeps the neighbouring words apart, and the pair's numbers aren't
            // tested a second time on their own.
            work.replace(m.capturedStart(0), m.capturedLength(0), QStringLiteral(" ; "));
        }
    }
    return {found, work};
}

Held held(const QString& factsText) {
    static const QRegularExpression listNumber = unicode(QStringLiteral(R"(^\d+\. )"));
    QStringList lines = factsText.split(QLatin1Char('\n'));
    // The pattern's ^ matches just the start of a string, hence the split into lines. Without this
    // step the "3" of "3. " would count as a number the facts hold.
    for (QString& line : lines) line.replace(listNumber, QString());
    const QString cleaned = lines.join(QLatin1Char('\n'));

    Held h;
    for (const Pair& p : pairs(cleaned).first) h.pairs.insert(p);
    static const QRegularExpression wonLost = unicode(QStringLiteral(R"((\d+) won, (\d+) lost)"));
    for (auto it = wonLost.globalMatch(cleaned); it.hasNext();) {
        const auto m = it.next();
        const auto w = whole(m.captured(1)), l = whole(m.captured(2));
        if (!w || !l) continue;
        // From "6 won, 4 lost" come 6-4, 6 of 10 and 4 of 10, so an answer may quote a total the
        // facts don't spell out.
        h.pairs.insert({*w, *l});
        h.pairs.insert({*w, *w + *l});
        h.pairs.insert({*l, *w + *l});
    }
    static const QRegularExpression gamesWith = unicode(QStringLiteral(R"((\d+) games, \d+ won, \d+ lost, (\d+) with)"));
    for (auto it = gamesWith.globalMatch(cleaned); it.hasNext();) {
        const auto m = it.next();
        const auto g = whole(m.captured(1)), c = whole(m.captured(2));
        // "10 games, 6 won, 4 lost, 3 with" gives 3 of 10.
        if (g && c) h.pairs.insert({*c, *g});
    }
    static const QRegularExpression wonOf = unicode(QStringLiteral(R"((\d+) won of (\d+))"));
    for (auto it = wonOf.globalMatch(cleaned); it.hasNext();) {
        const auto m = it.next();
        const auto w = whole(m.captured(1)), n = whole(m.captured(2));
        if (!w || !n) continue;
        // "3 won of 5" gives 3 of 5 won, 2 of 5 lost and the score 3-2.
        h.pairs.insert({*w, *n});
        h.pairs.insert({*n - *w, *n});
        h.pairs.insert({*w, *n - *w});
    }
    h.facts.text = factsText;
    h.facts.numbers = heldNumbers(cleaned);
    h.facts.duration = 3600;
    return h;
}

std::vector<QString> sentences(const QString& text) {
    std::vector<QString> out;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        current += c;
        const bool end = c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char('?');
        // A sentence ends where a space and a capital follow the mark, so "12.5" stays whole. A
        // digit is no capital: "Good. 3 of 5 won" is one sentence and is kept or dropped as one.
        if (end && i + 2 < text.size() && text.at(i + 1) == QLatin1Char(' ') && text.at(i + 2).isUpper()) {
            out.push_back(trimSpaces(current));
            current.clear();
        }
    }
    const QString last = trimSpaces(current);
    if (!last.isEmpty()) out.push_back(last);
    return out;
}

QString cleanText(const QString& text, const Held& h, int& removed) {
    QStringList kept;
    for (const QString& sentence : sentences(text)) {
        const auto [found, rest] = pairs(sentence);
        // Pairs must match exactly, part and whole. With "6 won, 4 lost" in the facts, "6 of 10"
        // stays and "7 of 10" drops its sentence. A sentence without pairs passes this step.
        bool keep = std::all_of(found.begin(), found.end(), [&](const Pair& p) { return h.pairs.contains(p); });
        if (keep)
            for (const Number& n : numbers(rest))
                if (!n.ignored && !fits(n, h.facts)) {
                    keep = false;
                    break;
                }
        if (keep)
            kept << sentence;
        else
            ++removed;
    }
    return kept.join(QLatin1Char(' '));
}

std::pair<Words, int> checkWords(const Words& words, const QString& factsText, std::optional<std::size_t> lineLimit) {
    const Held h = held(factsText);
    int removed = 0;
    Words out;
    out.lead = cleanText(words.lead, h, removed);
    // Lines beyond the limit are cut without being counted as removed.
    const std::size_t count = std::min(words.lines.size(), lineLimit.value_or(words.lines.size()));
    // A line that loses all its sentences stays as an empty string, so the others keep their
    // index.
    for (std::size_t i = 0; i < count; ++i) out.lines.push_back(cleanText(words.lines[i], h, removed));
    out.focus = cleanText(words.focus, h, removed);
    return {out, removed};
}

std::pair<std::vector<QString>, int> checkAnswer(const std::vector<QString>& paragraphs, const QString& factsText) {
    const auto [words, removed] = checkWords(Words{QString(), paragraphs, QString()}, factsText, std::nullopt);
    std::vector<QString> out;
    // Paragraphs emptied by the check are left out here, unlike in checkWords.
    for (const QString& line : words.lines)
        if (!line.isEmpty()) out.push_back(line);
    return {out, removed};
}

}  // namespace tovlin::coach::check
