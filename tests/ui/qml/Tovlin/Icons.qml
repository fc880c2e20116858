// A stand-in of the symbol table: every name gives one glyph.
pragma Singleton
import QtQuick

QtObject {
    readonly property string family: "Material Icons"
    function glyph(symbol) { return symbol.length > 0 ? "\ue5ca" : "" }
}
