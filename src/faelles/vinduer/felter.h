#pragma once

// Shared field widgets of the input dialogs: a number field that filters what is
// typed and checks its range when left, and a drop-down list that widens to its
// longest entry while it has the focus.

#include <QComboBox>
#include <QLineEdit>

#include <functional>
#include <optional>

namespace korvadis {

// Number field: a "," becomes "." however it arrives, a character that spoils the number is
// removed as it is typed, and leaving the field runs the range check when a
// range is set (interval() or a callback for ranges that depend on other fields).
class Talfelt : public QLineEdit {
    Q_OBJECT
public:
    explicit Talfelt(QWidget* parent = nullptr);

    // Fixed range as texts, exactly as the check writes them back.
    void saet_interval(const QString& lav, const QString& hoej);
    // Range computed when the field is left (e.g. "0" to another field's text).
    void saet_interval(std::function<std::pair<QString, QString>()> interval);
    // Sets the text as a program would (filters run, no range check).
    void saet_tekst(const QString& tekst);

signals:
    // The text changed (after filtering), by typing or by saet_tekst.
    void aendret(const QString& tekst);
    // The field was left, after the range check; its text is final.
    void forladt(const QString& tekst);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void filtrer();
    // Enter: leaves the field and presses the window's default button; false
    // when the window has none.
    bool tryk_standardknap();
    std::function<std::pair<QString, QString>()> interval_;
    bool filtrerer_ = false;
    bool tjekker_ = false;
};

// Drop-down list that is widened to fit its entries while it has the focus.
class Valgfelt : public QComboBox {
    Q_OBJECT
public:
    explicit Valgfelt(QWidget* parent = nullptr);
    // The size policy (QComboBox::setSizeAdjustPolicy), set when it first
    // counts: at the first entry, the first showing or the first question for
    // the list's size. Qt builds the whole drop-down list the moment a policy
    // is set, and for the dozens of lists the windows make at start-up that
    // was most of their cost; an empty list nobody has measured or shown looks
    // the same under any policy.
    void saet_tilpasning(QComboBox::SizeAdjustPolicy politik);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Replaces the entries and the selection without emitting change signals.
    void saet_poster(const QStringList& poster, int valgt);
    void vaelg_stille(int valgt);

signals:
    void fokus_ind();
    void fokus_ud();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void anvend_tilpasning() const;
    mutable std::optional<QComboBox::SizeAdjustPolicy> tilpasning_;
    mutable QMetaObject::Connection ved_post_;
    bool udvidet_ = false;
    int bredde_foer_ = 0;
};

} // namespace korvadis
