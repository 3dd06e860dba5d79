/*
 * Drives the template-choice menu command identificarrelatrios1click against a book whose fields
 * come from a settings file. The platform is scripted so that showing TForm3 runs a test callback,
 * which clicks the dialog's buttons. Each test writes rm4718.ini and loads it into the book
 * through inicia, then queues any answers for the file-open dialog in arquivosAbrir. It registers
 * the callback with AoMostrar and only then runs the command. Afterwards it checks the book's two
 * template paths, the exact bytes of the settings file and the errors the dialog raised or
 * reported.
 */
#include "app/settings_files.h"
#include "app/template_choice_command.h"
#include "base/dictionary.h"
#include "base/errors.h"
#include "base/text_file.h"
#include "fieldbook/field_book.h"
#include "reports/print_request.h"
#include "reports/report.h"
#include "reports/report_commands.h"
#include "reports/report_window.h"
#include "reports/template_choice.h"
#include "reports/template_file.h"
#include "support/scripted_platform.h"
#include "support/test_environment.h"

#include <QtTest>

#include <memory>

using namespace niv;

// "Identificar Modelo de Relatório": the template dialog TForm3 through the
// menu command, its user played by a script; what the book and the program
// settings file rm4718.ini hold afterwards.
class TestTemplateChoice : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void abreComOsCaminhosDoLivro();
    void localizarECancelarValeSoNestaExecucao_data();
    void localizarECancelarValeSoNestaExecucao();
    void okReescreveOArquivoInteiro_data();
    void okReescreveOArquivoInteiro();
    void okQueNaoGravaDeixaODialogoAberto();
    void okNaoGravaSobreOLivro();
    void localizarCanceladoNaoMuda();
    void localizarRecusaCaminhoQueOArquivoNaoGuarda_data();
    void localizarRecusaCaminhoQueOArquivoNaoGuarda();

private:
    std::unique_ptr<AmbienteTeste> ambiente;
    std::unique_ptr<PlataformaRoteirizada> plataforma;
    std::unique_ptr<TCaderneta> c;
    // Full path of the settings file inside the environment's folder: the file
    // LeConfiguracaoPrograma reads and the command rewrites.
    QString ini() const { return ambiente->arquivo(QStringLiteral("rm4718.ini")); }
    // The book as start-up leaves it from the settings file.
    void inicia(const QStringList &linhas);
};

// Every test starts from a new environment, platform and book, so settings files, queued dialog
// answers and book fields never carry over from one test to the next.
void TestTemplateChoice::init()
{
    ambiente = std::make_unique<AmbienteTeste>();
    plataforma = std::make_unique<PlataformaRoteirizada>();
    c = std::make_unique<TCaderneta>(*plataforma);
}

// Releases the book before the platform it was built on, and both before the environment whose
// folder holds the test's files.
void TestTemplateChoice::cleanup()
{
    c.reset();
    plataforma.reset();
    ambiente.reset();
}

// The lines map in order to company, levelling template and sections template, so {"Topografia",
// "", "/m/s.rtm"} leaves the book's levelling path empty and its sections path /m/s.rtm.
void TestTemplateChoice::inicia(const QStringList &linhas)
{
    ambiente->escreve(QStringLiteral("rm4718.ini"), linhas);
    const ConfiguracaoPrograma config = LeConfiguracaoPrograma();
    c->Empresa = config.empresa;
    c->ModeloNivelamento = config.modeloNivelamento;
    c->ModeloSecoes = config.modeloSecoes;
}

void TestTemplateChoice::abreComOsCaminhosDoLivro()
{
    inicia({"Topografia", "/modelos/nivel.rtm", "/modelos/secoes.rtm"});
    QString edit1, edit2, titulo;
    // The callback records what the dialog shows on opening and then leaves with Button2 without
    // changing anything.
    plataforma->AoMostrar<TForm3>([&](TForm3 &f) {
        edit1 = f.Edit1.text;
        edit2 = f.Edit2.text;
        titulo = f.Caption;
        f.Button2Click();
        return 0;
    });
    // The callback above runs while the command shows the dialog, so the captured texts are filled
    // in before the comparisons below.
    identificarrelatrios1click(*c);
    QCOMPARE(edit1, QStringLiteral("/modelos/nivel.rtm"));
    QCOMPARE(edit2, QStringLiteral("/modelos/secoes.rtm"));
    QCOMPARE(titulo, QStringLiteral("Identificação dos Modelos de Relatórios"));
}

void TestTemplateChoice::localizarECancelarValeSoNestaExecucao_data()
{
    // Cancelar and the close box leave the dialog the same way.
    QTest::addColumn<bool>("botao");
    QTest::newRow("Cancelar") << true;
    QTest::newRow("caixa de fechar") << false;
}

void TestTemplateChoice::localizarECancelarValeSoNestaExecucao()
{
    QFETCH(bool, botao);
    inicia({"Topografia", "/modelos/antigo.rtm", ""});
    // Raw bytes before the command, so the comparison below detects any rewrite of the file, even
    // one that keeps the same paths.
    const QByteArray antes = LeBytesArquivo(ini());
    // A template of the levelling report with a title of its own.
    Relatorio r;
    r.DefineLayout(LayoutEmbutido(QStringLiteral("levelling_report.rtm")));
    // Changing the title label makes a report printed from this template distinguishable from one
    // printed from the embedded layout.
    r.Layout().Procura(QStringLiteral("ppLabel2"))->texto = QStringLiteral("NIVELAMENTO DO CLIENTE");
    const QString novo = ambiente->arquivo(QStringLiteral("cliente.rtm"));
    SalvaModelo(r.Layout(), novo);

    // This is the answer the open dialog gives when BitBtn1 asks for the levelling template, and
    // the empty queue checked below shows it was used.
    plataforma->arquivosAbrir = {novo};
    plataforma->AoMostrar<TForm3>([&](TForm3 &f) {
        f.BitBtn1Click();
        // Without Button2 the callback simply returns; this is the row that leaves the dialog by
        // its close box.
        if (botao)
            f.Button2Click();
        return 0;
    });
    identificarrelatrios1click(*c);
    QVERIFY(plataforma->arquivosAbrir.isEmpty());
    // The located path reaches the book even though the dialog was not confirmed, while the
    // sections path stays as loaded and the file is untouched.
    QCOMPARE(c->ModeloNivelamento, novo);
    QCOMPARE(c->ModeloSecoes, QString());
    QCOMPARE(LeBytesArquivo(ini()), antes);

    // The next preview of a levelling book prints with the new template...
    c->NovoNivelamento();
    QString titulo;
    // The print callback reads the title from the layout of the report that the preview request
    // carries.
    plataforma->AoMostrar<ImpressaoRelatorio>([&](ImpressaoRelatorio &pedido) {
        titulo = pedido.relatorio.Layout().Procura(QStringLiteral("ppLabel2"))->texto;
        return 1;
    });
    imprimir2click(*c);
    QCOMPARE(titulo, QStringLiteral("NIVELAMENTO DO CLIENTE"));
    // ...and after a restart the old one is back.
    QCOMPARE(LeConfiguracaoPrograma().modeloNivelamento, QStringLiteral("/modelos/antigo.rtm"));
}

void TestTemplateChoice::okReescreveOArquivoInteiro_data()
{
    // Each row gives the settings lines before the command, an optional path to locate for the
    // levelling template, and the exact bytes expected in the file after OK.
    QTest::addColumn<QStringList>("antes");
    QTest::addColumn<QString>("localizado");
    QTest::addColumn<QByteArray>("bytes");
    // The file is written with CR LF line ends and each accented letter as a single byte, so a
    // round trip with no change must reproduce these bytes exactly.
    QTest::newRow("sem mudanca") << QStringList{"Topografia São José", "/m/nível.rtm", "/m/seções.rtm"} << QString()
                                 << QByteArray("Topografia S\xe3o Jos\xe9\r\n/m/n\xedvel.rtm\r\n/m/se\xe7\xf5" "es.rtm\r\n");
    // An empty path gives an empty line, so the file keeps its three lines.
    QTest::newRow("caminhos vazios") << QStringList{"Topografia"} << QString()
                                     << QByteArray("Topografia\r\n\r\n\r\n");
    // The empty levelling line is replaced by the located path, while the company and sections
    // lines are written back as read.
    QTest::newRow("localizado") << QStringList{"Topografia", "", "/m/s.rtm"} << QStringLiteral("/m/ação.rtm")
                                << QByteArray("Topografia\r\n/m/a\xe7\xe3o.rtm\r\n/m/s.rtm\r\n");
}

void TestTemplateChoice::okReescreveOArquivoInteiro()
{
    QFETCH(QStringList, antes);
    QFETCH(QString, localizado);
    QFETCH(QByteArray, bytes);
    inicia(antes);
    // Lines the program does not use are not kept.
    QFile extra(ini());
    // The extra line is appended after inicia has already loaded the book, so only a rewrite of
    // the whole file from the book's fields can drop it.
    QVERIFY(extra.open(QIODevice::Append));
    extra.write("linha a mais\r\n");
    extra.close();
    if (!localizado.isEmpty())
        plataforma->arquivosAbrir = {localizado};
    // Set inside the callback right after OK, where a successful write both closes the dialog and
    // marks it accepted.
    bool fechado = false;
    plataforma->AoMostrar<TForm3>([&](TForm3 &f) {
        if (!localizado.isEmpty())
            f.BitBtn1Click();
        f.Button1Click();
        fechado = f.Fechado() && f.Aceito();
        return 1;
    });
    identificarrelatrios1click(*c);
    QVERIFY(fechado);
    QCOMPARE(LeBytesArquivo(ini()), bytes);
    if (!localizado.isEmpty())
        QCOMPARE(c->ModeloNivelamento, localizado);
}

void TestTemplateChoice::okQueNaoGravaDeixaODialogoAberto()
{
    // Both paths start empty, so after the failure the sections path can only have come from the
    // file BitBtn2 located.
    inicia({"Topografia", "", ""});
    // The suite folder is gone: the settings file cannot be written.
    const QString pasta = ambiente->pasta();
    QVERIFY(QDir(pasta).removeRecursively());
    // Answer for the open dialog that BitBtn2 shows when locating the sections template.
    plataforma->arquivosAbrir = {QStringLiteral("/m/secoes.rtm")};
    QString erro;
    bool abertoDepoisDoErro = false;
    plataforma->AoMostrar<TForm3>([&](TForm3 &f) {
        f.BitBtn2Click();
        // The write failure reaches the caller of Button1Click as an ErroEntradaSaida whose
        // message names the settings file.
        try {
            f.Button1Click();
        } catch (const ErroEntradaSaida &e) {
            erro = e.mensagem();
        }
        // A failed write leaves the dialog open, and the test then closes it with Button2.
        abertoDepoisDoErro = !f.Fechado();
        f.Button2Click();
        return 0;
    });
    identificarrelatrios1click(*c);
    QVERIFY2(erro.contains(QStringLiteral("rm4718.ini")), qPrintable(erro));
    QVERIFY(abertoDepoisDoErro);
    // Closed at last, the dialog still hands its paths to the book.
    QCOMPARE(c->ModeloSecoes, QStringLiteral("/m/secoes.rtm"));
    // With its folder gone, the settings file was not created, not even partly.
    QVERIFY(!QFile::exists(ini()));
}

// A book the user keeps under the settings file's name (a link to it, in
// the suite folder) is not replaced by the settings.
void TestTemplateChoice::okNaoGravaSobreOLivro()
{
    inicia({"Topografia", "", ""});
    // The book is a plain file in the suite folder, and the settings file is replaced by a
    // symbolic link to it, so writing the settings under that name would overwrite the book.
    const QString livro = ambiente->arquivo(QStringLiteral("livro.niv"));
    const QByteArray bytesLivro("BF\r\nCliente\r\n");
    GravaBytesArquivo(livro, bytesLivro);
    QVERIFY(QFile::remove(ini()));
    QVERIFY(QFile::link(livro, ini()));
    // The book's own file name is set to the link's target, which is the case the refusal message
    // below reports.
    c->NomeArquivo = livro;
    QString erro;
    plataforma->AoMostrar<TForm3>([&](TForm3 &f) {
        // Caught as the base error type; the message names the settings path, not the book's.
        try {
            f.Button1Click();
        } catch (const Erro &e) {
            erro = e.mensagem();
        }
        f.Button2Click();
        return 0;
    });
    identificarrelatrios1click(*c);
    QCOMPARE(erro, QStringLiteral("O arquivo \"%1\" é o da caderneta aberta e não foi gravado.").arg(ini()));
    // The book's bytes are unchanged after OK, and Button2 then closes the dialog.
    QCOMPARE(LeBytesArquivo(livro), bytesLivro);
}

void TestTemplateChoice::localizarCanceladoNaoMuda()
{
    inicia({"Topografia", "/m/n.rtm", "/m/s.rtm"});
    // Two empty answers: the open dialogs for BitBtn1 and then BitBtn2 are each cancelled, and a
    // cancelled open leaves that path as it was.
    plataforma->arquivosAbrir = {std::nullopt, std::nullopt};
    plataforma->AoMostrar<TForm3>([&](TForm3 &f) {
        f.BitBtn1Click();
        f.BitBtn2Click();
        f.Button2Click();
        return 0;
    });
    identificarrelatrios1click(*c);
    QCOMPARE(c->ModeloNivelamento, QStringLiteral("/m/n.rtm"));
    QCOMPARE(c->ModeloSecoes, QStringLiteral("/m/s.rtm"));
}

void TestTemplateChoice::localizarRecusaCaminhoQueOArquivoNaoGuarda_data()
{
    // Rows give a path the open dialog returns, whether the settings file can keep it, and the
    // language of the error message, where 1 gives Spanish.
    QTest::addColumn<QString>("caminho");
    QTest::addColumn<bool>("aceito");
    QTest::addColumn<int>("idioma");
    // This is the only accepted row, with Portuguese accented letters; other letters, ideographs
    // and each control character are refused.
    QTest::newRow("acentos do portugues") << QStringLiteral("/obras/São Paulo/seção.rtm") << true << 0;
    QTest::newRow("fora do codigo") << QStringLiteral("/obras/Łódź/seção.rtm") << false << 0;
    QTest::newRow("ideogramas, em espanhol") << QStringLiteral("/obras/東京.rtm") << false << 1;
    QTest::newRow("quebra de linha") << QStringLiteral("/obras/a\nb.rtm") << false << 0;
    // The file would keep a blank in place of any other control character.
    QTest::newRow("tabulacao") << QStringLiteral("/obras/a\tb.rtm") << false << 0;
    QTest::newRow("escape, em espanhol") << QStringLiteral("/obras/a\x1b[0m.rtm") << false << 1;
    QTest::newRow("DEL") << QStringLiteral("/obras/a\x7f.rtm") << false << 0;
    QTest::newRow("controle C1") << QStringLiteral("/obras/a\u0081b.rtm") << false << 0;
}

void TestTemplateChoice::localizarRecusaCaminhoQueOArquivoNaoGuarda()
{
    QFETCH(QString, caminho);
    QFETCH(bool, aceito);
    QFETCH(int, idioma);
    inicia({"Topografia", "/m/n.rtm", ""});
    // The language is set on the global dictionary, through which the error message is translated.
    Dicionario::global().DefineIdioma(idioma);
    plataforma->arquivosAbrir = {caminho};
    plataforma->AoMostrar<TForm3>([&](TForm3 &f) {
        f.BitBtn1Click();
        // OK still writes the file, from whatever levelling path the book holds after the locate.
        f.Button1Click();
        return 1;
    });
    identificarrelatrios1click(*c);
    // Error texts the platform showed during the command.
    const QStringList erros = plataforma->textos(QStringLiteral("erro"));
    QCOMPARE(c->ModeloNivelamento, aceito ? caminho : QStringLiteral("/m/n.rtm"));
    // The file's second line, the levelling template, matches the book either way: accepted rows
    // store the new path, and refused rows keep the old one.
    QCOMPARE(LeArquivoTexto(ini()).value(1), c->ModeloNivelamento);
    if (aceito) {
        QVERIFY(erros.isEmpty());
        return;
    }
    // A refusal reports exactly one error, which quotes the path and starts in the language chosen
    // for the row.
    QCOMPARE(erros.size(), 1);
    QVERIFY2(erros[0].contains(caminho), qPrintable(erros[0]));
    QVERIFY2(erros[0].startsWith(idioma == 1 ? QStringLiteral("La ruta") : QStringLiteral("O caminho")),
             qPrintable(erros[0]));
}

QTEST_GUILESS_MAIN(TestTemplateChoice)
#include "tst_template_choice.moc"
