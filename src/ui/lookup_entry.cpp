/*
 * Keeps a typed name, tag and region in step. Text with a "#" is split by setName, and the tag,
 * from there or from setTag, goes through tagRule, which may take a region from it. That region or
 * a picked one comes before the model's in regionShown.
 */
#include "ui/lookup_entry.h"

#include "model/region_codes.h"
#include "model/typed_text.h"

namespace tovlin::ui {

QStringList LookupEntry::regions() {
    QStringList codes;
    for (const char* code : model::regionCodes) codes.push_back(QLatin1String(code));
    return codes;
}

QString LookupEntry::regionShown() const {
    if (m_region) return *m_region;
    if (!m_modelRegion.isEmpty()) return m_modelRegion;
    return QStringLiteral("EUNE");
}

void LookupEntry::setName(const QString& name) {
    const qsizetype hash = name.indexOf(QLatin1Char('#'));
    if (hash < 0) {
        if (name == m_name) return;
        m_name = name;
        Q_EMIT changed();
        return;
    }
    m_name = model::trimmedBlanks(name.left(hash));
    const QString after = model::trimmedBlanks(name.mid(hash + 1));
    const qsizetype second = after.indexOf(QLatin1Char('#'));
    const QString tag = second < 0 ? after : after.left(second);
    if (second >= 0 && regions().contains(after.mid(second + 1))) {
        m_region = after.mid(second + 1);
        // Remembering the tag keeps tagRule from replacing the region just read: in
        // "Ann#EUW#EUNE", with both codes listed, the tag stays EUW and the region EUNE.
        m_suggested = tag;
    }
    m_tagFocused = true;
    m_tag = tag;
    tagRule();
    Q_EMIT changed();
}

void LookupEntry::setTag(const QString& tag) {
    if (tag == m_tag) return;
    m_tag = tag;
    tagRule();
    Q_EMIT changed();
}

void LookupEntry::tagRule() {
    if (m_suggested && *m_suggested == m_tag) return;
    if (const auto code = model::normalizedRegion(m_tag)) m_region = *code;
}

void LookupEntry::pickRegion(const QString& region) {
    // An unlisted code leaves the pick as it was; only clear() goes back to no pick.
    if (!regions().contains(region) || (m_region && *m_region == region)) return;
    m_region = region;
    Q_EMIT changed();
}

void LookupEntry::setModelRegion(const QString& region) {
    if (region == m_modelRegion) return;
    m_modelRegion = region;
    Q_EMIT changed();
}

void LookupEntry::setTagFocused(bool on) {
    if (on == m_tagFocused) return;
    m_tagFocused = on;
    Q_EMIT changed();
}

QString LookupEntry::riotId() const {
    if (m_name.isEmpty() || m_tag.isEmpty()) return {};
    return m_name + QLatin1Char('#') + m_tag;
}

void LookupEntry::clear() {
    m_name.clear();
    m_tag.clear();
    // The model's region is not reset, so regionShown falls back to it after this.
    m_region.reset();
    m_suggested.reset();
    m_tagFocused = false;
    Q_EMIT changed();
}

}  // namespace tovlin::ui
