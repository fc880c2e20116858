/*
 * Wraps a piece of text in an isolate and balances the directional controls inside it, so that the
 * closing mark added at the end really closes the wrapper. A stack of open controls is kept while
 * the characters are copied, following the nesting rules of the Unicode bidirectional algorithm.
 */
#include "foundation/bidi_isolation.h"

#include <QChar>

#include <algorithm>
#include <vector>

namespace tovlin {

namespace {

bool reordersAround(char32_t c) {
    switch (QChar::direction(c)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
}

}  // namespace

QString isolated(const QString& piece) {
    constexpr char32_t firstStrongIsolate = 0x2068;
    constexpr char32_t popIsolate = 0x2069;
    constexpr char32_t popEmbedding = 0x202C;
    const QList<uint> chars = piece.toUcs4();
    // Plain left-to-right text, and an empty piece, come back without any added marks.
    if (std::none_of(chars.begin(), chars.end(), [](uint c) { return reordersAround(c); })) return piece;
    // What the piece opens and has not closed yet: true for an isolate, false for an embedding
    // or an override.
    std::vector<bool> open;
    std::vector<char32_t> kept;
    kept.reserve(static_cast<std::size_t>(chars.size()) + 2);
    kept.push_back(firstStrongIsolate);
    for (const char32_t c : chars) {
        switch (QChar::direction(c)) {
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
            open.push_back(false);
            break;
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
            open.push_back(true);
            break;
        case QChar::DirPDF:
            // This closes an embedding or override only when that is the innermost open one; it
            // cannot reach out of an isolate. The character is kept either way.
            if (!open.empty() && !open.back()) open.pop_back();
            break;
        case QChar::DirPDI:
            // One without its opening isolate in the piece would close the piece's own.
            if (std::find(open.begin(), open.end(), true) == open.end()) continue;
            while (!open.back()) open.pop_back();
            // The loop above ends because an open isolate was just found. Embeddings opened inside
            // it close with it: after LRI then RLE, one PDI empties the stack.
            open.pop_back();
            break;
        default:
            break;
        }
        kept.push_back(c);
    }
    // Closers go innermost first. For an open LRE followed by RLI the stack is false, true, so
    // U+2069 is added, then U+202C, then the wrapper's own U+2069.
    for (auto it = open.rbegin(); it != open.rend(); ++it) kept.push_back(*it ? popIsolate : popEmbedding);
    kept.push_back(popIsolate);
    return QString::fromUcs4(kept.data(), static_cast<qsizetype>(kept.size()));
}

QString joinIsolated(const QStringList& pieces, const QString& separator) {
    QStringList out;
    out.reserve(pieces.size());
    for (const QString& piece : pieces) out.append(isolated(piece));
    return out.join(separator);
}

}  // namespace tovlin
