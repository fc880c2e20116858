// Base URLs of the static-data services. The public hosts are the defaults; the environment
// variables TOVLIN_DDRAGON_ROOT, TOVLIN_CDRAGON_ROOT, TOVLIN_ABILITY_VIDEO_ROOT and
// TOVLIN_SITE_ROOT replace them for the whole process (end-to-end tests against local servers).
#pragma once

#include <QString>
#include <QStringView>
#include <QUrl>

#include <initializer_list>

namespace tovlin::gamedata {

struct ServiceRoots {
    QUrl ddragon;       // Data Dragon: versions, data files, images
    QUrl cdragon;       // Community Dragon raw assets (rune texts)
    QUrl abilityVideo;  // ability preview videos
    QUrl patchNotes;    // the game's official site (patch-notes articles)

    // The public hosts with the environment overrides, made once.
    [[nodiscard]] static const ServiceRoots& standard();
    friend bool operator==(const ServiceRoots&, const ServiceRoots&) = default;
};

// A root with a trailing "/" (the form every path is appended to).
[[nodiscard]] QUrl asRoot(const QUrl& url);

// The root followed by the relative path, unchanged ("a/b.png" adds two segments).
[[nodiscard]] QUrl appendPath(const QUrl& root, const QString& relative);

// appendPath for many paths under one root, the root's own parts looked at once.
class PathsUnder {
public:
    explicit PathsUnder(QUrl root);
    [[nodiscard]] QUrl url(const QString& relative) const { return url({QStringView(relative)}); }
    // The relative path of these parts joined.
    [[nodiscard]] QUrl url(std::initializer_list<QStringView> parts) const;

private:
    QUrl m_root;
    QString m_path;  // fully encoded; set when only the path needs lengthening
    bool m_onlyPath;
};

}  // namespace tovlin::gamedata
