#include "faelles/filstatus.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <ctime>
#include <dirent.h>
#include <map>
#include <optional>

namespace korvadis {

namespace {

int g_dybde = 0;
std::uint64_t g_operation = 0;
std::map<QByteArray, std::optional<struct stat>> g_svar;
Filsporing* g_sporing = nullptr;

std::optional<struct stat> spoerg(const QByteArray& sti) {
    struct stat status {};
    if (::stat(sti.constData(), &status) != 0) {
        return std::nullopt;
    }
    return status;
}

} // namespace

bool filstatus(const QByteArray& sti, struct stat& status) {
    std::optional<struct stat> svar;
    if (g_dybde == 0) {
        svar = spoerg(sti);
    } else {
        auto i = g_svar.find(sti);
        if (i == g_svar.end()) {
            i = g_svar.emplace(sti, spoerg(sti)).first;
        }
        svar = i->second;
    }
    for (Filsporing* s = g_sporing; s; s = s->ydre()) {
        s->noter(sti, svar);
    }
    if (svar) {
        status = *svar;
    }
    return svar.has_value();
}

bool Filspor::uaendret() const {
    if (QFile::encodeName(QDir::currentPath()) != mappe) {
        return false;
    }
    for (const auto& [sti, da] : filer) {
        struct stat nu {};
        const bool findes = filstatus(sti, nu);
        if (findes != da.has_value()) {
            return false;
        }
        if (findes && !(nu.st_dev == da->st_dev && nu.st_ino == da->st_ino &&
                        nu.st_size == da->st_size && nu.st_mtim.tv_sec == da->st_mtim.tv_sec &&
                        nu.st_mtim.tv_nsec == da->st_mtim.tv_nsec)) {
            return false;
        }
    }
    return true;
}

Filsporing::Filsporing(Filspor& spor) : spor_(spor), ydre_(g_sporing) {
    spor_.mappe = QFile::encodeName(QDir::currentPath());
    spor_.filer.clear();
    g_sporing = this;
}

Filsporing::~Filsporing() {
    g_sporing = ydre_;
}

void Filsporing::noter(const QByteArray& sti, const std::optional<struct stat>& svar) {
    for (const auto& f : spor_.filer) {
        if (f.first == sti) {
            return; // the first answer is what the work went by
        }
    }
    spor_.filer.emplace_back(sti, svar);
}

void glem_filstatus() {
    g_svar.clear();
    ++g_operation;
}

std::uint64_t filstatus_operation() {
    // What is recorded must be asked again, not answered from what was kept.
    return g_dybde > 0 && g_sporing == nullptr ? g_operation : 0;
}

void glem_filstatus(const QString& filnavn) {
    if (g_svar.empty()) {
        return;
    }
    struct stat nu {};
    const bool findes = ::stat(QFile::encodeName(filnavn).constData(), &nu) == 0;
    glem_filstatus(filnavn, findes ? &nu : nullptr);
}

void glem_filstatus(const QString& filnavn, const struct stat* nu) {
    if (g_svar.empty()) {
        return;
    }
    const QByteArray sti = QFile::encodeName(filnavn);
    const QByteArray navn = sti.mid(sti.lastIndexOf('/') + 1);
    bool glemt = false;
    for (auto i = g_svar.begin(); i != g_svar.end();) {
        const QByteArray& s = i->first;
        const std::optional<struct stat>& svar = i->second;
        const bool samme_navn =
            s.endsWith(navn) && (s.size() == navn.size() || s[s.size() - navn.size() - 1] == '/');
        const bool samme_fil =
            nu != nullptr && svar && svar->st_dev == nu->st_dev && svar->st_ino == nu->st_ino;
        if (samme_navn || samme_fil || !svar || S_ISDIR(svar->st_mode)) {
            i = g_svar.erase(i);
            glemt = true;
        } else {
            ++i;
        }
    }
    if (glemt) {
        ++g_operation; // what was derived from what was asked holds no longer
    }
}

Operationsramme::Operationsramme() {
    if (g_dybde++ == 0) {
        ++g_operation;
    }
}

Operationsramme::~Operationsramme() {
    if (--g_dybde == 0) {
        g_svar.clear();
    }
}

namespace {

// The current folder's names by their lower-case spelling, listed once and
// used again while the folder is unchanged: a working folder may hold
// thousands of files, and a report looks up a drawing for every product.
// A listing taken within 20 ms of the folder's last change is not kept, as a
// file made in that same moment may not have moved its time stamp; what the
// program saves itself is added to the listing as it is saved.
struct Mappeliste {
    dev_t dev = 0;
    ino_t ino = 0;
    timespec aendret{};
    bool gyldig = false;
    QHash<QString, QStringList> navne;
};

Mappeliste& mappeliste() {
    thread_local Mappeliste liste;
    return liste;
}

bool samme_tid(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

const QStringList* navne_i_mappen(const QString& lille) {
    Mappeliste& liste = mappeliste();
    struct stat st {};
    if (::stat(".", &st) != 0) {
        return nullptr;
    }
    if (!liste.gyldig || liste.dev != st.st_dev || liste.ino != st.st_ino ||
        !samme_tid(liste.aendret, st.st_mtim)) {
        liste.navne.clear();
        if (DIR* mappe = ::opendir(".")) {
            while (const dirent* post = ::readdir(mappe)) {
                const QString navn = QFile::decodeName(post->d_name);
                liste.navne[navn.toLower()] << navn;
            }
            ::closedir(mappe);
        }
        timespec nu{};
        ::clock_gettime(CLOCK_REALTIME, &nu);
        const double siden =
            double(nu.tv_sec - st.st_mtim.tv_sec) + 1e-9 * double(nu.tv_nsec - st.st_mtim.tv_nsec);
        liste.dev = st.st_dev;
        liste.ino = st.st_ino;
        liste.aendret = st.st_mtim;
        liste.gyldig = siden > 0.02;
    }
    const auto i = liste.navne.constFind(lille);
    return i == liste.navne.constEnd() ? nullptr : &*i;
}

void mappen_aendret_af_os(const QString& mappe, const QStringList& nye,
                          const QStringList& fjernede) {
    Mappeliste& liste = mappeliste();
    struct stat st {};
    if (!liste.gyldig || ::stat(QFile::encodeName(mappe).constData(), &st) != 0 ||
        liste.dev != st.st_dev || liste.ino != st.st_ino) {
        return;
    }
    for (const QString& n : fjernede) {
        QStringList& l = liste.navne[n.toLower()];
        l.removeAll(n);
        if (l.isEmpty()) {
            liste.navne.remove(n.toLower());
        }
    }
    for (const QString& n : nye) {
        QStringList& l = liste.navne[n.toLower()];
        if (!l.contains(n)) {
            l << n;
        }
    }
    liste.aendret = st.st_mtim;
}

} // namespace korvadis
