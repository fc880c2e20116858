// Plain text made safe inside styled text: only the markup the caller adds is markup.
.pragma library

function escaped(text) { return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;") }
