#pragma once

// The one message service and the one file-dialog service. Windows install
// real dialogs; the command line and the tests install their own answers.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace korvadis {

enum class BeskedStil {
    OkStop,            // error message: OK button, stop icon
    OkAnnullerStop,    // question: OK and Cancel buttons, stop icon
    OkInfo,            // information: OK button
    JaNejSpoergsmaal,  // yes / no question
    GemGemIkkeAnnuller // unsaved changes: Gem (Ja), Gem ikke (Nej), Annuller
};

enum class Knap { Ok, Annuller, Ja, Nej };

using BeskedTjeneste = std::function<Knap(const QString& tekst, const QString& titel, BeskedStil)>;

// Installs a service; an empty function restores the default, which writes
// "caption: text" to standard error and answers Ok (Ja for yes/no, Annuller
// for the question about unsaved changes).
void saet_beskedtjeneste(BeskedTjeneste tjeneste);
Knap vis_besked(const QString& tekst, const QString& titel, BeskedStil stil);
// How many messages vis_besked has shown so far: a caller sees whether a step
// it ran showed one.
int antal_viste_beskeder();

// While one lives, vis_besked keeps each message's text here instead of
// showing it, and answers as the default service does: a calculation run many
// times over for one diagram says nothing per run, and its caller reads what
// was said. Collectors nest; the innermost takes the messages.
class Beskedopsamler {
public:
    Beskedopsamler();
    ~Beskedopsamler();
    Beskedopsamler(const Beskedopsamler&) = delete;
    Beskedopsamler& operator=(const Beskedopsamler&) = delete;
    const QStringList& tekster() const { return tekster_; }
    void ryd() { tekster_.clear(); }
    void tilfoej(const QString& tekst) { tekster_ << tekst; }

private:
    QStringList tekster_;
    Beskedopsamler* forrige_;
};

struct FilDialog {
    bool gem = false; // save dialog, else open
    QString titel;
    QString filter;          // "Description (*.SAG)|*.SAG|All (*.*)|*.*"
    QString standardendelse; // "sag"
    QString mappe;           // folder to start in; empty: current folder
    QString filnavn;         // proposed file name
};

// Returns the chosen file's full path, or nothing when cancelled.
using FilTjeneste = std::function<std::optional<QString>(const FilDialog&)>;
void saet_filtjeneste(FilTjeneste tjeneste);
// Default without a service: cancelled.
std::optional<QString> vaelg_fil(const FilDialog& dialog);

// Input box: caption, prompt and proposed text in; the text typed, or nothing
// when cancelled. Default without a service: the proposed text.
using InputTjeneste = std::function<std::optional<QString>(
    const QString& titel, const QString& prompt, const QString& forslag)>;
void saet_inputtjeneste(InputTjeneste tjeneste);
std::optional<QString> vis_inputboks(const QString& titel, const QString& prompt,
                                     const QString& forslag);

} // namespace korvadis
