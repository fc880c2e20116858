// What the command line hands to the build, player and one-trick tools.
#pragma once

#include "foundation/lang.h"

#include <QString>

namespace tovlin::app {

struct BuildPrintoutArguments {
    QString champion;  // as typed
    QString position = QStringLiteral("all");
    QString mode = QStringLiteral("ranked");
    Lang lang = Lang::en;
    bool pro = false;
    bool operator==(const BuildPrintoutArguments&) const = default;
};

struct PlayerLookupArguments {
    QString player;  // NAME#TAG as typed
    QString region;
    bool operator==(const PlayerLookupArguments&) const = default;
};

struct OneTrickArguments {
    QString champion;  // as typed
    QString position;
    QString region = QStringLiteral("EUNE");
    bool operator==(const OneTrickArguments&) const = default;
};

}  // namespace tovlin::app
