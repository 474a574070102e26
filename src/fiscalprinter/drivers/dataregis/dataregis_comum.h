#pragma once
// The tables and field helpers that the DataRegis driver's files share.
#include <cstdint>
#include <string>

namespace vx::fiscalprinter {

struct TDataRegisErro {
  char Codigo;
  const char* Texto;
  bool SemPapel;  // the paper-out path rather than an error
};

enum TDataRegisGeracao : uint8_t { drg03, drg04, drg05, drgOutra, drgTodas };
enum TDataRegisTipoCampo : uint8_t { drcTexto, drcAparado, drcValor };

struct TDataRegisCampo {
  const char* Getter;
  TDataRegisGeracao Geracao;
  const char* Comando;
  int32_t Posicao;  // from 1 in the payload
  int32_t Tamanho;
  TDataRegisTipoCampo Tipo;
};

#include "fiscalprinter/drivers/dataregis/dataregis_tabelas.inc"

}  // namespace vx::fiscalprinter
