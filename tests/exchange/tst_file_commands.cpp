/*
 * Qt Test suite for the book's file commands: Novo, Abrir, Salvar, Salvar Como, closing the
 * window, and open requests sent by message. It runs them against a PlataformaRoteirizada, which
 * supplies answers to the save question and names for the open and save dialogs from lists the
 * tests fill beforehand, and records every prompt it shows. init builds a fresh environment,
 * platform and book for each test, and cleanup destroys them in reverse order. The executa helper
 * maps a command name to its call and reports whether the command went ahead, so the data-driven
 * tests apply the same checks to each command. Each test then checks the book's fields, the files
 * on disk and the platform's records.
 */
#include "app/startup.h"
#include "base/dictionary.h"
#include "base/errors.h"
#include "base/text_file.h"
#include "exchange/file_commands.h"
#include "exchange/niv_file.h"
#include "exchange/section_saving.h"
#include "fieldbook/field_book.h"
#include "support/book_builder.h"
#include "support/file_faults.h"
#include "support/scripted_platform.h"
#include "support/station_fixture.h"
#include "support/test_environment.h"

#include <QScopeGuard>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace niv;

using Resposta = Plataforma::Resposta;
// Registers Resposta with the meta-type system so it can be a QTest data column and be read back
// with QFETCH in respostaAPergunta.
Q_DECLARE_METATYPE(Plataforma::Resposta)

// Novo, Abrir, Salvar, Salvar Como, closing the window and the request to
// open a book, with the question that guards the book from being discarded.
class TestFileCommands : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function and cleanup after it, so no test sees another
    // test's book, scripted answers or files.
    void init();
    void cleanup();
    void semAlteracoesNaoPergunta_data();
    void semAlteracoesNaoPergunta();
    void respostaAPergunta_data();
    void respostaAPergunta();
    void simEmLivroNovoEscolheArquivo();
    void dialogoCanceladoNaPerguntaParaOComando_data();
    void dialogoCanceladoNaPerguntaParaOComando();
    void falhaDeEscritaParaOComando_data();
    void falhaDeEscritaParaOComando();
    void salvarLivroNovo();
    void salvarLivroAbertoSemDialogo();
    void salvarComo();
    void salvarComoFalhaMantemArquivoENome();
    void salvarComoNaoSegueLinkDeOutroUsuario_data();
    void salvarComoNaoSegueLinkDeOutroUsuario();
    void salvarEmDiscoCheio();
    void salvarSecoes();
    void salvarComoSecoesRegravaOAntigo();
    void perguntaEmSecoesDeLivroNovo();
    void secoesComNomeDeImportacaoNaoSubstituem();
    void pastaDoUltimoArquivo();
    void ultimaPastaQueNaoSeGravaNaoDesfazOSalvar();
    void livroComONomeDaUltimaPastaFicaInteiro();
    void mensagem();
    void abrir();
    void formshowAbreLivroDaLinhaDeComando();
    void sairPedeFechamento();

private:
    // Holds the suite's own files, such as quelvar.dir and rm4718.ini, reached through arquivo and
    // escreve.
    std::unique_ptr<AmbienteTeste> ambiente;
    // Scripted platform: respostas, arquivosSalvar and arquivosAbrir are consumed by the commands,
    // and registros records each message shown; pasta is the folder where test books are written.
    std::unique_ptr<PlataformaRoteirizada> plataforma;
    // The window's book under test, built on *plataforma.
    std::unique_ptr<TCaderneta> c;

    // Joins a name onto the platform folder; a name such as "pendrive/livro.niv" needs its
    // subfolder to exist before anything is written there.
    QString caminho(const QString &nome) const { return plataforma->pasta + u'/' + nome; }
    // A book file on disk whose Cliente line names it.
    QString livroEmDisco(const QString &nome, const QString &cliente);
    // The book in the window gets unsaved changes.
    void altera(const QString &cliente = QStringLiteral("alterado"));
    // Line index 1 of the file is where these tests find the Cliente text; value returns an empty
    // string when the file has fewer than two lines.
    QString clienteNoArquivo(const QString &arquivo) const
    {
        return LeArquivoTexto(arquivo).value(1);
    }
    // Runs one of the commands that would discard the book; false when it
    // stopped (for closing: the window stays open).
    bool executa(const QString &comando, const QString &livroPedido);
    // Counts the save questions shown so far, by the "pergunta" records the platform keeps.
    int perguntas() const { return int(plataforma->textos(QStringLiteral("pergunta")).size()); }
};

void TestFileCommands::init()
{
    // Created in dependency order: the book is built on the platform, so the platform must exist
    // first.
    ambiente = std::make_unique<AmbienteTeste>();
    plataforma = std::make_unique<PlataformaRoteirizada>();
    c = std::make_unique<TCaderneta>(*plataforma);
    // Starts every test from a new, unnamed book (NomeArquivo "semnome.niv").
    c->NovoNivelamento();
}

void TestFileCommands::cleanup()
{
    // Reverse of init's order, so the book goes before the platform it was built on.
    c.reset();
    plataforma.reset();
    ambiente.reset();
}

QString TestFileCommands::livroEmDisco(const QString &nome, const QString &cliente)
{
    // A separate book on the same platform, so the window's book c stays exactly as the test left
    // it.
    TCaderneta outro(*plataforma);
    outro.NovoNivelamento();
    outro.edit1.text = cliente;
    outro.NomeArquivo = caminho(nome);
    // Written directly with GravaArquivo, with no dialog and no question.
    GravaArquivo(outro);
    return outro.NomeArquivo;
}

void TestFileCommands::altera(const QString &cliente)
{
    // Sets the text and clears Salvo directly, which is the state that makes the commands ask the
    // save question.
    c->edit1.text = cliente;
    c->Salvo = false;
}

bool TestFileCommands::executa(const QString &comando, const QString &livroPedido)
{
    // Closing reports its own result: false means the window stays open.
    if (comando == QLatin1String("close"))
        return formclose(*c);
    const QString antes = c->NomeArquivo;
    if (comando == QLatin1String("Novo")) {
        novo1click(*c);
        // Novo went ahead if the name changed or the Cliente text was cleared; for a new book
        // already named semnome.niv the name stays the same, so the empty text is the only sign.
        return c->NomeArquivo != antes || c->edit1.text.isEmpty();
    }
    if (comando == QLatin1String("Abrir")) {
        // The requested path is queued as the dialog's answer; if the command consumed it, the
        // dialog was shown, which only happens when the command was not stopped.
        plataforma->arquivosAbrir.append(livroPedido);
        abrir1click(*c);
        const bool mostrouDialogo = plataforma->arquivosAbrir.isEmpty();
        // Clears any unconsumed entry so it cannot answer a later dialog in the same test.
        plataforma->arquivosAbrir.clear();
        return mostrouDialogo;
    }
    // WParam 0 is the only value treated as an open request (see mensagem); the request succeeded
    // when the book now carries the requested name.
    WMAbrirArquivo(*c, 0, livroPedido);
    return c->NomeArquivo == livroPedido;
}

void TestFileCommands::semAlteracoesNaoPergunta_data()
{
    // Four rows, each named after its command string; the data functions of the two following
    // data-driven tests reuse these rows.
    QTest::addColumn<QString>("comando");
    QTest::newRow("Novo") << "Novo";
    QTest::newRow("Abrir") << "Abrir";
    QTest::newRow("close") << "close";
    QTest::newRow("message") << "message";
}

void TestFileCommands::semAlteracoesNaoPergunta()
{
    QFETCH(QString, comando);
    const QString pedido = livroEmDisco(QStringLiteral("pedido.niv"), QStringLiteral("pedido"));
    // Salvo is left as init set it, so changing the text alone does not count as unsaved.
    c->edit1.text = QStringLiteral("salvo");
    QVERIFY(executa(comando, pedido));
    QCOMPARE(perguntas(), 0);
    // Only Abrir and the message load the requested book; close keeps the window's book and Novo
    // clears it.
    if (comando != QLatin1String("close") && comando != QLatin1String("Novo"))
        QCOMPARE(c->edit1.text, QStringLiteral("pedido"));
}

void TestFileCommands::respostaAPergunta_data()
{
    QTest::addColumn<QString>("comando");
    QTest::addColumn<Resposta>("resposta");
    // Twelve rows: each of the four commands with each of the three answers.
    for (const char *comando : {"Novo", "Abrir", "close", "message"}) {
        QTest::addRow("%s, Yes", comando) << QString::fromLatin1(comando) << Resposta::Sim;
        QTest::addRow("%s, No", comando) << QString::fromLatin1(comando) << Resposta::Nao;
        QTest::addRow("%s, Cancel", comando) << QString::fromLatin1(comando) << Resposta::Cancelar;
    }
}

void TestFileCommands::respostaAPergunta()
{
    QFETCH(QString, comando);
    QFETCH(Resposta, resposta);

    const QString proprio = livroEmDisco(QStringLiteral("proprio.niv"), QStringLiteral("antes"));
    const QString pedido = livroEmDisco(QStringLiteral("pedido.niv"), QStringLiteral("pedido"));
    // Opening a file on disk gives the book a name, so a Yes answer saves there without a save
    // dialog.
    c->od1.fileName = proprio;
    LeArquivo(*c);
    altera();
    plataforma->respostas = {resposta};

    const bool seguiu = executa(comando, pedido);

    // The question is the first thing shown, before any dialog.
    QCOMPARE(plataforma->registros.first().tipo, QStringLiteral("pergunta"));
    QCOMPARE(plataforma->registros.first().titulo, QStringLiteral("Nivelamento Geométrico"));
    QCOMPARE(plataforma->registros.first().texto, QStringLiteral("Deseja Salvar as Alterações?"));
    // Yes and No both let the command go on; only Cancel stops it.
    QCOMPARE(seguiu, resposta != Resposta::Cancelar);
    // Yes writes the changes first, with no dialog for a named book.
    QCOMPARE(clienteNoArquivo(proprio),
             resposta == Resposta::Sim ? QStringLiteral("alterado") : QStringLiteral("antes"));
    if (resposta == Resposta::Cancelar) {
        QCOMPARE(c->edit1.text, QStringLiteral("alterado"));
        QCOMPARE(c->NomeArquivo, proprio);
        QVERIFY(!c->Salvo);
    } else if (comando != QLatin1String("close")) {
        QVERIFY(c->edit1.text != QLatin1String("alterado"));
        QVERIFY(c->Salvo);
    }
}

void TestFileCommands::simEmLivroNovoEscolheArquivo()
{
    altera();
    // A new book has no file yet, so Yes leads to the save dialog, which answers with a name
    // lacking an extension.
    plataforma->respostas = {Resposta::Sim};
    plataforma->arquivosSalvar = {caminho(QStringLiteral("escolhido"))};
    novo1click(*c);
    // A name typed without an extension gets ".niv".
    QCOMPARE(clienteNoArquivo(caminho(QStringLiteral("escolhido.niv"))), QStringLiteral("alterado"));
    QVERIFY(!QFileInfo::exists(caminho(QStringLiteral("escolhido"))));
    // After the save, Novo went on and left a fresh new book.
    QCOMPARE(c->edit1.text, QString());
    QCOMPARE(c->NomeArquivo, QStringLiteral("semnome.niv"));
    QVERIFY(c->Salvo);
}

void TestFileCommands::dialogoCanceladoNaPerguntaParaOComando_data()
{
    // Same four command rows as semAlteracoesNaoPergunta.
    semAlteracoesNaoPergunta_data();
}

// Yes, then the save dialog cancelled: nothing was saved, so the command
// stops as on Cancel and the book stays unsaved.
void TestFileCommands::dialogoCanceladoNaPerguntaParaOComando()
{
    QFETCH(QString, comando);
    const QString pedido = livroEmDisco(QStringLiteral("pedido.niv"), QStringLiteral("pedido"));
    altera();
    const QString titulo = c->Caption;
    plataforma->respostas = {Resposta::Sim};
    // std::nullopt makes the save dialog return no name, as when the user cancels it.
    plataforma->arquivosSalvar = {std::nullopt};

    QVERIFY(!executa(comando, pedido));
    // The entry was consumed, so the dialog was actually shown.
    QVERIFY(plataforma->arquivosSalvar.isEmpty());
    QCOMPARE(c->edit1.text, QStringLiteral("alterado"));
    QCOMPARE(c->NomeArquivo, QStringLiteral("semnome.niv"));
    QCOMPARE(c->Caption, titulo);
    QVERIFY(!c->Salvo);
    // Nothing was written under the new-book name either.
    QVERIFY(!QFileInfo::exists(caminho(QStringLiteral("semnome.niv"))));

    // The next command asks again.
    plataforma->respostas = {Resposta::Cancelar};
    QVERIFY(!formclose(*c));
    // Two questions in total: the one asked inside executa and this one.
    QCOMPARE(perguntas(), 2);
}

void TestFileCommands::falhaDeEscritaParaOComando_data()
{
    // Same four command rows as semAlteracoesNaoPergunta.
    semAlteracoesNaoPergunta_data();
}

void TestFileCommands::falhaDeEscritaParaOComando()
{
    QFETCH(QString, comando);
    const QString pedido = livroEmDisco(QStringLiteral("pedido.niv"), QStringLiteral("pedido"));
    // The book's folder has gone (a removed disk, say).
    QDir(plataforma->pasta).mkdir(QStringLiteral("pendrive"));
    const QString proprio = livroEmDisco(QStringLiteral("pendrive/livro.niv"), QStringLiteral("antes"));
    c->od1.fileName = proprio;
    LeArquivo(*c);
    // Removed after the book was read, so the book keeps a name whose folder no longer exists when
    // Yes tries to save there.
    QVERIFY(QDir(caminho(QStringLiteral("pendrive"))).removeRecursively());
    altera();
    plataforma->respostas = {Resposta::Sim};

    // The write error is not swallowed: it leaves the command, which therefore does not go on.
    QVERIFY_THROWS_EXCEPTION(ErroEntradaSaida, executa(comando, pedido));
    QCOMPARE(c->edit1.text, QStringLiteral("alterado"));
    QCOMPARE(c->NomeArquivo, proprio);
    QVERIFY(!c->Salvo);
    // The requested book was never opened, so its file keeps its original Cliente text.
    QCOMPARE(clienteNoArquivo(pedido), QStringLiteral("pedido"));
}

void TestFileCommands::salvarLivroNovo()
{
    altera();
    const QString titulo = c->Caption;
    // fechar1click saves the book; on a new book it opens the save dialog, cancelled here.
    plataforma->arquivosSalvar = {std::nullopt};
    fechar1click(*c);
    QVERIFY(!c->Salvo);
    QCOMPARE(c->Caption, titulo);
    QCOMPARE(c->NomeArquivo, QStringLiteral("semnome.niv"));
    // A cancelled dialog writes no file at all.
    QVERIFY(QDir(plataforma->pasta).isEmpty());

    plataforma->arquivosSalvar = {caminho(QStringLiteral("novo.niv"))};
    fechar1click(*c);
    QVERIFY(c->Salvo);
    QCOMPARE(c->NomeArquivo, caminho(QStringLiteral("novo.niv")));
    // The caption shows the full path of the chosen file after the fixed title.
    QCOMPARE(c->Caption, "Nivelamento Geométrico - " + caminho(QStringLiteral("novo.niv")));
    QCOMPARE(clienteNoArquivo(c->NomeArquivo), QStringLiteral("alterado"));

    // Named now: no dialog (none is scripted).
    altera(QStringLiteral("de novo"));
    fechar1click(*c);
    QCOMPARE(clienteNoArquivo(c->NomeArquivo), QStringLiteral("de novo"));
}

void TestFileCommands::salvarLivroAbertoSemDialogo()
{
    // Opening gives the book a name, so Salvar writes to od1.fileName without any dialog.
    c->od1.fileName = livroEmDisco(QStringLiteral("aberto.niv"), QStringLiteral("antes"));
    LeArquivo(*c);
    altera();
    fechar1click(*c);
    QVERIFY(c->Salvo);
    QCOMPARE(clienteNoArquivo(c->od1.fileName), QStringLiteral("alterado"));
}

void TestFileCommands::salvarComo()
{
    const QString antigo = livroEmDisco(QStringLiteral("antigo.niv"), QStringLiteral("antes"));
    c->od1.fileName = antigo;
    LeArquivo(*c);
    altera();

    // Cancelled dialog: the book keeps its old name and stays unsaved.
    plataforma->arquivosSalvar = {std::nullopt};
    salvarcomo1click(*c);
    QCOMPARE(c->NomeArquivo, antigo);
    QVERIFY(!c->Salvo);

    plataforma->arquivosSalvar = {caminho(QStringLiteral("copia.niv"))};
    salvarcomo1click(*c);
    QCOMPARE(c->NomeArquivo, caminho(QStringLiteral("copia.niv")));
    QCOMPARE(c->Caption, "Nivelamento Geométrico - " + c->NomeArquivo);
    QVERIFY(c->Salvo);
    QCOMPARE(clienteNoArquivo(caminho(QStringLiteral("copia.niv"))), QStringLiteral("alterado"));
    // The changes go only to the new file; the file the book came from keeps "antes".
    QCOMPARE(clienteNoArquivo(antigo), QStringLiteral("antes"));
}

void TestFileCommands::salvarComoFalhaMantemArquivoENome()
{
    const QString antigo = livroEmDisco(QStringLiteral("antigo.niv"), QStringLiteral("antes"));
    const QByteArray bytesAntigos = LeBytesArquivo(antigo);
    c->od1.fileName = antigo;
    LeArquivo(*c);
    altera();
    const QString titulo = c->Caption;
    // The folder "falta" is never created, so writing the copy fails.
    plataforma->arquivosSalvar = {caminho(QStringLiteral("falta/copia.niv"))};
    QVERIFY_THROWS_EXCEPTION(ErroEntradaSaida, salvarcomo1click(*c));
    // The book keeps the name of the file it came from, which is untouched.
    QCOMPARE(c->NomeArquivo, antigo);
    QCOMPARE(c->Caption, titulo);
    QVERIFY(!c->Salvo);
    // Byte-for-byte check that the failed Salvar Como left the source file unchanged.
    QCOMPARE(LeBytesArquivo(antigo), bytesAntigos);
    fechar1click(*c);
    // A plain save after the failure still goes to the old name, which shows the name was kept.
    QCOMPARE(clienteNoArquivo(antigo), QStringLiteral("alterado"));
}

void TestFileCommands::salvarComoNaoSegueLinkDeOutroUsuario_data()
{
    // true: the link points to a book the user already has; false: it points to a path where
    // nothing exists.
    QTest::addColumn<bool>("alvoExiste");
    QTest::newRow("a link to one of the user's files") << true;
    QTest::newRow("a link to a name of the other user's choosing") << false;
}

// Salvar Como onto a name where another user has put a link, in a shared
// sticky folder: the link is not followed, and the book stays as it was.
void TestFileCommands::salvarComoNaoSegueLinkDeOutroUsuario()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, alvoExiste);
    // Only the administrator can give a link to another owner with lchown, so the test is skipped
    // for other users.
    if (::geteuid() != 0)
        QSKIP("giving a link to another user needs the administrator");
    const QString antigo = livroEmDisco(QStringLiteral("antigo.niv"), QStringLiteral("antes"));
    c->od1.fileName = antigo;
    LeArquivo(*c);
    altera();
    const QString meu = caminho(QStringLiteral("meu.niv"));
    if (alvoExiste)
        livroEmDisco(QStringLiteral("meu.niv"), QStringLiteral("meu"));
    const QString compartilhada = caminho(QStringLiteral("compartilhada"));
    QVERIFY(QDir().mkdir(compartilhada));
    // World-writable with the sticky bit (01777), the permissions of a shared temporary folder.
    QCOMPARE(::chmod(QFile::encodeName(compartilhada).constData(), 01777), 0);
    const QString link = compartilhada + QStringLiteral("/livro.niv");
    QVERIFY(QFile::link(meu, link));
    // The link now belongs to uid and gid 4321, a user other than the one running the save.
    QCOMPARE(::lchown(QFile::encodeName(link).constData(), 4321, 4321), 0);
    plataforma->arquivosSalvar = {link};
    try {
        salvarcomo1click(*c);
        QFAIL("Salvar Como followed another user's link");
    } catch (const ErroEntradaSaida &e) {
        // The error must name the link path the user chose.
        QVERIFY2(e.mensagem().contains(link), qPrintable(e.mensagem()));
    }
    QCOMPARE(c->NomeArquivo, antigo);
    QVERIFY(!c->Salvo);
    // Following the link would have overwritten the user's book or created a file at the link's
    // target; neither may happen.
    if (alvoExiste)
        QCOMPARE(clienteNoArquivo(meu), QStringLiteral("meu"));
    else
        QVERIFY(!QFileInfo::exists(meu));
#else
    QSKIP("links and sticky folders are those of Unix");
#endif
}

void TestFileCommands::salvarEmDiscoCheio()
{
    // A small book, which the system would keep in its buffer to the end.
    const QString livro = livroEmDisco(QStringLiteral("livro.niv"), QStringLiteral("antes"));
    c->od1.fileName = livro;
    LeArquivo(*c);
    const QByteArray antes = LeBytesArquivo(livro);
    altera();
    {
        // The limit holds only inside this block, so the second save below runs without it.
        LimiteGravacao discoCheio(64);
        if (!discoCheio.ativo())
            QSKIP("the file size limit cannot be set here");
        try {
            fechar1click(*c);
            QFAIL("Salvar on a full disk was reported as done");
        } catch (const ErroEntradaSaida &e) {
            // "File too large" is the system's message when a write passes the file size limit;
            // the error must carry it.
            QVERIFY2(e.mensagem().contains(QStringLiteral("File too large")), qPrintable(e.mensagem()));
        }
    }
    QVERIFY(!c->Salvo);
    // The failed save left the file's earlier bytes intact.
    QCOMPARE(LeBytesArquivo(livro), antes);
    QCOMPARE(c->NomeArquivo, livro);
    // With room again, Salvar writes the changes.
    fechar1click(*c);
    QVERIFY(c->Salvo);
    QCOMPARE(clienteNoArquivo(livro), QStringLiteral("alterado"));
}

void TestFileCommands::salvarSecoes()
{
    // Cross-section mode; the three stations are created out of order.
    c->SetItemIndex(SecoesTransversais);
    CriaEstacas(*c, {"20", "10", "15"});
    const QList<Grade::Linha> secao = LinhasSecao(*c);

    // A book of the user's own that happens to carry the new-book name in
    // the current folder.
    const QString alheio = livroEmDisco(QStringLiteral("semnome.niv"), QStringLiteral("alheio"));
    const QByteArray bytesAlheios = LeBytesArquivo(alheio);

    // A cancelled dialog: the new book is stored and sorted in memory
    // only, nothing is written; editing goes on where it was.
    plataforma->arquivosSalvar = {std::nullopt};
    c->Salvo = false;
    // Even with the dialog cancelled, the store-sort step runs in memory, but it must write
    // nothing.
    fechar1click(*c);
    QVERIFY(!c->Salvo);
    QCOMPARE(LeBytesArquivo(alheio), bytesAlheios);
    // The folder still holds only the user's own file; no other file appeared.
    QCOMPARE(QDir(plataforma->pasta).entryList(QDir::Files), QStringList{"semnome.niv"});
    QCOMPARE(LinhasSecao(*c), secao);
    // sg1 lists stations 10 and 20, while station 15 is the one being edited (see EstacaAtual
    // below).
    QCOMPARE(Blocos(c->sg1), (QStringList{"10", "20"}));

    plataforma->arquivosSalvar = {caminho(QStringLiteral("secoes.niv"))};
    fechar1click(*c);
    QVERIFY(c->Salvo);
    QCOMPARE(LeBytesArquivo(alheio), bytesAlheios);
    // The station that was being edited stays current after saving.
    QCOMPARE(c->EstacaAtual, QStringLiteral("15"));
    QCOMPARE(LinhasSecao(*c), secao);
    QCOMPARE(Blocos(c->sg1), (QStringList{"10", "20"}));
    QStringList estacas;
    for (const QString &linha : LeArquivoTexto(c->NomeArquivo))
        if (linha.startsWith(QLatin1String("ESTACA")))
            estacas.append(linha.mid(11, 15).trimmed());
    // The file holds all three stations in sorted order, 10, 15, 20, whatever order they were
    // created in.
    QCOMPARE(estacas, (QStringList{"10", "15", "20"}));
}

void TestFileCommands::salvarComoSecoesRegravaOAntigo()
{
    c->SetItemIndex(SecoesTransversais);
    CriaEstacas(*c, {"1"});
    // Named by assigning NomeArquivo directly, so the first Salvar writes there without a dialog.
    c->NomeArquivo = caminho(QStringLiteral("antigo.niv"));
    fechar1click(*c);
    // A second station is added after the first save, so antigo.niv holds only station 1 at this
    // point.
    CriaEstacas(*c, {"2"});
    plataforma->arquivosSalvar = {caminho(QStringLiteral("novo.niv"))};
    salvarcomo1click(*c);
    // The store-sort step rewrote the old file with the current book first.
    for (const QString &arquivo : {QStringLiteral("antigo.niv"), QStringLiteral("novo.niv")})
        QCOMPARE(LeArquivoTexto(caminho(arquivo)).filter(QStringLiteral("ESTACA")).size(), 2);
    QCOMPARE(c->EstacaAtual, QStringLiteral("2"));
    // Row 1 of sg2 now shows the points of station 2, the current station.
    QCOMPARE(c->sg2.Cells(col::PontoDesc, 1), QStringLiteral("2-0"));
}

// Yes to the question on a new cross-section book: the book is written
// only where the user chooses, never under the new-book name.
void TestFileCommands::perguntaEmSecoesDeLivroNovo()
{
    c->SetItemIndex(SecoesTransversais);
    CriaEstacas(*c, {"2", "1"});
    c->Salvo = false;
    plataforma->respostas = {Resposta::Sim};
    plataforma->arquivosSalvar = {std::nullopt};
    // Yes with the dialog cancelled refuses the close, and nothing is written under semnome.niv or
    // any other name.
    QVERIFY(!formclose(*c));
    QVERIFY(QDir(plataforma->pasta).isEmpty());
    QVERIFY(!c->Salvo);

    plataforma->respostas = {Resposta::Sim};
    plataforma->arquivosSalvar = {caminho(QStringLiteral("escolhido.niv"))};
    // Yes with a chosen name lets the window close, and only that file exists afterwards.
    QVERIFY(formclose(*c));
    QCOMPARE(QDir(plataforma->pasta).entryList(QDir::Files), QStringList{"escolhido.niv"});
    QCOMPARE(LeArquivoTexto(caminho(QStringLiteral("escolhido.niv"))).filter(QStringLiteral("ESTACA")).size(), 2);
    QVERIFY(c->Salvo);
}

// A book named by an import, over a file saved from an earlier import of
// the same stretch, then switched to cross-sections: the store-sort step
// does not write over that file, and saving asks for the name.
void TestFileCommands::secoesComNomeDeImportacaoNaoSubstituem()
{
    // A file an earlier import of the same stretch left under the name an import would propose,
    // already edited by the user.
    const QString anterior = livroEmDisco(QStringLiteral("campo_Trecho 1.niv"), QStringLiteral("editado"));
    const QByteArray bytesAnteriores = LeBytesArquivo(anterior);
    c->SetItemIndex(SecoesTransversais);
    CriaEstacas(*c, {"1"});
    c->NomeArquivo = anterior;
    // NomeSugerido marks the name as proposed by an import, not chosen by the user.
    c->NomeSugerido = true;
    c->Salvo = false;

    // The store-sort step must leave the existing file unchanged.
    AtualizaSecoes(*c);
    QCOMPARE(LeBytesArquivo(anterior), bytesAnteriores);

    // Salvar opens the dialog even though the book has a name, because the name was only proposed;
    // it is cancelled here.
    plataforma->arquivosSalvar = {std::nullopt};
    fechar1click(*c);
    QCOMPARE(LeBytesArquivo(anterior), bytesAnteriores);
    QVERIFY(!c->Salvo);

    plataforma->respostas = {Resposta::Sim};
    plataforma->arquivosSalvar = {std::nullopt};
    // Closing with Yes also goes through the dialog and is refused when the dialog is cancelled.
    QVERIFY(!formclose(*c));
    QCOMPARE(LeBytesArquivo(anterior), bytesAnteriores);

    // Where no such file exists the proposed name is the book's own.
    c->NomeArquivo = caminho(QStringLiteral("campo_Trecho 2.niv"));
    // With no file under the proposed name, the store-sort step writes the book there.
    AtualizaSecoes(*c);
    QVERIFY(QFileInfo::exists(c->NomeArquivo));
}

void TestFileCommands::pastaDoUltimoArquivo()
{
    // quelvar.dir records the folder of the last file saved or opened.
    const QString dir = ambiente->arquivo(QStringLiteral("quelvar.dir"));
    const QString base = plataforma->pasta;
    const QString a = base + QStringLiteral("/a.niv");
    // Missing: never created, by saving or opening.
    altera();
    plataforma->arquivosSalvar = {a};
    fechar1click(*c);
    plataforma->arquivosAbrir = {a};
    abrir1click(*c);
    // Neither saving nor opening creates the file when it is missing.
    QVERIFY(!QFileInfo::exists(dir));

    // Present: rewritten with the chosen file's folder after a save.
    ambiente->escreve(QStringLiteral("quelvar.dir"), {QStringLiteral("/outra/")});
    QDir(base).mkdir(QStringLiteral("obras"));
    altera();
    plataforma->arquivosSalvar = {base + QStringLiteral("/obras/b.niv")};
    salvarcomo1click(*c);
    // Rewritten as one line with native separators and a trailing separator; for a base of /t this
    // gives "/t/obras/" on Unix.
    QCOMPARE(LeArquivoTexto(dir),
             QStringList{QDir::toNativeSeparators(base + QStringLiteral("/obras")) + QDir::separator()});

    // ... and after Abrir; not after an open requested by another program.
    ambiente->escreve(QStringLiteral("quelvar.dir"), {QStringLiteral("/outra/")});
    WMAbrirArquivo(*c, 0, a);
    // An open sent by message from another program leaves the recorded folder alone.
    QCOMPARE(LeArquivoTexto(dir), QStringList{"/outra/"});
    plataforma->arquivosAbrir = {a};
    abrir1click(*c);
    // After Abrir the recorded folder is that of a.niv, the platform folder itself.
    QCOMPARE(LeArquivoTexto(dir), QStringList{QDir::toNativeSeparators(base) + QDir::separator()});
}

void TestFileCommands::ultimaPastaQueNaoSeGravaNaoDesfazOSalvar()
{
#ifdef Q_OS_UNIX
    const QString livro = livroEmDisco(QStringLiteral("livro.niv"), QStringLiteral("antes"));
    c->od1.fileName = livro;
    LeArquivo(*c);
    altera();
    const QString dir = ambiente->arquivo(QStringLiteral("quelvar.dir"));
    ambiente->escreve(QStringLiteral("quelvar.dir"), {QStringLiteral("/outra/")});
    // The suite folder and the file are read-only for the user.
    const QByteArray suite = QFile::encodeName(ambiente->pasta());
    // The file cannot be rewritten, and with the suite folder read-only it cannot be replaced
    // either.
    QVERIFY(::chmod(QFile::encodeName(dir).constData(), 0444) == 0);
    QVERIFY(::chmod(suite.constData(), 0555) == 0);
    // Restores the permissions at scope exit, including when the test is skipped, so cleanup can
    // remove the suite folder.
    const auto devolve = qScopeGuard([&] {
        ::chmod(suite.constData(), 0755);
        ::chmod(QFile::encodeName(dir).constData(), 0644);
    });
    {
        // Sets aside the administrator's power over permissions while fechar1click runs.
        ComoUsuarioComum usuario;
        if (!usuario.ativo())
            QSKIP("the administrator's power over permissions cannot be put aside here");
        fechar1click(*c);
    }
    // The book is saved; the folder not recorded is told on its own.
    QVERIFY(c->Salvo);
    QCOMPARE(clienteNoArquivo(livro), QStringLiteral("alterado"));
    // The failure to record the folder is reported once, as an application error naming
    // quelvar.dir, and is not thrown.
    QCOMPARE(plataforma->errosAplicacao().size(), 1);
    QVERIFY2(plataforma->errosAplicacao().first().contains(QStringLiteral("quelvar.dir")),
             qPrintable(plataforma->errosAplicacao().first()));
    // The recorded folder is unchanged.
    QCOMPARE(LeArquivoTexto(dir), QStringList{"/outra/"});
#else
    QSKIP("file permissions are those of Unix");
#endif
}

// A book saved under the last-folder file's name keeps what was saved: the
// folder is not recorded over it.
void TestFileCommands::livroComONomeDaUltimaPastaFicaInteiro()
{
    const QString dir = ambiente->arquivo(QStringLiteral("quelvar.dir"));
    ambiente->escreve(QStringLiteral("quelvar.dir"), {QStringLiteral("/outra/")});
    altera(QStringLiteral("no arquivo da pasta"));
    // The user picks the path of quelvar.dir itself as the book's file.
    plataforma->arquivosSalvar = {dir};
    salvarcomo1click(*c);
    QVERIFY(c->Salvo);
    QCOMPARE(clienteNoArquivo(dir), QStringLiteral("no arquivo da pasta"));
    // The only error reported is that the folder was not recorded over the book, quoted word for
    // word.
    QCOMPARE(plataforma->errosAplicacao(),
             QStringList{QStringLiteral("O arquivo \"%1\" é o da caderneta aberta e não foi gravado.").arg(dir)});
}

void TestFileCommands::mensagem()
{
    const QString pedido = livroEmDisco(QStringLiteral("pedido.niv"), QStringLiteral("pedido"));
    altera();
    // Only WParam 0 is a request: nothing is asked or opened.
    WMAbrirArquivo(*c, 1, pedido);
    QCOMPARE(perguntas(), 0);
    QCOMPARE(c->edit1.text, QStringLiteral("alterado"));

    // A path that names no readable file: the open book stays, changes and
    // all, so the next request asks again.
    plataforma->respostas = {Resposta::Nao};
    // The read fails and throws, but only after the question was answered.
    QVERIFY_THROWS_EXCEPTION(ErroEntradaSaida, WMAbrirArquivo(*c, 0, caminho(QStringLiteral("x.niv"))));
    QCOMPARE(c->NomeArquivo, QStringLiteral("semnome.niv"));
    QCOMPARE(c->edit1.text, QStringLiteral("alterado"));
    // Despite the No, the changes were not discarded, because the new book never loaded.
    QVERIFY(!c->Salvo);

    plataforma->respostas = {Resposta::Nao};
    WMAbrirArquivo(*c, 0, pedido);
    // One question for the failed request and one for this request.
    QCOMPARE(perguntas(), 2);
    QCOMPARE(c->edit1.text, QStringLiteral("pedido"));
    QCOMPARE(c->od1.fileName, pedido);
    // rg1 is disabled for a book opened from a file; Novo enables it again (see abrir).
    QVERIFY(!c->rg1.enabled);
}

void TestFileCommands::abrir()
{
    // Cancelled: the book stays as it was.
    altera();
    // The question is answered No, then the open dialog is cancelled; the book keeps its unsaved
    // changes.
    plataforma->respostas = {Resposta::Nao};
    plataforma->arquivosAbrir = {std::nullopt};
    abrir1click(*c);
    QCOMPARE(c->edit1.text, QStringLiteral("alterado"));
    QVERIFY(!c->Salvo);

    // A name typed without its extension opens the ".niv" file.
    livroEmDisco(QStringLiteral("obra.niv"), QStringLiteral("obra"));
    plataforma->respostas = {Resposta::Nao};
    // The dialog returns a name without an extension, and the book is opened from obra.niv.
    plataforma->arquivosAbrir = {caminho(QStringLiteral("obra"))};
    abrir1click(*c);
    QCOMPARE(c->edit1.text, QStringLiteral("obra"));
    QCOMPARE(c->NomeArquivo, caminho(QStringLiteral("obra.niv")));
    QVERIFY(!c->rg1.enabled);
    QVERIFY(c->Salvo);

    // Novo gives the mode back to the user.
    novo1click(*c);
    QVERIFY(c->rg1.enabled);
    QCOMPARE(c->NomeArquivo, QStringLiteral("semnome.niv"));

    // A file without row lines still leaves a row to type in.
    GravaArquivoTexto(caminho(QStringLiteral("vazio.niv")), {"BF", "", "", "", "", "", "", "", ""});
    plataforma->arquivosAbrir = {caminho(QStringLiteral("vazio.niv"))};
    abrir1click(*c);
    // sg1 still has two rows, and row 1 is selected, ready for typing.
    QCOMPARE(c->sg1.RowCount(), 2);
    QCOMPARE(c->sg1.Row(), 1);
}

void TestFileCommands::formshowAbreLivroDaLinhaDeComando()
{
    // An rm4718.ini is written to the suite environment before any window starts.
    ambiente->escreve(QStringLiteral("rm4718.ini"), {QStringLiteral("Empresa")});
    const QString livro = livroEmDisco(QStringLiteral("linha.niv"), QStringLiteral("da linha"));

    TCaderneta semArgumento(*plataforma);
    // formcreate receives the command-line arguments, and formshow acts on them.
    formcreate(semArgumento, {});
    formshow(semArgumento);
    QCOMPARE(semArgumento.NomeArquivo, QStringLiteral("semnome.niv"));

    TCaderneta comArgumento(*plataforma);
    formcreate(comArgumento, {livro});
    formshow(comArgumento);
    QCOMPARE(comArgumento.edit1.text, QStringLiteral("da linha"));
    // The file given on the command line is loaded, and its path is shown in the caption.
    QCOMPARE(comArgumento.Caption, "Nivelamento Geométrico - " + livro);

    TCaderneta inexistente(*plataforma);
    formcreate(inexistente, {caminho(QStringLiteral("nao.niv"))});
    // A missing file given on the command line throws from formshow.
    QVERIFY_THROWS_EXCEPTION(ErroEntradaSaida, formshow(inexistente));
    // The new book of the start stays, with its own name.
    QCOMPARE(inexistente.NomeArquivo, QStringLiteral("semnome.niv"));
    QCOMPARE(inexistente.Caption, QStringLiteral("Nivelamento Geométrico - semnome.niv"));
    // The window keeps the new book it started with, in ReVante mode.
    QCOMPARE(inexistente.ItemIndex(), int(ReVante));
}

void TestFileCommands::sairPedeFechamento()
{
    // Sair only asks the platform to close the window, with no question of its own; the save
    // question belongs to formclose.
    sair1click(*c);
    QCOMPARE(plataforma->fechamentosPedidos, 1);
    QCOMPARE(perguntas(), 0);
}

// Runs the suite with no GUI application object; the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestFileCommands)
#include "tst_file_commands.moc"
