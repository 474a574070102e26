// The Daruma printing extras: formatting tags and bar codes in report text, the bitmap printed
// with a closing text and the promotional bitmap loaded through the maker's library, cheques,
// the drawer, the paper cut and the needle impact of the older printers.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "fiscalprinter/drivers/daruma/daruma.h"
#include "fiscalprinter/drivers/daruma/daruma_comum.h"
#include "platform/text.h"

namespace vx::fiscalprinter {

namespace {

// Bytes is a string_view because several sequences end in a zero byte, which a plain C string
// would lose. New entries need the sv suffix for the same reason.
struct DarumaTagBytes {
  std::string_view Tag;
  std::string_view Bytes;
};

using namespace std::string_view_literals;
constexpr DarumaTagBytes kDarumaTags[] = {
    {"<e>", "\x1B" "W\x01"sv}, {"</e>", "\x1B" "W\x00"sv}, {"<n>", "\x1B" "G\x01"sv}, {"</n>", "\x1B" "G\x00"sv},
    {"<s>", "\x1B" "-\x01"sv}, {"</s>", "\x1B" "-\x00"sv}, {"<c>", "\x1B\x0F"sv},    {"</c>", "\x12"sv},
};

// The order is part of the protocol: the type number sent to the printer is the position in this
// list plus one.
constexpr const char* kDarumaTagsBarras[] = {"<ean13>", "<ean8>",  "<std>", "<inter>", "<code128>", "<code39>",
                                             "<code93>", "<upca>", "<codabar>", "<msi>", "<code11>"};

}  // namespace

// The match is exact, including case. A tag that is not in the table yields an empty string.
std::string DarumaTraduzirTag(const std::string& ATag) {
  for (const auto& t : kDarumaTags)
    if (ATag == t.Tag) return std::string(t.Bytes);
  return "";
}

// Wraps the content in a bar code command. A tag that is not a bar code returns the content
// unchanged, and a null AECFClass gets the default bar code settings.
std::string DarumaTraduzirTagBloco(const std::string& ATag, const std::string& Conteudo, DUVIvUZEClass* AECFClass) {
  const auto* fim = std::end(kDarumaTagsBarras);
  const auto* achado = std::find(std::begin(kDarumaTagsBarras), fim, ATag);
  if (achado == fim) return Conteudo;
  // Position to type number: <ean13> is 1, <std> is 3, <code11> is 11.
  const int32_t tipo = static_cast<int32_t>(achado - std::begin(kDarumaTagsBarras)) + 1;
  devices::DUVIvUZEConfigBarras padrao;
  const devices::DUVIvUZEConfigBarras& cfg = AECFClass != nullptr ? AECFClass->ConfigBarras() : padrao;
  // Any class other than the Daruma driver, and null as well, gets the binary form of the command.
  const bool escECF = dynamic_cast<DUVIvUZEDaruma*>(AECFClass) == nullptr;
  const int32_t largura = std::clamp(cfg.LarguraLinha, 2, 5);
  // Zero asks for the default height, 50 in the binary form and 5 in the other. Other values are
  // held between 5 and 99, so 3 becomes 5 and 120 becomes 99.
  const int32_t altura = cfg.Altura == 0 ? (escECF ? 50 : 5) : std::clamp(cfg.Altura, 5, 99);
  const int32_t mostra = cfg.MostrarCodigo ? 1 : 0;
  if (escECF)
    return std::string("\x1B" "b") + static_cast<char>(tipo) + static_cast<char>(largura) + static_cast<char>(altura) +
           static_cast<char>(mostra) + Conteudo + std::string("\0\x16\x12", 3);
  // Here the numbers travel as decimal digits of fixed width. Type 11, width 3 and height 50 start
  // the command with "11350"; the zero byte closes the content.
  return std::string("\x1B" "b") + DarumaDigitos(tipo, 2) + DarumaDigitos(largura, 1) + DarumaDigitos(altura, 2) +
         DarumaDigitos(mostra, 2) + Conteudo + std::string(1, '\0');
}

std::string DUVIvUZEDaruma::TraduzirTag(const std::string& ATag) { return DarumaTraduzirTag(ATag); }

// Passing this makes the cast in DarumaTraduzirTagBloco succeed, which selects the form with
// decimal digits.
std::string DUVIvUZEDaruma::TraduzirTagBloco(const std::string& ATag, const std::string& ConteudoBloco) {
  return DarumaTraduzirTagBloco(ATag, ConteudoBloco, this);
}

// IndiceBMP is changed for the caller: a text that holds a bar code tag switches the bitmap off by
// setting it to 0.
void DUVIvUZEDaruma::VerificarBmpTexto(int32_t& IndiceBMP, const std::string& Texto) {
  if (IndiceBMP > 5) throw EZUZiECFErro("Indice do bitmap deve ser um valor entre 1 e 5, ou 0 para nenhum.");
  if (IndiceBMP > 0 && PossuiTagCodBarra(Texto)) IndiceBMP = 0;
}

void DUVIvUZEDaruma::ProgramarBitmapPromocional(int32_t AIndice, const std::string& APathArquivo,
                                                TZUZiAlinhamento AAlinhamento) {
  // Older printers are left out silently, before any argument is checked.
  if (!fpMFD) return;
  // All arguments are checked before ExecutaDLL, so a bad one is refused without loading the
  // library or closing the port.
  if (AIndice < 1 || AIndice > 5) throw EZUZiECFErro("Posição do Bitmap dever ser um número entre 1 e 5.");
  if (platform::Trim(APathArquivo).empty()) throw EZUZiECFErro("Caminho para o arquivo de imagem não foi informado.");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(APathArquivo, ec))
    throw EZUZiECFErro("Arquivo \"" + APathArquivo + "\", não foi encontrado.");
  // Only the extension is tested, in either case, not the content of the file.
  if (core::UpperCase(std::filesystem::path(APathArquivo).extension().string()) != ".BMP")
    throw EZUZiECFErro("Arquivo \"" + APathArquivo + "\", deve ser um arquivo do tipo bitmap.");
  const std::string indice = DarumaDigitos(AIndice, 2);
  const std::string posicao = AAlinhamento == alCentro ? "000" : "001";
  ExecutaDLL("", "eCarregarBitmapPromocional_ECF_Daruma", [&] {
    using F = int (*)(const char*, const char*, const char*);
    // The pointer is read inside the callback because ExecutaDLL binds it just before calling.
    return reinterpret_cast<F>(xeCarregarBitmapPromocional_ECF_Daruma)(APathArquivo.c_str(), indice.c_str(),
                                                                          posicao.c_str());
  });
}

// --- cheque --------------------------------------------------------------------------------------

void DUVIvUZEDaruma::ImprimeCheque(const std::string& Banco, const platform::Decimal& Valor,
                                   const std::string& Favorecido,
                                   const std::string& Cidade, platform::TDateTime Data, const std::string& Observacao) {
  bool continuar = true;
  DoOnChequeEstado(chqIdle, continuar);
  // A bank that is not a number is sent as 0.
  const std::string banco = DarumaDigitos(core::StrToIntDef(platform::Trim(Banco), 0), 3);
  const std::string favorecido = platform::Trim(Favorecido).substr(0, 65);
  const std::string cidade = platform::Trim(Cidade).substr(0, 25);
  const std::string obs = platform::Trim(Observacao).substr(0, 80);
  // The amount's field before anything goes: an amount it cannot hold is refused.
  const std::string valor = DarumaValor(Valor.Abs(), 2, 12);
  EnviaComando("\x1B\xBE" "20");
  EnviaComando("\x1B" "b" + banco);
  EnviaComando("\x1B" "c" + cidade + kDarumaFF);
  EnviaComando("\x1B" "d" + core::FormatDateTime("ddmmyyyy", Data));
  EnviaComando("\x1B" "f" + favorecido + kDarumaFF);
  DoOnChequeEstado(chqPosicione, continuar);
  // The caller's refusal at this point cancels the cheque in the printer and returns without an
  // error. The amount has not been sent yet.
  if (!continuar) {
    CancelaImpressaoCheque();
    return;
  }
  DoOnChequeEstado(chqImprimindo, continuar);
  // Set anew before each of the two printing commands, here for the amount and below for the
  // observation.
  fsAguardaImpressao = true;
  EnviaComando("\x1B" "v" + valor);
  DoOnChequeEstado(chqRetire, continuar);
  // Without an observation the cheque ends here and the chqAutenticacao state is not announced.
  if (obs.empty()) return;
  DoOnChequeEstado(chqAutenticacao, continuar);
  if (continuar) {
    fsAguardaImpressao = true;
    EnviaComando("\x1B" "t" + obs + kDarumaFF);
  } else {
    CancelaImpressaoCheque();
  }
}

void DUVIvUZEDaruma::CancelaImpressaoCheque() { EnviaComando("\x1B" "mE"); }

// --- drawer, paper and needles -------------------------------------------------------------------

void DUVIvUZEDaruma::AbreGaveta() {
  // Retrying is switched off because one of the two commands may well be refused. The loop catches
  // the failures, so the old value is put back below.
  const bool retentar = fsRetentar;
  fsRetentar = false;
  // Either family opens the drawer with one of the two commands; the other may be refused.
  for (const auto& [cmd, tempo] : {std::pair<std::string, int32_t>{"\x1B" "p000", 0}, {"\x1B\xE6", 5}}) {
    try {
      if (tempo > 0)
        EnviaComando(cmd, tempo);
      else
        EnviaComando(cmd);
    } catch (const std::exception& e) {
      // A refusal is only logged, so the caller gets no error even when both commands fail.
      GravaLog(std::string("Daruma: gaveta: ") + e.what());
    }
  }
  fsRetentar = retentar;
}

void DUVIvUZEDaruma::CortaPapel(bool CorteParcial) {
  // The order spares the query for printers that need no answer. The comparison is between texts:
  // an empty answer and "0" both sort before "1" and lead to the inherited cut.
  if (!fpMFD || fsModeloDaruma == fs700L || RetornaInfoECF("113") < "1") return DUVIvUZEClass::CortaPapel(CorteParcial);
  std::string cmd = "\x1C" "N\xCA";
  // Only models declared after fs700L get the parameter, so the order of the enumeration matters.
  // It is appended as a char, which keeps the zero byte of the partial cut.
  if (fsModeloDaruma > fs700L) cmd += CorteParcial ? '\x00' : '\x01';
  EnviaComando(cmd);
  DarumaPausa(100);
}

void DUVIvUZEDaruma::ImpactoAgulhas(int32_t NivelForca) {
  if (fpMFD) return;
  // Again the 40-character field, 13 + 1 + 26, with the level in fourteenth place. Levels below 3
  // send "0", from 3 on "2".
  EnviaComando("\x1B\xE4" + std::string(13, 'X') + (NivelForca < 3 ? "0" : "2") + std::string(26, 'X'));
}

}  // namespace vx::fiscalprinter
