#include "ui/match_layout.h"

#include "ui/breakpoints.h"

namespace tovlin::ui::match_layout {

bool ratingSideBySide(double width) { return width >= breakpoints::matches::ratingSideBySideFrom; }

bool damageSideBySide(double width, bool hasRunes) {
    return hasRunes && width >= breakpoints::matches::damageSideBySideFrom;
}

int cardColumns(double width) { return width >= breakpoints::matches::cardsSideBySideFrom ? 3 : 1; }

}  // namespace tovlin::ui::match_layout
