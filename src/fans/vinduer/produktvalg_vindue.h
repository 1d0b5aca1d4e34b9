#pragma once

// The product selection window and the capacity-curve window: thin views over
// Produktvalg and Kurvevisning.

#include <QDialog>
#include <QImage>

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace korvadis {

struct Sag;
class Produktvalg;
class Kurvevisning;
class Rogsugervalg;
class Talfelt;
class Valgfelt;

// What the selection window opens beyond itself, each modal over it: the curve
// window and the results (the project data first).
struct Produktvalgshandlinger {
    std::function<void(QWidget* ejer)> kapkurver;
    std::function<void(QWidget* ejer)> resultater;
    // Before each activation: a calculation of an earlier state of the case
    // is renewed, so the operating point handed over is the case's.
    std::function<void()> beregn;
    // Runs the activation (that renewal and what the logic applies as it
    // opens) as a step the program takes by itself, which does not make the
    // case count as changed. None: it just runs.
    std::function<void(const std::function<void()>& aktiver)> aktivering;
};

class ProduktvalgVindue : public QDialog {
    Q_OBJECT
public:
    ProduktvalgVindue(Sag& sag, Rogsugervalg& valg, Produktvalgshandlinger handlinger,
                      QWidget* parent = nullptr);

    // Copies lists, choices, texts, greying and the picture from the logic.
    void vis();

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;

private:
    Produktvalg& logik() const;
    void FormActivate();
    void kapkurverClick();
    void resultaterClick();
    // A window the dialog opened itself: closing it does not activate again.
    void aabn_eget(const std::function<void(QWidget*)>& aabn);

    Sag& sag_;
    Rogsugervalg& valg_;
    Produktvalgshandlinger handlinger_;
    bool viser_ = false;
    bool udenfor_ = false; // another window of the program was in front
    QLabel* overskrift_;
    QLabel* udmundingsadvarsel_;
    QGroupBox* muligheder_;
    QGroupBox* overfort_;
    QGroupBox* billedbox_;
    QLabel* billede_;
    QLabel* billede1_;
    QString vist_billede_;
    struct Kriterie {
        QWidget* felt = nullptr; // Valgfelt, or the damper loss's Talfelt
        QLabel* etiket = nullptr;
        QLabel* enhed = nullptr;
    };
    std::array<Kriterie, 11> kriterie_{};
    Talfelt* tryktabspjaeld_;
    Valgfelt* flangediameter_;
    Talfelt* temperatur_;
    Talfelt* mstrom_;
    Talfelt* trykbehov_;
    QLabel* grundlag_etiket_;
    Valgfelt* grundlag_;
    QLabel* en_kilde_;
    std::array<QLabel*, 6> vaerdietiket_{}; // Label8..Label11, Label13, Label14 by field
    QPushButton* ok_;
    QPushButton* hjaelp_;
    QPushButton* kapkurver_;
    QPushButton* resultater_;
};

// Printing belongs to a layer above the fans; the program hands the curve
// window its two print commands. A button without its command is disabled.
struct Kurvehandlinger {
    // Prints the diagram the window's logic shows.
    std::function<void(QWidget* ejer, const Kurvevisning& kurve)> udskriv;
    std::function<void(QWidget* ejer)> printeropsaetning;
};

class KurveVindue : public QDialog {
    Q_OBJECT
public:
    explicit KurveVindue(Rogsugervalg& valg, Kurvehandlinger handlinger = {},
                         QWidget* parent = nullptr);

    void vis();
    // The drawn diagram, as "Kopier" puts it on the clipboard.
    QImage diagram() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    Kurvevisning& logik() const;

    Rogsugervalg& valg_;
    Kurvehandlinger handlinger_;
    bool viser_ = false;
    QListWidget* kurvenavne_;
    QLabel* kurve_;
    QPushButton* afslut_;
    QPushButton* hjaelp_;
    QPushButton* udskriv_;
    QPushButton* printeropsaetning_;
    QPushButton* kopier_;
};

} // namespace korvadis
