/*
 * Tests a finished review against the facts of its game. findIssues walks the moments in order,
 * then the closing texts, and reports what doesn't fit; check uses that list to drop discredited
 * moments and puts the rest in time order. Moment findings carry the moment's index, while
 * findings on the closing texts or on the counts carry none and remove nothing. The name search
 * allows for Hungarian case endings, since a review may be in either language.
 */
#include "coach/review_check.h"

#include "coach/number_reading.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <set>

namespace tovlin::coach::check {

namespace {

using Kind = Issue::Kind;

Issue at(Kind kind, int moment) {
    Issue issue;
    issue.kind = kind;
    issue.moment = moment;
    return issue;
}


// Whether a number of the text that the review check tests does not fit.
bool misfit(const QString& text, const Facts& facts) {
    for (const Number& n : numbers(text)) {
        // Small numbers pass here, while cleanText in the sentence check tests them too.
        if (n.ignored || n.small) continue;
        if (!fits(n, facts)) return true;
    }
    return false;
}

bool letterAt(const QString& text, qsizetype i) {
    if (i < 0 || i >= text.size()) return false;
    const QChar c = text.at(i);
    // A letter outside the basic plane takes two UTF-16 units. Either half is joined with its
    // partner, so both count as a letter and a scan by single units doesn't stop in the middle.
    if (c.isLowSurrogate() && i > 0) return QChar::isLetter(QChar::surrogateToUcs4(text.at(i - 1), c));
    if (c.isHighSurrogate() && i + 1 < text.size()) return QChar::isLetter(QChar::surrogateToUcs4(c, text.at(i + 1)));
    return c.isLetter();
}

const QRegularExpression& suffixPattern() {
    // Up to two lowercase letters may stand between the name and the case ending, which covers
    // linking vowels: "Garennel" leaves "nel", read as "n" and "el". The pattern is anchored, so
    // the whole suffix must fit.
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral(
        "[a-záéíóöőúüű]{0,2}(val|vel|al|el|t|ot|et|öt|at|nak|nek|ra|re|ról|ről|tól|től|ba|be|ban|ben|ból|ből|hoz|"
        "hez|höz|nál|nél|on|en|ön|n|ig|ért|ként|é|ék)")));
    return re;
}

}  // namespace

std::optional<double> clockSeconds(const QString& time) {
    const QStringList pieces = trimSpaces(time).split(QLatin1Char(':'));
    if (pieces.size() != 2) return std::nullopt;
    const QString& a = pieces[0];
    const QString& b = pieces[1];
    // Minutes take one or two digits and seconds exactly two: "5:07" gives 5 * 60 + 7 = 307, while
    // "5:7" and "105:00" are rejected.
    if (a.isEmpty() || a.size() > 2 || b.size() != 2) return std::nullopt;
    auto digits = [](const QString& s) {
        return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    };
    if (!digits(a) || !digits(b)) return std::nullopt;
    const int second = b.toInt();
    if (second > 59) return std::nullopt;
    return a.toInt() * 60.0 + second;
}

bool mentions(const QString& name, const QString& text) {
    // An empty name would be found at the same place again and again, and the loop below might not
    // end.
    if (name.isEmpty()) return false;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = text.indexOf(name, from, Qt::CaseSensitive);
        if (at < 0) return false;
        const qsizetype end = at + name.size();
        // The search goes on behind this hit, so a rejected hit doesn't hide a later good one.
        from = end;
        if (letterAt(text, at - 1)) continue;
        qsizetype s = end;
        while (s < text.size() && letterAt(text, s)) ++s;
        const QString suffix = text.mid(end, s - end);
        if (suffix.isEmpty()) return true;
        // A name under four letters counts only as a whole word, because a short name plus an
        // ending is too easily an ordinary word.
        if (name.size() < 4) continue;
        if (suffixPattern().match(suffix).hasMatch()) return true;
    }
}

bool mentionsOtherChampion(const QString& text, const std::vector<QString>& names) {
    QString t = text;
    // Typographic apostrophes become straight ones in the text alone; the names are compared as
    // given.
    t.replace(QChar(0x2019), QLatin1Char('\''));
    return std::any_of(names.begin(), names.end(), [&](const QString& n) { return mentions(n, t); });
}

std::vector<Issue> findIssues(const Review& review, const Facts& facts, const ChampionNames& names, bool framed) {
    std::vector<Issue> issues;
    if (review.moments.size() < 2 || review.moments.size() > 4 || review.next.size() != 3)
        issues.push_back({Kind::count, std::nullopt});

    const std::set<int> inGame(facts.championIds.begin(), facts.championIds.end());
    std::vector<QString> others;
    for (const auto& [id, list] : names)
        if (!inGame.contains(id)) others.insert(others.end(), list.begin(), list.end());

    // Times of the moments accepted so far. A moment with any finding but order stays out, so it
    // can't make a later one look like a duplicate or out of order.
    std::vector<double> recorded;
    for (std::size_t i = 0; i < review.moments.size(); ++i) {
        const auto& m = review.moments[i];
        const int index = static_cast<int>(i);
        std::vector<Issue> text;
        // With frames attached, a number may come from the picture and not from the facts, so the
        // moments' numbers go untested. The closing texts are tested either way.
        if (!framed && misfit(m.what, facts)) text.push_back(at(Kind::number, index));
        if (mentionsOtherChampion(m.what + QLatin1Char(' ') + m.better, others)) text.push_back(at(Kind::champion, index));

        std::vector<Issue> time;
        const auto t = clockSeconds(m.time);
        // An unreadable time or one past the end of the game gives a single clock finding; the
        // other time tests need a valid value.
        if (!t || *t > facts.duration) {
            time.push_back(at(Kind::clock, index));
        } else {
            // A time is anchored within 20 s of an event or 30 s of a listed minute: 12:25 is 745
            // s, 25 s from minute 12, and passes.
            const bool nearEvent = std::any_of(facts.events.begin(), facts.events.end(),
                                               [&](double e) { return std::abs(e - *t) <= 20; });
            const bool nearMinute = std::any_of(facts.minutes.begin(), facts.minutes.end(),
                                                [&](int mm) { return std::abs(mm * 60.0 - *t) <= 30; });
            if (!nearEvent && !nearMinute) time.push_back(at(Kind::unanchored, index));
            if (std::find(recorded.begin(), recorded.end(), *t) != recorded.end())
                time.push_back(at(Kind::duplicate, index));
            else if (!recorded.empty() && *t < *std::max_element(recorded.begin(), recorded.end()))
                time.push_back(at(Kind::order, index));
            // True for no time findings as well, since all_of holds on an empty list.
            const bool onlyOrder = std::all_of(time.begin(), time.end(), [](const Issue& x) { return x.kind == Kind::order; }) &&
                                   text.empty();
            if (onlyOrder) recorded.push_back(*t);
        }
        issues.insert(issues.end(), time.begin(), time.end());
        issues.insert(issues.end(), text.begin(), text.end());
    }

    QStringList closing{review.verdict};
    for (const auto& s : review.missed) closing << s;
    for (const auto& s : review.next) closing << s;
    const QString closingText = closing.join(QLatin1Char('\n'));
    if (misfit(closingText, facts)) issues.push_back({Kind::number, std::nullopt});
    if (mentionsOtherChampion(closingText, others)) issues.push_back({Kind::champion, std::nullopt});
    return issues;
}

std::pair<Review, std::vector<Issue>> check(const Review& review, const Facts& facts, const ChampionNames& names,
                                            bool framed) {
    // Without a duration or minutes nothing can be judged, so the review goes back unchanged and
    // without findings.
    if (!(facts.duration > 0) || facts.minutes.empty()) return {review, {}};
    std::vector<Issue> issues = findIssues(review, facts, names, framed);
    std::set<int> discredited;
    // Order alone doesn't cost a moment its place, as the sort below mends it: 5:00, 12:00, 8:00
    // comes out as 5:00, 8:00, 12:00.
    for (const Issue& i : issues)
        if (i.kind != Kind::order && i.moment) discredited.insert(*i.moment);
    Review out = review;
    out.moments.clear();
    for (std::size_t i = 0; i < review.moments.size(); ++i)
        if (!discredited.contains(static_cast<int>(i))) out.moments.push_back(review.moments[i]);
    // Moments with an unreadable time are gone by now, so the fallback of 0 doesn't decide the
    // order.
    std::stable_sort(out.moments.begin(), out.moments.end(), [](const auto& a, const auto& b) {
        return clockSeconds(a.time).value_or(0) < clockSeconds(b.time).value_or(0);
    });
    return {out, issues};
}

}  // namespace tovlin::coach::check
