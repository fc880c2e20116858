// The symbol name of an objective timer's kind, for the panel's chips and the overlay's rows.
.pragma library

const symbols = {
    dragon: "lizard", elder: "lizard.fill", baron: "crown", herald: "eye", nexusTurret: "building.columns",
    baronBuff: "sparkles", elderBuff: "sparkles", inhibitor: "shield.lefthalf.filled"
}

function of(kind) { return symbols[kind] || "sparkles" }
