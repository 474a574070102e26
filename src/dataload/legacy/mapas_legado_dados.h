// generated from tools/gen/importadores_legado by tools/gen/importadores_legado/generate.py; edit those, not this file
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "dataload/importadores_carga_dados.h"

namespace vx::dataload {

// An id lookup: the key in Membro found in Tabela by ColunaChave; ColunaId (Padrao when
// not found) added as MembroId. With Rejeicao, a row whose id is 0 is refused.
struct TConsultaLegado {
  // Membro is read from the row as received. Mind the order of the two columns: here the key's
  // comes before the id's, while RetornaIDRelacional takes the id's first, so a call made from
  // these fields has to cross them over.
  std::string_view Membro, Tabela, ColunaChave, ColunaId;
  // A default of 1 lets the row through pointing at record 1, as for End_PaiChave; a default of 0
  // leaves the reference unresolved, as for End_CidChave. ImportaTabelaMapeada does not keep a 0
  // for later rows, so such a key is asked for again.
  int32_t Padrao;
  // MembroId is the column that receives the id. Rejeicao is the beginning of the notice: a
  // supplier whose For_ParChave is P9, not found, is refused with "Participante não encontrado
  // [P9]". An empty text lets the row go on with 0, unless the importer has a check of its own, as
  // ImportaParticipanteCCC does.
  std::string_view MembroId, Rejeicao;
};

// The column map of an importer of the older schema.
struct TMapaLegado {
  // Metodo is what MapaLegado searches for, and ChaveFalha the member under which a refused row is
  // kept. Condicao names the key columns of the write, several separated by semicolons, and may
  // name ids that the lookups add, such as for_parid. An empty ListaNome means no list text, and
  // an empty Maiuscula no member put in capitals.
  std::string_view Metodo, Tabela, Alias, Condicao, ChaveFalha, Nulos, ListaNome, ListaAtivo, Maiuscula;
  // The range starts at PrimeiraConsulta and has Consultas entries: 3 and 4 for ImportaEndereco
  // mean the entries 3 to 6, from Par_Chave to End_TipoChave. With a count of 0 the start is not
  // used.
  uint16_t PrimeiraConsulta, Consultas;  // a range of kConsultasLegado
};

// Lookups of one importer stand together, and the maps below refer to them by position. An entry
// put in the middle moves all that follow: one more for ImportaEndereco would make
// ImportaParticipanteCCC start at 8 instead of 7. Inside a range the order is also that of the ids
// given to the row functions.
inline constexpr std::array<TConsultaLegado, 24> kConsultasLegado{{
    {"For_ParChave", "participante", "par_chave", "par_id", 0, "for_parid", "Participante não encontrado"},
    {"Ind_ParChave", "participante", "par_chave", "par_id", 0, "ind_parid", "Participante não encontrado"},
    {"Tra_ParChave", "participante", "par_chave", "par_id", 0, "tra_parid", "Participante não encontrado"},
    {"Par_Chave", "participante", "par_chave", "par_id", 0, "par_id", ""},
    {"End_CidChave", "cidade", "cid_chave", "cid_id", 0, "end_cidid", ""},
    {"End_PaiChave", "pais", "pai_chave", "pai_id", 1, "end_paiid", ""},
    {"End_TipoChave", "tipodeendereco", "tipend_chave", "tipend_id", 1, "end_tipoid", ""},
    {"ParCCC_CCCChave", "contacorrente", "ccc_chave", "ccc_id", 0, "parccc_cccid", ""},
    {"ParCCC_ParChave", "participante", "par_chave", "par_id", 0, "parccc_parid", ""},
    {"Par_Ct1Chave", "categoria1", "ct1_chave", "ct1_id", 1, "par_ct1id", ""},
    {"Par_Ct2Chave", "categoria2", "ct2_chave", "ct2_id", 1, "par_ct2id", ""},
    {"Par_Ct3Chave", "categoria3", "ct3_chave", "ct3_id", 1, "par_ct3id", ""},
    {"Par_CCCChave", "contacorrente", "ccc_chave", "ccc_id", 1, "par_cccid", ""},
    {"Par_FidelizacaoChave", "fidelizacao", "fid_chave", "fid_id", 0, "par_fidelizacaoid", ""},
    {"Par_PaiChave", "pais", "pai_chave", "pai_id", 1, "par_paiid", ""},
    {"Par_PlaChave", "plano", "pla_chave", "pla_id", 1, "par_plaid", ""},
    {"Par_ParChave", "participante", "par_chave", "par_id", 0, "par_paridvinculado", ""},
    {"CarTax_CarChave", "cartao", "car_chave", "car_id", 1, "cartax_carid", ""},
    {"CarTax_FilChave", "filial", "fil_chave", "fil_id", 1, "cartax_filid", ""},
    {"Financ_CarChave", "cartao", "car_chave", "car_id", 1, "financ_carid", ""},
    {"MotDev_EstChave", "estoque", "est_chave", "est_id", 1, "motdev_estid", ""},
    {"PlaFil_FilChave", "filial", "fil_chave", "fil_id", 1, "plafil_filid", ""},
    {"PlaFil_PlaChave", "plano", "pla_chave", "pla_id", 1, "plafil_plaid", ""},
    {"PlaFil_UniNegChave", "unidadenegocio", "unineg_chave", "unineg_id", 1, "plafil_uninegid", ""},
}};

// Where Condicao is made of ids, as parccc_parid and parccc_cccid, the row can be written only
// after its lookups have run. ImportaParticipante and ImportaEndereco take their keys and lookups
// from here but walk through them in code of their own; ImportaParticipanteCCC reads its entry too
// but spells out its two lookups, so a change to them here does not reach it.
inline constexpr std::array<TMapaLegado, 25> kMapasLegado{{
    {"ImportaCategoria1", "categoria1", "ct1", "Ct1_Chave", "Ct1_Chave", "", "Ct1_Nome", "Ct1_Ativa", "", 0, 0},
    {"ImportaCategoria2", "categoria2", "ct2", "Ct2_Chave", "Ct2_Chave", "", "Ct2_Nome", "Ct2_Ativa", "", 0, 0},
    {"ImportaCategoria3", "categoria3", "ct3", "Ct3_Chave", "Ct3_Chave", "", "Ct3_Nome", "Ct3_Ativa", "", 0, 0},
    {"ImportaConcorrente", "concorrente", "con", "Con_Chave", "Con_Chave", "", "Con_Nome", "Con_Ativo", "", 0, 0},
    {"ImportaMedico", "medico", "med", "Med_Chave", "Med_Chave", "", "Med_Nome", "Med_Ativo", "", 0, 0},
    {"ImportaContaCorrente", "contacorrente", "ccc", "CCC_Chave", "CCC_Chave", "", "CCC_Nome", "CCC_Ativa", "", 0, 0},
    {"ImportaMarca", "marca", "mar", "Mar_Chave", "Mar_Chave", "", "Mar_Nome", "Mar_Ativa", "Mar_Nome", 0, 0},
    {"ImportaFornecedor", "fornecedor", "for", "for_parid", "For_ParChave", "", "", "", "", 0, 1},
    {"ImportaIndicador", "indicador", "ind", "ind_parid", "Ind_ParChave", "", "", "", "", 1, 1},
    {"ImportaTransportadora", "transportadora", "tra", "tra_parid", "Tra_ParChave", "", "", "", "", 2, 1},
    {"ImportaEndereco", "endereco", "end", "End_Chave;par_id", "End_Chave", "", "", "", "", 3, 4},
    {"ImportaParticipanteCCC", "participanteccc", "parccc", "parccc_parid;parccc_cccid", "ParCCC_ParChave", "", "", "", "", 7, 2},
    {"ImportaParticipante", "participante", "par", "Par_Chave", "Par_Chave", "par_paridvinculado;par_indicadorid;par_fidelizacaoid;par_parchavevinculado;", "", "", "", 9, 8},
    {"ImportaCartaoTaxas", "cartaotaxas", "cartax", "cartax_carid;cartax_filid;CarTax_Parcelas", "CarTax_CarChave", "", "", "", "", 17, 2},
    {"ImportaFinanceira", "financeira", "financ", "Financ_Chave", "Financ_Chave", "", "Financ_Nome", "Financ_Ativa", "", 19, 1},
    {"ImportaCorrespondenteBancario", "correspondentebancario", "corban", "CorBan_Chave", "CorBan_Chave", "", "CorBan_Nome", "CorBan_Ativo", "", 20, 0},
    {"ImportaMoeda", "moeda", "moe", "Moe_Chave", "Moe_Chave", "", "Moe_Simbolo", "Moe_Ativa", "", 20, 0},
    {"ImportaOutrosMeios", "outrosmeios", "outmei", "OutMei_Chave", "OutMei_Chave", "", "OutMei_Nome", "OutMei_Ativo", "", 20, 0},
    {"ImportaChave", "chave", "chv", "Chv_Operacao", "Chv_Operacao", "", "", "", "", 20, 0},
    {"ImportaMotivoDevolucao", "motivodevolucao", "motdev", "MotDev_Chave", "MotDev_Chave", "", "MotDev_Descricao", "MotDev_Ativo", "", 20, 1},
    {"ImportaMotivoPreco", "motivopreco", "motpre", "MotPre_Chave", "MotPre_Chave", "", "MotPre_Descricao", "MotPre_Ativo", "", 21, 0},
    {"ImportaOsClasse1", "osclasse1", "oscl1", "OSCl1_Chave", "OSCl1_Chave", "", "OSCl1_Nome", "OSCl1_Ativo", "", 21, 0},
    {"ImportaOsClasse2", "osclasse2", "oscl2", "OSCl2_Chave", "OSCl2_Chave", "", "OSCl2_Nome", "OSCl2_Ativo", "", 21, 0},
    {"ImportaOsSituacao", "ossituacao", "ossit", "OSSit_Chave", "OSSit_Chave", "", "OSSit_Nome", "OSSit_Ativo", "", 21, 0},
    {"ImportaPlanoFilial", "planofilial", "plafil", "PlaFil_Chave", "PlaFil_Chave", "", "", "", "", 21, 3},
}};

// The order counts. ConsumidorFinalLegado adds the members from top to bottom, and par_lista is
// worked out from the row as built so far, so it has to stay below Par_RazaoSocial and Par_Ativo.
// The values are texts, turned into the type named beside them. The six ids at the end are fixed
// at 1 because this row skips the lookups that other participants go through.
inline constexpr std::array<TMembroConsumidorFinal, 47> kConsumidorFinalLegado{{
    {"Par_Chave", vcfChave, ""},
    {"Par_RazaoSocial", vcfTexto, "VENDA AO CONSUMIDOR"},
    {"Par_Documento", vcfTexto, ""},
    {"Par_Documento2", vcfTexto, ""},
    {"Par_Documento2Tipo", vcfTexto, ""},
    {"Par_Documento2Nome", vcfTexto, ""},
    {"Par_Documento2Emissao", vcfTexto, ""},
    {"Par_Documento2Orgao", vcfTexto, ""},
    {"Par_Documento2UF", vcfTexto, ""},
    {"Par_NomeFantasia", vcfTexto, ""},
    {"Par_Observacao", vcfTexto, ""},
    {"Par_TipoPessoa", vcfNumero, "0"},
    {"Par_EstadoCivil", vcfNumero, "0"},
    {"Par_Sexo", vcfNumero, "0"},
    {"Par_EsferaGoverno", vcfTexto, "O"},
    {"Par_FaturamentoGlobal", vcfTexto, "I"},
    {"Par_Ativo", vcfLogico, "true"},
    {"Par_ImuneARestricoes", vcfLogico, "true"},
    {"Par_ConsumidorFinal", vcfLogico, "true"},
    {"Par_Estrangeiro", vcfLogico, "false"},
    {"par_lista", vcfLista, ""},
    {"Par_Matricula", vcfCopia, ""},
    {"Par_TemSPC", vcfLogico, "false"},
    {"Par_Divida", vcfLogico, "false"},
    {"Par_LimiteCredito", vcfTexto, "O"},
    {"Par_LimiteCheque", vcfTexto, "O"},
    {"Par_TrocaChequeSemTaxa", vcfLogico, "false"},
    {"Par_Suframa", vcfTexto, "O"},
    {"Par_Cnae", vcfTexto, ""},
    {"Par_SimplesNacional", vcfLogico, "false"},
    {"Par_Email", vcfTexto, ""},
    {"Par_UltimaAnaliseCredito", vcfData, ""},
    {"Par_IsentoImpostos", vcfLogico, "false"},
    {"Par_TotalAtrasos", vcfTexto, "O"},
    {"Par_MaiorAtraso", vcfTexto, "O"},
    {"Par_TotalParcelas", vcfTexto, "O"},
    {"Par_CNPJnoSefaz", vcfTexto, "O"},
    {"Par_InclusoEm", vcfData, ""},
    {"Par_AlteradoEm", vcfData, ""},
    {"Par_Assinatura", vcfTexto, ""},
    {"Par_Contribuinte", vcfLogico, "false"},
    {"par_ct1id", vcfNumero64, "1"},
    {"par_ct2id", vcfNumero64, "1"},
    {"par_ct3id", vcfNumero64, "1"},
    {"par_cccid", vcfNumero64, "1"},
    {"par_paiid", vcfNumero64, "1"},
    {"par_plaid", vcfNumero64, "1"},
}};

}  // namespace vx::dataload
