#pragma once

// Text files of the program: Windows-1252, lines ended by CR LF (LF read too).

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace korvadis {

constexpr int max_linjelaengde = 1000;

QString fra_1252(const QByteArray& bytes);
QByteArray til_1252(const QString& tekst);

// Reads a file line by line. A line longer than max_linjelaengde characters is
// cut there and the rest of it skipped.
class TekstLaeser {
public:
    // Throws IoFejl when the file cannot be opened.
    explicit TekstLaeser(const QString& filnavn);
    // Returns false (and does not throw) when the file cannot be opened.
    static std::unique_ptr<TekstLaeser> proev(const QString& filnavn);
    ~TekstLaeser();
    TekstLaeser(const TekstLaeser&) = delete;
    TekstLaeser& operator=(const TekstLaeser&) = delete;

    // Next line without its line end; nullopt at the end of the file.
    std::optional<QString> naeste();
    const QString& filnavn() const { return filnavn_; }

private:
    struct Ingen {};
    TekstLaeser(const QString& filnavn, Ingen);
    struct Data;
    std::unique_ptr<Data> d_;
    QString filnavn_;
};

// All lines of a file (each cut at max_linjelaengde). Throws IoFejl.
QStringList laes_alle_linjer(const QString& filnavn);

// Writes lines, each ended by CR LF, through a temporary file beside the target
// that replaces it only when everything was written. Throws IoFejl.
void skriv_alle_linjer(const QString& filnavn, const QStringList& linjer);

// Writes bytes as they are (a picture, a metafile) by the same checked path:
// the target is replaced only when everything was written. Throws IoFejl.
void skriv_bytes(const QString& filnavn, const QByteArray& data);

// Appends lines (CR LF) to a file, creating it. Throws IoFejl.
void tilfoej_linjer(const QString& filnavn, const QStringList& linjer);

} // namespace korvadis
