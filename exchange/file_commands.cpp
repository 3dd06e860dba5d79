#include "exchange/file_commands.h"

#include "base/dictionary.h"
#include "exchange/last_folder.h"
#include "exchange/niv_file.h"
#include "exchange/section_saving.h"
#include "fieldbook/field_book.h"
#include "fieldbook/platform.h"
#include "fieldbook/station_blocks.h"
#include "fieldbook/view.h"

#include <QFileInfo>

namespace niv {

namespace {

QString tituloJanela(const QString &arquivo)
{
    return QStringLiteral("Nivelamento Geométrico - ") + arquivo;
}

bool escolheArquivoSalvar(TCaderneta &c)
{
    if (!c.plataforma().SalvaArquivo(c.sd1))
        return false;
    c.sd1.fileName = c.sd1.ComExtensao(c.sd1.fileName);
    return true;
}

bool escolheArquivoAbrir(TCaderneta &c)
{
    if (!c.plataforma().AbreArquivo(c.od1))
        return false;
    // Only an existing file can be opened: the extension is added when the
    // name as typed names none.
    const QString comNiv = c.od1.ComExtensao(c.od1.fileName);
    if (comNiv != c.od1.fileName && !QFileInfo::exists(CaminhoArquivo(c, c.od1.fileName))
        && QFileInfo::exists(CaminhoArquivo(c, comNiv)))
        c.od1.fileName = comNiv;
    return true;
}

// Whether saving must go through the save dialog: a new book has no file
// yet, and the name an import proposed may be a file the user saved before.
// The proposed name is what the dialog offers, and the dialog asks before
// replacing a file.
bool pedeNome(TCaderneta &c)
{
    if (TemArquivoProprio(c))
        return false;
    if (!LivroNovo(c))
        c.sd1.fileName = c.NomeArquivo;
    return true;
}

// Writes the book under a name chosen in the save dialog. The book takes
// that name only once it is written there: after a failed write it keeps
// the name of the file it came from.
void gravaComo(TCaderneta &c, const QString &nome)
{
    const QString anterior = c.NomeArquivo;
    c.NomeArquivo = nome;
    try {
        GravaArquivo(c);
    } catch (...) {
        c.NomeArquivo = anterior;
        throw;
    }
}

// Salvar and Salvar Como. A cancelled dialog leaves the book unsaved, so the
// next command that would discard it asks again.
void salva(TCaderneta &c, bool sempreDialogo)
{
    const bool secoes = c.ItemIndex() == SecoesTransversais;
    if (secoes)
        AtualizaSecoes(c);
    if (sempreDialogo || pedeNome(c)) {
        if (!escolheArquivoSalvar(c)) {
            if (secoes)
                c.CarregaSecao();
            return;
        }
        gravaComo(c, c.sd1.fileName);
    } else {
        GravaArquivo(c);
    }
    c.NomeSugerido = false;
    c.Caption = tituloJanela(c.NomeArquivo);
    if (secoes)
        c.CarregaSecao();
    c.Salvo = true;
}

} // namespace

bool LivroNovo(const TCaderneta &c)
{
    return c.NomeArquivo == Traduz(QStringLiteral("semnome.niv"));
}

bool TemArquivoProprio(TCaderneta &c)
{
    if (LivroNovo(c))
        return false;
    return !c.NomeSugerido || !QFileInfo::exists(CaminhoArquivo(c, c.NomeArquivo));
}

bool PerguntaSalvar(TCaderneta &c)
{
    if (c.Salvo)
        return true;
    switch (c.plataforma().PerguntaSimNaoCancela(Traduz(QStringLiteral("Nivelamento Geométrico")),
                                               Traduz(QStringLiteral("Deseja Salvar as Alterações?")))) {
    case Plataforma::Resposta::Nao:
        return true;
    case Plataforma::Resposta::Cancelar:
        return false;
    case Plataforma::Resposta::Sim:
        break;
    }
    if (c.ItemIndex() == SecoesTransversais) {
        c.GuardaSecao();
        c.ListaEstacas();
        c.ConfereEstacaNova();
        OrdenaSecoes(c);
    }
    if (pedeNome(c)) {
        // Cancelling the save dialog is cancelling the question: nothing
        // is saved, so nothing may be discarded.
        if (!escolheArquivoSalvar(c))
            return false;
        gravaComo(c, c.sd1.fileName);
    } else {
        GravaArquivo(c);
    }
    c.NomeSugerido = false;
    c.Caption = tituloJanela(c.NomeArquivo);
    c.Salvo = true;
    return true;
}

void novo1click(TCaderneta &c)
{
    if (!PerguntaSalvar(c))
        return;
    c.NovoNivelamento();
    c.rg1.enabled = true;
    c.Salvo = true;
}

void abrir1click(TCaderneta &c)
{
    if (!PerguntaSalvar(c))
        return;
    if (escolheArquivoAbrir(c)) {
        LeArquivo(c);
        GravaDiretorio(c);
    }
    // The grid keeps one data row below its header row, also for a file
    // without rows, so that there is a cell to type in.
    if (c.sg1.RowCount() < 2)
        c.sg1.SetRowCount(2);
    LimitaCursor(c.sg1);
}

void fechar1click(TCaderneta &c)
{
    salva(c, false);
}

void salvarcomo1click(TCaderneta &c)
{
    salva(c, true);
}

bool formclose(TCaderneta &c)
{
    return PerguntaSalvar(c);
}

void sair1click(TCaderneta &c)
{
    c.vista().FechaJanela();
}

void WMAbrirArquivo(TCaderneta &c, quint32 wParam, const QString &caminho)
{
    if (wParam != 0)
        return;
    if (!PerguntaSalvar(c))
        return;
    c.od1.fileName = caminho;
    LeArquivo(c);
}

} // namespace niv
