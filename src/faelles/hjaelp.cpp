/*
 * Parses help text into topics and blocks, and renders a topic as HTML. laes_hjaelpefil decodes
 * the file's bytes and passes them to tolk_hjaelpetekst, which goes line by line with the current
 * topic and block as its state. Text stays plain in the blocks and is escaped only when
 * emne_som_html writes it out. Requests to show a topic go through a replaceable global callback.
 */
#include "faelles/hjaelp.h"

#include "faelles/tekster.h"
#include "faelles/tekstfil.h"

#include <QFile>

#include <cstdio>

namespace korvadis {

namespace {

HjaelpeTjeneste g_tjeneste;

const QString emnemaerke = QStringLiteral("#EMNE");
const QString punktmaerke = QStringLiteral("- ");

// "#EMNE 50 Title": true with number and title; a line that only looks like
// it (no number) is ordinary text.
bool laes_emnelinje(const QString& linje, int& nummer, QString& titel) {
    if (!linje.startsWith(emnemaerke)) {
        return false;
    }
    const QString rest = linje.mid(emnemaerke.size());
    // The mark must end at a space or the line's end: "#EMNER 5" stops here, while a bare "#EMNE"
    // passes and fails at toInt.
    if (!rest.isEmpty() && !rest[0].isSpace()) {
        return false;
    }
    const QString t = rest.trimmed();
    const qsizetype slut = t.indexOf(u' ');
    bool ok = false;
    nummer = t.left(slut < 0 ? t.size() : slut).toInt(&ok);
    if (!ok) {
        return false;
    }
    titel = slut < 0 ? QString() : t.mid(slut + 1).trimmed();
    return true;
}

QString html(const QString& tekst) {
    return tekst.toHtmlEscaped();
}

} // namespace

// With duplicate numbers the first topic wins. The pointer leads into emner, so it holds only
// while the Hjaelpefil lives and its vector is unchanged.
const Hjaelpeemne* Hjaelpefil::emne(int nummer) const {
    for (const Hjaelpeemne& e : emner) {
        if (e.nummer == nummer) {
            return &e;
        }
    }
    return nullptr;
}

QString hjaelpefilnavn() {
    return QStringLiteral("help.") + sprog();
}

Hjaelpefil tolk_hjaelpetekst(const QString& tekst) {
    Hjaelpefil fil;
    fil.fundet = true;
    Hjaelpeemne* emne = nullptr;
    Hjaelpeblok* blok = nullptr; // the block the next line may continue
    for (QString linje : tekst.split(u'\n')) {
        if (linje.endsWith(u'\r')) {
            linje.chop(1);
        }
        int nummer = 0;
        QString titel;
        if (laes_emnelinje(linje, nummer, titel)) {
            fil.emner.push_back({nummer, titel, {}});
            // push_back may move the earlier topics, so both pointers are renewed at once; blok
            // would otherwise point into the topic before.
            emne = &fil.emner.back();
            blok = nullptr;
            continue;
        }
        if (emne == nullptr) {
            continue;
        }
        const QString renset = linje.trimmed();
        if (renset.isEmpty()) {
            blok = nullptr;
            continue;
        }
        // Tested on the untrimmed line, so an indented "- x" counts as paragraph text.
        const bool punkt = linje.startsWith(punktmaerke);
        // A change of kind starts a new block even without a blank line: "- a", "- b", "c" give
        // one list of two bullets, then a paragraph.
        if (blok == nullptr || blok->punktliste != punkt) {
            emne->blokke.push_back({punkt, {}});
            blok = &emne->blokke.back();
        }
        blok->linjer << (punkt ? linje.mid(punktmaerke.size()).trimmed() : renset);
    }
    return fil;
}

Hjaelpefil laes_hjaelpefil(const QString& filnavn) {
    QFile f(filnavn);
    if (!f.open(QIODevice::ReadOnly)) {
        return {};
    }
    return tolk_hjaelpetekst(fra_1252(f.readAll()));
}

QString emne_som_html(const Hjaelpeemne& emne) {
    QString ud = QStringLiteral("<h2>%1</h2>\n").arg(html(emne.titel));
    for (const Hjaelpeblok& b : emne.blokke) {
        if (b.punktliste) {
            ud += QStringLiteral("<ul>\n");
            for (const QString& l : b.linjer) {
                ud += QStringLiteral("<li>%1</li>\n").arg(html(l));
            }
            ud += QStringLiteral("</ul>\n");
        } else {
            ud += QStringLiteral("<p>%1</p>\n").arg(html(b.linjer.join(u' ')));
        }
    }
    return ud;
}

void saet_hjaelpetjeneste(HjaelpeTjeneste tjeneste) {
    g_tjeneste = std::move(tjeneste);
}

void vis_hjaelp(int emne) {
    if (g_tjeneste) {
        g_tjeneste(emne);
        return;
    }
    std::fprintf(stderr, "%s: %d\n", hjaelpefilnavn().toLocal8Bit().constData(), emne);
}

} // namespace korvadis
