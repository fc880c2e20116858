#include "gamedata/clean_description.h"

#include <QRegularExpression>

namespace tovlin {

namespace {

struct Patterns {
    QRegularExpression tag{QStringLiteral("<[^>]+>")};
    QRegularExpression entity{QStringLiteral("&(#[xX][0-9a-fA-F]+|#[0-9]+|[a-zA-Z]+);")};
    QRegularExpression blanks{QStringLiteral("[ \\t]+")};
    QRegularExpression aroundBreak{QStringLiteral(" *\\n *")};
    QRegularExpression beforePunctuation{QStringLiteral(" +([.,;:!])")};
    Patterns() {
        for (auto* p : {&tag, &entity, &blanks, &aroundBreak, &beforePunctuation}) p->optimize();
    }
};

const Patterns& patterns() {
    static const Patterns p;
    return p;
}

bool isWhite(QChar c) { return c.isSpace() || c == QChar(0x2028) || c == QChar(0x2029); }

}  // namespace

QString decodeEntity(QStringView entity) {
    if (entity.size() < 3 || entity.front() != QLatin1Char('&') || entity.back() != QLatin1Char(';'))
        return entity.toString();
    const QStringView inner = entity.mid(1, entity.size() - 2);
    if (inner.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        uint code = 0;
        if (inner.startsWith(QLatin1String("#x")) || inner.startsWith(QLatin1String("#X")))
            code = inner.mid(2).toUInt(&ok, 16);
        else
            code = inner.mid(1).toUInt(&ok, 10);
        // NUL is left as written: it would cut the text short for many readers.
        if (ok && code != 0 && code < 0x110000 && (code < 0xD800 || code > 0xDFFF)) {
            const char32_t c = code;
            return QString::fromUcs4(&c, 1);
        }
        return entity.toString();
    }
    if (inner == QLatin1String("nbsp")) return QString(QChar(0x00A0));
    if (inner == QLatin1String("lt")) return QStringLiteral("<");
    if (inner == QLatin1String("gt")) return QStringLiteral(">");
    if (inner == QLatin1String("quot")) return QStringLiteral("\"");
    if (inner == QLatin1String("apos")) return QStringLiteral("'");
    if (inner == QLatin1String("amp")) return QStringLiteral("&");
    return entity.toString();
}

QString cleanDescription(const QString& text) {
    const Patterns& p = patterns();
    QString s = text;
    s.replace(QLatin1String("<br>"), QLatin1String("\n"));
    s.replace(QLatin1String("<br/>"), QLatin1String("\n"));
    s.replace(p.tag, QStringLiteral(" "));
    if (s.contains(QLatin1Char('&'))) {
        QString out;
        out.reserve(s.size());
        qsizetype last = 0;
        auto it = p.entity.globalMatch(s);
        while (it.hasNext()) {
            const auto m = it.next();
            out += QStringView(s).mid(last, m.capturedStart() - last);
            out += decodeEntity(m.capturedView());
            last = m.capturedEnd();
        }
        out += QStringView(s).mid(last);
        s = std::move(out);
    }
    s.replace(p.blanks, QStringLiteral(" "));
    s.replace(p.aroundBreak, QStringLiteral("\n"));
    s.replace(p.beforePunctuation, QStringLiteral("\\1"));
    qsizetype begin = 0, end = s.size();
    while (begin < end && isWhite(s[begin])) ++begin;
    while (end > begin && isWhite(s[end - 1])) --end;
    return s.mid(begin, end - begin);
}

}  // namespace tovlin
