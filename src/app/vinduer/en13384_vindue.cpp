/*
 * Shows a finished EN 13384-1 result as a modal window; nothing is calculated here. The
 * constructor turns the visning it is given into labels and two tables, and nothing updates them
 * afterwards, so a new result needs a new window. The message and the tables are built even when
 * they have no content and are then hidden, so that the layout closes up around them. The tables
 * take their size from their cells and the window takes its size from the layout.
 */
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

namespace {

// A read-only table of fixed size that shows every cell, the first column
// left-aligned, the others as `justering`.
QTableWidget* ny_tabel(QWidget* ejer, const QString& navn, const QStringList& kolonner,
                       const std::vector<std::vector<En13384visning::Celle>>& raekker,
                       Qt::Alignment justering) {
    // kolonner sets the number of columns and must cover the longest row; a shorter row leaves its
    // last cells empty.
    auto* t = new QTableWidget(int(raekker.size()), int(kolonner.size()), ejer);
    t->setObjectName(navn);
    t->setHorizontalHeaderLabels(kolonner);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFocusPolicy(Qt::NoFocus);
    for (int r = 0; r < int(raekker.size()); ++r) {
        const auto& raekke = raekker[std::size_t(r)];
        for (int c = 0; c < int(raekke.size()); ++c) {
            auto* celle = new QTableWidgetItem(raekke[std::size_t(c)].tekst);
            celle->setForeground(raekke[std::size_t(c)].farve);
            celle->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : justering);
            t->setItem(r, c, celle);
        }
    }
    // The widths are fitted once all texts are in, because the sums below read the fitted widths.
    t->resizeColumnsToContents();
    t->setVisible(!raekker.empty());
    // The frame counts on both sides: with a frame of 1 and columns of 120, 60 and 60 the table is
    // 242 wide. The height is summed the same way, with the heading row added.
    int bredde = t->frameWidth() * 2;
    for (int c = 0; c < t->columnCount(); ++c) {
        bredde += t->columnWidth(c);
    }
    int hojde = t->frameWidth() * 2 + t->horizontalHeader()->height();
    for (int r = 0; r < t->rowCount(); ++r) {
        hojde += t->rowHeight(r);
    }
    t->setFixedSize(bredde, hojde);
    // The fixed size already holds the cells, so a scroll bar would only take room from them.
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return t;
}

} // namespace

En13384Vindue::En13384Vindue(const En13384visning& v, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("en13384"));
    setModal(true);
    setWindowTitle(hent_tekst(QStringLiteral("EN 13384-1"), 42000));

    auto* hoved = new QVBoxLayout(this);
    besked_ = new QLabel(v.besked, this);
    besked_->setObjectName(QStringLiteral("besked"));
    besked_->setWordWrap(true);
    // Keeps the wrapped message from being squeezed into a narrow column, since the window is no
    // wider than its content asks for.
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
        // A heading gets extra room above it to part it from the lines before, except when it is
        // the first line, where nr is 1.
        if (l.overskrift && nr > 1) {
            linjer_->addSpacing(8);
        }
        linjer_->addWidget(etiket);
    }
    hoved->addLayout(linjer_);

    // The two standards side by side, then the runs of the EN check.
    auto* overskrift =
        new QLabel(hent_tekst(QStringLiteral("DIN 4705 og EN 13384-1 side om side"), 42162), this);
    overskrift->setObjectName(QStringLiteral("sammenligning_titel"));
    QFont fed = overskrift->font();
    fed.setBold(true);
    overskrift->setFont(fed);
    overskrift->setVisible(!v.sammenligning.empty());
    sammenligning_ = ny_tabel(this, QStringLiteral("sammenligning"), v.sammenligning_kolonner,
                              v.sammenligning, Qt::AlignLeft | Qt::AlignVCenter);
    // Both go in at position 0, so the order of the calls matters: the heading goes in last and
    // pushes the table down to second place. The window then reads heading, comparison, message,
    // lines.
    hoved->insertWidget(0, sammenligning_);
    hoved->insertWidget(0, overskrift);

    // The runs come as plain texts while ny_tabel takes cells with a colour, so each text is
    // wrapped in a black cell.
    std::vector<std::vector<En13384visning::Celle>> koersler;
    for (const QStringList& raekke : v.raekker) {
        std::vector<En13384visning::Celle> r;
        for (const QString& x : raekke) {
            r.push_back({x, QColor(0, 0, 0)});
        }
        koersler.push_back(r);
    }
    koersler_ = ny_tabel(this, QStringLiteral("koersler"), v.kolonner, koersler,
                         Qt::AlignRight | Qt::AlignVCenter);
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
    // The window follows the size the layout asks for, and the user cannot resize it.
    hoved->setSizeConstraint(QLayout::SetFixedSize);
    connect(ok_, &QPushButton::clicked, this, &En13384Vindue::OKClick);
    connect(hjaelp_, &QPushButton::clicked, this, [] { vis_hjaelp(hjaelp_emne); });
}

void En13384Vindue::OKClick() {
    accept();
}

} // namespace korvadis
