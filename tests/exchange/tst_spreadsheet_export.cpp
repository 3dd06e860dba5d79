#include "base/dictionary.h"
#include "base/errors.h"
#include "base/line_splitter.h"
#include "base/text_file.h"
#include "exchange/niv_file.h"
#include "exchange/spreadsheet_export.h"
#include "fieldbook/field_book.h"
#include "support/export_books.h"
#include "support/file_faults.h"
#include "support/golden_file.h"
#include "support/scripted_platform.h"
#include "support/station_fixture.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QtTest>

#include <cstring>
#include <functional>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

using namespace niv;

// Exportar > Planilha Excell: the file for a book of each mode, the store of
// the section being edited, and what the command does with an existing
// file, the book's own file and an error halfway.
class TestSpreadsheetExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void golden_data();
    void golden();
    void linhaDoArquivoEExtensao();
    void quebraDeLinhaColadaNaoDesloca();
    void secoesVoltamAoEditorSemGravarOLivro();
    void substituirPerguntaAntes_data();
    void substituirPerguntaAntes();
    void erroNoMeioMantemOArquivoAnterior_data();
    void erroNoMeioMantemOArquivoAnterior();
    void naoGravaSobreOLivroAberto_data();
    void naoGravaSobreOLivroAberto();
    void recusaAntesDePerguntar_data();
    void recusaAntesDePerguntar();

private:
    // Created first in init and destroyed last in cleanup, so it spans the other two members.
    std::unique_ptr<AmbienteTeste> ambiente;
    std::unique_ptr<PlataformaRoteirizada> plataforma;
    std::unique_ptr<TCaderneta> c;

    // Joins the platform's folder and a relative name with '/'. Every file the tests write or read
    // is built here, so all of them stay inside the scripted folder.
    QString caminho(const QString &nome) const { return plataforma->pasta + u'/' + nome; }
    // Runs the command with sd2 answered by `nome` in the current folder and
    // gives back the file written there, its path in line 1 made the fixed
    // "planilha.txt" so that golden files do not depend on the folder.
    QByteArray exporta(const QString &nome = QStringLiteral("planilha.txt"));
};

// The order matters: the TCaderneta is built on a reference to the platform, so the platform must
// exist first. NovoNivelamento gives every test the same empty starting state.
void TestSpreadsheetExport::init()
{
    ambiente = std::make_unique<AmbienteTeste>();
    plataforma = std::make_unique<PlataformaRoteirizada>();
    c = std::make_unique<TCaderneta>(*plataforma);
    c->NovoNivelamento();
}

// Resets in the reverse order of init, so the TCaderneta goes before the platform it was built on.
void TestSpreadsheetExport::cleanup()
{
    c.reset();
    plataforma.reset();
    ambiente.reset();
}

QByteArray TestSpreadsheetExport::exporta(const QString &nome)
{
    // A single queued answer for the save dialog. Tests that meet an existing file also queue a
    // confirmation answer.
    plataforma->arquivosSalvar = {caminho(nome)};
    planilhaexcell1click(*c);
    QByteArray bytes = LeBytesArquivo(caminho(nome));
    // The path as it is written in the file, in Windows-1252 bytes, so it can be found in the raw
    // bytes.
    const QByteArray real = CodificaWindows1252(caminho(nome));
    const qsizetype fimLinha1 = bytes.indexOf("\r\n");
    const qsizetype posicao = bytes.indexOf(real);
    // The replacement happens only if the path is found before the first CRLF, so a later
    // occurrence is left alone. If there is no CRLF, fimLinha1 is -1 and nothing is replaced. For
    // example, "Arquivo: <folder>/planilha.txt" becomes "Arquivo: planilha.txt".
    if (posicao >= 0 && posicao < fimLinha1)
        bytes.replace(posicao, real.size(), "planilha.txt");
    return bytes;
}

// Each row gives a fixture that fills the book, the interface language as an int, and a golden
// path. The compensated Ré-Vante book is used in two languages, so only the language differs
// between those rows.
void TestSpreadsheetExport::golden_data()
{
    QTest::addColumn<std::function<void(TCaderneta &)>>("livro");
    QTest::addColumn<int>("idioma");
    QTest::addColumn<QString>("golden");
    QTest::newRow("Ré-Vante, compensado")
        << std::function<void(TCaderneta &)>([](TCaderneta &c) { LivroReVante(c, true); })
        << int(Dicionario::Nativo) << "export/planilha_re_vante_compensado.txt";
    QTest::newRow("Ré-Vante, não compensado")
        << std::function<void(TCaderneta &)>([](TCaderneta &c) { LivroReVante(c, false); })
        << int(Dicionario::Nativo) << "export/planilha_re_vante.txt";
    QTest::newRow("Ré-Vante em espanhol")
        << std::function<void(TCaderneta &)>([](TCaderneta &c) { LivroReVante(c, true); })
        << int(Dicionario::Espanhol) << "export/planilha_re_vante_espanhol.txt";
    QTest::newRow("método duplo")
        << std::function<void(TCaderneta &)>(LivroMetodoDuplo) << int(Dicionario::Nativo)
        << "export/planilha_metodo_duplo.txt";
    QTest::newRow("seções transversais")
        << std::function<void(TCaderneta &)>(LivroSecoes) << int(Dicionario::Nativo)
        << "export/planilha_secoes.txt";
}

void TestSpreadsheetExport::golden()
{
    QFETCH(std::function<void(TCaderneta &)>, livro);
    QFETCH(int, idioma);
    QFETCH(QString, golden);
    // The language is set before the fixture runs, so anything the fixture writes in the interface
    // language uses it as well.
    Dicionario::global().DefineIdioma(idioma);
    livro(*c);
    NIV_COMPARA_GOLDEN(exporta(), golden);
}

void TestSpreadsheetExport::linhaDoArquivoEExtensao()
{
    // A name typed without an extension gets ".txt", and line 1 shows the
    // path as chosen.
    LivroReVante(*c, true);
    plataforma->arquivosSalvar = {caminho(QStringLiteral("obra"))};
    planilhaexcell1click(*c);
    const QStringList linhas = LeArquivoTexto(caminho(QStringLiteral("obra.txt")));
    QCOMPARE(linhas.value(0), QStringLiteral("Arquivo: ") + caminho(QStringLiteral("obra.txt")));
    // The name exactly as typed never becomes a file; only the name with the extension added does.
    QVERIFY(!QFileInfo::exists(caminho(QStringLiteral("obra"))));

    // A cancelled dialog writes nothing.
    plataforma->arquivosSalvar = {std::nullopt};
    planilhaexcell1click(*c);
    // The folder still holds only the file from the first export.
    QCOMPARE(QDir(plataforma->pasta).entryList(QDir::Files), QStringList{QStringLiteral("obra.txt")});
}

// A line break pasted into Cliente or into a remark keeps its field on its
// line: the header stays twelve lines, each row one.
void TestSpreadsheetExport::quebraDeLinhaColadaNaoDesloca()
{
    LivroReVante(*c, true);
    c->edit1.text = QStringLiteral("Prefeitura\r\nde Itajubá");
    c->sg1.SetCells(col::NomeMira, 3, QStringLiteral("B\nx"));
    const QStringList linhas = SeparaLinhas(DecodificaWindows1252(exporta()));
    // The CR and the LF each become one space, so the client name keeps to one line with two
    // spaces inside it.
    QCOMPARE(linhas.value(2), QStringLiteral("Cliente: Prefeitura  de Itajubá"));
    // The header is always twelve lines, followed by one line per grid row, so a stray break would
    // change this count.
    QCOMPARE(linhas.size(), 12 + c->sg1.RowCount());
    QVERIFY(linhas.value(12 + 2).startsWith(QStringLiteral("B x       \t")));
}

void TestSpreadsheetExport::secoesVoltamAoEditorSemGravarOLivro()
{
    LivroSecoes(*c);
    // Cleared here so the test can show that the export does not mark the book as saved.
    c->Salvo = false;
    const QList<Grade::Linha> editada = LinhasSecao(*c);
    const QString altitudeEixo = c->edit6.text;
    const QByteArray texto = exporta();

    // The section being edited is in the file, under its station.
    QVERIFY(texto.contains("12+5.3    \t102.00000 \t4.00000   "));
    QVERIFY(texto.contains("LE        \t          \t1.70000   \t          \t-4.00     \t          \t101.80000 "));
    // It is back in the editor, with its station current, and the store in
    // sg1 holds the other stations, in station order.
    QCOMPARE(c->EstacaAtual, QStringLiteral("12+5.3"));
    QCOMPARE(LinhasSecao(*c), editada);
    QCOMPARE(c->edit6.text, altitudeEixo);
    // The store keeps only the other stations. The edited station "12+5.3" is not stored again,
    // because it went back to the editor.
    QCOMPARE(Blocos(c->sg1), (QStringList{QStringLiteral("0"), QStringLiteral("A")}));
    // The book was not written, nor does it count as saved.
    QVERIFY(!c->Salvo);
    QCOMPARE(c->NomeArquivo, Traduz(QStringLiteral("semnome.niv")));
    QVERIFY(!QFileInfo::exists(caminho(c->NomeArquivo)));
}

void TestSpreadsheetExport::substituirPerguntaAntes_data()
{
    QTest::addColumn<bool>("substitui");
    QTest::newRow("sim") << true;
    QTest::newRow("não") << false;
}

void TestSpreadsheetExport::substituirPerguntaAntes()
{
    QFETCH(bool, substitui);
    // The existing file that the command must ask about before replacing it.
    GravaBytesArquivo(caminho(QStringLiteral("planilha.txt")), "antigo\r\n");
    LivroReVante(*c, true);
    plataforma->confirmacoes = {substitui};
    plataforma->arquivosSalvar = {caminho(QStringLiteral("planilha.txt"))};
    planilhaexcell1click(*c);
    // Exactly one confirmation was shown, and it names the full path.
    QCOMPARE(plataforma->textos(QStringLiteral("confirma")),
             QStringList{QStringLiteral("O arquivo %1 já existe. Deseja substituí-lo?")
                             .arg(caminho(QStringLiteral("planilha.txt")))});
    const QByteArray agora = LeBytesArquivo(caminho(QStringLiteral("planilha.txt")));
    // The old content survives only when the answer was no.
    QCOMPARE(agora == "antigo\r\n", !substitui);
    if (substitui)
        QVERIFY(agora.startsWith("Arquivo: "));
}

void TestSpreadsheetExport::erroNoMeioMantemOArquivoAnterior_data()
{
    QTest::addColumn<bool>("secoes");
    QTest::newRow("nivelamento") << false;
    QTest::newRow("seções") << true;
}

void TestSpreadsheetExport::erroNoMeioMantemOArquivoAnterior()
{
    QFETCH(bool, secoes);
    GravaBytesArquivo(caminho(QStringLiteral("planilha.txt")), "antigo\r\n");
    QList<Grade::Linha> editada;
    if (secoes) {
        LivroSecoes(*c);
        editada = LinhasSecao(*c);
        // A stored station's point with a reading that is not a number.
        c->sg1.SetCells(col::MiraSecao, c->sg1.RowCount() - 1, QStringLiteral("1,2"));
    } else {
        LivroReVante(*c, true);
        c->sg1.SetCells(col::MiraVante, 5, QStringLiteral("1,2"));
    }
    plataforma->confirmacoes = {true};
    plataforma->arquivosSalvar = {caminho(QStringLiteral("planilha.txt"))};
    // The conversion error propagates out of the command; it is not reported inside it.
    QVERIFY_THROWS_EXCEPTION(ErroConversao, planilhaexcell1click(*c));
    QCOMPARE(LeBytesArquivo(caminho(QStringLiteral("planilha.txt"))), QByteArray("antigo\r\n"));
    // The listing shows that no partial or temporary file was left next to the old one.
    QCOMPARE(QDir(plataforma->pasta).entryList(QDir::Files),
             QStringList{QStringLiteral("planilha.txt")});
    if (secoes) {
        // The section being edited came back all the same.
        QCOMPARE(c->EstacaAtual, QStringLiteral("12+5.3"));
        QCOMPARE(LinhasSecao(*c), editada);
        QCOMPARE(Blocos(c->sg1), (QStringList{QStringLiteral("0"), QStringLiteral("A")}));
    }
}

void TestSpreadsheetExport::naoGravaSobreOLivroAberto_data()
{
    QTest::addColumn<QString>("caminhoAlternativo");
    // Each row reaches obra/livro.niv through a different path: a "." segment, a symbolic link, a
    // hard link, a second mount, or other letter case.
    QTest::newRow("another spelling of its path") << "obra/./livro.niv";
    QTest::newRow("a link to it") << "atalho.txt";
    QTest::newRow("a hard link to it") << "outro-nome.txt";
    QTest::newRow("its folder mounted again") << "montada/livro.niv";
    QTest::newRow("another letter case") << "obra/LIVRO.NIV";
}

// The book's own file is known by what it is, not by how its path is
// spelled, whichever name leads to it.
void TestSpreadsheetExport::naoGravaSobreOLivroAberto()
{
    QFETCH(QString, caminhoAlternativo);
    LivroReVante(*c, true);
    QVERIFY(QDir(plataforma->pasta).mkdir(QStringLiteral("obra")));
    c->NomeArquivo = caminho(QStringLiteral("obra/livro.niv"));
    // Writes the book so that it exists on disk under NomeArquivo, and its bytes can be compared
    // after the export attempt.
    GravaArquivo(*c);
    const QByteArray livro = LeBytesArquivo(c->NomeArquivo);
    QVERIFY(QFile::link(c->NomeArquivo, caminho(QStringLiteral("atalho.txt"))));
#ifdef Q_OS_UNIX
    // Hard links are made only on Unix, with ::link returning 0 on success.
    QCOMPARE(::link(QFile::encodeName(c->NomeArquivo).constData(),
                    QFile::encodeName(caminho(QStringLiteral("outro-nome.txt"))).constData()),
             0);
#endif
    // Held until the end of the test so the second mount of "obra" stays active while the export
    // runs.
    std::unique_ptr<Montagem> montada;
    if (caminhoAlternativo.startsWith(u"montada")) {
        QVERIFY(QDir(plataforma->pasta).mkdir(QStringLiteral("montada")));
        montada = Montagem::Ligacao(caminho(QStringLiteral("obra")), caminho(QStringLiteral("montada")));
        if (!montada->ativa())
            QSKIP(qPrintable(QStringLiteral("the folder cannot be mounted again here: ") + montada->motivo()));
    }
    // The letter-case row only makes sense where LIVRO.NIV reaches livro.niv. On a case-sensitive
    // folder that file does not exist, so the test skips.
    if (caminhoAlternativo.contains(u"LIVRO") && !QFileInfo::exists(caminho(caminhoAlternativo)))
        QSKIP("the temporary folder tells letter case apart: a folder that does not (FAT, a casefolded "
              "ext4) cannot be made here");
    plataforma->arquivosSalvar = {caminho(caminhoAlternativo)};
    // A confirmation is queued anyway, so a refusal that came only after the prompt would show up
    // in the final check.
    plataforma->confirmacoes = {true};
    try {
        planilhaexcell1click(*c);
        QFAIL("the export wrote over the open book");
    } catch (const Erro &erro) {
        QVERIFY2(erro.mensagem().contains(QStringLiteral("caderneta aberta")), qPrintable(erro.mensagem()));
    }
    QCOMPARE(LeBytesArquivo(c->NomeArquivo), livro);
    // The refusal comes before the replace question, so the queued confirmation was never used.
    QVERIFY(plataforma->textos(QStringLiteral("confirma")).isEmpty());
}

void TestSpreadsheetExport::recusaAntesDePerguntar_data()
{
    QTest::addColumn<QString>("alvo");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("a pipe") << "tubo.txt" << "não é um arquivo comum";
    QTest::newRow("a socket") << "socket.txt" << "não é um arquivo comum";
    QTest::newRow("a folder") << "pasta.txt" << "não é um arquivo comum";
    QTest::newRow("another user's link in a shared folder") << "compartilhada/planilha.txt"
                                                            << "link simbólico de outro usuário";
}

// What the export would refuse anyway is refused before the user is asked
// whether to replace it, with a message naming it, in the interface's
// language.
void TestSpreadsheetExport::recusaAntesDePerguntar()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, alvo);
    QFETCH(QString, mensagem);
    LivroReVante(*c, true);
    const QString destino = caminho(alvo);
    const QString meu = caminho(QStringLiteral("meu.txt"));
    GravaBytesArquivo(meu, "meu\r\n");
    // -1 means no socket was opened. The guard closes an open socket on every exit from the test,
    // including a skip or a failed check.
    int socketAberto = -1;
    const auto fecha = qScopeGuard([&] {
        if (socketAberto >= 0)
            ::close(socketAberto);
    });
    if (alvo == u"tubo.txt") {
        QCOMPARE(::mkfifo(QFile::encodeName(destino).constData(), 0600), 0);
    } else if (alvo == u"socket.txt") {
        socketAberto = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un endereco{};
        endereco.sun_family = AF_UNIX;
        const QByteArray nome = QFile::encodeName(destino);
        // endereco is zero-filled, so copying size() bytes leaves a terminating zero only when the
        // path is shorter than sun_path.
        if (nome.size() >= qsizetype(sizeof endereco.sun_path))
            QSKIP("the temporary folder's path is too long for a socket");
        std::memcpy(endereco.sun_path, nome.constData(), size_t(nome.size()));
        // bind creates the socket file at destino; that file is the target the export must refuse.
        QCOMPARE(::bind(socketAberto, reinterpret_cast<sockaddr *>(&endereco), sizeof endereco), 0);
    } else if (alvo == u"pasta.txt") {
        QVERIFY(QDir(plataforma->pasta).mkdir(alvo));
    } else {
        // lchown to another user's uid needs the effective uid 0.
        if (::geteuid() != 0)
            QSKIP("giving a link to another user needs the administrator");
        QVERIFY(QDir(plataforma->pasta).mkdir(QStringLiteral("compartilhada")));
        // A sticky, world-writable folder, in the style of a shared temporary folder.
        QCOMPARE(::chmod(QFile::encodeName(caminho(QStringLiteral("compartilhada"))).constData(), 01777), 0);
        QVERIFY(QFile::link(meu, destino));
        // The link now belongs to uid 4321, not to the owner of meu.txt that it points to.
        QCOMPARE(::lchown(QFile::encodeName(destino).constData(), 4321, 4321), 0);
    }
    for (const auto idioma : {Dicionario::Nativo, Dicionario::Espanhol}) {
        Dicionario::global().DefineIdioma(idioma);
        // Restores the native language at the end of each pass, even when a check fails partway.
        const auto nativo = qScopeGuard([] { Dicionario::global().DefineIdioma(Dicionario::Nativo); });
        plataforma->arquivosSalvar = {destino};
        plataforma->confirmacoes = {true};
        try {
            planilhaexcell1click(*c);
            QFAIL("the export was written");
        } catch (const ErroEntradaSaida &e) {
            if (idioma == Dicionario::Nativo)
                QVERIFY2(e.mensagem().contains(mensagem), qPrintable(e.mensagem()));
            else
                QVERIFY2(e.mensagem().startsWith(QStringLiteral("El archivo")), qPrintable(e.mensagem()));
            // In both languages the message names the refused path.
            QVERIFY2(e.mensagem().contains(destino), qPrintable(e.mensagem()));
        }
    }
    QVERIFY(plataforma->textos(QStringLiteral("confirma")).isEmpty());
    // The link's target was never written through.
    QCOMPARE(LeBytesArquivo(meu), QByteArray("meu\r\n"));
    // Nothing was created at destino as a regular file. The link case is the exception, because
    // its target meu.txt is itself a regular file.
    QVERIFY(!QFileInfo(destino).isFile() || QFileInfo(destino).isSymLink());
#else
    QSKIP("pipes, sockets and shared folders are those of Unix");
#endif
}

QTEST_GUILESS_MAIN(TestSpreadsheetExport)
#include "tst_spreadsheet_export.moc"
