// The colour of a win rate's tone word: "muted", "negative", "neutral" or "positive".
.pragma library

function of(theme, tone) {
    switch (tone) {
    case "negative": return theme.red
    case "neutral": return theme.text
    case "positive": return theme.green
    default: return theme.textSecondary
    }
}
