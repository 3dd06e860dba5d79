/*
 * Holds the template-choice dialog's state and handlers. The two paths are copied from the book at
 * construction and copied back at destruction, whichever button closed the dialog. "OK" writes the
 * settings through the GravaConfiguracao callback before marking the dialog closed and accepted.
 * "Localizar" fills an edit only with a path the settings file can hold.
 */
#include "reports/template_choice.h"

#include "base/dictionary.h"
#include "base/text_limits.h"
#include "fieldbook/field_book.h"
#include "fieldbook/platform.h"

namespace niv {

// A path passes only when ConfereTexto finds no reason to refuse it as configuration text.
bool CaminhoGravavelNaConfiguracao(const QString &caminho)
{
    // The file keeps a control character as a blank, a line break as a new
    // line.
    return ConfereTexto(caminho, CampoTexto::Configuracao).motivo == Recusa::Nenhum;
}

TForm3::TForm3(TCaderneta &caderneta, GravaConfiguracao grava)
    : m_caderneta(caderneta), m_grava(std::move(grava))
{
    Label1.caption = QStringLiteral("Relatório de Nivelamento");
    Label2.caption = QStringLiteral("Relatório de Seções");
    Label3.caption = QStringLiteral("Transversais");
    od1.filtro = QStringLiteral("Arquivos de Padrão de Relatório (*.rtm)|*.rtm");
    od1.extensaoPadrao = QStringLiteral("rtm");
    FormCreate();
}

TForm3::~TForm3()
{
    FormDestroy();
}

void TForm3::FormCreate()
{
    Edit1.text = m_caderneta.ModeloNivelamento;
    Edit2.text = m_caderneta.ModeloSecoes;
}

void TForm3::FormDestroy()
{
    m_caderneta.ModeloNivelamento = Edit1.text;
    m_caderneta.ModeloSecoes = Edit2.text;
}

void TForm3::localiza(Edit &edit)
{
    // A copy takes the translated filter, so od1 keeps its untranslated one. od1 still records the
    // picked file name even when the path is then refused.
    DialogoArquivo dialogo = od1;
    dialogo.filtro = Dicionario::global().TraduzComponente(QString::fromLatin1(NomeClasse),
                                                           QStringLiteral("od1"), od1.filtro);
    if (!m_caderneta.plataforma().AbreArquivo(dialogo))
        return;
    od1.fileName = dialogo.fileName;
    // rm4718.ini would give such a path back changed after a restart.
    if (!CaminhoGravavelNaConfiguracao(dialogo.fileName)) {
        m_caderneta.plataforma().MostraErro(
            Traduz(QStringLiteral("O caminho %s tem caracteres que o arquivo de configuração não "
                                  "guarda. Escolha um modelo cujo caminho não os tenha."))
                .replace(QStringLiteral("%s"), dialogo.fileName));
        return;
    }
    edit.text = dialogo.fileName;
}

void TForm3::BitBtn1Click()
{
    localiza(Edit1);
}

void TForm3::BitBtn2Click()
{
    localiza(Edit2);
}

void TForm3::Button1Click()
{
    // If m_grava throws, the two flags below stay false and the dialog stays open.
    m_grava(m_caderneta.Empresa, Edit1.text, Edit2.text);
    m_fechado = true;
    m_aceito = true;
}

void TForm3::Button2Click()
{
    // The paths in the edits still go back to the book in the destructor.
    m_fechado = true;
}

} // namespace niv
