/*
 * Fills placeholders in a pattern and describes which ones it holds. Both format and
 * placeholderSignature walk from one percent sign to the next and let readSpec parse what follows,
 * so they agree on what counts as a specifier and which argument it takes. format then renders the
 * chosen argument, while the signature records its position and kind.
 */
#include "foundation/l10n_format.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace tovlin::L10n {
namespace {

// One specifier read at a "%": its argument position (0 for the next in turn), kind, width,
// zero padding and precision; `length` counts the characters after the "%".
struct Specifier {
    int position = 0;
    QChar kind;
    int width = 0;
    bool zero = false;
    int precision = -1;
    qsizetype length = 0;
};

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Reads the specifier after the "%" at `at`; false when the text there is no specifier.
bool readSpec(QStringView s, qsizetype at, Specifier& specifier) {
    qsizetype i = at + 1;
    const qsizetype n = s.size();
    // Takes at most four digits, so a value stays at or below 9999 and cannot overflow; without a
    // digit it stores 0 and returns false.
    auto number = [&](int& out) {
        qsizetype start = i;
        long long v = 0;
        while (i < n && isDigit(s[i]) && i - start < 4) v = v * 10 + (s[i++].unicode() - u'0');
        out = int(v);
        return i > start;
    };
    if (i < n && s[i] == u'%') {
        specifier.kind = u'%';
        specifier.length = 1;
        return true;
    }
    // Positional "n$".
    qsizetype save = i;
    // Leading digits may be a position or a width, and only a following "$" decides. In "%02d" the
    // 02 has no "$" after it, so i goes back and the same digits are read as the zero flag and
    // width 2.
    int pos = 0;
    if (number(pos) && i < n && s[i] == u'$' && pos > 0) {
        specifier.position = pos;
        ++i;
    } else {
        i = save;
    }
    if (i < n && s[i] == u'0') {
        specifier.zero = true;
        ++i;
    }
    number(specifier.width);
    if (i < n && s[i] == u'.') {
        ++i;
        if (!number(specifier.precision)) return false;
    }
    while (i < n && s[i] == u'l' && i - at < 12) ++i;
    if (i >= n) return false;
    const QChar k = s[i];
    if (k == u'@' || k == u'd' || k == u'i' || k == u'u' || k == u'f') {
        specifier.kind = k;
        specifier.length = i - at;
        return true;
    }
    return false;
}

qint64 toInteger(const Arg& a) {
    if (const auto* v = std::get_if<qint64>(&a.value())) return *v;
    if (const auto* d = std::get_if<double>(&a.value())) {
        if (!std::isfinite(*d)) return 0;
        // Casting a double outside the qint64 range is undefined, so values near the limits are
        // clamped first. The cast itself drops the fraction: -2.7 becomes -2.
        if (*d >= 9.2e18) return std::numeric_limits<qint64>::max();
        if (*d <= -9.2e18) return std::numeric_limits<qint64>::min();
        return static_cast<qint64>(*d);
    }
    return 0;
}

// Fixed-point with a point, ties to even like C's "%.*f".
QString fixed(double d, int precision) {
    precision = std::min(precision, 12);
    const double scale = std::pow(10.0, precision);
    // From 2^52, about 4.5e15, a double holds no fraction, so larger scaled values skip the
    // rounding. Below that, 0.25 with one decimal goes to 2.5, then 2, then 0.2.
    if (std::isfinite(d) && std::abs(d * scale) < 4.5e15) {
        d = std::nearbyint(d * scale) / scale;
        // Replaces negative zero, so -0.04 with one decimal prints 0.0 and not -0.0.
        if (d == 0) d = 0;
    }
    return QString::number(d, 'f', precision);
}

// A text argument is returned as it stands whatever the specifier; width and zero padding act on
// the integer kinds alone.
QString render(const Specifier& specifier, const Arg& a) {
    if (specifier.kind == u'@') {
        if (const auto* t = std::get_if<QString>(&a.value())) return *t;
        if (const auto* v = std::get_if<qint64>(&a.value())) return QString::number(*v);
        return QString::number(std::get<double>(a.value()));
    }
    if (specifier.kind == u'f') {
        if (const auto* t = std::get_if<QString>(&a.value())) return *t;
        double d = 0;
        if (const auto* v = std::get_if<qint64>(&a.value())) d = double(*v);
        else d = std::get<double>(a.value());
        return fixed(d, specifier.precision < 0 ? 6 : specifier.precision);
    }
    if (const auto* t = std::get_if<QString>(&a.value())) return *t;
    const qint64 v = toInteger(a);
    QString digits = QString::number(v);
    if (digits.size() < specifier.width) {
        const qsizetype pad = specifier.width - digits.size();
        // Zeros go after the minus sign, so -5 with "%04d" becomes -005; spaces go in front of it.
        if (specifier.zero) digits.insert(v < 0 ? 1 : 0, QString(pad, u'0'));
        else digits.prepend(QString(pad, u' '));
    }
    return digits;
}

}  // namespace

QString format(QStringView pattern, std::span<const Arg> args) {
    QString out;
    out.reserve(pattern.size() + 16 * qsizetype(args.size()));
    std::size_t next = 0;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const qsizetype pct = pattern.indexOf(u'%', i);
        if (pct < 0) {
            out += pattern.mid(i);
            break;
        }
        out += pattern.mid(i, pct - i);
        Specifier specifier;
        if (!readSpec(pattern, pct, specifier)) {
            out += u'%';
            i = pct + 1;
            continue;
        }
        i = pct + 1 + specifier.length;
        if (specifier.kind == u'%') {
            out += u'%';
            continue;
        }
        // Positions count from 1, args from 0. A positional specifier leaves next alone, so in
        // "%2$@ %d" the %d takes the first argument.
        const std::size_t at = specifier.position > 0 ? std::size_t(specifier.position - 1) : next++;
        if (at < args.size()) out += render(specifier, args[at]);
    }
    return out;
}

QString format(QStringView pattern, std::initializer_list<Arg> args) {
    return format(pattern, std::span<const Arg>(args.begin(), args.size()));
}

// Texts that take the same arguments in another order get equal signatures: "%2$d %1$@" and "%@
// %d" both give "1@ 2d". The map sorts by position, and when a position repeats the last kind
// counts.
QString placeholderSignature(QStringView pattern) {
    std::map<int, QChar> used;
    int next = 0;
    qsizetype i = 0;
    while ((i = pattern.indexOf(u'%', i)) >= 0) {
        Specifier specifier;
        if (!readSpec(pattern, i, specifier)) {
            ++i;
            continue;
        }
        i += 1 + specifier.length;
        if (specifier.kind == u'%') continue;
        const int pos = specifier.position > 0 ? specifier.position : ++next;
        used[pos] = specifier.kind == u'@' ? u'@' : (specifier.kind == u'f' ? u'f' : u'd');
    }
    QString sig;
    for (const auto& [pos, kind] : used) {
        if (!sig.isEmpty()) sig += u' ';
        sig += QString::number(pos) + kind;
    }
    return sig;
}

}  // namespace tovlin::L10n
