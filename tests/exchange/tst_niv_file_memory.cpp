#include "base/errors.h"
#include "base/text_file.h"
#include "exchange/file_commands.h"
#include "exchange/niv_file.h"
#include "fieldbook/field_book.h"
#include "fieldbook/guarded_call.h"
#include "support/book_builder.h"
#include "support/scripted_platform.h"
#include "support/test_environment.h"

#include <QtTest>

#include <atomic>
#include <cstdlib>
#include <new>

using namespace niv;

// Opening a book when memory runs out. This program's allocator refuses,
// while a limit is set, every single request above it, as the system does
// when it has no room left: the grid of the book being read is the one
// large request, the open book was built before.
namespace {

std::atomic<std::size_t> limiteAlocacao{0};

void *aloca(std::size_t tamanho)
{
    const std::size_t limite = limiteAlocacao.load(std::memory_order_relaxed);
    if (limite != 0 && tamanho > limite)
        throw std::bad_alloc();
    if (void *p = std::malloc(tamanho != 0 ? tamanho : 1))
        return p;
    throw std::bad_alloc();
}

// Sets the limit for its lifetime.
struct SemMemoriaAcimaDe
{
    explicit SemMemoriaAcimaDe(std::size_t limite) { limiteAlocacao = limite; }
    ~SemMemoriaAcimaDe() { limiteAlocacao = 0; }
    SemMemoriaAcimaDe(const SemMemoriaAcimaDe &) = delete;
    SemMemoriaAcimaDe &operator=(const SemMemoriaAcimaDe &) = delete;
};

} // namespace

void *operator new(std::size_t tamanho)
{
    return aloca(tamanho);
}

void *operator new[](std::size_t tamanho)
{
    return aloca(tamanho);
}

void *operator new(std::size_t tamanho, const std::nothrow_t &) noexcept
{
    try {
        return aloca(tamanho);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

void *operator new[](std::size_t tamanho, const std::nothrow_t &) noexcept
{
    try {
        return aloca(tamanho);
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

void operator delete(void *p) noexcept
{
    std::free(p);
}

void operator delete[](void *p) noexcept
{
    std::free(p);
}

void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete[](void *p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete(void *p, const std::nothrow_t &) noexcept
{
    std::free(p);
}

void operator delete[](void *p, const std::nothrow_t &) noexcept
{
    std::free(p);
}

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
