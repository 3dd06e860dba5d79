#include "reports/paginated_report.h"

#include "base/errors.h"
#include "reports/display_format.h"
#include "reports/report.h"
#include "reports/visible_text.h"

#include <algorithm>
#include <cmath>

namespace niv {

namespace {

// Far below anything a printer shows: differences of sums of millimetres.
constexpr double Folga = 1e-6;

} // namespace

QString DataImpressa(const QDate &data, const QLocale &local, const Elemento &e, const MedidorTexto &medidor)
{
    // A system whose short date spells the month out may give more than the
    // box holds; day, month and year in digits are narrow. The form is chosen
    // for the whole year, so that a report's date does not change its form
    // from one month to the next.
    const QString curta = local.toString(data, QLocale::ShortFormat);
    bool cabe = medidor.Largura(curta, e.fonte) <= e.largura + Folga;
    for (int mes = 1; cabe && mes <= 12; ++mes)
        cabe = medidor.Largura(local.toString(QDate(data.year(), mes, 28), QLocale::ShortFormat), e.fonte)
               <= e.largura + Folga;
    return cabe ? curta : data.toString(u"dd/MM/yyyy");
}

// A band as it prints for one record: its height and each element's text.
struct RelatorioPaginado::Avaliacao
{
    struct Texto
    {
        QString texto;
        QStringList linhas;
        double alturaLinha = 0;
        double altura = 0;      // the box as printed, grown by wrapped lines
        bool recortado = false; // lines left out of a box that cannot grow
    };
    TipoBanda tipo = TipoBanda::Cabecalho;
    const Banda *banda = nullptr;
    double altura = 0;
    std::vector<Texto> textos; // one per element, empty for lines and rectangles
};

RelatorioPaginado::RelatorioPaginado(Relatorio &relatorio, const MedidorTexto &medidor,
                                     AndamentoRelatorio *andamento)
    : m_relatorio(relatorio), m_medidor(medidor), m_andamento(andamento),
      m_data(relatorio.DataImpressao.isValid() ? relatorio.DataImpressao : QDate::currentDate())
{
    const LayoutRelatorio &layout = relatorio.Layout();
    const ConfiguracaoPagina &pagina = layout.pagina;
    const double corpo = pagina.AlturaImpressa() - pagina.margemTopo - pagina.margemBase
                       - layout.BandaDo(TipoBanda::Cabecalho).altura
                       - layout.BandaDo(TipoBanda::Rodape).altura;
    if (!(corpo > Folga))
        throw Erro(QStringLiteral("The page header and footer of the report \"%1\" leave no room "
                                  "for the details")
                       .arg(pagina.nomeDocumento));

    const PipelineDados *dados = relatorio.DataPipeline();
    m_registros = dados ? dados->RecordCount() : 0;
    m_inicios.push_back({0, 0, estadoAtual()});
    double y = 0;
    for (int registro = 0; registro < m_registros; ++registro) {
        avanca(AndamentoRelatorio::Etapa::Paginacao, registro, m_registros);
        defineRegistro(registro);
        const Avaliacao avaliacao = avalia(TipoBanda::Detalhe, NumeroPaginas());
        double de = 0;
        for (;;) {
            const double resto = avaliacao.altura - de;
            if (y + resto <= corpo + Folga) {
                y += resto;
                break;
            }
            if (y > Folga) {
                // The band does not fit what is left: it starts the next page whole.
                m_inicios.push_back({registro, de, estadoAtual()});
                y = 0;
                pulso();
                continue;
            }
            // Taller than a whole page: as much as fits here, the rest goes on.
            de = pontoDeCorte(avaliacao, de, de + corpo);
            m_inicios.push_back({registro, de, estadoAtual()});
            pulso();
        }
    }
    avanca(AndamentoRelatorio::Etapa::Paginacao, m_registros, m_registros);
}

RelatorioPaginado::Estado RelatorioPaginado::estadoAtual()
{
    // The handlers change few things (a shading that alternates, a caption):
    // the state of a page is most often one of the last few seen.
    constexpr size_t Lembrados = 8;
    std::vector<Elemento> estado = m_relatorio.Layout().Estado();
    for (const Estado &visto : m_estados)
        if (*visto == estado)
            return visto;
    if (m_estados.size() == Lembrados)
        m_estados.erase(m_estados.begin());
    m_estados.push_back(std::make_shared<const std::vector<Elemento>>(std::move(estado)));
    return m_estados.back();
}

void RelatorioPaginado::avanca(AndamentoRelatorio::Etapa etapa, int feitos, int total) const
{
    m_etapa = etapa;
    m_feitos = feitos;
    m_total = total;
    pulso();
}

void RelatorioPaginado::pulso() const
{
    if (m_andamento && !m_andamento->Continua(m_etapa, m_feitos, m_total, NumeroPaginas()))
        throw RelatorioCancelado();
}

void RelatorioPaginado::defineRegistro(int registro) const
{
    if (PipelineDados *dados = m_relatorio.DataPipeline())
        dados->SetRecordIndex(registro);
}

RelatorioPaginado::Avaliacao RelatorioPaginado::avalia(TipoBanda tipo, int pagina) const
{
    const LayoutRelatorio &layout = m_relatorio.Layout();
    const Banda &banda = layout.BandaDo(tipo);
    const std::vector<Elemento> &elementos = banda.Elementos();
    Avaliacao a;
    a.tipo = tipo;
    a.banda = &banda;
    a.altura = banda.altura;
    a.textos.resize(elementos.size());
    const bool cresce = tipo == TipoBanda::Detalhe && !banda.alturaFixa;

    // Fields first: their handlers may change other elements of the band (a
    // colour, a caption), which then print as changed for this record.
    const QString separador = m_relatorio.SeparadorMilhar();
    for (size_t i = 0; i < elementos.size(); ++i) {
        const Elemento &e = elementos[i];
        if (e.tipo != TipoElemento::Campo)
            continue;
        const PipelineDados *p = m_relatorio.Pipeline(e.pipeline);
        if (!p || p->RecordIndex() < 0 || p->RecordIndex() >= p->RecordCount())
            continue;
        const ValorCampo valor = p->Valor(e.campo);
        if (const QString *texto = std::get_if<QString>(&valor)) {
            a.textos[i].texto = *texto;
        } else if (const long double *numero = std::get_if<long double>(&valor)) {
            if (!(e.brancoQuandoZero && *numero == 0))
                a.textos[i].texto = FormataExibicao(*numero, e.formato, separador);
        }
    }

    for (size_t i = 0; i < elementos.size(); ++i) {
        const Elemento &e = elementos[i];
        Avaliacao::Texto &t = a.textos[i];
        // A band may hold many long texts to wrap: the work can be stopped
        // between two of them.
        if (e.quebraLinhas)
            pulso();
        switch (e.tipo) {
        case TipoElemento::Rotulo:
            t.texto = e.texto;
            break;
        case TipoElemento::DataImpressao:
            t.texto = DataImpressa(m_data, m_relatorio.Localidade, e, m_medidor);
            break;
        case TipoElemento::NumeroPagina:
            t.texto = layout.duasPassagens
                        ? QStringLiteral("Página %1 de %2").arg(pagina).arg(NumeroPaginas())
                        : QStringLiteral("Página %1").arg(pagina);
            break;
        case TipoElemento::Campo:
            break;
        case TipoElemento::Linha:
        case TipoElemento::Retangulo:
            continue;
        }
        t.alturaLinha = m_medidor.AlturaLinha(e.fonte);
        // Only what can show is measured and laid out: a field of millions
        // of characters costs what one that fills its box does.
        if (!e.quebraLinhas) {
            t.linhas = QStringList{TrechoVisivel(t.texto, e.fonte,
                                                 LarguraVisivel(e, layout.pagina.margemEsquerda, layout.pagina.LarguraImpressa()),
                                                 e.alinhamento, m_medidor)};
            t.altura = e.altura;
            continue;
        }
        const qsizetype cabem = std::max<qsizetype>(1, qsizetype(std::floor((e.altura + Folga) / t.alturaLinha)));
        t.linhas = QuebraLinhas(t.texto, e.fonte, e.largura, m_medidor, cresce ? -1 : cabem);
        if (!cresce) {
            if (t.linhas.size() > cabem) {
                t.linhas.resize(cabem);
                t.recortado = true;
            }
        }
        t.altura = std::max(e.altura, double(t.linhas.size()) * t.alturaLinha);
        if (cresce) {
            // The band grows by what the box grows, keeping the room below it.
            const double abaixo = std::max(0.0, banda.altura - (e.topo + e.altura));
            a.altura = std::max(a.altura, e.topo + t.altura + abaixo);
        }
    }
    return a;
}

double RelatorioPaginado::pontoDeCorte(const Avaliacao &a, double inicio, double limite) const
{
    // Moves the cut up to the top of any line of text it would go through,
    // until it goes through none. A line that starts at the top of the piece
    // and is still taller than a page can only be cut.
    const std::vector<Elemento> &elementos = a.banda->Elementos();
    double corte = limite;
    bool mudou = true;
    while (mudou) {
        mudou = false;
        for (size_t i = 0; i < elementos.size(); ++i) {
            const Elemento &e = elementos[i];
            if (!ElementoDeTexto(e.tipo))
                continue;
            const Avaliacao::Texto &t = a.textos[i];
            const double altura = e.quebraLinhas ? t.alturaLinha : std::max(std::min(e.altura, t.alturaLinha), Folga);
            const qsizetype linhas = e.quebraLinhas ? t.linhas.size() : 1;
            if (!(altura > 0) || corte <= e.topo + Folga || corte >= e.topo + double(linhas) * altura - Folga)
                continue;
            const double k = std::floor((corte - e.topo) / altura);
            const double topo = e.topo + k * altura;
            if (topo < corte - Folga && topo + altura > corte + Folga && topo > inicio + Folga) {
                corte = topo;
                mudou = true;
            }
        }
    }
    return corte > inicio + Folga ? corte : limite;
}

void RelatorioPaginado::montaItens(const Avaliacao &a, int registro, double de, double ate,
                                   double y, PaginaMontada &pagina) const
{
    const double x0 = m_relatorio.Layout().pagina.margemEsquerda;
    const bool inteira = de <= Folga && ate >= a.altura - Folga;
    const auto naFaixa = [&](double topo) {
        return (de <= Folga || topo >= de - Folga) && (inteira || topo < ate - Folga);
    };
    const std::vector<Elemento> &elementos = a.banda->Elementos();
    for (size_t i = 0; i < elementos.size(); ++i) {
        const Elemento &e = elementos[i];
        ItemPagina item;
        item.tipo = e.tipo;
        item.nome = e.nome;
        item.banda = a.tipo;
        item.registro = registro;

        if (!ElementoDeTexto(e.tipo)) {
            item.corCaneta = e.corCaneta;
            item.corPincel = e.corPincel;
            item.espessuraCaneta = e.espessuraCaneta;
            item.linhaDupla = e.linhaDupla;
            item.vertical = e.vertical;
            const bool atravessa = e.tipo == TipoElemento::Linha && !e.vertical && !e.alturaDaBanda;
            if (e.alturaDaBanda) {
                item.area = QRectF(x0 + e.esquerda, y + de, e.largura, ate - de);
            } else if (atravessa) {
                if (!naFaixa(e.topo))
                    continue;
                item.area = QRectF(x0 + e.esquerda, y + e.topo, e.largura, e.altura);
            } else {
                const double topo = std::max(e.topo, inteira ? e.topo : de);
                const double base = std::min(e.topo + e.altura, inteira ? e.topo + e.altura : ate);
                if (!inteira && base - topo <= Folga)
                    continue;
                item.area = QRectF(x0 + e.esquerda, y + topo, e.largura, base - topo);
            }
            pagina.itens.push_back(std::move(item));
            continue;
        }

        const Avaliacao::Texto &t = a.textos[i];
        item.texto = t.texto;
        item.fonte = e.fonte;
        item.alinhamento = e.alinhamento;
        item.alturaLinha = t.alturaLinha;
        if (e.quebraLinhas) {
            qsizetype primeira = 0;
            qsizetype fim = t.linhas.size();
            if (!inteira) {
                while (primeira < fim && !naFaixa(e.topo + double(primeira) * t.alturaLinha))
                    ++primeira;
                qsizetype ultima = primeira;
                while (ultima < fim && naFaixa(e.topo + double(ultima) * t.alturaLinha))
                    ++ultima;
                fim = ultima;
                if (primeira == fim)
                    continue;
            }
            item.linhas = t.linhas.mid(primeira, fim - primeira);
            const double topo = e.topo + double(primeira) * t.alturaLinha;
            const double altura = inteira ? t.altura : double(fim - primeira) * t.alturaLinha;
            item.area = QRectF(x0 + e.esquerda, y + topo, e.largura, altura);
            item.recorta = t.recortado;
        } else {
            if (!naFaixa(e.topo))
                continue;
            item.linhas = t.linhas;
            double x = x0 + e.esquerda;
            double largura = e.largura;
            const double precisa = t.linhas.constFirst().isEmpty() ? 0 : m_medidor.Largura(t.linhas.constFirst(), e.fonte);
            if (precisa > largura + Folga) {
                if (e.ajustaLargura) {
                    const double extra = precisa - largura;
                    if (e.alinhamento == Alinhamento::Direita)
                        x -= extra;
                    else if (e.alinhamento == Alinhamento::Centro)
                        x -= extra / 2;
                    largura = precisa;
                } else {
                    item.recorta = true;
                }
            }
            item.area = QRectF(x, y + e.topo, largura, e.altura);
        }
        pagina.itens.push_back(std::move(item));
    }
}

PaginaMontada RelatorioPaginado::Pagina(int indice) const
{
    const LayoutRelatorio &layout = m_relatorio.Layout();
    const ConfiguracaoPagina &config = layout.pagina;
    PaginaMontada pagina;
    if (indice < 0 || indice >= NumeroPaginas())
        return pagina;
    avanca(AndamentoRelatorio::Etapa::Desenho, indice, NumeroPaginas());
    pagina.numero = indice + 1;
    pagina.largura = config.LarguraImpressa();
    pagina.altura = config.AlturaImpressa();

    const Inicio &inicio = m_inicios[size_t(indice)];
    const Inicio fim = indice + 1 < NumeroPaginas() ? Inicio{m_inicios[size_t(indice) + 1].registro,
                                                             m_inicios[size_t(indice) + 1].deslocamento, {}}
                                                    : Inicio{m_registros, 0, {}};
    m_relatorio.Layout().RestauraEstado(*inicio.estado);

    if (m_registros > 0)
        defineRegistro(std::min(inicio.registro, m_registros - 1));
    const Avaliacao cabecalho = avalia(TipoBanda::Cabecalho, pagina.numero);
    montaItens(cabecalho, -1, 0, cabecalho.altura, config.margemTopo, pagina);

    // A page number in the detail band makes each page's piece of a band
    // its own.
    const std::vector<Elemento> &detalhes = layout.BandaDo(TipoBanda::Detalhe).Elementos();
    const bool numeroNosDetalhes = std::any_of(detalhes.cbegin(), detalhes.cend(), [](const Elemento &e) {
        return e.tipo == TipoElemento::NumeroPagina;
    });
    double y = config.margemTopo + cabecalho.altura;
    int ultimo = -1;
    for (int registro = inicio.registro; registro < m_registros; ++registro) {
        if (registro == fim.registro && fim.deslocamento <= Folga)
            break;
        const double de = registro == inicio.registro ? inicio.deslocamento : 0;
        std::shared_ptr<const Avaliacao> detalhe;
        if (de > Folga && m_continuacao.pagina == indice && m_continuacao.registro == registro) {
            // The handlers of this record ran for the page before; what they
            // left is the state this page starts from.
            detalhe = m_continuacao.avaliacao;
        } else {
            defineRegistro(registro);
            detalhe = std::make_shared<const Avaliacao>(avalia(TipoBanda::Detalhe, pagina.numero));
        }
        const double ate = registro == fim.registro ? fim.deslocamento : detalhe->altura;
        montaItens(*detalhe, registro, de, ate, y - de, pagina);
        y += ate - de;
        ultimo = registro;
        if (registro == fim.registro) {
            if (fim.deslocamento > Folga && !numeroNosDetalhes)
                m_continuacao = {indice + 1, registro, detalhe};
            break;
        }
    }

    if (ultimo >= 0)
        defineRegistro(ultimo);
    const Avaliacao rodape = avalia(TipoBanda::Rodape, pagina.numero);
    montaItens(rodape, -1, 0, rodape.altura, config.AlturaImpressa() - config.margemBase - rodape.altura, pagina);
    return pagina;
}

} // namespace niv
