#pragma once

// Single resistances of one section dialog (flue pipe or chimney): the
// resistances of "zeta.txt" in groups with a picture each, the chosen list with
// its sum, and the chosen list's file (".ZET").

#include "case/sag.h"

#include <QString>
#include <QStringList>

namespace korvadis {

class Rorzeta {
public:
    Rorzeta() = default;

    // The possible resistances of the shown group and their zeta texts,
    // parallel. Emptied by the reference-table load so that the list is built
    // again, in the current language, at the next activation.
    Valgliste mulige;
    Valgliste zeta;
    void toem_mulige() {
        mulige.toem();
        zeta.toem();
    }

    // The chosen resistances and, parallel, their zeta texts.
    Valgliste valgte;
    Valgliste sumbox;
    // The sum of sumbox as the field shows it (right-aligned, see below).
    QString zetasum = QStringLiteral("0.00");

    // The picture selector: the shown group, 1 to billedskifter_maks.
    int billedskifter = 1;
    int billedskifter_maks = 1;
    // Picture file of group k at position k - 1.
    QStringList billedbox;
    // Groups counted in "zeta.txt"; 0: count again at the next list build.
    int antal_grupper = 0;
    // The picture the window shows.
    QString billede;

    // File names of the open and the save dialog: the list's load and save file.
    QString hent_filnavn;
    QString gem_filnavn;

    static constexpr int hjaelp_emne = 110;

    // Before the section dialog shows this one: groups are counted again and
    // both file names become the section's list file.
    void forbered(const QString& zetafilnavn);
    // At a change of section: an empty chosen list with the sum "0.00".
    void toem_valgte();

    // Builds mulige and zeta for the selected group, counting the groups first
    // when antal_grupper is 0. Throws IoFejl when "zeta.txt" cannot be read.
    void opret_lister();
    // Loads the chosen list from hent_filnavn; stops without a message at the
    // first thing it cannot read, keeping what was read.
    void hent_fil();
    // Writes the chosen list to gem_filnavn; a failure is shown as a message.
    // True when the file was written.
    bool gem_fil();

    // Activation: texts, the start picture, the lists when there are none, the
    // picture of the selected group, and the section's list file when nothing
    // is chosen yet.
    void aktiver();

    // Events. The window sets billedskifter, mulige.valgt or valgte.valgt
    // before calling these.
    void billedskifterChange();
    void muligeClick();
    void vaelgknapClick();
    void sletknapClick();
    // Each list accepts drops from the other only; a drop works as the button
    // towards it.
    static bool valgteDragOver(const QString& kilde) { return kilde == QStringLiteral("mulige"); }
    static bool muligeDragOver(const QString& kilde) { return kilde == QStringLiteral("valgte"); }
    void valgteDragDrop() { vaelgknapClick(); }
    void muligeDragDrop() { sletknapClick(); }
    // "Hent" and "Gem" with the file dialog, which opens in mappe (the folder
    // the case and list dialogs were last confirmed in, empty for the current
    // one); a confirmed dialog sets mappe to the chosen file's folder. The
    // current folder stays the start folder, where the tables lie. Afterwards
    // the save file name is the load file name (Hent, also when cancelled) or
    // the confirmed name (Gem, also when the overwrite is declined).
    void HentClick(QString& mappe);
    void GemClick(QString& mappe);

    struct Tekster {
        QString titel;  // caption
        QString label1; // beside the zeta field
        QString label2; // beside zetasum
        QString label3; // above mulige
        QString label4; // above valgte
        QString vaelgknap;
        QString sletknap;
        QString hent;
        QString gem;
        QString ok;
        QString afbryd;
        QString hjaelp;
    };
    const Tekster& tekster() const { return tekster_; }
    // Filter of both file dialogs, in the current language.
    static QString filfilter();

private:
    void vis_gruppebillede();
    double sum() const;

    Tekster tekster_;
};

} // namespace korvadis
