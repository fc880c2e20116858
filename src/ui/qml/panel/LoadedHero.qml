pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A champion's build drawn as the panel's page, as the page loader makes it from its address:
// the panel is given at its making.
HeroView {
    required panel
    page: panel.hero ? panel.hero.page || ({}) : ({})
    layoutWidth: panel.hero && panel.hero.width ? panel.hero.width : panel.width
}
