// generated from tools/gen/tef data (status_venda.tsv); edit the data and run tools/gen/tef/generate.py, not this file
#pragma once
// The sale states as the card payment SOAP service carries them: by name.
#include "payment/venda_tef_tabelas.h"
#include "platform/soap/types.h"

namespace vx::payment {

VX_SOAP_ENUM(TStatusVenda, "VXUVexollTEFWSIntf", stsLivre, stsIniciada, stsEmPagamento, stsCancelada, stsAguardandoTEF, stsOperacaoTEF, stsFinalizada, stsNaoInicializado)

}  // namespace vx::payment
