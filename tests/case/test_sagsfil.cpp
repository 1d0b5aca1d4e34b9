#include "app/sagskommandoer.h"
#include "case/sagsfil.h"

#include "app/program.h"
#include "calc/beregning.h"
#include "calc/testanlaeg.h"
#include "dialogs/referencetabeller.h"
#include "faelles/besked.h"
#include "faelles/fejl.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"
#include "fans/produktvalg.h"
#include "fans/valgkommando.h"
#include "testhjaelp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>
#include <vector>

using namespace korvadis;
using korvadis::test::BeskedOptager;
using korvadis::test::MidlertidigMappe;

namespace {

QStringList liste(std::initializer_list<const char*> poster) {
    QStringList l;
    for (const char* p : poster) {
        l << QString::fromUtf8(p);
    }
    return l;
}

// The choice lists as the reference tables would fill them, nothing selected.
Sag med_lister(Sag sag) {
    const QStringList former = liste({"Cirkulær", "Kvadratisk", "Rektangulær"});
    sag.braendsel.liste1.poster = liste({"Koks", "Fyringsolie", "Naturgas"});
    sag.rogvarmegiver.formen.poster = former;
    sag.pejsen.formen.poster = former;
    sag.forudsat.placering.poster = liste({"Inde", "Ude", "Tag"});
    return sag;
}

// A case in which nearly every member differs from a new case's; the golden
// file tests/case/data/eksempel.sag holds it.
Sag eksempel() {
    Sag s = med_lister(Sag{});
    s.braendsel.liste1.valgt = 1;
    Rogvarmegiver& k = s.rogvarmegiver;
    k.varmeeffekt = "24";
    k.vgrad = "91.5";
    k.indfyret_effekt = "26.2";
    k.co2_indhold = "12.1";
    k.massestrom = "0.01234";
    k.undertryk = "18.3";
    k.roggastemp = "160";
    k.formen.valgt = 2;
    k.a_maal = "0.15";
    k.b_maal = "0.12";
    k.dp_forbraendingsluft = "4.0";
    k.forelobig_diameter = "0.118";
    k.din02 = false;
    k.din04 = false;
    for (int p = 0; p < 2; ++p) {
        Sektionsdialog& d = p == 0 ? s.rogror : s.skorstenen;
        for (int i = 0; i < 4; ++i) {
            if (p == 1 && i == 3) {
                continue; // never stored
            }
            Sektion& x = d.sektion[i];
            x.laengde = QStringLiteral("%1.%2").arg(p + 1).arg(i + 1);
            x.hojde = QStringLiteral("0.%1").arg(i + 5);
            x.andel_i_fri = i % 2;
            x.a_maal = QStringLiteral("0.1%1").arg(i);
            x.b_maal = QStringLiteral("0.2%1").arg(i);
            x.omg_temp = QString::number(10 + i);
            x.zeta = QStringLiteral("%1.50").arg(i);
            x.formen = i % 3;
            x.klasse = i;
            x.ruhed = p;
            x.tykkelse = i;
            x.isolans = 3 - i;
            x.zetafilnavn = QStringLiteral("rør%1%2.zet").arg(p).arg(i);
            x.zone = (i + p) % 4;
        }
    }
    En13384data& e = s.en13384;
    e.drift = 1;
    e.vind = 2;
    e.qn_min = "8";
    e.massestrom_min = "0.00411";
    e.roggastemp_min = "105";
    e.co2_min = "7.5";
    e.pw_min = "9";
    e.pb_min = "3.5";
    e.pw_max = "30";
    e.tl_p = "12";
    e.tl_t = "-18";
    e.tuo_t = "-5";
    e.luftkanal = 1;
    e.kanal_laengde = "3.2";
    e.kanal_diameter = "0.1";
    e.kanal_ruhed = "2";
    e.kanal_zeta = "2.3";
    e.tagsvar = {true, false, false, true, false, true};
    e.taghaeldning = "35";
    s.produktvalgsprogram.grundlag = 1;
    Udmundingsdata& u = s.udmunding;
    u.regelsaet = regler_tyskland;
    u.taghaeldning = "38";
    u.over_kip = "-0.25";
    u.afstand_kip = "1.2";
    u.afstand_tagfod = "4.8";
    u.over_tagflade = "1.1";
    u.afstand_tagflade = "2.05";
    u.over_terraen = "9.5";
    u.tilstand = aftraek_vaesentligt_aendret;
    u.dato = "2023-04-17";
    u.tilladt_foer_2022 = true;
    u.land = 8;
    u.bloedt_tag = true;
    u.vdi_afvigelse = true;
    u.indfyret = "11.5";
    u.ydelse = "9.8";
    u.aabninger[0] = {"3.5", "-1.4"};
    u.aabninger[2] = {"12", "0.3"};
    Forudsat& f = s.forudsat;
    f.geohojde = "120";
    f.udetemp = "-12";
    f.omgtemp = "20";
    f.omgtemp_munding = "-5";
    f.gaskonst = "287";
    f.sh = "0.6";
    f.se = "1.5";
    f.forhold_luft_roggas = "0.95";
    f.din02 = false;
    f.din05 = false;
    f.din07 = false;
    f.placering.valgt = 2;
    s.braendselsgruppe = 1;
    s.varmegiverart = pejs;
    Pejsen& j = s.pejsen;
    j.billedvaelger = 3;
    j.h_maal = "0.6";
    j.a_maal = "0.8";
    j.b_maal = "0.4";
    j.c_maal = "0.3";
    j.areal = "0.72";
    j.massestrom = "0.12000";
    j.pw = "12.5";
    j.trog = "80";
    j.hastighed = "0.13889";
    j.formen.valgt = 0;
    j.a_maal_stuts = "0.2";
    j.b_maal_stuts = "0.2";
    j.dp_forbraendingsluft = "4";
    j.volumenstrom = "362.11";
    j.din01 = false;
    j.din02 = false;
    j.co2_indhold = "1.0";
    Produktfelter& v = s.produktvalgsprogram;
    v.temperatur = "143.2";
    v.mstrom = "310.5";
    v.trykbehov = "7.5";
    v.varmegiver = {liste({"Kedel", "Pejs"}), 1};
    v.braendsel = {liste({"Olie", "Gas", "Fast"}), 0};
    v.flowkontrol = {liste({"Ingen", "Spjæld"}), 1};
    v.tryktabspjaeld = "20";
    v.rogsugertype = {liste({"RS 1", "RS 2", "RS 3"}), 2};
    v.flangediameter = {liste({"125", "150", "180"}), 1};
    v.braendertype = {liste({"Blæse", "Atmosfærisk"}), 0};
    s.projektdata = {QStringLiteral("Villa Ærø, skorsten 2°"), "KJ", "12.03.1998"};
    return s;
}

// Every tick the other way round.
Sag omvendte_kryds(Sag s) {
    for (bool* b : {&s.rogvarmegiver.din01, &s.rogvarmegiver.din02, &s.rogvarmegiver.din03,
                    &s.rogvarmegiver.din04, &s.rogvarmegiver.din06, &s.forudsat.din01,
                    &s.forudsat.din02, &s.forudsat.din03, &s.forudsat.din04, &s.forudsat.din05,
                    &s.forudsat.din06, &s.forudsat.din07, &s.pejsen.din01, &s.pejsen.din02,
                    &s.pejsen.din03, &s.pejsen.din04, &s.pejsen.din05}) {
        *b = !*b;
    }
    return s;
}

QString str(const QString& s) {
    return s;
}
QString str(int v) {
    return QString::number(v);
}
QString str(bool b) {
    return b ? QStringLiteral("ja") : QStringLiteral("nej");
}
QString str(const Valgliste& l) {
    return QString::number(l.valgt);
}

#define M(x) (QStringLiteral(#x "=") + str(s.x))

// Every member that the case file holds, apart from the product block (which
// is loaded into the remembered product selection), as "name=value".
QStringList filmedlemmer(const Sag& s) {
    QStringList m{M(braendsel.liste1),
                  M(rogvarmegiver.varmeeffekt),
                  M(rogvarmegiver.vgrad),
                  M(rogvarmegiver.indfyret_effekt),
                  M(rogvarmegiver.co2_indhold),
                  M(rogvarmegiver.massestrom),
                  M(rogvarmegiver.undertryk),
                  M(rogvarmegiver.roggastemp),
                  M(rogvarmegiver.formen),
                  M(rogvarmegiver.a_maal),
                  M(rogvarmegiver.b_maal),
                  M(rogvarmegiver.dp_forbraendingsluft),
                  M(rogvarmegiver.forelobig_diameter),
                  M(rogvarmegiver.din01),
                  M(rogvarmegiver.din02),
                  M(rogvarmegiver.din03),
                  M(rogvarmegiver.din04),
                  M(rogvarmegiver.din06),
                  M(forudsat.placering),
                  M(forudsat.geohojde),
                  M(forudsat.udetemp),
                  M(forudsat.omgtemp),
                  M(forudsat.omgtemp_munding),
                  M(forudsat.gaskonst),
                  M(forudsat.sh),
                  M(forudsat.se),
                  M(forudsat.forhold_luft_roggas),
                  M(forudsat.din01),
                  M(forudsat.din02),
                  M(forudsat.din03),
                  M(forudsat.din04),
                  M(forudsat.din05),
                  M(forudsat.din06),
                  M(forudsat.din07),
                  M(braendselsgruppe),
                  M(varmegiverart),
                  M(pejsen.billedvaelger),
                  M(pejsen.h_maal),
                  M(pejsen.a_maal),
                  M(pejsen.b_maal),
                  M(pejsen.c_maal),
                  M(pejsen.areal),
                  M(pejsen.co2_indhold),
                  M(pejsen.massestrom),
                  M(pejsen.pw),
                  M(pejsen.trog),
                  M(pejsen.hastighed),
                  M(pejsen.volumenstrom),
                  M(pejsen.formen),
                  M(pejsen.a_maal_stuts),
                  M(pejsen.b_maal_stuts),
                  M(pejsen.dp_forbraendingsluft),
                  M(pejsen.din01),
                  M(pejsen.din02),
                  M(pejsen.din03),
                  M(pejsen.din04),
                  M(pejsen.din05),
                  M(projektdata.projekt),
                  M(projektdata.initialer),
                  M(projektdata.dato),
                  M(en13384.drift),
                  M(en13384.vind),
                  M(en13384.qn_min),
                  M(en13384.massestrom_min),
                  M(en13384.roggastemp_min),
                  M(en13384.co2_min),
                  M(en13384.pw_min),
                  M(en13384.pb_min),
                  M(en13384.pw_max),
                  M(en13384.tl_p),
                  M(en13384.tl_t),
                  M(en13384.tuo_t),
                  M(en13384.luftkanal),
                  M(en13384.kanal_laengde),
                  M(en13384.kanal_diameter),
                  M(en13384.kanal_ruhed),
                  M(en13384.kanal_zeta),
                  M(en13384.taghaeldning),
                  M(produktvalgsprogram.grundlag),
                  M(udmunding.regelsaet),
                  M(udmunding.taghaeldning),
                  M(udmunding.over_kip),
                  M(udmunding.afstand_kip),
                  M(udmunding.afstand_tagfod),
                  M(udmunding.over_tagflade),
                  M(udmunding.afstand_tagflade),
                  M(udmunding.over_terraen),
                  M(udmunding.tilstand),
                  M(udmunding.dato),
                  M(udmunding.tilladt_foer_2022),
                  M(udmunding.land),
                  M(udmunding.bloedt_tag),
                  M(udmunding.vdi_afvigelse),
                  M(udmunding.indfyret),
                  M(udmunding.ydelse)};
    for (const Udmundingsaabning& a : s.udmunding.aabninger) {
        m << QStringLiteral("aabning=%1/%2").arg(a.afstand, a.overkant);
    }
    for (const bool svar : s.en13384.tagsvar) {
        m << QStringLiteral("tagsvar=") + str(svar);
    }
    for (int p = 0; p < 2; ++p) {
        const Sektionsdialog& d = p == 0 ? s.rogror : s.skorstenen;
        for (int i = 0; i < 4; ++i) {
            const Sektion& x = d.sektion[i];
            const QString f =
                QStringLiteral("%1.sektion[%2].").arg(p == 0 ? "rogror" : "skorstenen").arg(i);
            m << f + "laengde=" + x.laengde << f + "hojde=" + x.hojde
              << f + "andel_i_fri=" + str(x.andel_i_fri) << f + "a_maal=" + x.a_maal
              << f + "b_maal=" + x.b_maal << f + "omg_temp=" + x.omg_temp << f + "zeta=" + x.zeta
              << f + "formen=" + str(x.formen) << f + "klasse=" + str(x.klasse)
              << f + "ruhed=" + str(x.ruhed) << f + "tykkelse=" + str(x.tykkelse)
              << f + "isolans=" + str(x.isolans) << f + "zetafilnavn=" + x.zetafilnavn
              << f + "zone=" + str(x.zone);
        }
    }
    return m;
}

QStringList husket(const HusketProduktvalg& h) {
    return {str(h.varmegiver),   str(h.braendsel),           str(h.aftraek),
            str(h.flowkontrol),  str(h.flowkontroltilbehor), str(h.tryktabspjaeld),
            str(h.rogsugertype), str(h.rogsugertilbehor),    str(h.flangediameter),
            str(h.braendertype), str(h.automatiktype)};
}

// What loading a case saved from s remembers of its product dialog.
QStringList husket_efter(const Sag& s) {
    const Produktfelter& v = s.produktvalgsprogram;
    return {
        str(v.varmegiver),   str(v.braendsel),           str(v.aftraek),
        str(v.flowkontrol),  str(v.flowkontroltilbehor), str(tekst_til_heltal(v.tryktabspjaeld)),
        str(v.rogsugertype), str(v.rogsugertilbehor),    str(v.flangediameter),
        str(v.braendertype), str(v.automatiktype)};
}

Sag indlaest(const QString& fil, Sag maal) {
    Sagsreaktioner ingen;
    laes_sagsfil(fil, maal, ingen);
    return maal;
}

// The lines of the example case, changed by the caller, written to "t.sag".
// The first antal lines of a file of the present layout. Cut to the first
// version's 55 lines it is read as that layout, whose lines 48 to 55 hold the
// design values: they are put there, as that version saved them, so that the
// file is one such a version wrote and not section lines read as design values.
QStringList afkortet(const QStringList& l, int antal) {
    QStringList kort = l.mid(0, antal);
    if (antal == gammel_sagsfil_antal_linjer) {
        for (int i = 0; i < 8; ++i) {
            kort[47 + i] = l[119 + i];
        }
    }
    return kort;
}

void skriv_aendret(const MidlertidigMappe& mappe, const std::function<void(QStringList&)>& aendr) {
    QStringList l = sagsfil_linjer(eksempel());
    aendr(l);
    mappe.skriv_linjer("t.sag", l);
}

// Records the reactions, each with the tick states of its dialog at the time.
class Optager : public Sagsreaktioner {
public:
    explicit Optager(const Sag& sag) : sag_(sag) {}
    void rogvarmegiver_din_klik(int nr) override {
        const Rogvarmegiver& k = sag_.rogvarmegiver;
        log << QStringLiteral("kedel %1 %2")
                   .arg(nr)
                   .arg(tilstand({k.din01, k.din02, k.din03, k.din04, k.din06}));
    }
    void forudsat_din_klik(int nr) override {
        const Forudsat& f = sag_.forudsat;
        log << QStringLiteral("forudsat %1 %2 placering %3")
                   .arg(nr)
                   .arg(tilstand({f.din01, f.din02, f.din03, f.din04, f.din05, f.din06, f.din07}))
                   .arg(f.placering.valgt);
    }
    void pejsen_din_klik(int nr) override {
        const Pejsen& p = sag_.pejsen;
        log << QStringLiteral("pejs %1 %2")
                   .arg(nr)
                   .arg(tilstand({p.din01, p.din02, p.din03, p.din04, p.din05}));
    }
    void billedvaelger_aendret() override {
        log << QStringLiteral("billede %1").arg(sag_.pejsen.billedvaelger);
    }
    QStringList log;

private:
    static QString tilstand(std::initializer_list<bool> b) {
        QString t;
        for (bool x : b) {
            t += x ? u'X' : u'-';
        }
        return t;
    }
    const Sag& sag_;
};

// The file dialog: records what it was asked and answers with `svar` (a name
// relative to the folder current while it is shown) or cancels.
class FilOptager {
public:
    FilOptager() {
        saet_filtjeneste([this](const FilDialog& d) -> std::optional<QString> {
            dialoger.push_back(d);
            mappe_imens = QDir::currentPath();
            return svar;
        });
    }
    ~FilOptager() { saet_filtjeneste({}); }
    FilOptager(const FilOptager&) = delete;
    FilOptager& operator=(const FilOptager&) = delete;

    std::vector<FilDialog> dialoger;
    std::optional<QString> svar;
    QString mappe_imens;
};

QString kilde(const char* navn) {
    return QStringLiteral(KORVADIS_SOURCE_DIR "/tests/case/data/") + QString::fromUtf8(navn);
}

} // namespace

TEST(Sagsfil, NySagGiver184LinjerDeFemFoersteTomme) {
    const QStringList l = sagsfil_linjer(Sag{});
    ASSERT_EQ(l.size(), sagsfil_antal_linjer);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(l[i].isEmpty()) << i + 1;
    }
    EXPECT_EQ(l[5], "-1");    // no fuel list yet
    EXPECT_EQ(l[18], "TRUE"); // every box ticked
    EXPECT_EQ(l[135], "0");   // varmegiverart
    EXPECT_EQ(l[176], "0");   // no flange selected
    EXPECT_EQ(l[182], "-1");  // placement
    EXPECT_EQ(l[183], "1");   // fireplace CO2
}

// Each case saved and loaded into each other one: every member comes back.
TEST(Sagsfil, GemOgHentGiverHverMedlemTilbage) {
    const std::vector<std::pair<const char*, Sag>> sager{
        {"ny", Sag{}}, {"eksempel", eksempel()}, {"omvendt", omvendte_kryds(eksempel())}};
    MidlertidigMappe mappe;
    for (const auto& [navn, fra] : sager) {
        skriv_sagsfil("s.sag", fra);
        EXPECT_EQ(laes_alle_linjer("s.sag").size(), sagsfil_antal_linjer);
        for (const auto& [maalnavn, maal] : sager) {
            if (&fra == &maal) {
                continue;
            }
            const Sag ind = indlaest("s.sag", med_lister(maal));
            EXPECT_EQ(filmedlemmer(ind), filmedlemmer(fra)) << navn << " into " << maalnavn;
            EXPECT_EQ(husket(ind.husket_produktvalg), husket_efter(fra))
                << navn << " into " << maalnavn;
        }
    }
}

// The layout pinned by a file made apart from the writer; compared by bytes
// and length. KORVADIS_OPDATER_GOLDEN=1 rewrites it (review the diff).
TEST(Sagsfil, EksempelfilByteForByte) {
    MidlertidigMappe mappe;
    skriv_sagsfil("ud.sag", eksempel());
    const QByteArray skrevet = mappe.laes("ud.sag");
    if (qEnvironmentVariableIntValue("KORVADIS_OPDATER_GOLDEN") == 1) {
        QFile f(kilde("eksempel.sag"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(skrevet);
    }
    QFile f(kilde("eksempel.sag"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray golden = f.readAll();
    EXPECT_EQ(skrevet.size(), golden.size());
    EXPECT_TRUE(skrevet == golden);
    EXPECT_TRUE(golden.contains("\r\nVilla \xC6r\xF8, skorsten 2\xB0\r\n"));

    const Sag ind = indlaest(kilde("eksempel.sag"), med_lister(Sag{}));
    EXPECT_EQ(filmedlemmer(ind), filmedlemmer(eksempel()));
}

TEST(Sagsfil, KrydsTagerKunTRUEOgFALSE) {
    struct {
        const char* linje;
        bool foer;
        bool efter;
    } tilfaelde[] = {
        {"TRUE", false, true}, {"FALSE", true, false}, {"true", false, false},
        {"false", true, true}, {"True", false, false}, {"TRUE ", false, false},
        {"", true, true},      {"1", false, false},
    };
    MidlertidigMappe mappe;
    for (const auto& t : tilfaelde) {
        skriv_aendret(mappe, [&](QStringList& l) { l[18] = t.linje; }); // rogvarmegiver.din01
        Sag maal = med_lister(Sag{});
        maal.rogvarmegiver.din01 = t.foer;
        EXPECT_EQ(indlaest("t.sag", maal).rogvarmegiver.din01, t.efter) << t.linje;
    }
}

TEST(Sagsfil, VarmegiverartOgBraendselsgruppeKunNulTilTo) {
    struct {
        const char* linje;
        bool taget; // else the new case's value
    } tilfaelde[] = {{"0", true}, {"2", true}, {"3", false}, {"-1", false}, {" 2 ", true}};
    MidlertidigMappe mappe;
    const Sag ny = med_lister(Sag{});
    for (const auto& t : tilfaelde) {
        skriv_aendret(mappe, [&](QStringList& l) {
            l[134] = t.linje;
            l[135] = t.linje;
        });
        const Sag ind = indlaest("t.sag", ny);
        const int v = QString::fromLatin1(t.linje).trimmed().toInt();
        EXPECT_EQ(ind.braendselsgruppe, t.taget ? v : ny.braendselsgruppe) << t.linje;
        EXPECT_EQ(ind.varmegiverart, t.taget ? v : ny.varmegiverart) << t.linje;
    }
}

// Files cut after n lines, read into a new case: how far each block came.
TEST(Sagsfil, KorteFilerLaesesTilDeresEnde) {
    const Sag fuld = eksempel();
    const Sag ny = med_lister(Sag{});
    struct {
        int linjer;
        bool fire_sektioner; // sections 2 to 4 of the flue pipe
        bool skorsten1;      // chimney section 1 complete
        bool forudsat;       // the design texts
        bool zetafilnavne;
        bool produkt; // remembered product selection and project data
        bool placering;
        bool co2;
    } tilfaelde[] = {
        {183, true, true, true, true, true, true, false},
        {182, true, true, true, true, true, false, false},
        {160, true, true, true, false, false, false, false},
        {156, true, true, true, false, false, false, false},
        {164, true, true, true, true, false, false, false},
        {133, true, true, true, false, false, false, false},
        {100, true, true, false, false, false, false, false},
        {60, false, false, false, false, false, false, false},
    };
    MidlertidigMappe mappe;
    for (const auto& t : tilfaelde) {
        skriv_aendret(mappe, [&](QStringList& l) { l = l.mid(0, t.linjer); });
        const Sag ind = indlaest("t.sag", ny);
        const auto som = [&](bool taget) -> const Sag& { return taget ? fuld : ny; };
        EXPECT_EQ(ind.rogvarmegiver.vgrad, fuld.rogvarmegiver.vgrad) << t.linjer;
        EXPECT_EQ(ind.rogror.sektion[3].isolans, som(t.fire_sektioner).rogror.sektion[3].isolans)
            << t.linjer;
        EXPECT_EQ(ind.skorstenen.sektion[0].isolans, som(t.skorsten1).skorstenen.sektion[0].isolans)
            << t.linjer;
        EXPECT_EQ(ind.forudsat.forhold_luft_roggas, som(t.forudsat).forudsat.forhold_luft_roggas)
            << t.linjer;
        EXPECT_EQ(ind.skorstenen.sektion[2].zetafilnavn,
                  som(t.zetafilnavne).skorstenen.sektion[2].zetafilnavn)
            << t.linjer;
        EXPECT_EQ(husket(ind.husket_produktvalg),
                  t.produkt ? husket_efter(fuld) : husket(ny.husket_produktvalg))
            << t.linjer;
        EXPECT_EQ(ind.projektdata.dato, som(t.produkt).projektdata.dato) << t.linjer;
        EXPECT_EQ(ind.forudsat.placering.valgt, som(t.placering).forudsat.placering.valgt)
            << t.linjer;
        EXPECT_EQ(ind.pejsen.co2_indhold, som(t.co2).pejsen.co2_indhold) << t.linjer;
    }
}

TEST(Sagsfil, FilPaa156LinjerRoererIkkeProduktvalgEllerProjekt) {
    MidlertidigMappe mappe;
    skriv_aendret(mappe, [](QStringList& l) { l = l.mid(0, 156); });
    const Sag ind = indlaest("t.sag", med_lister(Sag{}));
    // The new case's: nothing remembered, no project.
    EXPECT_EQ(husket(ind.husket_produktvalg), husket(HusketProduktvalg{}));
    EXPECT_TRUE(ind.projektdata.projekt.isEmpty());
    EXPECT_EQ(ind.pejsen.din05, eksempel().pejsen.din05);
}

// Fault mended: a case saved after loading, before the fan selection had been
// opened, lost its selection (the lists are filled only when the dialog
// replays it). Until then the remembered selection is what the file gets,
// line for line as it was read: choices, damper loss and flange text.
TEST(Sagsfil, GemtFoerProduktvalgetAabnesBeholderValget) {
    MidlertidigMappe mappe;
    Sag fra = eksempel();
    fra.produktvalgsprogram.tryktabspjaeld = "12";
    skriv_sagsfil("a.sag", fra);
    const Sag ind = indlaest("a.sag", med_lister(Sag{}));
    ASSERT_TRUE(ind.husket_produktvalg.venter());
    skriv_sagsfil("b.sag", ind);
    const QStringList a = laes_alle_linjer("a.sag");
    const QStringList b = laes_alle_linjer("b.sag");
    ASSERT_EQ(a.size(), b.size());
    // The operating point (165-167) is the calculation's and follows it.
    EXPECT_EQ(b.mid(167, 12), a.mid(167, 12));
    EXPECT_EQ(b[172], "12");
    EXPECT_EQ(b[176], "150");
    // Once the dialog has replayed it, its lists are the selection again.
    Sag afspillet = ind;
    afspillet.husket_produktvalg = HusketProduktvalg{};
    EXPECT_EQ(sagsfil_linjer(afspillet)[167], "-1");
}

// The product block ends quietly at the first line that is not what it holds.
TEST(Sagsfil, ProduktblokStopperVedLinjeDerIkkeErEtTal) {
    struct {
        int linje;
        const char* tekst;
        int taget; // remembered members taken before the block ended
    } tilfaelde[] = {
        {173, "20.5", 5}, {166, "abc", 0},  {165, "", 0},
        {170, "x", 2},    {177, "Ø150", 9}, {179, "1.5", 10},
    };
    const QStringList fra = husket_efter(eksempel());
    MidlertidigMappe mappe;
    for (const auto& t : tilfaelde) {
        BeskedOptager beskeder;
        skriv_aendret(mappe, [&](QStringList& l) { l[t.linje - 1] = QString::fromUtf8(t.tekst); });
        const Sag maal = med_lister(Sag{});
        const Sag ind = indlaest("t.sag", maal);
        QStringList ventet = husket(maal.husket_produktvalg);
        for (int i = 0; i < t.taget; ++i) {
            ventet[i] = fra[i];
        }
        EXPECT_EQ(husket(ind.husket_produktvalg), ventet) << t.linje;
        EXPECT_EQ(ind.projektdata.dato, maal.projektdata.dato) << t.linje;
        EXPECT_TRUE(beskeder.beskeder.empty());
        // The lines after the block are no part of it.
        EXPECT_EQ(ind.forudsat.placering.valgt, 2) << t.linje;
    }
}

TEST(Sagsfil, FilPaa55LinjerHarEnSektionPerRor) {
    const Sag fra = eksempel();
    QStringList l = sagsfil_linjer(fra).mid(0, 35); // lines 1-23, flue pipe section 1
    l << sagsfil_linjer(fra).mid(71, 12);           // chimney section 1
    l << sagsfil_linjer(fra).mid(119, 8);           // design texts
    ASSERT_EQ(l.size(), gammel_sagsfil_antal_linjer);
    MidlertidigMappe mappe;
    mappe.skriv_linjer("gammel.sag", l);
    const Sag maal = med_lister(Sag{});
    const Sag ind = indlaest("gammel.sag", maal);
    EXPECT_EQ(ind.rogvarmegiver.din04, fra.rogvarmegiver.din04);
    EXPECT_EQ(ind.rogror.sektion[0].isolans, fra.rogror.sektion[0].isolans);
    EXPECT_EQ(ind.rogror.sektion[0].laengde, fra.rogror.sektion[0].laengde);
    EXPECT_EQ(ind.skorstenen.sektion[0].laengde, fra.skorstenen.sektion[0].laengde);
    EXPECT_EQ(ind.skorstenen.sektion[0].isolans, fra.skorstenen.sektion[0].isolans);
    // What the first version did not have is the new case's.
    EXPECT_TRUE(ind.rogror.sektion[1].tom());
    EXPECT_TRUE(ind.skorstenen.sektion[3].tom());
    EXPECT_EQ(ind.en13384.drift, maal.en13384.drift);
    EXPECT_EQ(ind.pejsen.trog, maal.pejsen.trog);
    EXPECT_EQ(ind.forudsat.geohojde, fra.forudsat.geohojde);
    EXPECT_EQ(ind.forudsat.forhold_luft_roggas, fra.forudsat.forhold_luft_roggas);
    EXPECT_TRUE(ind.forudsat.din01);
    EXPECT_EQ(ind.varmegiverart, maal.varmegiverart);

    // Shorter still it holds no case: refused, nothing taken.
    mappe.skriv_linjer("kort.sag", l.mid(0, 39));
    Sag kort = maal;
    Sagsreaktioner ingen;
    EXPECT_THROW(laes_sagsfil("kort.sag", kort, ingen), UgyldigSagsfil);
    EXPECT_EQ(sagsfil_linjer(kort), sagsfil_linjer(maal));
}

// Mended: a decimal comma lost its comma to the filter (140,5 became 1405 °C),
// and a section's 2,0 read as 0, dropping the section without a word. A comma
// in a number is now taken as the point, as typing it does; free texts keep it.
TEST(Sagsfil, KommaITalLaesesSomPunktumFritekstUroert) {
    MidlertidigMappe mappe;
    const QString lang(300, u'7');
    skriv_aendret(mappe, [&](QStringList& l) {
        l[6] = "12,5";          // rogvarmegiver.varmeeffekt
        l[12] = "140,5";        // rogvarmegiver.roggastemp
        l[119] = "1 2 0m";      // forudsat.geohojde: the filter still takes what spoils it
        l[23] = "2,5";          // flue pipe section 1: laengde
        l[72 + 12 - 1] = "2,0"; // chimney section 2: laengde
        l[179] = "12,5";        // projektdata.projekt
        l[180] = lang;          // projektdata.initialer
    });
    const Sag ind = indlaest("t.sag", med_lister(Sag{}));
    EXPECT_EQ(ind.rogvarmegiver.varmeeffekt, "12.5");
    EXPECT_EQ(ind.rogvarmegiver.roggastemp, "140.5");
    EXPECT_EQ(ind.forudsat.geohojde, "120");
    EXPECT_EQ(ind.rogror.sektion[0].laengde, "2.5");
    EXPECT_EQ(ind.skorstenen.sektion[1].laengde, "2.0");
    EXPECT_EQ(ind.projektdata.projekt, "12,5");
    EXPECT_EQ(ind.projektdata.initialer, QString(255, u'7'));
}

// Mended: a position beyond its list, or below -1, became "nothing selected"
// and was calculated with 0 or -1. It is now a read failure like a line that
// is no whole number, naming the line and the list's range; -1 still loads as
// nothing selected.
TEST(Sagsfil, IndeksUdenForListenErIoFejl) {
    Sag lister = med_lister(Sag{});
    for (Sektionsdialog* d : {&lister.rogror, &lister.skorstenen}) {
        d->andel_i_fri.poster = liste({"Inde", "Ude"});
        d->isolans.poster = liste({"0.12", "0.5", "1.0", "1.5", "2.0"});
    }
    const struct {
        int linje;
        const char* tekst;
        const char* besked; // empty: loads
    } tilfaelde[] = {
        {6, "3", "t.sag: linje 6: 3 ligger uden for listen (-1 til 2)"},
        {6, "-1", ""},
        {14, "-2", "t.sag: linje 14: -2 ligger uden for listen (-1 til 2)"},
        {26, "5", "t.sag: linje 26: 5 ligger uden for listen (-1 til 1)"},
        {72 + 11, "-1", ""}, // the chimney's insulance: nothing selected
        {72 + 11, "99", "t.sag: linje 83: 99 ligger uden for listen (-1 til 4)"},
        {183, "99", "t.sag: linje 183: 99 ligger uden for listen (-1 til 2)"},
    };
    MidlertidigMappe mappe;
    for (const auto& t : tilfaelde) {
        skriv_aendret(mappe, [&](QStringList& l) { l[t.linje - 1] = t.tekst; });
        Sag maal = lister;
        Sagsreaktioner ingen;
        try {
            laes_sagsfil("t.sag", maal, ingen);
            EXPECT_STREQ(t.besked, "") << t.linje;
        } catch (const IoFejl& e) {
            EXPECT_EQ(QFileInfo(e.filnavn()).fileName() + ": " + e.hvad(),
                      QString::fromUtf8(t.besked))
                << t.linje;
        }
    }
    skriv_aendret(mappe, [](QStringList& l) { l[13] = "-1"; });
    Sag maal = lister;
    maal.rogvarmegiver.formen.valgt = 1;
    EXPECT_EQ(indlaest("t.sag", maal).rogvarmegiver.formen.valgt, -1);
}

// Mended: a number beyond what its dialog accepts (an altitude of -1 000 000 m,
// a lowest heat output of 1e308) was calculated unchecked. The reader now
// refuses it like a position outside its list, naming the line, the value and
// the range; a value on the range's edge loads, and so does a line that holds
// no number (empty, or nothing left after the field's filter), as before.
TEST(Sagsfil, TalUdenForDialogensIntervalErIoFejl) {
    const struct {
        int linje;
        const char* tekst;
        const char* besked; // empty: loads, and the field holds "indhold"
        const char* indhold = "";
    } tilfaelde[] = {
        {120, "-1000000", "t.sag: linje 120: -1000000 ligger uden for intervallet 0 til 10000"},
        {120, "10000", "", "10000"},
        {120, "0", "", "0"},
        {120, "10000,5", "t.sag: linje 120: 10000.5 ligger uden for intervallet 0 til 10000"},
        {120, "", "", ""},
        {120, "abc", "", ""},
        {121, "-50", "", "-50"},
        {121, "-51", "t.sag: linje 121: -51 ligger uden for intervallet -50 til 50"},
        {124, "301", "t.sag: linje 124: 301 ligger uden for intervallet 0 til 300"},
        {127, "2.01", "t.sag: linje 127: 2.01 ligger uden for intervallet 0 til 2"},
        {187, "1e308", "t.sag: linje 187: 1e308 ligger uden for intervallet 0 til 10000"},
        {187, "10000", "", "10000"},
        {193, "-0.1", "t.sag: linje 193: -0.1 ligger uden for intervallet 0 til 500"},
        {204, "-50.5", "t.sag: linje 204: -50.5 ligger uden for intervallet -50 til 100"},
        {209, "300", "", "300"},
        {209, "301", "t.sag: linje 209: 301 ligger uden for intervallet 0 til 300"},
        {217, "1e9", "t.sag: linje 217: 1e9 ligger uden for intervallet 0 til 100000"},
        {234, "", "", ""}, // a national value left to the standard
        {234, "-51", "t.sag: linje 234: -51 ligger uden for intervallet -50 til 50"},
        {239, "3", "t.sag: linje 239: 3 ligger uden for intervallet 0 til 2"},
        {248, "91", "t.sag: linje 248: 91 ligger uden for intervallet 0 til 90"},
        // The boiler. No heat output (0) and an efficiency of 0 load: the
        // calculation refuses the one by name and divides by neither. Mass
        // flow and underpressure may come from a DIN formula beyond what may
        // be typed, so they are held to what the program computes there.
        {7, "0", "", "0"},
        {7, "0.5", "t.sag: linje 7: 0.5 ligger uden for intervallet 1 til 10000"},
        {8, "0", "", "0"},
        {8, "100.1", "t.sag: linje 8: 100.1 ligger uden for intervallet 1 til 100"},
        {11, "5", "", "5"},
        {11, "-0.1", "t.sag: linje 11: -0.1 ligger uden for intervallet 0 til 1000"},
        {11, "1000", "", "1000"},
        {11, "1000.01", "t.sag: linje 11: 1000.01 ligger uden for intervallet 0 til 1000"},
        {12, "107", "", "107"},
        {12, "107.2", "t.sag: linje 12: 107.2 ligger uden for intervallet 0 til 107"},
        {12, "1e308", "t.sag: linje 12: 1e308 ligger uden for intervallet 0 til 107"},
        {13, "1e308", "t.sag: linje 13: 1e308 ligger uden for intervallet 0 til 500"},
        {15, "1.01", "t.sag: linje 15: 1.01 ligger uden for intervallet 0 til 1"},
        {17, "-4", "t.sag: linje 17: -4 ligger uden for intervallet 0 til 100"},
        // The fireplace: the c-dimension has no range; the underpressure and
        // the flows may be computed beyond what may be typed, up to their
        // physical bounds.
        {138, "2.5", "t.sag: linje 138: 2.5 ligger uden for intervallet 0 til 2"},
        {141, "50", "", "50"},
        {143, "10000", "", "10000"},
        {143, "10000.1", "t.sag: linje 143: 10000.1 ligger uden for intervallet 0 til 10000"},
        {144, "250", "", "250"},
        {144, "10000000", "", "10000000"},
        {144, "1e308", "t.sag: linje 144: 1e308 ligger uden for intervallet 0 til 10000000"},
        {145, "501", "t.sag: linje 145: 501 ligger uden for intervallet 0 til 500"},
        {146, "100000", "", "100000"},
        {146, "100000.5", "t.sag: linje 146: 100000.5 ligger uden for intervallet 0 til 100000"},
        {151, "-1", "t.sag: linje 151: -1 ligger uden for intervallet 0 til 10000000"},
        {151, "1e7", "", "1e7"},
        {151, "10000001", "t.sag: linje 151: 10000001 ligger uden for intervallet 0 til 10000000"},
        {149, "1.5", "t.sag: linje 149: 1.5 ligger uden for intervallet 0 til 1"},
        {184, "101", "t.sag: linje 184: 101 ligger uden for intervallet 0 til 100"},
        // A section (the flue pipe's first: length 1.1, height 0.5), through
        // the field's filter as the other fields go. The height runs to the
        // length; in a section without a length (the chimney's fourth) to the
        // length's own range.
        {24, "-1", "t.sag: linje 24: -1 ligger uden for intervallet 0 til 100"},
        {24, "2,5x", "", "2.5"},
        {25, "1.2", "t.sag: linje 25: 1.2 ligger uden for intervallet 0 til 1.1"},
        {25, "1.1", "", "1.1"},
        {28, "2.1", "t.sag: linje 28: 2.1 ligger uden for intervallet 0 til 2"},
        {29, "-51", "t.sag: linje 29: -51 ligger uden for intervallet -50 til 50"},
        {109, "50", "", "50"},
        {109, "101", "t.sag: linje 109: 101 ligger uden for intervallet 0 til 100"},
    };
    MidlertidigMappe mappe;
    for (const auto& t : tilfaelde) {
        SCOPED_TRACE(t.linje);
        skriv_aendret(mappe, [&](QStringList& l) { l[t.linje - 1] = t.tekst; });
        Sag maal = med_lister(Sag{});
        Sagsreaktioner ingen;
        try {
            laes_sagsfil("t.sag", maal, ingen);
            EXPECT_STREQ(t.besked, "") << t.tekst;
            if (*t.besked == '\0') {
                EXPECT_EQ(sagsfil_linjer(maal)[t.linje - 1], QString::fromUtf8(t.indhold))
                    << t.tekst;
            }
        } catch (const IoFejl& e) {
            EXPECT_EQ(QFileInfo(e.filnavn()).fileName() + ": " + e.hvad(),
                      QString::fromUtf8(t.besked))
                << t.tekst;
        }
    }
    // The first version's layout has the design values at lines 48 to 55.
    QStringList gammel = afkortet(sagsfil_linjer(eksempel()), gammel_sagsfil_antal_linjer);
    gammel[47] = QStringLiteral("-1000000");
    mappe.skriv_linjer("t.sag", gammel);
    Sag maal = med_lister(Sag{});
    Sagsreaktioner ingen;
    try {
        laes_sagsfil("t.sag", maal, ingen);
        ADD_FAILURE() << "line 48 of a 55-line file loaded";
    } catch (const IoFejl& e) {
        EXPECT_EQ(e.hvad(), QStringLiteral("linje 48: -1000000 ligger uden for intervallet 0 til "
                                           "10000"));
    }
    // Into a case that already holds the file's fireplace dimension (the
    // trial load starts from the case on screen): refused all the same.
    skriv_aendret(mappe, [](QStringList& l) { l[137] = QStringLiteral("2.5"); });
    maal = med_lister(Sag{});
    maal.pejsen.h_maal = QStringLiteral("2.5");
    EXPECT_THROW(laes_sagsfil("t.sag", maal, ingen), IoFejl);
}

// A file cut short after the four-section layout's sections loads as far as
// it goes, with a warning that names its line count; the two layouts load
// without one.
TEST(Sagsfil, AfkortetFilGiverAdvarselMedAntalLinjer) {
    MidlertidigMappe mappe;
    BeskedOptager beskeder;
    const QStringList l = sagsfil_linjer(eksempel());
    for (int antal : {55, 134, 156, 181, 182, 184}) {
        mappe.skriv_linjer("t.sag", afkortet(l, antal));
        Sag maal = med_lister(Sag{});
        Sagsreaktioner ingen;
        const std::vector<Sagsbesked> svar = laes_sagsfil("t.sag", maal, ingen);
        // Returned, not shown: the caller shows them.
        EXPECT_TRUE(beskeder.beskeder.empty()) << antal;
        if (antal == 55 || antal >= 182) {
            EXPECT_TRUE(svar.empty()) << antal;
            continue;
        }
        ASSERT_EQ(svar.size(), 1u) << antal;
        EXPECT_EQ(svar[0].tekst,
                  QStringLiteral("Sagsfilen t.sag har %1 linjer, ikke 182; den er måske "
                                 "ufuldstændig.")
                      .arg(antal));
        EXPECT_EQ(svar[0].titel, QStringLiteral("Advarsel"));
    }
}

// Mended: an empty or binary file loaded as defaults and was reported as
// missing dimensions; a binary file's bytes could reach a message. It is now
// refused as no case file, and so is a file beyond any case file's size.
TEST(Sagsfil, TomBinaerEllerForStorFilErIkkeEnSagsfil) {
    MidlertidigMappe mappe;
    const struct {
        QByteArray indhold;
        const char* hvad;
    } tilfaelde[] = {
        {"", "er ikke en sagsfil (den er tom)"},
        {"\r\n\r\n  \r\n", "er ikke en sagsfil (den er tom)"},
        {QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
         "er ikke en sagsfil (den indeholder binære data)"},
        {"\r\n\r\n\r\n\r\n\r\n1\x07\r\n", "er ikke en sagsfil (den indeholder binære data)"},
        {QByteArray(1024 * 1024 + 1, '\n'), "er større end 1048576 byte og læses ikke"},
    };
    for (const auto& t : tilfaelde) {
        mappe.skriv("t.sag", t.indhold);
        Sag maal = med_lister(Sag{});
        Sagsreaktioner ingen;
        try {
            laes_sagsfil("t.sag", maal, ingen);
            ADD_FAILURE() << t.hvad;
        } catch (const IoFejl& e) {
            EXPECT_EQ(e.hvad(), QString::fromUtf8(t.hvad));
        }
    }
}

// Mended: a file shorter than any layout (a 2-line file, a case cut off in
// its first lines) loaded into the record over the case there, with only a
// warning. It is refused before anything is taken; from the first layout's
// 55 lines on a file loads.
TEST(Sagsfil, LinjeantalUdenLayoutAfvisesFoerNogetTages) {
    MidlertidigMappe mappe;
    const QStringList l = sagsfil_linjer(eksempel());
    for (int antal : {6, 7, 30, 54, 55, 56, 134}) {
        mappe.skriv_linjer("t.sag", afkortet(l, antal));
        Sag maal = med_lister(Sag{});
        maal.rogvarmegiver.varmeeffekt = QStringLiteral("77");
        const QStringList foer = sagsfil_linjer(maal);
        Sagsreaktioner ingen;
        BeskedOptager beskeder;
        const bool afvises = antal < 55;
        try {
            laes_sagsfil("t.sag", maal, ingen);
            EXPECT_FALSE(afvises) << antal;
        } catch (const UgyldigSagsfil& e) {
            EXPECT_TRUE(afvises) << antal;
            EXPECT_EQ(
                e.hvad(),
                QStringLiteral("kan ikke indeholde en sag: den har %1 linjer, en sag mindst 55")
                    .arg(antal));
            EXPECT_EQ(sagsfil_linjer(maal), foer) << antal;
            EXPECT_TRUE(beskeder.beskeder.empty()) << antal;
        }
    }
}

TEST(Sagsfil, BilledvaelgerBegraensesTil1Til4OgReagererVedSkift) {
    struct {
        const char* linje;
        int foer;
        int efter;
        bool reaktion;
    } tilfaelde[] = {{"3", 1, 3, true},
                     {"7", 1, 4, true},
                     {"0", 2, 1, true},
                     {"4", 4, 4, false},
                     {"9", 4, 4, false}};
    MidlertidigMappe mappe;
    for (const auto& t : tilfaelde) {
        skriv_aendret(mappe, [&](QStringList& l) { l[136] = t.linje; });
        Sag maal = med_lister(Sag{});
        maal.pejsen.billedvaelger = t.foer;
        Optager optager(maal);
        laes_sagsfil("t.sag", maal, optager);
        EXPECT_EQ(maal.pejsen.billedvaelger, t.efter) << t.linje;
        EXPECT_EQ(optager.log.filter("billede").size(), t.reaktion ? 1 : 0) << t.linje;
        if (t.reaktion) {
            EXPECT_EQ(optager.log.filter("billede").first(),
                      QStringLiteral("billede %1").arg(t.efter));
        }
    }
}

// Outside the product block a line that does not read as what it holds is a
// read failure; what was read before it stays.
TEST(Sagsfil, UlaeseligLinjeUdenForBlokkeneErIoFejl) {
    MidlertidigMappe mappe;
    for (int linje : {14, 26, 135, 137, 147, 183}) {
        skriv_aendret(mappe, [&](QStringList& l) { l[linje - 1] = "1.5"; });
        Sag maal = med_lister(Sag{});
        Sagsreaktioner ingen;
        EXPECT_THROW(laes_sagsfil("t.sag", maal, ingen), IoFejl) << linje;
        EXPECT_EQ(maal.rogvarmegiver.varmeeffekt, "24") << linje;
    }
    Sag maal;
    Sagsreaktioner ingen;
    EXPECT_THROW(laes_sagsfil("findes_ikke.sag", maal, ingen), IoFejl);
}

// Mended: the ticks of a dialog take their states before any box reacts, so a
// reaction sees the file's states of the boxes after it. Before, unticking the
// first fireplace box recomputed the underpressure while its own box (line 153)
// was still ticked, and the typed value was lost.
TEST(Sagsfil, KrydsReagererEfterAtAlleHarFaaetDeresTilstand) {
    MidlertidigMappe mappe;
    skriv_sagsfil("t.sag", eksempel());
    Sag maal = med_lister(Sag{}); // all ticked
    Optager optager(maal);
    laes_sagsfil("t.sag", maal, optager);
    EXPECT_EQ(optager.log, QStringList({
                               "kedel 2 X-X-X",
                               "kedel 4 X-X-X",
                               "forudsat 2 X-XX-X- placering 2",
                               "forudsat 5 X-XX-X- placering 2",
                               "forudsat 7 X-XX-X- placering 2",
                               "billede 3",
                               "pejs 1 --XXX",
                               "pejs 2 --XXX",
                           }));

    // Back again: only the boxes that change react.
    skriv_sagsfil("t.sag", omvendte_kryds(eksempel()));
    optager.log.clear();
    laes_sagsfil("t.sag", maal, optager);
    EXPECT_EQ(optager.log, QStringList({
                               "kedel 1 -X-X-",
                               "kedel 2 -X-X-",
                               "kedel 3 -X-X-",
                               "kedel 4 -X-X-",
                               "kedel 6 -X-X-",
                               "forudsat 1 -X--X-X placering 2",
                               "forudsat 2 -X--X-X placering 2",
                               "forudsat 3 -X--X-X placering 2",
                               "forudsat 4 -X--X-X placering 2",
                               "forudsat 5 -X--X-X placering 2",
                               "forudsat 6 -X--X-X placering 2",
                               "forudsat 7 -X--X-X placering 2",
                               "pejs 1 XX---",
                               "pejs 2 XX---",
                               "pejs 3 XX---",
                               "pejs 4 XX---",
                               "pejs 5 XX---",
                           }));
}

// Mended: the placement and the fireplace CO2 content are saved (lines 183 and
// 184); a file of 182 lines leaves both as they are.
TEST(Sagsfil, PlaceringOgPejsensCo2GemmesEfterLinje182) {
    MidlertidigMappe mappe;
    const Sag fra = eksempel();
    skriv_sagsfil("t.sag", fra);
    const QStringList l = laes_alle_linjer("t.sag");
    EXPECT_EQ(l[182], "2");
    EXPECT_EQ(l[183], "1.0");

    Sag maal = med_lister(Sag{});
    maal.forudsat.placering.valgt = 0;
    maal.pejsen.co2_indhold = "3";
    const Sag ind = indlaest("t.sag", maal);
    EXPECT_EQ(ind.forudsat.placering.valgt, 2);
    EXPECT_EQ(ind.pejsen.co2_indhold, "1.0");

    mappe.skriv_linjer("gammel.sag", l.mid(0, 182));
    const Sag gammel = indlaest("gammel.sag", maal);
    EXPECT_EQ(gammel.forudsat.placering.valgt, 0);
    EXPECT_EQ(gammel.pejsen.co2_indhold, "3");
    EXPECT_EQ(gammel.projektdata.dato, fra.projektdata.dato);
}

// Lines 185 to 201 (EN 13384-1): written after line 184 in their order; a
// file without them, or with a value outside its range, gives the defaults,
// whatever the record held before, and the chimney sections in the open lie
// outside.
TEST(Sagsfil, En13384LinjerEfterLinje184MedStandardvaerdier) {
    MidlertidigMappe mappe;
    const Sag fra = eksempel();
    skriv_sagsfil("t.sag", fra);
    QStringList l = laes_alle_linjer("t.sag");
    ASSERT_EQ(l.size(), sagsfil_antal_linjer);
    EXPECT_EQ(l.mid(184, 9),
              QStringList({"1", "2", "8", "0.00411", "105", "7.5", "9", "3.5", "30"}));
    EXPECT_EQ(l.mid(193, 8), QStringList({"0", "1", "2", "3", "1", "2", "3", "1"}));

    Sag maal = med_lister(eksempel());
    mappe.skriv_linjer("uden.sag", l.mid(0, 184));
    const Sag uden = indlaest("uden.sag", maal);
    const En13384data standard;
    EXPECT_EQ(uden.en13384.drift, 0);
    EXPECT_EQ(uden.en13384.vind, 0);
    for (QString En13384data::*felt :
         {&En13384data::qn_min, &En13384data::massestrom_min, &En13384data::roggastemp_min,
          &En13384data::co2_min, &En13384data::pw_min, &En13384data::pb_min,
          &En13384data::pw_max}) {
        EXPECT_EQ(uden.en13384.*felt, standard.*felt);
        EXPECT_EQ(standard.*felt, "0");
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(uden.rogror.sektion[i].zone, zone_opvarmet) << i;
        // Sections 2 and 4 of the example are in the open (andel_i_fri 1).
        EXPECT_EQ(uden.skorstenen.sektion[i].zone,
                  uden.skorstenen.sektion[i].andel_i_fri == 1 ? zone_ude : zone_opvarmet)
            << i;
    }
    EXPECT_EQ(uden.skorstenen.sektion[1].zone, zone_ude);

    l[184] = "2";  // no such operation
    l[185] = "-1"; // no such wind situation
    l[193] = "4";  // no such zone
    l[194] = "x";
    mappe.skriv_linjer("ude.sag", l);
    const Sag ude = indlaest("ude.sag", maal);
    EXPECT_EQ(ude.en13384.drift, 0);
    EXPECT_EQ(ude.en13384.vind, 0);
    EXPECT_EQ(ude.rogror.sektion[0].zone, zone_opvarmet);
    EXPECT_EQ(ude.rogror.sektion[1].zone, zone_opvarmet);
    EXPECT_EQ(ude.rogror.sektion[2].zone, 2);
    EXPECT_EQ(ude.en13384.massestrom_min, "0.00411");
}

// Lines 202 to 233 (where the outlet ends): written after the EN lines; a
// file of 201 lines, an older one or one with a value out of its range loads
// with the rule set "none" and the defaults, never with the record's values.
TEST(Sagsfil, UdmundingEfterEnLinjerneOgIngenRegelsaetUdenDem) {
    MidlertidigMappe mappe;
    skriv_sagsfil("t.sag", eksempel());
    QStringList l = laes_alle_linjer("t.sag");
    ASSERT_EQ(l.size(), sagsfil_antal_linjer);
    EXPECT_EQ(l.mid(201, 16),
              QStringList({"2", "38", "-0.25", "1.2", "4.8", "1.1", "2.05", "9.5", "1",
                           "2023-04-17", "TRUE", "8", "TRUE", "TRUE", "11.5", "9.8"}));
    EXPECT_EQ(l.mid(217, 6), QStringList({"3.5", "-1.4", "", "", "12", "0.3"}));
    EXPECT_EQ(l.mid(223, 10), QStringList(10, QString()));

    const Sag maal = med_lister(eksempel());
    const Udmundingsdata standard;
    for (int antal : {201, 184, 182, gammel_sagsfil_antal_linjer}) {
        mappe.skriv_linjer("kort.sag", afkortet(l, antal));
        const Sag kort = indlaest("kort.sag", maal);
        EXPECT_EQ(kort.udmunding.regelsaet, regler_ingen) << antal;
        EXPECT_EQ(kort.udmunding.over_kip, standard.over_kip) << antal;
        EXPECT_EQ(kort.udmunding.land, -1) << antal;
        EXPECT_FALSE(kort.udmunding.bloedt_tag) << antal;
        EXPECT_TRUE(kort.udmunding.aabninger[0].tom()) << antal;
    }

    l[201] = "3";   // no such rule set
    l[209] = "-1";  // no such state of the flue
    l[212] = "16";  // no such Land
    l[203] = "0,3"; // a decimal comma as typed
    mappe.skriv_linjer("ude.sag", l);
    const Sag ude = indlaest("ude.sag", maal);
    EXPECT_EQ(ude.udmunding.regelsaet, regler_ingen);
    EXPECT_EQ(ude.udmunding.tilstand, aftraek_nyt);
    EXPECT_EQ(ude.udmunding.land, -1);
    EXPECT_EQ(ude.udmunding.over_kip, "0.3");
    EXPECT_EQ(ude.udmunding.aabninger[2].afstand, "12");
}

// Mended: the file is replaced by a new one, never rewritten in place, so a
// save that fails leaves the earlier case. A second name of the old file (a
// hard link) still shows the old case afterwards.
TEST(Sagsfil, GemErstatterFilenIStedetForAtOverskriveDen) {
    MidlertidigMappe mappe;
    mappe.skriv("sag.sag", "gammel\r\n");
    ASSERT_EQ(::link(mappe.sti("sag.sag").toLocal8Bit().constData(),
                     mappe.sti("kopi.sag").toLocal8Bit().constData()),
              0);
    skriv_sagsfil("sag.sag", eksempel());
    EXPECT_EQ(mappe.laes("kopi.sag"), QByteArray("gammel\r\n"));
    EXPECT_EQ(laes_alle_linjer("sag.sag").size(), sagsfil_antal_linjer);

    EXPECT_THROW(skriv_sagsfil(mappe.sti("mangler/sag.sag"), eksempel()), IoFejl);
    EXPECT_TRUE(QDir(mappe.sti(".")).entryList({"*.sag"}, QDir::Files).size() == 2);
}

TEST(GemSag, DialogForeslaarNavnetOgHuskerMappen) {
    MidlertidigMappe mappe;
    QDir().mkdir("sager");
    Program program;
    program.startmappe = QDir::currentPath();
    program.sagsmappe = mappe.sti("sager");
    program.gem_filnavn = "forslag.sag";
    FilOptager fil;
    fil.svar = "ny.sag";
    BeskedOptager beskeder;
    EXPECT_TRUE(gem_sag(program));
    ASSERT_EQ(fil.dialoger.size(), 1u);
    const FilDialog& d = fil.dialoger[0];
    EXPECT_TRUE(d.gem);
    EXPECT_EQ(d.filter, "Sagsfiler  (*.SAG)|*.SAG|Allefiler  (*.*)  |*.*");
    EXPECT_EQ(d.standardendelse, "sag");
    EXPECT_EQ(d.filnavn, "forslag.sag");
    EXPECT_EQ(QFileInfo(fil.mappe_imens).canonicalFilePath(),
              QFileInfo(mappe.sti("sager")).canonicalFilePath());
    // The start folder is current again; the case was written where chosen.
    EXPECT_EQ(QDir::currentPath(), program.startmappe);
    EXPECT_TRUE(QFileInfo::exists(mappe.sti("sager/ny.sag")));
    EXPECT_EQ(QFileInfo(program.gem_filnavn).canonicalFilePath(),
              QFileInfo(mappe.sti("sager/ny.sag")).canonicalFilePath());
    EXPECT_TRUE(beskeder.beskeder.empty());

    // Cancelled: nothing saved, the folder of the dialog still remembered.
    fil.svar.reset();
    program.sagsmappe.clear();
    EXPECT_FALSE(gem_sag(program));
    EXPECT_EQ(program.sagsmappe, program.startmappe);
    EXPECT_EQ(QDir::currentPath(), program.startmappe);
}

TEST(GemSag, EksisterendeFilOverskrivesKunEfterOk) {
    struct {
        Knap svar;
        bool gemt;
    } tilfaelde[] = {
        {Knap::Annuller, false}, {Knap::Nej, false}, {Knap::Ok, true}, {Knap::Ja, true}};
    for (const auto& t : tilfaelde) {
        MidlertidigMappe mappe;
        mappe.skriv("x.sag", "gammel\r\n");
        Program program;
        FilOptager fil;
        fil.svar = "x.sag";
        BeskedOptager beskeder;
        beskeder.svar = t.svar;
        EXPECT_EQ(gem_sag(program), t.gemt);
        ASSERT_EQ(beskeder.beskeder.size(), 1u);
        EXPECT_EQ(beskeder.beskeder[0].tekst, "Filen eksisterer i forvejen. Overskriv ?");
        EXPECT_EQ(beskeder.beskeder[0].titel, "Bekræft");
        EXPECT_EQ(beskeder.beskeder[0].stil, BeskedStil::OkAnnullerStop);
        if (t.gemt) {
            EXPECT_EQ(laes_alle_linjer("x.sag"), sagsfil_linjer(program.sag));
        } else {
            EXPECT_EQ(mappe.laes("x.sag"), QByteArray("gammel\r\n"));
            EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{"x.sag"});
        }
    }
}

TEST(Noedkopi, FoersteLedigeNummerMedMindstTreCifre) {
    MidlertidigMappe mappe;
    mappe.skriv("error001.sag", "");
    mappe.skriv("error002.sag", "");
    mappe.skriv("error004.sag", "");
    Program program;
    program.sag.projektdata.projekt = "Nødkopi";
    EXPECT_EQ(gem_noedkopi(program), "error003.sag");
    const QStringList l = laes_alle_linjer("error003.sag");
    ASSERT_EQ(l.size(), sagsfil_antal_linjer);
    EXPECT_EQ(l[179], "Nødkopi");
    EXPECT_EQ(gem_noedkopi(program), "error005.sag");
}

namespace {

// A program over the shipped tables, as after start-up.
struct Startet {
    explicit Startet(const MidlertidigMappe& mappe) {
        mappe.kopier_data();
        saet_sprog(QStringLiteral("DK"));
        program.startmappe = QDir::currentPath();
        indlaes_referencetabeller(program);
    }
    Program program;
};

} // namespace

// A new case saved and loaded into a program whose texts were changed: every
// member comes back; ticks and selector are as saved, so nothing reacts.
TEST(SagsfilProgram, NySagGemtOgHentetIgen) {
    MidlertidigMappe mappe;
    Startet ny(mappe);
    skriv_sagsfil("ny.sag", ny.program.sag);
    const QStringList l = laes_alle_linjer("ny.sag");
    ASSERT_EQ(l.size(), sagsfil_antal_linjer);
    EXPECT_EQ(l.mid(0, 5), QStringList(5, QString()));

    Startet andet(mappe);
    Sag& s = andet.program.sag;
    s.rogvarmegiver.varmeeffekt = "99";
    s.forudsat.geohojde = "17";
    s.forudsat.placering.valgt = 3;
    s.pejsen.trog = "12";
    s.rogror.sektion[2].laengde = "4";
    s.skorstenen.sektion[0].zetafilnavn = "x.zet";
    s.projektdata.projekt = "Andet";
    laes_sagsfil("ny.sag", andet.program);
    EXPECT_EQ(filmedlemmer(s), filmedlemmer(ny.program.sag));
}

// What the program itself puts into a field beyond its typed range loads
// back: the DIN mass flow and underpressure of a 10000 kW gas boiler, the
// underpressure behind a fireplace with a narrow collar.
TEST(SagsfilProgram, BeregnedeVaerdierUdOverIntervalletHentesIgen) {
    MidlertidigMappe mappe;
    Startet kedel(mappe);
    test::gaskedel_20kw(kedel.program);
    kedel.program.sag.rogvarmegiver.varmeeffekt = QStringLiteral("10000");
    kedel.program.kedel->beregn_kedeldata();
    Startet pejs(mappe);
    test::aaben_pejs(pejs.program);
    pejs.program.sag.pejsen.a_maal_stuts = pejs.program.sag.pejsen.b_maal_stuts =
        QStringLiteral("0.05");
    pejs.program.pejs->aktiver();
    const Rogvarmegiver& k = kedel.program.sag.rogvarmegiver;
    EXPECT_GT(tekst_til_tal(k.massestrom), 1.0);
    EXPECT_GT(tekst_til_tal(k.undertryk), 100.0);
    EXPECT_GT(tekst_til_tal(pejs.program.sag.pejsen.pw), 100.0);
    for (Startet* fra : {&kedel, &pejs}) {
        skriv_sagsfil("b.sag", fra->program.sag);
        Startet til(mappe);
        laes_sagsfil("b.sag", til.program);
        EXPECT_EQ(filmedlemmer(til.program.sag), filmedlemmer(fra->program.sag));
    }
}

namespace {

// A 10000 kW boiler burning `braendsel`, its DIN boxes all ticked.
Rogvarmegiver& kedel_10000_kw(Program& p, const char* braendsel) {
    test::gaskedel_20kw(p);
    Valgliste& l = p.sag.braendsel.liste1;
    l.valgt = test::position(l, QString::fromUtf8(braendsel));
    p.sag.rogvarmegiver.varmeeffekt = QStringLiteral("10000");
    return p.sag.rogvarmegiver;
}
constexpr const char* braende = "Brænde (kløvet træ)  Hu 13,7 MJ/kg";

// The largest fireplace opening (type 4) at sea level and -50 °C, which give
// the densest air; a collar of diameter `stuts`.
void stoerste_pejs(Program& p, const char* h, const char* stuts) {
    test::aaben_pejs(p);
    Forudsat& f = p.sag.forudsat;
    f.din01 = f.din02 = false;
    f.geohojde = QStringLiteral("0");
    f.udetemp = f.omgtemp = QStringLiteral("-50");
    Pejsen& pj = p.sag.pejsen;
    pj.billedvaelger = 4;
    pj.h_maal = QString::fromLatin1(h);
    pj.a_maal = pj.b_maal = QStringLiteral("2");
    pj.a_maal_stuts = pj.b_maal_stuts = QString::fromLatin1(stuts);
}

} // namespace

// At the corners of the input ranges (or, where a formula has no bound, of
// physical values) what the program computes stays within what a case file
// may hold, and loads back.
TEST(SagsfilProgram, HjoernerneAfIntervallerneHentesIgen) {
    const struct {
        const char* navn;
        std::function<void(Program&)> saet_op;
        std::function<QString(const Sag&)> felt;
        double forventet;
    } tilfaelde[] = {
        {"braende 10000 kW efter DIN",
         [](Program& p) {
             kedel_10000_kw(p, braende);
             p.kedel->beregn_kedeldata();
         },
         [](const Sag& s) { return s.rogvarmegiver.massestrom; }, 8.466},
        {"gas 10000 kW efter DIN",
         [](Program& p) {
             kedel_10000_kw(p, "Naturgas H  Hu 49,1 MJ/kg");
             p.kedel->beregn_kedeldata();
         },
         [](const Sag& s) { return s.rogvarmegiver.undertryk; }, 107.0},
        {"braende 10000 kW, virkningsgrad 1 %",
         [](Program& p) {
             Rogvarmegiver& k = kedel_10000_kw(p, braende);
             k.din01 = false;
             k.vgrad = QStringLiteral("1");
             p.kedel->beregn_kedeldata();
         },
         [](const Sag& s) { return s.rogvarmegiver.massestrom; }, 650.2},
        {"koks 10000 kW, 10 % og 1 % CO2",
         [](Program& p) {
             Rogvarmegiver& k = kedel_10000_kw(p, "Koks  Hu 31,1 MJ/kg");
             k.din01 = k.din02 = false;
             k.vgrad = QStringLiteral("10");
             k.co2_indhold = QStringLiteral("1");
             p.kedel->beregn_kedeldata();
         },
         [](const Sag& s) { return s.rogvarmegiver.massestrom; }, 732.0},
        {"stoerste pejsaabning efter DIN gennem 50 mm",
         [](Program& p) {
             stoerste_pejs(p, "1.99", "0.05");
             p.pejs->aktiver();
         },
         [](const Sag& s) { return s.pejsen.pw; }, 7.356e5},
        {"100 m/s gennem 12,8 m2 og 1 m",
         [](Program& p) {
             stoerste_pejs(p, "2", "1");
             p.sag.pejsen.din01 = false;
             p.pejs->aktiver();
             p.sag.pejsen.hastighed = QStringLiteral("100");
             p.pejs->hastighedExit();
             // As the dialog shows it when next opened, and as loading leaves it.
             p.pejs->aktiver();
         },
         [](const Sag& s) { return s.pejsen.massestrom; }, 1932.3},
    };
    MidlertidigMappe mappe;
    for (const auto& t : tilfaelde) {
        SCOPED_TRACE(t.navn);
        Startet fra(mappe);
        t.saet_op(fra.program);
        EXPECT_NEAR(tekst_til_tal(t.felt(fra.program.sag)), t.forventet, t.forventet * 1e-3);
        skriv_sagsfil("h.sag", fra.program.sag);
        Startet til(mappe);
        laes_sagsfil("h.sag", til.program);
        EXPECT_EQ(filmedlemmer(til.program.sag), filmedlemmer(fra.program.sag));
    }
}

// Mended: with the first two fireplace boxes unticked the typed underpressure
// survives loading into a program whose boxes are all ticked.
TEST(SagsfilProgram, PejsensUndertrykOverleverUkrydsedeDin18895) {
    MidlertidigMappe mappe;
    Startet fra(mappe);
    Pejsen& p = fra.program.sag.pejsen;
    fra.program.sag.varmegiverart = pejs;
    p.h_maal = "0.55";
    p.a_maal = "0.8";
    p.areal = "0.44";
    p.massestrom = "0.05000";
    p.pw = "33.3";
    p.a_maal_stuts = "0.22";
    p.b_maal_stuts = "0.22";
    p.din01 = false;
    p.din02 = false;
    skriv_sagsfil("pejs.sag", fra.program.sag);

    Startet til(mappe);
    laes_sagsfil("pejs.sag", til.program);
    EXPECT_EQ(til.program.sag.pejsen.pw, "33.3");
    EXPECT_EQ(til.program.sag.pejsen.massestrom, "0.05000");
    EXPECT_FALSE(til.program.sag.pejsen.din02);
}

// The same for the boiler, loading over a case whose boxes stood otherwise:
// ticking the efficiency box must not recompute the underpressure that the
// file keeps unticked.
TEST(SagsfilProgram, KedelensUndertrykOverleverAtAndreKrydsSkifter) {
    MidlertidigMappe mappe;
    Startet fra(mappe);
    Rogvarmegiver& k = fra.program.sag.rogvarmegiver;
    k.din04 = false;
    k.undertryk = "42.0";
    skriv_sagsfil("kedel.sag", fra.program.sag);

    Startet til(mappe);
    til.program.sag.rogvarmegiver.din01 = false;
    laes_sagsfil("kedel.sag", til.program);
    EXPECT_EQ(til.program.sag.rogvarmegiver.undertryk, "42.0");
    EXPECT_TRUE(til.program.sag.rogvarmegiver.din01);
    EXPECT_FALSE(til.program.sag.rogvarmegiver.din04);
}

// A design box that becomes ticked writes the standard value of the saved
// placement, not of the one selected before loading.
TEST(SagsfilProgram, ForudsaetningerFoelgerDenGemtePlacering) {
    MidlertidigMappe mappe;
    Startet fra(mappe);
    Forudsat& f = fra.program.sag.forudsat;
    f.placering.valgt = 4;
    f.omgtemp_munding = f.plac_munding[4];
    ASSERT_NE(f.plac_munding[4], f.plac_munding[0]);
    skriv_sagsfil("plac.sag", fra.program.sag);

    Startet til(mappe);
    Forudsat& g = til.program.sag.forudsat;
    g.placering.valgt = 0;
    g.din03 = false;
    g.omgtemp_munding = "7";
    laes_sagsfil("plac.sag", til.program);
    EXPECT_EQ(g.placering.valgt, 4);
    EXPECT_EQ(g.omgtemp_munding, f.plac_munding[4]);
}

TEST(NySag, AltStarterForfra) {
    MidlertidigMappe mappe;
    Startet frisk(mappe);
    Startet brugt(mappe);
    Sag& s = brugt.program.sag;
    brugt.program.tabeller.grundlag = beregningsgrundlag(s); // as if calculated
    s.varmegiverart = pejs;
    s.rogvarmegiver.vgrad = "50";
    s.rogvarmegiver.din01 = false;
    s.rogror.sektion[1].laengde = "3";
    s.skorstenen.sektion[3].zetafilnavn = "a.zet";
    s.braendselsgruppe = 0;
    s.braendsel.liste1.valgt = 2;
    s.husket_produktvalg.varmegiver = 1;
    s.projektdata.dato = "i går";
    // A fan found for a 25 kW log boiler: the selection starts over too.
    s.produktvalgsprogram.temperatur = "160";
    s.produktvalgsprogram.mstrom = "90";
    s.produktvalgsprogram.trykbehov = "20";
    brugt.program.produktvalg->FormActivate();
    ASSERT_FALSE(anvend_valg(*brugt.program.produktvalg, "varmegiver=0 braendsel=2"));
    ASSERT_FALSE(brugt.program.produktvalg->fundne_rogsugere().empty());
    ny_sag(brugt.program);
    EXPECT_TRUE(brugt.program.produktvalg->fundne_rogsugere().empty());
    EXPECT_EQ(s.produktvalgsprogram.varmegiver.antal(), 0);
    EXPECT_FALSE(beregning_gyldig(s, brugt.program.tabeller));
    EXPECT_EQ(s.varmegiverart, kedel);
    EXPECT_EQ(filmedlemmer(s), filmedlemmer(frisk.program.sag));
    EXPECT_EQ(husket(s.husket_produktvalg), husket(HusketProduktvalg{}));
    EXPECT_GT(s.braendsel.liste1.antal(), 0);
}

// What a new case holds, lists with their entries included, a line each.
std::string ny_sags_indhold(const Program& p) {
    const Sag& s = p.sag;
    QStringList ud = filmedlemmer(s) + sagsfil_linjer(s);
    auto liste = [&ud](const char* navn, const Valgliste& l) {
        ud << QString::fromLatin1(navn) + u'=' + QString::number(l.valgt) + u':' +
                  l.poster.join(u'|');
    };
    for (const Sektionsdialog* d : {&s.rogror, &s.skorstenen}) {
        liste("andel_i_fri", d->andel_i_fri);
        liste("formen", d->formen);
        liste("ruhed", d->ruhed);
        liste("tykkelse", d->tykkelse);
        liste("isolans", d->isolans);
        liste("ks", d->ks);
        liste("klasse", d->klasse);
        liste("zone", d->zone);
    }
    liste("rogvarmegiver.formen", s.rogvarmegiver.formen);
    liste("pejsen.formen", s.pejsen.formen);
    liste("placering", s.forudsat.placering);
    liste("braendsel", s.braendsel.liste1);
    liste("materialer", p.materialer->materialeliste);
    liste("lambda", p.materialer->lambdaliste);
    liste("isolans", p.materialer->isolansliste);
    const Forudsat& f = s.forudsat;
    for (const QStringList* l : {&f.plac_udetemp, &f.plac_omgtemp, &f.plac_munding, &f.plac_omg_min,
                                 &f.plac_omg_max, &f.plac_tg}) {
        ud << l->join(u'|');
    }
    ud << s.plantbillede << QString::number(s.braendselsgruppe);
    return ud.join(u'\n').toStdString();
}

// Without windows a new case takes its lists from the new case before while
// no table or text they came from has changed; each change below takes effect
// at the next new case as in a program with windows, which always fills them.
TEST(NySag, UdenVinduerSomEnNyMedVinduerOgseEfterEnTabelAendring) {
    MidlertidigMappe mappe;
    Startet uden(mappe);
    Startet med(mappe);
    med.program.genskab_vinduer = [] {};
    ny_sag(uden.program);
    ny_sag(med.program);
    const std::string foer = ny_sags_indhold(med.program);
    ny_sag(uden.program);
    EXPECT_EQ(ny_sags_indhold(uden.program), foer);

    auto erstat = [&mappe](const char* fil, const char* fra, const char* til) {
        QByteArray b = mappe.laes(QString::fromLatin1(fil));
        ASSERT_TRUE(b.contains(fra)) << fil;
        b.replace(fra, til);
        mappe.skriv(QString::fromLatin1(fil), b);
    };
    struct Aendring {
        const char* hvad;
        std::function<void()> goer;
    };
    const Aendring aendringer[] = {
        {"a fuel more",
         [&mappe] {
             const QByteArray b = mappe.laes(QStringLiteral("fuel.txt"));
             mappe.skriv(QStringLiteral("fuel.txt"),
                         b + QByteArray(b.left(b.indexOf('\n') + 1)).replace("100100", "100199"));
         }},
        {"a placement's temperature", [&] { erstat("plac.txt", "\t15\t20\t0", "\t16\t20\t0"); }},
        {"the user's classes gone", [] { ASSERT_TRUE(QFile::remove("matr1.txt")); }},
        {"a text of the table", [&] { erstat("rogtxt.DK", "795 Inde", "795 Indenfor"); }},
        {"another language", [] { saet_sprog(QStringLiteral("UK")); }},
    };
    std::string sidste = foer;
    for (const Aendring& a : aendringer) {
        a.goer();
        ny_sag(uden.program);
        ny_sag(med.program);
        const std::string nu = ny_sags_indhold(med.program);
        EXPECT_NE(nu, sidste) << a.hvad;
        EXPECT_EQ(ny_sags_indhold(uden.program), nu) << a.hvad;
        sidste = nu;
    }
    saet_sprog(QStringLiteral("DK"));
}

TEST(HentSag, AnnulleretDialogGoerIntet) {
    MidlertidigMappe mappe;
    Startet s(mappe);
    s.program.aaben_filnavn = "DEFAULT.SAG";
    s.program.sag.rogvarmegiver.vgrad = "50";
    FilOptager fil;
    EXPECT_FALSE(hent_sag(s.program));
    ASSERT_EQ(fil.dialoger.size(), 1u);
    EXPECT_FALSE(fil.dialoger[0].gem);
    EXPECT_EQ(fil.dialoger[0].filnavn, "DEFAULT.SAG");
    EXPECT_EQ(fil.dialoger[0].standardendelse, "sag");
    EXPECT_EQ(fil.dialoger[0].filter, "Sagsfiler  (*.SAG)|*.SAG|Allefiler  (*.*)  |*.*");
    EXPECT_EQ(s.program.sag.rogvarmegiver.vgrad, "50");
    EXPECT_EQ(s.program.sagsmappe, s.program.startmappe);
}

// Loading a fireplace case refreshes the dialogs from it and calculates it as
// after loading (ny_beregning cleared).
TEST(HentSag, IndlaesningOpdatererDialogerneOgBeregner) {
    MidlertidigMappe mappe;
    Startet fra(mappe);
    Sag& kilde_sag = fra.program.sag;
    kilde_sag.varmegiverart = pejs;
    kilde_sag.braendsel.liste1.valgt = 1;
    kilde_sag.braendselsgruppe = 0; // not what the fuel table says
    QDir().mkdir("sager");
    skriv_sagsfil("sager/pejs.sag", kilde_sag);

    Startet til(mappe);
    Sag& s = til.program.sag;
    s.ny_beregning = true;
    FilOptager fil;
    fil.svar = "sager/pejs.sag";
    BeskedOptager beskeder;
    EXPECT_TRUE(hent_sag(til.program));
    const QString fuld = QFileInfo("sager/pejs.sag").absoluteFilePath();
    EXPECT_EQ(til.program.gem_filnavn, fuld);
    EXPECT_EQ(til.program.sagsmappe, QFileInfo(fuld).absolutePath());
    EXPECT_EQ(QDir::currentPath(), til.program.startmappe);
    EXPECT_EQ(s.varmegiverart, pejs);
    EXPECT_EQ(s.braendsel.liste1.valgt, 1);
    // The fuel was applied again: its group comes from the table.
    EXPECT_EQ(s.braendselsgruppe,
              tekst_til_heltal(laes_alle_linjer("fuel.txt")[1].split('\t')[22]) - 1);
    // The fireplace dialog was activated: its print picture exists.
    EXPECT_TRUE(QFileInfo::exists("test5.bmp"));
    // The never-stored sections took the dialogs' controls.
    EXPECT_FALSE(s.rogror.sektion[0].tom());
    EXPECT_FALSE(s.skorstenen.sektion[3].tom());
    EXPECT_FALSE(s.ny_beregning);
}

// Loading starts from a new case, but only once the file has read: a file that
// fails on its way leaves the case as it was (it used to keep the lines read
// before the failure over the old case). A file cut short is loaded with its
// warning, which the command shows.
TEST(HentSag, UlaeseligFilEfterladerSagenKortFilGiverAdvarsel) {
    MidlertidigMappe mappe;
    Startet s(mappe);
    Sag& sag = s.program.sag;
    sag.rogvarmegiver.varmeeffekt = "24";
    sag.skorstenen.sektion[3].laengde = "3";
    QStringList l = sagsfil_linjer(sag);
    l[0] = QStringLiteral("x");
    l[7] = QStringLiteral("77");
    l[13] = QStringLiteral("abc"); // the boiler outlet's shape: no whole number
    mappe.skriv_linjer("daarlig.sag", l);
    const QStringList foer = sagsfil_linjer(sag);
    EXPECT_THROW(indlaes_sag(s.program, "daarlig.sag"), IoFejl);
    EXPECT_EQ(sagsfil_linjer(sag), foer);

    mappe.skriv_linjer("kort.sag", sagsfil_linjer(sag).mid(0, 100));
    BeskedOptager beskeder;
    indlaes_sag(s.program, "kort.sag");
    ASSERT_FALSE(beskeder.beskeder.empty());
    EXPECT_EQ(beskeder.beskeder[0].tekst,
              QStringLiteral("Sagsfilen kort.sag har 100 linjer, ikke 182; den er måske "
                             "ufuldstændig."));
    // Beyond the file's end the new case's, not the case's before.
    EXPECT_EQ(sag.skorstenen.sektion[3].laengde, QStringLiteral("0"));
    EXPECT_EQ(sag.rogvarmegiver.varmeeffekt, QStringLiteral("24"));
}

// The placement is read after the design conditions' tick boxes: a ticked
// temperature that the file holds otherwise follows the loaded placement at
// once, so opening "Forudsaetninger" and leaving it changes nothing (it used to
// rewrite the temperatures then, and the results with them). An unticked
// temperature stays the file's.
TEST(HentSag, AfkrydsedeTemperaturerFoelgerPlaceringenVedIndlaesning) {
    MidlertidigMappe mappe;
    Startet s(mappe);
    Sag& sag = s.program.sag;
    QStringList l = sagsfil_linjer(sag);
    l[120] = QStringLiteral("15"); // udetemp
    l[121] = QStringLiteral("15"); // omgtemp, ticked
    l[122] = QStringLiteral("15"); // omgtemp_munding, unticked below
    l[129] = QStringLiteral("FALSE");
    l[182] = QStringLiteral("0"); // "Skorsten i opvarmet bygning": 15, 20, 0
    mappe.skriv_linjer("plac.sag", l);
    indlaes_sag(s.program, "plac.sag");
    EXPECT_EQ(sag.forudsat.udetemp, QStringLiteral("15"));
    EXPECT_EQ(sag.forudsat.omgtemp, QStringLiteral("20"));
    EXPECT_EQ(sag.forudsat.omgtemp_munding, QStringLiteral("15"));
    const QStringList efter_indlaesning = sagsfil_linjer(sag);
    s.program.forudsat->aktiver();
    EXPECT_EQ(sagsfil_linjer(sag), efter_indlaesning);
}

// Lines 234 to 249, after the outlet's: the national values, the air duct,
// the roof and neighbour answers and the fan's basis. A file of 233 lines or
// fewer, or one with a value out of its range, loads with the standard's
// values and the DIN 4705 basis.
TEST(Sagsfil, En13384NationaleVaerdierKanalSvarOgGrundlag) {
    MidlertidigMappe mappe;
    skriv_sagsfil("t.sag", eksempel());
    QStringList l = laes_alle_linjer("t.sag");
    ASSERT_EQ(l.size(), 249);
    EXPECT_EQ(l.mid(233, 16), QStringList({"12", "-18", "-5", "1", "3.2", "0.1", "2", "2.3", "TRUE",
                                           "FALSE", "FALSE", "TRUE", "FALSE", "TRUE", "35", "1"}));
    const Sag maal = med_lister(eksempel());
    const En13384data standard;
    for (int antal : {233, 201, 182, gammel_sagsfil_antal_linjer}) {
        mappe.skriv_linjer("kort.sag", afkortet(l, antal));
        const Sag kort = indlaest("kort.sag", maal);
        EXPECT_TRUE(kort.en13384.tl_p.isEmpty()) << antal;
        EXPECT_TRUE(kort.en13384.tuo_t.isEmpty()) << antal;
        EXPECT_EQ(kort.en13384.luftkanal, 0) << antal;
        EXPECT_EQ(kort.en13384.kanal_ruhed, standard.kanal_ruhed) << antal;
        EXPECT_EQ(kort.en13384.tagsvar, standard.tagsvar) << antal;
        EXPECT_EQ(kort.en13384.taghaeldning, standard.taghaeldning) << antal;
        EXPECT_EQ(kort.produktvalgsprogram.grundlag, 0) << antal;
    }
    l[236] = "2";     // no such air supply
    l[248] = "7";     // no such basis
    l[234] = "-18,5"; // a decimal comma as typed
    l[241] = "true";  // only TRUE and FALSE set a tick
    mappe.skriv_linjer("ude.sag", l);
    const Sag ude = indlaest("ude.sag", maal);
    EXPECT_EQ(ude.en13384.luftkanal, 0);
    EXPECT_EQ(ude.produktvalgsprogram.grundlag, 0);
    EXPECT_EQ(ude.en13384.tl_t, "-18.5");
    EXPECT_EQ(ude.en13384.tagsvar[0], standard.tagsvar[0]);
    EXPECT_EQ(ude.en13384.kanal_zeta, "2.3");
}
