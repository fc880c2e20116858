// Outside texts (names, OP.GG's and the coach's texts) set inside a text of the program's own:
// each piece in its own directional isolate, so a right-to-left letter or a direction mark in it
// cannot reorder the text around it.
#pragma once

#include <QString>
#include <QStringList>

namespace tovlin {

// `piece` between U+2068 FIRST STRONG ISOLATE and U+2069 POP DIRECTIONAL ISOLATE when it holds a
// character that can reorder the text around it (a right-to-left letter or a directional
// control), with the isolates, embeddings and overrides it opens closed inside and a closing
// isolate it holds without an opening one left out; otherwise `piece` unchanged.
[[nodiscard]] QString isolated(const QString& piece);

// The pieces, each isolated, joined by `separator`.
[[nodiscard]] QString joinIsolated(const QStringList& pieces, const QString& separator);

}  // namespace tovlin
