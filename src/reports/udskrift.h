#pragma once

// The report layer: print jobs of text pages and of graphic pages. A graphic
// page is one job: the job's variables (the picture files of the page) are
// placed on an A4 sheet by a layout file (".lbl"). Jobs draw on a target,
// which is a PDF file here and a printer in the windows.

#include "case/sag.h"
#include "reports/layout.h"

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QPagedPaintDevice;
class QPaintDevice;
class QRectF;

namespace korvadis {

// Where the sheets of print jobs go.
class Udskriftsmaal {
public:
    virtual ~Udskriftsmaal() = default;
    // Starts one job (a text page or a graphic page). False when it cannot be
    // started; fejl then says why and the job is not printed.
    virtual bool start_job(const QString& titel, QString& fejl) = 0;
    // The painter of the job's current sheet.
    virtual QPainter& maler() = 0;
    virtual QPagedPaintDevice& enhed() = 0;
    // A further sheet of the same job.
    virtual void ny_side() = 0;
    virtual void slut_job() = 0;
    // After the last job: the document is finished (a file put in place).
    virtual void afslut() = 0;
};

// Every job into one PDF file, one sheet after the other, made in memory and
// saved through the checked save path only when the document is complete.
class PdfMaal : public Udskriftsmaal {
public:
    explicit PdfMaal(const QString& filnavn);
    ~PdfMaal() override;
    bool start_job(const QString& titel, QString& fejl) override;
    QPainter& maler() override;
    QPagedPaintDevice& enhed() override;
    void ny_side() override;
    void slut_job() override;
    // Ends the document and puts the file in place. Throws IoFejl when it
    // cannot be written; without any job no file is written.
    void afslut() override;
    // A job could not be started (its message has been shown): no file.
    bool mislykket() const;
    int sider() const { return sider_; }

private:
    struct Data;
    std::unique_ptr<Data> d_;
    int sider_ = 0;
};

// A picture a layout places in a box. It is held in memory by whoever drew or
// loaded it and drawn straight into the sheet; the export file its variable
// names is never read back for it.
class Sidebillede {
public:
    Sidebillede() = default;
    // A raster picture.
    explicit Sidebillede(QImage billede);
    // A drawing of these proportions that draws itself into any rectangle of
    // them; `kan_drejes`: laid on its side when that fills the box better.
    using Tegner = std::function<void(QPainter&, const QRectF&)>;
    Sidebillede(QSizeF stoerrelse, Tegner tegner, bool kan_drejes);

    bool tom() const { return stoerrelse_.isEmpty() || !tegner_; }
    QSizeF stoerrelse() const { return stoerrelse_; }
    // Fitted into the box with its proportions kept, centred.
    void tegn(QPainter& maler, const QRectF& boks) const;

private:
    QSizeF stoerrelse_;
    Tegner tegner_;
    bool kan_drejes_ = false;
};

// A drawing made for a picture of `stoerrelse` pixels (a diagram), drawn into
// the box scaled from that size.
Sidebillede skaleret_tegning(QSize stoerrelse, std::function<void(QPainter&)> tegn,
                             bool kan_drejes);

// The pictures of one graphic page, by the variables that name their export
// files: "Billede" the page's picture (plant picture or capacity curve),
// "Billede1" … "Billede4" the chosen fan, control, flow-control accessory and
// fan accessory, "Billede5" the fireplace, "Billede6" the control's wiring
// picture, "AutoCAD" the product's drawing.
struct Sidebilleder {
    Sidebillede side;
    Sidebillede rogsuger;
    Sidebillede automatik;
    Sidebillede spjaeld;
    Sidebillede tilbehor;
    Sidebillede pejs;
    Sidebillede eldiagram;
    Sidebillede tegning;
};

// The variables every graphic job defines, in this order: "Nr1" (a plain
// value) and the picture files "Billede" … "Billede6", "AutoCAD" (type 8192),
// each picture variable with its picture in memory.
struct Rapportvariabel {
    QString navn;
    QString vaerdi;
    int type = 0; // 8192: the value names a picture file
    Sidebillede billede;
};
constexpr int variabeltype_fil = 8192;
// sidefod: the value of "Nr1", the footer's project and date.
std::vector<Rapportvariabel> rapportvariabler(const QString& tegning,
                                              const Sidebilleder& billeder = {},
                                              const QString& sidefod = {});

// A graphic page's footer: the project and the date of the project data
// (today's date when none is given), in the language of the texts.
QString sidefod(const Projektdata& projekt);

// What KORVADIS.INI says about printing.
struct Rapportindstillinger {
    bool aendre = false;       // REPORT CHANGE = "YES": layout choice and editing first
    bool udskriv = true;       // REPORT PRINT = "YES"; a missing value counts as "YES"
    QString printeropsaetning; // SETUP PRINTERSETUP: "NO", "YES", "WIN" or other
};
Rapportindstillinger laes_rapportindstillinger();

// Layout files of the graphic pages.
inline const QString demo_layout = QStringLiteral("demo.lbl");
inline const QString produkt_layout = QStringLiteral("produkt.lbl");
inline const QString produkt1_layout = QStringLiteral("produkt1.lbl");

// The layout choice (title, proposed file; the chosen file or nothing when
// cancelled) and the layout editor (title, file). Without services installed
// the choice goes through vaelg_fil and nothing is edited.
using LayoutvalgTjeneste =
    std::function<std::optional<QString>(const QString& titel, const QString& layoutfil)>;
using LayoutredigeringTjeneste =
    std::function<void(const QString& titel, const QString& layoutfil)>;
void saet_layouttjenester(LayoutvalgTjeneste valg, LayoutredigeringTjeneste redigering);

// The two printer set-ups: the report layer's own (PRINTERSETUP "YES") and the
// platform's (PRINTERSETUP "WIN"). Windows install them; without them nothing
// happens.
using PrinteropsaetningTjeneste = std::function<void(bool platform)>;
void saet_printeropsaetning(PrinteropsaetningTjeneste tjeneste);
void vis_printeropsaetning(bool platform);

// Draws a layout on the painter's sheet with the variables' values; the sheet
// is the whole device (a printer's full page, a preview picture), the
// layout's A4 fitted into it.
// The elements a page leaves out: a picture box whose picture the job does
// not have, with its caption (the text just above it in its column). A layout
// drawn without any picture (the editor's preview) leaves out nothing.
std::vector<bool> tomme_billedfelter(const Layout& layout,
                                     const std::vector<Rapportvariabel>& variabler);
void tegn_layout(QPainter& maler, QPaintDevice& enhed, const Layout& layout,
                 const std::vector<Rapportvariabel>& variabler);

// A picture file of the product data as an image: bitmaps and PNG by their
// content, metafiles played by the metafile reader. A null image when it
// cannot be read; a link, a pipe, a device or a file beyond the size limit
// is no picture.
QImage laes_billedfil(const QString& filnavn);
// A picture a product table names, for a graphic page: only a plain file
// name in the working folder, in any letter case (a name with a folder or
// ".." is no picture). One that is named but cannot be read is a frame
// saying so; an empty name: no picture.
Sidebillede produktbillede_side(const QString& filnavn);

// Writes the export of a printed picture, "test.wmf", through the checked save
// path; false when it could not be written (the print goes on without it).
bool eksporter_udskriftsbillede(const QImage& billede);

// The jobs of one print command on one target. A job whose start fails shows
// the reason and ends the command: its later jobs print nothing.
class Rapportlag {
public:
    // The footer names today's date until the project is given.
    explicit Rapportlag(Udskriftsmaal& maal) : maal_(maal), sidefod_(sidefod(Projektdata{})) {}
    // Writes the export still waiting (skriv_eksport).
    ~Rapportlag();
    Rapportlag(const Rapportlag&) = delete;
    Rapportlag& operator=(const Rapportlag&) = delete;

    // A graphic page: the variables with this drawing file and these
    // pictures, the layout (chosen and edited first when CHANGE is "YES"),
    // printed when PRINT is "YES". Throws IoFejl when the layout cannot be read.
    void job(const QString& layoutfil, const QString& tegning, const QString& titel,
             const Sidebilleder& billeder = {});
    // A text page: every line in a fixed-pitch font of 10 points, a new sheet
    // at each form feed and when the sheet is full. Printed whatever PRINT says.
    void tekstside(const QStringList& linjer, const QString& titel);

    bool afbrudt() const { return afbrudt_; }
    int job_antal() const { return jobs_; }
    // The footer value of the graphic pages that follow.
    void saet_sidefod(const QString& tekst) { sidefod_ = tekst; }

    // The picture of a graphic page just printed, as "test.wmf" holds it for
    // other programs. Each such page replaces the last one's, so only the
    // last of a command is made and written: when the command ends (the
    // layer's end) or at skriv_eksport. A picture drawn for the export alone
    // is drawn only then.
    void eksport(std::function<QImage()> billede) { eksport_ = std::move(billede); }
    // Writes the waiting export now; false when it could not be written.
    bool skriv_eksport();

private:
    bool start(const QString& titel);

    Udskriftsmaal& maal_;
    std::function<QImage()> eksport_;
    QString sidefod_;
    bool afbrudt_ = false;
    int jobs_ = 0;
};

// The fixed-pitch font of printed text pages, and its size.
constexpr double tekstside_punkt = 10.0;
// Margins of a text sheet, in millimetres.
constexpr double tekstside_venstre_mm = 15.0;
constexpr double tekstside_hoejre_mm = 8.0;
constexpr double tekstside_top_mm = 15.0;
constexpr double tekstside_bund_mm = 15.0;
// The page lines that fit one sheet of the device.
int linjer_pr_ark(QPagedPaintDevice& enhed);
// The characters of a page line that fit across the sheet; a longer line goes
// on in the next printed line.
int tegn_pr_linje(QPagedPaintDevice& enhed);
// A page line as printed lines of at most `bredde` characters. A longer line
// breaks at its last blank before the limit and goes on under the start of
// the column it broke in (the text after two or more blanks, else the line's
// own indent); a word longer than the line is cut where the line ends.
QStringList ombryd_linje(const QString& linje, int bredde);

} // namespace korvadis
