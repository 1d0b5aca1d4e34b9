/*
 * Runs the poppler-utils command line tools on a PDF and hands their output back as text, a page
 * count or images. Each call goes through koer, which records a test failure and gives an empty
 * string when a tool is missing, fails or runs too long; the callers then carry on with what they
 * have. Images come by way of temporary files named after the PDF, so its folder must be writable.
 */
#include "reports/pdfhjaelp.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace korvadis::test {

namespace {

QString koer(const QString& program, const QStringList& argumenter) {
    const QString sti = QStandardPaths::findExecutable(program);
    if (sti.isEmpty()) {
        ADD_FAILURE() << program.toStdString() << " is missing (tools/forbered.sh installs it)";
        return {};
    }
    QProcess p;
    p.start(sti, argumenter);
    // waitForFinished is also false when the process never started, so a failed start ends here
    // just as a run of over 60 seconds does.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString()
                      << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

int pdf_sider(const QString& pdf) {
    const QString info = koer(QStringLiteral("pdfinfo"), {pdf});
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    // A failed run leaves info empty, so nothing matches and the result is -1.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString pdf_tekst(const QString& pdf, int side) {
    // Giving -f and -l the same number limits the run to one page; the final "-" sends the text to
    // standard output, where koer reads it.
    return koer(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(side),
                 QStringLiteral("-l"), QString::number(side), pdf, QStringLiteral("-")});
}

QString pdf_skrifter(const QString& pdf) {
    return koer(QStringLiteral("pdffonts"), {pdf});
}

QImage pdf_side_som_billede(const QString& pdf, int side, int dpi) {
    const QString rod = pdf + QStringLiteral(".side");
    // With -singlefile the output name carries no page number: "a.pdf" gives "a.pdf.side.png", the
    // name loaded and removed below.
    koer(QStringLiteral("pdftoppm"),
         {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
          QString::number(side), QStringLiteral("-l"), QString::number(side),
          QStringLiteral("-singlefile"), pdf, rod});
    QImage billede(rod + QStringLiteral(".png"));
    QFile::remove(rod + QStringLiteral(".png"));
    return billede;
}

QList<QImage> pdf_sider_som_billeder(const QString& pdf, int dpi) {
    const QString rod = pdf + QStringLiteral(".sider");
    QDir().mkpath(rod);
    koer(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                      QString::number(dpi), pdf, rod + QStringLiteral("/s")});
    QList<QImage> sider;
    QDir mappe(rod);
    // pdftoppm pads the page numbers to one width, so the names sort in order.
    for (const QString& f : mappe.entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name)) {
        sider << QImage(mappe.filePath(f));
    }
    // The images are already loaded into memory, so the folder can go.
    mappe.removeRecursively();
    return sider;
}

} // namespace korvadis::test
