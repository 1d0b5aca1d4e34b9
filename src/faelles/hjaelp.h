#pragma once

// The help file "help.<language code>": topics by number, each a title and a
// text of paragraphs and bullet lists. Windows-1252, CR LF; a topic begins with
// a line "#EMNE <number> <title>" and runs to the next such line. In a topic a
// blank line ends a paragraph and a line starting with "- " is a bullet.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace korvadis {

struct Hjaelpeblok {
    bool punktliste = false; // bullets, else one paragraph
    QStringList linjer;      // the bullets' texts, or the paragraph's lines
};

struct Hjaelpeemne {
    int nummer = 0;
    QString titel;
    std::vector<Hjaelpeblok> blokke;
};

struct Hjaelpefil {
    bool fundet = false; // false: the file could not be opened
    std::vector<Hjaelpeemne> emner;

    // The topic of that number; nullptr when the file has none.
    const Hjaelpeemne* emne(int nummer) const;
};

// The help file of the current language, "help." followed by its code.
QString hjaelpefilnavn();

// Never throws: a missing or unreadable file gives fundet = false. Lines before
// the first topic are skipped.
Hjaelpefil laes_hjaelpefil(const QString& filnavn);
Hjaelpefil tolk_hjaelpetekst(const QString& tekst);

// The topic as HTML for a text browser: its title as heading, paragraphs, lists.
QString emne_som_html(const Hjaelpeemne& emne);

// Opens the help at a topic. Windows install the help window; without it the
// topic's file and number go to standard error.
using HjaelpeTjeneste = std::function<void(int emne)>;
void saet_hjaelpetjeneste(HjaelpeTjeneste tjeneste);
void vis_hjaelp(int emne);

} // namespace korvadis
