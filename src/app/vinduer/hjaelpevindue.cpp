/*
 * Shows a help file as a topic list with the selected topic's text beside it. vis_emne loads the
 * file into fil_, fills the list in the order of fil_.emner and selects the wanted topic;
 * emneChange then uses the current row directly as an index into fil_.emner. List and fil_ must
 * therefore change together. aaben_hjaelp decides whether a call reuses one long-lived window or
 * runs a temporary modal one.
 */
#include "app/vinduer/hjaelpevindue.h"

#include "faelles/tekster.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

namespace korvadis {

Hjaelpevindue::Hjaelpevindue(QWidget* ejer) : QDialog(ejer) {
    setObjectName(QStringLiteral("hjaelp"));
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
    liste_ = new QListWidget(this);
    liste_->setObjectName(QStringLiteral("emneliste"));
    tekst_ = new QTextBrowser(this);
    tekst_->setObjectName(QStringLiteral("emnetekst"));
    tekst_->setOpenLinks(false);
    deler_ = new QSplitter(this);
    auto* deler = deler_;
    deler->addWidget(liste_);
    deler->addWidget(tekst_);
    deler->setStretchFactor(0, 0);
    deler->setStretchFactor(1, 1);
    deler->setSizes({220, 520});

    ok_ = new QPushButton(this);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    auto* knapper = new QHBoxLayout;
    knapper->addStretch();
    knapper->addWidget(ok_);
    auto* ramme = new QVBoxLayout(this);
    ramme->addWidget(deler, 1);
    ramme->addLayout(knapper);
    resize(780, 560);

    connect(liste_, &QListWidget::currentRowChanged, this, [this] { emneChange(); });
}

void Hjaelpevindue::anvend_tekster() {
    setWindowTitle(hent_tekst(QStringLiteral("Hjælpesystem"), 250));
    ok_->setText(hent_tekst(QStringLiteral("O&K"), 99020));
}

void Hjaelpevindue::vis_emne(const QString& filnavn, int emne) {
    // The texts are fetched at each showing, not in the constructor, so the reused window follows
    // a change of language.
    anvend_tekster();
    filnavn_ = filnavn;
    fil_ = laes_hjaelpefil(filnavn);
    // Without the blocker, clearing the list or setting the row could run emneChange halfway
    // through. It lasts to the end of the method, which is why emneChange is called by hand once
    // the row is set.
    const QSignalBlocker blok(liste_);
    liste_->clear();
    if (!fil_.fundet) {
        tekst_->setHtml(
            QStringLiteral("<p>%1 %2</p>")
                .arg(hent_tekst(QStringLiteral("Hjælpefilen findes ikke:"), 280).toHtmlEscaped(),
                     QDir::toNativeSeparators(filnavn).toHtmlEscaped()));
        return;
    }
    int fundet = -1;
    for (std::size_t i = 0; i < fil_.emner.size(); ++i) {
        const Hjaelpeemne& e = fil_.emner[i];
        auto* post = new QListWidgetItem(e.titel, liste_);
        post->setData(Qt::UserRole, e.nummer);
        post->setToolTip(QString::number(e.nummer));
        if (e.nummer == emne) {
            fundet = int(i);
        }
    }
    if (fundet < 0) {
        liste_->setCurrentRow(-1);
        tekst_->setHtml(QStringLiteral("<p>%1 %2</p>")
                            .arg(hent_tekst(QStringLiteral("Emnet findes ikke i hjælpefilen:"), 281)
                                     .toHtmlEscaped())
                            .arg(emne));
        return;
    }
    liste_->setCurrentRow(fundet);
    emneChange();
    tilpas_liste();
}

// The topic list as wide as its longest title (the titles differ in length from
// language to language), within reason.
void Hjaelpevindue::tilpas_liste() {
    int bredde = 0;
    for (int i = 0; i < liste_->count(); ++i) {
        bredde = std::max(bredde, liste_->fontMetrics().horizontalAdvance(liste_->item(i)->text()));
    }
    // Frame and padding are added to the longest title, and the result is kept between 160 and
    // half the total. At a window width of 780 the total is 740: a title of 100 with a frame of 1
    // gives 126 and is raised to 160, a title of 500 is held at 370.
    bredde += 2 * liste_->frameWidth() + 24;
    const int i_alt = std::max(width(), 780) - 40;
    bredde = std::clamp(bredde, 160, i_alt / 2);
    deler_->setSizes({bredde, i_alt - bredde});
}

void Hjaelpevindue::emneChange() {
    const int r = liste_->currentRow();
    // No row is current after an unknown topic was asked for; the message shown then stays.
    if (r < 0 || std::size_t(r) >= fil_.emner.size()) {
        return;
    }
    tekst_->setHtml(emne_som_html(fil_.emner[std::size_t(r)]));
}

void aaben_hjaelp(QWidget* ejer, const QString& mappe, int emne) {
    const QString filnavn = QDir(mappe).filePath(hjaelpefilnavn());
    // A modal dialog blocks every other window, so help opened from one must
    // be modal over it to be usable.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        Hjaelpevindue vindue(modal);
        vindue.vis_emne(filnavn, emne);
        vindue.exec();
        return;
    }
    // QPointer turns null when the owner deletes the window, so the next call makes a new one
    // instead of using a dead pointer. While the window lives, the ejer of a later call is
    // ignored.
    static QPointer<Hjaelpevindue> faelles;
    if (faelles.isNull()) {
        faelles = new Hjaelpevindue(ejer);
    }
    faelles->vis_emne(filnavn, emne);
    faelles->show();
    faelles->raise();
    faelles->activateWindow();
}

} // namespace korvadis
