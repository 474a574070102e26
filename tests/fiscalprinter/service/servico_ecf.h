#pragma once
// IVexollECFWS served over loopback HTTP by the real server bridge, called as the POS calls
// it, with a fiscal printer played on a pseudo-terminal. Each test gets a fresh service
// object behind the registered interface.
//
// The printer model of these tests (registered as ecfYanco while a test runs) frames its
// commands as the driver tests' model does. The printer answers "ES" (the state) with one
// letter and every other command with "OK", each after a pause, and notes any byte that
// arrives while it is still working on a command. A report line, a linked receipt line or a
// cheque reading answered otherwise fails with the answer as its message.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/settings/paths.h"
#include "fiscalprinter/driver/driver_teste.h"
#include "fiscalprinter/driver/numero_ecf.h"
#include "fiscalprinter/service/vexoll_ecf_ws.h"
#include "platform/soap/http_server_bridge.h"
#include "platform/text_encoding.h"
#include "support/escala_tempo.h"
#include "support/pty_peer.h"
#include "support/test_support.h"
#include "support/xpath.h"

namespace vx::fiscalprinter::testing {

using test::E;
using test::XPath;

inline constexpr DUVIvUZEModelo kModeloPty = ecfYanco;

class DriverPty : public DriverQuadroSTX {
 public:
  explicit DriverPty(IZUZiECFComponente* owner) : DriverQuadroSTX(owner) { fpModeloStr = "Pty"; }

  static std::string N(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
  }
  // The decimal the driver got, to two decimals (ties to the even) as N writes a double.
  static std::string N(const platform::Decimal& v) {
    const auto c = v.DigitosEscalados(2, platform::Decimal::Regra::MetadePar);
    if (!c) return v.ToString();
    std::string d = c->size() < 3 ? std::string(3 - c->size(), '0') + *c : *c;
    return (v.Negativo() && *c != "0" ? "-" : "") + d.substr(0, d.size() - 2) + "." + d.substr(d.size() - 2);
  }

  DUVIvUZEEstado GetEstado() override {
    const std::string r = EnviaComando("ES");
    if (r == "V") return estVenda;
    if (r == "P") return estPagamento;
    if (r == "Z") return estRequerZ;
    return estLivre;
  }
  void IdentificaOperador(const std::string&) override {}
  void AbreCupom() override { EnviaComando("AC"); }
  void VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF,
                 const platform::Decimal& Qtd, const platform::Decimal& ValorUnitario, const platform::Decimal&,
                 const std::string&, const std::string&, const std::string&, int32_t) override {
    EnviaComando("VI" + Codigo + "|" + Descricao + "|" + AliquotaECF + "|" + N(Qtd) + "|" + N(ValorUnitario));
  }
  void DescontoAcrescimoItemAnterior(const platform::Decimal& Valor, const std::string& DA, const std::string& Tipo,
                                     int32_t NumItem) override {
    EnviaComando("DI" + N(Valor.ToDouble()) + "|" + DA + "|" + Tipo + "|" + std::to_string(NumItem));
  }
  void CancelaItemVendidoParcial(int32_t NumItem, const platform::Decimal& Quantidade) override {
    EnviaComando("CP" + std::to_string(NumItem) + "|" + N(Quantidade));
  }
  void SubtotalizaCupom(const platform::Decimal& DescontoAcrescimo, const std::string&) override {
    EnviaComando("ST" + N(DescontoAcrescimo.ToDouble()));
  }
  // The printer answers its subtotal in cents.
  platform::Decimal GetSubTotal() override { return DecimalLidoECF(EnviaComando("SB"), {.Casas = 2}); }
  void EfetuaPagamento(const std::string& Cod, const platform::Decimal& Valor, const std::string&, bool, int32_t Meio) override {
    EnviaComando("PG" + Cod + "|" + N(Valor.ToDouble()) + "|" + std::to_string(Meio));
  }
  void EstornaPagamento(const std::string& De, const std::string& Para, const platform::Decimal& Valor, const std::string&) override {
    EnviaComando("EP" + De + "|" + Para + "|" + N(Valor.ToDouble()));
  }
  void FechaCupom(const std::string& Observacao, int32_t IndiceBMP) override {
    EnviaComando("FC" + Observacao + "|" + std::to_string(IndiceBMP));
  }
  void CancelaCupom(int32_t NumCOOCancelar) override { EnviaComando("CC" + std::to_string(NumCOOCancelar)); }
  void AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& Nome, const std::string& Endereco) override {
    EnviaComando("AN" + CPF_CNPJ + "|" + Nome + "|" + Endereco);
  }
  void RegistraItemNaoFiscal(const std::string& CodCNF, const platform::Decimal& Valor, const std::string& Obs) override {
    EnviaComando("RN" + CodCNF + "|" + N(Valor) + "|" + Obs);
  }
  void SubtotalizaNaoFiscal(const platform::Decimal& DescontoAcrescimo, const std::string&) override {
    EnviaComando("SN" + N(DescontoAcrescimo));
  }
  void EfetuaPagamentoNaoFiscal(const std::string& Cod, const platform::Decimal& Valor, const std::string&, bool) override {
    EnviaComando("PN" + Cod + "|" + N(Valor));
  }
  void FechaNaoFiscal(const std::string& Observacao, int32_t IndiceBMP) override {
    EnviaComando("FN" + Observacao + "|" + std::to_string(IndiceBMP));
  }
  void AbreCupomVinculado(const std::string& COO, const std::string& Cod, const std::string& CNF,
                          const platform::Decimal& Valor) override {
    EnviaComando("AV" + COO + "|" + Cod + "|" + CNF + "|" + N(Valor));
  }
  void LinhaCupomVinculado(const std::string& Linha) override { Aceito("LV" + Linha); }
  void AbreRelatorioGerencial(int32_t Indice) override { EnviaComando("AR" + std::to_string(Indice)); }
  void LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP) override {
    Aceito("RL" + Linha + "|" + std::to_string(IndiceBMP));
  }
  void FechaRelatorio() override { EnviaComando("FR"); }
  void ImprimeCheque(const std::string& Banco, const platform::Decimal& Valor, const std::string& Favorecido,
                     const std::string& Cidade, platform::TDateTime Data, const std::string& Observacao) override {
    EnviaComando("CQ" + Banco + "|" + N(Valor) + "|" + Favorecido + "|" + Cidade + "|" + N(Data) + "|" + Observacao);
  }
  std::string LeituraCMC7() override { return Aceito("LM"); }
  void ReducaoZ(platform::TDateTime DataHora) override { EnviaComando("RZ" + N(DataHora)); }
  // "LS": the printer answers the reading's lines, each ended by "~", in its own bytes.
  void LeituraMemoriaFiscalSerial(platform::TDateTime, platform::TDateTime, std::vector<std::string>& Linhas,
                                  bool) override {
    LinhasLidas(Linhas);
  }
  void LeituraMemoriaFiscalSerial(int32_t, int32_t, std::vector<std::string>& Linhas, bool) override {
    LinhasLidas(Linhas);
  }
  void LinhasLidas(std::vector<std::string>& Linhas) {
    const std::string r = EnviaComando("LS");
    for (size_t inicio = 0, fim; (fim = r.find('~', inicio)) != std::string::npos; inicio = fim + 1)
      Linhas.push_back(r.substr(inicio, fim - inicio));
  }
  std::string Aceito(const std::string& comando) {
    const std::string r = EnviaComando(comando);
    if (r.rfind("OK", 0) != 0) throw EZUZiECFErro(r);
    return r.substr(2);
  }
  void CarregaComprovantesNaoFiscais() override {
    fpComprovantesNaoFiscais = std::make_shared<DUVIvUZEComprovantesNaoFiscais>();
    fpComprovantesNaoFiscais->New()->Indice = "01";
  }
  void CarregaAliquotas() override {
    fpAliquotas = std::make_shared<DUVIvUZEAliquotas>();
    auto a = fpAliquotas->New();
    a->Indice = "01";
    a->Aliquota = DecimalECF(18);
  }
  void CarregaFormasPagamento() override {
    fpFormasPagamentos = std::make_shared<DUVIvUZEFormasPagamento>();
    auto f = fpFormasPagamentos->New();
    f->Indice = "01";
    f->Descricao = "DINHEIRO";
  }
};

// The same model on a printer that holds its tables: each load, totals reading and
// programming is a command of its own, and the printer's answer (set by the test) lists the
// entries, ";" between entries and "|" between fields, descriptions in the printer's bytes:
//   LA  rates            index|kind letter|rate             TA  their totals, in order
//   LF  payment forms    index|description|linked 0/1|yyyymmdd|document kind
//   TF  their totals     LC  receipt kinds  index|description|linked 0/1|payment form|counter
//   TC  their totals     LR  reports        index|description|counter
// Programming sends PA rate|kind|position, PF description|linked, PC description|kind|position
// and PR description|position; the printer refuses it by answering "NAO".
class DriverPtyTabelas : public DriverPty {
 public:
  DriverPtyTabelas(IZUZiECFComponente* owner, uint16_t paginaDeCodigo) : DriverPty(owner) {
    SetPaginaDeCodigo(paginaDeCodigo);
  }

  static std::vector<std::string> Parte(const std::string& texto, char separador) {
    std::vector<std::string> partes;
    if (texto.empty()) return partes;
    size_t inicio = 0;
    for (size_t fim; (fim = texto.find(separador, inicio)) != std::string::npos; inicio = fim + 1)
      partes.push_back(texto.substr(inicio, fim - inicio));
    partes.push_back(texto.substr(inicio));
    return partes;
  }
  // The fields of each entry of a listing, padded with empty ones to `campos`.
  std::vector<std::vector<std::string>> Lista(const std::string& comando, size_t campos) {
    std::vector<std::vector<std::string>> entradas;
    for (const std::string& e : Parte(EnviaComando(comando), ';')) {
      entradas.push_back(Parte(e, '|'));
      entradas.back().resize(campos);
    }
    return entradas;
  }
  template <class L>
  void Totais(const std::string& comando, L& lista) {
    const std::vector<std::string> totais = Parte(EnviaComando(comando), ';');
    for (int32_t i = 0; i < lista.Count() && i < static_cast<int32_t>(totais.size()); ++i)
      lista[i]->Total = std::stod(totais[static_cast<size_t>(i)]);
  }

  void CarregaAliquotas() override {
    auto lista = std::make_shared<DUVIvUZEAliquotas>();
    for (const auto& c : Lista("LA", 3)) {
      auto a = lista->New();
      a->Indice = c[0];
      a->SetTipo(c[1].empty() ? ' ' : c[1][0]);
      a->Aliquota = platform::Decimal::DeDouble(std::stod(c[2]));
    }
    fpAliquotas = lista;
  }
  void LerTotaisAliquota() override { Totais("TA", *GetAliquotas()); }
  void CarregaFormasPagamento() override {
    auto lista = std::make_shared<DUVIvUZEFormasPagamento>();
    for (const auto& c : Lista("LF", 5)) {
      auto f = lista->New();
      f->Indice = c[0];
      f->Descricao = c[1];
      f->PermiteVinculado = c[2] == "1";
      if (c[3].size() == 8)
        f->Data = platform::EncodeDate(std::stoi(c[3].substr(0, 4)), std::stoi(c[3].substr(4, 2)),
                                       std::stoi(c[3].substr(6, 2)));
      f->TipoDoc = c[4];
    }
    fpFormasPagamentos = lista;
  }
  void LerTotaisFormaPagamento() override { Totais("TF", *GetFormasPagamentos()); }
  void CarregaComprovantesNaoFiscais() override {
    auto lista = std::make_shared<DUVIvUZEComprovantesNaoFiscais>();
    for (const auto& c : Lista("LC", 5)) {
      auto n = lista->New();
      n->Indice = c[0];
      n->Descricao = c[1];
      n->PermiteVinculado = c[2] == "1";
      n->FormaPagamento = c[3];
      n->Contador = c[4].empty() ? 0 : std::stoi(c[4]);
    }
    fpComprovantesNaoFiscais = lista;
  }
  void LerTotaisComprovanteNaoFiscal() override { Totais("TC", *GetComprovantesNaoFiscais()); }
  void CarregaRelatoriosGerenciais() override {
    auto lista = std::make_shared<DUVIvUZERelatoriosGerenciais>();
    for (const auto& c : Lista("LR", 3)) {
      auto r = lista->New();
      r->Indice = c[0];
      r->Descricao = c[1];
      r->Contador = c[2].empty() ? 0 : std::stoi(c[2]);
    }
    fpRelatoriosGerenciais = lista;
  }
  void Programa(const std::string& comando) {
    if (EnviaComando(comando) == "NAO") throw EZUZiECFErro("Programação recusada");
  }
  void ProgramaAliquota(const platform::Decimal& Aliquota, char Tipo, const std::string& Posicao) override {
    Programa("PA" + N(Aliquota) + "|" + std::string(1, Tipo) + "|" + Posicao);
  }
  // The descriptions come as text whose single-byte form is the printer's bytes.
  void ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado, const std::string&) override {
    Programa("PF" + platform::Utf8ToAnsi(Descricao) + "|" + (PermiteVinculado ? "1" : "0"));
  }
  void ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo,
                                    const std::string& Posicao) override {
    Programa("PC" + platform::Utf8ToAnsi(Descricao) + "|" + Tipo + "|" + Posicao);
  }
  void ProgramaRelatorioGerencial(std::string& Descricao, const std::string& Posicao) override {
    Programa("PR" + platform::Utf8ToAnsi(Descricao) + "|" + Posicao);
  }
};

class ImpressoraPty {
 public:
  explicit ImpressoraPty(int pausaMs = 0) : pausaMs_(pausaMs), thread_([this] { Roda(); }) {}
  ~ImpressoraPty() {
    parar_ = true;
    thread_.join();
  }
  const std::string& Porta() const { return peer_.slave(); }
  // The commands received, in order, without their frame.
  std::vector<std::string> Comandos() const {
    std::lock_guard lock(mutex_);
    return comandos_;
  }
  // True when a byte came in while a command was still waiting for its answer.
  bool Intercalou() const { return intercalou_; }
  void SetEstado(char estado) { estado_ = estado; }
  void SetSubtotalCentavos(int centavos) { subtotal_ = centavos; }
  // The answer to one command, in place of "OK".
  void Responde(const std::string& comando, const std::string& resposta) {
    std::lock_guard lock(mutex_);
    respostas_[comando] = resposta;
  }
  // The bytes the printer sends for one command, with no frame around them.
  void RespondeCru(const std::string& comando, const std::string& bytes) {
    std::lock_guard lock(mutex_);
    crus_[comando] = bytes;
  }

 private:
  void Roda() {
    std::string quadro;
    while (!parar_) {
      const std::string b = peer_.Read(1, 50);
      if (b.empty()) continue;
      quadro += b;
      if (b != "\x03") continue;
      const size_t stx = quadro.find('\x02');
      // Anything before the frame's start, or a second start inside it, is another command's.
      if (stx != 0 || quadro.find('\x02', 1) != std::string::npos) intercalou_ = true;
      const std::string comando = quadro.substr(quadro.rfind('\x02') + 1, quadro.size() - quadro.rfind('\x02') - 2);
      quadro.clear();
      {
        std::lock_guard lock(mutex_);
        comandos_.push_back(comando);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(pausaMs_));
      const std::string antes = peer_.Read(1, 1);
      if (!antes.empty()) {
        intercalou_ = true;
        quadro = antes;
      }
      std::string resposta = "OK";
      std::string cru;
      {
        std::lock_guard lock(mutex_);
        if (auto it = respostas_.find(comando); it != respostas_.end()) resposta = it->second;
        if (auto it = crus_.find(comando); it != crus_.end()) cru = it->second;
      }
      if (!cru.empty()) {
        peer_.Write(cru);
        continue;
      }
      if (comando == "ES") resposta = std::string(1, estado_.load());
      if (comando == "SB") resposta = std::to_string(subtotal_.load());
      peer_.Write("\x02" + resposta + "\x03");
    }
  }

  test::PtyPeer peer_;
  const int pausaMs_;
  std::atomic<bool> parar_{false};
  std::atomic<bool> intercalou_{false};
  std::atomic<char> estado_{'L'};
  std::atomic<int> subtotal_{0};
  mutable std::mutex mutex_;
  std::vector<std::string> comandos_;
  std::map<std::string, std::string> respostas_;
  std::map<std::string, std::string> crus_;
  std::thread thread_;
};

inline const char* const kSoap11 = "http://schemas.xmlsoap.org/soap/envelope/";
inline const char* const kSoap12 = "http://www.w3.org/2003/05/soap-envelope";

class ServicoECF : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static std::once_flag registrado;
    std::call_once(registrado, [] { RegistraVexollECFWS([] { return Atual(); }); });
    pasta_ = new test::TempDir;  // the program folder, where the service log goes
    core::SetProgramFolderForTesting(pasta_->Path());
    servidor_ = new platform::soap::HttpServerBridge(0);
    servidor_->Activate();
  }
  static void TearDownTestSuite() {
    delete servidor_;
    servidor_ = nullptr;
    core::SetProgramFolderForTesting("");
    delete pasta_;
    pasta_ = nullptr;
  }
  void SetUp() override {
    RegistraDriverECF(kModeloPty, [](IZUZiECFComponente* owner) { return std::make_unique<DriverPty>(owner); });
    Troca(std::make_shared<TVexollECFWS>());
  }
  void TearDown() override {
    servico()->ECF_Desativar();
    Troca(nullptr);
    RegistraDriverECF(kModeloPty, nullptr);
  }

  static std::shared_ptr<TVexollECFWS> Atual() {
    std::lock_guard lock(atualLock_);
    return atual_;
  }
  static void Troca(std::shared_ptr<TVexollECFWS> s) {
    std::lock_guard lock(atualLock_);
    atual_ = std::move(s);
  }
  std::shared_ptr<TVexollECFWS> servico() const { return Atual(); }


 public:
  // The whole answer to one call, in SOAP 1.1 or 1.2.
  static std::string Chama(const std::string& op, const std::string& params = "", bool soap12 = false) {
    const std::string env = soap12 ? kSoap12 : kSoap11;
    const std::string corpo = "<?xml version=\"1.0\" encoding=\"utf-8\"?><e:Envelope xmlns:e=\"" + env +
                              "\"><e:Body><ns:" + op + " xmlns:ns=\"urn:VXUVexollECFWSIntf-IVexollECFWS\">" + params +
                              "</ns:" + op + "></e:Body></e:Envelope>";
    httplib::Client cliente("127.0.0.1", servidor_->Port());
    // The printer's own time-outs stretch with the test time scale; so does this wait for them.
    cliente.set_read_timeout(test::Escalado(std::chrono::seconds(30)));
    auto r = cliente.Post("/soap/IVexollECFWS", corpo,
                          soap12 ? "application/soap+xml; charset=utf-8" : "text/xml; charset=utf-8");
    if (!r) {
      ADD_FAILURE() << "no answer to " << op;
      return {};
    }
    EXPECT_EQ(r->status, 200) << r->body;
    EXPECT_NE(r->body.find(env), std::string::npos) << r->body;
    return r->body;
  }
  // A child of the answer element ("return" or a var parameter).
  static std::string Saida(const std::string& resposta, const std::string& op, const std::string& nome = "return") {
    return XPath(resposta, "//" + E(op + "Response") + "/" + E(nome));
  }
  static std::string Retorno(const std::string& op, const std::string& params = "", bool soap12 = false) {
    return Saida(Chama(op, params, soap12), op);
  }
  static std::string UltimoErro() {
    return Saida(Chama("ECF_GetUltimoErro", "<Buffer>x</Buffer>"), "ECF_GetUltimoErro", "Buffer");
  }
  static std::string Url(const std::string& caminho) {
    return "http://127.0.0.1:" + std::to_string(servidor_->Port()) + caminho;
  }

 protected:
  // The test model active on the printer; the activation asks the state once.
  void Ativa(ImpressoraPty& impressora) {
    ASSERT_EQ(Retorno("ECF_SetModelo", "<Modelo>ecfYanco</Modelo>"), "1");
    ASSERT_EQ(Retorno("ECF_SetPorta", "<Porta>" + impressora.Porta() + "</Porta>"), "1");
    ASSERT_EQ(Retorno("ECF_SetTimeOut", "<TimeOut>2</TimeOut>"), "1");
    ASSERT_EQ(Retorno("ECF_Ativar"), "1") << UltimoErro();
    ASSERT_EQ(impressora.Comandos(), std::vector<std::string>{"ES"});
  }

  static inline platform::soap::HttpServerBridge* servidor_ = nullptr;
  static inline test::TempDir* pasta_ = nullptr;
  static inline std::mutex atualLock_;
  static inline std::shared_ptr<TVexollECFWS> atual_;
};

}  // namespace vx::fiscalprinter::testing
