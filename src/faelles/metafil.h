#pragma once

// Windows metafiles. The program writes the plant picture and the capacity
// curve for the print layouts as "test.wmf", a placeable metafile whose one
// drawing record is the picture as a device-independent bitmap; it reads
// metafiles (its own and the products' drawings) through libwmf.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace korvadis {

// Units per inch of the placeable header: one unit is one pixel of the picture
// at 96 pixels per inch, so the picture keeps its screen size on paper.
constexpr int metafil_enheder_pr_tomme = 96;

// The metafile of a picture: placeable header, standard header, the window's
// origin and extent, one stretched 24-bit bitmap (META_STRETCHDIB) filling it,
// end record. The picture must be 1 to 32767 pixels each way.
QByteArray metafil_af_billede(const QImage& billede);

// Writes metafil_af_billede through the checked save path. Throws IoFejl.
void gem_metafil(const QString& filnavn, const QImage& billede);

// A picture as PNG bytes, and written as PNG through the checked save path
// (a full disk keeps the old file). Both throw IoFejl naming filnavn.
QByteArray png_af_billede(const QImage& billede, const QString& filnavn);
void gem_png(const QString& filnavn, const QImage& billede);

// True when the bytes start as a metafile (placeable or plain header).
bool er_metafil(const QByteArray& data);

// True when a metafile's headers and records hold together: the header's
// sizes, every record within the file and within the largest record the
// header names (libwmf allocates that much first, and a 41-byte file could
// ask for gigabytes). Only such a file is handed to libwmf.
bool metafil_holder(const QByteArray& data);

// Plays a metafile through libwmf into an image of its own size (placeable
// files by their units per inch, at 96 pixels per inch; at most 2000 pixels
// each way). A null image when the bytes are no metafile that holds
// together (metafil_holder) or libwmf cannot play it. The last pictures
// played are kept for the process: the same bytes again give the kept
// picture (the same image data) without playing them.
QImage metafil_som_billede(const QByteArray& data);

} // namespace korvadis
