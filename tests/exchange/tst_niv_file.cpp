/*
 * Drives the book reader and writer (LeArquivo, GravaArquivo, AtualizaSecoes, CarregaLivro) on a
 * TCaderneta that is built fresh for each test on a scripted platform. The tests compare written
 * bytes with golden files, check the fixed 167-character row layout and the round trip in all
 * three modes, and check how cut, hand-edited, oversized, binary or control-laden files are read,
 * repaired or refused. init creates the environment, the platform and the book in that order, and
 * cleanup destroys them in reverse, because the book is built on the platform. Messages and
 * answers go through the platform, where the tests read them by kind. When an open fails, the open
 * book, its name, its caption and its unsaved state must stay as they were.
 */
#include "base/dictionary.h"
#include "base/errors.h"
#include "base/line_splitter.h"
#include "base/number_text.h"
#include "base/text_file.h"
#include "base/text_helpers.h"
#include "base/text_limits.h"
#include "exchange/file_commands.h"
#include "exchange/niv_file.h"
#include "exchange/section_saving.h"
#include "fieldbook/field_book.h"
#include "fieldbook/guarded_call.h"
#include "support/book_builder.h"
#include "support/golden_file.h"
#include "support/scripted_platform.h"
#include "support/station_fixture.h"
#include "support/test_environment.h"

#include <QtTest>

using namespace niv;

// The ".niv" book file: its exact bytes in each mode, the round trip, and
// what the reader makes of files that were cut, edited or damaged.
//
// The golden files under tests/data/niv/ pin the bytes. After a deliberate
// change of the format, NIV_GRAVA_GOLDEN=1 rewrites them; check the new ones
// by eye before committing.
class TestNivFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void arquivoExato_data();
    void arquivoExato();
    void leArquivoExatoReVante();
    void leArquivoExatoSecoes();
    void contagensErradasNaoPerdemLinhas();
    void contagemQueNaoENumero_data();
    void contagemQueNaoENumero();
    void blocosEstranhosNaoPerdemLinhas();
    void idaEVolta_data();
    void idaEVolta();
    void ultimaLinhaELinhaSemTipo();
    void larguras_data();
    void larguras();
    void camposNumericosComoAConversao_data();
    void camposNumericosComoAConversao();
    void opcoes_data();
    void opcoes();
    void modoPelaLinha1_data();
    void modoPelaLinha1();
    void linhasCurtasEBrancas();
    void arquivoComMenosDeNoveLinhas_data();
    void arquivoComMenosDeNoveLinhas();
    void secoesSemEstaca();
    void arquivoQueNaoAbre();
    void arquivoQueNaoELivro_data();
    void arquivoQueNaoELivro();
    void livroCortadoAbreComAviso_data();
    void livroCortadoAbreComAviso();
    void distribuicaoSemComprimentoAbre();
    void celulaNaoNumericaNaoTocaArquivoAntigo();
    void pastaInexistenteNaoTocaNada();
    void nomeRelativoNaPastaAtual();
    void duzentasMilLinhas();
    void limiteDeLinhas_data();
    void limiteDeLinhas();
    void bytesEstranhosNaoDerrubam();
    void controlesDigitadosNaoEstragamOLivro();
    void livroDeOutroProgramaTrazControles_data();
    void livroDeOutroProgramaTrazControles();
    void estacaComControleDeOutroPrograma();
    void textosNoLimiteVoltamInteiros();

private:
    // All three are recreated by init for each test, so no book state, platform folder or scripted
    // answer carries over from one test to the next.
    std::unique_ptr<AmbienteTeste> ambiente;
    std::unique_ptr<PlataformaRoteirizada> plataforma;
    std::unique_ptr<TCaderneta> c;

    // Every file a test writes or reads goes under the platform's folder. A test that changes
    // plataforma->pasta also changes where caminho points.
    QString caminho(const QString &nome) const { return plataforma->pasta + u'/' + nome; }
    void livroReVante();
    void livroReVanteVanteReEmEspanhol();
    void livroSecoes();
    // Writes the lines as a book file and reads it into the book.
    void leLinhas(const QStringList &linhas);
};

// A row line of 167 blanks with texts placed at their first characters
// (counted from 1).
QString linhaCom(std::initializer_list<std::pair<int, QString>> campos)
{
    QString linha(167, u' ');
    for (const auto &[inicio, texto] : campos)
        linha.replace(inicio - 1, texto.size(), texto);
    return linha;
}

void TestNivFile::init()
{
    ambiente = std::make_unique<AmbienteTeste>();
    plataforma = std::make_unique<PlataformaRoteirizada>();
    c = std::make_unique<TCaderneta>(*plataforma);
    // Each test starts from a new levelling book; tests that need another mode switch to it after
    // this.
    c->NovoNivelamento();
}

void TestNivFile::cleanup()
{
    // The book goes first because it was built on the platform, and the platform before the
    // environment, in reverse order of creation.
    c.reset();
    plataforma.reset();
    ambiente.reset();
}

void TestNivFile::leLinhas(const QStringList &linhas)
{
    GravaArquivoTexto(caminho(QStringLiteral("lido.niv")), linhas);
    // LeArquivo takes the name from the open dialog's fileName, as if the user had picked that
    // file.
    c->od1.fileName = caminho(QStringLiteral("lido.niv"));
    LeArquivo(*c);
}

// Stadia threads, observations, accents, a name and an observation longer
// than their fields, the results as the computation wrote them.
void TestNivFile::livroReVante()
{
    c->edit1.text = QStringLiteral("Prefeitura de São João");
    c->edit2.text = QStringLiteral("Pavimentação — Rua Ñandú");
    c->edit3.text = QStringLiteral("Trecho 1: Açude Velho");
    c->label6.caption = QStringLiteral("Comprimento:   250.00 m.");
    c->label7.caption = QStringLiteral("Erro:   10.00 mm.");
    c->label8.caption = QStringLiteral("Precisão:   20.00 mm raiz de k");
    c->cb1.checked = true;
    c->cb2.checked = true;
    c->cbest.checked = true;
    c->edit4.text = QStringLiteral("500.51");
    // Each row gives the kind, the name, the back, intermediate and forward readings, the partial
    // distance, the progressive and the height. Empty strings leave a cell blank, and trailing
    // cells may be left out.
    EscreveLinhas(*c, {
                          {"INÍCIO", "RN-1", "", "", "", "", "0.00", "500.00000"},
                          {"RÉ", "RN-1", "1.50000", "", "", "50.00"},
                          {"INTERM", "Meio-fio", "", "1.43210", "", "20.00", "20.00", "500.06790"},
                          {"VANTE", "Poço de visita", "", "", "1.20000", "50.00", "100.00", "500.30000"},
                          {"RÉ", "Poço de visita", "1.30000", "", "", "75.00"},
                          {"VANTE", "Ponte São Francisco", "", "", "1.10000", "75.00", "250.00", "500.50000"},
                      });
    Grade &g = c->sg1;
    // Grid rows count from 1, because row 0 is the header row; row 1 here is the INÍCIO row.
    g.SetCells(col::Correcao, 1, QStringLiteral("0.00000"));
    g.SetCells(col::AltCorrigida, 1, QStringLiteral("500.00000"));
    g.SetCells(col::Observacoes, 1, QStringLiteral("Marco de concreto"));
    g.SetCells(col::FioSuperior, 2, QStringLiteral("1.75000"));
    g.SetCells(col::FioInferior, 2, QStringLiteral("1.25000"));
    g.SetCells(col::Observacoes, 3, QStringLiteral("lado esquerdo"));
    g.SetCells(col::FioSuperior, 3, QStringLiteral("1.53210"));
    g.SetCells(col::FioInferior, 3, QStringLiteral("1.33210"));
    g.SetCells(col::Correcao, 4, QStringLiteral("0.00400"));
    g.SetCells(col::AltCorrigida, 4, QStringLiteral("500.30400"));
    g.SetCells(col::FioSuperior, 4, QStringLiteral("1.45000"));
    g.SetCells(col::FioInferior, 4, QStringLiteral("0.95000"));
    g.SetCells(col::Correcao, 6, QStringLiteral("0.01000"));
    g.SetCells(col::AltCorrigida, 6, QStringLiteral("500.51000"));
    // Longer than the observation field, so that reading it back shows the cut to 30 characters.
    g.SetCells(col::Observacoes, 6,
               QStringLiteral("Observação muito longa que passa de trinta caracteres"));
}

// Written under the Spanish interface: the grid shows "ATRÁS" and the file
// holds "RÉ". Also a row without a kind, a name typed with a leading blank
// and values wider than their fields.
void TestNivFile::livroReVanteVanteReEmEspanhol()
{
    Dicionario::global().DefineIdioma(Dicionario::Espanhol);
    c->NovoNivelamento();
    // The mode is set after NovoNivelamento, which would otherwise put the book back in its
    // starting mode.
    c->SetItemIndex(ReVanteVanteRe);
    c->edit1.text = QStringLiteral("Cliente");
    c->edit10.text = QStringLiteral("12.5");
    c->label6.caption = QStringLiteral("Longitud: 120.00 m.");
    // The start height has more decimals than the field holds, and the forward height is below
    // -1000, to pin how values wider than their fields are written.
    EscreveLinhas(*c, {
                          {"INÍCIO", "A", "", "", "", "", "0.00", "12345.678901"},
                          {"RÉ", "A", "1.00000", "", "", "30.00"},
                          {"VANTE", "B", "", "", "2.00000", "30.00", "30.00", "-1234.56789"},
                          {"", "sem tipo", "1.00000"},
                          {"VANTE2", " B", "", "", "2.10000", "30.00"},
                          {"RÉ2", "B", "1.10000", "", "", "30.00"},
                      });
}

void TestNivFile::livroSecoes()
{
    // In cross-section mode, rows are grouped by station: one station is loaded in sg2 and the
    // others are kept as blocks in sg1.
    c->SetItemIndex(SecoesTransversais);
    c->edit1.text = QStringLiteral("DNIT");
    c->edit2.text = QStringLiteral("BR-101 Duplicação");
    c->cbest.checked = true;
    c->cbest2.checked = true;
    // The second name is longer than the 15-character name field, and "0" sorts first, so it is
    // the station loaded after reading.
    const QStringList nomes{"1+10.5", "Estação Çá Longa Demais", "0"};
    for (int i = 0; i < nomes.size(); ++i) {
        // Typing the name and leaving the list makes it the current station before its section is
        // filled.
        c->lista.text = nomes[i];
        c->listaexit();
        // The third argument gives each station its own axis height: 100.25000, 101.25000 and
        // 102.25000 for i = 0, 1 and 2.
        PreencheSecao(*c, nomes[i], QStringLiteral("10%1.25000").arg(i));
    }
}

void TestNivFile::arquivoExato_data()
{
    QTest::addColumn<int>("modo");
    QTest::addColumn<QString>("golden");
    QTest::newRow("Ré-Vante") << int(ReVante) << "re_vante.niv";
    QTest::newRow("Ré-Vante-Vante-Ré, Spanish") << int(ReVanteVanteRe) << "re_vante_vante_re.niv";
    QTest::newRow("cross-sections") << int(SecoesTransversais) << "secoes.niv";
}

// Each row builds one book and saves it the way its mode is saved: cross-sections through
// AtualizaSecoes and the others through GravaArquivo. It then compares the bytes with the golden
// file and checks the layout again without relying on them.
void TestNivFile::arquivoExato()
{
    QFETCH(int, modo);
    QFETCH(QString, golden);

    if (modo == ReVante)
        livroReVante();
    else if (modo == ReVanteVanteRe)
        livroReVanteVanteReEmEspanhol();
    else
        livroSecoes();
    c->NomeArquivo = caminho(golden);
    if (modo == SecoesTransversais)
        AtualizaSecoes(*c);
    else
        GravaArquivo(*c);
    QFile escrito(c->NomeArquivo);
    QVERIFY(escrito.open(QIODevice::ReadOnly));
    const QByteArray bytes = escrito.readAll();
    NIV_COMPARA_GOLDEN(bytes, QStringLiteral("niv/") + golden);

    // The layout, checked apart from the pinned bytes.
    const QStringList texto = SeparaLinhas(DecodificaWindows1252(bytes));
    QVERIFY(bytes.endsWith("\r\n"));
    // Every line ends in CR LF, the last one included, so the CR LF count equals the line count.
    QCOMPARE(bytes.count("\r\n"), texto.size());
    // The options line (index 7) is 46 characters wide.
    QCOMPARE(texto[7].size(), 46);
    // Row lines start at index 9, after the nine header lines. Each is 167 characters wide with a
    // blank at every column boundary, counted from 1.
    for (qsizetype i = 9; i < texto.size(); ++i) {
        QCOMPARE(texto[i].size(), 167);
        for (int separador : {11, 27, 38, 49, 60, 71, 82, 93, 104, 115, 146, 157})
            QCOMPARE(texto[i][separador - 1], QChar(u' '));
    }
    // The book ends with an all-blank line of 167 characters, the closing line the reader checks
    // for.
    QCOMPARE(texto.last(), QString(167, u' '));
}

void TestNivFile::leArquivoExatoReVante()
{
    c->SetItemIndex(ReVanteVanteRe);
    c->rg1.enabled = true;
    c->od1.fileName = QStringLiteral(NIV_TEST_DATA "/niv/re_vante.niv");
    LeArquivo(*c);

    QCOMPARE(c->ItemIndex(), int(ReVante));
    QVERIFY(!c->rg1.enabled);
    // Right after a read, Salvo is true: the screen matches the file.
    QVERIFY(c->Salvo);
    QCOMPARE(c->NomeArquivo, c->od1.fileName);
    QCOMPARE(c->Caption, "Nivelamento Geométrico - " + c->od1.fileName);
    QCOMPARE(c->edit1.text, QStringLiteral("Prefeitura de São João"));
    QCOMPARE(c->edit2.text, QStringLiteral("Pavimentação — Rua Ñandú"));
    QCOMPARE(c->edit3.text, QStringLiteral("Trecho 1: Açude Velho"));
    QVERIFY(c->cb1.checked && c->cb2.checked && !c->cb3.checked && c->cbest.checked);
    QVERIFY(c->edit4.enabled);
    QVERIFY(!c->edit10.enabled);
    // edit10 keeps its interval text although cb3 is off and the box is disabled.
    QCOMPARE(c->edit10.text, QStringLiteral("20.00"));
    QCOMPARE(c->edit4.text, QStringLiteral("500.51"));
    // Seven rows: the header row plus the six rows written.
    QCOMPARE(c->sg1.RowCount(), 7);

    const Grade &g = c->sg1;
    QCOMPARE(g.Cells(col::Visada, 3), Traduz(QStringLiteral("INTERM")));
    QCOMPARE(g.Cells(col::NomeMira, 4), QStringLiteral("Poço de visita"));
    // Names come back cut to 15 characters and observations to 30.
    QCOMPARE(g.Cells(col::NomeMira, 6), QStringLiteral("Ponte São Franc"));
    QCOMPARE(g.Cells(col::Observacoes, 6), QStringLiteral("Observação muito longa que pas"));
    QCOMPARE(g.Cells(col::Observacoes, 1), QStringLiteral("Marco de concreto"));
    QCOMPARE(g.Cells(col::MiraInterm, 3), QStringLiteral("1.43210"));
    QCOMPARE(g.Cells(col::FioSuperior, 3), QStringLiteral("1.53210"));
    QCOMPARE(g.Cells(col::FioInferior, 4), QStringLiteral("0.95000"));
    QCOMPARE(g.Cells(col::DistParcial, 5), QStringLiteral("75.00"));
    // The computation ran on what was read.
    QCOMPARE(g.Cells(col::Altitude, 6), QStringLiteral("500.50000"));
    QCOMPARE(c->label6.caption, QStringLiteral("Comprimento:   250.00 m."));
}

void TestNivFile::leArquivoExatoSecoes()
{
    c->od1.fileName = QStringLiteral(NIV_TEST_DATA "/niv/secoes.niv");
    LeArquivo(*c);

    QCOMPARE(c->ItemIndex(), int(SecoesTransversais));
    QVERIFY(c->sg2.visible);
    QVERIFY(!c->sg1.visible);
    QCOMPARE(c->edit2.text, QStringLiteral("BR-101 Duplicação"));
    QVERIFY(c->cbest.checked);
    // The results as read: the computation does not touch them in this mode.
    QCOMPARE(c->label6.caption, QStringLiteral("Comprimento:"));
    // The long name came back cut; the first of the sorted list is loaded,
    // its count read back from "4.00000".
    QCOMPARE(c->lista.items, (QStringList{"0", "1+10.5", "Estação Çá Long"}));
    QCOMPARE(c->lista.text, QStringLiteral("0"));
    QCOMPARE(c->EstacaAtual, QStringLiteral("0"));
    QCOMPARE(c->edit6.text, QStringLiteral("102.25000"));
    // A fresh book filled for station "0" gives the rows that station should hold; they are
    // compared cell by cell.
    TCaderneta referencia(*plataforma);
    referencia.NovoNivelamento();
    PreencheSecao(referencia, QStringLiteral("0"));
    QCOMPARE(LinhasSecao(*c), LinhasSecao(referencia));
    // The stations that are not loaded remain in sg1 as blocks, in list order, with the loaded one
    // taken out.
    QCOMPARE(Blocos(c->sg1), (QStringList{"1+10.5", "Estação Çá Long"}));
    // Row 1 is the header of the first stored block, whose intermediate-reading column holds its
    // row count.
    QCOMPARE(c->sg1.Cells(col::MiraInterm, 1), QStringLiteral("4.00000"));

    c->lista.text = QStringLiteral("Estação Çá Long");
    c->listaclick();
    // The grid header plus the station's rows, with the station's own name in the first row.
    QCOMPARE(c->sg2.RowCount(), 5);
    QCOMPARE(c->sg2.Cells(col::PontoDesc, 1), QStringLiteral("Estação Çá Long"));
    QCOMPARE(c->edit6.text, QStringLiteral("101.25000"));
}

// A book edited by hand whose station headers count fewer rows than stand
// under them (0 and 20) or more (10): every row stays with the station it
// stands under, in the section grid, and Salvar writes them all back with
// the counts made true.
void TestNivFile::contagensErradasNaoPerdemLinhas()
{
    const QString original = QStringLiteral(NIV_TEST_DATA "/niv/contagens_erradas.niv");
    const QString arquivo = caminho(QStringLiteral("contagens.niv"));
    // The copy is set to owner read and write, so the save at the end can replace it.
    QVERIFY(QFile::copy(original, arquivo));
    QVERIFY(QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner));
    c->od1.fileName = arquivo;
    LeArquivo(*c);

    QCOMPARE(c->lista.items, (QStringList{"0", "10", "20"}));
    QCOMPARE(c->EstacaAtual, QStringLiteral("0"));
    // Station 0 gets the header row plus the five rows under it in the file, whatever its header
    // says.
    QCOMPARE(c->sg2.RowCount(), 6);
    QCOMPARE(c->sg2.Cells(col::PontoDesc, 5), QStringLiteral("0-e"));
    QCOMPARE(c->sg2.Cells(col::AltitudeSecao, 5), QStringLiteral("100.10000"));
    // The other two stations wait in sg1 as blocks.
    QCOMPARE(Blocos(c->sg1), (QStringList{"10", "20"}));
    c->lista.text = QStringLiteral("20");
    c->listaclick();
    QCOMPARE(c->sg2.RowCount(), 5);
    QCOMPARE(c->sg2.Cells(col::PontoDesc, 4), QStringLiteral("20-d"));

    // Closing writes the book back to the same file, and no application error may come up on the
    // way.
    fechar1click(*c);
    QVERIFY(plataforma->errosAplicacao().isEmpty());
    // The file as it was, but for the three counts.
    QStringList esperado = LeArquivoTexto(original);
    const QList<std::pair<int, QString>> contagens{{9, "5.00000"}, {15, "3.00000"}, {19, "4.00000"}};
    for (const auto &[linha, contagem] : contagens) {
        QVERIFY(esperado[linha].startsWith(QStringLiteral("ESTACA ")));
        // The count field starts at character 39 and is 10 wide. The counts of stations 0, 10 and
        // 20 become 5, 3 and 4, the rows each really holds.
        esperado[linha].replace(38, 10, contagem.leftJustified(10));
    }
    QCOMPARE(LeArquivoTexto(arquivo), esperado);
    // Station 20 is back in the section grid, whole.
    QCOMPARE(c->EstacaAtual, QStringLiteral("20"));
    QCOMPARE(c->sg2.RowCount(), 5);
}

// A count that is not a number is as wrong as any other: the station has
// the rows up to the next header, the book opens whole in place of the one
// open, and saving writes the true counts.
void TestNivFile::contagemQueNaoENumero_data()
{
    QTest::addColumn<int>("linha");
    QTest::addColumn<QString>("contagem");
    for (const char *contagem : {"abc", "", "nan", "inf", "2,5", "-"}) {
        QTest::addRow("first station, '%s'", contagem) << 9 << QString::fromLatin1(contagem);
        QTest::addRow("other station, '%s'", contagem) << 15 << QString::fromLatin1(contagem);
    }
}

void TestNivFile::contagemQueNaoENumero()
{
    QFETCH(int, linha);
    QFETCH(QString, contagem);
    const QString arquivo = caminho(QStringLiteral("contagens.niv"));
    CopiaLivroDeTeste(QStringLiteral("contagens_erradas.niv"), arquivo, linha, contagem);
    // The book open before, with changes the user chose not to save.
    livroReVante();
    c->NomeArquivo = caminho(QStringLiteral("anterior.niv"));
    c->Salvo = false;
    // The scripted platform answers No when asked to save the old book and hands this file to the
    // open dialog, so abrir1click drops the edits and opens the file.
    plataforma->respostas = {Plataforma::Resposta::Nao};
    plataforma->arquivosAbrir = {arquivo};
    // Errors the handler raises are collected by the platform, and errosAplicacao must stay empty.
    ExecutaEvento(*plataforma, [this] { abrir1click(*c); });
    QCOMPARE(plataforma->errosAplicacao(), QStringList());

    QCOMPARE(c->NomeArquivo, arquivo);
    QCOMPARE(c->Caption, QStringLiteral("Nivelamento Geométrico - ") + arquivo);
    QVERIFY(c->Salvo);
    QCOMPARE(c->lista.items, (QStringList{"0", "10", "20"}));
    QCOMPARE(c->EstacaAtual, QStringLiteral("0"));
    QCOMPARE(c->sg2.RowCount(), 6);
    QCOMPARE(c->sg2.Cells(col::PontoDesc, 5), QStringLiteral("0-e"));
    c->lista.text = QStringLiteral("10");
    c->listaclick();
    // Station 10 gets the header row plus its three rows, despite the bad count on another
    // station.
    QCOMPARE(c->sg2.RowCount(), 4);
    QCOMPARE(c->sg2.Cells(col::PontoDesc, 3), QStringLiteral("10-c"));

    ExecutaEvento(*plataforma, [this] { fechar1click(*c); });
    QCOMPARE(plataforma->errosAplicacao(), QStringList());
    QVERIFY(c->Salvo);
    // As in contagensErradasNaoPerdemLinhas, the only bytes that change are the three counts, now
    // 5, 3 and 4.
    QStringList esperado = LeArquivoTexto(QStringLiteral(NIV_TEST_DATA "/niv/contagens_erradas.niv"));
    for (const auto &[l, certa] : QList<std::pair<int, QString>>{{9, "5.00000"}, {15, "3.00000"}, {19, "4.00000"}})
        esperado[l].replace(38, 10, certa.leftJustified(10));
    QCOMPARE(LeArquivoTexto(arquivo), esperado);
}

// A book edited by hand with a section row above its first station and
// station 0 in two blocks: the rows of 0 are joined in file order, the
// loose row is a station of its own, the user is told, and the book saved
// holds every row.
void TestNivFile::blocosEstranhosNaoPerdemLinhas()
{
    const QString arquivo = caminho(QStringLiteral("repetidas.niv"));
    AbreLivroDeTeste(*c, QStringLiteral("estacas_repetidas.niv"), arquivo);
    const QStringList original = LeArquivoTexto(QStringLiteral(NIV_TEST_DATA "/niv/estacas_repetidas.niv"));

    // The loose row becomes the station "SEM ESTACA", listed after the stations the file names.
    QCOMPARE(c->lista.items, (QStringList{"0", "10", "SEM ESTACA"}));
    QCOMPARE(c->EstacaAtual, QStringLiteral("0"));
    QStringList pontos;
    for (const Grade::Linha &l : LinhasSecao(*c))
        pontos.append(l[col::PontoDesc]);
    QCOMPARE(pontos, (QStringList{"0-a", "0-b", "0-c", "0-d", "0-e", "0-f"}));
    QCOMPARE(c->edit6.text, QStringLiteral("102.25000"));
    QCOMPARE(c->sg2.Cells(col::FioSuperior, 6), QStringLiteral("1.70000"));
    // Messages quote the file name in double quotes.
    const QString nome = u'"' + arquivo + u'"';
    QCOMPARE(plataforma->textos(QStringLiteral("informacao")),
             (QStringList{"No arquivo " + nome + ", as linhas de cada uma destas estacas estavam em mais de "
                          "um bloco e foram reunidas no primeiro, na ordem do arquivo, com a altitude no eixo "
                          "do primeiro bloco: 0.",
                          "No arquivo " + nome + ", as linhas antes da primeira linha ESTACA (1) não pertenciam "
                          "a nenhuma estaca: agora elas são a estaca SEM ESTACA, que pode ser renomeada ou "
                          "apagada."}));
    c->lista.text = QStringLiteral("SEM ESTACA");
    c->listaexit();
    QCOMPARE(c->sg2.RowCount(), 2);
    QCOMPARE(c->sg2.Cells(col::PontoDesc, 1), QStringLiteral("solta"));
    QCOMPARE(c->sg2.Cells(col::AltitudeSecao, 1), QStringLiteral("100.15000"));

    fechar1click(*c);
    QCOMPARE(plataforma->errosAplicacao(), QStringList());
    // The header written for the loose row's station: the kind at character 1, the name at 12, and
    // a count of 1 at 39, in an otherwise blank 167-character line.
    QString cabecalhoSoltas = QString(167, u' ');
    cabecalhoSoltas.replace(0, 6, QStringLiteral("ESTACA"));
    cabecalhoSoltas.replace(11, 10, QStringLiteral("SEM ESTACA"));
    cabecalhoSoltas.replace(38, 7, QStringLiteral("1.00000"));
    // Station 0's header from the first block, with its count raised to 6 for the rows of both
    // blocks.
    QString cabecalho0 = original[10];
    cabecalho0.replace(38, 7, QStringLiteral("6.00000"));
    const QStringList esperado = original.mid(0, 9) + QStringList{cabecalho0} + original.mid(11, 3)
                                 + original.mid(18, 3) + original.mid(14, 3)
                                 + QStringList{cabecalhoSoltas, original[9], original.last()};
    QCOMPARE(LeArquivoTexto(arquivo), esperado);
}

// Line breaks pasted into the header fields or a cell, and control
// characters brought in by a download or the clipboard: the book is still
// written line for line, and opens again.
void TestNivFile::controlesDigitadosNaoEstragamOLivro()
{
    c->NomeArquivo = caminho(QStringLiteral("controles.niv"));
    c->edit1.text = QStringLiteral("Cliente\r\nsegunda");
    c->edit2.text = QStringLiteral("Obra\n");
    c->cb1.checked = true;
    c->edit4.text = QStringLiteral("500.51");
    EscreveExemploReVante(*c);
    // The name gets a control character and the observation gets CR LF plus two more control
    // characters.
    c->sg1.SetCells(col::NomeMira, 3, QStringLiteral("B\x13"));
    c->sg1.SetCells(col::Observacoes, 3, QStringLiteral("marco\r\nnovo\x01\x7f"));
    c->Calcula();
    GravaArquivo(*c);

    const QByteArray bytes = LeBytesArquivo(c->NomeArquivo);
    QVERIFY(ConfereLivro(bytes, c->NomeArquivo));
    // Nine header lines plus one line per grid row. The header row stands in for the closing line,
    // so each text that held line breaks still took exactly one line.
    QCOMPARE(bytes.count("\r\n"), 9 + c->sg1.RowCount());

    c->od1.fileName = c->NomeArquivo;
    LeArquivo(*c);
    // CR and LF each became a blank, and the other control characters were dropped.
    QCOMPARE(c->edit1.text, QStringLiteral("Cliente  segunda"));
    QCOMPARE(c->edit2.text, QStringLiteral("Obra "));
    QVERIFY(c->cb1.checked);
    QCOMPARE(c->edit4.text, QStringLiteral("500.51"));
    QCOMPARE(c->sg1.RowCount(), 6);
    QCOMPARE(c->sg1.Cells(col::NomeMira, 3), QStringLiteral("B"));
    QCOMPARE(c->sg1.Cells(col::Observacoes, 3), QStringLiteral("marco  novo"));
    // The corrected height on the last row is still there, so the distribution ran on the book
    // that was read back.
    QCOMPARE(c->sg1.Cells(col::AltCorrigida, 5), QStringLiteral("500.51000"));
}

void TestNivFile::idaEVolta_data()
{
    QTest::addColumn<int>("modo");
    QTest::newRow("Ré-Vante") << int(ReVante);
    QTest::newRow("Ré-Vante-Vante-Ré") << int(ReVanteVanteRe);
    QTest::newRow("cross-sections") << int(SecoesTransversais);
}

void TestNivFile::idaEVolta()
{
    QFETCH(int, modo);
    const QString arquivo = caminho(QStringLiteral("ida e volta.niv"));
    c->NomeArquivo = arquivo;
    c->SetItemIndex(modo);
    c->edit1.text = QStringLiteral("Cliente ç");
    c->edit2.text = QStringLiteral("  Obra com brancos  ");
    c->edit3.text = QStringLiteral("Trecho 3");
    c->cbest.checked = true;
    // The interval is enabled only together with cb3, which only the Ré-Vante row checks, so both
    // states of edit10 make the trip.
    c->edit10.text = QStringLiteral("25.0");
    c->cb3.checked = modo == ReVante;
    c->edit10.enabled = c->cb3.checked;

    if (modo == SecoesTransversais) {
        // Mixed case and digit names, to show the order the reader gives the list.
        const QStringList nomes{"B", "a", "A", "10", "2"};
        for (int i = 0; i < nomes.size(); ++i) {
            c->lista.text = nomes[i];
            c->listaexit();
            PreencheSecao(*c, nomes[i], QStringLiteral("20%1.00000").arg(i));
        }
        AtualizaSecoes(*c);
    } else {
        // The fourth row depends on the mode: an intermediate reading in Ré-Vante, a second
        // forward reading otherwise.
        EscreveLinhas(*c, {
                              {"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                              {"RÉ", "A", "1.50000", "", "", "50.00"},
                              {"VANTE", "B", "", "", "1.20000", "50.00"},
                              {modo == ReVante ? "INTERM" : "VANTE2", "C", "", modo == ReVante ? "0.90000" : "", modo == ReVante ? "" : "1.25000", "10.00"},
                              {"RÉ", "B", "1.30000", "", "", "75.00"},
                              {"VANTE", "D", "", "", "1.10000", "75.00"},
                          });
        c->sg1.SetCells(col::FioSuperior, 2, QStringLiteral("1.75000"));
        c->sg1.SetCells(col::FioInferior, 2, QStringLiteral("1.25000"));
        c->sg1.SetCells(col::Observacoes, 3, QStringLiteral("obs é"));
        c->Calcula();
        GravaArquivo(*c);
    }

    TCaderneta lido(*plataforma);
    lido.NovoNivelamento();
    lido.od1.fileName = arquivo;
    LeArquivo(lido);

    QCOMPARE(lido.ItemIndex(), modo);
    // Every header field must come back unchanged, the blanks around edit2's text included.
    for (auto [a, b] : {std::pair{&c->edit1, &lido.edit1}, {&c->edit2, &lido.edit2},
                        {&c->edit3, &lido.edit3}, {&c->edit4, &lido.edit4},
                        {&c->edit10, &lido.edit10}})
        QCOMPARE(b->text, a->text);
    QCOMPARE(lido.label6.caption, c->label6.caption);
    QCOMPARE(lido.label7.caption, c->label7.caption);
    QCOMPARE(lido.label8.caption, c->label8.caption);
    QCOMPARE(lido.cb1.checked, c->cb1.checked);
    QCOMPARE(lido.cb2.checked, c->cb2.checked);
    QCOMPARE(lido.cb3.checked, c->cb3.checked);
    QCOMPARE(lido.cbest.checked, c->cbest.checked);
    QCOMPARE(lido.edit10.enabled, c->edit10.enabled);

    if (modo == SecoesTransversais) {
        // The list comes back sorted, not in the order the stations were made: "10" before "2",
        // and "a" before "A" before "B".
        QCOMPARE(lido.lista.items, (QStringList{"10", "2", "a", "A", "B"}));
        for (int i = 0; i < 5; ++i) {
            const QString nome = QStringList{"B", "a", "A", "10", "2"}[i];
            lido.lista.text = nome;
            lido.listaclick();
            TCaderneta referencia(*plataforma);
            referencia.NovoNivelamento();
            PreencheSecao(referencia, nome);
            QCOMPARE(LinhasSecao(lido), LinhasSecao(referencia));
            // The i-th name was given axis height 20i.00000, from 200.00000 for "B" up to
            // 204.00000 for "2".
            QCOMPARE(lido.edit6.text, QStringLiteral("20%1.00000").arg(i));
        }
    } else {
        QCOMPARE(lido.sg1.RowCount(), c->sg1.RowCount());
        // The loop starts at 1 because row 0 is the grid header.
        for (int r = 1; r < c->sg1.RowCount(); ++r)
            QCOMPARE(lido.sg1.LinhaInteira(r), c->sg1.LinhaInteira(r));
    }
}

void TestNivFile::ultimaLinhaELinhaSemTipo()
{
    livroReVante();
    // The inserted row has no kind. It is written, but the reader drops it.
    c->sg1.InsereLinha(3);
    c->sg1.SetCells(col::NomeMira, 3, QStringLiteral("sem tipo"));
    c->sg1.SetCells(col::MiraRe, 3, QStringLiteral("1.00000"));
    c->NomeArquivo = caminho(QStringLiteral("a.niv"));
    GravaArquivo(*c);
    const QStringList primeira = LeArquivoTexto(c->NomeArquivo);
    // Nine header lines, the seven rows including the kindless one, and the closing line.
    QCOMPARE(primeira.size(), 9 + 7 + 1);
    // Index 11 is the third row line. A kindless row starts with ten blanks where the kind goes,
    // then the separator blank, then the name.
    QVERIFY(primeira[9 + 2].startsWith(QString(10, u' ') + QStringLiteral(" sem tipo")));

    // Read back and saved again: the kindless row is gone, and the rows do
    // not grow by the closing line.
    c->od1.fileName = c->NomeArquivo;
    LeArquivo(*c);
    QCOMPARE(c->sg1.RowCount(), 7);
    QCOMPARE(c->sg1.Cells(col::NomeMira, 3), QStringLiteral("Meio-fio"));
    GravaArquivo(*c);
    const QStringList segunda = LeArquivoTexto(c->NomeArquivo);
    // Nine header lines, six rows and the closing line: the kindless row is gone, and the closing
    // line did not come back as a row.
    QCOMPARE(segunda.size(), 9 + 6 + 1);
    QCOMPARE(segunda.last(), QString(167, u' '));
    // Another read and save leaves the file unchanged.
    LeArquivo(*c);
    GravaArquivo(*c);
    QCOMPARE(LeArquivoTexto(c->NomeArquivo), segunda);
}

// What a cell keeps of itself through the file.
void TestNivFile::larguras_data()
{
    QTest::addColumn<int>("coluna");
    QTest::addColumn<QString>("celula");
    QTest::addColumn<QString>("lida");

    QTest::newRow("name cut to 15") << col::NomeMira << "Ponto de referência 12" << "Ponto de referê";
    QTest::newRow("leading blank name") << col::NomeMira << " P1" << "";
    QTest::newRow("observation cut to 30") << col::Observacoes << QString(35, u'x') << QString(30, u'x');
    QTest::newRow("reading formatted") << col::MiraRe << "1.5" << "1.50000";
    QTest::newRow("ten thousand cut") << col::MiraRe << "12345.678901" << "12345.6789";
    QTest::newRow("minus a thousand cut") << col::MiraVante << "-1234.56789" << "-1234.5678";
    QTest::newRow("distance 2 decimals") << col::DistParcial << "12.345" << "12.35";
    QTest::newRow("thread") << col::FioInferior << "0.8" << "0.80000";
    // A leading blank empties the field on reading, for numbers as for names.
    QTest::newRow("leading blank number") << col::FioSuperior << " 1.2" << "";
}

void TestNivFile::larguras()
{
    QFETCH(int, coluna);
    QFETCH(QString, celula);
    QFETCH(QString, lida);

    // In a cross-section book nothing is computed; the row stands in the
    // block of station 1, which stays in sg1 while station 0 opens.
    c->SetItemIndex(SecoesTransversais);
    // Station 0's header is row 1, station 1's is row 2, and the row under test is row 3.
    EscreveLinhas(*c, {{"ESTACA", "0"}, {"ESTACA", "1"}, {"SEÇÃO", "P"}});
    c->sg1.SetCells(coluna, 3, celula);
    // After reading, station 0's header leaves sg1, so the row written at 3 is read at 2.
    leLinhas(LinhasDoLivro(*c));
    QCOMPARE(c->EstacaAtual, QStringLiteral("0"));
    QCOMPARE(c->sg1.Cells(coluna, 2), lida);
}

// Cells already in fixed-point form are copied as they stand; this checks
// that the field is in every case the text the conversion gives.
void TestNivFile::camposNumericosComoAConversao_data()
{
    QTest::addColumn<QString>("celula");
    for (const char *celula :
         {"1.50000", "1.5", "0.00000", "-0.00000", "-0.00001", "01.50000", "1.500000", "1.5000",
          "+1.50000", "1.50000 ", ".50000", "1e2", "0.50", "-12.34", "00.00", "-0.00",
          "123456789.12345", "1234567890.12345", "12345678901.12345", "99999.999995",
          "0.000001", "-1234.56789", "12345.00000"})
        QTest::newRow(celula) << QString::fromLatin1(celula);
}

void TestNivFile::camposNumericosComoAConversao()
{
    QFETCH(QString, celula);
    // A single RÉ row; the same text goes into four numeric columns of row 1.
    EscreveLinhas(*c, {{"RÉ"}});
    const QList<int> colunas{col::MiraRe, col::DistParcial, col::Progressiva, col::FioInferior};
    for (int coluna : colunas)
        c->sg1.SetCells(coluna, 1, celula);
    // Index 9 is the first row line, after the nine header lines.
    const QString linha = LinhasDoLivro(*c).at(9);
    // Readings and threads take five decimals, and distance and progressive two. All four fields
    // are 10 wide and start at characters 28, 61, 72 and 158.
    QCOMPARE(linha.mid(27, 10), FormataCampo(celula, 10, 1, 5));
    QCOMPARE(linha.mid(60, 10), FormataCampo(celula, 10, 1, 2));
    QCOMPARE(linha.mid(71, 10), FormataCampo(celula, 10, 1, 2));
    QCOMPARE(linha.mid(157, 10), FormataCampo(celula, 10, 1, 5));
}

void TestNivFile::opcoes_data()
{
    QTest::addColumn<QString>("linha");
    QTest::addColumn<QList<bool>>("marcadas"); // cb1, cb2, cb3, cbest
    QTest::addColumn<QString>("intervalo");

    // The options line holds cb1, cb2 and cb3 in six-character slots, the interval from character
    // 19, and cbest after it. Only the exact word TRUE checks a box.
    QTest::newRow("all on") << "TRUE  TRUE  TRUE  20.00                 TRUE  "
                            << QList<bool>{true, true, true, true} << "20.00";
    QTest::newRow("all off") << "FALSE FALSE FALSE 7.5                   FALSE "
                             << QList<bool>{false, false, false, false} << "7.5";
    QTest::newRow("lower case") << "true  True  TRUE  20.00                 true  "
                                << QList<bool>{false, false, true, false} << "20.00";
    // An 11-character interval comes back as its first ten characters.
    QTest::newRow("interval of ten") << "FALSE FALSE TRUE  " + QString("12345678901").leftJustified(22) + "TRUE  "
                                     << QList<bool>{false, false, true, true} << "1234567890";
    // An empty interval reads as 20.00.
    QTest::newRow("empty interval") << "TRUE  FALSE FALSE                       TRUE  "
                                    << QList<bool>{true, false, false, true} << "20.00";
    // cbest is still found when its word starts one character early, but not one character late.
    QTest::newRow("word one early") << "FALSE FALSE FALSE 20.00                TRUE   "
                                    << QList<bool>{false, false, false, true} << "20.00";
    QTest::newRow("word one late") << "FALSE FALSE FALSE 20.00                  TRUE "
                                   << QList<bool>{false, false, false, false} << "20.00";
    // A line that holds only the first word checks cb1 alone and leaves the interval at 20.00.
    QTest::newRow("short line") << "TRUE" << QList<bool>{true, false, false, false} << "20.00";
    QTest::newRow("empty line") << "" << QList<bool>{false, false, false, false} << "20.00";
}

void TestNivFile::opcoes()
{
    QFETCH(QString, linha);
    QFETCH(QList<bool>, marcadas);
    QFETCH(QString, intervalo);

    // cbest is checked and applied through its click handler first, so that the rows where the
    // file says FALSE show the file's value replacing the old one.
    c->SetItemIndex(SecoesTransversais);
    // The book open before used three threads.
    c->cbest.checked = true;
    c->cbestclick();
    leLinhas({QStringLiteral("SEÇÃO"), "", "", "", "", "", "", linha, "501.2"});
    QCOMPARE(c->cb1.checked, marcadas[0]);
    QCOMPARE(c->cb2.checked, marcadas[1]);
    QCOMPARE(c->cb3.checked, marcadas[2]);
    QCOMPARE(c->cbest.checked, marcadas[3]);
    QCOMPARE(c->edit10.text, intervalo);
    QCOMPARE(c->edit4.enabled, marcadas[0]);
    QCOMPARE(c->edit10.enabled, marcadas[2]);
    QCOMPARE(c->edit4.text, QStringLiteral("501.2"));
    // Both boxes of the three-thread option show the file's, and the
    // distance columns can be typed exactly when it is off.
    QCOMPARE(c->cbest2.checked, marcadas[3]);
    // The distance columns of both grids can be typed in only when cbest is off.
    QCOMPARE(c->sg1.EditCol(col::DistParcial), !marcadas[3]);
    QCOMPARE(c->sg2.EditCol(col::DistEixo), !marcadas[3]);
}

void TestNivFile::modoPelaLinha1_data()
{
    QTest::addColumn<QString>("linha1");
    QTest::addColumn<int>("idioma");
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("livro");

    // The book was in mode 1 before.
    QTest::newRow("BF") << "BF" << int(Dicionario::Nativo) << int(ReVante) << true;
    QTest::newRow("BFFB") << "BFFB" << int(Dicionario::Nativo) << int(ReVanteVanteRe) << true;
    QTest::newRow("SEÇÃO") << "SEÇÃO" << int(Dicionario::Nativo) << int(SecoesTransversais) << true;
    // A book saved under the other interface language keeps its mode.
    QTest::newRow("Spanish code read in Portuguese")
        << "SECCIÓN" << int(Dicionario::Nativo) << int(SecoesTransversais) << true;
    QTest::newRow("Spanish code read in Spanish")
        << "SECCIÓN" << int(Dicionario::Espanhol) << int(SecoesTransversais) << true;
    QTest::newRow("Portuguese code read in Spanish")
        << "SEÇÃO" << int(Dicionario::Espanhol) << int(SecoesTransversais) << true;
    QTest::newRow("BF read in Spanish") << "BF" << int(Dicionario::Espanhol) << int(ReVante) << true;
    // Anything else is no book at all.
    QTest::newRow("lower case") << "bf" << int(Dicionario::Nativo) << int(ReVanteVanteRe) << false;
    QTest::newRow("blank after") << "BF " << int(Dicionario::Nativo) << int(ReVanteVanteRe) << false;
    QTest::newRow("empty") << "" << int(Dicionario::Nativo) << int(ReVanteVanteRe) << false;
    QTest::newRow("a password file") << "root:x:0:0:root:/root:/bin/bash" << int(Dicionario::Nativo)
                                     << int(ReVanteVanteRe) << false;
}

void TestNivFile::modoPelaLinha1()
{
    QFETCH(QString, linha1);
    QFETCH(int, idioma);
    QFETCH(int, modo);
    QFETCH(bool, livro);

    Dicionario::global().DefineIdioma(idioma);
    c->SetItemIndex(ReVanteVanteRe);
    // One station header and one section row, then the closing line. In the levelling modes they
    // stay as ordinary rows of sg1.
    const QStringList linhas{linha1, "", "", "", "", "", "", "", "",
                             linhaCom({{1, "ESTACA"}, {12, "10"}, {28, "100.00000"}, {39, "1.00000"}}),
                             linhaCom({{1, "SEÇÃO"}, {12, "LE"}, {28, "1.20000"}, {39, "1.10000"}}),
                             QString(167, u' ')};
    if (!livro) {
        // A refused file throws and leaves the mode and the new book's name as they were.
        QVERIFY_THROWS_EXCEPTION(ErroEntradaSaida, leLinhas(linhas));
        QCOMPARE(c->ItemIndex(), modo);
        QCOMPARE(c->NomeArquivo, Traduz(QStringLiteral("semnome.niv")));
        return;
    }
    leLinhas(linhas);
    QCOMPARE(c->ItemIndex(), modo);
    QCOMPARE(c->sg2.visible, modo == SecoesTransversais);
    // Row kinds are canonical in the file and shown in the interface's language.
    if (modo == SecoesTransversais) {
        QCOMPARE(c->lista.items, QStringList{"10"});
        QCOMPARE(c->sg2.Cells(col::Visada, 1), Traduz(QStringLiteral("SEÇÃO")));
        QCOMPARE(c->sg2.Cells(col::MiraRe, 1), QStringLiteral("1.20000"));
    } else {
        QCOMPARE(c->sg1.Cells(col::Visada, 2), Traduz(QStringLiteral("SEÇÃO")));
        QVERIFY(c->lista.items.isEmpty());
    }
    QVERIFY(plataforma->registros.isEmpty());
    // Saved again, line 1 is the mode's code in the interface's language.
    const char *const codigos[] = {"BF", "BFFB", "SEÇÃO"};
    // The array is indexed by the mode number, which assumes ReVante, ReVanteVanteRe and
    // SecoesTransversais are 0, 1 and 2.
    QCOMPARE(LinhasDoLivro(*c).first(), Traduz(QString::fromUtf8(codigos[modo])));
}

void TestNivFile::linhasCurtasEBrancas()
{
    c->SetItemIndex(SecoesTransversais);
    leLinhas({"SEÇÃO", "", "", "", "", "", "", "", "",
              "",                  // empty: a row of empty cells
              "     x",            // five blanks: skipped
              "    ESTACA",        // four blanks: a row
              "\t",                // not a blank: a row
              "RÉ    ",            // short, kind only
              "          " + QString(200, u'y')});
    // The header row plus four rows: the empty line, the indented ESTACA, the tab and the short RÉ
    // line. The line of y's after ten blanks is skipped like the one after five.
    QCOMPARE(c->sg1.RowCount(), 1 + 4);
    QCOMPARE(c->sg1.LinhaInteira(1), Grade::Linha{});
    QCOMPARE(c->sg1.Cells(col::Visada, 2), QStringLiteral("ESTACA"));
    QCOMPARE(c->sg1.Cells(col::Visada, 3), QString());
    QCOMPARE(c->sg1.Cells(col::Visada, 4), Traduz(QStringLiteral("RÉ")));
    // A line cut inside its kind has an empty name field.
    QCOMPARE(c->sg1.Cells(col::NomeMira, 4), QString());
    // "ESTACA" trimmed is a header, of a station with an empty name.
    QCOMPARE(c->lista.items, QStringList{""});
}

void TestNivFile::arquivoComMenosDeNoveLinhas_data()
{
    QTest::addColumn<int>("linhas");
    QTest::newRow("empty file") << 0;
    QTest::newRow("three lines") << 3;
    QTest::newRow("eight lines") << 8;
    QTest::newRow("header only") << 9;
}

void TestNivFile::arquivoComMenosDeNoveLinhas()
{
    QFETCH(int, linhas);
    const QStringList completas{"SEÇÃO", "cliente", "obra", "trecho", "l6", "l7", "l8",
                                "TRUE  TRUE  TRUE  5.0                   TRUE  ", "400"};
    c->SetItemIndex(SecoesTransversais);
    if (linhas == 0) {
        // Without its mode line a file is no book.
        QVERIFY_THROWS_EXCEPTION(ErroEntradaSaida, leLinhas({}));
        return;
    }
    // Each line present fills its field. Missing ones keep the new book's values: empty texts,
    // unchecked boxes and interval 20.00.
    leLinhas(completas.mid(0, linhas));
    // Cut short before its closing line: it opens, with a warning.
    QCOMPARE(plataforma->textos(QStringLiteral("informacao")).size(), 1);
    QVERIFY(plataforma->textos(QStringLiteral("informacao")).first().contains(QStringLiteral("pode estar incompleto")));
    QCOMPARE(c->edit1.text, linhas > 1 ? QStringLiteral("cliente") : QString());
    QCOMPARE(c->label8.caption, linhas > 6 ? QStringLiteral("l8") : QString());
    QCOMPARE(c->cb1.checked, linhas > 7);
    QCOMPARE(c->edit10.text, linhas > 7 ? QStringLiteral("5.0") : QStringLiteral("20.00"));
    QCOMPARE(c->edit4.text, linhas > 8 ? QStringLiteral("400") : QString());
    // No row lines: the grid keeps only its header row.
    QCOMPARE(c->sg1.RowCount(), 1);
    QVERIFY(c->lista.items.isEmpty());
    // The warning does not mark the book as changed.
    QVERIFY(c->Salvo);
}

// A cross-section book without stations opens with an empty station list
// and the new book's rows in sg2; rows in it that belong to no station
// become a station of their own.
void TestNivFile::secoesSemEstaca()
{
    c->SetItemIndex(SecoesTransversais);
    // A book made of its mode line, empty header lines and the closing line.
    leLinhas({"SEÇÃO", "", "", "", "", "", "", "", "", QString(167, u' ')});
    QVERIFY(c->lista.items.isEmpty());
    QCOMPARE(c->lista.text, QString());
    QCOMPARE(c->EstacaAtual, QString());
    QCOMPARE(c->sg2.RowCount(), 3);
    QCOMPARE(c->sg2.Cells(col::Visada, 1), Traduz(QStringLiteral("INÍCIO")));
    QCOMPARE(c->sg1.RowCount(), 1);

    // Rows written before any ESTACA line, then saved and read back.
    EscreveLinhas(*c, {{"INÍCIO", "A", "", "", "", "", "", "10.00000"}, {"RÉ", "A", "1.00000"}});
    leLinhas(LinhasDoLivro(*c));
    QCOMPARE(c->lista.items, QStringList{"SEM ESTACA"});
    QCOMPARE(c->EstacaAtual, QStringLiteral("SEM ESTACA"));
    QCOMPARE(c->sg2.RowCount(), 3);
    QCOMPARE(c->sg2.Cells(col::AltitudeSecao, 1), QStringLiteral("10.00000"));
    QCOMPARE(c->sg2.Cells(col::MiraRe, 2), QStringLiteral("1.00000"));
    QCOMPARE(c->sg1.RowCount(), 1);
}

void TestNivFile::arquivoQueNaoAbre()
{
    livroReVante();
    c->NomeArquivo = caminho(QStringLiteral("livro.niv"));
    GravaArquivo(*c);
    c->od1.fileName = c->NomeArquivo;
    LeArquivo(*c);
    const QStringList antes = LinhasDoLivro(*c);
    const QString titulo = c->Caption;
    // Salvo is cleared to stand for unsaved edits, which a failed open must not throw away.
    c->Salvo = false;

    const QString inexistente = caminho(QStringLiteral("não existe.niv"));
    c->od1.fileName = inexistente;
    QVERIFY_THROWS_EXCEPTION(ErroEntradaSaida, LeArquivo(*c));
    // The open book stays, with its name, caption and changes.
    QCOMPARE(LinhasDoLivro(*c), antes);
    QCOMPARE(c->NomeArquivo, caminho(QStringLiteral("livro.niv")));
    QCOMPARE(c->Caption, titulo);
    QVERIFY(!c->Salvo);
    // Reading does not create the missing file.
    QVERIFY(!QFileInfo::exists(inexistente));
}

void TestNivFile::arquivoQueNaoELivro_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // A valid Ré-Vante header, used to build files that start like a book.
    const QByteArray cabecalho = "BF\r\nc\r\no\r\nt\r\n\r\n\r\n\r\n"
                                 "FALSE FALSE FALSE 20.00                   FALSE \r\n\r\n";
    const QByteArray final = QByteArray(167, ' ') + "\r\n";
    // The length is given because the literal holds zero bytes that would otherwise end it.
    QTest::newRow("picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0", 20);
    // Two download lines, not a book.
    QTest::newRow("download") << QByteArray("410001+00000001 71....+00000RN1 \r\n"
                                            "110002+000000P1 32...8+00042500 \r\n");
    QTest::newRow("password file") << QByteArray("root:x:0:0:root:/root:/bin/bash\n"
                                                 "daemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin\n");
    QTest::newRow("empty") << QByteArray();
    // A book's own first line does not make the rest text.
    QTest::newRow("NUL in a row") << cabecalho + QByteArray("VANTE     A\0", 12) + QByteArray(155, ' ') + "\r\n" + final;
    // An escape character in the client line. mid(4) takes the header's own "BF" line off, so the
    // mode line is not repeated.
    QTest::newRow("escape in a header") << "BF\r\nc\x1b[2J\r\n" + cabecalho.mid(4) + final;
}

void TestNivFile::arquivoQueNaoELivro()
{
    QFETCH(QByteArray, bytes);
    livroReVante();
    c->NomeArquivo = caminho(QStringLiteral("livro.niv"));
    GravaArquivo(*c);
    c->od1.fileName = c->NomeArquivo;
    LeArquivo(*c);
    // An unsaved edit that the refused open must keep.
    c->edit1.text = QStringLiteral("alterado");
    c->Salvo = false;
    const QStringList antes = LinhasDoLivro(*c);
    const QString titulo = c->Caption;

    const QString outro = caminho(QStringLiteral("outro.niv"));
    QFile arquivo(outro);
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(bytes);
    arquivo.close();
    c->od1.fileName = outro;
    try {
        LeArquivo(*c);
        QFAIL("a file that is no book was opened");
    } catch (const ErroEntradaSaida &e) {
        QCOMPARE(e.mensagem(), "O arquivo \"" + outro + "\" não é um livro de nivelamento e não foi aberto.");
    }
    // The open book, its name and caption stay, and the next save writes
    // it to its own file, not over the other one.
    QCOMPARE(LinhasDoLivro(*c), antes);
    // The caption still names livro.niv, and the edit is still unsaved.
    QCOMPARE(c->Caption, titulo);
    QVERIFY(!c->Salvo);
    fechar1click(*c);
    QCOMPARE(LeArquivoTexto(caminho(QStringLiteral("livro.niv"))).value(1), QStringLiteral("alterado"));
    // The refused file is left exactly as it was written.
    QCOMPARE(LeBytesArquivo(outro), bytes);
}

void TestNivFile::livroCortadoAbreComAviso_data()
{
    QTest::addColumn<int>("corte");
    QTest::addColumn<bool>("aviso");
    // Bytes taken away from the end of a whole book of two rows.
    QTest::newRow("whole") << 0 << false;
    // Each line is 167 characters plus CR LF, 169 bytes, and cuts count back from the end. Losing
    // only the final line end, or part of the closing line, gives no warning.
    QTest::newRow("without the last line end") << 2 << false;
    QTest::newRow("inside the closing line") << 100 << false;
    QTest::newRow("closing line gone") << 169 << true;
    QTest::newRow("inside the last row") << 200 << true;
    // Both row lines, the closing line and 30 bytes of the header are gone, so the book opens with
    // no rows and the warning.
    QTest::newRow("inside the header") << 2 * 169 + 169 + 30 << true;
}

void TestNivFile::livroCortadoAbreComAviso()
{
    QFETCH(int, corte);
    QFETCH(bool, aviso);
    EscreveLinhas(*c, {{"INÍCIO", "A", "", "", "", "", "0.00", "10.00000"},
                       {"RÉ", "A", "1.00000", "", "", "20.00"}});
    c->NomeArquivo = caminho(QStringLiteral("cortado.niv"));
    const QByteArray inteiro = BytesDoLivro(*c);
    // The cut bytes are written under the book's name, so the file read is the cut one.
    GravaBytesArquivo(c->NomeArquivo, inteiro.left(inteiro.size() - corte));
    // The book is emptied, so that everything checked comes from the file.
    c->NovoNivelamento();
    c->od1.fileName = caminho(QStringLiteral("cortado.niv"));
    LeArquivo(*c);
    QCOMPARE(c->NomeArquivo, caminho(QStringLiteral("cortado.niv")));
    const QStringList avisos = plataforma->textos(QStringLiteral("informacao"));
    QCOMPARE(avisos.size(), aviso ? 1 : 0);
    if (aviso)
        QCOMPARE(avisos.first(), "O arquivo \"" + c->NomeArquivo
                                     + "\" pode estar incompleto: falta a linha em branco que fecha o livro.");
}

// A book saved with "Distribuir Erro" whose distances sum below zero (typed
// with the wrong sign) opens with its error shown and no precision.
void TestNivFile::distribuicaoSemComprimentoAbre()
{
    EscreveLinhas(*c, {{"INÍCIO", "A", "", "", "", "", "0.00", "500.00000"},
                       {"RÉ", "A", "1.50000", "", "", "-50.00"},
                       {"VANTE", "B", "", "", "1.20000", "-50.00"}});
    // cb1 turns on error distribution, and edit4 gives the known final height. The computed end
    // height is 500 + 1.50 - 1.20 = 500.30, so 500.31 means an error of 10 mm.
    c->cb1.checked = true;
    c->edit4.text = QStringLiteral("500.31");
    c->NomeArquivo = caminho(QStringLiteral("negativo.niv"));
    GravaArquivo(*c);

    TCaderneta lido(*plataforma);
    lido.NovoNivelamento();
    lido.od1.fileName = c->NomeArquivo;
    LeArquivo(lido);

    QCOMPARE(lido.NomeArquivo, c->NomeArquivo);
    QVERIFY(lido.cb1.checked);
    // The two distances of -50.00 sum to -100.00.
    QCOMPARE(lido.label6.caption, QStringLiteral("Comprimento:   -100.00 m."));
    QCOMPARE(lido.label7.caption, QStringLiteral("Erro:   10.00 mm."));
    QCOMPARE(lido.label8.caption, QStringLiteral("Precisão:"));
    QCOMPARE(lido.sg1.Cells(col::Altitude, 3), QStringLiteral("500.30000"));
    // No corrected height is computed when the length is negative, but the plain height is.
    QCOMPARE(lido.sg1.Cells(col::AltCorrigida, 3), QString());
}

void TestNivFile::celulaNaoNumericaNaoTocaArquivoAntigo()
{
    livroReVante();
    c->NomeArquivo = caminho(QStringLiteral("livro.niv"));
    GravaArquivo(*c);
    const QStringList antes = LeArquivoTexto(c->NomeArquivo);

    c->edit1.text = QStringLiteral("mudado");
    // A comma decimal makes the save fail in conversion, after edit1 has changed. The file must
    // still hold the previous save.
    c->sg1.SetCells(col::MiraRe, 5, QStringLiteral("1,30"));
    try {
        GravaArquivo(*c);
        QFAIL("a reading that is not a number was written");
    } catch (const ErroConversao &e) {
        QCOMPARE(e.mensagem(), QStringLiteral("'1,30' is not a valid floating point value"));
    }
    QCOMPARE(LeArquivoTexto(c->NomeArquivo), antes);
    // No half-written file is left beside it.
    QCOMPARE(QDir(plataforma->pasta).entryList(QDir::Files | QDir::Hidden),
             QStringList{"livro.niv"});
}

void TestNivFile::pastaInexistenteNaoTocaNada()
{
    // The record of the last folder is seeded with another folder, so that any rewrite would show.
    ambiente->escreve(QStringLiteral("quelvar.dir"), {QStringLiteral("/antes/")});
    livroReVante();
    c->NomeArquivo = caminho(QStringLiteral("falta/livro.niv"));
    QVERIFY_THROWS_EXCEPTION(ErroEntradaSaida, GravaArquivo(*c));
    // The missing folder is not created.
    QVERIFY(!QFileInfo::exists(caminho(QStringLiteral("falta"))));
    // The folder is recorded only after a write that worked.
    QCOMPARE(LeArquivoTexto(ambiente->arquivo(QStringLiteral("quelvar.dir"))),
             QStringList{"/antes/"});
}

void TestNivFile::nomeRelativoNaPastaAtual()
{
    // A new book's name is a bare name: it is written in the current folder.
    QCOMPARE(c->NomeArquivo, QStringLiteral("semnome.niv"));
    GravaArquivo(*c);
    QVERIFY(QFileInfo::exists(caminho(QStringLiteral("semnome.niv"))));
    // Saving under a bare name records no folder.
    QVERIFY(!QFileInfo::exists(ambiente->arquivo(QStringLiteral("quelvar.dir"))));

    // A relative name read is tied to the folder it was read from.
    QDir(plataforma->pasta).mkdir(QStringLiteral("outra"));
    // The bare name is resolved against the current folder, and NomeArquivo becomes the full path.
    c->od1.fileName = QStringLiteral("semnome.niv");
    LeArquivo(*c);
    QCOMPARE(c->NomeArquivo, caminho(QStringLiteral("semnome.niv")));
    // After the current folder changes, the save still goes to the folder the book was read from.
    plataforma->pasta = caminho(QStringLiteral("outra"));
    GravaArquivo(*c);
    QVERIFY(!QFileInfo::exists(caminho(QStringLiteral("outra/semnome.niv"))));
}

void TestNivFile::duzentasMilLinhas()
{
    // One start row and a hundred thousand back and forward pairs give 200001 row lines.
    const int pares = 100000;
    const QString inicio = linhaCom({{1, "INÍCIO"}, {12, "A"}, {72, "0.00"}, {83, "500.00000"}});
    const QString re = linhaCom({{1, "RÉ"}, {12, "A"}, {28, "1.50000"}, {61, "50.00"}});
    const QString vante = linhaCom({{1, "VANTE"}, {12, "B"}, {50, "1.20000"}, {61, "50.00"}});
    // A minimal Ré-Vante header, written as raw bytes so the reader meets the file the way a
    // download or an editor would leave it.
    QByteArray bytes = "BF\r\nc\r\no\r\nt\r\n\r\n\r\n\r\n"
                       "FALSE FALSE FALSE 20.00                   FALSE \r\n\r\n";
    bytes += CodificaWindows1252(inicio) + "\r\n";
    const QByteArray par = CodificaWindows1252(re) + "\r\n" + CodificaWindows1252(vante) + "\r\n";
    bytes += par.repeated(pares);
    bytes += QByteArray(167, ' ') + "\r\n";
    QFile arquivo(caminho(QStringLiteral("grande.niv")));
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(bytes);
    arquivo.close();

    c->od1.fileName = arquivo.fileName();
    LeArquivo(*c);
    const int linhas = 1 + 2 * pares;
    // RowCount includes the grid header row, hence the +1.
    QCOMPARE(c->sg1.RowCount(), linhas + 1);
    QCOMPARE(c->sg1.Cells(col::NomeMira, linhas), QStringLiteral("B"));
    QCOMPARE(c->sg1.Cells(col::MiraVante, linhas), QStringLiteral("1.20000"));
    QCOMPARE(c->sg1.Cells(col::MiraRe, linhas - 1), QStringLiteral("1.50000"));
    // Computed all the way down: each pair climbs 0.3 m.
    QCOMPARE(c->sg1.Cells(col::Altitude, 3), QStringLiteral("500.30000"));
    GravaArquivo(*c);
    // Nine header lines, all the rows and the closing line.
    QCOMPARE(LeArquivoTexto(arquivo.fileName()).size(), 9 + linhas + 1);
}

// A file of short lines makes a book of as many rows, each costing far more
// memory than its line: one with more rows than a book may hold is refused
// before any is built, and the open book stays. Lines that hold no row
// (first five characters blank) do not count.
void TestNivFile::limiteDeLinhas_data()
{
    QTest::addColumn<int>("linhas");
    QTest::addColumn<int>("semTipo");
    QTest::addColumn<bool>("abre");
    // At the limit, five extra lines that start with five blanks do not count, and the book opens;
    // one line past the limit is refused.
    QTest::newRow("at the limit") << MaximoLinhasLivro << 5 << true;
    QTest::newRow("one past the limit") << MaximoLinhasLivro + 1 << 0 << false;
}

void TestNivFile::limiteDeLinhas()
{
    QFETCH(int, linhas);
    QFETCH(int, semTipo);
    QFETCH(bool, abre);
    livroReVante();
    c->NomeArquivo = caminho(QStringLiteral("livro.niv"));
    GravaArquivo(*c);
    c->od1.fileName = c->NomeArquivo;
    LeArquivo(*c);
    c->Salvo = false;
    const QStringList antes = LinhasDoLivro(*c);
    const QString titulo = c->Caption;

    // Line 1 "BF", then one letter a line, as any text editor may save.
    const QByteArray bytes = "BF\r\n" + QByteArray("\r\n").repeated(8) + QByteArray("A\r\n").repeated(linhas)
                             + QByteArray("     \r\n").repeated(semTipo) + QByteArray(167, ' ') + "\r\n";
    const QString letras = caminho(QStringLiteral("letras.niv"));
    GravaBytesArquivo(letras, bytes);
    c->od1.fileName = letras;
    if (abre) {
        LeArquivo(*c);
        // Each "A" line becomes a row whose kind is "A", plus the header row.
        QCOMPARE(c->sg1.RowCount(), linhas + 1);
        QCOMPARE(c->sg1.Cells(col::Visada, linhas), QStringLiteral("A"));
        QCOMPARE(c->NomeArquivo, letras);
        return;
    }
    try {
        LeArquivo(*c);
        QFAIL("a file of more rows than a book may hold was opened");
    } catch (const ErroEntradaSaida &e) {
        QCOMPARE(e.mensagem(), "O arquivo \"" + letras
                                   + "\" tem mais de 1.000.000 de linhas, o máximo de um livro, e não foi aberto.");
    }
    QCOMPARE(LinhasDoLivro(*c), antes);
    QCOMPARE(c->NomeArquivo, caminho(QStringLiteral("livro.niv")));
    QCOMPARE(c->Caption, titulo);
    QVERIFY(!c->Salvo);
}

// Bytes that are no book at all: the reader takes what its windows give
// and never reads past a line.
void TestNivFile::bytesEstranhosNaoDerrubam()
{
    // Every byte value once; then the same 40 times over, a long line of 'x', a section book
    // followed by NULs, mixed bare CRs and LFs, and numbers too large for a double.
    QByteArray todos;
    for (int b = 0; b < 256; ++b)
        todos += char(b);
    const QList<QByteArray> entradas{
        todos,
        todos.repeated(40),
        QByteArray(300000, 'x'),
        "SEÇÃO\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n" + QByteArray(50000, '\0'),
        QByteArray("BF\n\n\n\n\n\n\n\n\nINÍCIO\rRÉ 9\r\n\x81\x8d\x8f\x90\x9d"),
        "SEÇÃO\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nESTACA     X              1e999     1e999\r\n",
    };
    for (const QByteArray &entrada : entradas) {
        TCaderneta livro(*plataforma);
        livro.NovoNivelamento();
        try {
            // A conversion error is allowed; anything else thrown fails the test.
            CarregaLivro(livro, entrada);
        } catch (const Erro &) {
            // A text where a number belongs is reported like any other.
        }
        // Whatever was read, the grid keeps its header row, and no cell is longer than the widest
        // field, 30 characters.
        QVERIFY(livro.sg1.RowCount() >= 1);
        for (int r = 1; r < livro.sg1.RowCount(); ++r)
            for (int k = 0; k < Grade::Colunas; ++k)
                QVERIFY(livro.sg1.Cells(k, r).size() <= 30);
    }
}

void TestNivFile::livroDeOutroProgramaTrazControles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("esperado"); // edit1, then rows 1 and on: name, observations
    QTest::addColumn<QStringList>("avisos");

    const QByteArray opcoes = "FALSE FALSE FALSE 20.00                 FALSE ";
    // Builds a 167-wide row line with the kind at character 1, the name at 12 and the observation
    // at 116, followed by CR LF.
    auto linha = [](const QString &kind, const QByteArray &nome, const QByteArray &obs) {
        const QByteArray tipo = CodificaWindows1252(kind);
        QByteArray l(167, ' ');
        l.replace(0, tipo.size(), tipo);
        l.replace(11, nome.size(), nome);
        l.replace(115, obs.size(), obs);
        return l + "\r\n";
    };
    const QByteArray fim = QByteArray(167, ' ') + "\r\n";
    // Every control or unmapped code read from the file becomes one blank. Each change is listed
    // with the text before and after, where the removed code shows as the replacement character.
    QTest::newRow("a tab, a form feed and codes without a character")
        << "BF\r\nCli\tente\r\nObra\r\nTrecho\r\n\r\n\r\n\r\n" + opcoes + "\r\n\r\n"
               + linha("INÍCIO", "A\tB", "obs\x81") + linha("RÉ", "C\x0C" "D", "x\x1A" "y\x9D") + fim
        << QStringList{"Cli ente", "A B", "obs ", "C D", "x y "}
        << QStringList{QString::fromUtf8("Cliente: \"Cli\uFFFDente\" → \"Cli ente\""),
                       QString::fromUtf8("Linha 1, Nome Mira: \"A\uFFFDB\" → \"A B\""),
                       QString::fromUtf8("Linha 1, Observações: \"obs\uFFFD\" → \"obs \""),
                       QString::fromUtf8("Linha 2, Nome Mira: \"C\uFFFDD\" → \"C D\""),
                       QString::fromUtf8("Linha 2, Observações: \"x\uFFFDy\uFFFD\" → \"x y \"")};
    // A book with nothing to clean opens with no message and stays saved.
    QTest::newRow("a book as the program writes it")
        << "BF\r\nCliente\r\nObra\r\nTrecho\r\n\r\n\r\n\r\n" + opcoes + "\r\n\r\n"
               + linha("INÍCIO", "A B", "A\xE7\xE3o") + fim
        << QStringList{"Cliente", "A B", QString::fromUtf8("Ação")} << QStringList{};
}

void TestNivFile::livroDeOutroProgramaTrazControles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, esperado);
    QFETCH(QStringList, avisos);
    GravaBytesArquivo(caminho(QStringLiteral("outro.niv")), bytes);
    c->od1.fileName = caminho(QStringLiteral("outro.niv"));
    LeArquivo(*c);

    // What the window shows is what a save keeps.
    QStringList visto{c->edit1.text};
    for (int r = 1; r < c->sg1.RowCount(); ++r)
        visto << c->sg1.Cells(col::NomeMira, r) << c->sg1.Cells(col::Observacoes, r);
    // Empty cells are dropped, so only texts that are present are compared.
    visto.removeAll(QString());
    QCOMPARE(visto, esperado);
    const QStringList informacoes = plataforma->textos(QStringLiteral("informacao"));
    if (avisos.isEmpty()) {
        QVERIFY(informacoes.isEmpty());
        QVERIFY(c->Salvo);
        return;
    }
    QCOMPARE(informacoes.size(), 1);
    // The first two lines of the message come before the list of changes.
    QCOMPARE(informacoes.first().split(u'\n').mid(2), avisos);
    // The book on screen is no longer the book on disk.
    QVERIFY(!c->Salvo);
    // Saved under a new name and read again, the file now holds the cleaned texts.
    c->NomeArquivo = caminho(QStringLiteral("salvo.niv"));
    GravaArquivo(*c);
    c->od1.fileName = c->NomeArquivo;
    LeArquivo(*c);
    QCOMPARE(c->edit1.text, esperado.first());
    QCOMPARE(c->sg1.Cells(col::NomeMira, 1), esperado[1]);
}

void TestNivFile::estacaComControleDeOutroPrograma()
{
    // The first station of the list, the one loaded, and a stored one.
    QByteArray bytes = LeBytesArquivo(QStringLiteral(NIV_TEST_DATA "/niv/secoes.niv"));
    // A vertical tab in the name of station 0 and a tab in 1+10.5. Each replaces one character, so
    // the line keeps its width.
    bytes.replace("ESTACA     0     ", "ESTACA     0\x0B" "0   ");
    bytes.replace("ESTACA     1+10.5", "ESTACA     1\t10.5");
    GravaBytesArquivo(caminho(QStringLiteral("outro.niv")), bytes);
    c->od1.fileName = caminho(QStringLiteral("outro.niv"));
    LeArquivo(*c);

    // The loaded station, the list and the stored blocks all use the cleaned names.
    QCOMPARE(c->EstacaAtual, QStringLiteral("0 0"));
    QCOMPARE(c->lista.text, QStringLiteral("0 0"));
    QCOMPARE(c->lista.items, (QStringList{"0 0", "1 10.5", "Estação Çá Long"}));
    QCOMPARE(Blocos(c->sg1), (QStringList{"1 10.5", "Estação Çá Long"}));
    QCOMPARE(plataforma->textos(QStringLiteral("informacao")).first().split(u'\n').mid(2),
             (QStringList{QString::fromUtf8("Estaca: \"0\uFFFD0\" → \"0 0\""),
                          QString::fromUtf8("Estaca: \"1\uFFFD10.5\" → \"1 10.5\"")}));

    // The stations switch and store under the names shown.
    c->lista.text = QStringLiteral("1 10.5");
    // Switching stations stores "0 0" as a block behind the others and loads "1 10.5".
    c->listaclick();
    QCOMPARE(c->EstacaAtual, QStringLiteral("1 10.5"));
    QCOMPARE(Blocos(c->sg1), (QStringList{"Estação Çá Long", "0 0"}));
}

void TestNivFile::textosNoLimiteVoltamInteiros()
{
    // Texts as long as the editors let them be, in characters of every
    // kind the code page holds, come back from the file as they were.
    QString todos;
    // Gathers every code unit from blank upward that CaractereGuardado accepts, in code order.
    for (int u = 0x20; u <= 0xFFFF; ++u)
        if (CaractereGuardado(QChar(char16_t(u))))
            todos += QChar(char16_t(u));
    // 95 units from 0x20 to 0x7E, 96 from 0xA0 to 0xFF and 27 more: 218 characters in all.
    QCOMPARE(todos.size(), 0x7F - 0x20 + 0x100 - 0xA0 + 27);
    // In a cross-section book nothing is computed; the rows stand in the
    // block of station 1, which stays in sg1 while station 0 opens.
    c->SetItemIndex(SecoesTransversais);
    // The client field gets all 218 characters.
    c->edit1.text = todos;
    c->cb3.checked = true;
    // The interval is filled with nines up to the editor's limit.
    c->edit10.text = QString(LimiteCaracteres(CampoTexto::Intervalo), u'9');
    EscreveLinhas(*c, {{"ESTACA", "0"}, {"ESTACA", "1"}});
    // Each row takes a different window of the characters, starting one past a multiple of 30 and
    // cut to the name and observation limits.
    for (qsizetype i = 0; i + 30 <= todos.size(); i += 30) {
        const int r = c->sg1.RowCount();
        c->sg1.SetRowCount(r + 1);
        c->sg1.SetCells(col::Visada, r, QStringLiteral("SEÇÃO"));
        c->sg1.SetCells(col::NomeMira, r, todos.mid(i + 1, LimiteCaracteres(CampoTexto::NomePonto)));
        c->sg1.SetCells(col::Observacoes, r, todos.mid(i + 1, LimiteCaracteres(CampoTexto::Observacoes)));
    }
    // A copy of the grid before reading, so the rows can be compared after sg1 is replaced.
    const Grade antes = c->sg1;
    const QString intervalo = c->edit10.text;
    leLinhas(LinhasDoLivro(*c));
    QCOMPARE(c->edit1.text, todos);
    QCOMPARE(c->edit10.text, intervalo);
    QCOMPARE(c->EstacaAtual, QStringLiteral("0"));
    // One row fewer, because station 0's header leaves sg1 when that station opens.
    QCOMPARE(c->sg1.RowCount(), antes.RowCount() - 1);
    // Rows written from 3 on are read one row up.
    for (int r = 3; r < antes.RowCount(); ++r) {
        QCOMPARE(c->sg1.Cells(col::NomeMira, r - 1), Apara(antes.Cells(col::NomeMira, r)));
        QCOMPARE(c->sg1.Cells(col::Observacoes, r - 1), Apara(antes.Cells(col::Observacoes, r)));
    }
    // No text needed cleaning, so no message was shown.
    QVERIFY(plataforma->textos(QStringLiteral("informacao")).isEmpty());
}

QTEST_GUILESS_MAIN(TestNivFile)
#include "tst_niv_file.moc"
