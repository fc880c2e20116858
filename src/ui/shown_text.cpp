/*
 * Hands both calls straight to shared helpers, with no state or isolation rules of its own.
 */
#include "ui/shown_text.h"

#include "foundation/bidi_isolation.h"
#include "shell/builders/shell_texts.h"

namespace tovlin::ui {

QString ShownText::isolated(const QString& piece) { return tovlin::isolated(piece); }

QString ShownText::riotId(const QString& riotId) { return shell::riotIdShown(riotId); }

}  // namespace tovlin::ui
