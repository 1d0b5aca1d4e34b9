#pragma once

// Shared test fixtures: a temporary working folder and a message recorder.

#include "faelles/besked.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

namespace korvadis::test {

// Makes a fresh temporary folder current for the life of the object.
class MidlertidigMappe {
public:
    MidlertidigMappe();
    ~MidlertidigMappe();
    MidlertidigMappe(const MidlertidigMappe&) = delete;
    MidlertidigMappe& operator=(const MidlertidigMappe&) = delete;

    QString sti(const QString& navn) const;
    void skriv(const QString& navn, const QByteArray& bytes) const;
    // Lines joined with CR LF, encoded in Windows-1252.
    void skriv_linjer(const QString& navn, const QStringList& linjer) const;
    QByteArray laes(const QString& navn) const;
    // Copies the shipped data files (the built working folder when it exists,
    // so the generated pictures come along; else data/).
    void kopier_data() const;

private:
    QTemporaryDir dir_;
    QString gammel_;
};

struct Besked {
    QString tekst;
    QString titel;
    BeskedStil stil;
};

// Records every message instead of showing it, and answers with `svar`.
class BeskedOptager {
public:
    BeskedOptager();
    ~BeskedOptager();
    BeskedOptager(const BeskedOptager&) = delete;
    BeskedOptager& operator=(const BeskedOptager&) = delete;

    std::vector<Besked> beskeder;
    Knap svar = Knap::Ok;
};

} // namespace korvadis::test
