/*
 * Each overridden operation turns its arguments into one line of text and passes it to Registra,
 * which stores the line and the label pending at that moment. A test sets the answer fields on the
 * driver, calls the component, and then compares the recorded lines. The fixture registers a
 * factory for the chosen model before selecting it, and the factory keeps a plain pointer to the
 * driver it builds, so that the test can reach it behind the component. A few plain readings
 * answer without leaving a record.
 */
#pragma once
// A spy model driver for the component's tests: it records every operation the component
// hands it, with its arguments, and answers the readings with values a test sets. It is
// installed as the driver of one model for the life of a fixture.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "fiscalprinter/component/ecf.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter::testing {

// The fixture registers, selects and finally clears the driver under this one value, so the three
// uses must stay the same.
inline constexpr DUVIvUZEModelo kModeloEspiao = ecfBematech;

// A call is recorded before a configured failure is thrown, so a refused operation still shows in
// chamadas.
class DriverEspiao : public DUVIvUZEClass {
 public:
  // The model name reaches the component's messages, for example "ECF Espiao não é MFD".
  explicit DriverEspiao(IZUZiECFComponente* owner) : DUVIvUZEClass(owner) { fpModeloStr = "Espiao"; }

  std::vector<std::string> chamadas;
  std::vector<std::string> rotulos;  // the pending label at each recorded call
  double subtotal = 10;
  bool arredonda = false;
  bool falhaFechaCupom = false;
  std::string portaQueResponde;  // empty: every port answers
  bool semPapel = false;
  // Answers for the identification readings, which are returned as they stand.
  std::string ie = "123.456.789.012", cnpj = "12.345.678/0001-90", coo = "000123", ecf = "002";
  platform::TDateTime dataHora = platform::EncodeDate(2025, 1, 2);
  std::string descricaoLida = "GERAL";  // the report kind's description, in the printer's bytes
  DUVIvUZEEstado estado = estLivre;
  bool falhaEstado = false;
  int falhasLinhaRelatorio = 0;  // report lines refused from now on, each with its own message
  bool falhaPAF = false, falhaOperador = false, falhaComando = false;
  int32_t timeOutNoEstado = 0;  // the device time-out, in seconds, when the state was last read

  using DUVIvUZEClass::fpColunas;
  using DUVIvUZEClass::fpIdentificaConsumidorRodape;
  using DUVIvUZEClass::fpMFD;
  using DUVIvUZEClass::fpNumMaxLinhasRodape;

  // The shortest decimal that reads back as the double, in positional form: the amount as the
  // driver got it, to the last digit.
  static std::string N(double v) {
    // The longest fixed form of a double, a tiny one with its leading zeros, stays under 330
    // characters, so the conversion cannot run out of room and its error code needs no check.
    char buf[400];
    // The fixed format keeps exponents out: 10.5 gives "10.5" and 2.0 gives "2".
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    // to_chars writes no terminator, so the end of the text comes from r.ptr.
    return std::string(buf, r.ptr);
  }
  // The decimal's own digits, as the double's shortest fixed form writes the ones it carries.
  static std::string N(const platform::Decimal& v) { return v.ToString(); }

  // Each attempt leaves a line with its port, even when the port does not answer, so a test can
  // see which ports were tried and in what order.
  void Ativar() override {
    Registra("Ativar " + Device()->GetPorta());
    // With portaQueResponde set to "COM2", an attempt on "COM1" throws here and fpAtivo keeps its
    // earlier value.
    if (!portaQueResponde.empty() && Device()->GetPorta() != portaQueResponde)
      throw EZUZiECFSemResposta("Impressora Espiao não está em linha");
    fpAtivo = true;
  }
  // Recorded only while active: a second call, or one after a failed first activation, leaves no
  // line.
  void Desativar() override {
    if (fpAtivo) Registra("Desativar");
    fpAtivo = false;
  }
  // The time-out is noted before any failure, so timeOutNoEstado is up to date even when the
  // reading throws. falhaEstado is tested before semPapel and hides it when both are set.
  DUVIvUZEEstado GetEstado() override {
    Registra("GetEstado");
    timeOutNoEstado = GetTimeOut();
    if (falhaEstado) throw EZUZiECFSemResposta("estado sem resposta");
    if (semPapel) DoOnErrorSemPapel();
    return estado;
  }
  void IdentificaOperador(const std::string& Nome) override {
    Registra("IdentificaOperador " + Nome);
    if (falhaOperador) throw EZUZiECFSemResposta("operador recusado");
  }
  void IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) override {
    Registra("IdentificaPAF " + NomeVersao + "|" + MD5);
    if (falhaPAF) throw EZUZiECFErro("PAF não suportado");
  }
  // Reached through the driver base's raw command, which holds the device time-out.
  std::string EnviaComando_ECF(const std::string& cmd) override {
    // The time-out written after the command is the one in force during the call, which shows what
    // the raw command path set on the device.
    Registra("EnviaComando " + cmd + " " + std::to_string(GetTimeOut()));
    if (falhaComando) throw EZUZiECFSemResposta("comando sem resposta");
    return "resposta";
  }
  void AbreRelatorioGerencial(int32_t Indice) override { Registra("AbreRelatorioGerencial " + std::to_string(Indice)); }
  // The line is recorded even when refused. With falhasLinhaRelatorio at 2, the first call throws
  // "bloco recusado 2", the second "bloco recusado 1", and the third is accepted.
  void LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP) override {
    Registra("LinhaRelatorioGerencial " + Linha + "|" + std::to_string(IndiceBMP));
    if (falhasLinhaRelatorio > 0)
      throw EZUZiECFSemResposta("bloco recusado " + std::to_string(falhasLinhaRelatorio--));
  }
  void FechaRelatorio() override { Registra("FechaRelatorio"); }
  void AbreCupomVinculado(const std::string& COO, const std::string& Cod, const std::string& CNF,
                          const platform::Decimal& Valor) override {
    Registra("AbreCupomVinculado " + COO + "|" + Cod + "|" + CNF + "|" + N(Valor));
  }
  void LinhaCupomVinculado(const std::string& Linha) override { Registra("LinhaCupomVinculado " + Linha); }
  // The date goes through N like the amount, so it is recorded as a plain number of days and not
  // as a calendar date.
  void ImprimeCheque(const std::string& Banco, const platform::Decimal& Valor, const std::string& Favorecido,
                     const std::string& Cidade, platform::TDateTime Data, const std::string& Observacao) override {
    Registra("ImprimeCheque " + Banco + "|" + N(Valor) + "|" + Favorecido + "|" + Cidade + "|" + N(Data) + "|" +
             Observacao);
  }
  // The operation has no arguments, so the line shows the pre-sale mode held by the driver base at
  // the moment of opening.
  void AbreCupom() override { Registra(std::string("AbreCupom preVenda=") + (fpModoPreVenda ? "1" : "0")); }
  // Quantity and amounts are written with all the digits they carry, so rounding done before the
  // driver is visible in the record.
  void VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF,
                 const platform::Decimal& Qtd, const platform::Decimal& ValorUnitario,
                 const platform::Decimal& ValorDescontoAcrescimo, const std::string& Unidade,
                 const std::string& TipoDescontoAcrescimo, const std::string& DescontoAcrescimo,
                 int32_t CodDepartamento) override {
    Registra("VendeItem " + Codigo + "|" + Descricao + "|" + AliquotaECF + "|" + N(Qtd) + "|" + N(ValorUnitario) + "|" +
             N(ValorDescontoAcrescimo) + "|" + Unidade + "|" + TipoDescontoAcrescimo + "|" + DescontoAcrescimo + "|" +
             std::to_string(CodDepartamento));
  }
  void DescontoAcrescimoItemAnterior(const platform::Decimal& Valor, const std::string& DA, const std::string& Tipo,
                                     int32_t NumItem) override {
    Registra("DescontoAcrescimoItemAnterior " + N(Valor) + "|" + DA + "|" + Tipo + "|" + std::to_string(NumItem));
  }
  void SubtotalizaCupom(const platform::Decimal& DescontoAcrescimo, const std::string& MensagemRodape) override {
    Registra("SubtotalizaCupom " + N(DescontoAcrescimo) + "|" + MensagemRodape);
  }
  void EfetuaPagamento(const std::string& Cod, const platform::Decimal& Valor, const std::string& Obs, bool Vinculado,
                       int32_t Meio) override {
    Registra("EfetuaPagamento " + Cod + "|" + N(Valor) + "|" + Obs + "|" + (Vinculado ? "1" : "0") + "|" +
             std::to_string(Meio));
  }
  void EstornaPagamento(const std::string& Estornar, const std::string& Efetivar, const platform::Decimal& Valor,
                        const std::string& Obs) override {
    Registra("EstornaPagamento " + Estornar + "|" + Efetivar + "|" + N(Valor) + "|" + Obs);
  }
  // The closing is recorded and then fails, as when a printer gets the command but its reply is
  // lost.
  void FechaCupom(const std::string& Observacao, int32_t IndiceBMP) override {
    Registra("FechaCupom " + Observacao + "|" + std::to_string(IndiceBMP));
    if (falhaFechaCupom) throw EZUZiECFSemResposta("sem resposta");
  }
  void CancelaCupom(int32_t NumCOO) override { Registra("CancelaCupom " + std::to_string(NumCOO)); }
  platform::Decimal GetSubTotal() override {
    Registra("GetSubTotal");
    return platform::Decimal::DeDouble(subtotal);
  }
  bool GetArredonda() override {
    Registra("GetArredonda");
    return arredonda;
  }
  // This reading and the four after it leave no record, so reading them does not disturb a test
  // that looks at the last call or at the whole list.
  std::string GetIE() override { return ie; }
  std::string GetCNPJ() override { return cnpj; }
  std::string GetNumCupom() override { return coo; }
  std::string GetNumECF() override { return ecf; }
  platform::TDateTime GetDataHora() override { return dataHora; }
  std::string GetNumSerie() override {
    Registra("GetNumSerie");
    return "ABC0001234";
  }
  // Kept as text so that a test can also answer something that is not a number, such as "ABC".
  std::string crz = "0042";
  std::string GetNumCRZ() override {
    Registra("GetNumCRZ");
    return crz;
  }
  // Index and rate of each entry, loaded in this order.
  std::vector<std::pair<std::string, double>> aliquotas{{"01", 18.0}, {"02", 7.0}};
  void CarregaAliquotas() override {
    Registra("CarregaAliquotas");
    // A new list on each load, so loading twice replaces the rates instead of doubling them.
    fpAliquotas = std::make_shared<DUVIvUZEAliquotas>();
    for (const auto& [indice, valor] : aliquotas) {
      auto a = fpAliquotas->New();
      a->Indice = indice;
      a->Aliquota = platform::Decimal::DeDouble(valor);
    }
  }
  void LerTotaisAliquota() override { Registra("LerTotaisAliquota"); }

  // --- readings and memory files
  std::vector<std::string> linhasLidas;  // what a list reading answers, in the printer's bytes
  bool geraArquivo = true;               // the memory files are written
  // Any set without docTodos, the empty one included, is written as "outros".
  static std::string Docs(const DUVIvUZETipoDocumentoSet& d) { return d.count(docTodos) ? "todos" : "outros"; }
  // With geraArquivo off the call is still recorded but the disk is not touched. Binary mode keeps
  // the CR LF pairs and zero bytes as given.
  void Grava(const std::string& arquivo, const std::string& conteudo) {
    if (!geraArquivo) return;
    std::FILE* f = std::fopen(arquivo.c_str(), "wb");
    std::fwrite(conteudo.data(), 1, conteudo.size(), f);
    std::fclose(f);
  }
  void MudaArredondamento(bool Arredondar) override {
    Registra(std::string("MudaArredondamento ") + (Arredondar ? "1" : "0"));
  }
  void ReducaoZ(platform::TDateTime DataHora) override { Registra("ReducaoZ " + N(DataHora)); }
  // The caller's list is replaced, not appended to. Both overloads record the same operation name;
  // the one by dates writes its range as day numbers.
  void LeituraMemoriaFiscalSerial(int32_t Ini, int32_t Fim, std::vector<std::string>& Linhas, bool S) override {
    Registra("LeituraMemoriaFiscalSerial " + std::to_string(Ini) + "|" + std::to_string(Fim) + "|" + (S ? "1" : "0"));
    Linhas = linhasLidas;
  }
  void LeituraMemoriaFiscalSerial(platform::TDateTime Ini, platform::TDateTime Fim, std::vector<std::string>& Linhas,
                                  bool S) override {
    Registra("LeituraMemoriaFiscalSerial " + N(Ini) + "|" + N(Fim) + "|" + (S ? "1" : "0"));
    Linhas = linhasLidas;
  }
  void LeituraMFDSerial(int32_t Ini, int32_t Fim, std::vector<std::string>& Linhas,
                        const DUVIvUZETipoDocumentoSet& D) override {
    Registra("LeituraMFDSerial " + std::to_string(Ini) + "|" + std::to_string(Fim) + "|" + Docs(D));
    Linhas = linhasLidas;
  }
  // The file's path is left out of the record, so expected lines do not depend on a temporary
  // folder. The finishing mode is written as its enum number, and any counter type other than
  // tpcCRZ as "COO".
  void ArquivoMFD_DLL(int32_t Ini, int32_t Fim, const std::string& Arquivo, const DUVIvUZETipoDocumentoSet& D,
                      DUVIvUZEFinalizaArqMFD Fin, DUVIvUZETipoContador Tipo) override {
    Registra("ArquivoMFD_DLL " + std::to_string(Ini) + "|" + std::to_string(Fim) + "|" + Docs(D) + "|" +
             std::to_string(static_cast<int>(Fin)) + "|" + (Tipo == DUVIvUZETipoContador::tpcCRZ ? "CRZ" : "COO"));
    // Two lines of 11 bytes each, so whatever is appended to the file begins at byte 22.
    Grava(Arquivo, "E01ESPIAO\r\nE02ESPIAO\r\n");
  }
  void ArquivoMFD_Binario_DLL(DUVIvUZETipoDownloadMFD Tipo, const std::string& Arquivo, const std::string& Ini,
                              const std::string& Fim) override {
    Registra("ArquivoMFD_Binario_DLL " + std::to_string(static_cast<int>(Tipo)) + "|" + Ini + "|" + Fim);
    // The length is given because the first byte is zero: built from the pointer alone, the string
    // would be empty. The 14 bytes are the whole literal, its closing zero included.
    Grava(Arquivo, std::string("\x00\x01\xff binario\r\n", 14));
  }
  // Forms 01 and 03 refuse a linked receipt, while 02 keeps the setting New gives it, so tests
  // have both kinds at hand.
  void CarregaFormasPagamento() override {
    Registra("CarregaFormasPagamento");
    fpFormasPagamentos = std::make_shared<DUVIvUZEFormasPagamento>();
    auto dinheiro = fpFormasPagamentos->New();
    dinheiro->Indice = "01";
    dinheiro->Descricao = "DINHEIRO";
    dinheiro->PermiteVinculado = false;
    auto cartao = fpFormasPagamentos->New();
    cartao->Indice = "02";
    cartao->Descricao = "CARTAO";
    auto cheque = fpFormasPagamentos->New();
    cheque->Indice = "03";
    cheque->Descricao = "CHEQUE";
    cheque->PermiteVinculado = false;
  }
  void CarregaComprovantesNaoFiscais() override {
    Registra("CarregaComprovantesNaoFiscais");
    fpComprovantesNaoFiscais = std::make_shared<DUVIvUZEComprovantesNaoFiscais>();
    // Only the index is filled; the other fields stay as New leaves them.
    for (const char* indice : {"01", "02"}) fpComprovantesNaoFiscais->New()->Indice = indice;
  }
  void CarregaRelatoriosGerenciais() override {
    Registra("CarregaRelatoriosGerenciais");
    fpRelatoriosGerenciais = std::make_shared<DUVIvUZERelatoriosGerenciais>();
    auto r = fpRelatoriosGerenciais->New();
    r->Indice = "01";
    // Handed over undecoded, so turning the printer's bytes into text is left to the code that
    // reads the list.
    r->Descricao = descricaoLida;
  }
  // The description as the printer gets it: its single-byte form.
  void ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado, const std::string& Posicao) override {
    Registra("ProgramaFormaPagamento " + platform::Utf8ToAnsi(Descricao) + "|" + (PermiteVinculado ? "1" : "0") + "|" +
             Posicao);
  }
  void AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& Nome, const std::string& Endereco) override {
    Registra("AbreNaoFiscal " + CPF_CNPJ + "|" + Nome + "|" + Endereco);
  }
  void RegistraItemNaoFiscal(const std::string& CodCNF, const platform::Decimal& Valor, const std::string& Obs) override {
    Registra("RegistraItemNaoFiscal " + CodCNF + "|" + N(Valor) + "|" + Obs);
  }
  void SubtotalizaNaoFiscal(const platform::Decimal& DescontoAcrescimo, const std::string& MensagemRodape) override {
    Registra("SubtotalizaNaoFiscal " + N(DescontoAcrescimo) + "|" + MensagemRodape);
  }
  void EfetuaPagamentoNaoFiscal(const std::string& Cod, const platform::Decimal& Valor, const std::string& Obs,
                                bool Vinculado) override {
    Registra("EfetuaPagamentoNaoFiscal " + Cod + "|" + N(Valor) + "|" + Obs + "|" + (Vinculado ? "1" : "0"));
  }
  void FechaNaoFiscal(const std::string& Observacao, int32_t IndiceBMP) override {
    Registra("FechaNaoFiscal " + Observacao + "|" + std::to_string(IndiceBMP));
  }
  void Sangria(const platform::Decimal& Valor, const std::string& Obs, const std::string& CNF, const std::string& FPG,
               int32_t IndiceBMP) override {
    Registra("Sangria " + N(Valor) + "|" + Obs + "|" + CNF + "|" + FPG + "|" + std::to_string(IndiceBMP));
  }
  void Suprimento(const platform::Decimal& Valor, const std::string& Obs, const std::string& CNF, const std::string& FPG,
                  int32_t IndiceBMP) override {
    Registra("Suprimento " + N(Valor) + "|" + Obs + "|" + CNF + "|" + FPG + "|" + std::to_string(IndiceBMP));
  }
  // The two answers differ, so a test can tell from the result which form of the call reached the
  // driver.
  int32_t EstornaCCD(bool Todos) override {
    Registra(std::string("EstornaCCD ") + (Todos ? "1" : "0"));
    return Todos ? 3 : 1;
  }

 private:
  // Both lists grow together, so entry i of rotulos belongs to entry i of chamadas. The label is
  // copied now because a later operation may replace it.
  void Registra(const std::string& chamada) {
    chamadas.push_back(chamada);
    rotulos.push_back(ComandoLOG());
  }
};

// A component over the spy driver, its printer log kept in `log`.
class Componente : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registered before SetModelo, so that selecting the model finds the spy.
    RegistraDriverECF(kModeloEspiao, [this](IZUZiECFComponente* owner) {
      auto d = std::make_unique<DriverEspiao>(owner);
      // Ownership leaves with the returned pointer. espiao only observes, and follows the newest
      // driver if the factory runs again.
      espiao = d.get();
      return d;
    });
    ecf = std::make_unique<DUVIvUZE>();
    // Installed before the model is selected, so lines logged during the selection are kept too.
    // Setting tratado marks the line as dealt with.
    ecf->SetOnGravarLog([this](const std::string& linha, bool& tratado) {
      log.push_back(linha);
      tratado = true;
    });
    ecf->SetModelo(kModeloEspiao);
  }
  // The component goes first, while the fixture its log handler writes to is still whole. The
  // factory is then removed because it captures this fixture and must not outlive it.
  void TearDown() override {
    ecf.reset();
    RegistraDriverECF(kModeloEspiao, nullptr);
  }
  // Active, with the operator already known to the printer, and nothing recorded yet.
  void Ativo() {
    // Both lists are cleared together to keep their entries paired; log keeps what activation
    // wrote.
    ecf->Ativar();
    espiao->chamadas.clear();
    espiao->rotulos.clear();
  }

  std::unique_ptr<DUVIvUZE> ecf;
  DriverEspiao* espiao = nullptr;
  std::vector<std::string> log;
};

}  // namespace vx::fiscalprinter::testing
