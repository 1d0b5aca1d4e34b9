// korvadis-cli with little memory (a small address space, as a user's ulimit
// or a crowded machine gives it): every run ends as a program ends, with
// exit 0 or with exit 2 and a message, never by a signal (a destructor that
// threw while an error travelled ended in std::terminate; ending the PDF
// engine again after it ran out crashed).

#include "app/program.h"
#include "calc/testanlaeg.h"
#include "case/sagsfil.h"
#include "dialogs/referencetabeller.h"
#include "testhjaelp.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <sys/resource.h>

using namespace korvadis;

#if defined(__SANITIZE_ADDRESS__)
#define KORVADIS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVADIS_ASAN 1
#endif
#endif

TEST(LavHukommelse, RapportSomPdfEnderMedBeskedAldrigMedEtSignal) {
#ifdef KORVADIS_ASAN
    GTEST_SKIP() << "AddressSanitizer reserves far more address space than any limit tried";
#endif
    test::MidlertidigMappe m;
    m.kopier_data();
    {
        Program program;
        indlaes_referencetabeller(program);
        test::gaskedel_fire_sektioner(program);
        skriv_sagsfil(m.sti(QStringLiteral("kedel.sag")), program.sag);
    }
    int fejlede = 0;
    for (const rlim_t mb : {80, 100, 120, 140, 200, 250, 400}) {
        SCOPED_TRACE(std::to_string(mb) + " MB");
        m.skriv(QStringLiteral("r.pdf"), "gammel");
        QProcess p;
        p.setWorkingDirectory(m.sti(QStringLiteral(".")));
        p.setChildProcessModifier([mb] {
            const rlimit graense{mb * 1024 * 1024, mb * 1024 * 1024};
            ::setrlimit(RLIMIT_AS, &graense);
        });
        p.start(QStringLiteral(KORVADIS_CLI),
                {QStringLiteral("report"), m.sti(QStringLiteral("kedel.sag")),
                 QStringLiteral("--choose"),
                 QStringLiteral("varmegiver=0 braendsel=0 flowkontrol=1 flowkontroltilbehor=1 "
                                "rogsugertype=0 rogsugertilbehor=0 flangediameter=1 "
                                "automatiktype=0"),
                 QStringLiteral("--out"), m.sti(QStringLiteral("rapport")), QStringLiteral("--pdf"),
                 m.sti(QStringLiteral("r.pdf")), QStringLiteral("--lang"), QStringLiteral("UK")});
        // Used to hang here: Qt waited for a thread it could not start.
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString fejl = QString::fromUtf8(p.readAllStandardError());
        ASSERT_EQ(p.exitStatus(), QProcess::NormalExit) << fejl.toStdString();
        EXPECT_TRUE(p.exitCode() == 0 || p.exitCode() == 2) << p.exitCode() << fejl.toStdString();
        if (p.exitCode() != 0) {
            ++fejlede;
            // Said in the user's language, and the old PDF is kept.
            EXPECT_TRUE(fejl.contains(
                QStringLiteral("There is not enough memory to complete the operation.")))
                << fejl.toStdString();
            EXPECT_EQ(m.laes(QStringLiteral("r.pdf")), QByteArray("gammel"));
        }
    }
    // The smallest limits are too small for the report: the failure path ran.
    EXPECT_GT(fejlede, 0);
}
