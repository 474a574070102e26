// The importers of the store's configuration, the fiscal tables and the document series.
#include <rapidjson/document.h>

#include "core/db/conexao_banco_dao.h"
#include "core/db/inicializador_ws_local.h"
#include "core/functions.h"
#include "dataload/importadores_carga_dados.h"
#include "dataload/registros_retorno.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/servico_carga_configuracao.h"
#include "dataload/situacao_importacao.h"

namespace vx::dataload {

using core::TJSONUtil;

// Turns a member function pointer into the callable that ImportaTabela takes. The pointer and this
// are captured by value, so the callable does not depend on this method's own parameters. The
// optional preliminary step is handed on unchanged.
bool TServicoCargaConfiguracao::ImportaSimples(std::string_view pMetodo,
                                               bool (TServicoCargaConfiguracao::*pImportaArquivo)(const TArquivo*),
                                               const std::function<void()>& pPreEtapa) {
  return ImportaTabela(
      Importador(pMetodo), [this, pImportaArquivo](const TArquivo* a) { return (this->*pImportaArquivo)(a); },
      pPreEtapa);
}

// ---- Configuracao -----------------------------------------------------------------------

bool TServicoCargaConfiguracao::ImportaConfiguracao() {
  return ImportaSimples("Configuracao", &TServicoCargaConfiguracao::ImportaArquivoConfiguracao);
}

bool TServicoCargaConfiguracao::ImportaArquivoConfiguracao(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("Configuracao"), pArquivo,
                              [](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
                                // The POS keeps one configuration, the row with id 1.
                                TJSONUtil::Add(&pLinha, "ConfiguracaoId", TJSONUtil::SetInt(1));
                                TJSONUtil::Add(&pLinha, "ConfiguracaoObservacao", TJSONUtil::SetStr(""));
                                TJSONUtil::Add(&pLinha, "ConfiguracaoSegundaViaFechamentoCaixa", TJSONUtil::SetBool(false));
                                // These two are read with GetBool and added again as real
                                // booleans, so the row carries a boolean for each whatever form it
                                // was sent in.
                                for (const char* membro :
                                     {"ConfiguracaoSolicitarClienteAberturaCupomFiscal", "ConfiguracaoPreAtendimentoCombustivel"})
                                  TJSONUtil::Add(&pLinha, membro, TJSONUtil::SetBool(TJSONUtil::GetBool(&pLinha, membro)));
                                return true;
                              });
}

// ---- CFOP, Chave, ObservacaoFiscal: written as they come ---------------------------------

bool TServicoCargaConfiguracao::ImportaCfop() {
  return ImportaSimples("Cfop", &TServicoCargaConfiguracao::ImportaArquivoCfop);
}

bool TServicoCargaConfiguracao::ImportaArquivoCfop(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("Cfop"), pArquivo);
}

bool TServicoCargaConfiguracao::ImportaChave() {
  return ImportaSimples("Chave", &TServicoCargaConfiguracao::ImportaArquivoChave);
}

bool TServicoCargaConfiguracao::ImportaArquivoChave(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("Chave"), pArquivo);
}

bool TServicoCargaConfiguracao::ImportaObservacaoFiscal() {
  return ImportaSimples("ObservacaoFiscal", &TServicoCargaConfiguracao::ImportaArquivoObservacaoFiscal);
}

bool TServicoCargaConfiguracao::ImportaArquivoObservacaoFiscal(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("ObservacaoFiscal"), pArquivo);
}

// ---- Natureza ---------------------------------------------------------------------------

bool TServicoCargaConfiguracao::ImportaNatureza() {
  return ImportaSimples("Natureza", &TServicoCargaConfiguracao::ImportaArquivoNatureza);
}

bool TServicoCargaConfiguracao::ImportaArquivoNatureza(const TArquivo* pArquivo) {
  // The company's name is the same for the whole file, so the test is made once and its result
  // copied into the row lambda.
  const bool regraPreco = RegraPrecoEmpresaCarga(RetornaNomeDaEmpresa(), "TOVARK");
  return ImportaArquivoTabela(
      Importador("Natureza"), pArquivo, [regraPreco](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
        // The member names are passed in because AplicaRegrasNaturezaCarga is not tied to this
        // table; it can serve rows whose members are called otherwise.
        AplicaRegrasNaturezaCarga(pLinha, "NaturezaDescricao", "NaturezaPreco", "NaturezaEstadualCFOP", regraPreco);
        return true;
      });
}

bool RegraPrecoEmpresaCarga(const std::string& pNomeEmpresa, const std::string& pMarca) {
  // The price rule belongs to one company's stores: its name after another word, never a
  // name that begins with it.
  const size_t posicao = pNomeEmpresa.find(pMarca);
  // With the mark "ABC", the name "LOJA ABC" is found at position 5 and gives true. "ABC LOJA" is
  // found at 0 and gives false, as does a name without the mark. The search is case-sensitive.
  return posicao != std::string::npos && posicao > 0;
}

void AplicaRegrasNaturezaCarga(core::TJSONValue& pLinha, const std::string& pDescricao, const std::string& pPreco,
                               const std::string& pCFOP, bool pRegraPreco) {
  const std::string descricao = TServicoCargaClass::PrimeiraMaiuscula(MembroTextoCarga(&pLinha, pDescricao), true, true);
  // The cut to 40 comes last, so the limit holds for the text as it is stored, after capitals and
  // accents are settled. Cutting earlier would let a later step change the length or work on half
  // a word.
  SubstituiMembroCarga(pLinha, pDescricao, TJSONUtil::SetStr(InicioCarga(TServicoCargaClass::Acentua(descricao), 40)));
  // A price the back office sent is kept; only a blank one, spaces included, is filled, and only
  // for the stores under the price rule.
  if (pRegraPreco && core::Trim(MembroTextoCarga(&pLinha, pPreco)).empty()) {
    const std::string cfop = MembroTextoCarga(&pLinha, pCFOP);
    // The first digit is dropped and the next three are compared: "5915" and "1915" both give
    // "915", and "5910" gives "910". The size test keeps substr from being asked to start past the
    // end of an empty code, which would throw.
    const std::string grupo = cfop.size() > 1 ? cfop.substr(1, 3) : "";
    if (grupo == "915" || grupo == "910") TJSONUtil::Add(&pLinha, pPreco, TJSONUtil::SetStr("R"));
  }
}

// ---- NumeracaoNota ----------------------------------------------------------------------

bool TServicoCargaConfiguracao::ImportaNumeracaoNota() {
  return ImportaSimples("NumeracaoNota", &TServicoCargaConfiguracao::ImportaArquivoNumeracaoNota);
}

bool TServicoCargaConfiguracao::ImportaArquivoNumeracaoNota(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("NumeracaoNota"), pArquivo);
}

// ---- ECF --------------------------------------------------------------------------------

bool TServicoCargaConfiguracao::ImportaECF() {
  return ImportaSimples("ECF", &TServicoCargaConfiguracao::ImportaArquivoECF);
}

bool TServicoCargaConfiguracao::ImportaArquivoECF(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("ECF"), pArquivo, [](core::TJSONValue& pLinha, const std::vector<int64_t>& pIds) {
    // The ids in the order of the importer's references: the accounts, the stock, the
    // branch, the holder, the price table and the business unit.
    enum { kEstoque = 6, kTabelaPreco = 9, kUnidadeNegocio = 10 };
    // This is the terminal's shared environment, not a copy for the import: what is set on it here
    // is read by other importers, such as ImportaPlanoFilial, which takes the business unit from
    // it.
    const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
    // Whatever becomes of the row's write, the terminal works with what the back office says.
    if (MembroTextoCarga(&pLinha, "FilialChave") == ambiente->CodFilial() &&
        MembroTextoCarga(&pLinha, "ECFNumeroSerie") == ambiente->EcfNumeroSerie()) {
      // Reached only when both the branch and the serial number match, so the rows of other
      // terminals leave the environment alone. The positions in the enum follow the importer's
      // references: adding, removing or reordering one of them means changing the enum too, and
      // pIds must reach at least index 10.
      ambiente->SetIdUnidadeDeNegocio(pIds[kUnidadeNegocio]);
      ambiente->SetECFTabPreID(pIds[kTabelaPreco]);
      ambiente->SetIdEstoque(pIds[kEstoque]);
      // The stock is kept in two forms that must stay in step: the local id resolved from the
      // reference, and the back office's own key as text.
      ambiente->SetCodEstoque(MembroTextoCarga(&pLinha, "ECFEstoqueChave"));
    }
    // Matching or not, the row goes on to be written; the match only decides whether the
    // environment is updated.
    return true;
  });
}

// ---- Funcionalidade, Gabarito -----------------------------------------------------------

bool TServicoCargaConfiguracao::ImportaFuncionalidade() {
  return ImportaSimples("Funcionalidade", &TServicoCargaConfiguracao::ImportaArquivoFuncionalidade, [this] {
    // Before the load the functions that are not internal are switched off, so one that the back
    // office no longer sends does not stay active. The internal ones are spared by the condition,
    // since they do not come from the file.
    DesativaRegistrosTabela("Funcionalidade", "FuncionalidadeAtiva", "AND FuncionalidadeInterna = false", "", "", "");
  });
}

bool TServicoCargaConfiguracao::ImportaArquivoFuncionalidade(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("Funcionalidade"), pArquivo,
                              [](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
                                MaiusculaMembroCarga(pLinha, "FuncionalidadeNome");
                                // Marks the row as coming from the back office. The preliminary
                                // step of ImportaFuncionalidade selects on this member, so a row
                                // without it set to false could escape being switched off at the
                                // next load.
                                TJSONUtil::Add(&pLinha, "FuncionalidadeInterna", TJSONUtil::SetBool(false));
                                return true;
                              });
}

bool TServicoCargaConfiguracao::ImportaGabarito() {
  return ImportaSimples("Gabarito", &TServicoCargaConfiguracao::ImportaArquivoGabarito);
}

bool TServicoCargaConfiguracao::ImportaArquivoGabarito(const TArquivo* pArquivo) {
  return ImportaArquivoTabela(Importador("Gabarito"), pArquivo, [](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
    // Only the name is normalised; the other members are written as sent.
    MaiusculaMembroCarga(pLinha, "GabaritoNome");
    return true;
  });
}

// ---- Serie ------------------------------------------------------------------------------

bool TServicoCargaConfiguracao::ImportaSerie() {
  // Only this terminal's series are asked for, over the whole default window.
  const TImportadorCarga& importador = Importador("Serie");
  // A table already marked as imported is not asked for again. The false returned here therefore
  // also means "nothing done", not only a failure.
  if (GetTabelaImportou(importador.Codigo)) return false;
  const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  // This importer makes its own query instead of going through ImportaSimples, because the request
  // carries the terminal's code beside the branch's.
  const auto arquivo =
      ConsultaDadosRetaguarda(GetCodigoConsultaRetaguardaNovoPOS(), importador.Codigo, "",
                              MontaParametros(ambiente->CodFilial(), ambiente->CodECF(), "", "", "", "", 0, 0), 1);
  // No answer from the back office gives false; the pointer is tested first, so the file is only
  // handed over when there is one.
  const bool resultado = arquivo && ImportaArquivoSerie(arquivo.get());
  // The table is marked as concluded whether the import worked or not, and only after the rows
  // were handled. The outcome reaches the caller through the result alone.
  TSituacaoImportacao::ObterInstancia()->AtualizaConclusaoTabela(std::string(importador.Tabela));
  return resultado;
}

bool TServicoCargaConfiguracao::ImportaArquivoSerie(const TArquivo* pArquivo) {
  // Being static, the list of member names is used in the lambda without a capture and is built
  // once for all calls.
  static constexpr TMembrosSerieCarga kMembros{"SerieCodigo", "SerieNome",  "SerieRecibo",
                                              "SerieModelo", "SerieChave", "SerieUltimoDocumento"};
  return ImportaArquivoTabela(Importador("Serie"), pArquivo, [this](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
    // The lookup is passed as a function so that AplicaRegrasSerieCarga stays free of the table
    // and the database; another schema can give its own names and its own lookup.
    AplicaRegrasSerieCarga(pLinha, kMembros, [this](const std::string& pChave) { return UltimoDocumentoSerie(pChave); });
    return true;
  });
}

void AplicaRegrasSerieCarga(core::TJSONValue& pLinha, const TMembrosSerieCarga& pMembros,
                            const std::function<int64_t(const std::string& pChave)>& pUltimoLocal) {
  MaiusculaMembroCarga(pLinha, pMembros.Codigo);
  MaiusculaMembroCarga(pLinha, pMembros.Nome);
  // Receipts are numbered in a series of their own model.
  if (TJSONUtil::GetBool(&pLinha, pMembros.Recibo)) SubstituiMembroCarga(pLinha, pMembros.Modelo, TJSONUtil::SetInt(90));
  // Documents issued here after the back office took its copy keep their numbers.
  const int64_t local = pUltimoLocal(MembroTextoCarga(&pLinha, pMembros.Chave));
  // The higher number wins. With 120 from the back office and 135 here, the row is written with
  // 135; with 140 from the back office it stays 140. Taking the lower one would hand out numbers
  // already used. A series not yet known here gives 0, and the incoming number stands.
  if (TJSONUtil::GetInt64(&pLinha, pMembros.UltimoDocumento) < local)
    SubstituiMembroCarga(pLinha, pMembros.UltimoDocumento, TJSONUtil::SetInt64(local));
}

int64_t TServicoCargaConfiguracao::UltimoDocumentoSerie(const std::string& pSerieChave) {
  try {
    int64_t numero = 0;
    // The number is kept outside the lambda, so it can be returned once the transaction is over
    // and the query closed.
    ExecutaNaTransacao(FDB, [&] {
      auto q = FDB->NewQuery();
      q->SQL().SetText("SELECT SerieUltimoDocumento FROM Serie WHERE SerieChave = :chave");
      q->Params().ParamByName("chave").SetAsString(pSerieChave);
      q->Open();
      // The end of the result is tested before the field is read, since there is no field value
      // without a row. A missing series and a null number both leave 0.
      if (!q->Eof() && !q->Fields(0).IsNull()) numero = q->Fields(0).AsLargeInt();
      q->Close();
    });
    return numero;
  } catch (const std::exception& e) {
    // The failure is recorded and answered with 0, so the exception does not leave this method and
    // the row's import goes on with the number it came with.
    FalhaOperacao("UltimoDocumentoSerie", e, "Serie");
    return 0;
  }
}

}  // namespace vx::dataload
