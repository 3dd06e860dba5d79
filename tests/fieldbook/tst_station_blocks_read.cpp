/*
 * Checks UneBlocosLidos and AvisosBlocosUnidos. UneBlocosLidos rewrites a read cross-section grid
 * in place so that each station has one block. AvisosBlocosUnidos turns the BlocosUnidos result
 * into messages for the user. Test rows are written as short strings; linhas turns them into grid
 * rows and textos turns the rows back. Each data row of unirBlocos_data therefore gives the grid
 * before and after the join, the stations found repeated and the count of rows that had no
 * station. unirBlocos also checks that the title row stays and that the vector's buffer is not
 * replaced.
 */
#include "base/dictionary.h"
#include "fieldbook/field_book.h"
#include "fieldbook/station_blocks_read.h"
#include "support/test_environment.h"

#include <QtTest>

using namespace niv;

// The blocks of a cross-section book read from a file made one per station:
// a station's later blocks joined to its first, rows above the first
// station made a station of their own, and a well-formed book left alone.
class TestStationBlocksRead : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void unirBlocos_data();
    void unirBlocos();
    void avisos();

private:
    // Made fresh by init and dropped by cleanup, so each test function runs in its own
    // environment.
    std::unique_ptr<AmbienteTeste> ambiente;
};

namespace {

// Rows written short: "#name=altitude" is a header (the count left as the
// file gave it, "?"), "name" a section row, "" a row of empty cells.
std::vector<Grade::Linha> linhas(const QStringList &textos)
{
    // Row 0 stands for the grid's title row; the join must leave it as it is, and unirBlocos
    // checks that on its own.
    std::vector<Grade::Linha> saida(1);
    saida.front()[col::Visada] = QStringLiteral("VISADA");
    for (const QString &texto : textos) {
        Grade::Linha linha{};
        if (texto.startsWith(u'#')) {
            // A header without '=' gets an empty altitude, since value(1) gives an empty string
            // when there is no second part: "#20" gives name "20" and altitude "".
            const QStringList partes = texto.mid(1).split(u'=');
            linha[col::Visada] = QStringLiteral("ESTACA");
            linha[col::NomeMira] = partes.value(0);
            linha[col::MiraRe] = partes.value(1);
            // The "?" marks a count the join left alone; textos prints a count only when it
            // differs, so only a header the join wrote shows one, as in "#SEM ESTACA/3".
            linha[col::MiraInterm] = QStringLiteral("?");
        } else if (!texto.isEmpty()) {
            linha[col::Visada] = Traduz(QStringLiteral("SEÇÃO"));
            linha[col::NomeMira] = texto;
            // A second cell derived from the name, so textos can tell whether both cells of a row
            // ended up together after the join.
            linha[col::FioSuperior] = texto + QStringLiteral("-fio");
        }
        // An empty text pushes a row of default cells, which textos reads back as "".
        saida.push_back(linha);
    }
    return saida;
}

// The rows back in that form, with the count of the headers the join made.
QStringList textos(const std::vector<Grade::Linha> &linhas)
{
    QStringList saida;
    // Starts at 1, past the title row.
    for (size_t r = 1; r < linhas.size(); ++r) {
        const Grade::Linha &l = linhas[r];
        if (l[col::Visada] == u"ESTACA") {
            QString texto = u'#' + l[col::NomeMira];
            if (!l[col::MiraRe].isEmpty())
                texto += u'=' + l[col::MiraRe];
            if (l[col::MiraInterm] != u"?")
                texto += u'/' + l[col::MiraInterm];
            saida.append(texto);
        } else {
            // Each cell of a row goes with it.
            if (l[col::FioSuperior] != (l[col::NomeMira].isEmpty() ? QString() : l[col::NomeMira] + QStringLiteral("-fio")))
                saida.append(QStringLiteral("<broken row>"));
            else
                saida.append(l[col::NomeMira]);
        }
    }
    return saida;
}

} // namespace

void TestStationBlocksRead::init()
{
    ambiente = std::make_unique<AmbienteTeste>();
}

void TestStationBlocksRead::cleanup()
{
    ambiente.reset();
}

void TestStationBlocksRead::unirBlocos_data()
{
    // lidas is the book as read, unidas the book after the join, repetidas the stations found in
    // more than one block and soltas the rows found above the first header.
    QTest::addColumn<QStringList>("lidas");
    QTest::addColumn<QStringList>("unidas");
    QTest::addColumn<QStringList>("repetidas");
    QTest::addColumn<int>("soltas");

    const QStringList bemFormado{"#0=1.0", "a", "b", "#10=2.0", "c", "#20"};
    QTest::newRow("well formed") << bemFormado << bemFormado << QStringList{} << 0;
    QTest::newRow("no rows") << QStringList{} << QStringList{} << QStringList{} << 0;
    // The later block of 0 is put after the first block's rows; its header's altitude 9.0 is
    // dropped and the first block's 1.0 kept.
    QTest::newRow("station in two blocks")
        << QStringList{"#0=1.0", "a", "#10", "c", "#0=9.0", "b", "d"}
        << QStringList{"#0=1.0", "a", "b", "d", "#10", "c"} << QStringList{"0"} << 0;
    // B's three blocks and A's two gather at their first blocks in file order; an empty later
    // header such as the second "#A" adds no row but still makes A repeated.
    QTest::newRow("three blocks, two stations")
        << QStringList{"#B", "b1", "#A", "a1", "#B", "b2", "#A", "#B", "b3", "#C"}
        << QStringList{"#B", "b1", "b2", "b3", "#A", "a1", "#C"} << QStringList{"B", "A"} << 0;
    // "# X" reads as the name " X", which matches "X" once trimmed, so its rows join the first
    // block.
    QTest::newRow("names equal once trimmed") << QStringList{"#X", "x1", "# X", "x2"}
                                              << QStringList{"#X", "x1", "x2"} << QStringList{"X"} << 0;
    QTest::newRow("names differing in case") << QStringList{"#a", "1", "#A", "2"} << QStringList{"#a", "1", "#A", "2"}
                                             << QStringList{} << 0;
    // The three rows above "#0", the empty one included, go under a new SEM ESTACA header with
    // count 3 and no altitude.
    QTest::newRow("rows above the first station")
        << QStringList{"s1", "", "s2", "#0", "a"}
        << QStringList{"#SEM ESTACA/3", "s1", "", "s2", "#0", "a"} << QStringList{} << 3;
    QTest::newRow("no station at all") << QStringList{"s1", "s2"} << QStringList{"#SEM ESTACA/2", "s1", "s2"}
                                       << QStringList{} << 2;
    // When every row above the first station is empty, no header is made and no row counts as
    // loose.
    QTest::newRow("empty rows above, left") << QStringList{"", "", "#0", "a"} << QStringList{"", "", "#0", "a"}
                                            << QStringList{} << 0;
    // SEM ESTACA and SEM ESTACA 2 are both taken, so the new header takes the next number, 3.
    QTest::newRow("name taken") << QStringList{"s", "#SEM ESTACA", "x", "#SEM ESTACA 2"}
                                << QStringList{"#SEM ESTACA 3/1", "s", "#SEM ESTACA", "x", "#SEM ESTACA 2"}
                                << QStringList{} << 1;
    // Both cases in one book: the new header counts the empty row and "s" (2), and the second
    // block of 1 joins its first ahead of #2.
    QTest::newRow("both") << QStringList{"", "s", "#1", "a", "#2", "#1", "b"}
                          << QStringList{"#SEM ESTACA/2", "", "s", "#1", "a", "b", "#2"} << QStringList{"1"} << 2;
}

void TestStationBlocksRead::unirBlocos()
{
    QFETCH(QStringList, lidas);
    QFETCH(QStringList, unidas);
    QFETCH(QStringList, repetidas);
    QFETCH(int, soltas);

    std::vector<Grade::Linha> grade = linhas(lidas);
    // The spare row is room for the SEM ESTACA header, the one row that any case adds.
    grade.reserve(grade.size() + 1);
    const Grade::Linha *antes = grade.data();
    const BlocosUnidos unidos = UneBlocosLidos(grade);
    QCOMPARE(textos(grade), unidas);
    QCOMPARE(grade.front()[col::Visada], QStringLiteral("VISADA"));
    QCOMPARE(unidos.repetidas, repetidas);
    QCOMPARE(unidos.linhasSoltas, soltas);
    // Alterou must be true exactly when the rows changed; it is false for "well formed", "no
    // rows", the case pair and "empty rows above, left".
    QCOMPARE(unidos.Alterou(), lidas != unidas);
    // The rows moved in place, in the room given.
    QCOMPARE(grade.data(), antes);
}

// The user is told in the interface language, naming the file and the
// stations; a book of many repeated stations names the first ten.
void TestStationBlocksRead::avisos()
{
    BlocosUnidos unidos;
    // A result with no repeats and no loose rows gives no message at all.
    QVERIFY(AvisosBlocosUnidos(unidos, QStringLiteral("\"a.niv\"")).isEmpty());
    // Twelve repeats, so the first message's list is cut after 9.
    for (int i = 0; i < 12; ++i)
        unidos.repetidas.append(QString::number(i));
    unidos.linhasSoltas = 4;
    // The loose rows' station name comes from the result and is quoted as given.
    unidos.estacaDasSoltas = QStringLiteral("SIN ESTACA");
    Dicionario::global().DefineIdioma(Dicionario::Espanhol);
    QCOMPARE(AvisosBlocosUnidos(unidos, QStringLiteral("\"/obra/a.niv\"")),
             (QStringList{"En el archivo \"/obra/a.niv\", las líneas de cada una de estas estacas estaban en "
                          "más de un bloque y se reunieron en el primero, en el orden del archivo, con la "
                          "altitud en el eje del primer bloque: 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, ….",
                          "En el archivo \"/obra/a.niv\", las líneas antes de la primera línea ESTACA (4) no "
                          "pertenecían a ninguna estaca: ahora son la estaca SIN ESTACA, que se puede "
                          "renombrar o borrar."}));
}

QTEST_GUILESS_MAIN(TestStationBlocksRead)
#include "tst_station_blocks_read.moc"
