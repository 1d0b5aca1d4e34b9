// The classes and materials editor: new, delete and save, with a material's
// conductivity dragged onto a layer.

#include "app/program.h"
#include "dialogs/referencetabeller.h"
#include "dialogs/rogdef.h"
#include "dialogs/vinduer/rogdef_vindue.h"
#include "dialogs/vinduer/traekliste.h"
#include "faelles/besked.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"
#include "faelles/vinduer/felter.h"
#include "gui_hjaelp.h"
#include "testhjaelp.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace korvadis {
namespace {

using test::klik;
using test::klik_post;
using test::skriv;
using test::slip;

// Opens the editor on the base fixture's program and answers its input box in place of a user.
// Each request is logged in `spurgt` and answered with `navn`, so a test can check the wording and
// choose the class name.
class RogdefVinduet : public test::MedProgram {
protected:
    void SetUp() override {
        test::MedProgram::SetUp();
        // The handler holds `this` and reads `navn` only when called. It must not be called once
        // the fixture is gone, which is why TearDown puts an empty one in its place.
        saet_inputtjeneste([this](const QString& titel, const QString& prompt,
                                  const QString& forslag) -> std::optional<QString> {
            spurgt << titel << prompt << forslag;
            return navn;
        });
        vindue = std::make_unique<RogdefVindue>(*program);
        test::vis(*vindue);
    }
    void TearDown() override { saet_inputtjeneste({}); }

    template <class T = Talfelt> T* find(const char* navn) { return test::find<T>(*vindue, navn); }
    // The materials list's own drag data for the material in row `raekke`.
    std::unique_ptr<QMimeData> traek_materiale(int raekke) {
        // The click makes the row current, and the current index is what the model packs into the
        // drag data. The caller owns the result and must keep it alive through the drop, since
        // `slip` gets only a raw pointer.
        auto* liste = find<Traekliste>("materialeliste");
        klik_post(liste, raekke);
        return std::unique_ptr<QMimeData>(liste->model()->mimeData({liste->currentIndex()}));
    }
    QStringList klasselinjer() const {
        // Reads the file rather than the program's tables, so it shows what Gem has written.
        // Skipping empty parts keeps a closing line break from counting as a class.
        return QString::fromLatin1(mappe.laes(QStringLiteral("matr1.txt")))
            .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    QString navn = QStringLiteral("Letbeton 25");
    QStringList spurgt;
    std::unique_ptr<RogdefVindue> vindue;
};

TEST_F(RogdefVinduet, NyKlasseMedTraektMaterialeGemmesOgSlettes) {
    EXPECT_EQ(vindue->windowTitle(), QStringLiteral("Klasser og materialer"));
    EXPECT_EQ(find<QPushButton>("Ny")->text(), QStringLiteral("Ny"));
    EXPECT_EQ(find<QPushButton>("Slet")->text(), QStringLiteral("Slet"));
    auto* klasse = find<Valgfelt>("klasse");
    // Serves as count and as index: with 5 classes before, the new one lands at index 5 and the
    // count becomes 6.
    const int foer = klasse->count();
    ASSERT_GT(foer, 0);
    const QStringList foer_linjer = klasselinjer();

    klik(find<QPushButton>("Ny"));
    EXPECT_EQ(spurgt, (QStringList{QStringLiteral("Klasseinddatering"),
                                   QStringLiteral("Indtast klassenavn"), QStringLiteral("NY")}));
    ASSERT_EQ(klasse->count(), foer + 1);
    EXPECT_EQ(klasse->currentIndex(), foer);
    EXPECT_EQ(klasse->currentText(), navn);
    for (const char* felt : {"d1n", "d2n", "d3n", "d4n", "l2n", "l3n", "l4n"}) {
        EXPECT_EQ(find(felt)->text(), QStringLiteral("0")) << felt;
    }

    skriv(find("d1n"), QStringLiteral("0.2"));
    skriv(find("d2n"), QStringLiteral("0.25"));
    // Lightweight concrete, 0.45 W/m/K, dragged onto the first layer.
    auto data = traek_materiale(7);
    EXPECT_TRUE(slip(find("l2n"), data.get()));
    EXPECT_EQ(find("l2n")->text(), QStringLiteral("0.45"));
    // R = 0.1 ln(1.25) / 0.45 = 0.0496
    EXPECT_EQ(find<QLineEdit>("isolans")->text(), QStringLiteral("0.05"));
    // The reciprocal is taken before rounding: 1 / 0.04959 gives 20.17, whereas 1 / 0.05 would
    // give 20.00.
    EXPECT_EQ(find<QLineEdit>("risolans")->text(), QStringLiteral("20.17"));

    klik(find<QPushButton>("Gem"));
    QStringList linjer = klasselinjer();
    ASSERT_EQ(linjer.size(), foer_linjer.size() + 1);
    const QStringList felter = linjer.last().split(QLatin1Char('\t'));
    ASSERT_EQ(felter.size(), 10);
    // The tenth field is only counted, not compared. The resistance is stored as shown, 0.05,
    // without the decimals behind it.
    EXPECT_EQ(felter.mid(0, 9),
              (QStringList{navn, "0.2", "0.25", "0.45", "0", "0", "0", "0", "0.05"}));
    // "Gem" says it worked, and the pipe dialogs list the new class at once,
    // their chosen classes kept.
    EXPECT_EQ(find<QLabel>("status")->text(),
              QStringLiteral("Klasser gemt i matr1.txt: %1.").arg(foer + 1));
    EXPECT_TRUE(program->sag.rogror.klasse.poster.contains(navn));
    EXPECT_TRUE(program->sag.skorstenen.klasse.poster.contains(navn));

    // The new class is still the current one, so this deletes it and no other. The file is
    // compared only after the next Gem.
    klik(find<QPushButton>("Slet"));
    EXPECT_EQ(klasse->count(), foer);
    EXPECT_EQ(klasse->currentIndex(), foer - 1); // the new last class
    klik(find<QPushButton>("Gem"));
    EXPECT_EQ(klasselinjer().size(), foer_linjer.size());
    EXPECT_FALSE(mappe.laes(QStringLiteral("matr1.txt")).contains(til_1252(navn)));
    EXPECT_TRUE(beskeder.beskeder.empty());
}

TEST_F(RogdefVinduet, LedningsfelterneTagerKunMaterialer) {
    const QString foer = find("l3n")->text();
    // Plain text, or a list that is not the materials list, is refused.
    QMimeData tekst;
    // The text is a usable conductivity, so the refusal rests on the kind of data and not on its
    // value.
    tekst.setText(QStringLiteral("0.45"));
    EXPECT_FALSE(slip(find("l3n"), &tekst));
    std::unique_ptr<QMimeData> andet(Traekliste::traekdata(QStringLiteral("mulige"), "x"));
    EXPECT_FALSE(slip(find("l3n"), andet.get()));
    EXPECT_EQ(find("l3n")->text(), foer);
    // The diameters take nothing at all.
    EXPECT_FALSE(find("d2n")->acceptDrops());
    auto data = traek_materiale(0);
    EXPECT_TRUE(slip(find("l3n"), data.get()));
    EXPECT_EQ(find("l3n")->text(), QStringLiteral("0.040"));
    // The drop reaches the chosen class's record at once, with no Gem, and keeps the material's
    // text with its last zero.
    EXPECT_EQ(program->materialer->opbygninger[program->materialer->klasse.valgt].l3,
              QStringLiteral("0.040"));
}

TEST_F(RogdefVinduet, NyAfbrudtHedderNew) {
    navn = QStringLiteral("NY"); // what the input box gives back when cancelled
    // An empty optional stands for Cancel. The class is made all the same and takes the suggested
    // text NY as its name.
    saet_inputtjeneste(
        [](const QString&, const QString&, const QString&) { return std::optional<QString>(); });
    auto* klasse = find<Valgfelt>("klasse");
    const int foer = klasse->count();
    klik(find<QPushButton>("Ny"));
    ASSERT_EQ(klasse->count(), foer + 1);
    EXPECT_EQ(klasse->currentText(), QStringLiteral("NY"));
    EXPECT_EQ(find<QLineEdit>("isolans")->text(), QStringLiteral("0.00"));
    // With no layers the resistance is 0, which has no reciprocal; the field then shows a plain 0.
    EXPECT_EQ(find<QLineEdit>("risolans")->text(), QStringLiteral("0"));
}

} // namespace
} // namespace korvadis
