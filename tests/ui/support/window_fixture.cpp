#include "ui/support/window_fixture.h"

#include "fieldbook/ui/grid_model.h"
#include "fieldbook/ui/grid_view.h"
#include "fieldbook/ui/stadia_dialog_widget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QtTest>

namespace niv {

void JanelaTeste::criaJanela()
{
    // The environment comes first, so the window is built with QUELVAR_DIR already naming the
    // suite folder.
    ambiente = std::make_unique<AmbienteTeste>();
    janela = std::make_unique<Tnivelquelvar>();
}

void JanelaTeste::mostraJanela()
{
    janela->show();
    QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
    janela->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(janela.get()));
}

void JanelaTeste::fechaJanela()
{
    // The window goes before the environment, so it is gone before its folder is removed and the
    // variable restored.
    janela.reset();
    ambiente.reset();
}

VisaoGrade *JanelaTeste::grade(const char *nome) const
{
    return janela->GradeVisual(QString::fromLatin1(nome));
}

void JanelaTeste::foca(QWidget *alvo)
{
    alvo->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(alvo->hasFocus() || alvo->isAncestorOf(QApplication::focusWidget()));
}

void JanelaTeste::clica(QAbstractButton *botao)
{
    // The click lands 6 pixels from the left edge, halfway down, where a check box's indicator or
    // a button's label starts.
    QTest::mouseClick(botao, Qt::LeftButton, {}, QPoint(6, botao->height() / 2));
}

void JanelaTeste::clicaCelula(const char *nome, int coluna, int linha)
{
    VisaoGrade *v = grade(nome);
    const QRect celula = v->visualRect(v->modelo()->Indice(coluna, linha));
    QVERIFY(celula.isValid());
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, celula.center());
}

void JanelaTeste::quandoEstadiaAbrir(std::function<void(JanelaEstadia *)> acao, bool *aberto)
{
    *aberto = false;
    // Parented to the window, the timer is destroyed with it even if the dialog never opens. It
    // polls every 5 ms.
    auto *temporizador = new QTimer(janela.get());
    temporizador->setInterval(5);
    QObject::connect(temporizador, &QTimer::timeout, janela.get(), [this, temporizador, acao, aberto] {
        JanelaEstadia *d = janela->Estadia();
        // Being visible is not enough: the focus must already sit in the dialog, so that keys sent
        // by `acao` reach it.
        if (!d->isVisible() || !QApplication::focusWidget() || QApplication::focusWidget()->window() != d)
            return;
        temporizador->stop();
        temporizador->deleteLater();
        *aberto = true;
        acao(d);
        if (d->isVisible())
            d->close();
    });
    temporizador->start();
}

void JanelaTeste::reativaJanela()
{
    if (QApplication::activeWindow() != janela.get()) {
        janela->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(janela.get()));
    }
}

void CaixasRoteirizadas::roteirizaCaixas(PlataformaQt &plataforma, Mensagens onde)
{
    mensagens.clear();
    perguntas.clear();
    respostas.clear();
    arquivos.clear();
    dialogos.clear();
    plataforma.mostraMensagem = [this, onde](QMessageBox::Icon, const QString &, const QString &texto) {
        if (onde == Mensagens::EntreAsPerguntas)
            perguntas.append(QStringLiteral("mensagem: ") + texto);
        else
            mensagens.append(texto);
    };
    plataforma.fazPergunta = [this](const QString &, const QString &texto, QMessageBox::StandardButtons) {
        perguntas.append(texto);
        // Each question consumes the next scripted answer, and an exhausted list answers Cancel.
        return respostas.isEmpty() ? QMessageBox::Cancel : respostas.takeFirst();
    };
    plataforma.escolheArquivo = [this](const DialogoArquivo &, bool salvar) -> std::optional<QString> {
        dialogos.append(salvar ? QStringLiteral("salvar") : QStringLiteral("abrir"));
        // Each file dialog consumes the next scripted path, and an exhausted list or a nullopt
        // entry acts as a cancelled dialog.
        return arquivos.isEmpty() ? std::nullopt : arquivos.takeFirst();
    };
}

} // namespace niv
