#pragma once

#include "fieldbook/field_book.h"
#include "reports/data_pipeline.h"
#include "reports/laid_out_page.h"
#include "reports/report.h"
#include "support/scripted_platform.h"
#include "support/test_environment.h"

#include <vector>

namespace niv {

class JanelaRelatorio;
class MedidorTexto;

// A field book of the reports' tests, in a suite folder of its own, with
// the header fields a surveyor fills in.
struct LivroRelatorio
{
    AmbienteTeste ambiente;
    PlataformaRoteirizada plataforma;
    TCaderneta c{plataforma};
    LivroRelatorio();
};

// The Ré-Vante worked example (A 500.00000, B 500.30000, C 500.50000 over
// 250 m, closing altitude 500.51), computed with or without distributing
// the error.
void PreencheReVante(TCaderneta &c, bool distribui);
// The double method: a back sight, an intermediate, two fore sights and the
// second back sight, computed.
void PreencheMetodoDuplo(TCaderneta &c);
// A cross-sections book with stations 10 (axis 100.50000) and 20 (axis
// 101.00000), each section opening with an "INÍCIO" row; both stored in sg1
// and sorted, as the report command leaves them.
void PreencheSecoes(TCaderneta &c);

// What the report command sets before printing: one header record, and as
// many detail records as sg1 has rows, its header row included.
void PreparaRegistros(JanelaRelatorio &janela, const TCaderneta &c);

// The preview window as a handler sees it, remembering the state it was given.
struct JanelaVisualizacaoTeste : JanelaVisualizacao
{
    Estado estado = Estado::Normal;
    void DefineEstado(Estado novo) override { estado = novo; }
};

// A value for a test's messages: "nothing", "text '...'" or "number ...".
QString Descreve(const ValorCampo &valor);

// Every page of the report, laid out.
std::vector<PaginaMontada> MontaPaginas(Relatorio &relatorio, const MedidorTexto &medidor);

} // namespace niv
