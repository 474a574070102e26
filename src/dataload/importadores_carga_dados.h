// generated from tools/gen/importadores_carga by tools/gen/importadores_carga/generate.py; edit those, not this file
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace vx::dataload {

// How a table is asked for: no filter nor dates, the load's date window, or this branch
// from the load's start date.
enum TFormaConsultaCarga : uint8_t { fcCompleta, fcIncremental, fcFilial };

// A reference: the key in Membro looked up in Tabela by ColunaChave; ColunaId (Padrao when
// the key is empty or not found) appended to the row as MembroId.
struct TReferenciaCarga {
  // Membro belongs to the incoming row, while the two columns belong to the table looked up.
  // Membro does not identify a reference: ConfiguracaoRecargaCelularChave appears twice, once
  // looked up in Conta and once in CorrespondenteBancario, each time filling a different id. Nor
  // does it have to end in "Chave", as NumeracaoNotaFilial shows. For ECF's FilialChave the member
  // and the column happen to have the same name.
  std::string_view Membro, Tabela, ColunaChave, ColunaId;
  // The default belongs to the reference, not to the table looked up: in Serie,
  // FilialSeriePadraoChave falls back to 1 but FilialNfceSeriePadraoChave to 0. Row handlers rely
  // on the value. Those of SangriaReforco and UnidadeFederativa refuse a row when their first id
  // is 1, so changing either default to 0 would let rows without an account or a country through.
  int32_t Padrao;
  // This name cannot be worked out from Membro. Usually "Chave" becomes "Id", but the first
  // ConfiguracaoRecargaCelularChave fills ConfiguracaoContaRecargaCelularId, and the two OsFluxo
  // references fill each other's id. The same spelling is used in Chave and Nulos of the
  // importers, as with CambioMoedaId and PlanoFinanceiraId, so a name changed here has to be
  // changed there as well.
  std::string_view MembroId;
};

// Describes one importer as data, so that a single routine can read different tables and the
// methods keep only what is special to their rows. A method finds its record by Metodo, hands it
// to the shared import with the answer, and may add a row handler that runs with the ids of the
// references already found. The texts are views: a record owns nothing, and here they point to
// literals, which live as long as the program.
struct TImportadorCarga {
  // This is the name given to Importador and ImportaSimples, and it has to be spelled as in the
  // table. It may differ from Tabela: "OutrosMeios" loads OutroMeio, "TipoDeEntrega" loads
  // TipoEntrega, "CartaoTaxas" loads CartaoTaxa, and "Cfop" differs from CFOP only in case.
  std::string_view Metodo;  // Importa<Metodo>
  // References use this spelling, not that of Metodo, when they look up a table loaded by another
  // importer: plans find their means of payment in "OutroMeio", though the importer is called
  // "OutrosMeios". Renaming one therefore means following it through kReferenciasCarga.
  std::string_view Tabela;  // status name, alias and POS table
  // The number that identifies the table in the query to the back office and in the check of
  // whether it was already imported, as ImportaParametroCfgSistema does with 92. The 44 codes are
  // distinct and do not follow the order of the records, so a code must not be used as an index.
  int32_t Codigo;
  // NumeracaoNota is the one record that asks by branch. The field does not tell the whole query
  // for ParametroCfgSistema: it is marked fcIncremental, but its own method builds the parameters
  // and adds the branch and the terminal to the dates, so changing the mark alone would not change
  // what that method asks for.
  TFormaConsultaCarga Consulta;
  // Chave and ChaveFalha separate several members with ";", while Nulos also closes its last name
  // with one. Chave may name ids that exist only once the references are resolved: Cambio uses
  // CambioMoedaId;CambioData, but its ChaveFalha uses CambioMoedaChave;CambioData, the key as the
  // back office sent it. Nulos does not follow from the defaults: ConfiguracaoDoacaoTrocoId is
  // listed with default 1, and ECFEstoqueId is not listed with default 0.
  std::string_view Chave, ChaveFalha, Nulos;
  // The two are filled or left empty together. The first need not be a name: UnidadeFederativa
  // uses its key, Serie its code and MotivoPreco its description. The second changes its ending
  // from table to table (MoedaAtiva, CartaoAtivo), so it is written out rather than built from the
  // table's name.
  std::string_view ListaNome, ListaAtivo;  // the members of <Tabela>Lista; none when empty
  // The range starts at PrimeiraReferencia and runs for Referencias entries: Filial, with 56 and
  // 9, takes entries 56 to 64, and MotivoDevolucao starts at 65. With a count of 0 the start means
  // nothing by itself; Moeda and Cambio both have 0, but only Cambio, with a count of 1, uses
  // entry 0. The order inside the range is that of the ids a row handler receives, so pIds[0] is
  // the first entry.
  uint16_t PrimeiraReferencia, Referencias;  // a range of kReferenciasCarga
};

// Entries are grouped by importer and found by position alone, so adding, removing or moving one
// shifts the start of the importers after it. A wrong start would not fail to compile: it would
// resolve another table's members. The size has to follow as well, because with fewer entries than
// 96 the rest would be filled with empty names and default 0, while more would not compile. As an
// example, a Cambio row with an empty CambioMoedaChave gets CambioMoedaId 1 from entry 0.
inline constexpr std::array<TReferenciaCarga, 96> kReferenciasCarga{{
    {"CambioMoedaChave", "Moeda", "MoedaChave", "MoedaId", 1, "CambioMoedaId"},
    {"ConfiguracaoAgenciaCargaChave", "CorrespondenteBancario", "CorrespondenteBancarioChave", "CorrespondenteBancarioId", 1, "ConfiguracaoAgenciaCargaId"},
    {"ConfiguracaoBonusChave", "ContaCorrente", "ContaCorrenteChave", "ContaCorrenteId", 1, "ConfiguracaoBonusId"},
    {"ConfiguracaoCartaFreteChave", "ContaCorrente", "ContaCorrenteChave", "ContaCorrenteId", 1, "ConfiguracaoCartaFreteId"},
    {"ConfiguracaoCreditoFornecedorChave", "ContaCorrente", "ContaCorrenteChave", "ContaCorrenteId", 1, "ConfiguracaoCreditoFornecedorId"},
    {"ConfiguracaoDevolucaoChave", "ContaCorrente", "ContaCorrenteChave", "ContaCorrenteId", 1, "ConfiguracaoDevolucaoId"},
    {"ConfiguracaoContaCorrenteIdaVoltaChave", "ContaCorrente", "ContaCorrenteChave", "ContaCorrenteId", 1, "ConfiguracaoContaCorrenteIdaVoltaId"},
    {"ConfiguracaoValePresenteChave", "ContaCorrente", "ContaCorrenteChave", "ContaCorrenteId", 1, "ConfiguracaoValePresenteId"},
    {"ConfiguracaoConsumidorFinalChave", "Participante", "ParticipanteChave", "ParticipanteId", 1, "ConfiguracaoConsumidorFinalId"},
    {"ConfiguracaoConsumidorEntregaChave", "Participante", "ParticipanteChave", "ParticipanteId", 0, "ConfiguracaoConsumidorEntregaId"},
    {"ConfiguracaoContaCompraChave", "Conta", "ContaChave", "ContaId", 1, "ConfiguracaoContaCompraId"},
    {"ConfiguracaoRecargaCelularChave", "Conta", "ContaChave", "ContaId", 1, "ConfiguracaoContaRecargaCelularId"},
    {"ConfiguracaoContaTransferenciaChave", "Conta", "ContaChave", "ContaId", 1, "ConfiguracaoContaTransferenciaId"},
    {"ConfiguracaoContaTrocaChequeChave", "Conta", "ContaChave", "ContaId", 1, "ConfiguracaoContaTrocaChequeId"},
    {"ConfiguracaoEstacionamentoChave", "CorrespondenteBancario", "CorrespondenteBancarioChave", "CorrespondenteBancarioId", 1, "ConfiguracaoEstacionamentoId"},
    {"ConfiguracaoProdutoFreteChave", "Produto", "ProdutoChave", "ProdutoId", 0, "ConfiguracaoProdutoFreteId"},
    {"ConfiguracaoMoedaCorrenteChave", "Moeda", "MoedaChave", "MoedaId", 1, "ConfiguracaoMoedaCorrenteId"},
    {"ConfiguracaoNaturezaConsignacaoChave", "Natureza", "NaturezaChave", "NaturezaId", 1, "ConfiguracaoNaturezaConsignacaoId"},
    {"ConfiguracaoNaturezaCreditoICMSChave", "Natureza", "NaturezaChave", "NaturezaId", 1, "ConfiguracaoNaturezaCreditoICMSId"},
    {"ConfiguracaoNaturezaIntimacaoChave", "Natureza", "NaturezaChave", "NaturezaId", 1, "ConfiguracaoNaturezaIntimacaoId"},
    {"ConfiguracaoNaturezaReciboChave", "Natureza", "NaturezaChave", "NaturezaId", 1, "ConfiguracaoNaturezaReciboId"},
    {"ConfiguracaoNaturezaReimpressaoCFChave", "Natureza", "NaturezaChave", "NaturezaId", 1, "ConfiguracaoNaturezaReimpressaoCFId"},
    {"ConfiguracaoNaturezaSimplesFaturaChave", "Natureza", "NaturezaChave", "NaturezaId", 1, "ConfiguracaoNaturezaSimplesFaturaId"},
    {"ConfiguracaoNaturezaEntradaTransferenciaChave", "Natureza", "NaturezaChave", "NaturezaId", 1, "ConfiguracaoNaturezaEntradaTransferenciaId"},
    {"ConfiguracaoNaturezaVendaChave", "Natureza", "NaturezaChave", "NaturezaId", 1, "ConfiguracaoNaturezaVendaId"},
    {"ConfiguracaoMeioAbatimentoChave", "OutroMeio", "OutroMeioChave", "OutroMeioId", 1, "ConfiguracaoMeioAbatimentoId"},
    {"ConfiguracaoTicketEstacionamentoChave", "OutroMeio", "OutroMeioChave", "OutroMeioId", 1, "ConfiguracaoTicketEstacionamentoId"},
    {"ConfiguracaoTaxaDevolucaoChave", "OutroMeio", "OutroMeioChave", "OutroMeioId", 1, "ConfiguracaoTaxaDevolucaoId"},
    {"ConfiguracaoPlanoAVistaChave", "Plano", "PlanoChave", "PlanoId", 1, "ConfiguracaoPlanoAVistaId"},
    {"ConfiguracaoPlanoMultiploChave", "Plano", "PlanoChave", "PlanoId", 1, "ConfiguracaoPlanoMultiploId"},
    {"ConfiguracaoReforcoAberturaChave", "SangriaReforco", "SangriaReforcoChave", "SangriaReforcoId", 0, "ConfiguracaoReforcoAberturaId"},
    {"ConfiguracaoSangriaFechamentoChave", "SangriaReforco", "SangriaReforcoChave", "SangriaReforcoId", 0, "ConfiguracaoSangriaFechamentoId"},
    {"ConfiguracaoSerieFaturaContaCorrenteChave", "Serie", "SerieChave", "SerieId", 1, "ConfiguracaoSerieFaturaContaCorrenteId"},
    {"ConfiguracaoPendenciaChave", "ContaCorrente", "ContaCorrenteChave", "ContaCorrenteId", 1, "ConfiguracaoPendenciaId"},
    {"ConfiguracaoDoacaoTrocoChave", "ContaCorrente", "ContaCorrenteChave", "ContaCorrenteId", 1, "ConfiguracaoDoacaoTrocoId"},
    {"ConfiguracaoRecargaCelularChave", "CorrespondenteBancario", "CorrespondenteBancarioChave", "CorrespondenteBancarioId", 1, "ConfiguracaoRecargaCelularId"},
    {"ConfiguracaoValeGasChave", "CorrespondenteBancario", "CorrespondenteBancarioChave", "CorrespondenteBancarioId", 1, "ConfiguracaoValeGasId"},
    {"ConfiguracaoValePresenteTEFChave", "CorrespondenteBancario", "CorrespondenteBancarioChave", "CorrespondenteBancarioId", 1, "ConfiguracaoValePresenteTEFId"},
    {"ConfiguracaoSerieRPSChave", "Serie", "SerieChave", "SerieId", 1, "ConfiguracaoSerieRPSId"},
    {"ConfiguracaoVendaConjuntaChave", "ContaCorrente", "ContaCorrenteChave", "ContaCorrenteId", 1, "ConfiguracaoVendaConjuntaId"},
    {"NaturezaSerieVinculadaChave", "Serie", "SerieChave", "SerieId", 1, "NaturezaSerieVinculadaId"},
    {"NaturezaReversaChave", "Natureza", "NaturezaChave", "NaturezaId", 1, "NaturezaReversaId"},
    {"NumeracaoNotaFilial", "Filial", "FilialChave", "FilialId", 1, "NumeracaoNotaFilialId"},
    {"ECFContaAberturaChave", "Conta", "ContaChave", "ContaId", 1, "ECFContaAberturaId"},
    {"ECFContaChequeTrocoChave", "Conta", "ContaChave", "ContaId", 1, "ECFContaChequeTrocoId"},
    {"ECFContaDiferencaChave", "Conta", "ContaChave", "ContaId", 1, "ECFContaDiferencaId"},
    {"ECFContaChave", "Conta", "ContaChave", "ContaId", 1, "ECFContaId"},
    {"ECFContaFechamentoChave", "Conta", "ContaChave", "ContaId", 1, "ECFContaFechamentoId"},
    {"ECFContaTransitoriaChave", "Conta", "ContaChave", "ContaId", 1, "ECFContaTransitoriaId"},
    {"ECFEstoqueChave", "Estoque", "EstoqueChave", "EstoqueId", 0, "ECFEstoqueId"},
    {"FilialChave", "Filial", "FilialChave", "FilialId", 1, "FilialId"},
    {"ECFPortadorChave", "Portador", "PortadorChave", "PortadorId", 1, "ECFPortadorId"},
    {"ECFTabelaPrecoChave", "TabelaPreco", "TabelaPrecoChave", "TabelaPrecoId", 0, "ECFTabelaPrecoId"},
    {"ECFUnidadeNegocioChave", "UnidadeNegocio", "UnidadeNegocioChave", "UnidadeNegocioId", 1, "ECFUnidadeNegocioId"},
    {"CidadeUnidadeFederativaChave", "UnidadeFederativa", "UnidadeFederativaChave", "UnidadeFederativaId", 1, "CidadeUnidadeFederativaId"},
    {"FeriadoFilialChave", "Filial", "FilialChave", "FilialId", 1, "FeriadoFilialId"},
    {"FilialContaOutrosChave", "Conta", "ContaChave", "ContaId", 1, "FilialContaOutrosId"},
    {"FilialFilialDepositoChave", "Filial", "FilialChave", "FilialId", 0, "FilialFilialDepositoId"},
    {"FilialSeriePadraoChave", "Serie", "SerieChave", "SerieId", 1, "FilialSeriePadraoId"},
    {"FilialSeriePadraoRPSChave", "Serie", "SerieChave", "SerieId", 1, "FilialSeriePadraoRPSId"},
    {"FilialNfceSeriePadraoChave", "Serie", "SerieChave", "SerieId", 0, "FilialNfceSeriePadraoId"},
    {"FilialSatSeriePadraoChave", "Serie", "SerieChave", "SerieId", 0, "FilialSatSeriePadraoId"},
    {"FilialVendedorChave", "Usuario", "UsuarioChave", "UsuarioId", 1, "FilialVendedorId"},
    {"FilialEnderecoParticipanteChave", "Participante", "ParticipanteChave", "ParticipanteId", 0, "FilialEnderecoParticipanteId"},
    {"FilialDoacaoTrocoChave", "Participante", "ParticipanteChave", "ParticipanteId", 0, "FilialDoacaoTrocoId"},
    {"MotivoDevolucaoEstoqueChave", "Estoque", "EstoqueChave", "EstoqueId", 1, "MotivoDevolucaoEstoqueId"},
    {"CartaoPortadorChave", "Portador", "PortadorChave", "PortadorId", 0, "CartaoPortadorId"},
    {"CartaoTaxaCartaoChave", "Cartao", "CartaoChave", "CartaoId", 1, "CartaoTaxaCartaoId"},
    {"CartaoTaxaFilialChave", "Filial", "FilialChave", "FilialId", 1, "CartaoTaxaFilialId"},
    {"FinanceiraCartaoChave", "Cartao", "CartaoChave", "CartaoId", 1, "FinanceiraCartaoId"},
    {"OsFluxoSituacaoOrigemChave", "OsSituacao", "OsSituacaoChave", "OsSituacaoId", 1, "OsFluxoSituacaoDestinoId"},
    {"OsFluxoSituacaoDestinoChave", "OsSituacao", "OsSituacaoChave", "OsSituacaoId", 1, "OsFluxoSituacaoOrigemId"},
    {"PortadorPortadorPagamentoParcialChave", "Portador", "PortadorChave", "PortadorId", 1, "PortadorPortadorPagamentoParcialId"},
    {"PortadorFilialChave", "Filial", "FilialChave", "FilialId", 1, "PortadorFilialId"},
    {"SangriaReforcoContaChave", "Conta", "ContaChave", "ContaId", 1, "SangriaReforcoContaId"},
    {"UnidadeFederativaPaisChave", "Pais", "PaisChave", "PaisId", 1, "UnidadeFederativaPaisId"},
    {"OmnichannelFilialChave", "Filial", "FilialChave", "FilialId", 1, "OmnichannelFilialId"},
    {"PlanoCategoria3Chave", "Categoria3", "Categoria3Chave", "Categoria3Id", 1, "PlanoCategoria3Id"},
    {"PlanoCategoria2Chave", "Categoria2", "Categoria2Chave", "Categoria2Id", 1, "PlanoCategoria2Id"},
    {"PlanoCategoria1Chave", "Categoria1", "Categoria1Chave", "Categoria1Id", 1, "PlanoCategoria1Id"},
    {"PlanoContaCorrenteChave", "ContaCorrente", "ContaCorrenteChave", "ContaCorrenteId", 1, "PlanoContaCorrenteId"},
    {"PlanoFinanceiraChave", "Financeira", "FinanceiraChave", "FinanceiraId", 0, "PlanoFinanceiraId"},
    {"PlanoMoedaChave", "Moeda", "MoedaChave", "MoedaId", 1, "PlanoMoedaId"},
    {"PlanoNaturezaChave", "Natureza", "NaturezaChave", "NaturezaId", 1, "PlanoNaturezaId"},
    {"PlanoOutroMeioChave", "OutroMeio", "OutroMeioChave", "OutroMeioId", 1, "PlanoOutroMeioId"},
    {"PlanoPortadorEntradaChave", "Portador", "PortadorChave", "PortadorId", 1, "PlanoPortadorEntradaId"},
    {"PlanoPortadorParcelasChave", "Portador", "PortadorChave", "PortadorId", 1, "PlanoPortadorParcelasId"},
    {"PlanoCartaoCartaoChave", "Cartao", "CartaoChave", "CartaoId", 1, "PlanoCartaoCartaoId"},
    {"PlanoCartaoPlanoChave", "Plano", "PlanoChave", "PlanoId", 1, "PlanoCartaoPlanoId"},
    {"PlanoFatorPlanoChave", "Plano", "PlanoChave", "PlanoId", 1, "PlanoFatorPlanoId"},
    {"PlanoFilialFilialChave", "Filial", "FilialChave", "FilialId", 1, "PlanoFilialFilialId"},
    {"PlanoFilialPlanoChave", "Plano", "PlanoChave", "PlanoId", 1, "PlanoFilialPlanoId"},
    {"PlanoFilialUnidadeNegocioChave", "UnidadeNegocio", "UnidadeNegocioChave", "UnidadeNegocioId", 1, "PlanoFilialUnidadeNegocioId"},
    {"UsuarioContaDiferencaChave", "Conta", "ContaChave", "ContaId", 1, "UsuarioContaDiferencaId"},
    {"UsuarioFilialChave", "Filial", "FilialChave", "FilialId", 1, "UsuarioFilialId"},
    {"UsuarioParticipanteChave", "Participante", "ParticipanteChave", "ParticipanteId", 0, "UsuarioParticipanteId"},
}};

// The ranges follow one another without gap or overlap: a record's start plus its count is the
// start of the next, from Moeda at 0 to Usuario, whose 93 plus 3 gives the 96 entries of
// kReferenciasCarga. That sum is a quick check after a change. The order of the records is not an
// order of dependence: Configuracao stands third yet refers to Conta and Plano, which come later,
// and Natureza refers both to Serie, further down, and to itself.
inline constexpr std::array<TImportadorCarga, 44> kImportadoresCarga{{
    {"Moeda", "Moeda", 29, fcCompleta, "MoedaChave", "MoedaChave", "", "MoedaSimbolo", "MoedaAtiva", 0, 0},
    {"Cambio", "Cambio", 61, fcIncremental, "CambioMoedaId;CambioData", "CambioMoedaChave;CambioData", "", "", "", 0, 1},
    {"Configuracao", "Configuracao", 15, fcCompleta, "ConfiguracaoId", "ConfiguracaoId", "ConfiguracaoProdutoFreteId;ConfiguracaoReforcoAberturaId;ConfiguracaoSangriaFechamentoId;ConfiguracaoConsumidorEntregaId;ConfiguracaoDoacaoTrocoId;ConfiguracaoVendaConjuntaId;", "", "", 1, 39},
    {"Cfop", "CFOP", 76, fcCompleta, "CFOPChave", "CFOPChave", "", "", "", 40, 0},
    {"Natureza", "Natureza", 30, fcCompleta, "NaturezaChave", "NaturezaChave", "", "NaturezaDescricao", "NaturezaAtiva", 40, 2},
    {"NumeracaoNota", "NumeracaoNota", 530, fcFilial, "NumeracaoNotaChave", "NumeracaoNotaChave", "", "", "", 42, 1},
    {"Chave", "Chave", 64, fcCompleta, "ChaveOperacao", "ChaveOperacao", "", "", "", 43, 0},
    {"ECF", "ECF", 20, fcCompleta, "ECFChave", "ECFChave", "", "", "", 43, 11},
    {"Funcionalidade", "Funcionalidade", 70, fcCompleta, "FuncionalidadeChave", "FuncionalidadeChave", "", "FuncionalidadeNome", "FuncionalidadeAtiva", 54, 0},
    {"Gabarito", "Gabarito", 62, fcCompleta, "GabaritoChave", "GabaritoChave", "", "GabaritoNome", "GabaritoAtivo", 54, 0},
    {"Cidade", "Cidade", 10, fcIncremental, "CidadeChave", "CidadeChave", "", "CidadeNome", "CidadeAtiva", 54, 1},
    {"Feriado", "Feriado", 66, fcCompleta, "FeriadoChave", "FeriadoChave", "", "FeriadoMotivo", "FeriadoAtivo", 55, 1},
    {"Filial", "Filial", 23, fcIncremental, "FilialChave", "FilialChave", "FilialFilialDepositoId;FilialDoacaoTrocoId;", "FilialApelido", "FilialAtiva", 56, 9},
    {"MotivoDevolucao", "MotivoDevolucao", 55, fcCompleta, "MotivoDevolucaoChave", "MotivoDevolucaoChave", "", "MotivoDevolucaoDescricao", "MotivoDevolucaoAtivo", 65, 1},
    {"MotivoPreco", "MotivoPreco", 71, fcCompleta, "MotivoPrecoChave", "MotivoPrecoChave", "", "MotivoPrecoDescricao", "MotivoPrecoAtivo", 66, 0},
    {"Serie", "Serie", 45, fcCompleta, "SerieChave", "SerieChave", "", "SerieCodigo", "SerieAtiva", 66, 0},
    {"ObservacaoFiscal", "ObservacaoFiscal", 31, fcCompleta, "ObservacaoFiscalChave", "ObservacaoFiscalChave", "", "", "", 66, 0},
    {"Cartao", "Cartao", 2, fcCompleta, "CartaoChave", "CartaoChave", "", "CartaoNome", "CartaoAtivo", 66, 1},
    {"CartaoTaxas", "CartaoTaxa", 3, fcIncremental, "CartaoTaxaCartaoId;CartaoTaxaFilialId;CartaoTaxaParcelas", "CartaoTaxaCartaoChave", "", "", "", 67, 2},
    {"Conta", "Conta", 16, fcIncremental, "ContaChave", "ContaChave", "", "ContaTituloCurto", "ContaAtiva", 69, 0},
    {"CorrespondenteBancario", "CorrespondenteBancario", 65, fcCompleta, "CorrespondenteBancarioChave", "CorrespondenteBancarioChave", "", "CorrespondenteBancarioNome", "CorrespondenteBancarioAtivo", 69, 0},
    {"Financeira", "Financeira", 84, fcCompleta, "FinanceiraChave", "FinanceiraChave", "", "FinanceiraNome", "FinanceiraAtiva", 69, 1},
    {"Fidelizacao", "Fidelizacao", 81, fcCompleta, "FidelizacaoChave", "FidelizacaoChave", "", "FidelizacaoNome", "FidelizacaoAtiva", 70, 0},
    {"OsClasse1", "OsClasse1", 86, fcCompleta, "OsClasse1Chave", "OsClasse1Chave", "", "OsClasse1Nome", "OsClasse1Ativo", 70, 0},
    {"OsClasse2", "OsClasse2", 87, fcCompleta, "OsClasse2Chave", "OsClasse2Chave", "", "OsClasse2Nome", "OsClasse2Ativo", 70, 0},
    {"OsSituacao", "OsSituacao", 88, fcCompleta, "OsSituacaoChave", "OsSituacaoChave", "", "OsSituacaoNome", "OsSituacaoAtivo", 70, 0},
    {"OsFluxo", "OsFluxo", 89, fcCompleta, "OsFluxoChave", "OsFluxoChave", "", "OsFluxoNome", "OsFluxoAtivo", 70, 2},
    {"Portador", "Portador", 39, fcCompleta, "PortadorChave", "PortadorChave", "", "PortadorNome", "PortadorAtivo", 72, 2},
    {"OutrosMeios", "OutroMeio", 32, fcCompleta, "OutroMeioChave", "OutroMeioChave", "", "OutroMeioNome", "OutroMeioAtivo", 74, 0},
    {"SangriaReforco", "SangriaReforco", 44, fcCompleta, "SangriaReforcoChave", "SangriaReforcoChave", "", "SangriaReforcoNome", "SangriaReforcoAtivo", 74, 1},
    {"Pais", "Pais", 33, fcIncremental, "PaisChave", "PaisChave", "", "PaisApelido", "PaisAtivo", 75, 0},
    {"UnidadeFederativa", "UnidadeFederativa", 49, fcIncremental, "UnidadeFederativaChave", "UnidadeFederativaChave", "", "UnidadeFederativaChave", "UnidadeFederativaAtiva", 75, 1},
    {"TipoDeEndereco", "TipoEndereco", 79, fcCompleta, "TipoEnderecoChave", "TipoEnderecoChave", "", "TipoEnderecoNome", "TipoEnderecoAtivo", 76, 0},
    {"TipoDeEntrega", "TipoEntrega", 82, fcCompleta, "TipoEntregaChave", "TipoEntregaChave", "", "TipoEntregaNome", "TipoEntregaAtivo", 76, 0},
    {"Periodo", "Periodo", 93, fcCompleta, "PeriodoChave", "PeriodoChave", "", "PeriodoNome", "PeriodoAtivo", 76, 0},
    {"UnidadeNegocio", "UnidadeNegocio", 50, fcCompleta, "UnidadeNegocioChave", "UnidadeNegocioChave", "", "UnidadeNegocioNome", "UnidadeNegocioAtiva", 76, 0},
    {"Omnichannel", "Omnichannel", 91, fcCompleta, "OmnichannelChave", "OmnichannelChave", "", "", "", 76, 1},
    {"ParametroCfgSistema", "ParametroSistema", 92, fcIncremental, "ParametroSistemaIpcChave", "ParametroSistemaIpcChave", "", "", "", 77, 0},
    {"SQL", "SQL", 69, fcCompleta, "SQLChave", "SQLChave", "", "", "", 77, 0},
    {"Plano", "Plano", 36, fcIncremental, "PlanoChave", "PlanoChave", "PlanoFinanceiraId;", "PlanoApelido", "PlanoAtivo", 77, 10},
    {"PlanoCartao", "PlanoCartao", 37, fcIncremental, "PlanoCartaoCartaoId;PlanoCartaoPlanoId", "PlanoCartaoPlanoChave", "", "", "", 87, 2},
    {"PlanoFator", "PlanoFator", 83, fcIncremental, "PlanoFatorChave", "PlanoFatorChave", "", "", "", 89, 1},
    {"PlanoFilial", "PlanoFilial", 38, fcIncremental, "PlanoFilialChave", "PlanoFilialChave", "", "", "", 90, 3},
    {"Usuario", "Usuario", 51, fcIncremental, "UsuarioChave", "UsuarioChave", "", "UsuarioApelido", "UsuarioAtivo", 93, 3},
}};

}  // namespace vx::dataload
