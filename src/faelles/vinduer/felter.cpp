#include "faelles/vinduer/felter.h"

#include "faelles/besked.h"
#include "faelles/felttjek.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

namespace korvadis {

Talfelt::Talfelt(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] { filtrer(); });
}

void Talfelt::saet_interval(const QString& lav, const QString& hoej) {
    interval_ = [lav, hoej] { return std::pair{lav, hoej}; };
}

void Talfelt::saet_interval(std::function<std::pair<QString, QString>()> interval) {
    interval_ = std::move(interval);
}

void Talfelt::saet_tekst(const QString& tekst) {
    if (text() == tekst) {
        return;
    }
    setText(tekst);
}

void Talfelt::keyPressEvent(QKeyEvent* e) {
    if (e->text() == QStringLiteral(",")) {
        insert(QString(komma_til_punkt(u',')));
        return;
    }
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && tryk_standardknap()) {
        return;
    }
    QLineEdit::keyPressEvent(e);
}

bool Talfelt::tryk_standardknap() {
    QPushButton* standard = nullptr;
    for (QPushButton* k : window()->findChildren<QPushButton*>()) {
        if (k->isDefault() && k->isVisible() && k->window() == window()) {
            standard = k;
            break;
        }
    }
    if (standard == nullptr) {
        return false;
    }
    // The field is left first, so its range check runs as it would on a
    // click; a range message keeps the dialog open on the field.
    const int foer = antal_viste_beskeder();
    QPointer<QPushButton> knap(standard);
    knap->setFocus(Qt::OtherFocusReason);
    if (knap && antal_viste_beskeder() == foer && knap->isEnabled()) {
        knap->click();
    }
    return true;
}

void Talfelt::filtrer() {
    if (filtrerer_) {
        return;
    }
    filtrerer_ = true;
    // A comma reaching the field by any way (typed, pasted, dropped) is a
    // decimal point before the filter looks at the text.
    QString tekst = text();
    for (QChar& c : tekst) {
        c = komma_til_punkt(c);
    }
    const QString renset = fjern_ugyldigt_tegn(tekst);
    if (renset != text()) {
        const int pos = std::min(cursorPosition(), int(renset.size()));
        setText(renset);
        setCursorPosition(pos);
    }
    filtrerer_ = false;
    emit aendret(text());
}

// Focus lost because the window was deactivated, hidden or destroyed, or to a
// popup, is not leaving the field: no check, and no signal to a window that may
// be half destroyed.
static bool forlader_ikke_feltet(const QFocusEvent* e) {
    return e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
}

void Talfelt::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (forlader_ikke_feltet(e)) {
        return;
    }
    // A message box taking the focus must not start a second check.
    if (tjekker_ || !isEnabled() || isReadOnly()) {
        return;
    }
    if (interval_) {
        tjekker_ = true;
        const auto [lav, hoej] = interval_();
        const IntervalTjek r = kontroller_interval(text(), lav, hoej);
        saet_tekst(r.tekst);
        tjekker_ = false;
        if (r.besked) {
            QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
        }
    }
    emit forladt(text());
}

Valgfelt::Valgfelt(QWidget* parent) : QComboBox(parent) {}

void Valgfelt::saet_tilpasning(QComboBox::SizeAdjustPolicy politik) {
    tilpasning_ = politik;
    if (isVisible() || count() > 0) {
        anvend_tilpasning();
    } else if (!ved_post_) {
        ved_post_ = connect(model(), &QAbstractItemModel::rowsInserted, this,
                            [this] { anvend_tilpasning(); });
    }
}

void Valgfelt::anvend_tilpasning() const {
    if (!tilpasning_) {
        return;
    }
    const QComboBox::SizeAdjustPolicy politik = *tilpasning_;
    tilpasning_.reset();
    disconnect(ved_post_);
    // A policy set straight on the list since then stands.
    if (sizeAdjustPolicy() == QComboBox::AdjustToContentsOnFirstShow) {
        const_cast<Valgfelt*>(this)->setSizeAdjustPolicy(politik);
    }
}

// An empty list measures the same under AdjustToContents as under Qt's
// default policy, so only another policy has to be in place to be measured.
QSize Valgfelt::sizeHint() const {
    if (tilpasning_ != QComboBox::AdjustToContents) {
        anvend_tilpasning();
    }
    return QComboBox::sizeHint();
}

QSize Valgfelt::minimumSizeHint() const {
    if (tilpasning_ != QComboBox::AdjustToContents) {
        anvend_tilpasning();
    }
    return QComboBox::minimumSizeHint();
}

void Valgfelt::showEvent(QShowEvent* e) {
    anvend_tilpasning();
    QComboBox::showEvent(e);
}

void Valgfelt::saet_poster(const QStringList& poster, int valgt) {
    QSignalBlocker blok(this);
    QStringList nu;
    for (int i = 0; i < count(); ++i) {
        nu << itemText(i);
    }
    if (nu != poster) {
        clear();
        addItems(poster);
    }
    setCurrentIndex(valgt >= 0 && valgt < count() ? valgt : -1);
}

void Valgfelt::vaelg_stille(int valgt) {
    QSignalBlocker blok(this);
    setCurrentIndex(valgt >= 0 && valgt < count() ? valgt : -1);
}

void Valgfelt::focusInEvent(QFocusEvent* e) {
    QComboBox::focusInEvent(e);
    if (!udvidet_) {
        QStringList poster;
        for (int i = 0; i < count(); ++i) {
            poster << itemText(i);
        }
        husk_listebredde(width());
        bredde_foer_ = width();
        const int x = fontMetrics().horizontalAdvance(QLatin1Char('X'));
        int ny = udvidet_bredde(width(), poster, x);
        // Never past the window's edge, where it could not be read.
        if (!isWindow()) {
            const int plads = window()->width() - mapTo(window(), QPoint(0, 0)).x() - 4;
            ny = std::max(width(), std::min(ny, plads));
        }
        if (ny != width()) {
            resize(ny, height());
            raise();
        }
        udvidet_ = true;
    }
    emit fokus_ind();
}

void Valgfelt::focusOutEvent(QFocusEvent* e) {
    QComboBox::focusOutEvent(e);
    if (udvidet_ && e->reason() != Qt::PopupFocusReason) {
        // Each list goes back to its own width: one width shared by all lists
        // gave a list another list's width.
        resize(bredde_foer_, height());
        udvidet_ = false;
    }
    if (!forlader_ikke_feltet(e)) {
        emit fokus_ud();
    }
}

} // namespace korvadis
