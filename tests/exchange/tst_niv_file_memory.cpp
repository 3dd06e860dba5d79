#include "base/errors.h"
#include "base/text_file.h"
#include "exchange/file_commands.h"
#include "exchange/niv_file.h"
#include "fieldbook/field_book.h"
#include "fieldbook/guarded_call.h"
#include "support/book_builder.h"
#include "support/refused_allocation.h"
#include "support/scripted_platform.h"
#include "support/test_environment.h"

#include <QtTest>

using namespace niv;

// Opening a book when memory runs out: the grid of the book being read is
// the one large request, the open book was built before.
class TestNivFileMemory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void semMemoriaOLivroAbertoFica_data();
    void semMemoriaOLivroAbertoFica();

private:
    std::unique_ptr<AmbienteTeste> ambiente;
    std::unique_ptr<PlataformaRoteirizada> plataforma;
    std::unique_ptr<TCaderneta> c;

    QString caminho(const QString &nome) const { return plataforma->pasta + u'/' + nome; }
};

void TestNivFileMemory::init()
{
    ambiente = std::make_unique<AmbienteTeste>();
    plataforma = std::make_unique<PlataformaRoteirizada>();
    c = std::make_unique<TCaderneta>(*plataforma);
    c->NovoNivelamento();
}

void TestNivFileMemory::cleanup()
{
    limiteAlocacao = 0;
    c.reset();
    plataforma.reset();
    ambiente.reset();
}

void TestNivFileMemory::semMemoriaOLivroAbertoFica_data()
{
    QTest::addColumn<bool>("pelaAbertura");
    QTest::newRow("LeArquivo") << false;
    QTest::newRow("Abrir") << true;
}

// The open book, with unsaved changes, its name and caption, stays when the
// book being opened finds no memory for its rows; with memory it opens.
void TestNivFileMemory::semMemoriaOLivroAbertoFica()
{
    QFETCH(bool, pelaAbertura);
    EscreveExemploReVante(*c);
    c->NomeArquivo = caminho(QStringLiteral("livro.niv"));
    GravaArquivo(*c);
    c->od1.fileName = c->NomeArquivo;
    LeArquivo(*c);
    c->edit1.text = QStringLiteral("alterado");
    c->Salvo = false;
    const QStringList antes = LinhasDoLivro(*c);
    const QString titulo = c->Caption;

    // 4,000 rows: a grid of more than a megabyte.
    QByteArray bytes = "BF\r\nc\r\no\r\nt\r\n\r\n\r\n\r\nFALSE FALSE FALSE 20.00                   FALSE \r\n\r\n";
    bytes += QByteArray("VANTE      P").leftJustified(167, ' ').append("\r\n").repeated(4000);
    bytes += QByteArray(167, ' ') + "\r\n";
    const QString grande = caminho(QStringLiteral("grande.niv"));
    GravaBytesArquivo(grande, bytes);
    const QString mensagem = "Não há memória para abrir o arquivo \"" + grande
                             + "\": ele não foi aberto, e o livro aberto continua como estava.";
    {
        SemMemoriaAcimaDe limite(1024 * 1024);
        if (pelaAbertura) {
            // The changes are not saved: the open book is all that holds them.
            plataforma->respostas.append(Plataforma::Resposta::Nao);
            plataforma->arquivosAbrir = {grande};
            ExecutaEvento(*plataforma, [this] { abrir1click(*c); });
        } else {
            c->od1.fileName = grande;
            try {
                LeArquivo(*c);
                QFAIL("the book opened without memory for its rows");
            } catch (const ErroEntradaSaida &e) {
                QCOMPARE(e.mensagem(), mensagem);
            }
        }
    }
    if (pelaAbertura)
        QCOMPARE(plataforma->errosAplicacao(), QStringList{mensagem});
    QCOMPARE(LinhasDoLivro(*c), antes);
    QCOMPARE(c->NomeArquivo, caminho(QStringLiteral("livro.niv")));
    QCOMPARE(c->Caption, titulo);
    QVERIFY(!c->Salvo);

    c->od1.fileName = grande;
    LeArquivo(*c);
    QCOMPARE(c->sg1.RowCount(), 4001);
    QCOMPARE(c->NomeArquivo, grande);
}

QTEST_GUILESS_MAIN(TestNivFileMemory)
#include "tst_niv_file_memory.moc"
