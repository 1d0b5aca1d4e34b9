#pragma once

// File-dialog filters of the text table ("Sagsfiler  (*.SAG)|*.SAG|Allefiler
// (*.*)  |*.*": description and pattern separated by "|") as Qt name filters.

#include <QString>
#include <QStringList>

namespace korvadis {

// One Qt name filter per description/pattern pair: "Sagsfiler (*.SAG *.sag)".
// Patterns match in upper and lower case, "*.*" matches every file; a pair
// without pattern is dropped.
QStringList qt_filtre(const QString& filter);

// The chosen path with ".<endelse>" added when its file name has no extension
// of its own.
QString med_standardendelse(const QString& sti, const QString& endelse);

} // namespace korvadis
