#include "app/ui/qt_platform.h"

#include "app/ui/app_windows.h"
#include "base/errors.h"
#include "base/ui/text_guard.h"
#include "base/write_target.h"
#include "exchange/ui/exchange_windows.h"
#include "fieldbook/controls.h"
#include "reports/ui/report_windows.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QUrl>

namespace niv {

namespace {

const QString tituloPrograma = QStringLiteral("Nivelamento Geométrico");

// "Description|*.ext|..." as the field book keeps filters, in Qt's form.
QString filtroQt(const QString &filtro)
{
    const QStringList partes = filtro.split(u'|');
    QStringList filtros;
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        QString descricao = partes[i];
        const QString padrao = QString(partes[i + 1]).replace(u';', u' ');
        if (!descricao.contains(u'('))
            descricao += QStringLiteral(" (%1)").arg(padrao);
        filtros.append(descricao);
    }
    return filtros.join(QStringLiteral(";;"));
}

// Qt's save dialog asks whether to replace any existing name, a pipe or a
// socket too, and follows whatever link stands there. The name chosen is
// first checked as the program's writer will check it, so that what the
// writer refuses anyway is refused before that question, in a box over the
// dialog, which stays open for another name. A dialog of the desktop's own
// (not Qt's widgets) has asked already; the writer then refuses it after.
class DialogoArquivoQt : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;
    std::function<void(const QString &mensagem)> recusa;

    void accept() override
    {
        const QStringList escolhidos = selectedFiles();
        if (acceptMode() == AcceptSave && findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
            && !escolhidos.isEmpty() && !QFileInfo(escolhidos.constFirst()).isDir()) {
            try {
                ConfereDestino(escolhidos.constFirst());
            } catch (const Erro &e) {
                recusa(e.mensagem());
                return;
            }
        }
        QFileDialog::accept();
    }
};

} // namespace

PlataformaQt::PlataformaQt(QWidget *janela) : m_janela(janela)
{
    RegistraJanelasTroca(janelas, *this);
    RegistraJanelasPrograma(janelas, *this);
    RegistraJanelasRelatorios(janelas, *this);

    mostraMensagem = [this](QMessageBox::Icon icone, const QString &titulo, const QString &texto) {
        QMessageBox caixa(icone, titulo, texto, QMessageBox::Ok, dono());
        caixa.setWindowModality(Qt::ApplicationModal);
        caixa.exec();
    };
    fazPergunta = [this](const QString &titulo, const QString &texto,
                         QMessageBox::StandardButtons botoes) {
        return QMessageBox::question(dono(), titulo, texto, botoes, QMessageBox::Yes);
    };
    escolheArquivo = [this](const DialogoArquivo &dialogo, bool salvar) -> std::optional<QString> {
        DialogoArquivoQt janela(dono(), dialogo.titulo, QDir::currentPath(), filtroQt(dialogo.filtro));
        janela.recusa = [this](const QString &mensagem) { MostraErro(mensagem); };
        janela.setAcceptMode(salvar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        janela.setFileMode(salvar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        janela.setDefaultSuffix(dialogo.extensaoPadrao);
        janela.setOption(QFileDialog::DontConfirmOverwrite, !dialogo.perguntaSubstituir);
        if (!dialogo.fileName.isEmpty())
            janela.selectFile(dialogo.fileName);
        if (janela.exec() != QDialog::Accepted || janela.selectedFiles().isEmpty())
            return std::nullopt;
        return janela.selectedFiles().constFirst();
    };
    pedeTexto = [this](const QString &titulo, const QString &prompt, const QString &padrao,
                       CampoTexto campo) -> std::optional<QString> {
        QInputDialog caixa(dono());
        caixa.setWindowTitle(titulo);
        caixa.setLabelText(prompt);
        caixa.setInputMode(QInputDialog::TextInput);
        caixa.setTextValue(padrao);
        // The reason of a refused key shows under the field. The box lays
        // itself out when its size is first asked for.
        caixa.sizeHint();
        auto *edit = caixa.findChild<QLineEdit *>();
        auto *coluna = qobject_cast<QBoxLayout *>(caixa.layout());
        if (edit && coluna) {
            auto *aviso = new QLabel(&caixa);
            aviso->setObjectName(QStringLiteral("aviso"));
            coluna->insertWidget(coluna->indexOf(edit) + 1, aviso);
            GuardaCampoDialogo(edit, campo, aviso);
        }
        if (caixa.exec() != QDialog::Accepted)
            return std::nullopt;
        return caixa.textValue();
    };
    abreEndereco = [](const QUrl &endereco) { return QDesktopServices::openUrl(endereco); };
}

QWidget *PlataformaQt::dono() const
{
    // Over the modal window in front (the report designer, an export
    // dialog), which the window system then keeps above the main window
    // while the box or dialog is open; over the main window when there is
    // none.
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return m_janela;
}

void PlataformaQt::ErroAplicacao(const QString &mensagem)
{
    mostraMensagem(QMessageBox::Critical, tituloPrograma, mensagem);
}

void PlataformaQt::MostraErro(const QString &texto)
{
    mostraMensagem(QMessageBox::Critical, tituloPrograma, texto);
}

void PlataformaQt::MensagemErro(const QString &titulo, const QString &texto)
{
    mostraMensagem(QMessageBox::Critical, titulo, texto);
}

void PlataformaQt::MostraInformacao(const QString &titulo, const QString &texto)
{
    mostraMensagem(QMessageBox::Information, titulo, texto);
}

bool PlataformaQt::Confirma(const QString &texto)
{
    return fazPergunta(tituloPrograma, texto, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

Plataforma::Resposta PlataformaQt::PerguntaSimNaoCancela(const QString &titulo, const QString &texto)
{
    const auto botao =
        fazPergunta(titulo, texto, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (botao == QMessageBox::Yes)
        return Resposta::Sim;
    if (botao == QMessageBox::No)
        return Resposta::Nao;
    return Resposta::Cancelar;
}

QString PlataformaQt::InputBox(const QString &titulo, const QString &prompt, const QString &padrao,
                              CampoTexto campo)
{
    return pedeTexto(titulo, prompt, padrao, campo).value_or(padrao);
}

bool PlataformaQt::AbreArquivo(DialogoArquivo &dialogo)
{
    const std::optional<QString> arquivo = escolheArquivo(dialogo, false);
    if (!arquivo || arquivo->isEmpty())
        return false;
    dialogo.fileName = *arquivo;
    // As the system's dialogs do, the chosen file's folder becomes current.
    QDir::setCurrent(QFileInfo(dialogo.fileName).absolutePath());
    return true;
}

bool PlataformaQt::SalvaArquivo(DialogoArquivo &dialogo)
{
    const std::optional<QString> arquivo = escolheArquivo(dialogo, true);
    if (!arquivo || arquivo->isEmpty())
        return false;
    dialogo.fileName = *arquivo;
    QDir::setCurrent(QFileInfo(dialogo.fileName).absolutePath());
    return true;
}






std::optional<QString> PlataformaQt::LeClipboard()
{
    const QMimeData *dados = QApplication::clipboard()->mimeData();
    if (!dados || !dados->hasText())
        return std::nullopt;
    return dados->text();
}

void PlataformaQt::EscreveClipboard(const QString &texto)
{
    QApplication::clipboard()->setText(texto);
}

QString PlataformaQt::PastaAtual()
{
    return QDir::currentPath();
}

bool PlataformaQt::DefinePastaAtual(const QString &pasta)
{
    return QDir::setCurrent(pasta);
}




int PlataformaQt::MostraJanela(JanelaModal &janela)
{
    return janelas.Mostra(janela, dono());
}

std::optional<QString> PlataformaQt::IniciaPrograma(const QString &programa,
                                                    const QStringList &argumentos)
{
    // The program runs on its own, with no shell to read its path or
    // arguments.
    QProcess processo;
    processo.setProgram(programa);
    processo.setArguments(argumentos);
    if (processo.startDetached())
        return std::nullopt;
    return processo.errorString();
}

bool PlataformaQt::AbreDocumento(const QString &caminho)
{
    // A web address goes to the browser as it is; anything else is a path,
    // never read as an address of another kind.
    const QUrl endereco(caminho, QUrl::StrictMode);
    const bool web = endereco.isValid() && !endereco.host().isEmpty()
                     && (endereco.scheme() == u"http" || endereco.scheme() == u"https");
    return abreEndereco(web ? endereco : QUrl::fromLocalFile(caminho));
}

} // namespace niv
