// The older schema's load run: the same prerequisites, pairing, terminal data and table
// sequence as the class-based run, in one object, with that schema's differences: every
// query goes with origin "C", a run is never resumed (the status tables start empty in every
// full run) and a run for one participant may be asked by document.
#include <map>
#include <mutex>

#include "core/db/conexao_banco_dao.h"
#include "core/db/inicializador_ws_local.h"
#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "core/settings/log_writer.h"
#include "dataload/legacy/servico_carga_legado.h"
#include "dataload/registros_retorno.h"
#include "dataload/sequencia_carga_dados.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/servico_carga_pos.h"
#include "dataload/situacao_importacao.h"
#include "dataload/tabelas_carga.h"

namespace vx::dataload {

namespace {

// A static inside the function is built on first use, so importers can be registered during the
// start of the program, whatever the order in which other statics are built.
std::mutex& TravaImportadoresLegado() {
  static std::mutex trava;
  return trava;
}

// Touch the map only with TravaImportadoresLegado held, as RegistraImportador and Importador do.
std::map<std::string, TServicoCarga::TImportadorLegado, std::less<>>& ImportadoresLegado() {
  static std::map<std::string, TServicoCarga::TImportadorLegado, std::less<>> importadores;
  return importadores;
}

// The test and the taking of a run are one step, as in the class-based run.
std::mutex& TravaCargaLegado() {
  static std::mutex trava;
  return trava;
}

void LogCargaLegado(const std::string& pTexto) { core::RegistraLogFile(kLogCarga, pTexto); }

// A first load while no first load is recorded (none, or not later than 30/12/1899).
bool PrimeiraCargaLegado() { return core::TInicializadorWSLocal::GetDadosAmbiente()->PrimeiraCarga() <= 0; }

}  // namespace

// A new importer replaces the one already under the same operation, and an empty one removes the
// entry.
void TServicoCarga::RegistraImportador(const std::string& pOperacao, TImportadorLegado pImportador) {
  std::lock_guard lock(TravaImportadoresLegado());
  if (pImportador)
    ImportadoresLegado()[pOperacao] = std::move(pImportador);
  else
    ImportadoresLegado().erase(pOperacao);
}

// Registered importers win over the built-in ones, and nullptr means there is neither, so callers
// test the result before use. It returns a copy, and the importer therefore runs with the lock
// released: it may call Importador or RegistraImportador itself without blocking on a mutex that
// is not recursive.
TServicoCarga::TImportadorLegado TServicoCarga::Importador(const std::string& pOperacao) {
  {
    std::lock_guard lock(TravaImportadoresLegado());
    const auto i = ImportadoresLegado().find(pOperacao);
    if (i != ImportadoresLegado().end()) return i->second;
  }
  // The participant side tables this service writes itself.
  static const std::map<std::string, std::string, std::less<>> proprios{
      {"ImportaCategoria1", "ImportaCategoria1"}, {"ImportaCategoria2", "ImportaCategoria2"},
      {"ImportaCategoria3", "ImportaCategoria3"}, {"ImportaConcorrente", "ImportaConcorrente"},
      {"ImportaMedico", "ImportaMedico"},         {"ImportaContaCorrente", "ImportaContaCorrente"}};
  const auto p = proprios.find(pOperacao);
  if (p == proprios.end()) return nullptr;
  // The method name is captured by value, so the returned function does not depend on the
  // iterator. The description argument is ignored.
  return [metodo = p->second](TServicoCarga& pCarga, const std::string& pTabela, const TArquivo* pArquivo,
                              const std::string&) { return pCarga.ImportaTabelaMapeada(metodo, pTabela, pArquivo); };
}

// Both status filters start from the same value, and the three counters go back to zero with them.
void TServicoCarga::InicializaParametros() {
  InicializaParametrosCarga([this](const std::string& pStatusAtivo) {
    FQtdConfiguracao = FQtdProdutos = FQtdParticipantes = 0;
    FStatusAtivoParticipante = FStatusAtivoProduto = pStatusAtivo;
  });
}

void TServicoCarga::ConsultaDadosECFFilial(const std::string& pUsuario) {
  ConsultaTerminalCarga(*this, FIdConexao, pUsuario, GetCodigoConsultaRetaguarda());
}

bool TServicoCarga::ChaveBancoRetaguardaValida(bool& bConsultaRealizada, std::string& cChaveRetorno) {
  return ChaveBancoRetaguardaValidaCarga(bConsultaRealizada, cChaveRetorno,
                                         [](const char* pNome, const std::string& pValor) {
                                           LogCargaLegado("TServicoCarga.ChaveBancoRetaguardaValida - " +
                                                          std::string(pNome) + " -> \"" + pValor + "\".\r\n");
                                         });
}

// Only fills in the callbacks; EntradaCarga decides when each one runs. The terminal callback
// captures pUsuario by reference, so the callbacks must not be kept beyond this call.
bool TServicoCarga::IniciaImportacaoCarga(const std::string& pUsuario, const std::string& pChaveParticipante) {
  TEntradaCarga entrada;
  entrada.Servico = "TServicoCarga";
  entrada.InicializaParametros = [this] { InicializaParametros(); };
  // The terminal data are asked for only when a user is given and a code is missing.
  entrada.ConsultaTerminal = [&] {
    const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
    if (!pUsuario.empty() && (ambiente->CodECF().empty() || ambiente->CodFilial().empty()))
      ConsultaDadosECFFilial(pUsuario);
  };
  entrada.AtualizaBusca = [this](platform::TDateTime pDesde) { AtualizaBuscaProdutos(pDesde); };
  // Returns true when the keys match. Otherwise it fills both texts for one of three cases: a key
  // came back and differs, so the log shows both keys; the query was made but the key is blank; or
  // the query could not be made.
  entrada.Pareamento = [this](std::string& pStatus, std::string& pLog) {
    bool consultou = false;
    std::string chave;
    if (ChaveBancoRetaguardaValida(consultou, chave)) return true;
    if (consultou && !core::Trim(chave).empty()) {
      pStatus = "- Possível alteração nas configurações de conexão causou um erro na chave do banco de dados. Entre "
                "em contato com o suporte técnico.";
      pLog = "Possível alteração nas configurações causou um erro na chave do banco de dados. Entre em contato com "
             "o suporte técnico.\r\n(Chave atual no WsMiddleware: " +
             chave + ". Chave configurada no POS: " + core::TInicializadorWSLocal::GetDadosAmbiente()->ChaveBanco();
    } else {
      pStatus = consultou ? "- Não foi possível consultar a chave do banco. Entre em contato com nosso suporte técnico "
                            "e solicite a atualização das bibliotecas de segurança."
                          : "- Não foi possível realizar a validação da chave do middleware da retaguarda!\r\nNova "
                            "tentativa de conexão será realizada na próxima conexão!";
      // Drops the leading "- " (two characters) that both texts of this branch start with. A new
      // text here must keep that prefix.
      pLog = pStatus.substr(2);
    }
    return false;
  };
  entrada.IniciaCarga = [this] { IniciaCarga(); };
  return EntradaCarga(TravaCargaLegado(), pChaveParticipante, entrada);
}

// Runs one step: find the importer, query, import, conclude. With no importer it returns false
// before any query and leaves the table unconcluded. The result tells only whether a file arrived,
// as what the importer returns is not looked at.
bool TServicoCarga::EtapaLegado(const std::string& pOperacao, int32_t pCodigo, const std::string& pTabela,
                                core::TJSONValuePtr pParametros, const std::string& pDescricao, bool pConclui,
                                const std::function<void()>& pAntes, const std::function<void()>& pDepois) {
  const auto importador = Importador(pOperacao);
  if (!importador) return false;
  const auto arquivo =
      ConsultaDadosRetaguarda(GetCodigoConsultaRetaguarda(), pCodigo, pDescricao, std::move(pParametros), 1);
  if (arquivo) {
    // pAntes waits until the file is in hand, so a query that brings nothing does not, for
    // instance, switch off the rows that the import was about to renew.
    if (pAntes) pAntes();
    importador(*this, pTabela, arquivo.get(), pDescricao);
    if (pDepois) pDepois();
  }
  // Concluded even without a file. The price loop passes pConclui as false because it concludes
  // its table once, after the last price table.
  if (pConclui) TSituacaoImportacao::ObterInstancia()->AtualizaConclusaoTabela(pTabela);
  return arquivo != nullptr;
}

bool TServicoCarga::EtapaLiberada(const TEtapaCarga& pEtapa) const {
  return EtapaLiberadaCarga(pEtapa, FQtdConfiguracao, FQtdProdutos, FEPrimeiraCarga);
}

// Makes one query for each active price table, all inside a single transaction. Without a price
// importer it leaves before opening that transaction and without concluding "preco".
void TServicoCarga::EtapaPreco() {
  if (!Importador("ImportaPreco")) return;
  const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  const bool completa = FEPrimeiraCarga || FCargaCompleta;
  std::vector<std::pair<std::string, std::string>> tabelas;
  FDB->StartTransaction();
  {
    // The list is read whole and the query released before the loop starts, which also gives the
    // total n needed for the descriptions.
    auto q = FDB->NewQuery();
    q->SQL().SetText(
        "select tpr.tabpre_chave, tabpre_nome \n  from tabelapreco tpr \n where tpr.tabpre_ativa = True \n order by "
        "tpr.tabpre_chave ");
    for (q->Open(); !q->Eof(); q->Next()) tabelas.emplace_back(q->Fields(0).AsString(), q->Fields(1).AsString());
  }
  const size_t n = tabelas.size();
  for (size_t i = 0; i < n; ++i) {
    auto parametros =
        MontaParametros(ambiente->CodFilial(), "", GetDataParaInicioDaCarga(), 0, "", "", "", "");
    // The price filters need an object to be added to, so an absent parameter list becomes an
    // empty one.
    if (!parametros) parametros = core::TJSONUtil::NewJSONObjetList();
    TServicoCargaPOS::AdicionaParametrosFiltroPreco(parametros.get(), tabelas[i].first, completa, completa);
    // The index is shown from 1: the second of three tables named Atacado gives " Tabela (Atacado)
    // 2/3".
    const std::string descricao =
        " Tabela (" + tabelas[i].second + ") " + std::to_string(i + 1) + "/" + std::to_string(n);
    EtapaLegado("ImportaPreco", 40, "preco", std::move(parametros), descricao, false);
  }
  // Reached only when each table went through without an exception. Otherwise the transaction
  // stays open and IniciaCarga rolls it back.
  FDB->Commit();
  TSituacaoImportacao::ObterInstancia()->AtualizaConclusaoTabela("preco");
}

// Four kinds of step end in the first switch. The others share one path: common parameters built
// from the step's filters and window, optional actions before and after, then EtapaLegado. pAgora
// is the server time taken at the start of the run.
void TServicoCarga::ExecutaEtapa(const TEtapaCarga& pEtapa, platform::TDateTime pAgora) {
  const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  const std::string operacao(pEtapa.Operacao);
  switch (pEtapa.Legado) {
    case dlInicio: return;
    case dlParticipantes:
      ImportaParticipanteETabelasFilhas(FStatusAtivoParticipante, "", GetDataParaInicioDaCarga(), pAgora, "");
      return;
    case dlPreco: EtapaPreco(); return;
    // No query is made for these steps, so the importer gets an empty table name and a null file
    // and must not read the file.
    case dlSemConsulta:
      if (auto e = Importador(operacao)) e(*this, "", nullptr, "");
      return;
    default: break;
  }
  // Gives the value only if the step has that bit in Filtros. Otherwise an empty text goes in its
  // place.
  const auto filtro = [&](uint16_t f, const std::string& v) { return (pEtapa.Filtros & f) ? v : std::string(); };
  // Zero stands for no date. jcNenhuma sends neither end, jcInicioFim sends both, and any other
  // window sends only the start.
  const platform::TDateTime inicio = pEtapa.Janela == jcNenhuma ? platform::TDateTime(0) : GetDataParaInicioDaCarga();
  const platform::TDateTime fim = pEtapa.Janela == jcInicioFim ? pAgora : platform::TDateTime(0);
  const bool apelido = pEtapa.Legado == dlApelido;
  // A dlSoInicio step sends no status even if its fcaAtivo bit is set. The user parameters go only
  // with dlApelido, and "VEXOLL" only while no first load is recorded, which stays true for the
  // whole of a first load because the record is made at its end.
  auto parametros = MontaParametros(
      filtro(fcaFilial, ambiente->CodFilial()), filtro(fcaECF, ambiente->CodECF()), inicio, fim,
      filtro(fcaEstoque, ambiente->CodEstoque()), pEtapa.Legado == dlSoInicio ? "" : filtro(fcaAtivo, FStatusAtivoProduto),
      apelido ? "str_Apeusu" : "", apelido && PrimeiraCargaLegado() ? "VEXOLL" : "");
  // The price filters' step is the loop of EtapaPreco, which never comes here.
  AdicionaFiltrosProdutoCarga(parametros, pEtapa.Filtros, FEPrimeiraCarga || FCargaCompleta);
  const std::string tabela = pEtapa.Legado == dlPlanoFator ? "planofator" : core::LowerCase(GetNomeTabela(pEtapa.Codigo));
  std::function<void()> antes, depois;
  switch (pEtapa.Legado) {
    case dlInternas:
      // Runs just before the import and only if a file came, so the internal rows are switched off
      // first and the rows of the file are applied afterwards.
      antes = [this] { DesativaRegistrosTabela("funcionalidade", "Fun_Ativa", "Fun_Interna", "False", "", ""); };
      break;
    case dlPlano:
      // Both actions must be finished before the first plan row is imported: the preparation, if
      // an importer for it is registered, and then the reading of the update formula.
      antes = [this] {
        if (auto e = Importador("PreparaPlanoEscolha")) e(*this, "plano", nullptr, "");
        FFormulaAtualizacaoPlano = LeFormulaSQL("UPDATE_PLANO");
      };
      break;
    case dlPlanoFilial:
      depois = [this] {
        if (auto e = Importador("TrataPlanosValidosNaFilial")) e(*this, "planofilial", nullptr, "");
      };
      break;
    case dlSaldo:
      depois = [this] {
        if (auto e = Importador("AtualizaSaldoProdutos")) e(*this, "saldo", nullptr, "");
      };
      break;
    case dlCupomUso:
      depois = [this] {
        // The alias cdu is part of the table argument because the extra condition refers to it. A
        // use with a cupxuso_TrnId is picked when the same participant and coupon have another use
        // without one and with a later update: 10:00 is picked against 10:05, while two equal
        // times leave it alone.
        DesativaRegistrosTabela("cupomdescontouso cdu", "cupxuso_Ativo", "", "", "",
                                "and cdu.cupxuso_TrnId is not null and exists (select 1 from cupomdescontouso o "
                                "where o.cupxuso_parid = cdu.cupxuso_parid and o.cupxuso_cupdesid = cdu.cupxuso_cupdesid "
                                "and o.cupxuso_TrnId is null and o.cupxuso_ultimaatualizacao > "
                                "cdu.cupxuso_ultimaatualizacao)");
      };
      break;
    default: break;
  }
  EtapaLegado(operacao, pEtapa.Codigo, tabela, std::move(parametros), "", true, antes, depois);
}

// Hands ExecutaCarga the reset, the load itself and the handling of inconsistencies as three
// separate callbacks.
void TServicoCarga::IniciaCarga() {
  // The object may serve more than one run, so the flags, counters and dates of the last run are
  // cleared here. FEPrimeiraCarga and FCargaCompleta in particular are only set again by the
  // branch of CargaLegado that applies.
  const auto prepara = [this] {
    FGravarLogJSON = false;
    FEPrimeiraCarga = false;
    FCargaCompleta = false;
    FQtdConfiguracao = FQtdParticipantes = FQtdProdutos = 0;
    FTabelaAnterior.clear();
    FDataHoraAtual = 0;
  };
  ExecutaCarga("TServicoCarga", prepara, [this] {
    try {
      CargaLegado();
    } catch (const std::exception&) {
      // A step stopped inside its transaction (the price tables' loop) leaves nothing half
      // done. With the database gone the rollback fails too: the step's failure is the one
      // raised.
      try {
        if (FDB && FDB->InTransaction()) FDB->Rollback();
      } catch (const std::exception&) {
      }
      // The inner handler has already ended, so this bare throw raises the step's exception and
      // not the one from the rollback.
      throw;
    }
  }, [this] {
    if (auto e = Importador("ImportaInconsistencias")) e(*this, "", nullptr, "");
  });
}

// Takes one of two paths. With a participant key or a document it imports that participant alone.
// Otherwise it does the full load: clear the status tables, take the server time, prepare a first
// or a later load, run the sequence and record the end.
void TServicoCarga::CargaLegado() {
  const auto ambiente = core::TInicializadorWSLocal::GetDadosAmbiente();
  const std::string chave = core::Trim(ambiente->ChaveParticipante());
  const std::string documento = core::Trim(ambiente->Documento());
  if (!chave.empty() || !documento.empty()) {
    // With a key the window opens in 1900, so the participant comes however old its last change
    // is. With only a document it opens 30 days before the usual start: 31/03 becomes 01/03, as a
    // TDateTime counts in days.
    const platform::TDateTime inicio = !chave.empty() ? platform::TDateTime(platform::EncodeDate(1900, 1, 1))
                                                      : platform::TDateTime(GetDataParaInicioDaCarga() - 30.0);
    ImportaParticipanteETabelasFilhas(FStatusAtivoParticipante, chave, inicio, 0, documento);
    // Leaves before the status tables are cleared and before GravaFimDaCarga, so a run for one
    // participant does not move the date of the last load.
    return;
  }
  ZeraTabelasCarga();
  platform::TDateTime agora = 0;
  // A text that cannot be read as a date becomes 0, which the test below turns into an exception
  // before any table is imported. The same value later closes the query windows and is recorded as
  // the end of the load, so it must not be taken again halfway.
  if (!core::TryStrToDateTime(RetornaDataHoraServidor(), agora)) agora = 0;
  const std::string textoAgora = platform::FormatDateTimeBR(agora);
  LogCargaLegado("TServicoCarga -> Data Atual (Será gravada em amb_ultimacarga): " + textoAgora);
  if (agora == 0) throw core::TVexollException(SemDataHoraServidorCarga());
  FDataHoraAtual = agora;
  if (PrimeiraCargaLegado()) {
    // The first load is recorded when it ends (GravaFimDaCarga), not here: a first load that
    // stops, however it stops (the database gone, the process killed), leaves none recorded,
    // so the next run is a first load again without an undo that needs the database.
    FQtdConfiguracao = 1;
    FEPrimeiraCarga = true;
    if (FDB->VersaoAtualBancoDados() >= 513)
      EtapaLegado("ImportaNumeracaoNota", 530, "numeracaonota",
                  MontaParametros(ambiente->CodFilial(), "", GetDataParaInicioDaCarga(), 0, "", "", "", ""));
  } else {
    FQtdConfiguracao = RetornaMudancaCFG() ? 1 : 0;
    // A first load is on record but the date of the last one is zero: the price and product
    // filters then ask for everything, as in a first load, although FEPrimeiraCarga stays false.
    FCargaCompleta = GetDataDaUltimaCarga() == 0;
    // Builds a new parameter object on each call, because each query takes ownership of the one it
    // is given.
    const auto janela = [&] { return MontaParametros("", "", GetDataParaInicioDaCarga(), agora, "", "", "", ""); };
    const auto situacao = TSituacaoImportacao::ObterInstancia();
    // Exclusions are applied before any step of the sequence, and the table is concluded even if
    // no file comes.
    if (auto exclusao = ConsultaDadosRetaguarda(GetCodigoConsultaRetaguarda(), 802, "", janela(), 1))
      ExcluiRegistros("exclusao", exclusao.get());
    situacao->AtualizaConclusaoTabela("exclusao");
    // Without this importer neither the query nor the conclusion is made, unlike the exclusions
    // above.
    if (auto e = Importador("ImportaUniaoDeGrades")) {
      if (auto uniao = ConsultaDadosRetaguarda(GetCodigoConsultaRetaguarda(), 803, "", janela(), 1))
        e(*this, "uniaodegrades", uniao.get(), "");
      situacao->AtualizaConclusaoTabela("uniaodegrades");
    }
  }
  // EtapaLiberada is asked right before each step, so it sees the counters as the earlier steps
  // left them. Testing the whole sequence in advance could give other answers.
  for (const TEtapaCarga& etapa : kSequenciaCarga)
    if (etapa.Legado != dlInicio && EtapaLiberada(etapa)) ExecutaEtapa(etapa, agora);
  LogCargaLegado("TServicoCarga -> Gravando Final da Carga -> Data: " + textoAgora);
  // An exception in any step skips both calls, so an interrupted run does not record its date. The
  // end is recorded last, after the pending items are written.
  GravaPendenciasCarga();
  GravaFimDaCarga(agora);
}

}  // namespace vx::dataload
