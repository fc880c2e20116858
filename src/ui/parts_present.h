// Which of the interface state's optional parts the last state held. The host gives every part
// as a record even when the state has none (the part's default record), so the views read a
// part's fields without a guard and ask here whether it is there.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tovlin::ui {

struct PartsPresent {
    Q_GADGET
    QML_VALUE_TYPE(partsPresent)
    Q_PROPERTY(bool lobby MEMBER lobby)
    Q_PROPERTY(bool draft MEMBER draft)
    Q_PROPERTY(bool build MEMBER build)
    Q_PROPERTY(bool game MEMBER game)
    Q_PROPERTY(bool settings MEMBER settings)
    Q_PROPERTY(bool profile MEMBER profile)
    Q_PROPERTY(bool champions MEMBER champions)
    Q_PROPERTY(bool home MEMBER home)
    Q_PROPERTY(bool summary MEMBER summary)
    Q_PROPERTY(bool coach MEMBER coach)
public:
    bool lobby = false;
    bool draft = false;
    bool build = false;
    bool game = false;
    bool settings = false;
    bool profile = false;
    bool champions = false;
    bool home = false;
    bool summary = false;
    bool coach = false;
    bool operator==(const PartsPresent&) const = default;
};

}  // namespace tovlin::ui
