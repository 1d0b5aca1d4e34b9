#include "app/arbejdsmappe.h"

#include "faelles/fejl.h"
#include "faelles/tekstfil.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>

namespace korvadis {

namespace {

QByteArray laes(const QString& filnavn) {
    QFile f(filnavn);
    if (!f.open(QIODevice::ReadOnly)) {
        throw IoFejl(filnavn, filfejltekst("kan ikke åbnes", f.errorString()));
    }
    return f.readAll();
}

QByteArray kontrolsum(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

QMap<QString, QByteArray> laes_manifest(const QString& filnavn) {
    QMap<QString, QByteArray> m;
    QFile f(filnavn);
    if (!f.open(QIODevice::ReadOnly)) {
        return m;
    }
    for (const QByteArray& linje : f.readAll().split('\n')) {
        const QList<QByteArray> felter = linje.trimmed().split('\t');
        if (felter.size() == 2) {
            m.insert(QString::fromUtf8(felter[0]), felter[1]);
        }
    }
    return m;
}

} // namespace

std::optional<QString> installeret_datamappe() {
#ifdef KORVADIS_BYGGEMAPPE
    // The build tree's programs keep the build tree's working folder.
    const QString bin = QDir(QCoreApplication::applicationDirPath()).canonicalPath();
    const QString bygget = QDir(QStringLiteral(KORVADIS_BYGGEMAPPE)).canonicalPath();
    if (!bygget.isEmpty() && bin == bygget) {
        return std::nullopt;
    }
#endif
    // korvadis and korvadis-cli lie in bin/, korvadis-tegning in libexec/korvadis/.
    for (const char* sti : {KORVADIS_DATA_FRA_BIN, KORVADIS_DATA_FRA_LIBEXEC}) {
        const QDir data(QCoreApplication::applicationDirPath() + u'/' + QString::fromUtf8(sti));
        if (data.exists(QStringLiteral("rogtxt.DK"))) {
            return data.canonicalPath();
        }
    }
    return std::nullopt;
}

QStringList opdater_arbejdsmappe(const QString& data, const QString& mappe) {
    if (!QDir().mkpath(mappe)) {
        throw IoFejl(mappe, filfejltekst("mappen kan ikke oprettes"));
    }
    const QDir ud(mappe);
    const QString manifestfil = ud.filePath(datamanifest);
    QMap<QString, QByteArray> manifest = laes_manifest(manifestfil);
    QStringList kopieret;
    bool aendret = false;
    const QStringList filer = QDir(data).entryList(QDir::Files, QDir::Name);
    for (const QString& navn : filer) {
        const QByteArray ny = laes(QDir(data).filePath(navn));
        const QByteArray ny_sum = kontrolsum(ny);
        const QString maal = ud.filePath(navn);
        bool kopier = !QFileInfo::exists(maal);
        if (!kopier) {
            const QByteArray nu_sum = kontrolsum(laes(maal));
            if (nu_sum == ny_sum) {
                aendret = aendret || manifest.value(navn) != ny_sum;
                manifest.insert(navn, ny_sum);
                continue;
            }
            // Replaced only when it is still the shipped version taken last.
            kopier = manifest.contains(navn) && manifest.value(navn) == nu_sum;
        }
        if (kopier) {
            skriv_bytes(maal, ny);
            manifest.insert(navn, ny_sum);
            kopieret << navn;
            aendret = true;
        }
    }
    if (aendret) {
        QByteArray tekst;
        for (auto i = manifest.cbegin(); i != manifest.cend(); ++i) {
            tekst += i.key().toUtf8() + '\t' + i.value() + '\n';
        }
        skriv_bytes(manifestfil, tekst);
    }
    return kopieret;
}

QString vaelg_arbejdsmappe() {
    if (const std::optional<QString> data = installeret_datamappe()) {
        const QString mappe = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        opdater_arbejdsmappe(*data, mappe);
        QDir::setCurrent(mappe);
    }
    return QDir::currentPath();
}

} // namespace korvadis
