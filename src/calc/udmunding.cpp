/*
 * Judges whether a flue outlet stands high enough above, and far enough from, the roof and nearby
 * openings under the Danish or the German rules, and puts the verdict into words, colours and
 * report lines. inddata() turns the text fields of a case into numbers, and kontroller() hands
 * them to danmark() or tyskland(), which append one Regelresultat after another to the result.
 * samlet() then reduces those outcomes to one verdict, so it has to run after the last rule is
 * added. The display functions work from the finished Resultat and judge no rule again. Rule texts
 * are looked up while the rules are judged, so a Resultat carries finished sentences.
 */
#include "calc/udmunding.h"

#include "calc/anlaegsbillede.h"

#include "faelles/tal.h"
#include "faelles/tekster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvadis::udmunding {

namespace {

// The literal goes to hent_tekst as the standard text together with its number. Several numbers
// are used in more than one place (47060 and 47064, for example), so a changed wording has to be
// changed at each of them.
QString t(const char* standard, int nummer) {
    return hent_tekst(QString::fromUtf8(standard), nummer);
}

double radianer(double grader) {
    return grader * std::numbers::pi / 180.0;
}

// A roof of exactly 20° lies in the "up to 20°" branch of the Danish order and
// of the old German rule, but the new German rule's fictive ridge is for
// "less than 20°" only.
bool til_og_med_20(double alfa) {
    // Only the Danish rule and g4() ask this. g1() and tyskland() compare with 20 themselves and
    // put exactly 20.0 on the steep side.
    return alfa <= 20.0;
}

// The test is made here once and its sign stored as text beside it, so the sign and the operator
// must be changed together. The limit itself passes: 0.40 against 0.40 is met. A NaN value fails,
// as it does in the three functions below.
Sammenligning mindst(const QString& hvad, double vaerdi, double graense, const char* enhed = "m") {
    return {
        hvad, vaerdi, QStringLiteral(">="), graense, vaerdi >= graense, QString::fromLatin1(enhed)};
}
// Strict: a value equal to the limit fails, as the condition C > A in g1() requires.
Sammenligning over(const QString& hvad, double vaerdi, double graense, const char* enhed = "m") {
    return {hvad,    vaerdi,           QStringLiteral(">"),
            graense, vaerdi > graense, QString::fromLatin1(enhed)};
}
Sammenligning under(const QString& hvad, double vaerdi, double graense, const char* enhed = "m") {
    return {hvad,    vaerdi,           QStringLiteral("<"),
            graense, vaerdi < graense, QString::fromLatin1(enhed)};
}
// Also used to show a limit already known to be exceeded: 35 kW against 30 kW is listed as not
// met, while the rule around it is only advisory or asks for documentation.
Sammenligning hoejst(const QString& hvad, double vaerdi, double graense, const char* enhed = "m") {
    return {
        hvad, vaerdi, QStringLiteral("<="), graense, vaerdi <= graense, QString::fromLatin1(enhed)};
}

// An empty list gives true. The opening rules rely on it: with no opening inside the radius there
// is nothing to fail.
bool alle(const std::vector<Sammenligning>& s) {
    return std::all_of(s.begin(), s.end(), [](const Sammenligning& x) { return x.opfyldt; });
}
// For alternatives, where one met comparison is enough. An empty list gives false, but the callers
// pass the two roof alternatives.
bool nogen(const std::vector<Sammenligning>& s) {
    return std::any_of(s.begin(), s.end(), [](const Sammenligning& x) { return x.opfyldt; });
}

// Covers the plain yes or no; the advisory and pending outcomes are set directly by the rules that
// need them.
Udfald udfald(bool ok) {
    return ok ? Udfald::bestaaet : Udfald::ikke_bestaaet;
}

// Shared by the Danish rules, g1(), g4() and g7(), so a change of the 0.40 m here reaches both
// countries. An outlet below the ridge has a negative height and fails.
Sammenligning over_kip(const Inddata& ind) {
    return mindst(t("Udmunding over kip", 47060), ind.over_kip, 0.40);
}

// "1 m from the roof surface" read as the distance square to the roof: the
// vertical height times cos α, never more than the vertical height, so no
// outlet passes that the other reading would fail.
Sammenligning fra_tagflade(const Inddata& ind) {
    // On a 20° roof cos α is about 0.940: 1.07 m measured vertically counts as 1.005 m and passes,
    // 1.05 m counts as 0.987 m and fails.
    return mindst(t("Afstand til tagfladen (vinkelret)", 47061),
                  ind.over_tagflade * std::cos(radianer(ind.haeldning)), 1.0);
}

// The horizontal distance is taken as entered; unlike fra_tagflade() it is not derived from the
// pitch.
Sammenligning vandret_fra_tagflade(const Inddata& ind) {
    return mindst(t("Vandret afstand til tagfladen", 47062), ind.afstand_tagflade, 2.3);
}

// The outlet's height above a ridge built with a 20° pitch over the same span
// from the eaves (A + B) where the roof is flatter.
double over_fiktiv_kip(const Inddata& ind) {
    // With A = 0.5, B = 5.5 and a pitch of 10° the fictive ridge lies 6 × (0.364 − 0.176) = 1.13 m
    // above the real one, so an outlet 1.5 m over the ridge is only 0.37 m over the fictive one. A
    // negative pitch counts as flat. Above 20° the difference would change sign and add height, so
    // the callers use this only below 20°.
    const double spaend = ind.afstand_kip + ind.afstand_tagfod;
    return ind.over_kip -
           spaend * (std::tan(radianer(20.0)) - std::tan(radianer(std::max(ind.haeldning, 0.0))));
}

// The openings within the radius (horizontal, so no opening is left out that a
// three-dimensional distance would keep; the radius itself included), each
// with the outlet's height above its top edge.
std::vector<Sammenligning> aabninger(const Inddata& ind, double radius, double margin,
                                     bool radius_med = true) {
    std::vector<Sammenligning> s;
    for (std::size_t i = 0; i < ind.aabninger.size(); ++i) {
        const Aabning& a = ind.aabninger[i];
        // radius_med decides the edge: an opening exactly at the radius is included by default but
        // left out for a rule worded as "less than", such as G7.2.
        if (radius_med ? a.afstand <= radius : a.afstand < radius) {
            // overkant is counted upwards from the outlet, so its negation is the outlet's height
            // above the top edge: −1.2 gives 1.2 m and meets a margin of 1 m. The number shown is
            // the place in ind.aabninger, not in the filtered list, so opening 3 is still called 3
            // when the first two lie outside the radius.
            s.push_back(mindst(t("Udmunding over overkant af åbning %1 (%2 m væk)", 47063)
                                   .arg(i + 1)
                                   .arg(tal_til_tekst(a.afstand, 2)),
                               -a.overkant, margin));
        }
    }
    return s;
}

// Takes the comparisons over by value; callers that move a list in must have drawn their verdict
// from it first. The source is stored as given, without a text number.
Regelresultat regel(const char* id, Udfald u, const QString& tekst, std::vector<Sammenligning> tal,
                    const char* kilde) {
    return {QString::fromLatin1(id), u, tekst, std::move(tal), QString::fromUtf8(kilde)};
}

// An advisory rule carries no figures and does not move the verdict in samlet() either way.
Regelresultat vejledning(const char* id, const QString& tekst, const char* kilde) {
    return regel(id, Udfald::vejledende, tekst, {}, kilde);
}

QString kw(double v) {
    return tal_til_tekst(v, 1);
}

// Denmark: the order on solid-fuel appliances, kapitel 4, as the environment
// agency's guidance explains it, and the building regulations.
void danmark(const Inddata& ind, Resultat& r) {
    // Either a single advisory "D" says why the height rules do not apply, or D1 to D5 judge them.
    // D6 and D7 are added in both cases, so even a case outside the order gets some rules listed.
    const char* kilde_mst = "Brændeovnsbekendtgørelsen kap. 4; MST-vejledning 3.3.3";
    r.grundlag_kw = ind.indfyret;
    r.grundlag =
        ind.indfyret
            ? t("Grundlag: nominel indfyret effekt %1 kW", 47050).arg(kw(*ind.indfyret))
            : t("Grundlag: nominel indfyret effekt ikke angivet; taget som højst 30 kW", 47051);
    const bool fast = ind.braendsel == Braendselsart::fast;
    // An input that is not given counts as within the limit, matching the basis text above, and
    // exactly 30 kW is still inside. When this is false, ind.indfyret therefore holds a value, and
    // the branch that prints it may dereference it.
    const bool effekt_ok = !ind.indfyret || *ind.indfyret <= 30.0;
    // A flue built on the day the order came into force is taken as under it.
    const bool tid_ok =
        ind.tilstand != Tilstand::uaendret && (!ind.dato || *ind.dato >= dk_ikrafttraeden());
    // The order of the branches decides which reason is given when several apply: fuel first, then
    // power, then date. A missing date counts as under the order, while an unchanged flue is
    // outside it whatever its date.
    if (!fast) {
        r.regler.push_back(vejledning("D", t("Højdekravene gælder kun fast brændsel.", 47100),
                                      "MST-vejledning 3.3.1"));
    } else if (!effekt_ok) {
        r.regler.push_back(regel(
            "D", Udfald::vejledende,
            t("Højdekravene gælder kun, når den samlede nominelle indfyrede effekt er højst 30 kW.",
              47101),
            {hoejst(t("Nominel indfyret effekt", 47068), *ind.indfyret, 30.0, "kW")},
            "MST-vejledning 3.3.1"));
    } else if (!tid_ok) {
        r.regler.push_back(
            vejledning("D",
                       t("Højdekravene gælder kun et aftræk, der er nyt eller væsentligt ændret "
                         "fra 26. januar "
                         "2015; de vurderes på tidspunktet for opførelse eller ændring.",
                         47102),
                       "MST-vejledning 3.3.1, 3.3.2, 4.3.2"));
    } else {
        std::vector<Sammenligning> tag{over_kip(ind)};
        // The pitch chooses only the second alternative; 0.40 m over the ridge is the first on any
        // roof. On a 35° roof an outlet 0.10 m over the ridge but 2.5 m horizontally from the roof
        // passes D2 by the second.
        const bool lavt = til_og_med_20(ind.haeldning);
        tag.push_back(lavt ? fra_tagflade(ind) : vandret_fra_tagflade(ind));
        const bool tag_ok = nogen(tag);
        r.regler.push_back(
            lavt
                ? regel("D1", udfald(tag_ok),
                        t("Tag til og med 20°: udmundingen mindst 0,40 m over kip eller mindst 1 m "
                          "fra tagfladen (vinkelret på den).",
                          47103),
                        tag, kilde_mst)
                : regel("D2", udfald(tag_ok),
                        t("Tag over 20°: udmundingen mindst 0,40 m over kip eller mindst 2,3 m "
                          "vandret fra tagfladen.",
                          47104),
                        tag, kilde_mst));
        auto omg = aabninger(ind, 15.0, 1.0);
        // Worked out before omg is moved into the rule below; afterwards the list can no longer be
        // relied on, and an emptied one would pass.
        const bool omg_ok = alle(omg);
        r.regler.push_back(regel(
            "D3", udfald(omg_ok),
            t("Udmundingen mindst 1 m over overkanten af ventilationsindtag, vinduer og døre inden "
              "for 15 m (vandret målt, også i egen bygning).",
              47105),
            std::move(omg), kilde_mst));
        // Restates the roof and openings rules as one, so a failed roof rule gives two failing ids
        // and, with D5, three: "D1 D4 D5" in the short verdict.
        r.regler.push_back(
            regel("D4", udfald(tag_ok && omg_ok),
                  t("Både tagkravet og kravet til omgivelserne skal være opfyldt.", 47107), {},
                  "MST-vejledning 3.3.3"));
        // A failure here is final: unlike the German G5, D5 is itself not met, so the Danish
        // height rules do not lead to a pending verdict.
        if (!(tag_ok && omg_ok)) {
            r.regler.push_back(
                regel("D5", Udfald::ikke_bestaaet,
                      t("Der er ikke hjemmel til dispensation for en lavere skorsten, der "
                        "\"kompenseres\" med røgsuger, røgfortynder eller lignende.",
                        47108),
                      {}, "MST-vejledning 3.3.3 (højdekrav)"));
        }
    }
    // Gas is exempt, and an outlet level with the ridge (0) counts as not above it. The rule stays
    // advisory either way; the comparison with 0 is listed only when it is not met.
    const bool under_top = ind.braendsel != Braendselsart::gas && ind.over_kip <= 0.0;
    r.regler.push_back(regel(
        "D6", Udfald::vejledende,
        under_top ? t("Udmundingen ligger ikke over kip, bygningens højeste punkt: et aftræk for "
                      "fast brændsel og olie bør altid være højere end den.",
                      47110)
                  : t("Aftrækket skal udmunde lodret med en højde og placering, der sikrer "
                      "tilfredsstillende træk og ingen gener for omgivelserne.",
                      47109),
        under_top
            ? std::vector<Sammenligning>{over(t("Udmunding over kip", 47060), ind.over_kip, 0)}
            : std::vector<Sammenligning>{},
        "BR18 § 316; vejledning kap. 1.6"));
    r.regler.push_back(vejledning(
        "D7",
        t("Ved normal drift skal der være undertryk i forbrændingskammer og aftræk (undtagen tætte "
          "overtrykskedler); en røgsuger skal holde det.",
          47111),
        "BR18 § 303"));
    // The same three conditions as the last branch above, so D8 appears exactly when the height
    // rules were judged.
    if (fast && effekt_ok && tid_ok) {
        r.regler.push_back(vejledning(
            "D8",
            t("Kommunen kan efter miljøbeskyttelseslovens § 42 påbyde en højere skorsten, også når "
              "kravene er opfyldt.",
              47112),
            "MST-vejledning 3.3.4"));
    }
}

// The ridge rule of the new wording (Abs. 1 Sätze 1 to 4).
Regelresultat g1(const Inddata& ind) {
    // In the terms of the rule text A is the horizontal distance to the ridge, B the one to the
    // eaves and C the height over the ridge. The comparisons must all hold here, where the Danish
    // roof rule is content with one of two.
    const char* kilde = "1. BImSchV § 19 Abs. 1 Sätze 1-4";
    std::vector<Sammenligning> s;
    const QString A = t("Vandret afstand til kip", 47064);
    QString tekst;
    if (ind.haeldning >= 20.0) {
        s.push_back(under(A, ind.afstand_kip, ind.afstand_tagfod));
        // C > A and the 0.40 m are separate demands. With A = 0.2 and C = 0.3 the first is met and
        // the second is not; with A = 1.0 and C = 0.6 it is the other way round.
        s.push_back(over(t("Udmunding over kip", 47060), ind.over_kip, ind.afstand_kip));
        s.push_back(over_kip(ind));
        tekst = t("Tag fra 20°: udmundingen nær kip (A < B og C > A) og mindst 0,40 m over kip.",
                  47123);
    } else {
        // Below 20° the nearness to the ridge is kept as well, measured from the
        // fictive ridge: the text leaves open whether it still applies.
        const double cf = over_fiktiv_kip(ind);
        const QString fiktiv = t("Udmunding over fiktiv kip (20°)", 47066);
        s.push_back(under(A, ind.afstand_kip, ind.afstand_tagfod));
        // The fictive height takes the place of C in both tests. With A = 0.5, B = 5.5, a pitch of
        // 10° and 1.5 m over the real ridge, cf is 0.37: neither over 0.5 nor at least 0.40, so
        // both fail.
        s.push_back(over(fiktiv, cf, ind.afstand_kip));
        s.push_back(mindst(fiktiv, cf, 0.40));
        tekst = t("Tag under 20°: udmundingen nær kip og mindst 0,40 m over en fiktiv kip med 20° "
                  "hældning over samme spænd fra tagfoden (A + B).",
                  47124);
    }
    // Has to be read before s is moved into either result below.
    const bool ok = alle(s);
    // The claimed deviation matters only when the rule fails; a met rule stays met. The failed
    // figures are kept in the result, and the outcome becomes pending instead of failed.
    if (!ok && ind.vdi_afvigelse) {
        return regel("G1", Udfald::dokumentation_kraeves,
                     tekst + QLatin1Char(' ') +
                         t("Afvigelse påberåbt: udmundingens højde skal være bestemt efter VDI "
                           "3781 Blatt 4 (juli 2017), afsnit 6.2.1; det kan ikke kontrolleres "
                           "her.",
                           47125),
                     std::move(s), kilde);
    }
    return regel("G1", udfald(ok), tekst, std::move(s), kilde);
}

// The surroundings rule: radius and margin by the heat output (Abs. 1 Satz 5).
Regelresultat g2(const Inddata& ind) {
    const char* kilde = "1. BImSchV § 19 Abs. 1 Satz 5 Nr. 1-5";
    // Above 200 kW the openings are not judged at all; exactly 200 kW still follows the steps
    // below.
    if (ind.ydelse && *ind.ydelse > 200.0) {
        return regel("G2", Udfald::dokumentation_kraeves,
                     t("Over 200 kW: radius og højder efter VDI 3781-4 tabel 3; det kan ikke "
                       "kontrolleres her.",
                       47127),
                     {hoejst(t("Varmeydelse", 47069), *ind.ydelse, 200.0, "kW")}, kilde);
    }
    // These values stand when the output is unknown. They equal the widest step below, so a
    // missing figure cannot give a milder check than a known one up to 200 kW.
    double radius = 21.0;
    double margin = 3.0;
    if (ind.ydelse) {
        const double q = *ind.ydelse;
        // Each step includes its upper end: 50 kW gives 15 m and 1 m, 50.1 kW gives 17 m and 2 m,
        // 120 kW gives 19 m and 3 m, 180 kW gives 21 m and 3 m. The margin stops growing at 3 m,
        // while the radius has one step more.
        radius = q <= 50.0 ? 15.0 : q <= 100.0 ? 17.0 : q <= 150.0 ? 19.0 : 21.0;
        margin = q <= 50.0 ? 1.0 : q <= 100.0 ? 2.0 : 3.0;
    }
    QString tekst = t("Udmundingen mindst %1 m over overkanten af alle ventilationsåbninger, "
                      "vinduer og døre inden for %2 m (vandret målt).",
                      47126)
                        .arg(tal_til_tekst(margin, 0), tal_til_tekst(radius, 0));
    if (!ind.ydelse) {
        tekst += QLatin1Char(' ') +
                 t("Varmeydelsen er ikke angivet: den største radius og margin op til 200 kW er "
                   "brugt.",
                   47128);
    }
    auto s = aabninger(ind, radius, margin);
    // Drawn before the list is moved away; no opening within the radius means the rule is met.
    const bool ok = alle(s);
    return regel("G2", udfald(ok), tekst, std::move(s), kilde);
}

// The old rule for a changed installation (Abs. 2).
Regelresultat g4(const Inddata& ind) {
    // The cap of the formula below, used when the output is not given.
    double radius = 40.0;
    if (ind.ydelse) {
        const double q = *ind.ydelse;
        // Each begun 50 kW above the first 50 adds 2 m: 60 kW gives 17 m and 120 kW gives 19 m. At
        // 675 kW the formula gives 15 + 2 × 13 = 41 m, which is cut to 40.
        radius = q <= 50.0 ? 15.0 : std::min(40.0, 15.0 + 2.0 * std::ceil((q - 50.0) / 50.0));
    }
    std::vector<Sammenligning> tag{over_kip(ind)};
    const bool lavt = til_og_med_20(ind.haeldning);
    tag.push_back(lavt ? fra_tagflade(ind) : vandret_fra_tagflade(ind));
    auto omg = aabninger(ind, radius, 1.0);
    // One of the two roof alternatives is enough, but every opening in range must be cleared by 1
    // m. Both go into this single verdict, where the Danish rules report them separately.
    const bool ok = nogen(tag) && alle(omg);
    QString tekst =
        (lavt ? t("Tag til og med 20°: mindst 0,40 m over kip eller mindst 1 m fra tagfladen "
                  "(vinkelret); åbninger: mindst 1 m over overkanten inden for %1 m.",
                  47130)
              : t("Tag over 20°: mindst 0,40 m over kip eller mindst 2,3 m vandret fra tagfladen; "
                  "åbninger: mindst 1 m over overkanten inden for %1 m.",
                  47131))
            .arg(tal_til_tekst(radius, 0));
    if (!ind.ydelse) {
        tekst += QLatin1Char(' ') +
                 t("Varmeydelsen er ikke angivet: den største radius er brugt.", 47129);
    }
    // The lists are joined only for display, after the verdict. Joined earlier, a cleared opening
    // could stand in for the roof rule in nogen(), or alle() would demand both roof alternatives.
    tag.insert(tag.end(), omg.begin(), omg.end());
    return regel("G4", udfald(ok), tekst, std::move(tag), "1. BImSchV § 19 Abs. 2");
}

// Building law of the Land: only Niedersachsen's firing order was read.
void g7(const Inddata& ind, Resultat& r) {
    // For another Land a single advisory G7 is added and no figure is judged. A negative land
    // means that none was chosen, and the text then says so in place of a name.
    if (ind.land != niedersachsen) {
        r.regler.push_back(vejledning(
            "G7",
            t("Delstatens fyringsforordning (%1) er ikke læst her: kontroller udmundingen efter "
              "den.",
              47139)
                .arg(ind.land >= 0 ? land_navn(ind.land) : t("delstat ikke valgt", 47140)),
            "FeuVO des Landes"));
        return;
    }
    const char* kilde = "Nds. FeuVO § 9 Abs. 1";
    // The 0.40 m from the roof surface of room-sealed liquid or gas appliances
    // with fans is not granted: the case cannot say that all appliances are.
    std::vector<Sammenligning> nr1{over_kip(ind), fra_tagflade(ind)};
    // Here the distance square to the roof is an alternative at any pitch, not only up to 20° as
    // in the Danish rule and g4(). The verdict is taken before nr1 is moved.
    const bool nr1_ok = nogen(nr1);
    r.regler.push_back(regel(
        "G7.1", udfald(nr1_ok),
        t("Nr. 1: mindst 0,40 m over kip eller mindst 1 m fra tagfladen (vinkelret; lempelsen til "
          "0,40 m for rumluftuafhængige olie- og gasanlæg med blæser er ikke brugt).",
          47136),
        std::move(nr1), kilde));
    // The last argument makes the radius exclusive: an opening at 1.49 m is judged, one at exactly
    // 1.5 m is not.
    auto nr2 = aabninger(ind, 1.5, 1.0, false);
    const bool nr2_ok = alle(nr2);
    r.regler.push_back(regel(
        "G7.2", udfald(nr2_ok),
        t("Nr. 2: mindst 1 m over åbninger til rum, tagopbygninger og bygningsdele under 1,5 m "
          "væk.",
          47137),
        std::move(nr2), kilde));
    if (ind.braendsel == Braendselsart::fast && ind.bloedt_tag) {
        // "At the ridge" read as on it: the horizontal distance 0.
        std::vector<Sammenligning> nr3{
            hoejst(t("Vandret afstand til kip", 47064), ind.afstand_kip, 0.0),
            mindst(t("Udmunding over kip", 47060), ind.over_kip, 0.80)};
        // Both must hold. Since the distance may be at most 0, an outlet 0.05 m beside the ridge
        // fails however high it stands.
        const bool nr3_ok = alle(nr3);
        r.regler.push_back(regel(
            "G7.3", udfald(nr3_ok),
            t("Nr. 3: fast brændsel under blødt tag: udmundingen ved kip (vandret afstand 0) og "
              "mindst 0,80 m over den.",
              47138),
            std::move(nr3), kilde));
    }
}

void tyskland(const Inddata& ind, Resultat& r) {
    // The German rules go by the heat output, the Danish ones by the fired input; the basis line
    // tells the reader which figure was used.
    r.grundlag_kw = ind.ydelse;
    r.grundlag = ind.ydelse ? t("Grundlag: varmeydelse %1 kW", 47052).arg(kw(*ind.ydelse))
                            : t("Grundlag: varmeydelse ikke angivet", 47053);
    const bool fast = ind.braendsel == Braendselsart::fast;
    // 1 MW itself counts as large. An unknown output counts as small, so wherever stor is true
    // ydelse holds a value and may be dereferenced.
    const bool stor = ind.ydelse && *ind.ydelse >= 1000.0;
    if (fast && stor) {
        r.regler.push_back(regel(
            "G", Udfald::vejledende,
            t("1. BImSchV gælder ikke anlæg fra 1 MW (§ 1 stk. 1); 44. BImSchV og TA Luft er ikke "
              "kontrolleret her.",
              47121),
            {under(t("Varmeydelse", 47069), *ind.ydelse, 1000.0, "kW")}, "1. BImSchV § 1 Abs. 1"));
    } else if (fast) {
        const QDate skaering = de_skaeringsdato();
        // A missing date does not count as before the cut-off, so a new or changed installation
        // without one is judged by the new wording. One dated 31 December 2021 is neither ny nor
        // aendret below and gets only the advisory "G".
        const bool foer = ind.dato && *ind.dato < skaering;
        const bool ny = ind.tilstand == Tilstand::ny && !foer;
        const bool aendret = ind.tilstand == Tilstand::vaesentligt_aendret && !foer;
        if (ny) {
            Regelresultat kip = g1(ind);
            Regelresultat omg = g2(ind);
            // Both must be met outright; a G1 or G2 that awaits documentation does not count. Read
            // here because the two results are moved into the list next.
            const bool g1g2 = kip.udfald == Udfald::bestaaet && omg.udfald == Udfald::bestaaet;
            r.regler.push_back(std::move(kip));
            r.regler.push_back(std::move(omg));
            r.regler.push_back(vejledning(
                "G3",
                t("Forhindres skadelige miljøpåvirkninger stadig ikke, dimensioneres udmundingen "
                  "efter VDI 3781-4 under hensyn til bygninger i vindretningen og skrånende "
                  "terræn.",
                  47120),
                "1. BImSchV § 19 Abs. 1 Satz 6"));
            if (ind.tilladt_foer_2022) {
                // The old rule is a way out only where G1 to G3 are
                // disproportionate in the single case: someone must decide so.
                Regelresultat gammel = g4(ind);
                // A met old rule does not count as a pass by itself. If G1 and G2 are met as well
                // it is mere information; otherwise it shows a way out that still needs a
                // decision.
                if (gammel.udfald == Udfald::bestaaet) {
                    gammel.udfald = g1g2 ? Udfald::vejledende : Udfald::kraever_dispensation;
                }
                gammel.tekst += QLatin1Char(' ') +
                                t("Bygningen er opført eller tilladt før 2022: den gamle regel "
                                  "gælder kun, hvis G1–G3 er uforholdsmæssige i det enkelte "
                                  "tilfælde, og det skal være afgjort.",
                                  47132);
                // g4() names the source for a changed installation; here the old rule applies by
                // another sentence, so the source is replaced.
                gammel.kilde = QStringLiteral("1. BImSchV § 19 Abs. 1 Satz 7, Abs. 2");
                r.regler.push_back(std::move(gammel));
            }
        } else if (aendret) {
            // For a changed installation the old rule is the one that applies, so its verdict
            // stands as g4() gave it.
            r.regler.push_back(g4(ind));
        } else {
            r.regler.push_back(vejledning(
                "G",
                t("Anlægget er hverken nyt fra 2022 eller væsentligt ændret fra 1. januar 2022: "
                  "§ 19 i den nye affattelse gælder ikke; tidligere affattelser er ikke "
                  "kontrolleret.",
                  47122),
                "1. BImSchV § 19 Abs. 1, 2"));
        }
        // Asked before g7() adds its rules, so a failure under the Land's building law alone does
        // not bring in G5, which concerns § 19. An outcome that only awaits documentation does not
        // bring it in either.
        const bool fejl = std::any_of(r.regler.begin(), r.regler.end(), [](const auto& x) {
            return x.udfald == Udfald::ikke_bestaaet || x.udfald == Udfald::kraever_dispensation;
        });
        if (fejl) {
            r.regler.push_back(regel(
                "G5", Udfald::kraever_dispensation,
                t("Myndigheden kan efter ansøgning give undtagelse fra § 19 ved urimelig hårdhed i "
                  "det enkelte tilfælde, når skadelige miljøpåvirkninger ikke er at frygte.",
                  47133),
                {}, "1. BImSchV § 22"));
        }
    } else if (stor && *ind.ydelse <= 10000.0) {
        // Reached for oil and gas from 1000 to 10000 kW, both ends included. At 10° with a span of
        // 6 m the fictive ridge is 1.13 m higher, so 4.0 m over the real ridge counts as 2.87 m
        // and fails the 3 m. The label below repeats the test on the pitch and must keep matching
        // the value.
        const double c = ind.haeldning < 20.0 ? over_fiktiv_kip(ind) : ind.over_kip;
        std::vector<Sammenligning> s{
            mindst(ind.haeldning < 20.0 ? t("Udmunding over fiktiv kip (20°)", 47066)
                                        : t("Udmunding over kip", 47060),
                   c, 3.0),
            mindst(t("Udmunding over terræn", 47067), ind.over_terraen, 10.0)};
        const bool ok = alle(s);
        r.regler.push_back(regel(
            "G6", udfald(ok),
            t("Olie og gas 1–10 MW: mindst 3 m over kipens højeste kant (en fiktiv kip med 20° "
              "under 20°) og mindst 10 m over terræn.",
              47134),
            std::move(s), "44. BImSchV § 19 Abs. 2-3"));
    } else if (stor) {
        r.regler.push_back(vejledning(
            "G6",
            t("Over 10 MW, og anlæg der kræver tilladelse: TA Luft; det er ikke kontrolleret her.",
              47135),
            "44. BImSchV § 19 Abs. 3"));
    } else {
        // Oil and gas with no output given end here too, because stor is false for them.
        r.regler.push_back(vejledning(
            "G",
            t("1. BImSchV § 19 stiller kun krav til fast brændsel; for olie og gas under 1 MW "
              "gælder kun delstatens byggeret (G7).",
              47141),
            "1. BImSchV § 19"));
    }
    // Runs after every branch above, so an oil or gas case that § 19 leaves alone can still fail
    // here in Niedersachsen.
    g7(ind, r);
}

// The order of the questions is the ranking: failed, then pending, then met. A failed G1 followed
// by G5 is therefore ikke_bestaaet, not afventer, while a claimed deviation in G1 with everything
// else met gives afventer. Advisory rules alone give ingen_krav.
Samlet samlet(const Resultat& r) {
    if (r.regelsaet == Regelsaet::ingen) {
        return Samlet::ikke_kontrolleret;
    }
    auto har = [&r](Udfald u) {
        return std::any_of(r.regler.begin(), r.regler.end(),
                           [u](const Regelresultat& x) { return x.udfald == u; });
    };
    if (har(Udfald::ikke_bestaaet)) {
        return Samlet::ikke_bestaaet;
    }
    if (har(Udfald::dokumentation_kraeves) || har(Udfald::kraever_dispensation)) {
        return Samlet::afventer;
    }
    return har(Udfald::bestaaet) ? Samlet::bestaaet : Samlet::ingen_krav;
}

// Zero, negative, infinite and NaN values become "not given", so the rules fall back on their
// defaults for a missing power instead of judging 0 kW as a real figure.
std::optional<double> effekt(double v) {
    return std::isfinite(v) && v > 0.0 ? std::optional<double>(v) : std::nullopt;
}

} // namespace

QString land_navn(int land) {
    // The position in this list is both the land value of a case and the offset of its text number
    // (Bayern is 1, text 47201), so inserting or sorting names would shift both.
    static const char* const navne[antal_laender] = {"Baden-Württemberg",
                                                     "Bayern",
                                                     "Berlin",
                                                     "Brandenburg",
                                                     "Bremen",
                                                     "Hamburg",
                                                     "Hessen",
                                                     "Mecklenburg-Vorpommern",
                                                     "Niedersachsen",
                                                     "Nordrhein-Westfalen",
                                                     "Rheinland-Pfalz",
                                                     "Saarland",
                                                     "Sachsen",
                                                     "Sachsen-Anhalt",
                                                     "Schleswig-Holstein",
                                                     "Thüringen"};
    // An index outside the list, such as the negative one for no choice, gives an empty string.
    return land >= 0 && land < antal_laender
               ? hent_tekst(QString::fromUtf8(navne[land]), 47200 + land)
               : QString();
}

// The first day under the order: danmark() includes this date. Its rule text spells the date out,
// so the two must be changed together.
QDate dk_ikrafttraeden() {
    return QDate(2015, 1, 26);
}
// Dates strictly before this one fall outside the new wording. The rule texts in tyskland() spell
// out the year or the date as well.
QDate de_skaeringsdato() {
    return QDate(2022, 1, 1);
}

// A stored choice that matches neither country becomes ingen, and the case is then reported as not
// checked rather than judged by a guess.
Regelsaet regelsaet(int valg) {
    return valg == regler_danmark    ? Regelsaet::danmark
           : valg == regler_tyskland ? Regelsaet::tyskland
                                     : Regelsaet::ingen;
}

// The rule set and the fuel are copied into the result because the later texts, such as the
// exhaust fan warning, choose their wording by them without seeing the input. With no rule set the
// list of rules stays empty.
Resultat kontroller(const Inddata& ind) {
    Resultat r;
    r.regelsaet = ind.regelsaet;
    r.braendsel = ind.braendsel;
    if (ind.regelsaet == Regelsaet::danmark) {
        danmark(ind, r);
    } else if (ind.regelsaet == Regelsaet::tyskland) {
        tyskland(ind, r);
    }
    r.samlet = samlet(r);
    return r;
}

Inddata inddata(const Sag& sag) {
    const Udmundingsdata& u = sag.udmunding;
    Inddata ind;
    ind.regelsaet = regelsaet(u.regelsaet);
    // A stove or a fireplace is taken as burning solid fuel whatever group the
    // fuel list left: the rules for solid fuel are the stricter ones.
    ind.braendsel = sag.braendselsgruppe == 0 || sag.varmegiverart != kedel ? Braendselsart::fast
                    : sag.braendselsgruppe == 1                             ? Braendselsart::olie
                                                                            : Braendselsart::gas;
    // A boiler brings its powers from its own data; any other appliance has them entered with the
    // outlet.
    if (sag.varmegiverart == kedel) {
        const Rogvarmegiver& k = sag.rogvarmegiver;
        ind.ydelse = effekt(tekst_til_tal(k.varmeeffekt));
        ind.indfyret = effekt(tekst_til_tal(k.indfyret_effekt));
        const double eta = tekst_til_tal(k.vgrad);
        // A missing input is derived from the output and the efficiency in per cent: 25 kW at 80 %
        // gives 31.25 kW, which takes the case past the Danish 30 kW limit. An input that was
        // given is kept, and the test on eta prevents a division by zero.
        if (!ind.indfyret && ind.ydelse && eta > 0.0) {
            ind.indfyret = effekt(100.0 * *ind.ydelse / eta);
        }
    } else {
        ind.indfyret = effekt(tekst_til_tal(u.indfyret));
        ind.ydelse = effekt(tekst_til_tal(u.ydelse));
    }
    ind.haeldning = tekst_til_tal(u.taghaeldning);
    ind.over_kip = tekst_til_tal(u.over_kip);
    ind.afstand_kip = tekst_til_tal(u.afstand_kip);
    ind.afstand_tagfod = tekst_til_tal(u.afstand_tagfod);
    ind.over_tagflade = tekst_til_tal(u.over_tagflade);
    ind.afstand_tagflade = tekst_til_tal(u.afstand_tagflade);
    ind.over_terraen = tekst_til_tal(u.over_terraen);
    // A stored state other than the two named is taken as a new flue.
    ind.tilstand = u.tilstand == aftraek_vaesentligt_aendret ? Tilstand::vaesentligt_aendret
                   : u.tilstand == aftraek_uaendret          ? Tilstand::uaendret
                                                             : Tilstand::ny;
    // Expects year-month-day. An empty or invalid text leaves ind.dato unset, which both
    // countries' rules treat as not before their cut-off date.
    const QDate d = QDate::fromString(u.dato.trimmed(), Qt::ISODate);
    if (d.isValid()) {
        ind.dato = d;
    }
    ind.tilladt_foer_2022 = u.tilladt_foer_2022;
    ind.land = u.land;
    ind.bloedt_tag = u.bloedt_tag;
    ind.vdi_afvigelse = u.vdi_afvigelse;
    for (const Udmundingsaabning& a : u.aabninger) {
        // Rows left blank are skipped; as an opening 0 m away with its top edge level with the
        // outlet, such a row would fail the rules for openings.
        if (!a.tom()) {
            ind.aabninger.push_back({tekst_til_tal(a.afstand), tekst_til_tal(a.overkant)});
        }
    }
    return ind;
}

// Only an outright failure warns; a verdict that awaits documentation or an exemption does not.
bool rogsuger_advarsel(const Resultat& r) {
    return r.samlet == Samlet::ikke_bestaaet;
}

// Meant for a result for which rogsuger_advarsel() is true, as the wording states the failure as a
// fact. Denmark is asked first, whatever the fuel; for Germany oil and gas get a text without the
// reference to 1. BImSchV, since they can fail only by G6 or G7.
QString rogsuger_advarselstekst(const Resultat& r) {
    if (r.regelsaet == Regelsaet::danmark) {
        return t("Udmundingen opfylder ikke højdekravene. En røgsuger retter op på trækket, ikke "
                 "på en for lav udmunding: der er ikke hjemmel til dispensation for en lavere "
                 "skorsten, der kompenseres med røgsuger eller røgfortynder.",
                 47150);
    }
    if (r.braendsel != Braendselsart::fast) {
        return t("Udmundingen opfylder ikke kravene til placering. En røgsuger retter op på "
                 "trækket, ikke på en for lav udmunding.",
                 47152);
    }
    return t("Udmundingen opfylder ikke kravene til placering. En røgsuger retter op på trækket, "
             "ikke på en for lav udmunding: 1. BImSchV giver ingen lempelse for røgsuger ved fast "
             "brændsel.",
             47151);
}

// vejledende leaves the switch for the return after it, so a value outside the enum would also get
// a text. The functions below for verdict, rule set and colours are built the same way.
QString udfald_navn(Udfald u) {
    switch (u) {
    case Udfald::bestaaet:
        return t("opfyldt", 47010);
    case Udfald::ikke_bestaaet:
        return t("ikke opfyldt", 47011);
    case Udfald::dokumentation_kraeves:
        return t("dokumentation kræves", 47012);
    case Udfald::kraever_dispensation:
        return t("kræver en meddelt undtagelse", 47013);
    case Udfald::vejledende:
        break;
    }
    return t("vejledende", 47014);
}

QString samlet_navn(Samlet s) {
    switch (s) {
    case Samlet::ikke_kontrolleret:
        return t("ikke kontrolleret", 47020);
    case Samlet::ingen_krav:
        return t("ingen krav", 47021);
    case Samlet::bestaaet:
        return t("opfyldt", 47010);
    case Samlet::afventer:
        return t("afventer dokumentation eller undtagelse", 47023);
    case Samlet::ikke_bestaaet:
        break;
    }
    return t("ikke opfyldt", 47011);
}

QString regelsaet_navn(Regelsaet r) {
    switch (r) {
    case Regelsaet::danmark:
        return t("Danmark", 47031);
    case Regelsaet::tyskland:
        return t("Tyskland", 47032);
    case Regelsaet::ingen:
        break;
    }
    return t("ingen", 47030);
}

// The yes or no comes from the stored test of the exact values, not from the two printed numbers.
// The arguments are passed in one call, so a percent sign followed by a digit in hvad would not be
// taken as a place to fill.
QString sammenligning_tekst(const Sammenligning& s) {
    return QStringLiteral("%1: %2 %3 %4 %5 %6: %7")
        .arg(s.hvad, tal_til_tekst(s.vaerdi, 2), s.enhed, s.op, tal_til_tekst(s.graense, 2),
             s.enhed, s.opfyldt ? t("ja", 47041) : t("nej", 47042));
}

namespace {
// Lists each failing id once, in the order the rules were added. Pending outcomes are not
// included, so an empty list does not mean that the outlet passed.
QStringList ikke_opfyldte(const Resultat& r) {
    QStringList fejl;
    for (const Regelresultat& x : r.regler) {
        if (x.udfald == Udfald::ikke_bestaaet && !fejl.contains(x.id)) {
            fejl << x.id;
        }
    }
    return fejl;
}
} // namespace

// For a narrow space: "nej D1 D4 D5" when rules failed, "ja" when the verdict is met, otherwise
// the full name of the verdict.
QString kort_udfald(const Resultat& r) {
    const QStringList fejl = ikke_opfyldte(r);
    if (!fejl.isEmpty()) {
        return t("nej", 47042) + QLatin1Char(' ') + fejl.join(QLatin1Char(' '));
    }
    return r.samlet == Samlet::bestaaet ? t("ja", 47041) : samlet_navn(r.samlet);
}

// The same failing ids in a sentence, as in "Udmunding (Danmark): ikke opfyldt (D1, D4, D5)" with
// the Danish texts. The brackets are left out when no rule failed.
QString resultatlinje(const Resultat& r) {
    const QStringList fejl = ikke_opfyldte(r);
    QString linje =
        t("Udmunding (%1): %2", 47040).arg(regelsaet_navn(r.regelsaet), samlet_navn(r.samlet));
    if (!fejl.isEmpty()) {
        linje += QStringLiteral(" (%1)").arg(fejl.join(QStringLiteral(", ")));
    }
    return linje;
}

// A pending verdict takes the colour of a failed one, so it cannot be mistaken for a pass. Where
// nothing was judged the text stays black. The overload for Udfald follows the same scheme, and
// the two should be kept in step.
QColor farve(Samlet s) {
    switch (s) {
    case Samlet::bestaaet:
        return farve_opfyldt;
    case Samlet::afventer:
    case Samlet::ikke_bestaaet:
        return farve_ikke_opfyldt;
    case Samlet::ikke_kontrolleret:
    case Samlet::ingen_krav:
        break;
    }
    return QColor(0, 0, 0);
}

QColor farve(Udfald u) {
    switch (u) {
    case Udfald::bestaaet:
        return farve_opfyldt;
    case Udfald::ikke_bestaaet:
    case Udfald::dokumentation_kraeves:
    case Udfald::kraever_dispensation:
        return farve_ikke_opfyldt;
    case Udfald::vejledende:
        break;
    }
    return QColor(0, 0, 0);
}

std::vector<Linje> visningslinjer(const Resultat& r) {
    const QColor sort(0, 0, 0);
    std::vector<Linje> l;
    // The third value marks a heading and the fourth is the indent level; rapportlinjer() relies
    // on both for its blank lines and its indentation.
    l.push_back({resultatlinje(r), farve(r.samlet), true, 0});
    // Without a rule set there is neither a basis nor a rule to show, so the list ends with a hint
    // to choose one.
    if (r.regelsaet == Regelsaet::ingen) {
        l.push_back({t("Vælg et regelsæt for at kontrollere udmundingens placering.", 47043), sort,
                     false, 0});
        return l;
    }
    l.push_back({r.grundlag, sort, false, 0});
    for (const Regelresultat& x : r.regler) {
        l.push_back(
            {QStringLiteral("%1: %2").arg(x.id, udfald_navn(x.udfald)), farve(x.udfald), true, 0});
        l.push_back({x.tekst, sort, false, 1});
        // Each figure is coloured by its own test, not by the outcome of its rule: a roof rule met
        // by one alternative still shows the other in the colour for not met.
        for (const Sammenligning& s : x.tal) {
            l.push_back(
                {sammenligning_tekst(s), s.opfyldt ? farve_opfyldt : farve_ikke_opfyldt, false, 1});
        }
        l.push_back({t("Kilde: %1", 47044).arg(x.kilde), sort, false, 1});
    }
    return l;
}

// Fills each line with as many words as fit, the indent included in bredde. With a width of 20 and
// an indent of 4, a line of 10 characters takes a further word of 5 (4 + 10 + 1 + 5 = 20) but not
// one of 6. Runs of spaces shrink to one.
QStringList ombryd(const QString& tekst, int bredde, const QString& indryk) {
    QStringList linjer;
    QString linje;
    for (const QString& ord : tekst.split(u' ', Qt::SkipEmptyParts)) {
        // The test for an empty line lets a word wider than the whole width stand alone and
        // overrun; without it an empty line would be put out before such a word.
        if (!linje.isEmpty() && indryk.size() + linje.size() + 1 + ord.size() > bredde) {
            linjer << indryk + linje;
            linje.clear();
        }
        linje += (linje.isEmpty() ? QString() : QStringLiteral(" ")) + ord;
    }
    // An empty text still gives one line, holding just the indent, so a caller gets at least one
    // line back.
    if (!linje.isEmpty() || linjer.isEmpty()) {
        linjer << indryk + linje;
    }
    return linjer;
}

QStringList rapportlinjer(const Resultat& r, int bredde) {
    QStringList l;
    bool foerste = true;
    for (const Linje& x : visningslinjer(r)) {
        // A blank line before each rule, none before the verdict.
        if (x.overskrift && !foerste) {
            l << QString();
        }
        foerste = false;
        // Each indent level is four blanks, repeated on the continuation lines of a wrapped text.
        l << ombryd(x.tekst, bredde, QString(4 * x.indryk, u' '));
    }
    // The warning comes last, set off by a blank line, and is wrapped to the same width. It
    // belongs to the report only; visningslinjer() does not include it.
    if (rogsuger_advarsel(r)) {
        l << QString() << ombryd(rogsuger_advarselstekst(r), bredde);
    }
    return l;
}

} // namespace korvadis::udmunding
