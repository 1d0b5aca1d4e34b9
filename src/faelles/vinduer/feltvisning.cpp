/*
 * Builds the controls of a dialog, places them in grid rows, button rows and tab order, and later
 * copies computed state into them. The creating functions hand each control to its owner as Qt
 * parent, which then deletes it. The showing functions run again whenever the state changes; those
 * for text and ticks block signals, so a refresh is not taken for user input.
 */
#include "faelles/vinduer/feltvisning.h"

#include "faelles/vinduer/felter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

namespace korvadis {

namespace {

// Every control carries its name: the tests find it by that.
template <class Kontrol> Kontrol* ny(QWidget* ejer, const char* navn) {
    auto* k = new Kontrol(ejer);
    k->setObjectName(QString::fromLatin1(navn));
    return k;
}

} // namespace

QLabel* ny_etiket(QWidget* ejer, const char* navn) {
    return ny<QLabel>(ejer, navn);
}

Talfelt* nyt_talfelt(QWidget* ejer, const char* navn) {
    auto* f = ny<Talfelt>(ejer, navn);
    // Room for "0.00000" and "10000.00" with a margin.
    f->setFixedWidth(f->fontMetrics().horizontalAdvance(QStringLiteral("00000.000000")) + 12);
    return f;
}

Valgfelt* nyt_valgfelt(QWidget* ejer, const char* navn) {
    auto* v = ny<Valgfelt>(ejer, navn);
    // The list is still empty and hidden, so the policy is only noted here and takes effect later,
    // for instance at the first entry.
    v->saet_tilpasning(QComboBox::AdjustToContents);
    return v;
}

QCheckBox* ny_din(QWidget* ejer, const char* navn) {
    return ny<QCheckBox>(ejer, navn);
}

QPushButton* ny_knap(QWidget* ejer, const char* navn) {
    auto* k = ny<QPushButton>(ejer, navn);
    // Enter on a button that has the focus presses it, as users expect.
    k->setAutoDefault(true);
    k->setDefault(false);
    return k;
}

QPushButton* ny_standardknap(QWidget* ejer, const char* navn) {
    QPushButton* k = ny_knap(ejer, navn);
    // Enter in a Talfelt presses the first visible button of its window with this flag.
    k->setDefault(true);
    return k;
}

void saet_raekke(QGridLayout* gitter, int raekke, QLabel* etiket, QWidget* felt, QLabel* enhed,
                 QWidget* din) {
    // A null part leaves its column empty and moves nothing: without enhed, din still lands in
    // column 3.
    if (etiket) {
        gitter->addWidget(etiket, raekke, 0);
    }
    if (felt) {
        gitter->addWidget(felt, raekke, 1);
    }
    if (enhed) {
        gitter->addWidget(enhed, raekke, 2);
    }
    if (din) {
        gitter->addWidget(din, raekke, 3);
    }
}

QHBoxLayout* ny_knaprad(std::initializer_list<QWidget*> venstre,
                        std::initializer_list<QWidget*> hoejre) {
    // Made without a parent, so the caller must install it in a widget or another layout.
    auto* rad = new QHBoxLayout;
    for (QWidget* k : venstre) {
        rad->addWidget(k);
    }
    rad->addStretch(1);
    for (QWidget* k : hoejre) {
        rad->addWidget(k);
    }
    return rad;
}

void saet_tabulering(std::initializer_list<QWidget*> raekkefoelge) {
    QWidget* forrige = nullptr;
    for (QWidget* w : raekkefoelge) {
        // For a, b, c this links a to b, then b to c; the pairs must come in that order, since
        // each call puts the second widget after the first.
        if (forrige) {
            QWidget::setTabOrder(forrige, w);
        }
        forrige = w;
    }
}

void saet_farve(QLabel* etiket, const QColor& farve) {
    if (!etiket) {
        return;
    }
    if (farve.isValid()) {
        QPalette p = etiket->palette();
        p.setColor(QPalette::WindowText, farve);
        etiket->setPalette(p);
    } else {
        // An unresolved palette takes the window's own colours again.
        etiket->setPalette(QPalette());
    }
}

void vis_status(const Feltstatus& status, QLabel* etiket, QWidget* felt, QLabel* enhed) {
    if (etiket) {
        etiket->setText(status.etiket);
        saet_farve(etiket, status.farve);
    }
    if (enhed) {
        enhed->setText(status.enhed);
        saet_farve(enhed, status.farve);
    }
    if (felt) {
        felt->setEnabled(status.aktiv);
    }
}

void vis_tekst(Talfelt* felt, const QString& tekst) {
    // An unchanged text leaves the cursor and selection alone.
    if (felt->text() == tekst) {
        return;
    }
    // This also silences Talfelt's own textChanged handler: the text is not filtered, and aendret
    // is not emitted.
    const QSignalBlocker blok(felt);
    // Read before setText, which moves the cursor to the end; from position 5, a new text "1.5"
    // puts it at 3.
    const int pos = felt->cursorPosition();
    felt->setText(tekst);
    // Where the user types the cursor stays; elsewhere the text shows from its start.
    felt->setCursorPosition(felt->hasFocus() ? std::min(pos, int(tekst.size())) : 0);
}

void vis_kryds(QCheckBox* din, bool kryds) {
    const QSignalBlocker blok(din);
    din->setChecked(kryds);
}

void vis_knap(QAbstractButton* knap, const Knapstatus& status) {
    knap->setText(status.tekst);
    knap->setEnabled(status.aktiv);
}

void tag_fokus_igen(QWidget* felt) {
    QPointer<QWidget> f(felt);
    // Zero delay waits for the event loop, so the focus change under way finishes first.
    QTimer::singleShot(0, felt, [f] {
        if (f) {
            f->setFocus(Qt::OtherFocusReason);
        }
    });
}

} // namespace korvadis
