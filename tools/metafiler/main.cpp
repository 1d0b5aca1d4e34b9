// korvadis-metafiler <folder>
// Texts are ASCII only: libwmf draws text with the fonts' standard encoding, in which the
// Danish letters of Windows-1252 are other glyphs or none.
// Writes the controls' wiring pictures as Windows metafiles (placeable WMF, 16-bit records)
// into <folder>. Only the records every metafile reader knows are used: pens, brushes, one
// font per size, lines, polylines, rectangles, ellipses and text.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Logical units: 1/10 mm, so a picture of 1600 x 1000 is 160 x 100 mm.
constexpr int enheder_pr_tomme = 254;

struct Farve {
    std::uint8_t r, g, b;
};
constexpr Farve sort{0, 0, 0};
constexpr Farve hvid{255, 255, 255};
constexpr Farve roed{200, 0, 0};
constexpr Farve blaa{0, 70, 170};
constexpr Farve brun{130, 80, 30};
constexpr Farve graa{110, 110, 110};
constexpr Farve gulgroen{40, 150, 40};
constexpr Farve lysgraa{235, 235, 235};

class Metafil {
public:
    Metafil(int bredde, int hoejde) : bredde_(bredde), hoejde_(hoejde) {
        post(0x0103, {8});                        // SETMAPMODE anisotropic
        post(0x020B, {0, 0});                     // SETWINDOWORG y, x
        post(0x020C, {ord(hoejde), ord(bredde)}); // SETWINDOWEXT y, x
        post(0x0102, {1});                        // SETBKMODE transparent
        post(0x012E, {0});                        // SETTEXTALIGN top left
    }

    // Object indices as a reader numbers them: in the order of creation (none is deleted).
    int pen(Farve f, int bredde) {
        post(0x02FA, {0, ord(bredde), 0, lav(f), hoej(f)});
        return objekter_++;
    }
    int pensel(Farve f) {
        post(0x02FC, {0, lav(f), hoej(f), 0});
        return objekter_++;
    }
    int tom_pensel() {
        post(0x02FC, {1, 0, 0, 0}); // BS_NULL
        return objekter_++;
    }
    int skrift(int hoejde, bool fed) {
        std::vector<std::uint16_t> p{ord(-hoejde), 0, 0, 0, ord(fed ? 700 : 400), 0, 0, 0, 0};
        // Italic/underline, strikeout/charset, out/clip precision, quality/pitch: bytes in pairs.
        p[5] = 0;      // italic 0, underline 0
        p[6] = 0;      // strikeout 0, ANSI charset 0
        p[7] = 0;      // precisions
        p[8] = 0x2200; // quality 0 (low byte), variable pitch + swiss family (high byte)
        const std::string navn = "Arial";
        for (std::size_t i = 0; i < navn.size() + 1; i += 2) {
            const std::uint8_t a = std::uint8_t(navn[i]);
            const std::uint8_t b = i + 1 < navn.size() ? std::uint8_t(navn[i + 1]) : 0;
            p.push_back(std::uint16_t(a | (b << 8)));
        }
        post(0x02FB, p);
        return objekter_++;
    }
    void vaelg(int objekt) { post(0x012D, {ord(objekt)}); }
    void tekstfarve(Farve f) { post(0x0209, {lav(f), hoej(f)}); }

    void linje(int x1, int y1, int x2, int y2) {
        post(0x0214, {ord(y1), ord(x1)});
        post(0x0213, {ord(y2), ord(x2)});
    }
    void polylinje(const std::vector<std::pair<int, int>>& punkter) {
        std::vector<std::uint16_t> p{ord(int(punkter.size()))};
        for (auto [x, y] : punkter) {
            p.push_back(ord(x));
            p.push_back(ord(y));
        }
        post(0x0325, p);
    }
    void rektangel(int x1, int y1, int x2, int y2) {
        post(0x041B, {ord(y2), ord(x2), ord(y1), ord(x1)});
    }
    void ellipse(int x1, int y1, int x2, int y2) {
        post(0x0418, {ord(y2), ord(x2), ord(y1), ord(x1)});
    }
    void tekst(int x, int y, const std::string& t) {
        std::vector<std::uint16_t> p{ord(int(t.size()))};
        for (std::size_t i = 0; i < t.size(); i += 2) {
            const std::uint8_t a = std::uint8_t(t[i]);
            const std::uint8_t b = i + 1 < t.size() ? std::uint8_t(t[i + 1]) : 0;
            p.push_back(std::uint16_t(a | (b << 8)));
        }
        p.push_back(ord(y));
        p.push_back(ord(x));
        post(0x0521, p);
    }

    std::vector<std::uint8_t> bytes() const {
        std::vector<std::uint16_t> ord_;
        // Placeable header: key, handle, bounding box, units per inch, reserved, checksum.
        std::vector<std::uint16_t> ph{0xCDD7,       0x9AC6,           0, 0, 0, ord(bredde_),
                                      ord(hoejde_), enheder_pr_tomme, 0, 0};
        std::uint16_t sum = 0;
        for (std::uint16_t w : ph)
            sum ^= w;
        ph.push_back(sum);
        std::vector<std::uint16_t> krop = poster_;
        krop.insert(krop.end(), {3, 0, 0}); // EOF record
        const std::uint32_t ialt = std::uint32_t(9 + krop.size());
        std::vector<std::uint16_t> hoved{1,
                                         9,
                                         0x0300,
                                         std::uint16_t(ialt & 0xFFFF),
                                         std::uint16_t(ialt >> 16),
                                         ord(objekter_),
                                         std::uint16_t(stoerste_ & 0xFFFF),
                                         std::uint16_t(stoerste_ >> 16),
                                         0};
        ord_ = ph;
        ord_.insert(ord_.end(), hoved.begin(), hoved.end());
        ord_.insert(ord_.end(), krop.begin(), krop.end());
        std::vector<std::uint8_t> ud;
        for (std::uint16_t w : ord_) {
            ud.push_back(std::uint8_t(w & 0xFF));
            ud.push_back(std::uint8_t(w >> 8));
        }
        return ud;
    }

private:
    static std::uint16_t ord(int v) { return std::uint16_t(std::int16_t(v)); }
    static std::uint16_t lav(Farve f) { return std::uint16_t(f.r | (f.g << 8)); }
    static std::uint16_t hoej(Farve f) { return f.b; }
    void post(std::uint16_t funktion, const std::vector<std::uint16_t>& p) {
        const std::uint32_t stoerrelse = std::uint32_t(3 + p.size());
        poster_.push_back(std::uint16_t(stoerrelse & 0xFFFF));
        poster_.push_back(std::uint16_t(stoerrelse >> 16));
        poster_.push_back(funktion);
        poster_.insert(poster_.end(), p.begin(), p.end());
        if (stoerrelse > stoerste_)
            stoerste_ = stoerrelse;
    }

    int bredde_;
    int hoejde_;
    int objekter_ = 0;
    std::uint32_t stoerste_ = 3;
    std::vector<std::uint16_t> poster_;
};

// What a control's wiring picture shows. The pictures go on pages of every
// language, so they carry codes, symbols and values, no words.
struct Diagram {
    const char* fil;
    const char* titel;
    const char* undertitel;
    bool pressostat; // pressure switch with hose to the flue
    bool braender;   // safety contact in the burner's or boiler's control circuit
    bool totrins;    // second stage output (2-stage burner)
    bool trykfoeler; // pressure transducer instead of a switch (continuous control)
};

const Diagram diagrammer[] = {
    {"DBN1.WMF", "DBN 1", "1 ~", true, true, false, false},
    {"DBNPZ.WMF", "DBN/PZ", "DBN + PZ", true, true, false, true},
    {"PZ2.WMF", "PZ 2", "0-200 Pa", true, false, false, false},
    {"DN417C.WMF", "DN 417 C", "M + TVR", true, true, false, true},
    {"DN417V.WMF", "DN 417 V", "1 + 2", true, true, true, true},
    {"HVW35.WMF", "HVW 35", "0-100 %", false, true, true, false},
};

std::vector<std::uint8_t> tegn(const Diagram& d) {
    constexpr int B = 1600;
    constexpr int H = 1000;
    Metafil m(B, H);
    const int sort1 = m.pen(sort, 6);
    const int sort2 = m.pen(sort, 12);
    const int fase = m.pen(brun, 10);
    const int nul = m.pen(blaa, 10);
    const int jord = m.pen(gulgroen, 10);
    const int styre = m.pen(roed, 8);
    const int slange = m.pen(graa, 14);
    const int hvid_p = m.pensel(hvid);
    const int graa_p = m.pensel(lysgraa);
    const int ingen = m.tom_pensel();
    const int stor = m.skrift(60, true);
    const int lille = m.skrift(34, false);
    const int klemmeskrift = m.skrift(22, false);
    const int fed = m.skrift(38, true);

    // Frame and title.
    m.vaelg(sort2);
    m.vaelg(ingen);
    m.rektangel(10, 10, B - 10, H - 10);
    m.vaelg(stor);
    m.tekstfarve(sort);
    m.tekst(50, 30, d.titel);
    m.vaelg(lille);
    m.tekst(50, 105, std::string(d.undertitel) + ",  230 V~ 50 Hz,  IP 54");

    // Control box with its terminal strip.
    m.vaelg(sort2);
    m.vaelg(graa_p);
    m.rektangel(520, 260, 1100, 820);
    m.vaelg(fed);
    m.tekst(560, 280, d.titel);
    const char* klemmer[] = {"L", "N", "PE", "M1", "M2", "S1", "S2", "B1", "B2"};
    const int antal = d.totrins ? 9 : (d.braender ? 9 : 7);
    m.vaelg(sort1);
    m.vaelg(hvid_p);
    m.vaelg(klemmeskrift);
    for (int i = 0; i < antal; ++i) {
        const int x = 540 + i * 60;
        m.rektangel(x, 740, x + 54, 800);
        m.tekst(x + 8, 752, klemmer[i]);
    }
    auto klemme_x = [](int i) { return 567 + i * 60; };

    // Mains 230 V.
    m.vaelg(fed);
    m.tekst(60, 300, "230 V~ 50 Hz");
    const int ledere[] = {fase, nul, jord};
    const char* navne[] = {"L", "N", "PE"};
    for (int i = 0; i < 3; ++i) {
        const int y = 420 + i * 80;
        m.vaelg(ledere[i]);
        m.polylinje({{120, y},
                     {400 + i * 30, y},
                     {400 + i * 30, 900},
                     {klemme_x(i), 900},
                     {klemme_x(i), 800}});
        m.vaelg(lille);
        m.tekst(60, y - 20, navne[i]);
    }

    // Fan motor.
    m.vaelg(sort2);
    m.vaelg(hvid_p);
    m.ellipse(1250, 250, 1450, 450);
    m.vaelg(stor);
    m.tekst(1320, 310, "M");
    m.vaelg(fase);
    m.polylinje({{klemme_x(3), 740}, {klemme_x(3), 600}, {1300, 600}, {1300, 450}});
    m.vaelg(nul);
    m.polylinje({{klemme_x(4), 740}, {klemme_x(4), 640}, {1400, 640}, {1400, 450}});

    if (d.pressostat) {
        // Pressure switch or transducer on the flue, hose to its pressure port.
        m.vaelg(sort2);
        m.vaelg(hvid_p);
        m.rektangel(1180, 700, 1480, 880);
        m.vaelg(lille);
        m.tekst(1200, 730, d.trykfoeler ? "4-20 mA" : "P");
        m.tekst(1200, 780, "0-200 Pa");
        m.vaelg(slange);
        m.polylinje({{1480, 790}, {1540, 790}, {1540, 200}, {1350, 200}, {1350, 250}});
        m.vaelg(styre);
        m.polylinje({{klemme_x(5), 800}, {klemme_x(5), 940}, {1250, 940}, {1250, 880}});
        m.polylinje({{klemme_x(6), 800}, {klemme_x(6), 920}, {1400, 920}, {1400, 880}});
    }
    if (d.braender) {
        // The burner or boiler may only start when the fan runs: a contact in its circuit.
        m.vaelg(sort2);
        m.vaelg(hvid_p);
        m.rektangel(640, 160, 1100, 230);
        m.vaelg(lille);
        m.tekst(660, 178, d.totrins ? "B1 / B2: 1 + 2" : "B1 / B2");
        m.vaelg(styre);
        m.linje(klemme_x(7), 740, klemme_x(7), 230);
        m.linje(klemme_x(8), 740, klemme_x(8), 230);
        // Contact symbol inside the box.
        m.vaelg(sort1);
        m.linje(klemme_x(7), 520, klemme_x(7) + 40, 470);
    }
    return m.bytes();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: korvadis-metafiler <folder>\n");
        return 2;
    }
    int fejl = 0;
    for (const Diagram& d : diagrammer) {
        const std::string sti = std::string(argv[1]) + "/" + d.fil;
        const std::vector<std::uint8_t> b = tegn(d);
        FILE* f = std::fopen(sti.c_str(), "wb");
        if (!f || std::fwrite(b.data(), 1, b.size(), f) != b.size() || std::fclose(f) != 0) {
            std::fprintf(stderr, "korvadis-metafiler: cannot write %s\n", sti.c_str());
            ++fejl;
        }
    }
    return fejl == 0 ? 0 : 1;
}
