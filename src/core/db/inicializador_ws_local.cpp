/*
 * Loads the ini settings into the TUWSLocal singleton, tests the database, and reads the
 * environment and terminal rows into this object. Inicializar covers the loading and the test,
 * while InicializaConfiguracaoAmbiente does the reading on a connection its caller supplies. The
 * NovoPOS setting picks one of two table layouts, and column aliases let the same reading code
 * serve both. The environment row has to be read first, because the terminal query depends on its
 * fiscal regime and serial number.
 */
#include "core/db/inicializador_ws_local.h"

#include "core/db/conexao_banco_dao.h"
#include "core/settings/log_writer.h"
#include "core/db/sql_add.h"
#include "core/settings/uws_local.h"
#include "platform/exception.h"

namespace vx::core {

namespace {

// False also when no ini is loaded yet, so the queries then use the amb_ and ecf_ column layout.
bool NovoPOS() {
  const auto ini = TUWSLocal::GetInstance().Ini();
  return ini && ini->IniGuardaLocal()->NovoPOS;
}

}  // namespace

void TInicializadorWSLocal::CarregarIni() {
  auto ini = TIniWSLocalHelper::CarregarIni();
  const auto g = ini->IniGuardaLocal();
  // One blank value is enough to make this false: with everything filled in but porta, access
  // counts as not configured. It is worked out before ini is moved into the singleton below.
  const bool acesso =
      !g->host.empty() && !g->database.empty() && !g->usuario.empty() && !g->senha.empty() && !g->porta.empty();
  auto& uws = TUWSLocal::GetInstance();
  uws.SetIni(std::move(ini));
  uws.SetAcessoBancoDeDadosPOS(acesso);
}

// Writes back the settings held by the singleton, not a fresh read; does nothing while none are
// loaded.
void TInicializadorWSLocal::GravarIni() {
  if (const auto ini = TUWSLocal::GetInstance().Ini()) TIniWSLocalHelper::GravarIni(*ini);
}

void TInicializadorWSLocal::CarregarGravarIni() {
  CarregarIni();
  GravarIni();
}

void TInicializadorWSLocal::Inicializar() {
  try {
    auto& uws = TUWSLocal::GetInstance();
    uws.LimparMensagens();
    CarregarIni();
    // With incomplete connection data the settings are written straight back to the ini.
    if (!uws.AcessoBancoDeDadosPOS()) GravarIni();
    // The fallback given here connects with the settings in the singleton, so CarregarIni has to
    // run before it.
    TesteBancoDeDados().CallOr([] { GetDadosAmbiente()->InicializaBancoDeDados(); });
  } catch (const std::exception& e) {
    // Callers get a platform::Exception whatever the standard exception was; only its message
    // survives.
    throw platform::Exception(e.what());
  }
}

// The function-local static is built on first use and returned by reference, so a handler
// installed by one caller is seen by the others.
platform::Seam<void()>& TInicializadorWSLocal::TesteBancoDeDados() {
  static platform::Seam<void()> seam("Teste do banco de dados não disponível.");
  return seam;
}

std::shared_ptr<TInicializadorWSLocal> TInicializadorWSLocal::GetDadosAmbiente() {
  static const auto instancia = std::make_shared<TInicializadorWSLocal>();
  return instancia;
}

// Works by exclusion: 1 and 2 give false, any other code gives true, 0 included.
bool TInicializadorWSLocal::RegimeFiscalEletronico() const {
  const int32_t r = RegimeFiscal();
  return r != 1 && r != 2;
}

std::string TInicializadorWSLocal::CodigoConsultaRetaguarda() { return NovoPOS() ? "P" : "C"; }

// Builds the query but leaves opening it to the caller. Both branches must yield the same amb_
// names, since InicializaDadosAmbiente looks fields up by them. The query timeout has a floor of
// 600: a stored 120 comes back as 600 and 900 stays 900; PostgreSQL's greatest skips nulls, so
// null also gives 600.
std::shared_ptr<TDBQuery> TInicializadorWSLocal::MontaQueryAmbiente(
    const std::shared_ptr<TConexaoVexollPOSBancoDAO>& pDB) {
  auto q = pDB->NewQuery();
  TSqlAdd sql(q, false);
  if (NovoPOS()) {
    sql.Add("SELECT AmbienteUltimaCarga as amb_ultimacarga, AmbienteServidorTimeOutCarga as amb_servidortimeoutcarga, "
            "AmbienteServidorNome as amb_servidornome, AmbienteServidorPorta as amb_servidorporta, AmbienteNumeroSerie "
            "as amb_numeroserie,  ");
    sql.Add("       AmbienteCNPJInstalacao as amb_cnpjdainstalacao,AmbienteRegimeFiscal as amb_regimefiscal, "
            "AmbientePrimeiraCarga as amb_primeiracarga, AmbienteChaveBanco as amb_chavedobanco, "
            "AmbienteBaseForcadaLaboratorio as amb_baseforcadalaboratorio,  ");
    sql.Add("       AmbienteAutoAtendimento as amb_autoatendimento, greatest(AmbienteServidorTimeOutConsultas, 600) as "
            "amb_servidortimeoutconsultas  ");
    sql.Add("  FROM Ambiente");
  } else {
    sql.Add("SELECT amb_ultimacarga,amb_servidortimeoutcarga,amb_servidornome,amb_servidorporta, amb_numeroserie, ");
    sql.Add("       amb_cnpjdainstalacao,amb_regimefiscal,amb_primeiracarga,amb_chavedobanco,amb_baseforcadalaboratorio, ");
    sql.Add("       amb_autoatendimento, greatest(amb_servidortimeoutconsultas, 600) as amb_servidortimeoutconsultas ");
    sql.Add("  FROM ambiente");
  }
  return q;
}

void TInicializadorWSLocal::InicializaDadosAmbiente(const std::shared_ptr<TDBQuery>& pQuery) {
  // Without a row the current values stay as they are.
  if (!pQuery || pQuery->IsEmpty()) return;
  pQuery->First();
  const auto& q = *pQuery;
  SetCNPJInstalacao(q.FieldByName("amb_cnpjdainstalacao").AsString());
  SetUltimaCarga(q.FieldByName("amb_ultimacarga").AsDateTime());
  SetPrimeiraCarga(q.FieldByName("amb_primeiracarga").AsDateTime());
  SetTimeOutCarga(q.FieldByName("amb_servidortimeoutcarga").AsLargeInt());
  SetTimeOutConsulta(q.FieldByName("amb_servidortimeoutconsultas").AsLargeInt());
  SetRegimeFiscal(q.FieldByName("amb_regimefiscal").AsInteger());
  SetChaveBanco(q.FieldByName("amb_chavedobanco").AsString());
  SetBaseForcadaLaboratorio(q.FieldByName("amb_baseforcadalaboratorio").AsBoolean());
  SetNumeroSerieAmbiente(q.FieldByName("amb_numeroserie").AsString());
  SetAutoAtendimento(q.FieldByName("amb_autoatendimento").AsBoolean());
  const std::string servidor = q.FieldByName("amb_servidornome").AsString();
  const std::string porta = q.FieldByName("amb_servidorporta").AsString();
  if (!servidor.empty() && !porta.empty()) SetURL("http://" + servidor + ":" + porta + "/datasnap/rest/");
}

// Building and opening the environment query happen outside the try, so their failures reach the
// caller; standard exceptions from later steps are only logged.
void TInicializadorWSLocal::InicializaConfiguracaoAmbiente(const std::shared_ptr<TConexaoVexollPOSBancoDAO>& pDB) {
  auto q = MontaQueryAmbiente(pDB);
  q->Open();
  try {
    InicializaDadosAmbiente(q);
    // The same query object is reused for the terminal lookup, so the first result is closed
    // before its text is replaced.
    q->Close();

    TSqlAdd sql(q, true);
    if (NovoPOS()) {
      sql.Add("SELECT ecf.FilialId, ecf.ECFEstoqueId as ecf_estid, ecf.ECFId, ecf.ECFChave as ecf_chave, "
              "ecf.ECFTabelaPrecoId as ecf_tabpreid, ");
      sql.Add("       fil.FilialId as fil_id, fil.FilialChave as fil_chave, fil.FilialReplicaEstoque as "
              "fil_replicaestoque, ");
      sql.Add("       est.EstoqueChave as est_chave, ecf.ECFUnidadeNegocioId as ecf_uninegid, ecf.ECFNumeroSerie as "
              "ecf_numeroserie ");
      sql.Add("  FROM ecf ecf  ");
      sql.Add("  JOIN filial fil ON fil.FilialId = ecf.FilialId ");
      sql.Add("  JOIN estoque est ON est.EstoqueId = ecf.ECFEstoqueId");
      // The terminal's identification is a bound value, so any text in it only ever
      // compares, whatever quotes or SQL it holds.
      if (!RegimeFiscalEletronico()) sql.Add(" WHERE (upper(ecf.ECFNumeroSerie) = upper(:pNumeroSerie))");
      else sql.Add(" WHERE (upper(ecf.ECFNomeComputador) = upper(:pNumeroSerie)) ");
    } else {
      // Two columns are called fil_id here; lookup by name takes the first, and the join makes
      // both equal.
      sql.Add("SELECT ecf.fil_id, ecf.ecf_estid, ecf.ecf_id, ecf.ecf_chave, ecf.ecf_tabpreid, ");
      sql.Add("       fil.fil_id, fil.fil_chave, fil.fil_replicaestoque, ");
      sql.Add("       est.est_chave, ecf.ecf_uninegid, ecf.ecf_numeroserie ");
      sql.Add("  FROM ecf ecf  ");
      sql.Add("  JOIN filial fil ON fil.fil_id = ecf.fil_id ");
      // Being inner joins, these drop a terminal whose branch or stock row is missing, and the
      // lookup then finds nothing.
      sql.Add("  JOIN estoque est ON est.est_id = ecf.ecf_estid");
      // Regimes 1 and 2 match the terminal by serial number, the others by computer name. Both
      // forms use the same parameter name, so the binding below serves either, and upper on both
      // sides ignores case.
      if (!RegimeFiscalEletronico()) sql.Add(" WHERE (upper(ecf.ecf_numeroserie) = upper(:pNumeroSerie))");
      else sql.Add(" WHERE (upper(ecf.ecf_nomecomputador) = upper(:pNumeroSerie)) ");
    }
    // Parameters come from the SQL text, so the text goes into the query before the value is
    // bound.
    sql.MoveToQuery();
    sql.SetParam("pNumeroSerie", NumeroSerieAmbiente());
    q->Open();
    // If no terminal matches, the earlier values remain, BaseZerada among them; if several match,
    // the first row is used.
    if (!q->IsEmpty()) {
      SetBaseZerada(false);
      SetCodECF(q->FieldByName("ecf_chave").AsString());
      SetEcfNumeroSerie(q->FieldByName("ecf_numeroserie").AsString());
      SetCodFilial(q->FieldByName("fil_chave").AsString());
      SetIDFilial(q->FieldByName("fil_id").AsLargeInt());
      SetCodEstoque(q->FieldByName("est_chave").AsString());
      SetIdEstoque(q->FieldByName("ecf_estid").AsLargeInt());
      SetReplicaEstoque(q->FieldByName("fil_replicaestoque").AsBoolean());
      SetECFTabPreID(q->FieldByName("ecf_tabpreid").AsLargeInt());
      SetIdUnidadeDeNegocio(q->FieldByName("ecf_uninegid").AsLargeInt());
    }
    q->Close();
  } catch (const std::exception& e) {
    TrataErro("TInicializadorWSLocal.InicializaConfiguracaoAmbiente", e.what());
  }
}

// Opens a connection only to record whether it works, then disconnects. A standard exception,
// including the one for missing settings, ends in the log and leaves BaseFoiInicializada
// unchanged.
void TInicializadorWSLocal::InicializaBancoDeDados() {
  try {
    const auto ini = TUWSLocal::GetInstance().Ini();
    if (!ini) throw platform::Exception("Configurações do WSLocal não carregadas.");
    const auto g = ini->IniGuardaLocal();
    auto db = TConexaoVexollPOSBancoDAO::Create(enums::bdPostgreSQL, g->host, g->database, g->usuario, g->senha,
                                                g->porta);
    SetBaseFoiInicializada(db->VerificaConexao());
    db->Desconecta();
  } catch (const std::exception& e) {
    TrataErro("InicializaBancoDeDados", e.what());
  }
}

// Logs the error and also returns the logged text, headed for example "ERRO [WS
// TInicializadorWSLocal InicializaBancoDeDados]:" with the message on the next line.
std::string TInicializadorWSLocal::TrataErro(const std::string& pMetodo, const std::string& pErro) {
  // The log file holds Windows-1252; the program keeps the text in UTF-8.
  std::string texto = "ERRO [WS TInicializadorWSLocal " + pMetodo + "]:\r\n" + pErro;
  RegistraLog(texto);
  return texto;
}

}  // namespace vx::core
