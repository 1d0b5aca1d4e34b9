// Reading metafiles through libwmf's own raster device: the metafile is played
// into the device's image, whose pixels become the picture.

#include "faelles/metafil.h"

#include <QImage>

#include <libwmf/api.h>
#include <libwmf/gd.h>
#include <libwmf/gd/gd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace korvadis {

namespace {

constexpr unsigned int stoerste_side = 4000;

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

QImage metafil_som_billede(const QByteArray& data) {
    if (!er_metafil(data)) {
        return {};
    }
    Afspiller afspiller;
    return afspiller.spil(data);
}

} // namespace korvadis
