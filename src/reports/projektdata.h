#pragma once

// The project-data dialog's logic: three free texts of the case record,
// edited in place like every other field of the case.

#include "case/sag.h"
#include "faelles/feltstatus.h"

#include <QString>

namespace korvadis {

class Projektdatadialog {
public:
    explicit Projektdatadialog(Sag& sag) : sag_(sag) {}

    void FormActivate();

    Projektdata& data() { return sag_.projektdata; }
    const QString& titel() const { return titel_; }
    const QString& projekt_etiket() const { return titel_; }
    const QString& initialer_etiket() const { return initialer_; }
    const QString& dato_etiket() const { return dato_; }
    const Knapstatus& ok() const { return ok_; }
    const Knapstatus& afbryd() const { return afbryd_; }
    const Knapstatus& hjaelp() const { return hjaelp_; }

private:
    Sag& sag_;
    QString titel_;
    QString initialer_;
    QString dato_;
    Knapstatus ok_;
    Knapstatus afbryd_;
    Knapstatus hjaelp_;
};

} // namespace korvadis
