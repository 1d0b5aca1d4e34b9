#pragma once

// A file's status (stat), as the text table and the reference tables look at
// it before each use so that a file changed while the program runs takes
// effect. Within one operation (while an Operationsramme lives: a calculation,
// loading a case, a command of the command line) each file is asked once, not
// once per text or field; a save through faelles/tekstfil.h forgets what was
// asked, so what the operation writes itself is seen at once. An operation
// does not change the current folder.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/stat.h>

namespace korvadis {

// False when there is no such file (or it cannot be looked at).
bool filstatus(const QByteArray& sti, struct stat& status);
void glem_filstatus();

// The names in the current folder spelt `lille` in lower case (its listing
// is kept while the folder is unchanged); nullptr when there is none.
const QStringList* navne_i_mappen(const QString& lille);
// A save of the program's own into `mappe` made the files `nye` and removed
// `fjernede`: the kept listing follows instead of being taken again.
void mappen_aendret_af_os(const QString& mappe, const QStringList& nye,
                          const QStringList& fjernede = {});

class Operationsramme {
public:
    Operationsramme();
    ~Operationsramme();
    Operationsramme(const Operationsramme&) = delete;
    Operationsramme& operator=(const Operationsramme&) = delete;
};

} // namespace korvadis
