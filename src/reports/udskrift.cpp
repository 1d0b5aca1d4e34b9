#include "reports/udskrift.h"

#include "faelles/besked.h"
#include "faelles/datalinje.h"
#include "faelles/fejl.h"
#include "faelles/metafil.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <exception>

#include <unistd.h>

namespace korvadis {

namespace {

// The settings file of the program (read here by its plain name, as every
// other part of the program reads it).
const QString indstillinger = QStringLiteral("KORVADIS.INI");

LayoutvalgTjeneste layoutvalg;
LayoutredigeringTjeneste layoutredigering;
PrinteropsaetningTjeneste printeropsaetning;

// An installed service decides alone, and its empty result is passed on as a cancel; the file
// dialog stands in for a missing service and is no second try after a cancel.
std::optional<QString> vaelg_layout(const QString& titel, const QString& layoutfil) {
    if (layoutvalg) {
        return layoutvalg(titel, layoutfil);
    }
    FilDialog d;
    d.titel = titel;
    d.filter = QStringLiteral("Layout (*.lbl)|*.lbl");
    d.standardendelse = QStringLiteral("lbl");
    d.filnavn = layoutfil;
    return vaelg_fil(d);
}

// Measuring and drawing both take their font from here, so the counted lines and characters match
// what is drawn. Wrapping by character count needs equal widths, hence the hints that steer the
// substitute when Courier New is not installed.
QFont tekstsideskrift() {
    QFont skrift(QStringLiteral("Courier New"));
    skrift.setStyleHint(QFont::TypeWriter);
    skrift.setFixedPitch(true);
    skrift.setPointSizeF(tekstside_punkt);
    return skrift;
}

// Pixels per millimetre at which a whole A4 sheet fits; the smaller ratio wins, so nothing falls
// outside a device of other proportions. A4 at 300 dpi gives about 2480 / 210 = 11.81; a 420 x 700
// preview gives min(2.0, 2.36) = 2.0 and leaves its lower part unused.
double px_pr_mm(const QPaintDevice& enhed) {
    return std::min(enhed.width() / a4_bredde_mm, enhed.height() / a4_hoejde_mm);
}

Qt::Alignment justering(char j) {
    switch (j) {
    case 'C':
        return Qt::AlignHCenter | Qt::AlignTop;
    case 'H':
        return Qt::AlignRight | Qt::AlignTop;
    default:
        return Qt::AlignLeft | Qt::AlignTop;
    }
}

const Rapportvariabel* variabel(const std::vector<Rapportvariabel>& variabler,
                                const QString& navn) {
    for (const Rapportvariabel& v : variabler) {
        if (v.navn.compare(navn, Qt::CaseInsensitive) == 0) {
            return &v;
        }
    }
    return nullptr;
}

} // namespace

// The document is made in memory and saved whole through the checked save
// path when it is finished: a full disk or a place that cannot be written
// leaves no cut-off PDF and keeps the old one.
struct PdfMaal::Data {
    explicit Data(const QString& filnavn)
        : filnavn(filnavn), buffer(new QBuffer(&indhold)), maler(new QPainter) {}
    // After a failure inside the PDF engine (out of memory) its painter must
    // not be ended again: Qt's engine is then in no state to write its tail
    // (it crashed doing so). Such a document is let go without being freed.
    ~Data() {
        if (maler->isActive()) {
            return;
        }
        delete maler;
        delete skriver;
        delete buffer;
    }
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;

    QString filnavn;
    QByteArray indhold;
    QBuffer* buffer;
    QPdfWriter* skriver = nullptr;
    QPainter* maler;
    bool mislykket = false;
};

PdfMaal::PdfMaal(const QString& filnavn) : d_(std::make_unique<Data>(filnavn)) {}

// A document never finished (the print was left by an error) is ended here,
// unless an error is travelling: then it is let go as it is.
PdfMaal::~PdfMaal() {
    if (std::uncaught_exceptions() > 0) {
        return;
    }
    try {
        if (d_->maler->isActive()) {
            d_->maler->end();
        }
    } catch (...) {
    }
}

bool PdfMaal::start_job(const QString& titel, QString& fejl) {
    if (d_->maler->isActive()) {
        ny_side();
        return true;
    }
    // A folder that is not there, or that cannot be written, is told at the
    // first job rather than after every page is made.
    const QFileInfo mappe(QFileInfo(d_->filnavn).absolutePath());
    const QByteArray sti = QFile::encodeName(mappe.absoluteFilePath());
    if (!mappe.isDir() || ::access(sti.constData(), W_OK) != 0) {
        fejl = d_->filnavn + QStringLiteral(": ") +
               QString::fromLocal8Bit(std::strerror(mappe.exists() ? errno : ENOENT));
        d_->mislykket = true;
        return false;
    }
    d_->buffer->open(QIODevice::WriteOnly);
    d_->skriver = new QPdfWriter(d_->buffer);
    d_->skriver->setResolution(300);
    d_->skriver->setCreator(QStringLiteral("KORVADIS"));
    d_->skriver->setTitle(titel);
    d_->skriver->setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    if (!d_->maler->begin(d_->skriver)) {
        fejl = d_->filnavn;
        d_->mislykket = true;
        return false;
    }
    sider_ = 1;
    return true;
}

QPainter& PdfMaal::maler() {
    return *d_->maler;
}

// Needs a successful start_job first; until then there is no writer to refer to.
QPagedPaintDevice& PdfMaal::enhed() {
    return *d_->skriver;
}

// The painter stays active over the page change and keeps its font and pen, so a caller may go on
// drawing with the reference it already holds.
void PdfMaal::ny_side() {
    d_->skriver->newPage();
    ++sider_;
}

void PdfMaal::slut_job() {}

bool PdfMaal::mislykket() const {
    return d_->mislykket;
}

void PdfMaal::afslut() {
    if (!d_->maler->isActive()) {
        return;
    }
    d_->maler->end();
    d_->buffer->close();
    skriv_bytes(d_->filnavn, d_->indhold);
}

Sidebillede::Sidebillede(QImage billede) {
    if (billede.isNull()) {
        return;
    }
    stoerrelse_ = QSizeF(billede.size());
    tegner_ = [b = std::move(billede)](QPainter& maler, const QRectF& r) { maler.drawImage(r, b); };
}

Sidebillede::Sidebillede(QSizeF stoerrelse, Tegner tegner, bool kan_drejes)
    : stoerrelse_(stoerrelse), tegner_(std::move(tegner)), kan_drejes_(kan_drejes) {}

Sidebillede skaleret_tegning(QSize s, std::function<void(QPainter&)> tegn, bool kan_drejes) {
    return Sidebillede(
        QSizeF(s),
        [s, tegn = std::move(tegn)](QPainter& maler, const QRectF& r) {
            maler.save();
            maler.translate(r.topLeft());
            maler.scale(r.width() / s.width(), r.height() / s.height());
            tegn(maler);
            maler.restore();
        },
        kan_drejes);
}

void Sidebillede::tegn(QPainter& maler, const QRectF& boks) const {
    if (tom() || boks.isEmpty()) {
        return;
    }
    const QSizeF ligger = stoerrelse_.scaled(boks.size(), Qt::KeepAspectRatio);
    const QSizeF staar = stoerrelse_.transposed().scaled(boks.size(), Qt::KeepAspectRatio);
    maler.save();
    if (kan_drejes_ && staar.width() * staar.height() > ligger.width() * ligger.height()) {
        // On its side, its top to the sheet's left edge, as a landscape print reads.
        maler.translate(boks.center());
        maler.rotate(-90);
        const QSizeF s = staar.transposed();
        tegner_(maler, QRectF(QPointF(-s.width() / 2, -s.height() / 2), s));
    } else {
        const QRectF maal(boks.center() - QPointF(ligger.width() / 2, ligger.height() / 2), ligger);
        tegner_(maler, maal);
    }
    maler.restore();
}

std::vector<Rapportvariabel> rapportvariabler(const QString& tegning, const Sidebilleder& b,
                                              const QString& sidefod) {
    return {
        {QStringLiteral("Nr1"), sidefod, 0, {}},
        {QStringLiteral("Billede"), QStringLiteral("test.wmf"), variabeltype_fil, b.side},
        {QStringLiteral("Billede1"), QStringLiteral("test1.bmp"), variabeltype_fil, b.rogsuger},
        {QStringLiteral("Billede2"), QStringLiteral("test2.bmp"), variabeltype_fil, b.automatik},
        {QStringLiteral("Billede3"), QStringLiteral("test3.bmp"), variabeltype_fil, b.spjaeld},
        {QStringLiteral("Billede4"), QStringLiteral("test4.bmp"), variabeltype_fil, b.tilbehor},
        {QStringLiteral("Billede5"), QStringLiteral("test5.bmp"), variabeltype_fil, b.pejs},
        {QStringLiteral("Billede6"), QStringLiteral("test1.wmf"), variabeltype_fil, b.eldiagram},
        {QStringLiteral("AutoCAD"), tegning, variabeltype_fil, b.tegning},
    };
}

QString sidefod(const Projektdata& projekt) {
    const QString dato =
        projekt.dato.trimmed().isEmpty()
            ? QLocale::c().toString(QDate::currentDate(), QStringLiteral("dd.MM.yyyy"))
            : projekt.dato.trimmed();
    if (projekt.projekt.trimmed().isEmpty()) {
        return dato;
    }
    return hent_tekst(QStringLiteral("%1, %2"), 46513).arg(projekt.projekt.trimmed(), dato);
}

// The comparisons are exact: "yes" in small letters is not "YES", and for PRINT it turns the
// graphic pages off.
Rapportindstillinger laes_rapportindstillinger() {
    Rapportindstillinger i;
    const QString report = QStringLiteral("REPORT");
    i.aendre = laes_indstilling(indstillinger, report, QStringLiteral("CHANGE")) == u"YES";
    // A new user without the key gets the graphic pages.
    const QString print = laes_indstilling(indstillinger, report, QStringLiteral("PRINT"));
    i.udskriv = print.isEmpty() || print == u"YES";
    i.printeropsaetning =
        laes_indstilling(indstillinger, QStringLiteral("SETUP"), QStringLiteral("PRINTERSETUP"));
    return i;
}

void saet_layouttjenester(LayoutvalgTjeneste valg, LayoutredigeringTjeneste redigering) {
    layoutvalg = std::move(valg);
    layoutredigering = std::move(redigering);
}

void saet_printeropsaetning(PrinteropsaetningTjeneste tjeneste) {
    printeropsaetning = std::move(tjeneste);
}

void vis_printeropsaetning(bool platform) {
    if (printeropsaetning) {
        printeropsaetning(platform);
    }
}

QImage laes_billedfil(const QString& filnavn) {
    const std::optional<QByteArray> data =
        filnavn.isEmpty() ? std::nullopt : laes_almindelig_fil(filnavn);
    if (!data) {
        return {};
    }
    if (er_metafil(*data)) {
        return metafil_som_billede(*data);
    }
    return QImage::fromData(*data);
}

Sidebillede produktbillede_side(const QString& filnavn) {
    if (filnavn.isEmpty()) {
        return {};
    }
    QImage billede =
        er_filnavn(filnavn) ? laes_billedfil(fil_i_mappen(filnavn).value_or(QString())) : QImage();
    if (!billede.isNull()) {
        return Sidebillede(std::move(billede));
    }
    // The page says what is missing instead of leaving a blank.
    const QString tekst =
        hent_tekst(QStringLiteral("Billedet %1 mangler eller kan ikke læses."), 48242)
            .arg(synlig_tekst(filnavn, 60));
    return Sidebillede(
        QSizeF(400, 100),
        [tekst](QPainter& maler, const QRectF& r) {
            maler.save();
            maler.drawRect(r);
            // Sized to the frame, so that the whole text stands in it.
            QFont skrift = maler.font();
            skrift.setPixelSize(std::max(1, int(r.height() / 7)));
            maler.setFont(skrift);
            maler.drawText(r.adjusted(r.height() / 10, 0, -r.height() / 10, 0),
                           Qt::AlignCenter | Qt::TextWordWrap, tekst);
            maler.restore();
        },
        false);
}

std::vector<bool> tomme_billedfelter(const Layout& layout,
                                     const std::vector<Rapportvariabel>& variabler) {
    std::vector<bool> ud(layout.elementer.size(), false);
    const auto tomt = [&variabler](const Layoutelement& e) {
        const Rapportvariabel* v = variabel(variabler, e.indhold);
        return v == nullptr || v->billede.tom();
    };
    // A page without a single picture is a layout looked at, not a job: it
    // shows every element.
    const bool job = std::any_of(
        layout.elementer.begin(), layout.elementer.end(),
        [&tomt](const Layoutelement& e) { return e.art == Elementart::Billede && !tomt(e); });
    if (!job) {
        return ud;
    }
    for (std::size_t i = 0; i < layout.elementer.size(); ++i) {
        const Layoutelement& e = layout.elementer[i];
        if (e.art != Elementart::Billede || !tomt(e)) {
            continue;
        }
        ud[i] = true;
        // Its caption: the text just before it, in its column, just above it.
        if (i > 0) {
            const Layoutelement& t = layout.elementer[i - 1];
            if (t.art == Elementart::Tekst && std::abs(t.x - e.x) < 0.5 && t.y + t.h <= e.y + 0.5 &&
                e.y - (t.y + t.h) < 10) {
                ud[i - 1] = true;
            }
        }
    }
    return ud;
}

void tegn_layout(QPainter& maler, QPaintDevice& enhed, const Layout& layout,
                 const std::vector<Rapportvariabel>& variabler) {
    const double s = px_pr_mm(enhed);
    // A point on paper is 25.4 / 72 mm whatever the device's resolution.
    const double skriftfaktor = s * 25.4 / std::max(1, enhed.logicalDpiY());
    maler.save();
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    maler.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::black);
    pen.setWidthF(0.3 * s);
    maler.setPen(pen);
    maler.setBrush(Qt::NoBrush);
    const std::vector<bool> ud = tomme_billedfelter(layout, variabler);
    for (std::size_t i = 0; i < layout.elementer.size(); ++i) {
        const Layoutelement& e = layout.elementer[i];
        if (ud[i]) {
            continue;
        }
        const QRectF r(e.x * s, e.y * s, e.b * s, e.h * s);
        switch (e.art) {
        case Elementart::Tekst:
        case Elementart::Felt: {
            QFont skrift(QStringLiteral("Arial"));
            skrift.setStyleHint(QFont::SansSerif);
            skrift.setPointSizeF(e.punkt * skriftfaktor);
            skrift.setBold(e.fed);
            maler.setFont(skrift);
            const Rapportvariabel* v = variabel(variabler, e.indhold);
            const QString tekst = e.art == Elementart::Felt ? (v ? v->vaerdi : QString())
                                  : e.nummer != 0           ? hent_tekst(e.indhold, e.nummer)
                                                            : e.indhold;
            maler.drawText(r, int(justering(e.justering)) | Qt::TextWordWrap, tekst);
            break;
        }
        case Elementart::Billede:
            if (const Rapportvariabel* v = variabel(variabler, e.indhold)) {
                v->billede.tegn(maler, r);
            }
            break;
        case Elementart::Ramme:
            maler.drawRect(r);
            break;
        case Elementart::Linje:
            maler.drawLine(QPointF(e.x * s, e.y * s), QPointF((e.x + e.b) * s, (e.y + e.h) * s));
            break;
        }
    }
    maler.restore();
}

// Measured with the device's own font metrics. At 300 dpi 3508 - 30 * 11.81 leaves 3154 pixels; a
// line spacing of 47 would give 67 lines. The minimum of 1 keeps paging going on a tiny device.
int linjer_pr_ark(QPagedPaintDevice& enhed) {
    const QFontMetricsF m(tekstsideskrift(), &enhed);
    const double s = px_pr_mm(enhed);
    const double hojde = enhed.height() - (tekstside_top_mm + tekstside_bund_mm) * s;
    return std::max(1, static_cast<int>(std::floor(hojde / m.lineSpacing())));
}

// At 300 dpi 2480 - 23 * 11.81 leaves 2208 pixels; a character width of 25 would give 88. The
// result must be at least 1, since tekstside steps through a line by it.
int tegn_pr_linje(QPagedPaintDevice& enhed) {
    const QFontMetricsF m(tekstsideskrift(), &enhed);
    const double s = px_pr_mm(enhed);
    const double bredde = enhed.width() - (tekstside_venstre_mm + tekstside_hoejre_mm) * s;
    return std::max(1, static_cast<int>(std::floor(bredde / m.horizontalAdvance(u'X'))));
}

QStringList ombryd_linje(const QString& linje, int bredde) {
    bredde = std::max(1, bredde);
    if (linje.size() <= bredde) {
        return {linje};
    }
    // Blanks past the edge print nothing.
    qsizetype slut = linje.size();
    while (slut > 0 && linje[slut - 1] == u' ') {
        --slut;
    }
    QString rest = linje.left(slut);
    if (rest.size() <= bredde) {
        return {rest};
    }
    qsizetype lede = 0;
    while (lede < rest.size() && rest[lede] == u' ') {
        ++lede;
    }
    qsizetype indrykning = lede;
    const auto brud = [](const QString& t, qsizetype fra, qsizetype bredde) {
        // The last blank within the line, or the one just past its end.
        for (qsizetype i = std::min(bredde, t.size() - 1); i > fra; --i) {
            if (t[i] == u' ') {
                return i;
            }
        }
        return qsizetype(-1);
    };
    QStringList ud;
    const qsizetype foerste = brud(rest, lede, bredde);
    if (foerste > 0) {
        // The column the break falls in: its text begins after a run of
        // blanks; the continuation stands under it when that leaves room.
        qsizetype kolonne = indrykning;
        for (qsizetype i = foerste - 1; i >= lede + 2; --i) {
            if (rest[i] != u' ' && rest[i - 1] == u' ' && rest[i - 2] == u' ') {
                kolonne = i;
                break;
            }
        }
        if (3 * kolonne <= 2 * bredde) {
            indrykning = kolonne;
        }
    }
    if (3 * indrykning > 2 * bredde) {
        indrykning = 0;
    }
    const QString luft(indrykning, u' ');
    qsizetype fra = 0; // where this printed line's text begins in rest
    qsizetype plads = bredde;
    while (rest.size() - fra > plads) {
        // A break in the line's own indent would print an empty line.
        const qsizetype i = brud(rest.mid(fra), ud.isEmpty() ? lede : 0, plads);
        QString del = i > 0 ? rest.mid(fra, i) : rest.mid(fra, plads);
        while (del.endsWith(u' ')) {
            del.chop(1);
        }
        ud << (ud.isEmpty() ? del : luft + del);
        fra += i > 0 ? i : plads;
        while (fra < rest.size() && rest[fra] == u' ') {
            ++fra;
        }
        plads = bredde - indrykning;
    }
    if (fra < rest.size()) {
        ud << (ud.isEmpty() ? rest.mid(fra) : luft + rest.mid(fra));
    }
    return ud;
}

bool eksporter_udskriftsbillede(const QImage& billede) {
    try {
        // Made again at every print: not worth waiting for the disk.
        skriv_eksport(QStringLiteral("test.wmf"), metafil_af_billede(billede));
        return true;
    } catch (const IoFejl&) {
        return false;
    }
}

Rapportlag::~Rapportlag() {
    // Also when an error ends the command: the pages printed before it have
    // their export, as when each page wrote its own.
    try {
        skriv_eksport();
    } catch (...) {
    }
}

bool Rapportlag::skriv_eksport() {
    if (!eksport_) {
        return true;
    }
    const std::function<QImage()> billede = std::move(eksport_);
    eksport_ = nullptr;
    return eksporter_udskriftsbillede(billede());
}

// The failure is remembered, so the message is shown once per print command and later jobs return
// at once.
bool Rapportlag::start(const QString& titel) {
    if (afbrudt_) {
        return false;
    }
    QString fejl;
    if (!maal_.start_job(titel, fejl)) {
        afbrudt_ = true;
        vis_besked(hent_tekst(QStringLiteral("Udskriften kunne ikke startes:"), 45500) + u'\n' +
                       fejl,
                   hent_tekst(QStringLiteral("Fejl"), 99130), BeskedStil::OkStop);
        return false;
    }
    ++jobs_;
    return true;
}

void Rapportlag::job(const QString& layoutfil, const QString& tegning, const QString& titel,
                     const Sidebilleder& billeder) {
    if (afbrudt_) {
        return;
    }
    const auto variabler = rapportvariabler(tegning, billeder, sidefod_);
    // The settings are read again after each dialog, which may have changed
    // them; without a dialog they stand as read.
    Rapportindstillinger indstilling = laes_rapportindstillinger();
    QString navn = layoutfil;
    if (indstilling.aendre) {
        if (const auto valgt = vaelg_layout(
                hent_tekst(QStringLiteral("Vælg side der skal printes"), 46510), navn)) {
            navn = *valgt;
            if (layoutredigering) {
                layoutredigering(hent_tekst(QStringLiteral("Ret udskrift"), 46511), navn);
            }
        }
        indstilling = laes_rapportindstillinger();
    }
    if (indstilling.aendre) {
        if (const auto valgt = vaelg_layout(
                hent_tekst(QStringLiteral("Bekræft side der skal printes"), 46512), navn)) {
            navn = *valgt;
        }
        indstilling = laes_rapportindstillinger();
    }
    if (!indstilling.udskriv) {
        return;
    }
    const Layout layout = laes_layout(navn);
    if (!start(titel)) {
        return;
    }
    tegn_layout(maal_.maler(), maal_.enhed(), layout, variabler);
    maal_.slut_job();
}

void Rapportlag::tekstside(const QStringList& linjer, const QString& titel) {
    if (linjer.isEmpty() || !start(titel)) {
        return;
    }
    QPagedPaintDevice& enhed = maal_.enhed();
    QPainter& maler = maal_.maler();
    maler.save();
    maler.setFont(tekstsideskrift());
    maler.setPen(Qt::black);
    const QFontMetricsF m(maler.font(), &enhed);
    const double s = px_pr_mm(enhed);
    const int pr_ark = linjer_pr_ark(enhed);
    const int pr_linje = tegn_pr_linje(enhed);
    int paa_arket = 0;
    // A form feed, or a full sheet, breaks the sheet before the next line that
    // holds text, so blank lines at a page's end leave no blank sheet behind.
    bool skift_venter = false;
    auto skriv = [&](const QString& tekst) {
        // A line wider than the sheet goes on in the next printed line rather
        // than being cut at the paper's edge.
        for (const QString& del : ombryd_linje(tekst, pr_linje)) {
            if (paa_arket == pr_ark) {
                skift_venter = true;
            }
            if (skift_venter) {
                if (del.trimmed().isEmpty()) {
                    continue;
                }
                skift_venter = false;
                if (paa_arket > 0) {
                    maal_.ny_side();
                    paa_arket = 0;
                }
            }
            const double y = tekstside_top_mm * s + paa_arket * m.lineSpacing() + m.ascent();
            maler.drawText(QPointF(tekstside_venstre_mm * s, y), del);
            ++paa_arket;
        }
    };
    for (const QString& linje : linjer) {
        const QStringList dele = linje.split(QChar(12));
        if (!dele[0].isEmpty() || dele.size() == 1) {
            skriv(dele[0]);
        }
        for (qsizetype i = 1; i < dele.size(); ++i) {
            skift_venter = true;
            skriv(dele[i]);
        }
    }
    maler.restore();
    maal_.slut_job();
}

} // namespace korvadis
