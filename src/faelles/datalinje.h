#pragma once

// Data lines of the tab-separated tables, the settings file and small text and
// file helpers shared by every subsystem.

#include "faelles/tekstfil.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace korvadis {

// Field n (from 1) of a line, cut to maks characters. Missing fields are empty.
QString hent_felt(const QString& linje, int n, int maks = 255);
// Field n of line m of a file; m <= 0 or beyond the end gives the last line's
// field. Throws IoFejl when the file cannot be opened.
QString hent_felt_i_fil(const QString& filnavn, int m, int n, int maks = 255);
// Number of lines; an empty file has 0, a last line without line end counts.
int antal_linjer(const QString& filnavn);
// First line (from 1) whose field-1 text, looked up in the current language,
// contains navn; 0 when none. A text number without text is reported with the
// message "Tekst N mangler" (once per number while the program runs) and
// gives 0.
int find_linje(const QString& filnavn, const QString& navn);
// The same search over lines already read.
int find_linje_i(const QStringList& linjer, const QString& navn);

// The name of the file in the current folder called filnavn in any spelling
// of upper and lower case (the given spelling first); nullopt when there is none.
// A listing of the folder is made only when the name is not there as given,
// and then used again while the folder is unchanged.
std::optional<QString> fil_i_mappen(const QString& filnavn);

// A file a data table names (a product's picture or drawing), read whole: a
// plain file name in the current folder, found in any letter case, of a
// regular file of at most maks bytes. nullopt, with nothing read, for a name
// with a folder or ".." in it, a link, a device or pipe, a file too large, a
// file that is not there.
std::optional<QByteArray> laes_datafil(const QString& navn, qint64 maks = max_filstoerrelse);
// True for a plain file name: not empty, no folder, no "..".
bool er_filnavn(const QString& navn);
// The file at sti read whole when it is a regular file (not through a link
// as its last part, never waiting on a pipe) of at most maks bytes.
std::optional<QByteArray> laes_almindelig_fil(const QString& sti, qint64 maks = max_filstoerrelse);
// The same for a file already opened (the descriptor is closed): nullopt for
// a negative descriptor or anything that is no regular file of at most maks bytes.
std::optional<QByteArray> laes_aaben_fil(int fd, qint64 maks = max_filstoerrelse);

// INI settings file in the current folder; the file name is matched without
// regard to case. Missing file, section or key read as empty.
QString laes_indstilling(const QString& filnavn, const QString& sektion, const QString& noegle);
// Keeps every other section and key; creates what is missing. Throws IoFejl.
void skriv_indstilling(const QString& filnavn, const QString& sektion, const QString& noegle,
                       const QString& vaerdi);

QString store_bogstaver(const QString& tekst);
// Deletes the file if it exists; throws IoFejl when an existing file cannot be deleted.
void slet_fil(const QString& filnavn);
// Common logarithm; throws RegneFejl for a value <= 0.
double log10_(double vaerdi);

// The text without leading blanks, never shorter than one character.
QString fjern_foranstillede_blanke(const QString& tekst);
// Blanks inserted at position pos (0-based; at the end when beyond it) until the
// text has the width.
QString udfyld(const QString& tekst, int pos, int bredde);
QString fjern_tegn(const QString& tekst, QChar tegn);
// The part after (side 0) or before (side 1) the k-th occurrence of tegn; empty
// when the text has fewer than k occurrences.
QString del_tekst(const QString& tekst, QChar tegn, int k, int side);

} // namespace korvadis
