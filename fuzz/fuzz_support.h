#pragma once

// What the fuzz targets share: a platform that answers nothing, and the
// input bytes as the import's lines.

#include "exchange/digital_level_import.h"
#include "fieldbook/field_book.h"
#include "fieldbook/platform.h"

#include <QByteArray>
#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>

namespace niv::fuzz {

class PlataformaMuda : public Plataforma
{
public:
    void ErroAplicacao(const QString &) override {}
    void MostraErro(const QString &) override {}
    void MensagemErro(const QString &, const QString &) override {}
    bool Confirma(const QString &) override { return false; }
    Resposta PerguntaSimNaoCancela(const QString &, const QString &) override
    {
        return Resposta::Cancelar;
    }
    QString InputBox(const QString &, const QString &, const QString &padrao) override
    {
        return padrao;
    }
    bool AbreArquivo(DialogoArquivo &) override { return false; }
    bool SalvaArquivo(DialogoArquivo &) override { return false; }
    void ProximoControle() override {}
    void Foca(const QString &) override {}
    QRect RetanguloCelula(const QString &, int, int) override { return {}; }
    QPoint CelulaEm(const QString &, int, int) override { return {-1, -1}; }
    int MostraEstadia(Testadia &) override { return 0; }
    std::optional<QString> LeClipboard() override { return std::nullopt; }
    void EscreveClipboard(const QString &) override {}
    QString PastaAtual() override { return QString(); }
    bool DefinePastaAtual(const QString &) override { return false; }
    int AlturaTela() override { return 600; }
    void MostraSelecaoTrechos(TForm2 &) override {}
};

inline QByteArray bytes(const uint8_t *dados, size_t tamanho)
{
    return QByteArray(reinterpret_cast<const char *>(dados), qsizetype(tamanho));
}

// Stops the run with a message: a property the target checks did not hold.
[[noreturn]] inline void falha(const char *oQue)
{
    fprintf(stderr, "fuzz check failed: %s\n", oQue);
    std::abort();
}

inline void confere(bool condicao, const char *oQue)
{
    if (!condicao)
        falha(oQue);
}

} // namespace niv::fuzz
