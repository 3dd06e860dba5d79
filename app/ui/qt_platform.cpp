#include "app/ui/qt_platform.h"

#include "exchange/ui/stretch_selection_dialog.h"
#include "fieldbook/controls.h"
#include "fieldbook/field_book.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>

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

} // namespace

PlataformaQt::PlataformaQt(QWidget *janela) : m_janela(janela) {}

void PlataformaQt::ErroAplicacao(const QString &mensagem)
{
    QMessageBox::critical(m_janela, tituloPrograma, mensagem);
}

void PlataformaQt::MostraErro(const QString &texto)
{
    QMessageBox::critical(m_janela, tituloPrograma, texto);
}

void PlataformaQt::MensagemErro(const QString &titulo, const QString &texto)
{
    QMessageBox caixa(QMessageBox::Critical, titulo, texto, QMessageBox::Ok, m_janela);
    caixa.setWindowModality(Qt::ApplicationModal);
    caixa.exec();
}

bool PlataformaQt::Confirma(const QString &texto)
{
    return QMessageBox::question(m_janela, tituloPrograma, texto,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
           == QMessageBox::Yes;
}

Plataforma::Resposta PlataformaQt::PerguntaSimNaoCancela(const QString &titulo, const QString &texto)
{
    const auto botao = QMessageBox::question(
        m_janela, titulo, texto, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
        QMessageBox::Yes);
    if (botao == QMessageBox::Yes)
        return Resposta::Sim;
    if (botao == QMessageBox::No)
        return Resposta::Nao;
    return Resposta::Cancelar;
}

QString PlataformaQt::InputBox(const QString &titulo, const QString &prompt, const QString &padrao)
{
    bool ok = false;
    const QString texto = QInputDialog::getText(m_janela, titulo, prompt, QLineEdit::Normal, padrao, &ok);
    return ok ? texto : padrao;
}

bool PlataformaQt::AbreArquivo(DialogoArquivo &dialogo)
{
    QFileDialog janela(m_janela, dialogo.titulo, QDir::currentPath(), filtroQt(dialogo.filtro));
    janela.setAcceptMode(QFileDialog::AcceptOpen);
    janela.setFileMode(QFileDialog::ExistingFile);
    janela.setDefaultSuffix(dialogo.extensaoPadrao);
    if (!dialogo.fileName.isEmpty())
        janela.selectFile(dialogo.fileName);
    if (janela.exec() != QDialog::Accepted || janela.selectedFiles().isEmpty())
        return false;
    dialogo.fileName = janela.selectedFiles().constFirst();
    // As the system's dialogs do, the chosen file's folder becomes current.
    QDir::setCurrent(QFileInfo(dialogo.fileName).absolutePath());
    return true;
}

bool PlataformaQt::SalvaArquivo(DialogoArquivo &dialogo)
{
    QFileDialog janela(m_janela, dialogo.titulo, QDir::currentPath(), filtroQt(dialogo.filtro));
    janela.setAcceptMode(QFileDialog::AcceptSave);
    janela.setFileMode(QFileDialog::AnyFile);
    janela.setDefaultSuffix(dialogo.extensaoPadrao);
    if (!dialogo.fileName.isEmpty())
        janela.selectFile(dialogo.fileName);
    if (janela.exec() != QDialog::Accepted || janela.selectedFiles().isEmpty())
        return false;
    dialogo.fileName = janela.selectedFiles().constFirst();
    QDir::setCurrent(QFileInfo(dialogo.fileName).absolutePath());
    return true;
}

void PlataformaQt::ProximoControle()
{
    if (QWidget *atual = QApplication::focusWidget())
        atual->nextInFocusChain()->setFocus(Qt::TabFocusReason);
}

void PlataformaQt::Foca(const QString &componente)
{
    if (controlePorNome)
        if (QWidget *w = controlePorNome(componente))
            w->setFocus(Qt::OtherFocusReason);
}

QRect PlataformaQt::RetanguloCelula(const QString &grade, int coluna, int linha)
{
    return retanguloCelula ? retanguloCelula(grade, coluna, linha) : QRect();
}

QPoint PlataformaQt::CelulaEm(const QString &grade, int x, int y)
{
    return celulaEm ? celulaEm(grade, x, y) : QPoint(-1, -1);
}

int PlataformaQt::MostraEstadia(Testadia &dialogo)
{
    return mostraEstadia ? mostraEstadia(dialogo) : int(reFechado);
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

int PlataformaQt::AlturaTela()
{
    const QScreen *tela = QGuiApplication::primaryScreen();
    return tela ? tela->geometry().height() : 600;
}

void PlataformaQt::MostraSelecaoTrechos(TForm2 &dialogo)
{
    SelecaoTrechosDialogo janela(dialogo, *this, m_janela);
    janela.exec();
}

void PlataformaQt::FechaJanela()
{
    if (m_janela)
        m_janela->close();
}

} // namespace niv
