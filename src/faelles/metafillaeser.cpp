// Reading metafiles through libwmf's own raster device: the metafile is played
// into a true-colour image, which is copied into a QImage.

#include "faelles/metafil.h"

#include <libwmf/api.h>
#include <libwmf/gd.h>

#include <algorithm>
#include <cmath>

namespace korvadis {

namespace {

constexpr unsigned int stoerste_side = 4000;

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
        enhed->type = wmf_gd_image;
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
        if (wmf_play(api_, 0, &ramme) != wmf_E_None || !enhed->gd_image) {
            return {};
        }
        const int* pixels = wmf_gd_image_pixels(enhed->gd_image);
        if (!pixels) {
            return {};
        }
        // The raster device's pixels are 0x7FRRGGBB with 7 bits of
        // transparency; the picture is drawn opaque on white paper.
        QImage billede(int(b), int(h), QImage::Format_RGB32);
        for (unsigned int y = 0; y < h; ++y) {
            auto* linje = reinterpret_cast<QRgb*>(billede.scanLine(int(y)));
            for (unsigned int x = 0; x < b; ++x) {
                linje[x] = qRgb((pixels[y * b + x] >> 16) & 0xFF, (pixels[y * b + x] >> 8) & 0xFF,
                                pixels[y * b + x] & 0xFF);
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
