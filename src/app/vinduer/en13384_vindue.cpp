#include "app/vinduer/en13384_vindue.h"

#include "calc/anlaegsbillede.h"
#include "faelles/hjaelp.h"
#include "faelles/tekster.h"

#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace korvadis {

En13384Vindue::En13384Vindue(const En13384visning& v, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("en13384"));
    setModal(true);
    setWindowTitle(hent_tekst(QStringLiteral("EN 13384-1"), 42000));

    auto* hoved = new QVBoxLayout(this);
    besked_ = new QLabel(v.besked, this);
    besked_->setObjectName(QStringLiteral("besked"));
    besked_->setWordWrap(true);
    besked_->setMinimumWidth(360);
    besked_->setVisible(!v.besked.isEmpty());
    hoved->addWidget(besked_);

    linjer_ = new QVBoxLayout;
    linjer_->setSpacing(2);
    const QFont skrift = anlaegsskrift();
    int nr = 0;
    for (const En13384linje& l : v.linjer) {
        auto* etiket = new QLabel(l.tekst, this);
        etiket->setObjectName(QStringLiteral("linje%1").arg(++nr));
        QFont f = skrift;
        f.setBold(l.overskrift);
        etiket->setFont(f);
        QPalette p = etiket->palette();
        p.setColor(QPalette::WindowText, l.farve);
        etiket->setPalette(p);
        if (l.overskrift && nr > 1) {
            linjer_->addSpacing(8);
        }
        linjer_->addWidget(etiket);
    }
    hoved->addLayout(linjer_);

    koersler_ = new QTableWidget(int(v.raekker.size()), int(v.kolonner.size()), this);
    koersler_->setObjectName(QStringLiteral("koersler"));
    koersler_->setHorizontalHeaderLabels(v.kolonner);
    koersler_->verticalHeader()->hide();
    koersler_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    koersler_->setSelectionMode(QAbstractItemView::NoSelection);
    koersler_->setFocusPolicy(Qt::NoFocus);
    for (int r = 0; r < int(v.raekker.size()); ++r) {
        for (int c = 0; c < v.raekker[std::size_t(r)].size(); ++c) {
            auto* celle = new QTableWidgetItem(v.raekker[std::size_t(r)][c]);
            celle->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                           : Qt::AlignRight | Qt::AlignVCenter);
            koersler_->setItem(r, c, celle);
        }
    }
    koersler_->resizeColumnsToContents();
    koersler_->setVisible(!v.raekker.empty());
    int bredde = koersler_->frameWidth() * 2;
    for (int c = 0; c < koersler_->columnCount(); ++c) {
        bredde += koersler_->columnWidth(c);
    }
    int hojde = koersler_->frameWidth() * 2 + koersler_->horizontalHeader()->height();
    for (int r = 0; r < koersler_->rowCount(); ++r) {
        hojde += koersler_->rowHeight(r);
    }
    koersler_->setFixedSize(bredde, hojde);
    koersler_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    koersler_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hoved->addWidget(koersler_);

    ok_ = new QPushButton(hent_tekst(QStringLiteral("&OK"), 99020), this);
    ok_->setObjectName(QStringLiteral("OK"));
    ok_->setDefault(true);
    hjaelp_ = new QPushButton(hent_tekst(QStringLiteral("Hjælp"), 99060), this);
    hjaelp_->setObjectName(QStringLiteral("Hjaelp"));
    auto* knapper = new QHBoxLayout;
    knapper->addWidget(hjaelp_);
    knapper->addStretch(1);
    knapper->addWidget(ok_);
    hoved->addLayout(knapper);
    hoved->setSizeConstraint(QLayout::SetFixedSize);
    connect(ok_, &QPushButton::clicked, this, &En13384Vindue::OKClick);
    connect(hjaelp_, &QPushButton::clicked, this, [] { vis_hjaelp(hjaelp_emne); });
}

void En13384Vindue::OKClick() {
    accept();
}

} // namespace korvadis
