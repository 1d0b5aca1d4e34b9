#include "faelles/metafil.h"

#include "faelles/fejl.h"
#include "faelles/tekstfil.h"

#include <QBuffer>
#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace korvadis {

namespace {

constexpr std::uint32_t placeable_noegle = 0x9AC6CDD7;
constexpr std::uint16_t META_SETMAPMODE = 0x0103;
constexpr std::uint16_t META_SETWINDOWORG = 0x020B;
constexpr std::uint16_t META_SETWINDOWEXT = 0x020C;
constexpr std::uint16_t META_STRETCHDIB = 0x0F43;
constexpr std::uint16_t META_EOF = 0x0000;
constexpr std::uint16_t MM_ANISOTROPIC = 8;
constexpr std::uint32_t SRCCOPY = 0x00CC0020;
constexpr std::uint16_t DIB_RGB_COLORS = 0;

// Little-endian writer; every record is a whole number of 16-bit words.
class Skriver {
public:
    void u16(std::uint16_t v) {
        char b[2];
        qToLittleEndian(v, b);
        data.append(b, 2);
    }
    void i16(int v) { u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))); }
    void u32(std::uint32_t v) {
        char b[4];
        qToLittleEndian(v, b);
        data.append(b, 4);
    }
    // A record: its size in words, its function, its parameters.
    void post(std::uint16_t funktion, const QByteArray& parametre) {
        const auto ord = static_cast<std::uint32_t>(3 + parametre.size() / 2);
        u32(ord);
        u16(funktion);
        data += parametre;
        stoerste = std::max(stoerste, ord);
    }
    QByteArray data;
    std::uint32_t stoerste = 0;
};

// BITMAPINFOHEADER and the rows bottom-up, 24 bits a pixel (blue, green, red),
// each row padded to four bytes.
QByteArray dib(const QImage& billede) {
    // Red and blue swapped in bytes of three: each row is the DIB's as it is.
    const QImage bgr = billede.convertToFormat(QImage::Format_RGB888).rgbSwapped();
    const int b = bgr.width();
    const int h = bgr.height();
    const int raekke = (b * 3 + 3) / 4 * 4;
    Skriver s;
    s.u32(40);
    s.u32(static_cast<std::uint32_t>(b));
    s.u32(static_cast<std::uint32_t>(h)); // positive: bottom-up
    s.u16(1);                             // planes
    s.u16(24);                            // bits per pixel
    s.u32(0);                             // BI_RGB
    s.u32(static_cast<std::uint32_t>(raekke * h));
    s.u32(3780); // 96 dpi in pixels per metre
    s.u32(3780);
    s.u32(0);
    s.u32(0);
    QByteArray pixels(qsizetype(raekke) * h, '\0');
    for (int y = 0; y < h; ++y) {
        std::memcpy(pixels.data() + qsizetype(y) * raekke, bgr.constScanLine(h - 1 - y),
                    std::size_t(b) * 3);
    }
    return s.data + pixels;
}

} // namespace

QByteArray metafil_af_billede(const QImage& billede) {
    const int b = billede.width();
    const int h = billede.height();
    if (b < 1 || h < 1 || b > 32767 || h > 32767) {
        throw IoFejl(
            QStringLiteral("test.wmf"),
            filfejltekst("billedet på %1 x %2 punkter passer ikke i en metafil").arg(b).arg(h));
    }

    Skriver poster;
    {
        Skriver p;
        p.u16(MM_ANISOTROPIC);
        poster.post(META_SETMAPMODE, p.data);
    }
    {
        Skriver p; // y before x, as the records define them
        p.i16(0);
        p.i16(0);
        poster.post(META_SETWINDOWORG, p.data);
    }
    {
        Skriver p;
        p.i16(h);
        p.i16(b);
        poster.post(META_SETWINDOWEXT, p.data);
    }
    {
        Skriver p;
        p.u32(SRCCOPY);
        p.u16(DIB_RGB_COLORS);
        p.i16(h); // source height, width, y, x
        p.i16(b);
        p.i16(0);
        p.i16(0);
        p.i16(h); // destination height, width, y, x
        p.i16(b);
        p.i16(0);
        p.i16(0);
        p.data += dib(billede);
        poster.post(META_STRETCHDIB, p.data);
    }
    poster.post(META_EOF, {});

    // Placeable header: key, handle, bounding box, units per inch, reserved,
    // checksum (XOR of the ten words before it).
    Skriver hoved;
    hoved.u32(placeable_noegle);
    hoved.u16(0);
    hoved.i16(0);
    hoved.i16(0);
    hoved.i16(b);
    hoved.i16(h);
    hoved.u16(metafil_enheder_pr_tomme);
    hoved.u32(0);
    std::uint16_t kontrol = 0;
    for (int i = 0; i < 20; i += 2) {
        kontrol ^= qFromLittleEndian<std::uint16_t>(hoved.data.constData() + i);
    }
    hoved.u16(kontrol);

    // Standard header: memory metafile, 9 words, version 3.0, size in words,
    // no objects, the largest record, no parameters.
    const auto ord = static_cast<std::uint32_t>(9 + poster.data.size() / 2);
    hoved.u16(1);
    hoved.u16(9);
    hoved.u16(0x0300);
    hoved.u32(ord);
    hoved.u16(0);
    hoved.u32(poster.stoerste);
    hoved.u16(0);
    return hoved.data + poster.data;
}

void gem_metafil(const QString& filnavn, const QImage& billede) {
    skriv_bytes(filnavn, metafil_af_billede(billede));
}

QByteArray png_af_billede(const QImage& billede, const QString& filnavn) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (billede.isNull() || !billede.save(&buffer, "PNG")) {
        throw IoFejl(filnavn, filfejltekst("billedet kan ikke gemmes"));
    }
    return png;
}

void gem_png(const QString& filnavn, const QImage& billede) {
    skriv_bytes(filnavn, png_af_billede(billede, filnavn));
}

bool er_metafil(const QByteArray& data) {
    if (data.size() < 18) {
        return false;
    }
    if (qFromLittleEndian<std::uint32_t>(data.constData()) == placeable_noegle) {
        return true;
    }
    const auto type = qFromLittleEndian<std::uint16_t>(data.constData());
    const auto stoerrelse = qFromLittleEndian<std::uint16_t>(data.constData() + 2);
    const auto version = qFromLittleEndian<std::uint16_t>(data.constData() + 4);
    return (type == 1 || type == 2) && stoerrelse == 9 && (version == 0x0300 || version == 0x0100);
}

} // namespace korvadis
