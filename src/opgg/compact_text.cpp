/*
 * Splits a reply into a class table and one body line, then reads raw values out of text on
 * demand. A record is matched to its class header and its pieces become named fields; a field's
 * raw text can then go to list, string, integer or back to record for nested values. These readers
 * take an optional and give an empty result for an absent one, so calls can be chained and checked
 * once at the end.
 */
#include "opgg/compact_text.h"

#include <QRegularExpression>

namespace tovlin::opgg::compact {

Reply read(const QString& text) {
    static const QRegularExpression breaks(QStringLiteral("\\r\\n|[\\n\\r\\x{000B}\\x{000C}\\x{0085}\\x{2028}\\x{2029}]"));
    Reply reply;
    for (const QString& line : text.split(breaks, Qt::SkipEmptyParts)) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        // A header needs the prefix and a colon; without a colon the line counts as body. The
        // prefix is 6 characters long, so "class Foo: a,b" stores Foo with the names a and b.
        if (line.startsWith(QLatin1String("class ")) && colon >= 0) {
            QStringList names;
            for (const QString& piece : line.mid(colon + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const QString name = piece.trimmed();
                names << name;
            }
            reply.classes[line.mid(6, colon - 6)] = names;
        } else {
            reply.body = line;
        }
    }
    return reply;
}

// One pass with a bracket depth and a quote state: a,F(b,c),"d,e" gives the three pieces a, F(b,c)
// and "d,e". Round and square brackets share the one depth.
QStringList split(QStringView text) {
    QStringList pieces;
    bool quoted = false;
    bool escaped = false;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (escaped)
                escaped = false;
            else if (c == QLatin1Char('\\'))
                escaped = true;
            else if (c == QLatin1Char('"'))
                quoted = false;
            // Nothing inside quotes may change the depth or cut a piece, and an escaped quote must
            // not end the text.
            continue;
        }
        if (c == QLatin1Char('"'))
            quoted = true;
        else if (c == QLatin1Char('(') || c == QLatin1Char('['))
            ++depth;
        else if (c == QLatin1Char(')') || c == QLatin1Char(']'))
            --depth;
        else if (c == QLatin1Char(',') && depth == 0) {
            pieces << text.mid(start, i - start).toString();
            start = i + 1;
        }
    }
    pieces << text.mid(start).toString();
    return pieces;
}

std::optional<Fields> record(const std::optional<QString>& value, const Classes& classes) {
    if (!value || value->isEmpty() || !value->endsWith(QLatin1Char(')'))) return std::nullopt;
    const qsizetype open = value->indexOf(QLatin1Char('('));
    if (open < 0) return std::nullopt;
    const auto cls = classes.find(value->left(open));
    if (cls == classes.end()) return std::nullopt;
    // For F(1,2) the bracket is at 1 and the size is 6, so 3 characters from index 2 are split:
    // 1,2.
    const QStringList pieces = split(QStringView(*value).mid(open + 1, value->size() - open - 2));
    // Fields are positional, so a differing count would put values under wrong names.
    if (pieces.size() != cls->second.size()) return std::nullopt;
    Fields fields;
    for (qsizetype i = 0; i < pieces.size(); ++i) fields.emplace(cls->second[i], pieces[i]);  // first wins
    return fields;
}

QStringList list(const std::optional<QString>& value) {
    // "[]" has size 2 and stops here, because split would return one empty piece for it.
    if (!value || value->size() < 3 || !value->startsWith(QLatin1Char('[')) || !value->endsWith(QLatin1Char(']'))) return {};
    return split(QStringView(*value).mid(1, value->size() - 2));
}

std::optional<QString> string(const std::optional<QString>& value) {
    if (!value || value->size() < 2 || !value->startsWith(QLatin1Char('"')) || !value->endsWith(QLatin1Char('"')))
        return std::nullopt;
    QString inner = value->mid(1, value->size() - 2);
    inner.replace(QStringLiteral("\\\""), QStringLiteral("\""));
    return inner;
}

std::optional<std::int64_t> integer(const std::optional<QString>& value) {
    if (!value || value->isEmpty()) return std::nullopt;
    // The pattern refuses surrounding blanks, which toLongLong would accept; digits beyond 64 bits
    // pass the pattern and fail in the conversion.
    static const QRegularExpression whole(QRegularExpression::anchoredPattern(QStringLiteral("[+-]?[0-9]+")));
    if (!whole.match(*value).hasMatch()) return std::nullopt;
    bool ok = false;
    const qlonglong v = value->toLongLong(&ok);
    if (!ok) return std::nullopt;
    return v;
}

std::optional<QString> field(const std::optional<Fields>& fields, const QString& name) {
    if (!fields) return std::nullopt;
    auto it = fields->find(name);
    if (it == fields->end()) return std::nullopt;
    return it->second;
}

}  // namespace tovlin::opgg::compact
