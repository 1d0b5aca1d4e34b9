/*
 * Shows the program's message boxes, file dialogs and text prompts with Qt widgets. The three
 * functions block until the user answers and translate Qt's result into the program's own types,
 * with nullopt for a cancelled file dialog or prompt. installer_dialogtjenester hands them to the
 * shared service setters.
 */
#include "app/vinduer/dialogtjenester.h"

#include "faelles/besked.h"
#include "faelles/dialogfilter.h"
#include "faelles/tekster.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace korvadis {

namespace {

// Dialogs belong to the window in front, so they stay above a modal dialog.
QWidget* ejer() {
    // The modal window comes first. With no active window either, the result is null and the
    // dialog opens without an owner.
    if (QWidget* w = QApplication::activeModalWidget()) {
        return w;
    }
    return QApplication::activeWindow();
}

// Fetched anew for each dialog, so a changed language shows in the next one.
QString ok_tekst() {
    return hent_tekst(QStringLiteral("OK"), 99020);
}
QString annuller_tekst() {
    return hent_tekst(QStringLiteral("Afbryd"), 99030);
}

Knap besked(const QString& tekst, const QString& titel, BeskedStil stil) {
    QMessageBox boks(ejer());
    boks.setWindowTitle(titel);
    boks.setText(tekst);
    // In each case the standard buttons are set first: button() finds a button, and
    // setDefaultButton can choose one, only once it has been added.
    switch (stil) {
    case BeskedStil::OkStop:
        boks.setIcon(QMessageBox::Critical);
        boks.setStandardButtons(QMessageBox::Ok);
        break;
    case BeskedStil::OkAnnullerStop:
        boks.setIcon(QMessageBox::Critical);
        boks.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        boks.button(QMessageBox::Cancel)->setText(annuller_tekst());
        break;
    case BeskedStil::OkInfo:
        boks.setIcon(QMessageBox::Information);
        boks.setStandardButtons(QMessageBox::Ok);
        break;
    case BeskedStil::JaNejSpoergsmaal:
        boks.setIcon(QMessageBox::Question);
        boks.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case BeskedStil::GemGemIkkeAnnuller:
        boks.setIcon(QMessageBox::Question);
        boks.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        boks.setDefaultButton(QMessageBox::Save);
        boks.button(QMessageBox::Save)->setText(hent_tekst(QStringLiteral("Gem"), 99220));
        boks.button(QMessageBox::Discard)->setText(hent_tekst(QStringLiteral("Gem ikke"), 46051));
        boks.button(QMessageBox::Cancel)->setText(hent_tekst(QStringLiteral("Annuller"), 46052));
        break;
    }
    // Styles without an OK button give null here, hence the check.
    if (QAbstractButton* ok = boks.button(QMessageBox::Ok)) {
        ok->setText(ok_tekst());
    }
    // Save answers as Yes and Discard as No, so callers of the save question get Ja, Nej or
    // Annuller.
    switch (boks.exec()) {
    case QMessageBox::Ok:
        return Knap::Ok;
    case QMessageBox::Yes:
        return Knap::Ja;
    case QMessageBox::No:
    case QMessageBox::Discard:
        return Knap::Nej;
    case QMessageBox::Save:
        return Knap::Ja;
    // Cancel arrives here too. A yes/no question has no cancel answer, so leaving it counts as no.
    default:
        // Escape or the close button.
        return stil == BeskedStil::JaNejSpoergsmaal ? Knap::Nej : Knap::Annuller;
    }
}

std::optional<QString> fil(const FilDialog& d) {
    QFileDialog dialog(ejer(), d.titel);
    // Qt's own dialog on every platform: the same filters, default extension
    // and behaviour wherever the program runs.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // "Gem sag" asks its own overwrite question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(d.gem ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts a name that does not exist yet; opening demands an existing file.
    dialog.setFileMode(d.gem ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filtre = qt_filtre(d.filter);
    if (!filtre.isEmpty()) {
        dialog.setNameFilters(filtre);
    }
    dialog.setDefaultSuffix(d.standardendelse);
    dialog.setDirectory(d.mappe.isEmpty() ? QDir::currentPath() : d.mappe);
    // Comes after setDirectory, so a proposed name with a full path takes the dialog to that
    // file's own folder instead of d.mappe.
    if (!d.filnavn.isEmpty()) {
        dialog.selectFile(d.filnavn);
    }
    // The check for an empty selection guards the call of first() below.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString valgt = dialog.selectedFiles().first();
    // An open dialog takes a typed name as it stands when that file exists.
    if (!d.gem && QFileInfo::exists(valgt)) {
        return valgt;
    }
    // Reached by names to save and by names to open that match no file as typed.
    return med_standardendelse(valgt, d.standardendelse);
}

std::optional<QString> input(const QString& titel, const QString& prompt, const QString& forslag) {
    QInputDialog dialog(ejer());
    dialog.setWindowTitle(titel);
    dialog.setLabelText(prompt);
    dialog.setTextValue(forslag);
    dialog.setOkButtonText(ok_tekst());
    dialog.setCancelButtonText(annuller_tekst());
    // Wide enough for its caption, which the window manager would cut short.
    dialog.setMinimumWidth(dialog.fontMetrics().horizontalAdvance(titel) + 160);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // OK on an empty field returns an empty string, which callers can tell from the nullopt of a
    // cancelled prompt.
    return dialog.textValue();
}

} // namespace

// The services sit in the unnamed namespace, so other files get at them only through this
// registration.
void installer_dialogtjenester() {
    saet_beskedtjeneste(besked);
    saet_filtjeneste(fil);
    saet_inputtjeneste(input);
}

} // namespace korvadis
