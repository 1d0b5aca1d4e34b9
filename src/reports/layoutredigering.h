#pragma once

// The layout editor's logic: the elements of one layout file as rows of
// texts, one column a field of the file, checked by the file's own reader
// before they are saved.

#include "reports/layout.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace korvadis {

// Columns of a row, as in the file: kind, x, y, width, height, font size,
// style, text number, content (text or variable).
enum Layoutkolonne {
    lk_art,
    lk_x,
    lk_y,
    lk_b,
    lk_h,
    lk_punkt,
    lk_stil,
    lk_nummer,
    lk_indhold,
    antal_layoutkolonner
};

class Layoutredigering {
public:
    static constexpr int hjaelp_emne = 165;
    // Reads the file (IoFejl when it cannot be read).
    explicit Layoutredigering(QString filnavn);

    const QString& filnavn() const { return filnavn_; }
    QStringList overskrifter() const;
    std::vector<QStringList> raekker;

    // A new text row under the others; removing a row by its number.
    void tilfoej();
    void slet(int raekke);
    // The rows as a layout; throws IoFejl naming the row that cannot be read.
    Layout layout() const;
    // Checks and saves; false (after the message) when a row is wrong.
    bool gem();

private:
    QString filnavn_;
};

} // namespace korvadis
