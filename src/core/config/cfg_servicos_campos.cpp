// generated from tools/gen/config_records/cfg_servicos.tsv by tools/gen/config_records/generate.py; edit those, not this file
#include "core/config/cfg_servicos_campos.h"

#include "core/config/cfg_servicos.h"

namespace vx::core {

namespace {

// The form of TCfgServicoImpressaoNFe, TCfgServicoImpressaoCTe and TCfgServicoImpressaoMDFe.
template <class R>
TTabelaJSON<R> FormaTCfgServicoImpressaoNFe() {
  using C = TCampoJSON<R>;
  // R must have members named exactly Ativado and Tempo, since the template names them directly. A
  // field added here reaches the JSON of all three records that use this form.
  return TTabelaJSON<R>(
      {
          C::Flag("Ativado", &R::Ativado),
          C::Inteiro("Tempo", &R::Tempo),
      });
}

// The form of TCfgBuscaDFe and TCfgVerificacaoCanceladas.
template <class R>
TTabelaJSON<R> FormaTCfgBuscaDFe() {
  using C = TCampoJSON<R>;
  // Kept apart from the form above because both the key and the member are spelled "Ativada" here;
  // merging the two would change the JSON key of one group.
  return TTabelaJSON<R>(
      {
          C::Flag("Ativada", &R::Ativada),
          C::Inteiro("Tempo", &R::Tempo),
      });
}

}  // namespace

// Creates the record on first use and hands out shared ownership of that same object, so changes
// made through the returned pointer show in this configuration. TCfgServicoNFSe calls it in its
// constructor, so there the record exists from the start.
std::shared_ptr<TCfgServicoImpressaoNFSe> TCfgServicoNFSeCampos::GetImpressaoAutomatica() {
  if (!FImpressaoAutomatica) FImpressaoAutomatica = std::make_shared<TCfgServicoImpressaoNFSe>();
  return FImpressaoAutomatica;
}

// As in the other specialisations below, the table is a function-local static: built once, on the
// first call, and valid for the rest of the program, so callers may keep the reference.
template <>
const TTabelaJSON<TCfgReplicacao>& TabelaJSON<TCfgReplicacao>() {
  using R = TCfgReplicacao;
  using C = TCampoJSON<R>;
  // Host and port go through the accessors, so with the monitor on and no central server a stored
  // port of 9000 is written as 8080. The setters only store, so reading the host before the flags
  // does no harm. The lambda supplies the default from the older-style key: {"Ativada": true}
  // without "AtivaReplicacaoMatriz" gives true, and with neither key the result is false.
  static const TTabelaJSON<R> tabela(
      {
          C::Texto("Host", {[](const R& r) { return r.GetHost(); }, [](R& r, std::string v) { r.SetHost(v); }}),
          C::Inteiro("Porta", {[](const R& r) { return r.GetPorta(); }, [](R& r, int32_t v) { r.SetPorta(v); }}),
          C::Inteiro("Tempo", &R::Tempo),
          C::Flag("AtivaReplicacaoMatriz", &R::AtivaReplicacaoMatriz, [](const R&, const TJSONValue* j) { return TJSONUtil::GetBool(j, "Ativada", false); }),
          C::Flag("AtivaReplicacaoVexollMonitor", &R::AtivaReplicacaoVexollMonitor),
          C::Flag("ConfigurarServidorMidMatrizCentralizador", &R::ConfigurarServidorMidMatrizCentralizador),
      });
  return tabela;
}

template <>
const TTabelaJSON<TCfgImportacao>& TabelaJSON<TCfgImportacao>() {
  using R = TCfgImportacao;
  using C = TCampoJSON<R>;
  static const TTabelaJSON<R> tabela(
      {
          C::Inteiro("Tempo", &R::Tempo),
          C::Flag("Ativada", &R::Ativada),
      });
  return tabela;
}

template <>
const TTabelaJSON<TCfgImpCanSeg>& TabelaJSON<TCfgImpCanSeg>() {
  using R = TCfgImpCanSeg;
  using C = TCampoJSON<R>;
  static const TTabelaJSON<R> tabela(
      {
          C::Inteiro("Tempo", &R::Tempo),
          C::Inteiro("NumerodeVias", &R::NumerodeVias),
          C::Flag("Ativada", &R::Ativada),
      });
  return tabela;
}

template <>
const TTabelaJSON<TCfgInutilizacao>& TabelaJSON<TCfgInutilizacao>() {
  using R = TCfgInutilizacao;
  using C = TCampoJSON<R>;
  // The one table here that passes true as the default of its switch: JSON without "Ativada" turns
  // the service on, and without "Tempo" gives 3600.
  static const TTabelaJSON<R> tabela(
      {
          C::Flag("Ativada", &R::Ativada, true),
          C::Inteiro("Tempo", &R::Tempo, 3600),
      });
  return tabela;
}

template <>
const TTabelaJSON<TCfgServicoImpressaoNFe>& TabelaJSON<TCfgServicoImpressaoNFe>() {
  static const TTabelaJSON<TCfgServicoImpressaoNFe> tabela = FormaTCfgServicoImpressaoNFe<TCfgServicoImpressaoNFe>();
  return tabela;
}

template <>
const TTabelaJSON<TCfgServicoImpressaoCTe>& TabelaJSON<TCfgServicoImpressaoCTe>() {
  static const TTabelaJSON<TCfgServicoImpressaoCTe> tabela = FormaTCfgServicoImpressaoNFe<TCfgServicoImpressaoCTe>();
  return tabela;
}

template <>
const TTabelaJSON<TCfgServicoImpressaoMDFe>& TabelaJSON<TCfgServicoImpressaoMDFe>() {
  static const TTabelaJSON<TCfgServicoImpressaoMDFe> tabela = FormaTCfgServicoImpressaoNFe<TCfgServicoImpressaoMDFe>();
  return tabela;
}

template <>
const TTabelaJSON<TCfgServicoNFSe>& TabelaJSON<TCfgServicoNFSe>() {
  using R = TCfgServicoNFSe;
  using C = TCampoJSON<R>;
  // The last two keys reach into the nested record but sit at the same level as the service's own,
  // whose "Ativado" and "Tempo" they would clash with if they lost their prefix.
  static const TTabelaJSON<R> tabela(
      {
          C::Flag("Ativado", &R::Ativado),
          C::Inteiro("Tempo", &R::Tempo),
          C::Flag("ImpressaoAutomaticaAtivado", C::DoGuardado<&R::FImpressaoAutomatica, &R::GetImpressaoAutomatica, &TCfgServicoImpressaoNFSe::Ativado>()),
          C::Inteiro("ImpressaoAutomaticaTempo", C::DoGuardado<&R::FImpressaoAutomatica, &R::GetImpressaoAutomatica, &TCfgServicoImpressaoNFSe::Tempo>()),
      });
  return tabela;
}

template <>
const TTabelaJSON<TCfgIntegracao>& TabelaJSON<TCfgIntegracao>() {
  using R = TCfgIntegracao;
  using C = TCampoJSON<R>;
  // A missing "TipoTabelasIntegracao" gives -1, which stays distinct from an explicit 0.
  static const TTabelaJSON<R> tabela(
      {
          C::Flag("Ativada", &R::Ativada),
          C::Inteiro("Tempo", &R::Tempo, 120),
          C::Inteiro("TipoTabelasIntegracao", &R::TipoTabelasIntegracao, -1),
          C::Texto("ListaTabelas", &R::ListaTabelas),
          C::Flag("MovimentacaoApenasDiaAnterior", &R::MovimentacaoApenasDiaAnterior),
      });
  return tabela;
}

template <>
const TTabelaJSON<TCfgIntegracaoArquivo>& TabelaJSON<TCfgIntegracaoArquivo>() {
  using R = TCfgIntegracaoArquivo;
  using C = TCampoJSON<R>;
  static const TTabelaJSON<R> tabela(
      {
          C::Flag("Ativada", &R::Ativada),
          C::Inteiro("Tempo", &R::Tempo, 120),
          C::Texto("Path", &R::Path),
      });
  return tabela;
}

template <>
const TTabelaJSON<TCfgBuscaDFe>& TabelaJSON<TCfgBuscaDFe>() {
  static const TTabelaJSON<TCfgBuscaDFe> tabela = FormaTCfgBuscaDFe<TCfgBuscaDFe>();
  return tabela;
}

template <>
const TTabelaJSON<TCfgVerificacaoCanceladas>& TabelaJSON<TCfgVerificacaoCanceladas>() {
  // Shares the form, not the table: each record type instantiates its own, so this static is
  // separate from the one for TCfgBuscaDFe.
  static const TTabelaJSON<TCfgVerificacaoCanceladas> tabela = FormaTCfgBuscaDFe<TCfgVerificacaoCanceladas>();
  return tabela;
}

}  // namespace vx::core
