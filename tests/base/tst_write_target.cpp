/*
 * Checks, as root on Unix, when a symbolic link at a write's name is followed by ConfereDestino,
 * GravaBytesArquivo and GravacaoArquivo. Each row sets whether the folder is sticky, whether
 * another user owns the link or the folder, and whether the link's target exists. Where the link
 * must not be followed, all three calls must throw ErroEntradaSaida naming the link, the target
 * must keep its bytes or stay absent, and neither folder may gain a file.
 */
#include "base/errors.h"
#include "base/text_file.h"
#include "base/write_target.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace niv;

// Where a write lands: a link at the name is followed only where the system
// itself would follow it, so that a link that another user put in a shared
// folder cannot turn the write onto a file of their choosing.
class TestWriteTarget : public QObject
{
    Q_OBJECT

private slots:
    void linkEmPastaCompartilhada_data();
    void linkEmPastaCompartilhada();
};

void TestWriteTarget::linkEmPastaCompartilhada_data()
{
    // pegajosa sets the sticky bit on the folder, linkAlheio gives the link to another uid,
    // pastaAlheia gives the folder to that uid, and segue is whether the write goes through.
    QTest::addColumn<bool>("pegajosa");
    QTest::addColumn<bool>("linkAlheio");
    QTest::addColumn<bool>("pastaAlheia");
    QTest::addColumn<bool>("alvoExiste");
    QTest::addColumn<bool>("segue");
    // A folder of mode 1777, as /tmp: everyone may make files there, and
    // only their owners may remove them.
    QTest::newRow("another user's link to one of my files") << true << true << false << true << false;
    QTest::newRow("another user's link to a name of their choosing") << true << true << false << false << false;
    QTest::newRow("my own link") << true << false << false << true << true;
    QTest::newRow("my own link to a new name") << true << false << false << false << true;
    // A link owned by the folder's owner is followed even in a sticky folder.
    QTest::newRow("the link of the folder's owner") << true << true << true << true << true;
    // Where links cannot be planted by just anyone, each one is followed.
    QTest::newRow("another user's link, folder not sticky") << false << true << false << true << true;
}

void TestWriteTarget::linkEmPastaCompartilhada()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, pegajosa);
    QFETCH(bool, linkAlheio);
    QFETCH(bool, pastaAlheia);
    QFETCH(bool, alvoExiste);
    QFETCH(bool, segue);
    // Only uid 0 may chown a folder and lchown a link to another user.
    if (::geteuid() != 0)
        QSKIP("giving a link to another user needs the administrator");
    // The uid given to the folder and the link; it only has to differ from the running user's.
    constexpr uid_t outroUsuario = 4321;
    QTemporaryDir pasta;
    QVERIFY(pasta.isValid());
    const QString compartilhada = pasta.filePath(QStringLiteral("compartilhada"));
    QVERIFY(QDir().mkdir(compartilhada));
    const QByteArray nomePasta = QFile::encodeName(compartilhada);
    // 01777 is full access plus the sticky bit; 0777 is the same without it.
    QCOMPARE(::chmod(nomePasta.constData(), pegajosa ? 01777 : 0777), 0);
    if (pastaAlheia)
        QCOMPARE(::chown(nomePasta.constData(), outroUsuario, outroUsuario), 0);

    // The target lies outside the shared folder, in the test's own directory.
    const QString meu = pasta.filePath(QStringLiteral("meu.niv"));
    if (alvoExiste) {
        QFile f(meu);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("meu livro");
    }
    const QString link = compartilhada + QStringLiteral("/saida.pdf");
    QVERIFY(QFile::link(meu, link));
    if (linkAlheio)
        QCOMPARE(::lchown(QFile::encodeName(link).constData(), outroUsuario, outroUsuario), 0);

    if (segue) {
        // ConfereDestino resolves the link to the file a write would land on.
        QCOMPARE(ConfereDestino(link).arquivo, meu);
        GravaBytesArquivo(link, "novo");
        QCOMPARE(LeBytesArquivo(meu), QByteArray("novo"));
        // Writing through the link leaves it a link rather than putting a file in its place.
        QVERIFY(QFileInfo(link).isSymLink());
        return;
    }
    // Each of the three entry points must refuse alone; GravacaoArquivo is only built, as a
    // temporary.
    for (const auto &grava : {std::function<void()>([&] { GravaBytesArquivo(link, "novo"); }),
                              std::function<void()>([&] { GravacaoArquivo{link}; }),
                              std::function<void()>([&] { ConfereDestino(link); })}) {
        try {
            grava();
            QFAIL("another user's link in a shared folder was followed");
        } catch (const ErroEntradaSaida &e) {
            QCOMPARE(e.mensagem(), QStringLiteral("O arquivo \"%1\" é um link simbólico de outro usuário numa "
                                                  "pasta compartilhada e não foi seguido: nada foi gravado.")
                                       .arg(link));
        }
    }
    // The refusal wrote nothing: an existing target keeps its bytes, a missing one is not made.
    if (alvoExiste)
        QCOMPARE(LeBytesArquivo(meu), QByteArray("meu livro"));
    else
        QVERIFY(!QFileInfo::exists(meu));
    QVERIFY(QFileInfo(link).isSymLink());
    // Only the link is left in the shared folder, no partial or temporary file beside it.
    QCOMPARE(QDir(compartilhada).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"saida.pdf"});
    QCOMPARE(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             alvoExiste ? QStringList({"compartilhada", "meu.niv"}) : QStringList{"compartilhada"});
#else
    QSKIP("links and sticky folders are those of Unix");
#endif
}

QTEST_GUILESS_MAIN(TestWriteTarget)
#include "tst_write_target.moc"
