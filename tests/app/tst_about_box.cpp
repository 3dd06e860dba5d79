/*
 * Tests the about box's figures and the update history. MemoriaDisponivelDe turns a meminfo-style
 * text into bytes, TextoMemoria writes bytes as whole KB, and VersaoQuatroNumeros pads or trims a
 * version to four numbers. The form tests drive TForm4 through a PlataformaRoteirizada, which
 * records in registros each box or document the platform would show. They point the form's
 * ss.arquivoMeminfo at a temporary file, so each FormShow can read new content. QtTest runs each
 * _data slot before its twin to fill the rows that QFETCH reads.
 */
#include "app/about_box.h"
#include "app/program_version.h"
#include "app/system_memory.h"
#include "app/update_history.h"
#include "fieldbook/field_book.h"
#include "support/scripted_platform.h"
#include "support/test_environment.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace niv;

namespace {

// Shaped like the kernel's file. The MemAvailable line is third, so the parser must look past
// other lines. Its 7626088 kB becomes 7626088 × 1024 bytes in the first row.
const QByteArray meminfo = "MemTotal:       16318788 kB\n"
                           "MemFree:         1234567 kB\n"
                           "MemAvailable:    7626088 kB\n"
                           "Buffers:          345678 kB\n";

// Overwrites the whole file. A QVERIFY failure here only returns from this helper, so the calling
// test carries on and fails at its own later checks.
void escreve(const QString &caminho, const QByteArray &texto)
{
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arquivo.write(texto);
}

} // namespace

// The about box's figures (available memory, version), the box itself, and
// the update history's document.
class TestAboutBox : public QObject
{
    Q_OBJECT

private slots:
    void memoriaDoMeminfo_data();
    void memoriaDoMeminfo();
    void textoMemoria_data();
    void textoMemoria();
    void memoriaDestaMaquina();
    void versaoEmQuatroNumeros_data();
    void versaoEmQuatroNumeros();
    void cadaAberturaLeAMemoriaDeNovo();
    void sobreAbreEFecha();
    void linkAbreOEndereco_data();
    void linkAbreOEndereco();
    void historicoTrazAVersaoDoPrograma();
};

void TestAboutBox::memoriaDoMeminfo_data()
{
    QTest::addColumn<QByteArray>("texto");
    QTest::addColumn<qint64>("bytes"); // -1: no figure
    QTest::newRow("kernel's file") << meminfo << qint64(7626088) * 1024;
    QTest::newRow("first line") << QByteArray("MemAvailable: 12 kB\n") << qint64(12 * 1024);
    QTest::newRow("no final line break") << QByteArray("MemAvailable: 3 kB") << qint64(3 * 1024);
    QTest::newRow("zero") << QByteArray("MemAvailable: 0 kB\n") << qint64(0);
    QTest::newRow("older kernel without the line")
        << QByteArray("MemTotal: 100 kB\nMemFree: 50 kB\n") << qint64(-1);
    QTest::newRow("not a number") << QByteArray("MemAvailable: lots kB\n") << qint64(-1);
    QTest::newRow("negative") << QByteArray("MemAvailable: -5 kB\n") << qint64(-1);
    QTest::newRow("unknown unit") << QByteArray("MemAvailable: 5 MB\n") << qint64(-1);
    // This is the largest quint64 value. As a count of kB it cannot be multiplied by 1024 within
    // 64 bits, so no figure is given.
    QTest::newRow("too large for bytes")
        << QByteArray("MemAvailable: 18446744073709551615 kB\n") << qint64(-1);
    QTest::newRow("empty") << QByteArray() << qint64(-1);
}

void TestAboutBox::memoriaDoMeminfo()
{
    QFETCH(QByteArray, texto);
    QFETCH(qint64, bytes);
    const std::optional<quint64> memoria = MemoriaDisponivelDe(texto);
    // A negative expected count means the text must be refused, so only the absence of a value is
    // checked.
    if (bytes < 0) {
        QVERIFY(!memoria);
        return;
    }
    QVERIFY(memoria);
    QCOMPARE(*memoria, quint64(bytes));
}

void TestAboutBox::textoMemoria_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("texto");
    QTest::newRow("zero") << qint64(0) << "0 KB";
    // Bytes are divided by 1024 with truncation: 1023 gives 0 KB, 1536 gives 1 KB, and 7626088 ×
    // 1024 + 1023 still gives 7626088.
    QTest::newRow("rounded down") << qint64(1023) << "0 KB";
    QTest::newRow("one") << qint64(1024) << "1 KB";
    QTest::newRow("one and a half") << qint64(1536) << "1 KB";
    QTest::newRow("no separators") << qint64(7626088) * 1024 + 1023 << "7626088 KB";
    // 2^45 bytes / 1024 = 2^35 = 34359738368 KB. That is past 32 bits, so the text must come from
    // a 64-bit value.
    QTest::newRow("beyond 32 bits") << (qint64(1) << 45) << "34359738368 KB";
}

void TestAboutBox::textoMemoria()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, texto);
    QCOMPARE(TextoMemoria(quint64(bytes)), texto);
}

void TestAboutBox::memoriaDestaMaquina()
{
    // The kernel's own file reads whole, although it tells a size of 0.
    if (!QFile::exists(QStringLiteral("/proc/meminfo")))
        QSKIP("no /proc/meminfo on this system");
    // Reads the real /proc/meminfo. The figure differs on each machine, so only that it is present
    // and positive is checked.
    const std::optional<quint64> memoria = InfoSistema().MemoriaDisponivel();
    QVERIFY(memoria);
    QVERIFY(*memoria > 0);
}

void TestAboutBox::versaoEmQuatroNumeros_data()
{
    QTest::addColumn<QString>("versao");
    QTest::addColumn<QString>("texto");
    QTest::newRow("four") << "4.0.4.16" << "4.0.4.16";
    // Missing numbers become 0 and a fifth is dropped. Each part is read as a number, so "01.002"
    // loses its zeros and "x" becomes 0.
    QTest::newRow("two") << "1.0" << "1.0.0.0";
    QTest::newRow("one") << "2" << "2.0.0.0";
    QTest::newRow("five drop the last") << "1.2.3.4.5" << "1.2.3.4";
    QTest::newRow("leading zeros") << "01.002" << "1.2.0.0";
    QTest::newRow("not a number") << "1.x.3" << "1.0.3.0";
    QTest::newRow("empty") << "" << "0.0.0.0";
}

void TestAboutBox::versaoEmQuatroNumeros()
{
    QFETCH(QString, versao);
    QFETCH(QString, texto);
    QCOMPARE(VersaoQuatroNumeros(versao), texto);
}

void TestAboutBox::cadaAberturaLeAMemoriaDeNovo()
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("meminfo"));
    PlataformaRoteirizada p;
    TForm4 primeira(p);
    // The path is set and the file written after construction but before FormShow, so the caption
    // must come from the reading done at show time.
    primeira.ss.arquivoMeminfo = arquivo;
    escreve(arquivo, meminfo);
    primeira.FormShow();
    QCOMPARE(primeira.Label5.caption, QStringLiteral("7626088 KB"));
    const QString versao = primeira.Label7.caption;
    // The version caption must be four dotted numbers, whatever this build's version is.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(versao).hasMatch());

    // Shown again a moment later: the memory of that moment, the same version.
    TForm4 segunda(p);
    segunda.ss.arquivoMeminfo = arquivo;
    escreve(arquivo, "MemAvailable:     500000 kB\n");
    segunda.FormShow();
    QCOMPARE(segunda.Label5.caption, QStringLiteral("500000 KB"));
    QCOMPARE(segunda.Label7.caption, versao);

    // Where the system gives no figure, none is shown.
    QVERIFY(QFile::remove(arquivo));
    // The same form is shown again after the file is gone. Label5 is emptied instead of keeping
    // "500000 KB", and no box is raised.
    segunda.FormShow();
    QCOMPARE(segunda.Label5.caption, QString());
    QVERIFY(p.registros.isEmpty());
}

void TestAboutBox::sobreAbreEFecha()
{
    AmbienteTeste ambiente;
    PlataformaRoteirizada p;
    TCaderneta c(p);
    c.Salvo = false;
    QString memoria;
    // sobre1click shows TForm4 modally. AoMostrar scripts that show by running the form's own
    // FormShow and Button1Click and returning its ModalResult.
    p.AoMostrar<TForm4>([&memoria](TForm4 &form4) {
        form4.FormShow();
        memoria = form4.Label5.caption;
        form4.Button1Click();
        return form4.ModalResult;
    });
    sobre1click(c);
    QCOMPARE(p.Mostradas(TForm4::NomeClasse), 1);
    // The memory comes from the real machine, so only the " KB" ending is checked. Salvo staying
    // false shows that the box leaves the book's state alone.
    QVERIFY(memoria.endsWith(QStringLiteral(" KB")));
    QVERIFY(!c.Salvo);
    QVERIFY(p.registros.isEmpty());
}

void TestAboutBox::linkAbreOEndereco_data()
{
    QTest::addColumn<QString>("rotulo");
    QTest::addColumn<QStringList>("abertos");
    QTest::newRow("address as written") << "www.example.com" << QStringList{"http://www.example.com"};
    QTest::newRow("with its scheme") << "https://www.example.com/nivel"
                                     << QStringList{"https://www.example.com/nivel"};
    QTest::newRow("blanks around") << "  www.example.com " << QStringList{"http://www.example.com"};
    // The label is for web pages: a path is not opened as a document.
    QTest::newRow("a path") << "/usr/bin/xterm" << QStringList{};
    QTest::newRow("another scheme") << "file:///etc/passwd" << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestAboutBox::linkAbreOEndereco()
{
    QFETCH(QString, rotulo);
    QFETCH(QStringList, abertos);
    PlataformaRoteirizada p;
    TForm4 form4(p);
    // p.textos("documento") lists the texts of the recorded document opens. An empty list means
    // nothing was handed to the platform.
    form4.LMDSimpleLabel2Click(rotulo);
    QCOMPARE(p.textos(QStringLiteral("documento")), abertos);
}

void TestAboutBox::historicoTrazAVersaoDoPrograma()
{
    const QString documento = DocumentoHistorico();
    QVERIFY(documento.startsWith(QStringLiteral("# Histórico de Atualizações\n")));
    // The newest entry comes first and is this build's version: a new
    // version is not released without its entry.
    const QRegularExpressionMatch entrada =
        QRegularExpression(QStringLiteral("^## (\\S+) \\((\\d\\d/\\d\\d/\\d{4})\\)$"),
                           QRegularExpression::MultilineOption)
            .match(documento);
    // With MultilineOption, ^ and $ match at each line, and match() returns the first "## version
    // (dd/mm/yyyy)" heading in the document.
    QVERIFY(entrada.hasMatch());
    QCOMPARE(entrada.captured(1), VersaoPrograma());

    PlataformaRoteirizada p;
    TCaderneta c(p);
    // The TaLog box is closed through its own Button1Click, and Histrico1Click must show exactly
    // one of them.
    p.AoMostrar<TaLog>([](TaLog &aLog) {
        aLog.Button1Click();
        return aLog.ModalResult;
    });
    Histrico1Click(c);
    QCOMPARE(p.Mostradas(TaLog::NomeClasse), 1);
}

QTEST_GUILESS_MAIN(TestAboutBox)
#include "tst_about_box.moc"
