// Reading metafiles through libwmf's own raster device: the metafile is played
// into a picture that the device hands over as PNG.

#include "faelles/metafil.h"

#include <QPainter>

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
        if ((enhed->flags & WMF_GD_SUPPORTS_PNG) == 0) {
            return {};
        }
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
        // The raster device hands its picture over as PNG bytes and frees its
        // own image; kept as an image it would stay allocated.
        enhed->type = wmf_gd_png;
        enhed->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
        enhed->sink.context = &png_;
        enhed->sink.function = &Afspiller::modtag;
        if (wmf_play(api_, 0, &ramme) != wmf_E_None) {
            return {};
        }
        const QImage png = QImage::fromData(png_, "PNG");
        if (png.isNull() || !png.hasAlphaChannel()) {
            return png.convertToFormat(QImage::Format_RGB32);
        }
        // What the drawing leaves transparent is the white of the paper.
        QImage billede(png.size(), QImage::Format_RGB32);
        billede.fill(Qt::white);
        QPainter(&billede).drawImage(0, 0, png);
        return billede;
    }

private:
    static int modtag(void* kontekst, char* data, int laengde) {
        static_cast<QByteArray*>(kontekst)->append(data, laengde);
        return laengde;
    }

    wmfAPI* api_ = nullptr;
    QByteArray png_;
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
