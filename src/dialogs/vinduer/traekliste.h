#pragma once

// A list box whose selected entry can be dragged onto another control, and
// which takes drops only from the controls it is told to. The dragged data
// names the list it came from, so a target can refuse other sources.

#include <QListWidget>

#include <functional>

class QDropEvent;
class QMimeData;

namespace korvadis {

class Traekliste : public QListWidget {
    Q_OBJECT
public:
    explicit Traekliste(QWidget* parent = nullptr);

    // The data of a drag from the control named kilde (its objectName).
    static QMimeData* traekdata(const QString& kilde, const QString& tekst);
    // The name of the control a drag came from; empty when it is none of ours.
    static QString kilde(const QMimeData* data);

    // Answers a drag over a target or a drop on it: taken as a copy when
    // accepteres, else refused. Returns accepteres.
    static bool svar(QDropEvent* e, bool accepteres);

    // Which sources this list accepts; none until set.
    void saet_modtager(std::function<bool(const QString& kilde)> accepterer);

    // Replaces the entries and the selection without emitting change signals.
    void saet_poster(const QStringList& poster, int valgt);

signals:
    // An entry from the named control was dropped here.
    void sluppet(const QString& kilde);

protected:
    QMimeData* mimeData(const QList<QListWidgetItem*>& poster) const override;
    QStringList mimeTypes() const override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    bool accepterer(const QMimeData* data) const;
    std::function<bool(const QString&)> accepterer_;
};

} // namespace korvadis
