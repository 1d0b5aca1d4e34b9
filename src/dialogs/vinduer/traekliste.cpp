/*
 * Drops are judged by where they come from: a drag carries the object name of its source list
 * under a format private to the program, and the target's predicate accepts or refuses that name.
 * mimeData packs the name when a drag starts, dragEnterEvent and dragMoveEvent answer while it
 * hovers, and dropEvent asks once more before it emits sluppet. A drop moves no entry by itself;
 * new contents come in through saet_poster.
 */
#include "dialogs/vinduer/traekliste.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalBlocker>

namespace korvadis {

namespace {
const QString kildeformat = QStringLiteral("application/x-korvadis-kilde");
}

Traekliste::Traekliste(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    // A copy: the source list is changed by the logic, not by the drag.
    setDefaultDropAction(Qt::CopyAction);
}

QMimeData* Traekliste::traekdata(const QString& kilde, const QString& tekst) {
    auto* data = new QMimeData;
    data->setData(kildeformat, kilde.toUtf8());
    data->setText(tekst);
    return data;
}

QString Traekliste::kilde(const QMimeData* data) {
    if (!data || !data->hasFormat(kildeformat)) {
        return {};
    }
    return QString::fromUtf8(data->data(kildeformat));
}

bool Traekliste::svar(QDropEvent* e, bool accepteres) {
    if (accepteres) {
        e->setDropAction(Qt::CopyAction);
        e->accept();
    } else {
        e->ignore();
    }
    return accepteres;
}

void Traekliste::saet_modtager(std::function<bool(const QString&)> accepterer) {
    accepterer_ = std::move(accepterer);
}

void Traekliste::saet_poster(const QStringList& poster, int valgt) {
    // Lasts until return, so no handler of this list's signals runs while the entries are half
    // rebuilt.
    QSignalBlocker blok(this);
    QStringList nu;
    for (int i = 0; i < count(); ++i) {
        nu << item(i)->text();
    }
    // Equal entries are left standing, so a call that changes only the selection keeps the
    // existing items.
    if (nu != poster) {
        clear();
        addItems(poster);
    }
    // With three entries, valgt 3 or -1 leaves no row current and nothing selected.
    setCurrentRow(valgt >= 0 && valgt < count() ? valgt : -1);
    if (valgt < 0 || valgt >= count()) {
        clearSelection();
    }
}

QMimeData* Traekliste::mimeData(const QList<QListWidgetItem*>& poster) const {
    return traekdata(objectName(), poster.isEmpty() ? QString() : poster.first()->text());
}

QStringList Traekliste::mimeTypes() const {
    return {kildeformat};
}

bool Traekliste::accepterer(const QMimeData* data) const {
    const QString k = kilde(data);
    // A foreign drag, or one from a list without an object name, gives an empty k and is refused.
    // The test of accepterer_ must come before the call, since an empty std::function throws when
    // called.
    return !k.isEmpty() && accepterer_ && accepterer_(k);
}

void Traekliste::dragEnterEvent(QDragEnterEvent* e) {
    svar(e, accepterer(e->mimeData()));
}

void Traekliste::dragMoveEvent(QDragMoveEvent* e) {
    svar(e, accepterer(e->mimeData()));
}

void Traekliste::dropEvent(QDropEvent* e) {
    if (svar(e, accepterer(e->mimeData()))) {
        emit sluppet(kilde(e->mimeData()));
    }
}

} // namespace korvadis
