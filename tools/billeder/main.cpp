// korvadis-billeder <folder> [--png]
// korvadis-billeder --ikoner <folder>
// Draws every bitmap of the working folder into <folder> as 24-bit Windows BMP files.
// --ikoner draws the program's icon, the logo's mark, as PNG files in the sizes of the
// desktop's icon theme (<folder>/hicolor/NxN/apps/korvadis.png).
// --png also writes a PNG copy of each, for looking at the pictures; --proevetekst writes the
// PNG copies of the plant pictures with typical input and result lines on them.

#include "billeder.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

struct Billede {
    QString navn;
    int bredde;
    int hoejde;
    std::function<void(QPainter&)> tegn;
};

std::vector<Billede> alle_billeder() {
    using namespace billeder;
    // Sizes are those of the picture controls that show them; the plant pictures fill the
    // description window's 372 x 377 panel and the logo is 70 x 84 wherever it is shown.
    std::vector<Billede> liste{
        {"logo.bmp", 70, 84, tegn_logo},
        {"plant1.bmp", 372, 377, tegn_plant1_braendeovn},
        {"plant2.bmp", 372, 377, tegn_plant2_pejs},
        {"plant3.bmp", 372, 377, tegn_plant3_kedel_fast},
        {"plant4.bmp", 372, 377, tegn_plant4_kedel_olie},
        {"plant5.bmp", 372, 377, tegn_plant5_kedel_gas},
        {"pejs5.bmp", 460, 300, tegn_pejs5_forudsaetninger},
        {"pejs6.bmp", 240, 200, tegn_pejs6_braendeovn},
        {"fit1.bmp", 240, 200, tegn_fit1},
        {"matr.bmp", 280, 220, tegn_matr},
    };
    for (int type = 1; type <= 4; ++type)
        liste.push_back({QStringLiteral("pejs%1.bmp").arg(type), 240, 200,
                         [type](QPainter& p) { tegn_pejs_aabning(p, type); }});
    for (int gruppe = 1; gruppe <= 8; ++gruppe)
        liste.push_back({QStringLiteral("zeta%1.bmp").arg(gruppe), 240, 200,
                         [gruppe](QPainter& p) { tegn_zeta(p, gruppe); }});
    return liste;
}

// Fields of every line of a product table in the folder (Windows-1252, TAB, CR LF); none when
// the table is not there.
std::vector<QStringList> produktlinjer(const QDir& mappe, const char* fil) {
    QFile f(mappe.filePath(QString::fromLatin1(fil)));
    std::vector<QStringList> ud;
    if (!f.open(QIODevice::ReadOnly))
        return ud;
    QStringDecoder fra_1252("windows-1252");
    const QString tekst = fra_1252(f.readAll());
    for (QString linje : tekst.split(u'\n', Qt::SkipEmptyParts)) {
        if (linje.endsWith(u'\r'))
            linje.chop(1);
        QStringList felter = linje.split(u'\t');
        while (felter.size() < 100)
            felter << QString();
        ud.push_back(felter);
    }
    return ud;
}

// The Danish texts of the folder's language table by number ("number text" a line).
std::map<int, QString> danske_tekster(const QDir& mappe) {
    std::map<int, QString> tekster;
    QFile f(mappe.filePath(QStringLiteral("rogtxt.DK")));
    if (!f.open(QIODevice::ReadOnly))
        return tekster;
    QStringDecoder fra_1252("windows-1252");
    const QString tekst = fra_1252(f.readAll());
    for (QString linje : tekst.split(u'\n', Qt::SkipEmptyParts)) {
        if (linje.endsWith(u'\r'))
            linje.chop(1);
        const qsizetype blank = linje.indexOf(u' ');
        bool ok = false;
        const int nr = linje.left(blank).toInt(&ok);
        if (ok)
            tekster[nr] = blank < 0 ? QString() : linje.mid(blank + 1);
    }
    return tekster;
}

// One picture for each picture name the product tables in the folder give, drawn after the
// line that names it; the logo also under the capital name the tables use for it.
std::vector<Billede> produktbilleder(const QDir& mappe) {
    using namespace billeder;
    std::vector<Billede> liste{{"LOGO.BMP", 70, 84, tegn_logo}};
    auto tilfoej = [&liste](const QString& navn, std::function<void(QPainter&)> tegning) {
        if (!navn.contains(QLatin1String(".BMP")) || navn == QLatin1String("LOGO.BMP"))
            return;
        for (const Billede& b : liste)
            if (b.navn == navn)
                return;
        liste.push_back({navn, 240, 200, std::move(tegning)});
    };
    for (const QStringList& f : produktlinjer(mappe, "rogsuger.txt")) {
        const QString model = f[3];
        const bool vaeg = f[0] == QLatin1String("85480");
        tilfoej(f[71], [model, vaeg](QPainter& p) { tegn_rogsuger(p, model, vaeg); });
    }
    const std::map<int, QString> tekster = danske_tekster(mappe);
    for (const QStringList& f : produktlinjer(mappe, "flanger.txt")) {
        const auto t = tekster.find(f[0].toInt());
        const QString navn = t == tekster.end() ? f[2] : t->second;
        tilfoej(f[17], [navn](QPainter& p) { tegn_flange(p, navn); });
    }
    for (const QStringList& f : produktlinjer(mappe, "spjeld.txt")) {
        const QString navn = f[2];
        tilfoej(f[18], [navn](QPainter& p) { tegn_spjaeld(p, navn); });
    }
    for (const QStringList& f : produktlinjer(mappe, "automati.txt")) {
        const QString navn = f[30];
        tilfoej(f[31], [navn](QPainter& p) { tegn_automatik(p, navn); });
    }
    return liste;
}

QImage tegn(const Billede& b) {
    QImage billede(b.bredde, b.hoejde, QImage::Format_RGB32);
    billede.fill(Qt::white);
    QPainter p(&billede);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    b.tegn(p);
    p.end();
    // RGB888 makes the writer produce 24 bits per pixel, which every reader of BMP accepts.
    return billede.convertToFormat(QImage::Format_RGB888);
}

// The logo's mark (its rounded square, without the name under it) on a
// transparent square of n pixels.
QImage tegn_ikon(int n) {
    QImage ikon(n, n, QImage::Format_ARGB32_Premultiplied);
    ikon.fill(Qt::transparent);
    QPainter p(&ikon);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF maerke(4, 2, 62, 58);
    const double skala = n / std::max(maerke.width(), maerke.height());
    p.translate((n - maerke.width() * skala) / 2, (n - maerke.height() * skala) / 2);
    p.scale(skala, skala);
    p.translate(-maerke.topLeft());
    p.setClipRect(maerke);
    billeder::tegn_logo(p);
    p.end();
    return ikon;
}

int skriv_ikoner(const QDir& mappe) {
    int fejl = 0;
    for (int n : {16, 24, 32, 48, 64, 128, 256}) {
        const QString under = QStringLiteral("hicolor/%1x%1/apps").arg(n);
        if (!mappe.mkpath(under) ||
            !tegn_ikon(n).save(mappe.filePath(under + QStringLiteral("/korvadis.png")), "PNG")) {
            std::fprintf(stderr, "korvadis-billeder: cannot write the %d pixel icon\n", n);
            ++fejl;
        }
    }
    return fejl == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    // Drawing needs no screen; run without one unless a platform was asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList argumenter = QGuiApplication::arguments();
    QStringList mapper;
    bool png = false;
    bool proevetekst = false;
    bool ikoner = false;
    for (qsizetype i = 1; i < argumenter.size(); ++i) {
        if (argumenter[i] == QLatin1String("--ikoner"))
            ikoner = true;
        else if (argumenter[i] == QLatin1String("--png"))
            png = true;
        else if (argumenter[i] == QLatin1String("--proevetekst"))
            png = proevetekst = true;
        else
            mapper << argumenter[i];
    }
    if (mapper.size() != 1) {
        std::fprintf(stderr, "usage: korvadis-billeder <folder> [--png | --proevetekst]\n");
        return 2;
    }
    const QString mappe = mapper.front();
    const QDir dir(mappe);
    if (!QDir().mkpath(dir.absolutePath())) {
        std::fprintf(stderr, "korvadis-billeder: cannot create %s\n", qPrintable(mappe));
        return 1;
    }
    if (ikoner)
        return skriv_ikoner(dir);
    int fejl = 0;
    std::vector<Billede> billedliste = alle_billeder();
    for (Billede& b : produktbilleder(dir))
        billedliste.push_back(std::move(b));
    for (const Billede& b : billedliste) {
        const QImage billede = tegn(b);
        const QString sti = dir.filePath(b.navn);
        if (!billede.save(sti, "BMP")) {
            std::fprintf(stderr, "korvadis-billeder: cannot write %s\n", qPrintable(sti));
            ++fejl;
        }
        if (png) {
            QString pngsti = sti;
            pngsti.replace(QLatin1String(".bmp"), QLatin1String(".png"), Qt::CaseInsensitive);
            QImage kopi = billede;
            if (proevetekst && b.navn.startsWith(QLatin1String("plant"))) {
                QPainter p(&kopi);
                p.setRenderHint(QPainter::TextAntialiasing);
                billeder::tegn_proevetekst(p, b.navn >= QLatin1String("plant3"));
            }
            if (!kopi.save(pngsti, "PNG"))
                ++fejl;
        }
    }
    return fejl == 0 ? 0 : 1;
}
