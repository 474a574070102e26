/*
 * Builds and reads partner and address records: composite keys are split into fields, JSON is
 * loaded through the Ler functions, and derived values such as documents, full name and validation
 * messages are computed on demand. Both records keep one document number plus a person type, and
 * that type decides whether the number is exposed as CNPJ or CPF. Addresses loaded from JSON are
 * flagged for storing as they join the partner's list, and GravarEnderecos later looks for that
 * flag. LerContribuinte depends on partner fields that must already be filled.
 */
#include "domain/parceiros.h"

#include <rapidjson/document.h>

#include "core/functions.h"
#include "enums/t_enum.h"
#include "platform/exception.h"

namespace vx::domain {

using enums::TEnum;

TParceiroChaveCheckout::TParceiroChaveCheckout(const std::string& pChave) {
  if (!pChave.empty()) throw platform::Exception("Não implementado TParceiroChaveCheckout.Create");
}

// --- address

TEndereco::TEndereco(const std::string& pChave) : TVexollObject(pChave) {
  // The key is fixed-width at the front: with "00112", FCodFil takes "001" and FNumEnd takes 12.
  FCodFil = Copia(pChave, 1, 3);
  FNumEnd = InteiroOuZero(Copia(pChave, 4, 99));
  FCodPai = 1058;
}

// Every type other than Fisica counts as a CNPJ holder, so exactly one of CNPJ and CPF can be
// non-empty. The number is returned as stored, without the trimming and padding that TParceiro
// applies.
std::string TEndereco::CNPJ() const { return FFlgTip != enums::TEnumTipoParceiro_Fisica ? FNumDoc : std::string(); }

std::string TEndereco::CPF() const { return FFlgTip == enums::TEnumTipoParceiro_Fisica ? FNumDoc : std::string(); }

int32_t TEndereco::TipoPessoaInt() const { return static_cast<int32_t>(FFlgTip); }

void TEndereco::SetTipoPessoaInt(int32_t Value) {
  // A value outside 0 to 5 is ignored and the previous type stays.
  if (Value >= 0 && Value <= 5) FFlgTip = static_cast<enums::TEnumTipoParceiro>(Value);
}

std::string TEnderecoHelper::MontaChave(const std::string& pCodfil, int32_t pNumend) {
  // The domain:: qualifier is required: unqualified, the name would resolve to this member, which
  // takes an integer as second argument.
  return domain::MontaChave(pCodfil, std::to_string(pNumend));
}

int32_t TEnderecoHelper::ExtraiNumendDaChave(const std::string& pChave) {
  return InteiroOuZero(ExtraiCodigoDaChave(pChave));
}

// The municipality code: a text must be an integer; a whole JSON number is taken as the
// code too, since the address's own writer puts it so (anything else reads 0).
void LerCodIbg(TEndereco& r, const TJSONValue* pJSON) {
  const TJSONValue* v = TJSONUtil::GetValue(pJSON, "CodIbg");
  int64_t codigo = 0;
  if (v && v->IsString()) {
    const std::string texto = TJSONUtil::GetStr(pJSON, "CodIbg");
    if (!texto.empty()) codigo = core::StrToInt64(texto);
  } else if (v && v->IsInt64()) {
    codigo = v->GetInt64();
  } else if (v && v->IsDouble()) {
    const double d = v->GetDouble();
    // Only a number without a fraction survives the round trip through int64_t: 3550308.0 gives
    // 3550308, while 3550308.5 leaves codigo at 0.
    if (d == static_cast<double>(static_cast<int64_t>(d))) codigo = static_cast<int64_t>(d);
  }
  // Runs on every path that gets here, so a missing key overwrites an earlier code with 0.
  r.SetCodIbg(codigo);
}

void LerLogradouro(TEndereco& r, const TJSONValue* pJSON) {
  std::string v = TJSONUtil::GetStr(pJSON, "Logradouro");
  // "Endereco" is the fallback when "Logradouro" is missing or blank. Trimming serves the test
  // only; the text is stored untrimmed.
  if (core::Trim(v).empty()) v = TJSONUtil::GetStr(pJSON, "Endereco");
  r.SetLogradouro(std::move(v));
}

void LerSiglaUF(TEndereco& r, const TJSONValue* pJSON) {
  std::string v = TJSONUtil::GetStr(pJSON, "SiglaUF");
  if (core::Trim(v).empty()) v = TJSONUtil::GetStr(pJSON, "UF");
  r.SetSiglaUF(std::move(v));
}

// --- partner

TParceiro::TParceiro() : TVexollObject("") {}

// Delegates to the default constructor, so the base class receives an empty key and pChave lives
// on only as its two parts.
TParceiro::TParceiro(const std::string& pChave) : TParceiro() {
  FFilCli = Copia(pChave, 1, 3);
  FCodCli = Copia(pChave, 4, 99);
}

std::string TParceiro::CNPJ() const {
  const std::string doc = core::Trim(FNumDoc);
  // The empty test must precede the padding, or a blank document would come out as fourteen zeros.
  if (FFlgTip == enums::TEnumTipoParceiro_Fisica || doc.empty()) return {};
  // Longer text is cut to 14 characters and shorter text is filled on the left: "191" becomes
  // "00000000000191".
  return core::LPad(PrimeirosCaracteres(doc, 14), '0', 14);
}

std::string TParceiro::CPF() const {
  const std::string doc = core::Trim(FNumDoc);
  if (FFlgTip != enums::TEnumTipoParceiro_Fisica || doc.empty()) return {};
  return core::LPad(PrimeirosCaracteres(doc, 11), '0', 11);
}

std::string TParceiro::NomeCompleto() const {
  const std::string fantasia = core::Trim(FUltNom);
  return fantasia.empty() ? FNomCli : FNomCli + " " + fantasia;
}

// Stores nothing itself: it answers whether at least one address is flagged, stopping at the
// first. A missing list and null entries count as not flagged.
bool TParceiro::GravarEnderecos() const {
  if (!FEnderecoList) return false;
  for (const auto& e : *FEnderecoList)
    if (e && e->Gravar()) return true;
  return false;
}

// Returns nullptr, not an empty list, when there is nothing to report, so callers must test the
// pointer before using it.
std::shared_ptr<core::TMensagemValidacaoList> TParceiro::Validar() const {
  auto lista = std::make_shared<core::TMensagemValidacaoList>();
  const std::string id = TIdentificacoes::GetIdentificacao(*this);
  if (FNomCli.empty()) lista->AddNew(core::tpErro, id, "Nome é obrigatório.");
  // A sale to a consumer skips both document rules; otherwise a Brazilian partner must have a
  // document and a foreign one must not.
  if (!FVendaAoConsumidor) {
    if (Brasil() && FNumDoc.empty()) lista->AddNew(core::tpErro, id, "CPF/CNPJ é obrigatório.");
    if (!Brasil() && !FNumDoc.empty())
      lista->AddNew(core::tpErro, id, "CPF/CNPJ não pode ser informado para cliente estrangeiro.");
  }
  const int32_t tipo = TEnum::TipoParceiroToInt(FFlgTip);
  if (tipo < 0 || tipo > 5) lista->AddNew(core::tpErro, id, "Tipo de pessoa inválido.");
  return lista->IsEmpty() ? nullptr : lista;
}

std::string TIdentificacoes::GetIdentificacao(const TParceiro& pParceiro) {
  return "Parceiro " + pParceiro.FilCli() + "/" + core::Trim(pParceiro.CodCli());
}

// Contribuinte as sent; otherwise a reseller is one, and so is a holder of a state
// registration that is not an exemption.
void LerContribuinte(TParceiro& r, const TJSONValue* pJSON) {
  // Presence decides, not value: an explicit false is kept even for a reseller.
  if (TJSONUtil::GetValue(pJSON, "Contribuinte")) {
    r.SetContribuinte(TJSONUtil::GetBool(pJSON, "Contribuinte"));
    return;
  }
  // Revenda, TipoDocumento and Documento2 must be set on r before this point, since the fallback
  // is worked out from them.
  const std::string ie = r.Documento2();
  r.SetContribuinte(r.Revenda() ||
                    (r.TipoDocumento() == "IE" && !ie.empty() && ie != "ISENTO" && ie != "ISENTA"));
}

// The addresses of "Enderecos", then the one of "Endereco", all to be stored.
void LerEnderecos(TParceiro& r, const TJSONValue* pJSON) {
  auto anexa = [&r](const TJSONValue* o) {
    // An entry that yields no address is skipped, so no null pointer is added here.
    if (std::shared_ptr<TEndereco> e = TEnderecoHelper::fromJSON(o)) {
      e->SetGravar(true);
      r.EnderecoList()->Add(std::move(e));
    }
  };
  const TJSONValue* lista = core::ListaExata(pJSON, "Enderecos");
  for (size_t i = 0; i < TJSONUtil::Count(lista); ++i) anexa(TJSONUtil::Item(lista, i));
  // Both forms may appear together: two items in "Enderecos" plus one "Endereco" object append up
  // to three addresses.
  if (const TJSONValue* o = core::ObjetoExato(pJSON, "Endereco")) anexa(o);
}

TJSONValuePtr GravaEnderecos(const TParceiro& r) {
  TJSONValuePtr a = TEnderecoHelper::ListToJSON(r.EnderecoList());
  // A null result is replaced by a new list, so the caller gets a JSON list even when there are no
  // addresses.
  return a ? std::move(a) : TJSONUtil::NewJSONObjetList();
}

// Each flag that is true adds its relation; rpCliente stays from construction.
void LerRelacoes(TParceiro& r, const TJSONValue* pJSON) {
  static const std::pair<const char*, enums::TEnumRelacaoParceiro> kRelacoes[] = {
      {"AdministradoraDeCartao", enums::rpCartoes},
      {"Fornecedor", enums::rpFornecedor},
      {"IndicadorVenda", enums::rpIndicadorVenda},
      {"Marca", enums::rpMarca},
      {"TecnicoInterno", enums::rpTecInterno},
      {"Motorista", enums::rpMotorista},
      {"Representante", enums::rpRepresentante},
      {"Transportador", enums::rpTransportador},
      {"ClienteTransportadora", enums::rpClienteTransportadora},
      {"TecnicoExterno", enums::rpTecExterno},
  };
  // Relations are only added: a false or absent flag does not remove one r already has.
  for (const auto& [nome, relacao] : kRelacoes)
    if (TJSONUtil::GetBool(pJSON, nome)) r.SetRelacaoParceiro(r.RelacaoParceiro().Mais(relacao));
}

}  // namespace vx::domain
