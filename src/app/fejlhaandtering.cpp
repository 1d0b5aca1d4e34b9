/*
 * Turns an error that has reached the outer edge of a step into a log line, a message and an
 * emergency copy of the case. koer_beskyttet catches what a step throws and passes it to
 * haandter_fejl; both forms of that end in haandter, which does the work in a fixed order and lets
 * nothing escape. The copy needs the program given to saet_fejlprogram and the skriv_sagsfil entry
 * of sagskommandoer(); without either, a log line says that no copy was saved.
 */
#include "app/fejlhaandtering.h"

#include "app/tilslutninger.h"
#include "faelles/besked.h"
#include "faelles/fejl.h"
#include "faelles/tekster.h"
#include "faelles/tekstfil.h"
#include "faelles/ventemarkoer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <new>

namespace korvadis {

namespace {

// Not owned: the program must outlive its registration here, or be taken out with a null pointer.
const Program* g_program = nullptr;
// Set while an error is handled; a further one arriving meanwhile goes to standard error only, so
// handling cannot recurse.
bool g_aktiv = false;

void til_stderr(const QString& tekst) {
    std::fprintf(stderr, "KORVADIS: %s\n", tekst.toLocal8Bit().constData());
}

// A line that could not be logged is at least kept on standard error.
void log_linje(const QString& linje) {
    try {
        tilfoej_linjer(fejllog, {linje});
    } catch (...) {
        til_stderr(sikker_tekst(QStringLiteral("%1 kunne ikke skrives: %2"), 48332)
                       .arg(fejllog, fejlbesked(std::current_exception())));
        til_stderr(linje);
    }
}

QByteArray indhold(const QString& navn) {
    QFile f(navn);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The emergency copy written last in this run and the error it was for: the
// same failure repeated on an unchanged case (a field left again and again,
// a file missing again whose message is now in another language) adds no
// further copy.
QString g_sidste_kopi;
QString g_sidste_fejl;

// The copy is written first and compared as a file afterwards. If error001.sag exists for this
// error and the case is unchanged, error002.sag is written, found equal and removed.
void gem_noedkopi_af_sagen(const QString& fejl) {
    const QString navn = naeste_noedkopi();
    const auto& skriv = sagskommandoer().skriv_sagsfil;
    if (!skriv || g_program == nullptr) {
        log_linje(fejllinje(
            sikker_tekst(QStringLiteral("Ingen nødkopi gemt (%1): sagsfilen kan ikke skrives"),
                         48330)
                .arg(navn)));
        return;
    }
    try {
        skriv(*g_program, navn);
        if (fejl == g_sidste_fejl && !g_sidste_kopi.isEmpty() && QFileInfo::exists(g_sidste_kopi) &&
            indhold(g_sidste_kopi) == indhold(navn)) {
            QFile::remove(navn);
            return;
        }
        // Reached only after a successful write, so a failed copy never becomes the one compared
        // with.
        g_sidste_kopi = navn;
        g_sidste_fejl = fejl;
    } catch (...) {
        const QString linje =
            sikker_tekst(QStringLiteral("Nødkopien %1 kunne ikke gemmes: %2"), 48331)
                .arg(navn, fejlbesked(std::current_exception()));
        til_stderr(linje);
        log_linje(fejllinje(linje));
    }
}

} // namespace

// Falls back to the built-in text, since the text lookup may itself be what fails.
QString sikker_tekst(const QString& standard, int nummer) noexcept {
    try {
        return hent_tekst(standard, nummer);
    } catch (...) {
        return standard;
    }
}

// Needs a non-null pointer. bad_alloc must be caught before std::exception, its base, to get its
// own text.
QString fejlbesked(std::exception_ptr fejl) {
    try {
        std::rethrow_exception(fejl);
    } catch (const Fejl& f) {
        return f.besked();
    } catch (const std::bad_alloc&) {
        return fejltekst(QStringLiteral("Der er ikke hukommelse nok til at fuldføre handlingen."),
                         48240);
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return fejltekst(QStringLiteral("Ukendt fejl"), 46064);
    }
}

// Keeps the log at one line an error; "a\r\nb" becomes "a  b".
QString fejllinje(const QString& besked) {
    QString en_linje = besked;
    en_linje.replace(u'\r', u' ').replace(u'\n', u' ');
    return sikker_tekst(QStringLiteral("FEJL "), 99240) + u' ' + en_linje;
}

// Takes the first free number, so gaps are filled: with 001 and 003 present it gives error002.sag.
// After 999 the name simply grows to error1000.sag.
QString naeste_noedkopi() {
    for (int n = 1;; ++n) {
        const QString navn = QStringLiteral("error%1.sag").arg(n, 3, 10, QChar(u'0'));
        if (!QFileInfo::exists(navn)) {
            return navn;
        }
    }
}

void saet_fejlprogram(const Program* program) {
    g_program = program;
}

namespace {

QString fejl_under_haandteringen(const QString& besked) {
    return sikker_tekst(QStringLiteral("Fejl under fejlhåndteringen: %1"), 48333).arg(besked);
}

void haandter(const QString& besked, const QString& hvilken) noexcept {
    if (g_aktiv) {
        til_stderr(fejl_under_haandteringen(besked));
        return;
    }
    g_aktiv = true;
    try {
        const QString linje = fejllinje(besked);
        // Logged before the message is shown, so the line is kept even if showing it fails.
        log_linje(linje);
        try {
            vis_besked(linje, sikker_tekst(QStringLiteral("Fejl"), 99130), BeskedStil::OkStop);
        } catch (...) {
            til_stderr(linje);
        }
        gem_noedkopi_af_sagen(hvilken);
        Ventemarkoer::fjern_alle();
    } catch (...) {
        til_stderr(fejl_under_haandteringen(fejlbesked(std::current_exception())));
    }
    g_aktiv = false;
}

} // namespace

void haandter_fejl(const QString& besked) noexcept {
    haandter(besked, besked);
}

void haandter_fejl(std::exception_ptr fejl) noexcept {
    QString besked;
    QString hvilken;
    try {
        besked = fejlbesked(fejl);
        hvilken = besked;
        // A file's failure is the same failure in every language.
        try {
            std::rethrow_exception(fejl);
        } catch (const IoFejl& f) {
            hvilken = QStringLiteral("fil:") + f.filnavn();
        } catch (...) {
        }
    } catch (...) {
        besked = QStringLiteral("Ukendt fejl");
    }
    haandter(besked, hvilken);
}

// False means the error has already been handled; the caller only decides whether to go on.
bool koer_beskyttet(const std::function<void()>& trin) noexcept {
    try {
        trin();
        return true;
    } catch (...) {
        haandter_fejl(std::current_exception());
        return false;
    }
}

} // namespace korvadis
