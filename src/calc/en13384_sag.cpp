#include "calc/en13384_sag.h"

#include "calc/tabelfiler.h"
#include "faelles/besked.h"
#include "faelles/tal.h"
#include "faelles/tekster.h"

#include <QString>

#include <numbers>

namespace korvadis {

namespace {

double tal(const QString& t) {
    return tekst_til_tal(t);
}

// The range is tested before the cast, so a number outside 0 to 3 becomes a heated room, the same
// zone a Sektion has by default.
en13384::Zone zone(int z) {
    return z >= 0 && z <= 3 ? en13384::Zone(z) : en13384::Zone::opvarmet;
}

// A section as the DIN calculation read it.
en13384::Sektion sektion(const Rorsektion& k, int z) {
    const Sektionsgeometri& g = k.geometri;
    return {.L = g.L,
            .H = g.H,
            .A = g.A,
            .U = g.U,
            .D_h = g.Dh,
            .D_a = g.Da,
            .isolans = g.isolans,
            .r = g.r,
            .sum_zeta = g.sum_zeta,
            .i_det_fri = g.ude == 1.0,
            .zone = zone(z),
            .vaeg = std::nullopt};
}

// The wall of a section whose class is one of the user's: its layers, an
// air space among them by Table B.6. The user's classes follow the shipped
// ones in a pipe's class list; a class of another name there (the file
// changed since the list was made) has no layers.
std::optional<en13384::Vaeg> klassevaeg(const Sektionsdialog& d, const Sektion& s,
                                        const std::vector<Klassevaeg>& vaegge) {
    const int foerste = d.klasse.antal() - int(vaegge.size());
    const int i = s.klasse - foerste;
    if (foerste < 0 || i < 0 || i >= int(vaegge.size()) ||
        vaegge[std::size_t(i)].navn != d.klasse.poster.value(s.klasse)) {
        return std::nullopt;
    }
    const Klassevaeg& k = vaegge[std::size_t(i)];
    if (!(k.D[0] > 0.0)) {
        return std::nullopt;
    }
    en13384::Vaeg v;
    // The layers are round around the flue; any other shape of it takes the
    // form factor.
    v.y = en13384::y_form(s.formen == 0);
    for (std::size_t n = 0; n < 3; ++n) {
        const bool luft = k.luftspalte == int(n) + 1;
        if (k.D[n] > 0.0 && k.D[n + 1] > k.D[n] && (luft || k.lambda[n] > 0.0)) {
            v.lag.push_back({k.D[n], k.D[n + 1], k.lambda[n], luft, luft && k.ventileret});
        }
    }
    if (v.lag.empty()) {
        return std::nullopt;
    }
    return v;
}

void vis_fejl(const QString& tekst) {
    vis_besked(tekst, hent_tekst(QStringLiteral("Fejl"), 99130), BeskedStil::OkStop);
}

// The plant, or nullopt with why not in `grund` (empty for an open fireplace,
// for which EN has no rule).
std::optional<en13384::Anlaeg> anlaeg(const Sag& sag, const Regnetabeller& t, QString& grund) {
    if (sag.varmegiverart == pejs) {
        return std::nullopt;
    }
    const Regneresultat& r = t.resultat;
    const Braendselsdata& F = t.braendselsdata;
    const En13384data& e = sag.en13384;
    en13384::Anlaeg a;
    a.z = r.forudsat.z;
    a.drift = e.drift == 1 ? en13384::Drift::vaad : en13384::Drift::toer;
    a.vind = e.vind >= 0 && e.vind <= 2 ? en13384::Vind(e.vind) : en13384::Vind::ikke_ugunstig;
    // Our fuel table holds the cp terms one place on (F10..F13 = EN fc0, fc1, fc2, fc3).
    a.braendsel = {.f_R = F.fR(),
                   .f_w = F.fw(),
                   .f_c0 = F.fc1(),
                   .f_c1 = F.fc2(),
                   .f_c2 = F.fc3(),
                   .f_c3 = F.fc0(),
                   .delta_t_sp = 0};
    const std::vector<Klassevaeg> vaegge = laes_brugerklassevaegge();
    for (std::size_t i = 0; i < r.rogror.size(); ++i) {
        if (r.rogror[i].til_stede) {
            const Sektion& sek = sag.rogror.sektion[i];
            a.rogror.push_back(sektion(r.rogror[i], sek.zone));
            a.rogror.back().vaeg = klassevaeg(sag.rogror, sek, vaegge);
        }
        if (r.skorsten[i].til_stede) {
            const Sektion& sek = sag.skorstenen.sektion[i];
            a.skorsten.push_back(sektion(r.skorsten[i], sek.zone));
            a.skorsten.back().vaeg = klassevaeg(sag.skorstenen, sek, vaegge);
        }
    }
    // The DIN input's standard air-supply loss is the 4 Pa that EN gives room
    // air through the building: a fixed value, the same in both sets.
    const bool P_B_fast = sag.varmegiverart == kedel ? sag.rogvarmegiver.din06 : sag.pejsen.din04;
    const Varmegiverdata& v = r.varmegiver;
    a.nominel = {.m = v.m,
                 .t_W = v.tW,
                 .sigma_CO2 = v.sigma_CO2,
                 .P_W = v.PW,
                 .P_B = v.PL,
                 .P_B_fast = P_B_fast,
                 .kanal = std::nullopt,
                 .m_B = 0};
    a.P_Wmax = tal(e.pw_max);
    // National values: an empty field is the standard's.
    auto valgfri = [](const QString& t) {
        return t.trimmed().isEmpty() ? std::nullopt : std::optional<double>(tal(t.trimmed()));
    };
    a.t_L_P = valgfri(e.tl_p).value_or(en13384::t_L_P);
    a.t_L_T = valgfri(e.tl_t).value_or(en13384::t_L_T);
    a.t_uo_T = valgfri(e.tuo_t);
    // A duct for the combustion air: its loss computed in each run from the
    // air's mass flow, the design conditions' share of the flue gas's.
    const double d_B = tal(e.kanal_diameter);
    const double luftandel = tal(sag.forudsat.forhold_luft_roggas);
    const bool kanal = e.luftkanal == 1 && d_B > 0.0 && luftandel > 0.0;
    auto med_kanal = [&](en13384::Last& l) {
        if (kanal) {
            l.kanal = en13384::Luftkanal{.L = tal(e.kanal_laengde),
                                         .A = std::numbers::pi / 4.0 * d_B * d_B,
                                         .D_h = d_B,
                                         .r = tal(e.kanal_ruhed) / 1000.0,
                                         .sum_zeta = tal(e.kanal_zeta)};
            l.m_B = luftandel * l.m;
        }
    };
    med_kanal(a.nominel);

    const double qn_min = tal(e.qn_min);
    if (qn_min > 0.0) {
        en13384::Last l;
        l.sigma_CO2 = tal(e.co2_min) > 0.0 ? tal(e.co2_min) : a.nominel.sigma_CO2;
        l.t_W = tal(e.roggastemp_min) != 0.0 ? tal(e.roggastemp_min) : 2.0 / 3.0 * a.nominel.t_W;
        // "0" is "not given" in these fields as in the others of the lowest load.
        l.P_W = tal(e.pw_min) != 0.0 ? tal(e.pw_min) : a.nominel.P_W;
        l.P_B = tal(e.pb_min) != 0.0 ? tal(e.pb_min) : a.nominel.P_B;
        l.P_B_fast = tal(e.pb_min) == 0.0 && P_B_fast;
        l.m = tal(e.massestrom_min);
        const double vgrad = tal(sag.rogvarmegiver.vgrad);
        if (!(l.m > 0.0) && sag.varmegiverart == kedel && vgrad > 0.0) {
            l.m = en13384::m_dot(F(6), F(7), l.sigma_CO2, en13384::Q_F(qn_min, vgrad));
        }
        if (!(l.m > 0.0)) {
            grund = hent_tekst(
                QStringLiteral("Røggassens massestrøm ved laveste varmeydelse er ikke angivet."),
                en13384tekst::massestrom_min);
            return std::nullopt;
        }
        med_kanal(l);
        a.laveste = l;
    }
    return a;
}

// The check of a plant, or nullopt with why not in `grund`.
std::optional<en13384::Resultat> kontrol(const en13384::Anlaeg& a, QString& grund) {
    try {
        return en13384::beregn(a);
    } catch (const en13384::KonvergererIkke&) {
        grund =
            hent_tekst(QStringLiteral("Temperaturberegningen efter EN 13384-1 konvergerer ikke."),
                       en13384tekst::konvergerer_ikke);
        return std::nullopt;
    }
}

} // namespace

QString en13384_aaben_pejs_tekst() {
    return hent_tekst(QStringLiteral("EN 13384-1 giver ingen regel for åbne pejse. Anlægget "
                                     "eftervises kun efter DIN 4705."),
                      en13384tekst::aaben_pejs);
}

En13384udfald en13384_udfald(const Sag& sag, const Regnetabeller& tabeller) {
    En13384udfald u;
    u.anlaeg = anlaeg(sag, tabeller, u.grund);
    if (u.anlaeg) {
        u.resultat = kontrol(*u.anlaeg, u.grund);
    } else if (u.grund.isEmpty()) {
        u.grund = en13384_aaben_pejs_tekst();
    }
    return u;
}

std::optional<en13384::Anlaeg> en13384_anlaeg(const Sag& sag, const Regnetabeller& t) {
    QString grund;
    std::optional<en13384::Anlaeg> a = anlaeg(sag, t, grund);
    if (!grund.isEmpty()) {
        vis_fejl(grund);
    }
    return a;
}

std::optional<en13384::Resultat> en13384_kontrol(const Sag& sag, const Regnetabeller& tabeller) {
    const std::optional<en13384::Anlaeg> a = en13384_anlaeg(sag, tabeller);
    if (!a) {
        return std::nullopt;
    }
    return en13384_kontrol(*a);
}

std::optional<en13384::Resultat> en13384_kontrol(const en13384::Anlaeg& a) {
    QString grund;
    std::optional<en13384::Resultat> r = kontrol(a, grund);
    if (!r) {
        vis_fejl(grund);
    }
    return r;
}

void overfoer_en13384(Sag& sag, const Regnetabeller& tabeller) {
    Produktfelter& pv = sag.produktvalgsprogram;
    const std::optional<en13384::Anlaeg> a = en13384_anlaeg(sag, tabeller);
    const std::optional<en13384::Resultat> r = a ? en13384_kontrol(*a) : std::nullopt;
    if (!r) {
        pv.en_kilde = hent_tekst(QStringLiteral("EN 13384-1-kontrollen kunne ikke udføres; "
                                                "værdierne er efter DIN 4705."),
                                 en13384tekst::ingen_overfoersel);
        return;
    }
    const en13384::Ventilatorpunkt p = en13384::ventilatorpunkt(*a, *r);
    pv.temperatur = tal_til_tekst(p.t, 0);
    pv.mstrom = tal_til_tekst(p.V, 0);
    pv.trykbehov = p.mangel > 0.0 ? tal_til_tekst(p.mangel, 1) : QStringLiteral("0");
    pv.en_kilde =
        hent_tekst(QStringLiteral("EN 13384-1: %1, %2"), en13384tekst::kilde)
            .arg(p.laveste
                     ? hent_tekst(QStringLiteral("laveste varmeydelse"), en13384tekst::laveste)
                     : hent_tekst(QStringLiteral("nominel varmeydelse"), en13384tekst::nominel),
                 p.krav == 1 ? QStringLiteral("PZ - PZe") : QStringLiteral("PZ - PB"));
}

} // namespace korvadis
