#include "app/dictionary.h"
#include "exchange/last_folder.h"
#include "fieldbook/field_book.h"
#include "fieldbook/platform.h"
#include "fieldbook/station_blocks.h"

#include <QFileInfo>

// The Arquivo menu's Novo, Abrir, Salvar and Salvar Como, the question that
// guards every command discarding the book, closing the window and the
// request of another program to open a book.
namespace niv {

namespace {

QString tituloJanela(const QString &arquivo)
{
    return QStringLiteral("Nivelamento Geométrico - ") + arquivo;
}

// A name typed without an extension gets the dialog's own.
QString comExtensao(const QString &nome, const QString &extensao)
{
    if (nome.isEmpty() || !QFileInfo(nome).suffix().isEmpty())
        return nome;
    return nome.endsWith(u'.') ? nome + extensao : nome + u'.' + extensao;
}

bool escolheArquivoSalvar(TCaderneta &c)
{
    if (!c.plataforma().SalvaArquivo(c.sd1))
        return false;
    c.sd1.fileName = comExtensao(c.sd1.fileName, c.sd1.extensaoPadrao);
    return true;
}

bool escolheArquivoAbrir(TCaderneta &c)
{
    if (!c.plataforma().AbreArquivo(c.od1))
        return false;
    // Only an existing file can be opened: the extension is added when the
    // name as typed names none.
    const QString comNiv = comExtensao(c.od1.fileName, c.od1.extensaoPadrao);
    if (comNiv != c.od1.fileName && !QFileInfo::exists(c.CaminhoArquivo(c.od1.fileName))
        && QFileInfo::exists(c.CaminhoArquivo(comNiv)))
        c.od1.fileName = comNiv;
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
        c.GravaArquivo();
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
        c.AtualizaSecoes();
    if (sempreDialogo || c.LivroNovo()) {
        if (!escolheArquivoSalvar(c)) {
            if (secoes)
                c.CarregaSecao();
            return;
        }
        gravaComo(c, c.sd1.fileName);
    } else {
        c.GravaArquivo();
    }
    c.Caption = tituloJanela(c.NomeArquivo);
    if (secoes)
        c.CarregaSecao();
    c.Salvo = true;
}

} // namespace

bool TCaderneta::LivroNovo() const
{
    return NomeArquivo == Traduz(QStringLiteral("semnome.niv"));
}

bool TCaderneta::PerguntaSalvar()
{
    if (Salvo)
        return true;
    switch (m_plataforma.PerguntaSimNaoCancela(Traduz(QStringLiteral("Nivelamento Geométrico")),
                                               Traduz(QStringLiteral("Deseja Salvar as Alterações?")))) {
    case Plataforma::Resposta::Nao:
        return true;
    case Plataforma::Resposta::Cancelar:
        return false;
    case Plataforma::Resposta::Sim:
        break;
    }
    if (ItemIndex() == SecoesTransversais) {
        GuardaSecao();
        ListaEstacas();
        ConfereEstacaNova();
        OrdenaSecoes();
    }
    if (LivroNovo()) {
        // Cancelling the save dialog is cancelling the question: nothing
        // is saved, so nothing may be discarded.
        if (!escolheArquivoSalvar(*this))
            return false;
        gravaComo(*this, sd1.fileName);
    } else {
        GravaArquivo();
    }
    Caption = tituloJanela(NomeArquivo);
    Salvo = true;
    return true;
}

void TCaderneta::novo1click()
{
    if (!PerguntaSalvar())
        return;
    NovoNivelamento();
    rg1.enabled = true;
    Salvo = true;
}

void TCaderneta::abrir1click()
{
    if (!PerguntaSalvar())
        return;
    if (escolheArquivoAbrir(*this)) {
        LeArquivo();
        GravaDiretorio(m_plataforma);
    }
    // The grid keeps one data row below its header row, also for a file
    // without rows, so that there is a cell to type in.
    if (sg1.RowCount() < 2)
        sg1.SetRowCount(2);
    LimitaCursor(sg1);
}

void TCaderneta::fechar1click()
{
    salva(*this, false);
}

void TCaderneta::salvarcomo1click()
{
    salva(*this, true);
}

bool TCaderneta::formclose()
{
    return PerguntaSalvar();
}

void TCaderneta::sair1click()
{
    m_plataforma.FechaJanela();
}

void TCaderneta::WMAbrirArquivo(quint32 wParam, const QString &caminho)
{
    if (wParam != 0)
        return;
    if (!PerguntaSalvar())
        return;
    od1.fileName = caminho;
    LeArquivo();
}

} // namespace niv
