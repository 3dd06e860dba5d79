#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <variant>

namespace niv {

// A field's value as a pipeline answers it: nothing, a text or a number.
using ValorCampo = std::variant<std::monostate, QString, long double>;

enum class TipoCampo { Texto, Flutuante };

// A field a pipeline declares: its "$" name (also its alias), its type and
// its length and display width in characters.
struct CampoPipeline
{
    QString nome;
    TipoCampo tipo = TipoCampo::Texto;
    int tamanho = 10;
    int larguraExibicao = 10;
};

// A just-in-time data pipeline: it holds no data, only its fields, a record
// count and a current record. Every value comes from the owner's handler at
// the moment the report asks for it, so the report shows its source as it is
// while it is generated.
class PipelineDados
{
public:
    using Manipulador = std::function<ValorCampo(const QString &campo)>;

    PipelineDados(QString nome, QList<CampoPipeline> campos);

    const QString &Nome() const { return m_nome; }
    const QList<CampoPipeline> &Campos() const { return m_campos; }
    // Names are compared whole and case-sensitive.
    bool Declara(const QString &campo) const;

    int RecordCount() const { return m_registros; }
    void SetRecordCount(int registros) { m_registros = registros < 0 ? 0 : registros; }
    int RecordIndex() const { return m_atual; }
    void SetRecordIndex(int registro) { m_atual = registro; }

    // The value handler, called with the field's name.
    Manipulador OnGetFieldValue;

    // The value of a declared field in the current record; nothing for a
    // field the pipeline does not declare, or when no handler is set.
    ValorCampo Valor(const QString &campo) const;

private:
    QString m_nome;
    QList<CampoPipeline> m_campos;
    int m_registros = 0;
    int m_atual = 0;
};

} // namespace niv
