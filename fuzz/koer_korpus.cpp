// Without libFuzzer: runs a harness once over every file of the folders given,
// so the corpus and every input that once crashed are checked in each test run.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n);

int main(int argc, char** argv) {
    // Named before the first input runs: the harness changes the current folder.
    QStringList filer;
    for (int i = 1; i < argc; ++i) {
        const QDir mappe(QDir(QFile::decodeName(argv[i])).absolutePath());
        for (const QString& navn : mappe.entryList(QDir::Files, QDir::Name)) {
            filer << mappe.filePath(navn);
        }
    }
    int antal = 0;
    for (const QString& fil : filer) {
        QFile f(fil);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(f.fileName()));
            return 1;
        }
        const QByteArray b = f.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(b.constData()),
                               std::size_t(b.size()));
        ++antal;
    }
    std::printf("%d inputs\n", antal);
    return antal > 0 ? 0 : 1;
}
