// The emulated printer's state file: its name, the byte notation of printer commands, the
// load (or the creation of a new file after the legal warning) and the save.
#include <cstddef>
#include <filesystem>
#include <iterator>
#include <utility>

#include "core/functions.h"
#include "core/operador.h"
#include "core/settings/format_settings.h"
#include "core/settings/ini_file.h"
#include "core/settings/paths.h"
#include "devices/channel/device.h"
#include "fiscalprinter/drivers/nao_fiscal/nao_fiscal.h"
#include "platform/text.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

const char* const kNFVariaveis = "Variaveis";
const char* const kNFImpressora = "Impressora";

// The position is zero-based and padded to a fixed number of digits: "Aliquota", 3 and 2 digits
// give "Aliquota03". Load and save must pass the same digit count for a prefix, or the load looks
// for a section under another name.
std::string NFSecao(const char* prefixo, size_t i, int digitos) {
  return prefixo + DUVIvUZENaoFiscal::ZeroFill(static_cast<int64_t>(i), digitos);
}

// The key of header line i.
std::string NFLinha(size_t i) { return "LIN" + DUVIvUZENaoFiscal::ZeroFill(static_cast<int64_t>(i), 3); }

// Erases the numbered sections from `inicio` on, up to the first number without one.
void NFApagaSeguintes(core::TIniFile& ini, const char* prefixo, size_t inicio, int digitos, size_t maximo) {
  // The loads read numbered sections until one is missing, so leftovers of a longer list would
  // come back as entries. With 2 payments saved over 4, sections 02 and 03 are erased and the loop
  // stops at 04.
  for (size_t i = inicio; i < maximo && ini.SectionExists(NFSecao(prefixo, i, digitos)); ++i)
    ini.EraseSection(NFSecao(prefixo, i, digitos));
}

// A command as stored, or the default when the key is missing.
std::string NFLeComando(const core::TIniFile& ini, const char* chave, const std::string& padrao) {
  // The key's existence decides, not its text: an existing key with empty text gives an empty
  // command, which lets the file switch a command off without bringing the default back.
  if (!ini.ValueExists(kNFImpressora, chave)) return padrao;
  return DUVIvUZENaoFiscal::NotacaoParaBytes(ini.ReadString(kNFImpressora, chave, ""));
}

// The payment forms and receipt kinds: index, description and the day's total each.
template <class T>
void NFLeTabelaIndexada(const core::TIniFile& ini, const char* prefixo, std::vector<T>& lista) {
  lista.clear();
  for (size_t i = 0; i < static_cast<size_t>(DUVIvUZENaoFiscal::kMaxEntradasTabela); ++i) {
    const std::string s = NFSecao(prefixo, i, 2);
    // "Descricao" marks an entry as present, so the first section without it ends the list and
    // later ones are not read. The save therefore numbers entries without gaps.
    if (!ini.ValueExists(s, "Descricao")) break;
    // The braces fill T by position: description, day's total, index. Both types read through this
    // template must declare their fields in that order, the same one used for {"DINHEIRO", 0,
    // "01"}.
    lista.push_back(
        {ini.ReadString(s, "Descricao", ""), ini.ReadFloat(s, "TotalDia", 0), ini.ReadString(s, "Indice", "")});
  }
}

template <class T>
void NFGravaTabelaIndexada(core::TIniFile& ini, const char* prefixo, const std::vector<T>& lista) {
  for (size_t i = 0; i < lista.size(); ++i) {
    const std::string s = NFSecao(prefixo, i, 2);
    ini.WriteString(s, "Indice", lista[i].fsIndice);
    ini.WriteString(s, "Descricao", lista[i].fsDescricao);
    ini.WriteString(s, "TotalDia", core::FloatToStr(lista[i].fsTotalDia));
  }
  // Erasing starts right after the last entry written. An empty list writes nothing and clears the
  // numbered sections from 00 on.
  NFApagaSeguintes(ini, prefixo, lista.size(), 2, static_cast<size_t>(DUVIvUZENaoFiscal::kMaxEntradasTabela));
}

// The payments and the non-fiscal entries of a document: a position and an amount each.
struct NFSecaoValores {
  // Names the section prefix and the two keys, so that one pair of templates serves both lists
  // although their files use different key names.
  const char* prefixo;
  const char* chavePosicao;
  const char* chaveValor;
};
constexpr NFSecaoValores kNFPagamentos = {"Pagamento_Cupom", "PosFPG", "ValorPago"};
constexpr NFSecaoValores kNFCNFs = {"CNF_Cupom", "PosCNF", "Valor"};

// An amount of the file: the payments' as the decimals they print, the others as numbers.
inline void NFLeValor(const core::TIniFile& ini, const std::string& s, const char* chave, platform::Decimal& valor) {
  valor = DUVIvUZENaoFiscal::LeDecimalDoArquivo(ini, s, chave, platform::Decimal::DeInteiro(0));
}
inline std::string NFTextoValor(const platform::Decimal& valor) { return DUVIvUZENaoFiscal::DecimalDoArquivo(valor); }

template <class T>
void NFLeValores(const core::TIniFile& ini, const NFSecaoValores& secao, std::vector<T>& lista) {
  lista.clear();
  for (size_t i = 0; i < static_cast<size_t>(DUVIvUZENaoFiscal::kMaxEntradasTabela); ++i) {
    const std::string s = NFSecao(secao.prefixo, i, 2);
    // A missing position key reads as -1, and that ends the list. Valid positions start at 0, so
    // -1 cannot clash with one.
    const int32_t pos = ini.ReadInteger(s, secao.chavePosicao, -1);
    if (pos == -1) break;
    T entrada{};
    // The binding goes by declaration order, amount first and position second, because the two
    // entry types name their fields differently. Reordering the fields of either type would break
    // this, as would adding a third.
    auto& [valor, posicao] = entrada;
    NFLeValor(ini, s, secao.chaveValor, valor);
    posicao = pos;
    lista.push_back(entrada);
  }
}

template <class T, class F>
void NFGravaValores(core::TIniFile& ini, const NFSecaoValores& secao, const std::vector<T>& lista, F&& campos) {
  for (size_t i = 0; i < lista.size(); ++i) {
    const std::string s = NFSecao(secao.prefixo, i, 2);
    // `campos` returns the position first and the amount second, the reverse of the order in the
    // entry types. The callers' lambdas pick the fields by name, so only the order inside the pair
    // matters here.
    const auto [pos, valor] = campos(lista[i]);
    ini.WriteInteger(s, secao.chavePosicao, pos);
    ini.WriteString(s, secao.chaveValor, NFTextoValor(valor));
  }
  NFApagaSeguintes(ini, secao.prefixo, lista.size(), 2, static_cast<size_t>(DUVIvUZENaoFiscal::kMaxEntradasTabela));
}

const char* const kNFTextoAvisoLegal =
    "Este Emulador destina-se EXCLUSIVAMENTE para auxiliar no desenvolvimento de aplicativos para as impressoras "
    "fiscais. \r\n\r\n"
    "Usar o emulador para fins comerciais sem a devida impressão do Cupom Fiscal ou Nota Fiscal pode caracterizar "
    "crime de Sonegação Fiscal.\r\n\r\n"
    "Continua com o uso do Emulador ?";

}  // namespace

// --- names ---------------------------------------------------------------------------------------

std::string DUVIvUZENaoFiscal::GetNomeArqINI() const {
  // A name set by the caller wins, then the path chosen by the last load. Before either exists the
  // path is built from the ECF number, with 001 when that is still empty.
  if (!fsNomeArqINI.empty()) return fsNomeArqINI;
  if (!fsArqINI.empty()) return fsArqINI;
  return core::GetPathAtual() + "/ZUZiECF" + (fsNumECF.empty() ? std::string("001") : fsNumECF) + ".INI";
}

std::string DUVIvUZENaoFiscal::LeComandoImpressora(const char* chave, const std::string& padrao) const {
  // Opens the file anew on each call, so the answer comes from the file and not from the command
  // fields held in memory.
  return NFLeComando(core::TIniFile(GetNomeArqINI()), chave, padrao);
}

void DUVIvUZENaoFiscal::SetNomeArqINI(const std::string& valor) {
  // The fields cleared below are the ones the load treats specially: it fills the three commands
  // and the ECF number only while they are empty. Without the clearing, values of the previous
  // file would override those of the new one. Nothing is read here, and fsArqINI keeps its old
  // path until LeArqINI runs.
  fsNomeArqINI = valor;
  fsGavetaCmd.clear();
  fsCortaPapelCompletoCmd.clear();
  fsCortaPapelParcialCmd.clear();
  fsNumSerie.clear();
  fsNumECF.clear();
}

// --- byte notation -------------------------------------------------------------------------------

std::string DUVIvUZENaoFiscal::BytesParaNotacao(const std::string& bytes) {
  std::string r;
  // Each byte is written as # and its decimal value, separated by commas: ESC followed by w
  // becomes "#27,#119". The bytes are taken as unsigned, so 0x96 gives #150 and not a negative
  // number.
  for (unsigned char b : bytes) {
    if (!r.empty()) r += ',';
    r += "#" + std::to_string(b);
  }
  return r;
}

std::string DUVIvUZENaoFiscal::NotacaoParaBytes(const std::string& texto) {
  // Accepts the output of BytesParaNotacao and also plain text between the commas: "#27,v,#150"
  // gives the bytes 27, 118 and 150. Just the ends of the whole text are trimmed, so a piece with
  // a space after its comma is copied as text. A literal comma has to be written as #44.
  const std::string t = platform::Trim(texto);
  std::string r;
  if (t.empty()) return r;
  size_t inicio = 0;
  for (;;) {
    const size_t virgula = t.find(',', inicio);
    const std::string pedaco = t.substr(inicio, virgula == std::string::npos ? std::string::npos : virgula - inicio);
    int64_t valor = 0;
    // A piece that is # alone, or # followed by something that is not a number, falls through to
    // plain text. Numbers keep their low eight bits: #300 becomes byte 44. An empty piece between
    // two commas adds nothing.
    if (pedaco.size() > 1 && pedaco[0] == '#' && core::TryStrToInt64(pedaco.substr(1), valor))
      r += static_cast<char>(static_cast<uint8_t>(valor & 0xFF));
    else
      r += platform::Utf8ToAnsi(pedaco);
    if (virgula == std::string::npos) break;
    inicio = virgula + 1;
  }
  return r;
}

// --- legal warning -------------------------------------------------------------------------------

void DUVIvUZENaoFiscal::AvisoLegal() {
  // Without a display nobody can consent: the question is logged and taken as refused.
  if (core::Pergunta(kNFTextoAvisoLegal, "Aviso Legal", core::TOperadorBotoes::obSimNaoCancela) !=
      core::TOperadorResposta::orSim) {
    // "No" and "Cancel" both end here. The exception stops the load before the file is created or
    // its variables are read.
    GravaLog("Aviso legal do emulador recusado");
    throw EZUZiECFErro("Uso indevido do emulador");
  }
}

// --- load ----------------------------------------------------------------------------------------

void DUVIvUZENaoFiscal::LeVariaveis(const core::TIniFile& ini) {
  const char* const v = kNFVariaveis;
  // Each read passes the current member as the default, so a key absent from the file leaves that
  // member as it was. CRO is the exception and falls back to 1.
  const int estado = ini.ReadInteger(v, "Estado", static_cast<int>(fpEstado));
  // A number outside the enumeration's range is ignored and the current state stays. A state added
  // before estNaoInicializada or after estNaoFiscal would be dropped here unless the bounds move
  // with it.
  if (estado >= static_cast<int>(estNaoInicializada) && estado <= static_cast<int>(estNaoFiscal))
    fpEstado = static_cast<DUVIvUZEEstado>(estado);
  // The number derived from the device tag in LeArqINI comes first. The file's own number counts
  // when a file name was set explicitly, since SetNomeArqINI empties this field.
  if (fsNumECF.empty()) fsNumECF = ini.ReadString(v, "NumECF", fsNumECF);
  fsIE = ini.ReadString(v, "IE", fsIE);
  fsCNPJ = ini.ReadString(v, "CNPJ", fsCNPJ);
  fsPAF = ini.ReadString(v, "PAF", fsPAF);
  fsIM = ini.ReadString(v, "IM", fsIM);
  fsNumSerie = ini.ReadString(v, "NumSerie", fsNumSerie);
  fsCRO = ini.ReadInteger(v, "CRO", 1);
  fsNumCupom = ini.ReadInteger(v, "NumCupom", fsNumCupom);
  fsNumGNF = ini.ReadInteger(v, "NumGNF", fsNumGNF);
  fsNumGRG = ini.ReadInteger(v, "NumGRG", fsNumGRG);
  fsNumCDC = ini.ReadInteger(v, "NumCDC", fsNumCDC);
  fsNumCER = ini.ReadInteger(v, "NumCER", fsNumCER);
  fsGrandeTotal = ini.ReadFloat(v, "GrandeTotal", fsGrandeTotal);
  fsVendaBruta = ini.ReadFloat(v, "VendaBruta", fsVendaBruta);
  fsNumCCF = ini.ReadInteger(v, "NumCCF", fsNumCCF);
  fsDia = ini.ReadDateTime(v, "DiaMovimento", fsDia);
  fsVERAO = ini.ReadBool(v, "HorarioVerao", fsVERAO);
  fsReducoesZ = ini.ReadInteger(v, "ReducoesZ", fsReducoesZ);
  fsLeiturasX = ini.ReadInteger(v, "LeiturasX", fsLeiturasX);
  fsCOOInicial = ini.ReadInteger(v, "COOInicial", fsCOOInicial);
  fsCOOFinal = ini.ReadInteger(v, "COOFinal", fsCOOFinal);
  fsSubTotal = LeDecimalDoArquivo(ini, v, "SubTotal", fsSubTotal);
  fsTotalPago = LeDecimalDoArquivo(ini, v, "TotalPago", fsTotalPago);
  fsCuponsCancelados = ini.ReadInteger(v, "CuponsCancelados", fsCuponsCancelados);
  fsCuponsCanceladosTotal = ini.ReadFloat(v, "CuponsCanceladosTotal", fsCuponsCanceladosTotal);
  fsOperador = ini.ReadString(v, "Operador", fsOperador);
}

void DUVIvUZENaoFiscal::LeArqINI() {
  // Chooses the path, then either creates the file from defaults or reads it. fsArqINI has to be
  // set first, because GravaArqINI and GravaChaves write to it directly.
  if (!fsNomeArqINI.empty()) {
    fsArqINI = fsNomeArqINI;
  } else {
    // The device tag numbers the printer: tag 7 selects ZUZiECF007.INI, while no device or a tag
    // of 0 or less selects 001.
    const int32_t tag = fpDevice != nullptr ? fpDevice->GetTag() : 0;
    fsNumECF = ZeroFill(std::max(tag, 1), 3);
    fsArqINI = core::GetPathAtual() + "/ZUZiECF" + fsNumECF + ".INI";
  }

  std::error_code ec;
  // With an error_code the test does not throw; when the path cannot be examined it answers false
  // and the creation branch runs.
  if (!std::filesystem::exists(fsArqINI, ec)) {
    // Asked before anything is filled in or written. A refusal throws with no file created, so the
    // next load asks again.
    AvisoLegal();
    try {
      // Eight fixed characters, twelve digits of date and time and one space make 21, the width
      // AddBufferRodape gives the serial number.
      fsNumSerie = "ZUZI01NF" + core::FormatDateTime("ddmmyyhhnnss", platform::Now()) + " ";
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the number stays as it was
    }
    fsAliquotas.clear();
    // Positions 0 to 2 must be these three in this order: VendeItem prints their description and
    // prints a percentage from position 3 on.
    for (const char* d : {"FF", "NN", "II"}) fsAliquotas.push_back({DecimalECF(0), false, 0, d});
    fpAliquotas.reset();
    fsFormasPagamento.clear();
    // The first payment form doubles as the one for change: EfetuaPagamento books change against
    // position 0.
    fsFormasPagamento.push_back({"DINHEIRO", 0, "01"});
    fpFormasPagamentos.reset();
    GravaArqINI();
    return;
  }

  const core::TIniFile ini(fsArqINI);
  // A missing key counts as "SIM" and asks nothing; any other text brings the question up at each
  // load. It comes before LeVariaveis, so a refusal leaves the variables unread.
  if (ini.ReadString(kNFVariaveis, "Aviso_Legal", "SIM") != "SIM") AvisoLegal();
  LeVariaveis(ini);

  auto leLinhas = [&](const char* secao, std::vector<std::string>& linhas) {
    linhas.clear();
    // Lines run from LIN000 and stop at the first missing key, so a blank line in the layout needs
    // its own key with empty text. The limit of 1000 is what three digits can number.
    for (size_t i = 0; ini.ValueExists(secao, NFLinha(i)) && i < 1000; ++i)
      linhas.push_back(ini.ReadString(secao, NFLinha(i), ""));
  };
  leLinhas("Cabecalho", fsCabecalho);
  leLinhas("Cabecalho_Item", fsCabecalhoItem);
  fsMascaraItem = ini.ReadString("Cabecalho_Item", "MascaraItem", fsMascaraItem);
  fpColunas = ini.ReadInteger(kNFImpressora, "Colunas", fpColunas);
  // The three commands of drawer and cutter are read only when the program has not set them
  // already. The default here is the bytes 27, 118 and 150, written "#27,#118,#150" in the file.
  if (fsGavetaCmd.empty()) fsGavetaCmd = NFLeComando(ini, "Comando_Abrir_Gaveta", "\x1Bv\x96");
  if (fsCortaPapelCompletoCmd.empty())
    fsCortaPapelCompletoCmd = NFLeComando(ini, "Comando_Corta_Papel_Completo", "\x1Bw");
  if (fsCortaPapelParcialCmd.empty()) fsCortaPapelParcialCmd = NFLeComando(ini, "Comando_Corta_Papel_Parcial", "\x1Bm");
  // Unlike the drawer and cutter commands, these four take the file's value whenever the key
  // exists, and keep the current value otherwise.
  fsCmdImpZera = NFLeComando(ini, "Comando_Incializacao", fsCmdImpZera);
  fsCmdImpCondensado = NFLeComando(ini, "Comando_Ativar_Condensado", fsCmdImpCondensado);
  fsCmdImpExpandidoUmaLinha = NFLeComando(ini, "Comando_Expandido_uma_Linha", fsCmdImpExpandidoUmaLinha);
  fsCmdImpFimExpandido = NFLeComando(ini, "Comando_Fim_Expandido", fsCmdImpFimExpandido);

  fsItensCupom.clear();
  for (size_t i = 0; i < static_cast<size_t>(kMaxItensCupom); ++i) {
    // Items use three digits where the other lists use two, matching the names GravaItemVendido
    // and CancelaItemVendido build.
    const std::string s = NFSecao("Item_Cupom", i, 3);
    if (!ini.ValueExists(s, "Descricao")) break;
    DUVIvUZENaoFiscalItemCupom it;
    it.fsDescricao = ini.ReadString(s, "Descricao", "");
    it.fsCodigo = ini.ReadString(s, "Codigo", "");
    it.fsQtd = LeDecimalDoArquivo(ini, s, "Qtd", DecimalECF(0));
    it.fsValorUnit = LeDecimalDoArquivo(ini, s, "ValorUnit", DecimalECF(0));
    it.fsPosAliq = ini.ReadInteger(s, "PosAliq", 0);
    it.fsBaseICMS = ini.ReadFloat(s, "BaseICMS", 0);
    it.fsDesconto = LeDecimalDoArquivo(ini, s, "Desconto", DecimalECF(0));
    fsItensCupom.push_back(it);
  }
  // fsItensCount is the number of items the file is known to hold, not just the size of the list.
  // GravaArqINI skips the items while the two agree, and GravaItemVendido uses it to decide
  // whether one section is enough.
  fsItensCount = static_cast<int32_t>(fsItensCupom.size());

  const size_t maximo = static_cast<size_t>(kMaxEntradasTabela);
  NFLeValores(ini, kNFPagamentos, fsPagamentosCupom);
  NFLeValores(ini, kNFCNFs, fsCNFCupom);
  fsAliquotas.clear();
  for (size_t i = 0; i < maximo; ++i) {
    const std::string s = NFSecao("Aliquota", i, 2);
    if (!ini.ValueExists(s, "Descricao")) break;
    fsAliquotas.push_back({LeDecimalDoArquivo(ini, s, "Aliquota", DecimalECF(0)), ini.ReadBool(s, "ISS", false),
                           ini.ReadFloat(s, "TotalDia", 0), ini.ReadString(s, "Descricao", "")});
  }
  // The operations take positions 0 to 2 as the fixed totals: a file that lacks them (one
  // written by hand) gets them in front, as a new file has them. A rate entry moved back
  // keeps the items of an open coupon that were sold under it.
  const char* const fixas[] = {"FF", "NN", "II"};
  // With a single rate at position 0, FF, NN and II go in at 0, 1 and 2. An item sold under that
  // rate moves from 0 to 1, 2 and then 3, where the rate ends up.
  for (size_t i = 0; i < std::size(fixas); ++i) {
    if (i < fsAliquotas.size() && fsAliquotas[i].fsDescricao == fixas[i]) continue;
    fsAliquotas.insert(fsAliquotas.begin() + static_cast<std::ptrdiff_t>(i), {DecimalECF(0), false, 0, fixas[i]});
    for (auto& item : fsItensCupom)
      if (item.fsPosAliq >= static_cast<int32_t>(i)) ++item.fsPosAliq;
  }
  // Tested after the insertions because they can add up to three entries to a list that was
  // already at the limit.
  if (fsAliquotas.size() > maximo) throw EZUZiECFErro("Estado do emulador excede o que o arquivo " + fsArqINI + " comporta.");
  fpAliquotas.reset();
  NFLeTabelaIndexada(ini, "Forma_Pagamento", fsFormasPagamento);
  NFLeTabelaIndexada(ini, "Comprovante_nao_Fiscal", fsComprovantesNaoFiscais);
}

// --- save ----------------------------------------------------------------------------------------

void DUVIvUZENaoFiscal::GravaArqINI() {
  // Past these counts two entries would share one section: refused before anything is written.
  const size_t maximo = static_cast<size_t>(kMaxEntradasTabela);
  if (fsItensCupom.size() > static_cast<size_t>(kMaxItensCupom) || fsPagamentosCupom.size() > maximo ||
      fsCNFCupom.size() > maximo || fsAliquotas.size() > maximo || fsFormasPagamento.size() > maximo ||
      fsComprovantesNaoFiscais.size() > maximo)
    throw EZUZiECFErro("Estado do emulador excede o que o arquivo " + fsArqINI + " comporta.");

  std::error_code ec;
  // Has to be taken before the save, which creates the file; it decides further down whether the
  // layout is written.
  const bool existia = std::filesystem::exists(fsArqINI, ec);
  core::TIniFile ini(fsArqINI);
  const char* const v = kNFVariaveis;
  // Writes back what the file says, so an operator's setting survives each save. A new file gets
  // "SIM".
  ini.WriteString(v, "Aviso_Legal", ini.ReadString(v, "Aviso_Legal", "SIM"));
  ini.WriteInteger(v, "Estado", static_cast<int>(fpEstado));
  ini.WriteString(v, "NumECF", fsNumECF);
  ini.WriteString(v, "IE", fsIE);
  ini.WriteString(v, "CNPJ", fsCNPJ);
  ini.WriteString(v, "PAF", fsPAF);
  ini.WriteString(v, "IM", fsIM);
  ini.WriteString(v, "NumSerie", fsNumSerie);
  ini.WriteInteger(v, "CRO", fsCRO);
  ini.WriteInteger(v, "NumCupom", fsNumCupom);
  ini.WriteInteger(v, "NumGNF", fsNumGNF);
  ini.WriteInteger(v, "NumGRG", fsNumGRG);
  ini.WriteInteger(v, "NumCDC", fsNumCDC);
  ini.WriteInteger(v, "NumCER", fsNumCER);
  ini.WriteString(v, "GrandeTotal", core::FloatToStr(fsGrandeTotal));
  ini.WriteString(v, "VendaBruta", core::FloatToStr(fsVendaBruta));
  ini.WriteInteger(v, "NumCCF", fsNumCCF);
  // Only the date is stored, so after a load fsDia carries no time of day, while AbreDocumento
  // sets it with one.
  ini.WriteString(v, "DiaMovimento", core::DateToStr(fsDia));
  ini.WriteBool(v, "HorarioVerao", fsVERAO);
  ini.WriteInteger(v, "ReducoesZ", fsReducoesZ);
  ini.WriteInteger(v, "LeiturasX", fsLeiturasX);
  ini.WriteInteger(v, "COOInicial", fsCOOInicial);
  ini.WriteInteger(v, "COOFinal", fsCOOFinal);
  ini.WriteString(v, "SubTotal", DecimalDoArquivo(fsSubTotal));
  ini.WriteString(v, "TotalPago", DecimalDoArquivo(fsTotalPago));
  ini.WriteInteger(v, "CuponsCancelados", fsCuponsCancelados);
  ini.WriteString(v, "CuponsCanceladosTotal", core::FloatToStr(fsCuponsCanceladosTotal));
  ini.WriteString(v, "Operador", fsOperador);

  // The layout is the operator's once the file exists: it is changed by editing the file.
  if (!existia) {
    ini.EraseSection("Cabecalho");
    for (size_t i = 0; i < fsCabecalho.size(); ++i)
      ini.WriteString("Cabecalho", NFLinha(i), fsCabecalho[i]);
    ini.EraseSection("Cabecalho_Item");
    for (size_t i = 0; i < fsCabecalhoItem.size(); ++i)
      ini.WriteString("Cabecalho_Item", NFLinha(i), fsCabecalhoItem[i]);
    ini.WriteString("Cabecalho_Item", "MascaraItem", fsMascaraItem);
    ini.WriteInteger(kNFImpressora, "Colunas", fpColunas);
    ini.WriteString(kNFImpressora, "Comando_Abrir_Gaveta", BytesParaNotacao(fsGavetaCmd));
    ini.WriteString(kNFImpressora, "Comando_Corta_Papel_Completo", BytesParaNotacao(fsCortaPapelCompletoCmd));
    ini.WriteString(kNFImpressora, "Comando_Corta_Papel_Parcial", BytesParaNotacao(fsCortaPapelParcialCmd));
    ini.WriteString(kNFImpressora, "Comando_Incializacao", BytesParaNotacao(fsCmdImpZera));
    ini.WriteString(kNFImpressora, "Comando_Ativar_Condensado", BytesParaNotacao(fsCmdImpCondensado));
    ini.WriteString(kNFImpressora, "Comando_Expandido_uma_Linha", BytesParaNotacao(fsCmdImpExpandidoUmaLinha));
    ini.WriteString(kNFImpressora, "Comando_Fim_Expandido", BytesParaNotacao(fsCmdImpFimExpandido));
  }

  // Items are rewritten when the file's count differs from the list. After a coupon of 3 items is
  // emptied, 3 differs from 0: nothing is written and Item_Cupom000 to 002 are erased. Code that
  // changes items without changing their number must set fsItensCount to -1 first, as
  // SubtotalizaCupom does.
  const bool itens = fsItensCount != static_cast<int32_t>(fsItensCupom.size());
  if (itens) {
    for (size_t i = 0; i < fsItensCupom.size(); ++i) {
      const std::string s = NFSecao("Item_Cupom", i, 3);
      const auto& it = fsItensCupom[i];
      ini.WriteString(s, "Descricao", it.fsDescricao);
      ini.WriteString(s, "Codigo", it.fsCodigo);
      ini.WriteString(s, "Qtd", DecimalDoArquivo(it.fsQtd));
      ini.WriteString(s, "ValorUnit", DecimalDoArquivo(it.fsValorUnit));
      ini.WriteInteger(s, "PosAliq", it.fsPosAliq);
      ini.WriteString(s, "BaseICMS", core::FloatToStr(it.fsBaseICMS));
      ini.WriteString(s, "Desconto", DecimalDoArquivo(it.fsDesconto));
    }
    NFApagaSeguintes(ini, "Item_Cupom", fsItensCupom.size(), 3, static_cast<size_t>(kMaxItensCupom));
  }
  // The lambdas give the position first, as NFGravaValores expects. Change given back is stored
  // here as an entry with a negative amount.
  NFGravaValores(ini, kNFPagamentos, fsPagamentosCupom,
                 [](const auto& p) { return std::pair(p.fsPosFPG, p.fsValorPago); });
  NFGravaValores(ini, kNFCNFs, fsCNFCupom, [](const auto& c) { return std::pair(c.fsPosCNF, c.fsValor); });
  NFGravaTabelaIndexada(ini, "Forma_Pagamento", fsFormasPagamento);
  NFGravaTabelaIndexada(ini, "Comprovante_nao_Fiscal", fsComprovantesNaoFiscais);
  for (size_t i = 0; i < fsAliquotas.size(); ++i) {
    const std::string s = NFSecao("Aliquota", i, 2);
    ini.WriteString(s, "Descricao", fsAliquotas[i].fsDescricao);
    ini.WriteString(s, "Aliquota", DecimalDoArquivo(fsAliquotas[i].fsAliquota));
    ini.WriteBool(s, "ISS", fsAliquotas[i].fsISS);
    ini.WriteString(s, "TotalDia", core::FloatToStr(fsAliquotas[i].fsTotalDia));
  }
  NFApagaSeguintes(ini, "Aliquota", fsAliquotas.size(), 2, maximo);

  // Written beside and renamed over the old file: a failure leaves the last save whole.
  ini.UpdateFile();
  // Set only after the update has gone through. If it throws, the old count remains and does not
  // claim items that were not saved.
  if (itens) fsItensCount = static_cast<int32_t>(fsItensCupom.size());
}

}  // namespace vx::fiscalprinter
