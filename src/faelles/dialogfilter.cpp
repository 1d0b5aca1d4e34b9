#include "faelles/dialogfilter.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace korvadis {

namespace {

// "*.SAG" gives "*.SAG *.sag": the tables name the extensions in upper case as
// on a file system that ignores case.
QStringList moenstre(const QString& tekst) {
    QStringList ud;
    for (const QString& del : tekst.split(u';', Qt::SkipEmptyParts)) {
        const QString m = del.trimmed();
        if (m.isEmpty()) {
            continue;
        }
        if (m == QStringLiteral("*.*") || m == QStringLiteral("*")) {
            ud << QStringLiteral("*");
            continue;
        }
        for (const QString& v : {m, m.toUpper(), m.toLower()}) {
            if (!ud.contains(v)) {
                ud << v;
            }
        }
    }
    return ud;
}

} // namespace

QStringList qt_filtre(const QString& filter) {
    const QStringList dele = filter.split(u'|');
    QStringList ud;
    for (int i = 0; i + 1 < dele.size(); i += 2) {
        const QStringList m = moenstre(dele[i + 1]);
        if (m.isEmpty()) {
            continue;
        }
        // The description's own "(*.SAG)" would repeat the patterns Qt adds.
        static const QRegularExpression parentes(QStringLiteral("\\([^)]*\\)"));
        QString navn = QString(dele[i]).remove(parentes).simplified();
        if (navn.isEmpty()) {
            navn = m.join(u' ');
        }
        ud << QStringLiteral("%1 (%2)").arg(navn, m.join(u' '));
    }
    return ud;
}

QString med_standardendelse(const QString& sti, const QString& endelse) {
    if (sti.isEmpty() || endelse.isEmpty() || !QFileInfo(sti).suffix().isEmpty()) {
        return sti;
    }
    return sti.endsWith(u'.') ? sti + endelse : sti + u'.' + endelse;
}

} // namespace korvadis
