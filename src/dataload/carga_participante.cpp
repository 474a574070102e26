#include "dataload/carga_participante.h"

#include <limits>

#include <rapidjson/document.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <exception>
#include <future>
#include <map>
#include <unordered_map>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/db/conexao_banco_dao.h"
#include "core/db/db_copia.h"
#include "core/db/inicializador_ws_local.h"
#include "core/functions.h"
#include "core/settings/log_writer.h"
#include "core/vexoll_exception.h"
#include "dataload/importadores_carga_dados.h"
#include "dataload/registros_retorno.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/situacao_importacao.h"

namespace vx::dataload {

namespace {

using core::TJSONUtil;

// Keys bound as one text are separated by this character, which no key holds.
constexpr char kSeparadorChavesParticipante = '\x1f';

std::mutex& TravaEtapasFilhas() {
  static std::mutex trava;
  return trava;
}

std::map<std::string, TServicoCargaParticipante::TEtapaFilha, std::less<>>& EtapasFilhas() {
  static std::map<std::string, TServicoCargaParticipante::TEtapaFilha, std::less<>> etapas;
  return etapas;
}

TServicoCargaParticipante::TEtapaFilha EtapaFilha(std::string_view pOperacao) {
  std::lock_guard lock(TravaEtapasFilhas());
  const auto e = EtapasFilhas().find(pOperacao);
  return e == EtapasFilhas().end() ? nullptr : e->second;
}

std::string TrocaVariosParticipante(std::string pTexto, std::initializer_list<std::string_view> pDe,
                                    const std::string& pPara) {
  for (std::string_view de : pDe) pTexto = TrocaTextoCarga(pTexto, std::string(de), pPara);
  return pTexto;
}

// A document's digits under the mask of its length (11 a CPF, 14 a CNPJ); empty otherwise.
std::string MascaraPorTamanho(const std::string& pDocumento) {
  const std::string digitos = core::TrazSomenteNumeros(pDocumento);
  if (digitos.size() == 11) return TServicoCargaClass::DocumentoMascara("0", digitos, false);
  if (digitos.size() == 14) return TServicoCargaClass::DocumentoMascara("1", digitos, false);
  return "";
}

// The last pN characters of a UTF-8 text.
std::string FimParticipante(const std::string& pTexto, size_t pN) {
  const size_t total = core::Utf8Length(pTexto);
  if (pN >= total) return pTexto;
  return pTexto.substr(InicioCarga(pTexto, total - pN).size());
}

std::string MaiusculaParticipante(const std::string& pTexto) { return CaixaLatinaCarga(pTexto, true); }

bool NumeroParticipante(const core::TJSONValue& pValor) { return pValor.IsNumber(); }
bool VerdadeiroParticipante(const core::TJSONValue& pValor) { return pValor.IsTrue(); }
bool FalsoParticipante(const core::TJSONValue& pValor) { return pValor.IsFalse(); }

// TJSONUtil::GetInt (0 by default) of a member found beforehand; a number that is no 32-bit
// whole goes to GetInt for its error.
int32_t InteiroMembroParticipante(const core::TJSONValue& pLinha, const TMembrosLinhaCarga& pMembros, size_t pIndice,
                                  const std::string& pNome) {
  const core::TJSONValue* v = pMembros.Membro(pIndice, &NumeroParticipante);
  if (!v) return 0;
  return v->IsInt() ? v->GetInt() : TJSONUtil::GetInt(&pLinha, pNome, 0);
}

// TJSONUtil::GetBool in two passes instead of six.
bool LogicoMembroParticipante(const core::TJSONValue& pLinha, std::string_view pNome, bool pPadrao) {
  if (MembroCarga(pLinha, pNome, &VerdadeiroParticipante)) return true;
  if (MembroCarga(pLinha, pNome, &FalsoParticipante)) return false;
  return pPadrao;
}

// The members the adaptation writes, named by texts of static storage: a row keeps such a
// name by reference, so appending a member copies no name.
const std::string kParticipanteAtivo = "ParticipanteAtivo";
const std::string kParticipanteBusca = "ParticipanteBusca";
const std::string kParticipanteCNPJSefaz = "ParticipanteCNPJSefaz";
const std::string kParticipanteConjugeNome = "ParticipanteConjugeNome";
const std::string kParticipanteDocumento = "ParticipanteDocumento";
const std::string kParticipanteDocumento2 = "ParticipanteDocumento2";
const std::string kParticipanteEstrangeiro = "ParticipanteEstrangeiro";
const std::string kParticipanteIndicadorId = "ParticipanteIndicadorId";
const std::string kParticipanteLista = "ParticipanteLista";
const std::string kParticipanteNome = "ParticipanteNome";
const std::string kParticipanteNomeFantasia = "ParticipanteNomeFantasia";
const std::string kParticipanteRazaoSocial = "ParticipanteRazaoSocial";
const std::string kParticipanteVinculadoParticipanteChaveVinculo = "ParticipanteVinculadoParticipanteChaveVinculo";

// TJSONUtil::Add under a name of static storage (a literal's or one of the above).
void AcrescentaParticipante(core::TJSONValue& pLinha, std::string_view pNome, core::TJSONValue&& pValor) {
  if (pNome.empty()) return;
  core::TAlocadorJSON alocador;
  pLinha.AddMember(rapidjson::StringRef(pNome.data(), static_cast<rapidjson::SizeType>(pNome.size())), pValor,
                   alocador);
}

void AcrescentaParticipante(core::TJSONValue& pLinha, std::string_view pNome, core::TJSONValuePtr pValor) {
  if (pValor) AcrescentaParticipante(pLinha, pNome, std::move(*pValor));
}

// AcrescentaParticipante of TJSONUtil::SetStr(pTexto).
void AcrescentaTextoParticipante(core::TJSONValue& pLinha, std::string_view pNome, const std::string& pTexto) {
  if (pNome.empty()) return;
  if (!TextoMantidoJSONCarga(pTexto)) return AcrescentaParticipante(pLinha, pNome, TJSONUtil::SetStr(pTexto));
  core::TAlocadorJSON alocador;
  AcrescentaParticipante(pLinha, pNome,
                         core::TJSONValue(pTexto.data(), static_cast<rapidjson::SizeType>(pTexto.size()), alocador));
}

// SubstituiMembroCarga under a name of static storage.
void SubstituiParticipante(core::TJSONValue& pLinha, const std::string& pNome, core::TJSONValuePtr pValor) {
  RetiraMembroCarga(pLinha, pNome);
  AcrescentaParticipante(pLinha, pNome, std::move(pValor));
}

void SubstituiParticipante(core::TJSONValue& pLinha, const std::string& pNome, core::TJSONValue&& pValor) {
  RetiraMembroCarga(pLinha, pNome);
  AcrescentaParticipante(pLinha, pNome, std::move(pValor));
}

// SubstituiParticipante of TJSONUtil::SetStr(pTexto).
void SubstituiTextoParticipante(core::TJSONValue& pLinha, const std::string& pNome, const std::string& pTexto) {
  RetiraMembroCarga(pLinha, pNome);
  AcrescentaTextoParticipante(pLinha, pNome, pTexto);
}

bool TextoJSONParticipante(const core::TJSONValue& pValor) { return pValor.IsString(); }

// Whether TJSONUtil::GetStr(&pLinha, pNome) is pGravada; a text the filter keeps as it is
// (nearly every one) is compared where it lies.
bool TextoMembroIgualParticipante(const core::TJSONValue& pLinha, const std::string& pNome,
                                  std::string_view pGravada) {
  if (!pLinha.IsObject()) return TJSONUtil::GetStr(&pLinha, pNome) == pGravada;
  const core::TJSONValue* v = MembroCarga(pLinha, pNome, &TextoJSONParticipante);
  if (!v) return pGravada.empty();
  const std::string_view texto(v->GetString(), v->GetStringLength());
  if (TextoMantidoJSONCarga(texto)) return texto == pGravada;
  return TJSONUtil::GetStr(&pLinha, pNome) == pGravada;
}

int64_t InteiroTextoParticipante(const std::string& pTexto) {
  int64_t valor = 0;
  return core::TryStrToInt64(core::Trim(pTexto), valor) ? valor : 0;
}

// The row written for the store's final consumer, whatever the back office sent for it.
core::TJSONValuePtr LinhaConsumidorFinal(TServicoCargaClass& pServico, const core::TJSONValue& pRecebida,
                                         const std::string& pChave) {
  auto linha = TJSONUtil::NewJSONObjet();
  for (const auto& m : kConsumidorFinalCarga) {
    const std::string membro(m.Membro), valor(m.Valor);
    core::TJSONValuePtr v;
    switch (m.Tipo) {
      case vcfChave: v = TJSONUtil::SetStr(pChave); break;
      case vcfTexto: v = TJSONUtil::NewJSONString(valor); break;
      case vcfNumero: v = TJSONUtil::SetInt(static_cast<int32_t>(InteiroTextoParticipante(valor))); break;
      case vcfNumero64: v = TJSONUtil::SetInt64(InteiroTextoParticipante(valor)); break;
      case vcfLogico: v = TJSONUtil::SetBool(valor == "true"); break;
      case vcfData:
        v = TJSONUtil::NewJSONString(platform::FormatDateTimeBR(platform::EncodeDate(2000, 1, 1)));
        break;
      case vcfLista:
        v = TJSONUtil::NewJSONString(pServico.RetornarLista(linha.get(), "ParticipanteRazaoSocial", "ParticipanteAtivo"));
        break;
      case vcfCopia: v = TJSONUtil::NewJSONString(MembroTextoCarga(&pRecebida, membro)); break;
    }
    TJSONUtil::Add(linha.get(), membro, std::move(v));
  }
  return linha;
}

}  // namespace

void TServicoCargaParticipante::RegistraEtapaFilha(const std::string& pOperacao, TEtapaFilha pEtapa) {
  std::lock_guard lock(TravaEtapasFilhas());
  EtapasFilhas()[pOperacao] = std::move(pEtapa);
}

// ---- the table steps --------------------------------------------------------------------

void TServicoCargaParticipante::ImportaParticipanteETabelasFilhas(const std::string& pStatusAtivoParticipante,
                                                                  const std::string& pChaveParticipante,
                                                                  platform::TDateTime pDataParaInicioDaCarga,
                                                                  platform::TDateTime pDataHoraAtual) {
  const std::string hora = platform::FormatDateTimeBR(pDataHoraAtual);
  const auto etapa = [&](const char* pNome, const std::function<void()>& pAcao) {
    core::RegistraLogFile(kLogCarga, "TServicoCargaPOS -> Iniciou Carga " + std::string(pNome) + ": " + hora);
    pAcao();
  };
  using TPropria = bool (TServicoCargaParticipante::*)(const std::string&, const std::string&, platform::TDateTime,
                                                       platform::TDateTime);
  const auto filha = [&](const char* pNome, TPropria pPropria) {
    etapa(pNome, [&] {
      if (auto e = EtapaFilha(pNome))
        e(*this, pStatusAtivoParticipante, pChaveParticipante, pDataParaInicioDaCarga, pDataHoraAtual);
      else
        (this->*pPropria)(pStatusAtivoParticipante, pChaveParticipante, pDataParaInicioDaCarga, pDataHoraAtual);
    });
  };
  etapa("ImportaParticipante", [&] {
    ImportaParticipante(pStatusAtivoParticipante, pChaveParticipante, pDataParaInicioDaCarga, pDataHoraAtual);
  });
  if (FQuantidadeParticipantes == 0) return;
  filha("ImportaEndereco", &TServicoCargaParticipante::ImportaEndereco);
  // After the addresses: a company's text holds its addresses' documents.
  etapa("UpdateParticipante", [&] { UpdateParticipante(); });
  filha("ImportaCredito", &TServicoCargaParticipante::ImportaCredito);
  etapa("ImportaParticipanteContaCorrente", [&] {
    ImportaParticipanteContaCorrente(pStatusAtivoParticipante, pChaveParticipante, pDataParaInicioDaCarga,
                                     pDataHoraAtual);
  });
  filha("ImportaFornecedor", &TServicoCargaParticipante::ImportaFornecedor);
  filha("ImportaTransportadora", &TServicoCargaParticipante::ImportaTransportadora);
  filha("ImportaIndicador", &TServicoCargaParticipante::ImportaIndicador);
  filha("ImportaMarca", &TServicoCargaParticipante::ImportaMarca);
}

bool TServicoCargaParticipante::ImportaPassoParticipante(const TImportadorCarga& pImportador,
                                                         const std::string& pStatus, const std::string& pChave,
                                                         platform::TDateTime pInicio, platform::TDateTime pFim,
                                                         const std::function<bool(const TArquivo*)>& pImportaArquivo,
                                                         const std::function<void()>& pDepois) {
  // One participant is asked for again whatever the run did before.
  if (pChave.empty() && GetTabelaImportou(pImportador.Codigo)) return false;
  const std::string filial =
      pImportador.Consulta == fcParticipanteFilial ? core::TInicializadorWSLocal::GetDadosAmbiente()->CodFilial() : "";
  const auto arquivo =
      ConsultaDadosRetaguarda(GetCodigoConsultaRetaguardaNovoPOS(), pImportador.Codigo, "",
                              MontaParametros(filial, "", pChave, "set_Clientes", pStatus, "", pFim, pInicio), 1);
  const bool resultado = arquivo && pImportaArquivo(arquivo.get());
  if (arquivo && pDepois) pDepois();
  if (pChave.empty()) TSituacaoImportacao::ObterInstancia()->AtualizaConclusaoTabela(std::string(pImportador.Tabela));
  return resultado;
}

bool TServicoCargaParticipante::ImportaParticipante(const std::string& pStatusAtivoParticipante,
                                                    const std::string& pChaveParticipante,
                                                    platform::TDateTime pDataParaInicioDaCarga,
                                                    platform::TDateTime /*pDataHoraAtual*/) {
  return ImportaPassoParticipante(Importador("Participante"), pStatusAtivoParticipante, pChaveParticipante,
                                  pDataParaInicioDaCarga, 0,
                                  [this](const TArquivo* a) { return ImportaArquivoParticipante(a); });
}

bool TServicoCargaParticipante::ImportaParticipanteContaCorrente(const std::string& pStatusAtivoParticipante,
                                                                 const std::string& pChaveParticipante,
                                                                 platform::TDateTime pDataParaInicioDaCarga,
                                                                 platform::TDateTime pDataHoraAtual) {
  return ImportaPassoParticipante(Importador("ParticipanteContaCorrente"), pStatusAtivoParticipante, pChaveParticipante,
                                  pDataParaInicioDaCarga, pDataHoraAtual,
                                  [this](const TArquivo* a) { return ImportaArquivoParticipanteContaCorrente(a); });
}

// ---- one participant row ----------------------------------------------------------------

bool TServicoCargaParticipante::ImportaArquivoParticipante(const TArquivo* pArquivo) {
  const TImportadorCarga& dados = Importador("Participante");
  // The references are resolved here, in the row's own order of steps.
  TImportadorCarga importador = dados;
  importador.Referencias = 0;
  // The final consumer cannot change within an answer: asked once.
  const std::string consumidorFinal = RetornaChaveConsumidorFinal();
  const bool verificaIdentificacao = core::TInicializadorWSLocal::GetDadosAmbiente()->PrimeiraCarga() > 0;
  // Ids by reference and key. The reference tables do not change during the answer; a
  // participant not found yet may be written meanwhile, so only the ids found are kept.
  std::vector<std::unordered_map<std::string, int64_t>> ids(dados.Referencias);
  // The references' member names, made once.
  std::vector<std::string> membrosReferencia;
  for (uint16_t r = 0; r < dados.Referencias; ++r)
    membrosReferencia.emplace_back(kReferenciasCarga[dados.PrimeiraReferencia + r].Membro);
  std::vector<int64_t> achados(dados.Referencias);
  // What the adaptation reads of a row as it came, found in one pass before the row changes;
  // the references' members follow these.
  enum : size_t { mpChave, mpLocal, mpInclusao, mpRazao, mpFantasia, mpTipo, mpSefaz, mpConjuge, mpDocumento2,
                  mpBusca, mpPais, mpVinculo, mpReferencias };
  std::vector<std::string> lidos = {"ParticipanteChave", "ParticipanteInclusaoLocal", "ParticipanteInclusaoId",
                                    "ParticipanteRazaoSocial", "ParticipanteNomeFantasia", "ParticipanteTipoPessoa",
                                    "ParticipanteCNPJSefaz", "ParticipanteConjugeNome", "ParticipanteDocumento2",
                                    "ParticipanteBusca", "ParticipantePaisChave",
                                    "ParticipanteVinculadoParticipanteChave"};
  lidos.insert(lidos.end(), membrosReferencia.begin(), membrosReferencia.end());
  TMembrosLinhaCarga membros(std::move(lidos));
  std::vector<std::string> valores(dados.Referencias);
  std::unordered_set<std::string> alterados;
  std::string pendentes;
  // The stored identification of a file's participants, read in one go before its rows are
  // written (the answer's files are read once, as they are written).
  TIdentificacoesParticipante identificacoes;
  // The keys of the file before, whose last block may still be with the server: a file that
  // shares none of them reads what is stored through the other connection meanwhile.
  // (Taken in turn, never moved: a short text's views would move with it.)
  TChavesArquivoParticipante chavesArquivos[2];
  size_t arquivoAtual = 0;
  // The identifications asked for and not taken yet, and the rows waiting for them.
  bool identificacoesPedidas = false;
  size_t linhasArquivo = 0, adaptadas = 0;
  std::vector<std::pair<const core::TJSONValue*, std::string>> aComparar;
  const std::function<void()> recebeIdentificacoes = [&] {
    if (!identificacoesPedidas) return;
    identificacoesPedidas = false;
    FDBErro->DefinePendencia(nullptr);
    RecebeIdentificacoes(FDBErro, identificacoes);
  };
  // The connection is left free whatever ends the call.
  struct TRecebePendentes {
    const std::function<void()>& Recebe;
    ~TRecebePendentes() {
      try {
        Recebe();
      } catch (...) {  // the failure that ends the call is the one reported
      }
    }
  } recebePendentes{recebeIdentificacoes};
  const auto leIdentificacoes = [&](const std::vector<core::TJSONValue*>& pLinhas) {
    if (!verificaIdentificacao) return;
    auto& chaves = chavesArquivos[arquivoAtual];
    const auto& chavesAnteriores = chavesArquivos[1 - arquivoAtual];
    // Copied: a short key lives inside its member, which the adaptation may move.
    chaves.Texto.clear();
    std::vector<size_t> fins;
    fins.reserve(pLinhas.size());
    std::string chave;
    for (const auto* linha : pLinhas) {
      chaves.Texto += TextoMembroCarga(*linha, "ParticipanteChave", chave);
      fins.push_back(chaves.Texto.size());
    }
    chaves.Chaves.clear();
    chaves.Chaves.reserve(pLinhas.size());
    bool comum = false;
    for (size_t i = 0, inicio = 0; i < fins.size(); inicio = fins[i++]) {
      const auto [c, nova] = chaves.Chaves.insert(std::string_view(chaves.Texto).substr(inicio, fins[i] - inicio));
      comum = comum || (nova && chavesAnteriores.Chaves.count(*c));
    }
    // A file that shares no key with the block still with the server has its identifications
    // read through the other connection while its rows are adapted; they are compared once
    // the last row is (before any of the file is written). One that shares keys reads them
    // after that block, on the writer's connection.
    linhasArquivo = pLinhas.size();
    adaptadas = 0;
    aComparar.clear();
    if (comum) IdentificacoesGravadas(chaves.Chaves, FDB, identificacoes);
    else if (PedeIdentificacoes(chaves.Chaves, FDBErro, identificacoes)) {
      identificacoesPedidas = true;
      FDBErro->DefinePendencia(recebeIdentificacoes);
    }
    arquivoAtual = 1 - arquivoAtual;
  };
  const auto identificacaoAlterada = [&](const core::TJSONValue& pLinha, const std::string& pChave) {
    const auto gravada = identificacoes.PorChave.find(pChave);
    if (gravada == identificacoes.PorChave.end()) return false;
    return !TextoMembroIgualParticipante(pLinha, kParticipanteRazaoSocial, gravada->second[0]) ||
           !TextoMembroIgualParticipante(pLinha, kParticipanteNomeFantasia, gravada->second[1]) ||
           !TextoMembroIgualParticipante(pLinha, kParticipanteDocumento, gravada->second[2]);
  };

  const auto comparaAdiadas = [&] {
    recebeIdentificacoes();
    for (const auto& [linha, chave] : aComparar)
      if (identificacaoAlterada(*linha, chave)) alterados.insert(chave);
    aComparar.clear();
  };
  const auto adaptaLinha = [&](core::TJSONValue& pLinha) {
    ++FQuantidadeParticipantes;
    membros.Localiza(pLinha);
    const std::string chave = membros.Texto(mpChave);
    const std::string local = membros.Texto(mpLocal);
    const int64_t inclusao = InteiroTextoParticipante(membros.Texto(mpInclusao));
    const bool reChaveada = !local.empty() && inclusao != 0;
    if (reChaveada) AtualizaParticipanteLocal(chave, inclusao, local);

    std::string razao = membros.Texto(mpRazao);
    std::string fantasia = membros.Texto(mpFantasia);
    const std::string tipo = std::to_string(InteiroMembroParticipante(pLinha, membros, mpTipo, "ParticipanteTipoPessoa"));
    // The rest read before the row changes: none of these members is one the rules write.
    const bool semSefaz = InteiroMembroParticipante(pLinha, membros, mpSefaz, "ParticipanteCNPJSefaz") == 0;
    const std::string conjuge = membros.Texto(mpConjuge);
    const std::string documento2 = membros.Texto(mpDocumento2);
    const std::string busca = membros.Texto(mpBusca);
    const std::string pais = membros.Texto(mpPais);
    const std::string vinculo = membros.Texto(mpVinculo);
    for (uint16_t r = 0; r < dados.Referencias; ++r) valores[r] = membros.Texto(mpReferencias + r);
    std::string nome;
    if (tipo == "0") {
      if (!fantasia.empty()) {
        razao = core::Trim(razao);
        if (core::Trim(FimParticipante(razao, core::Utf8Length(fantasia))) == core::Trim(fantasia)) fantasia.clear();
      }
      nome = razao + (!razao.empty() && !fantasia.empty() ? " " : "") + fantasia;
      try {
        SeparaNomes(nome, razao, fantasia);
        AcrescentaTextoParticipante(pLinha, kParticipanteNome, MaiusculaParticipante(nome));
      } catch (const std::exception&) {
        core::RegistraLogFile(kLogCarga, "Erro ao realizar separação de Nomes.\r\nNome: " + nome +
                                             "\r\nJSON: " + TJSONUtil::ToString(&pLinha));
      }
    } else {
      AcrescentaTextoParticipante(pLinha, kParticipanteNome, MaiusculaParticipante(razao));
    }
    SubstituiTextoParticipante(pLinha, kParticipanteRazaoSocial, MaiusculaParticipante(InicioCarga(razao, 64)));
    SubstituiTextoParticipante(pLinha, kParticipanteNomeFantasia, MaiusculaParticipante(InicioCarga(fantasia, 30)));
    AcrescentaTextoParticipante(
        pLinha, kParticipanteLista,
        MaiusculaParticipante(InicioCarga(RetornarLista(&pLinha, kParticipanteNome, kParticipanteAtivo), 80)));
    if (semSefaz)
      SubstituiParticipante(pLinha, kParticipanteCNPJSefaz, core::TJSONValue(1));
    SubstituiTextoParticipante(pLinha, kParticipanteConjugeNome, CaixaLatinaCarga(conjuge, true));
    if (tipo == "0" && documento2 == "ISENTO")
      SubstituiParticipante(pLinha, kParticipanteDocumento2, TJSONUtil::NewJSONString(""));
    SubstituiParticipante(pLinha, kParticipanteBusca, TJSONUtil::NewJSONString(busca));
    // The back office's own flag when it sends one, else whether the country is not Brazil.
    AcrescentaParticipante(pLinha, kParticipanteEstrangeiro, core::TJSONValue(pais != "1058"));
    AcrescentaParticipante(pLinha, kParticipanteEstrangeiro,
                           core::TJSONValue(LogicoMembroParticipante(pLinha, "ParticipanteEstrangeiro", false)));

    if (!consumidorFinal.empty() && chave == consumidorFinal) {
      auto linha = LinhaConsumidorFinal(*this, pLinha, chave);
      pLinha = std::move(*linha);
      return true;
    }

    int64_t vinculado = 0;
    for (uint16_t r = 0; r < dados.Referencias; ++r) {
      const TReferenciaCarga& ref = kReferenciasCarga[dados.PrimeiraReferencia + r];
      const std::string& valor = valores[r];
      int64_t id = ref.Padrao;
      if (!valor.empty()) {
        auto& conhecidos = ids[r];
        const auto it = conhecidos.find(valor);
        if (it != conhecidos.end()) {
          id = it->second;
        } else {
          id = RetornaIDRelacional(&pLinha, membrosReferencia[r], ref.Padrao, std::string(ref.ColunaChave),
                                   std::string(ref.ColunaId), std::string(ref.Tabela));
          if (ref.Tabela != "Participante" || id != 0) conhecidos.emplace(valor, id);
        }
      }
      if (ref.MembroId == "ParticipanteVinculadoParticipanteId") vinculado = id;
      achados[r] = id;
    }
    if (!vinculo.empty() && vinculado == 0) {
      SubstituiTextoParticipante(pLinha, kParticipanteVinculadoParticipanteChaveVinculo, vinculo);
      if (chave.find(kSeparadorChavesParticipante) == std::string::npos)
        (pendentes += chave) += kSeparadorChavesParticipante;
    } else {
      AcrescentaParticipante(pLinha, kParticipanteVinculadoParticipanteChaveVinculo, TJSONUtil::NewJSONString(""));
    }
    for (uint16_t r = 0; r < dados.Referencias; ++r)
      AcrescentaParticipante(pLinha, kReferenciasCarga[dados.PrimeiraReferencia + r].MembroId,
                             core::TJSONValue(static_cast<int64_t>(achados[r])));
    AcrescentaParticipante(pLinha, kParticipanteIndicadorId, core::TJSONValue(static_cast<int64_t>(0)));

    // A row just re-keyed is compared with the terminal's row, which the reading before the
    // answer could not find by this key.
    if (!verificaIdentificacao) return true;
    if (reChaveada) {
      if (IdentificacaoDoParceiroAlterada(&pLinha)) alterados.insert(chave);
    } else if (identificacoesPedidas) {
      aComparar.emplace_back(&pLinha, chave);
    } else if (identificacaoAlterada(pLinha, chave)) {
      alterados.insert(chave);
    }
    return true;
  };
  const auto adapta = [&](core::TJSONValue& pLinha, const std::vector<int64_t>&) {
    const bool aceita = adaptaLinha(pLinha);
    if (++adaptadas == linhasArquivo) comparaAdiadas();
    return aceita;
  };
  std::string chaveGravada;  // reused for each row
  const auto aposGravacao = [&](core::TJSONValue& pLinha, bool pGravada) {
    if (!alterados.empty()) {
      if (alterados.count(TextoMembroCarga(pLinha, "ParticipanteChave", chaveGravada))) {
        const std::string chave = chaveGravada;
        GravaBuscaDePreVenda(chave);
        // The writer takes rows in blocks only outside a transaction of its caller.
        if (FDB->InTransaction()) FDB->Commit();
      }
    }
    return pGravada;
  };
  // Rows of one block are written together, so a link to a participant written in the same
  // answer is resolved once the answer is in.
  const auto resolvePendentes = [&] {
    if (pendentes.empty()) return;
    pendentes.pop_back();
    ExecutaNaTransacao(FDB, [&] {
      auto q = FDB->NewQuery();
      q->SQL().SetText(
          "UPDATE Participante p SET ParticipanteVinculadoParticipanteId = v.ParticipanteId, "
          "ParticipanteVinculadoParticipanteChaveVinculo = NULL FROM Participante v "
          "WHERE p.ParticipanteChave = ANY(string_to_array(:chaves, chr(31))) "
          "AND v.ParticipanteChave = p.ParticipanteVinculadoParticipanteChaveVinculo");
      q->Params().ParamByName("chaves").SetAsString(pendentes);
      q->ExecSQL();
    });
    pendentes.clear();
  };
  const bool resultado =
      ImportaArquivoTabela(importador, pArquivo, adapta, resolvePendentes, aposGravacao, leIdentificacoes);
  // The pre-sale texts are left to the connection's next commit, which is this one at the latest.
  if (FDB->InTransaction()) FDB->Commit();
  return resultado;
}

bool TServicoCargaParticipante::ImportaArquivoParticipanteContaCorrente(const TArquivo* pArquivo) {
  const TImportadorCarga& importador = Importador("ParticipanteContaCorrente");
  int64_t recusadas = 0;
  const bool resultado = ImportaArquivoTabela(importador, pArquivo, [&](core::TJSONValue& pLinha, const std::vector<int64_t>& pIds) {
    // pIds: the account's, then the participant's.
    const auto rejeita = [&](const std::string& pMensagem, const std::string& pCampo) {
      TrataInconsistencia(&pLinha, std::string(importador.Tabela), pMensagem + " [" + MembroTextoCarga(&pLinha, pCampo) + "]",
                          'R', pCampo);
      ++recusadas;
      return false;
    };
    if (pIds[1] == 0) return rejeita("Participante não encontrado", "ParticipanteContaCorrenteParticipanteChave");
    if (pIds[0] == 0) return rejeita(" C/C não encontrada", "ParticipanteContaCorrenteContaCorrenteChave");
    TJSONUtil::Add(&pLinha, "ParticipanteContaCorrenteAtualizacaoServidorDataHora",
                   TJSONUtil::NewJSONString(platform::FormatDateTimeBR(platform::Now())));
    TJSONUtil::Add(&pLinha, "ParticipanteContaCorrenteAtualizando", TJSONUtil::SetBool(false));
    return true;
  });
  DescontaRecusadas(std::string(importador.Tabela), recusadas);
  return resultado;
}

// ---- the participant's own rules --------------------------------------------------------

void TServicoCargaParticipante::IdentificacoesGravadas(
    const std::unordered_set<std::string_view>& pChaves, const std::shared_ptr<core::TConexaoVexollPOSBancoDAO>& pDB,
    TIdentificacoesParticipante& pGravadas) {
  if (PedeIdentificacoes(pChaves, pDB, pGravadas)) RecebeIdentificacoes(pDB, pGravadas);
}

bool TServicoCargaParticipante::PedeIdentificacoes(const std::unordered_set<std::string_view>& pChaves,
                                                   const std::shared_ptr<core::TConexaoVexollPOSBancoDAO>& pDB,
                                                   TIdentificacoesParticipante& pGravadas) {
  pGravadas.PorChave.clear();
  pGravadas.Texto.clear();
  try {
    std::string chaves;
    size_t tamanho = 0;
    for (const std::string_view chave : pChaves) tamanho += chave.size() + 1;
    chaves.reserve(tamanho);
    for (const std::string_view chave : pChaves)
      if (!chave.empty() && chave.find(kSeparadorChavesParticipante) == std::string_view::npos)
        (chaves += chave) += kSeparadorChavesParticipante;
    if (chaves.empty()) return false;
    chaves.pop_back();
    // Whatever the connection still owes (a block of the writer) is taken first.
    pDB->ConcluiPendencia();
    // One text of every participant found, each field as its length in bytes, ':' and the
    // field: a thousand rows of four fields cost the client more than the server's search.
    // Each key is looked for on its own (OFFSET 0 keeps the search per key): right after a
    // big load the table's statistics may still tell of a few rows, and a search for all the
    // keys at once then reads the whole table for every file.
    core::EnviaConsulta(
        *pDB->Conn(),
        "SELECT string_agg(octet_length(p.ParticipanteChave) || ':' || p.ParticipanteChave || "
        "octet_length(coalesce(p.ParticipanteRazaoSocial, '')) || ':' || coalesce(p.ParticipanteRazaoSocial, '') || "
        "octet_length(coalesce(p.ParticipanteNomeFantasia, '')) || ':' || coalesce(p.ParticipanteNomeFantasia, '') || "
        "octet_length(coalesce(p.ParticipanteDocumento, '')) || ':' || coalesce(p.ParticipanteDocumento, ''), '') "
        "FROM unnest(string_to_array($1, chr(31))) AS k(chave) CROSS JOIN LATERAL (SELECT ParticipanteChave, "
        "ParticipanteRazaoSocial, ParticipanteNomeFantasia, ParticipanteDocumento FROM Participante "
        "WHERE ParticipanteChave = k.chave OFFSET 0) p",
        {chaves});
    return true;
  } catch (const std::exception& e) {
    FalhaOperacao("IdentificacaoDoParceiroAlterada", e);
    return false;
  }
}

void TServicoCargaParticipante::RecebeIdentificacoes(const std::shared_ptr<core::TConexaoVexollPOSBancoDAO>& pDB,
                                                     TIdentificacoesParticipante& pGravadas) {
  try {
    pGravadas.Texto = core::AguardaValor(*pDB->Conn()).value_or("");
    const std::string_view texto(pGravadas.Texto);
    size_t p = 0;
    const auto campo = [&] {
      const size_t doisPontos = texto.find(':', p);
      if (doisPontos == std::string_view::npos) throw core::TVexollException("identificação incompleta");
      size_t tamanho = 0;
      const auto lido = std::from_chars(texto.data() + p, texto.data() + doisPontos, tamanho);
      if (lido.ec != std::errc() || lido.ptr != texto.data() + doisPontos || tamanho > texto.size() - doisPontos - 1)
        throw core::TVexollException("identificação incompleta");
      p = doisPontos + 1 + tamanho;
      return texto.substr(doisPontos + 1, tamanho);
    };
    while (p < texto.size()) {
      const std::string_view chave = campo();
      const std::string_view razao = campo(), fantasia = campo(), documento = campo();
      pGravadas.PorChave.emplace(chave, std::array<std::string_view, 3>{razao, fantasia, documento});
    }
  } catch (const std::exception& e) {
    pGravadas.PorChave.clear();
    FalhaOperacao("IdentificacaoDoParceiroAlterada", e);
  }
}

bool TServicoCargaParticipante::IdentificacaoDoParceiroAlterada(const core::TJSONValue* pJSON) {
  try {
    auto q = FDB->NewQuery();
    q->SQL().SetText(
        "SELECT ParticipanteRazaoSocial, ParticipanteNomeFantasia, ParticipanteDocumento FROM Participante "
        "WHERE ParticipanteChave = :chave");
    q->Params().ParamByName("chave").SetAsString(TJSONUtil::GetStr(pJSON, "ParticipanteChave"));
    q->Open();
    if (q->Eof()) return false;
    return q->Fields(0).AsString() != TJSONUtil::GetStr(pJSON, "ParticipanteRazaoSocial") ||
           q->Fields(1).AsString() != TJSONUtil::GetStr(pJSON, "ParticipanteNomeFantasia") ||
           q->Fields(2).AsString() != TJSONUtil::GetStr(pJSON, "ParticipanteDocumento");
  } catch (const std::exception& e) {
    FalhaOperacao("IdentificacaoDoParceiroAlterada", e);
    return false;
  }
}

std::string TServicoCargaParticipante::RetornaChaveConsumidorFinal() {
  try {
    // Read outside a transaction: one left open would make the writer go row by row.
    auto q = FDB->NewQuery();
    q->SQL().SetText(
        "SELECT ParticipanteChave as Cfg_ConsumidorFinalChave FROM Configuracao "
        "JOIN Participante on ParticipanteId = ConfiguracaoConsumidorFinalId");
    q->Open();
    return q->Eof() ? "" : q->Fields(0).AsString();
  } catch (const std::exception& e) {
    FalhaOperacao("RetornaChaveConsumidorFinal", e);
    return "";
  }
}

std::string DocumentosEnderecosParticipante(const TEnderecosParticipante& pEnderecos, const std::string& pDocumento) {
  std::string texto;
  for (const auto& [d1, d2] : pEnderecos)
    if (d1 != pDocumento) texto += d1 + " " + d2 + " " + MascaraPorTamanho(d1) + MascaraPorTamanho(d2);
  return core::Trim(texto);
}

std::string CNPJsEnderecosParticipante(const TEnderecosParticipante& pEnderecos) {
  std::string texto;
  for (const auto& endereco : pEnderecos) texto += " " + endereco.first;
  return texto;
}

TTextoBuscaPagina TextoBuscaPaginaParticipante() {
  return [](const std::vector<std::string>& c, const TEnderecosParticipante& pEnderecos) {
    const std::string cnpjs = c[11] == "1" ? CNPJsEnderecosParticipante(pEnderecos) : "";
    return TextoBuscaParticipante(c[1], c[2], c[3], c[4], c[5], c[6], CaixaLatinaCarga(c[8], true), c[7], c[12], c[13], c[9] == "True",
                                  c[10], cnpjs, [&](const std::string& pDocumento) {
                                    return DocumentosEnderecosParticipante(pEnderecos, pDocumento);
                                  });
  };
}

void AtualizaBuscasParticipantes(core::TConexaoVexollPOSBancoDAO& pDB, core::TConexaoVexollPOSBancoDAO* pConexaoLeitura,
                                 const std::string& pLeitura, const std::string& pEnderecos,
                                 const std::string& pGravacao, platform::TDateTime pInicio,
                                 const TTextoBuscaPagina& pTexto,
                                 const std::function<void(const std::exception& pErro)>& pFalha) {
  core::TConexaoVexollPOSBancoDAO& leitura = pConexaoLeitura ? *pConexaoLeitura : pDB;
  // A statement and a round trip a participant (its texts' addresses read, then its text
  // written, each alone) made a participant cost as much as its whole row's load; the texts
  // made one after another then took longer than the server's writing of them.
  constexpr const char* kGravacao = "vx_buscas_participante";
  const size_t kTarefas = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
  pDB.StartTransaction();
  core::PreparaComando(*pDB.Conn(), kGravacao, pGravacao);
  // The page written last, while the next is read and its texts made.
  struct TPagina {
    std::string Ids;
    std::vector<std::string> Textos;
  } anterior;
  bool enviada = false;
  const auto aguarda = [&] {
    if (!std::exchange(enviada, false)) return;
    pDB.DefinePendencia(nullptr);
    core::AguardaComando(*pDB.Conn());
  };
  const auto envia = [&] {
    std::vector<std::string_view> textos(anterior.Textos.begin(), anterior.Textos.end());
    core::EnviaComando(*pDB.Conn(), kGravacao, {"{" + anterior.Ids + "}", core::ArrayTextoBinario(textos)},
                       {false, true});
    enviada = true;
    // Whatever uses the connection first takes that page's answer.
    pDB.DefinePendencia(aguarda);
  };
  try {
    for (int64_t ultimo = std::numeric_limits<int64_t>::min();;) {
      VerificaInterrupcaoCarga();
      std::vector<std::vector<std::string>> linhas;
      std::string ids;
      TPagina pagina;
      {
        auto q = leitura.NewQuery();
        q->SQL().SetText(pLeitura);
        q->Params().ParamByName("inicio").SetAsDateTime(pInicio);
        q->Params().ParamByName("ultimo").SetAsLargeInt(ultimo);
        for (q->Open(); !q->Eof(); q->Next()) {
          ultimo = q->Fields(0).AsLargeInt();
          const std::string id = std::to_string(ultimo);
          pagina.Ids += (pagina.Ids.empty() ? "" : ",") + id;
          (ids += id) += kSeparadorChavesParticipante;
          auto& campos = linhas.emplace_back();
          for (int c = 0; c < q->FieldCount(); ++c) campos.push_back(q->Fields(c).AsString());
        }
      }
      std::unordered_map<std::string, TEnderecosParticipante> enderecos;
      if (!linhas.empty()) {
        ids.pop_back();
        auto e = leitura.NewQuery();
        e->SQL().SetText(pEnderecos);
        e->Params().ParamByName("ids").SetAsString(ids);
        for (e->Open(); !e->Eof(); e->Next())
          enderecos[e->Fields(0).AsString()].emplace_back(e->Fields(1).AsString(), e->Fields(2).AsString());
      }
      // The page before goes to the server while this one's texts are made, on several threads
      // (they read nothing from the connection): read through pDB, once this page is read;
      // else it went before (below).
      if (!anterior.Textos.empty() && !enviada) envia();
      static const TEnderecosParticipante kSemEnderecos;
      pagina.Textos.resize(linhas.size());
      std::vector<std::exception_ptr> falhas(linhas.size());
      const auto faz = [&](size_t pInicio, size_t pFim) {
        for (size_t i = pInicio; i < pFim; ++i) {
          try {
            const auto achados = enderecos.find(linhas[i][0]);
            pagina.Textos[i] = pTexto(linhas[i], achados == enderecos.end() ? kSemEnderecos : achados->second);
          } catch (...) {
            falhas[i] = std::current_exception();
          }
        }
      };
      const size_t porTarefa = (linhas.size() + kTarefas - 1) / kTarefas;
      std::vector<std::future<void>> tarefas;
      for (size_t t = 1; t < kTarefas && t * porTarefa < linhas.size(); ++t) {
        const size_t inicio = t * porTarefa, fim = std::min(linhas.size(), inicio + porTarefa);
        try {
          tarefas.push_back(std::async(std::launch::async, faz, inicio, fim));
        } catch (const std::system_error&) {
          faz(inicio, fim);  // no thread to be had: made here
        }
      }
      faz(0, std::min(linhas.size(), porTarefa));
      for (auto& t : tarefas) t.get();
      for (const auto& falha : falhas) {
        if (!falha) continue;
        try {
          std::rethrow_exception(falha);
        } catch (const std::exception& e) {
          pFalha(e);
        }
      }
      aguarda();
      anterior = std::move(pagina);
      if (linhas.size() < static_cast<size_t>(kPaginaBuscaParticipantes)) break;
      // Read through another connection, the next page is read while this one is written.
      if (&leitura != &pDB) envia();
    }
    if (!anterior.Textos.empty() && !enviada) envia();
    aguarda();
  } catch (...) {
    // The answer still due is taken, so the connection can roll back.
    try {
      aguarda();
    } catch (...) {
    }
    throw;
  }
}

void TServicoCargaParticipante::UpdateParticipante() {
  try {
    AtualizaBuscasParticipantes(
        *FDB, FDBErro.get(),
        "SELECT par.ParticipanteId, par.ParticipanteRazaoSocial, par.ParticipanteNomeFantasia, "
        "par.ParticipanteDocumento, par.ParticipanteDocumento2, par.ParticipanteMatricula, par.ParticipanteObservacao, "
        "par.ParticipanteEmail, par.ParticipanteConjugeNome, par.ParticipanteAtivo, par.ParticipantePlacas, "
        "par.ParticipanteTipoPessoa, vin.ParticipanteDocumento, vin.ParticipanteDocumento2 "
        "FROM (SELECT * FROM Participante WHERE ParticipanteAlteracaoDataHora > :inicio AND ParticipanteId > :ultimo "
        "ORDER BY ParticipanteId LIMIT " + std::to_string(kPaginaBuscaParticipantes) + ") par "
        "LEFT JOIN Participante vin ON vin.ParticipanteId = par.ParticipanteVinculadoParticipanteId "
        "ORDER BY par.ParticipanteId",
        "SELECT ParticipanteId, EnderecoDocumento, EnderecoDocumento2 FROM Endereco "
        "WHERE ParticipanteId = ANY(string_to_array(:ids, chr(31))::bigint[]) AND EnderecoDocumento <> '' "
        "ORDER BY ParticipanteId, ctid",
        "UPDATE Participante SET ParticipanteBusca = c.busca FROM unnest($1::bigint[], $2::text[]) AS c(id, busca) "
        "WHERE ParticipanteId = c.id AND ParticipanteBusca IS DISTINCT FROM c.busca",
        GetDataParaInicioDaCarga(),
        TextoBuscaPaginaParticipante(),
        [this](const std::exception& e) { FalhaOperacao("MontaBuscaParticipante", e); });
    // Committed here: the child steps that would commit next may not run.
    FDB->Commit();
  } catch (const std::exception& e) {
    FalhaOperacao("UpdateParticipante", e);
  }
}

// ---- search texts -----------------------------------------------------------------------

std::string TextoBuscaParticipante(const std::string& pParRazaoSocial, const std::string& pParNomeFantasia,
                                   const std::string& pParDocumento, const std::string& pParDocumento2,
                                   const std::string& pParMatricula, const std::string& pParObservacao,
                                   const std::string& pParConjuge, const std::string& pParEmail,
                                   const std::string& pVinculoDocumento, const std::string& pVinculoInscricaoEstadual,
                                   bool pParAtivo, const std::string& pParPlacas, const std::string& pCnpjs,
                                   const std::function<std::string(const std::string& pDocumento)>& pDocumentos) {
  using S = TServicoCargaClass;
  const std::string doc1 = core::TrazSomenteNumeros(pParDocumento);
  const std::string doc2 = core::TrazSomenteNumeros(pVinculoDocumento);
  const std::string tipo1 = doc1.size() == 11 ? "0" : "1";
  const std::string tipo2 = doc2.size() == 11 ? "0" : "1";
  std::string texto;
  for (const std::string& parte :
       {pParDocumento, S::SeparaTiposDeCaracteres(pParRazaoSocial), S::SeparaTiposDeCaracteres(pParNomeFantasia),
        S::DocumentoMascara(tipo1, doc1, false), S::SeparaTiposDeCaracteres(pParDocumento2),
        S::SeparaTiposDeCaracteres(pParMatricula), pParObservacao, pParConjuge, pParEmail, pVinculoDocumento,
        pVinculoInscricaoEstadual, S::DocumentoMascara(tipo2, doc2, false), pDocumentos(doc1),
        TrocaTextoCarga(pParPlacas, "-", ""), TrocaTextoCarga(pParPlacas, "-", " "), pCnpjs})
    texto += (texto.empty() ? "" : "\r\n") + parte;
  texto = S::RetiraAcento(S::ChrEspeciais(), true, texto);
  texto = TrocaVariosParticipante(texto, {"\r\n", "<BR>", "<", ">"}, " ");
  texto += " FtsTodosFts " + S::SplitPalavras(texto);
  if (pParAtivo) texto += " FtsAtivoFts";
  return texto;
}

void GravaBuscasPreVenda(TServicoCargaClass& pServico, core::TConexaoVexollPOSBancoDAO& pDB,
                         const std::string& pLeitura, const std::string& pGravacao, const std::string& pParChave) {
  pDB.StartTransaction();
  auto q = pDB.NewQuery();
  q->SQL().SetText(pLeitura);
  q->Params().ParamByName("Par_Chave").SetAsString(pParChave);
  auto u = pDB.NewQuery();
  u->SQL().SetText(pGravacao);
  for (q->Open(); !q->Eof(); q->Next()) {
    const auto campo = [&](const char* pNome) { return q->FieldByName(pNome).AsString(); };
    const std::string texto = pServico.MontaBuscaTransacao(
        campo("Par_RazaoSocial"), campo("Par_NomeFantasia"), campo("Doc_DocumentoParticipante"),
        campo("Doc_OsNumeroDeSerie"), campo("Doc_OsModelo"), campo("Doc_OsMarca"), campo("Cup_Numero"),
        campo("Trn_Valor"), campo("Par_TipoPessoa"), campo("Par_Documento"));
    if (texto.empty()) continue;
    u->Params().ParamByName("Trn_Busca").SetAsString(texto);
    u->Params().ParamByName("Trn_Id").SetAsLargeInt(q->FieldByName("Trn_Id").AsLargeInt());
    u->ExecSQL();
  }
}

bool TServicoCargaParticipante::GravaBuscaDePreVenda(const std::string& pParChave) {
  static const std::string kTransacoes =
      " FROM Participante par "
      "JOIN Transacao trn ON TransacaoParticipanteId = ParticipanteId AND TransacaoTipo IN (50, 60) "
      "JOIN Documento doc ON DocumentoTransacaoId = TransacaoId JOIN Cupom cup ON CupomId = TransacaoCupomId ";
  return ExecutaContido("GravaBuscaDePreVenda", "Participante", [&] {
    // Most participants have no pre-sale: that is asked in one exchange with the server,
    // without the prepared statement the texts' reading takes.
    FDB->ConcluiPendencia();
    core::EnviaConsulta(*FDB->Conn(), "SELECT 1" + kTransacoes + "WHERE ParticipanteChave = $1 LIMIT 1", {pParChave});
    if (!core::AguardaValor(*FDB->Conn())) return;
    GravaBuscasPreVenda(
        *this, *FDB,
        "SELECT ParticipanteChave AS Par_Chave, ParticipanteRazaoSocial AS Par_RazaoSocial, "
        "ParticipanteNomeFantasia AS Par_NomeFantasia, ParticipanteDocumento AS Par_Documento, "
        "ParticipanteTipoPessoa AS Par_TipoPessoa, TransacaoId AS Trn_Id, TransacaoValor AS Trn_Valor, "
        "CupomNumero AS Cup_Numero, DocumentoParticipanteDocumento AS Doc_DocumentoParticipante, "
        "DocumentoOsMarca AS Doc_OsMarca, DocumentoOsModelo AS Doc_OsModelo, "
        "DocumentoOsNumeroSerie AS Doc_OsNumeroDeSerie" + kTransacoes + "WHERE ParticipanteChave = :Par_Chave",
        "update transacao set TransacaoBusca = :Trn_Busca where TransacaoId = :Trn_Id", pParChave);
  });
}

}  // namespace vx::dataload
