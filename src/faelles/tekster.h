#pragma once

// The language text table: every visible text by number, with its Danish
// default at the place of use.

#include <QString>
#include <QStringList>

namespace korvadis {

// Current language code ("DK", "D", "UK"); empty until start-up chose one.
void saet_sprog(const QString& kode);
QString sprog();
// Whether the table "rogtxt.<kode>" is there to be read.
bool teksttabel_findes(const QString& kode);
// The language to use for kode: kode itself when its table is there (Danish
// needs none: every text has its Danish default); otherwise one message naming
// the missing table, and "DK".
QString sprog_med_tabel(const QString& kode);
// The program's command-line arguments (without the program name). "NR" in the
// first or second shows every text with its number.
void saet_argumenter(const QStringList& argumenter);
bool vis_numre();

// The text of `nummer` in the current language's table "rogtxt.<kode>", or the
// default. Throws IoFejl on a malformed table line.
QString hent_tekst(const QString& standard, int nummer);
// The same with the default written in UTF-8 at the place of use.
inline QString hent_tekst(const char* standard, int nummer) {
    return hent_tekst(QString::fromUtf8(standard), nummer);
}

} // namespace korvadis
