// Reading metafiles through libwmf's own raster device: the metafile is played
// into the device's image, whose pixels become the picture.

#include "faelles/metafil.h"

#include <QImage>
#include <QtEndian>

#include <libwmf/api.h>
#include <libwmf/gd.h>
#include <libwmf/gd/gd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <list>
#include <mutex>
#include <optional>
#include <utility>

namespace korvadis {

namespace {

// The time libwmf takes grows faster than the area: a bound on both.
constexpr unsigned int stoerste_side = 2000;

// The raster device leaves its true-colour image to the caller, and libwmf
// exports no function that frees it: its parts are freed as the bundled gd
// allocated them, each with malloc.
void frigiv(void* billede) {
    auto* im = static_cast<gdImagePtr>(billede);
    if (im == nullptr) {
        return;
    }
    if (im->pixels) {
        for (int y = 0; y < im->sy; ++y) {
            std::free(im->pixels[y]);
        }
        std::free(im->pixels);
    }
    if (im->tpixels) {
        if (im->_tpixels) {
            std::free(im->_tpixels);
        } else {
            for (int y = 0; y < im->sy; ++y) {
                std::free(im->tpixels[y]);
            }
        }
        std::free(im->tpixels);
    }
    std::free(im->polyInts);
    std::free(im->style);
    if (im->clip) {
        std::free(im->clip->list);
        std::free(im->clip);
    }
    std::free(im);
}

// Owns one libwmf player; destroying it frees the image libwmf drew into.
class Afspiller {
public:
    Afspiller() {
        wmfAPI_Options valg{};
        valg.function = wmf_gd_function;
        ok_ =
            wmf_api_create(&api_, WMF_OPT_IGNORE_NONFATAL | WMF_OPT_FUNCTION, &valg) == wmf_E_None;
    }
    ~Afspiller() {
        if (api_ && ok_) {
            frigiv(WMF_GD_GetData(api_)->gd_image);
        }
        if (aaben_) {
            wmf_mem_close(api_);
        }
        if (api_) {
            wmf_api_destroy(api_);
        }
    }
    Afspiller(const Afspiller&) = delete;
    Afspiller& operator=(const Afspiller&) = delete;

    QImage spil(QByteArray data) {
        if (!ok_) {
            return {};
        }
        wmf_gd_t* enhed = WMF_GD_GetData(api_);
        data_ = std::move(data);
        if (wmf_mem_open(api_, reinterpret_cast<unsigned char*>(data_.data()),
                         static_cast<long>(data_.size())) != wmf_E_None) {
            return {};
        }
        aaben_ = true;
        wmfD_Rect ramme{};
        if (wmf_scan(api_, 0, &ramme) != wmf_E_None) {
            return {};
        }
        unsigned int b = 0;
        unsigned int h = 0;
        if (wmf_display_size(api_, &b, &h, metafil_enheder_pr_tomme, metafil_enheder_pr_tomme) !=
                wmf_E_None ||
            b == 0 || h == 0) {
            return {};
        }
        // A very large drawing is scaled down whole, keeping its proportions.
        const double skala = std::min(1.0, double(stoerste_side) / std::max(b, h));
        b = std::max(1u, static_cast<unsigned int>(std::lround(b * skala)));
        h = std::max(1u, static_cast<unsigned int>(std::lround(h * skala)));
        enhed->bbox = ramme;
        enhed->width = b;
        enhed->height = h;
        // Played into the raster device's own true-colour image, whose pixels
        // are taken over as they are: no picture format in between.
        enhed->type = wmf_gd_image;
        if (wmf_play(api_, 0, &ramme) != wmf_E_None || enhed->gd_image == nullptr) {
            return {};
        }
        const int* punkter = wmf_gd_image_pixels(enhed->gd_image);
        if (punkter == nullptr) {
            return {};
        }
        // The device's pixels are 0xAARRGGBB with a 7-bit transparency (0 opaque,
        // 127 clear); what the drawing leaves transparent is the white of the paper.
        QImage billede(int(b), int(h), QImage::Format_RGB32);
        for (int y = 0; y < int(h); ++y) {
            QRgb* raekke = reinterpret_cast<QRgb*>(billede.scanLine(y));
            const int* kilde = punkter + std::size_t(y) * b;
            for (int x = 0; x < int(b); ++x) {
                const auto p = static_cast<unsigned int>(kilde[x]);
                const unsigned int gennemsigtig = (p >> 24) & 0x7f;
                const unsigned int daekker = 127 - gennemsigtig;
                auto kanal = [&](unsigned int c) {
                    return (c * daekker + 255 * gennemsigtig) / 127;
                };
                raekke[x] = qRgb(int(kanal((p >> 16) & 0xff)), int(kanal((p >> 8) & 0xff)),
                                 int(kanal(p & 0xff)));
            }
        }
        return billede;
    }

private:
    wmfAPI* api_ = nullptr;
    bool ok_ = false;
    bool aaben_ = false;
    QByteArray data_;
};

} // namespace

bool metafil_holder(const QByteArray& data) {
    if (!er_metafil(data)) {
        return false;
    }
    const auto u16 = [&data](qsizetype pos) {
        return qFromLittleEndian<std::uint16_t>(data.constData() + pos);
    };
    const auto u32 = [&data](qsizetype pos) {
        return qFromLittleEndian<std::uint32_t>(data.constData() + pos);
    };
    qsizetype pos = 0;
    if (u32(0) == 0x9AC6CDD7u) { // placeable header: 22 bytes, a box and its units
        if (data.size() < 22 + 18 || u16(14) == 0 || u16(6) == u16(10) || u16(8) == u16(12)) {
            return false;
        }
        pos = 22;
    }
    // Standard header: type 1 or 2, nine words, version 1 or 3, the largest
    // record (libwmf allocates that much before it reads any record).
    if (data.size() - pos < 18 || (u16(pos) != 1 && u16(pos) != 2) || u16(pos + 2) != 9 ||
        (u16(pos + 4) != 0x0100 && u16(pos + 4) != 0x0300)) {
        return false;
    }
    const std::uint64_t stoerste = u32(pos + 12);
    if (stoerste < 3 || stoerste * 2 > std::uint64_t(data.size() - pos)) {
        return false;
    }
    // Every record lies within the file and within the largest size named,
    // and the end record closes them.
    pos += 18;
    while (data.size() - pos >= 6) {
        const std::uint64_t ord = u32(pos);
        if (ord < 3 || ord > stoerste || ord * 2 > std::uint64_t(data.size() - pos)) {
            return false;
        }
        if (u16(pos + 4) == 0) {
            return true;
        }
        pos += qsizetype(ord * 2);
    }
    return false;
}

namespace {

// libwmf's raster device stamps a wide pen pixel by pixel, so one line of a
// pen as wide as the drawing took the better part of a minute. No pen is
// drawn wider than a fiftieth of the drawing's smallest extent (the window
// or the placeable box): far above the hairlines of a wiring picture.
QByteArray med_smalle_penne(QByteArray data) {
    const auto i16 = [&data](qsizetype pos) {
        return qFromLittleEndian<std::int16_t>(data.constData() + pos);
    };
    const auto u16 = [&data](qsizetype pos) {
        return qFromLittleEndian<std::uint16_t>(data.constData() + pos);
    };
    const auto u32 = [&data](qsizetype pos) {
        return qFromLittleEndian<std::uint32_t>(data.constData() + pos);
    };
    int mindste = 1 << 16;
    const auto maal = [&mindste](int v) {
        if (v != 0) {
            mindste = std::min(mindste, std::abs(v));
        }
    };
    qsizetype start = 0;
    if (u32(0) == 0x9AC6CDD7u) {
        maal(i16(10) - i16(6));
        maal(i16(12) - i16(8));
        start = 22;
    }
    start += 18;
    // The records hold together (metafil_holder): walked as it walked them.
    for (qsizetype pos = start; data.size() - pos >= 6 && u16(pos + 4) != 0;
         pos += qsizetype(u32(pos)) * 2) {
        if (u16(pos + 4) == 0x020C && u32(pos) >= 5) { // SETWINDOWEXT: y, x
            maal(i16(pos + 6));
            maal(i16(pos + 8));
        }
    }
    const int stoerste_pen = std::max(1, mindste / 50);
    for (qsizetype pos = start; data.size() - pos >= 6 && u16(pos + 4) != 0;
         pos += qsizetype(u32(pos)) * 2) {
        if (u16(pos + 4) == 0x02FA && u32(pos) >= 6) { // CREATEPENINDIRECT: style, width
            if (std::abs(int(i16(pos + 8))) > stoerste_pen) {
                qToLittleEndian<std::int16_t>(std::int16_t(stoerste_pen), data.data() + pos + 8);
            }
        }
    }
    return data;
}

} // namespace

namespace {

// Playing a metafile costs libwmf far more than its size suggests (a product's
// small wiring picture: its fonts looked up and loaded, every glyph
// rendered), and the same product pictures are shown and printed again and
// again. The same bytes play to the same picture, so the last pictures
// played are kept for the process, within a bound on their memory.
class Spillede {
public:
    std::optional<QImage> find(const QByteArray& data) {
        const std::lock_guard<std::mutex> laas(laas_);
        for (auto i = poster_.begin(); i != poster_.end(); ++i) {
            if (i->first == data) {
                poster_.splice(poster_.begin(), poster_, i); // the newest first
                return poster_.front().second;
            }
        }
        return std::nullopt;
    }
    void gem(const QByteArray& data, const QImage& billede) {
        const qsizetype stoerrelse = data.size() + billede.sizeInBytes();
        if (stoerrelse > stoerste_samlet) {
            return;
        }
        const std::lock_guard<std::mutex> laas(laas_);
        poster_.emplace_front(data, billede);
        samlet_ += stoerrelse;
        while (poster_.size() > stoerste_antal || samlet_ > stoerste_samlet) {
            samlet_ -= poster_.back().first.size() + poster_.back().second.sizeInBytes();
            poster_.pop_back();
        }
    }

private:
    static constexpr std::size_t stoerste_antal = 32;
    static constexpr qsizetype stoerste_samlet = qsizetype(64) << 20;
    std::mutex laas_;
    std::list<std::pair<QByteArray, QImage>> poster_;
    qsizetype samlet_ = 0;
};

Spillede& spillede() {
    static Spillede s;
    return s;
}

} // namespace

QImage metafil_som_billede(const QByteArray& data) {
    if (!metafil_holder(data)) {
        return {};
    }
    if (std::optional<QImage> kendt = spillede().find(data)) {
        return *std::move(kendt);
    }
    Afspiller afspiller;
    QImage billede = afspiller.spil(med_smalle_penne(data));
    // A failure may be a passing one (memory): played again next time.
    if (!billede.isNull()) {
        spillede().gem(data, billede);
    }
    return billede;
}

} // namespace korvadis
