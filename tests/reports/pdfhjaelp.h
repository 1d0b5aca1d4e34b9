#pragma once

// Reading back a PDF the program wrote, with poppler-utils as a user's viewer
// would: its page count and its text, page by page.

#include <QImage>
#include <QString>
#include <QStringList>

namespace korvadis::test {

// Pages of the PDF by pdfinfo; -1 when it cannot be read.
int pdf_sider(const QString& pdf);
// The text of one page (from 1) by pdftotext -layout.
QString pdf_tekst(const QString& pdf, int side);
// The names of the fonts the PDF uses (pdffonts).
QString pdf_skrifter(const QString& pdf);
// Page `side` rendered by pdftoppm at `dpi` dots per inch.
QImage pdf_side_som_billede(const QString& pdf, int side, int dpi);
// Every page rendered by one pdftoppm at `dpi`, in order.
QList<QImage> pdf_sider_som_billeder(const QString& pdf, int dpi);

} // namespace korvadis::test
