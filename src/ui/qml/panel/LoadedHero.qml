pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A champion's build drawn as the panel's page, as the page loader makes it from its address:
// its bindings read the panel (`view`) through the loader's scope.
HeroView {
    page: view.hero ? view.hero.page || ({}) : ({})
    layoutWidth: view.hero && view.hero.width ? view.hero.width : view.width
    current: !!view.hero && !!view.hero.current
    panel: view
}
