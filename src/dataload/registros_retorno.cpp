/*
 * Converts three kinds of record between JSON values and shared objects. Each fromJSON gives a
 * null pointer for anything but a JSON object, so the list readers can drop bad items simply by
 * testing the result. An answer's reader hands its nested file object to TArquivoHelper, and the
 * writers nest the same way. The helpers keep no state, so calls may come in any order. "Chave" is
 * read but not written back, so a record that goes out and returns loses it.
 */
#include "dataload/registros_retorno.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "core/functions.h"
#include "core/temp_file.h"
#include "core/zip_files.h"
#include "dataload/resposta_carga.h"

namespace vx::dataload {

namespace {

using core::TJSONUtil;

// A Base64 text as it came: the cleaning of GetStr would only cost time on megabytes of it.
std::string TextoBrutoRegistroRetorno(const core::TJSONValue* pJSONObj, const std::string& pNome) {
  // Anything but a JSON string counts as no text, so a number under "Base64" reads the same as a
  // missing member.
  const core::TJSONValue* valor = TJSONUtil::GetValue(pJSONObj, pNome);
  return TJSONUtil::IsString(valor) ? TJSONUtil::ValueText(valor) : std::string();
}

bool ObjetoRegistroRetorno(const core::TJSONValue* pJSONObj) { return TJSONUtil::IsObject(pJSONObj); }

}  // namespace

// The reply's stored flag is asked first; the Trim, which has to go through the local text, runs
// only when there is no reply or its text is blank.
bool TArquivo::TemBase64() const { return (Resposta && Resposta->TemBase64()) || !core::Trim(Base64).empty(); }

std::shared_ptr<TArquivo> TArquivoHelper::fromJSON(const core::TJSONValue* pJSONObj) {
  if (!ObjetoRegistroRetorno(pJSONObj)) return nullptr;
  auto arquivo = std::make_shared<TArquivo>();
  arquivo->SetChave(TJSONUtil::GetStr(pJSONObj, "Chave"));
  arquivo->Nome = TJSONUtil::GetStr(pJSONObj, "Nome");
  arquivo->MD5 = TJSONUtil::GetStr(pJSONObj, "MD5");
  arquivo->Base64 = TextoBrutoRegistroRetorno(pJSONObj, "Base64");
  return arquivo;
}

std::shared_ptr<core::TVexollList<TArquivo>> TArquivoHelper::ListaFromJSON(const core::TJSONValue* pJSONObj,
                                                                             const std::string& pNomeArray) {
  const core::TJSONValue* array = ObjetoRegistroRetorno(pJSONObj) ? TJSONUtil::GetValue(pJSONObj, pNomeArray) : nullptr;
  // A null list means the member is missing or is no array, while an empty array gives an empty
  // list. Callers must test the pointer before walking it.
  if (!TJSONUtil::IsArray(array)) return nullptr;
  auto lista = std::make_shared<core::TVexollList<TArquivo>>();
  // Items that are not objects are skipped, so [object, null, object] gives two records and a list
  // position need not match the array index.
  for (size_t i = 0; i < TJSONUtil::Count(array); ++i)
    if (auto arquivo = fromJSON(TJSONUtil::Item(array, i))) lista->Add(std::move(arquivo));
  return lista;
}

core::TJSONValuePtr TArquivoHelper::toJSON(const std::shared_ptr<TArquivo>& pArquivo) {
  if (!pArquivo) return TJSONUtil::SetNull();
  auto json = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(json.get(), "Nome", TJSONUtil::NewJSONString(pArquivo->Nome));
  // A blank digest or text is left out rather than written empty; fromJSON reads the absent member
  // back as an empty string.
  if (!core::Trim(pArquivo->MD5).empty()) TJSONUtil::Add(json.get(), "MD5", TJSONUtil::NewJSONString(pArquivo->MD5));
  if (!core::Trim(pArquivo->Base64).empty())
    TJSONUtil::Add(json.get(), "Base64", TJSONUtil::NewJSONString(pArquivo->Base64));
  return json;
}

std::shared_ptr<TArquivo> TArquivoHelper::NewArquivo(const std::string& pArquivo, bool pCompactado) {
  auto arquivo = std::make_shared<TArquivo>();
  const std::string nome = std::filesystem::path(pArquivo).filename().string();
  // Only the last part of the path is kept: "/tmp/dados.txt" is named "dados.txt", or "dados.zip"
  // when compacted. The name and the content must follow the same flag. MD5 stays empty, so toJSON
  // omits it.
  arquivo->Nome = pCompactado ? core::ChangeFileExt(nome, ".zip") : nome;
  arquivo->Base64 = core::GetBase64File(pArquivo, pCompactado);
  return arquivo;
}

std::shared_ptr<TDadosRetornoRetaguarda> TDadosConsultaRetaguardaHelper::fromJSON(const core::TJSONValue* pJSONObj) {
  if (!ObjetoRegistroRetorno(pJSONObj)) return nullptr;
  auto dados = std::make_shared<TDadosRetornoRetaguarda>();
  dados->SetChave(TJSONUtil::GetStr(pJSONObj, "Chave"));
  // A count is a whole number from 0 up, as a number or a text of digits; anything else
  // cannot tell whether the file holds every row.
  const core::TJSONValue* quantidade = TJSONUtil::GetValue(pJSONObj, "QtdeRegistros");
  // Called only on the failure paths below that have a value to show, never for a missing or null
  // one.
  const auto texto = [&] { return TJSONUtil::ToString(quantidade); };
  int64_t lida = 0;
  if (!quantidade || quantidade->IsNull()) {
    dados->QtdeRegistrosFalha = "ausente";
  } else if (quantidade->IsInt64()) {
    lida = quantidade->GetInt64();
  } else if (const std::string_view digitos =
                 quantidade->IsString() ? std::string_view(quantidade->GetString(), quantidade->GetStringLength())
                                        : std::string_view();
             !digitos.empty() && digitos.size() <= 10 &&
             std::all_of(digitos.begin(), digitos.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    // The limit of ten digits keeps stoll from overflowing: "9999999999" still fits 64 bits and is
    // then refused by the range check. "0000000012" gives 12, but a sign, a blank, a point or an
    // eleventh digit sends the text to the last branch.
    lida = std::stoll(std::string(digitos));
  } else {
    dados->QtdeRegistrosFalha = "não é um número inteiro (" + texto() + ")";
  }
  // Runs only when the value could be read. -1 is reported as "negativa" and 2147483648 as "fora
  // do limite", while 2147483647 is accepted. On failure the count stays 0, so a reader must look
  // at QtdeRegistrosFalha to tell a true zero from an unusable count.
  if (dados->QtdeRegistrosFalha.empty()) {
    if (lida < 0) dados->QtdeRegistrosFalha = "negativa (" + texto() + ")";
    else if (lida > INT32_MAX) dados->QtdeRegistrosFalha = "fora do limite (" + texto() + ")";
    else dados->QtdeRegistros = static_cast<int32_t>(lida);
  }
  // The file is read even when the count failed, leaving the caller to decide what a file without
  // a usable count is worth.
  dados->Arquivo = TArquivoHelper::fromJSON(TJSONUtil::GetObj(pJSONObj, "Arquivo"));
  return dados;
}

core::TJSONValuePtr TDadosConsultaRetaguardaHelper::toJSON(const std::shared_ptr<TDadosRetornoRetaguarda>& pDados) {
  if (!pDados) return TJSONUtil::SetNull();
  auto json = TJSONUtil::NewJSONObjet();
  // Only the number goes out: a record whose count failed is written with 0 and without its
  // reason.
  TJSONUtil::Add(json.get(), "QtdeRegistros", TJSONUtil::SetInt(pDados->QtdeRegistros));
  TJSONUtil::Add(json.get(), "Arquivo", TArquivoHelper::toJSON(pDados->Arquivo));
  return json;
}

std::shared_ptr<TDadosRetornoRetaguarda> TDadosConsultaRetaguardaHelper::MontaRetorno(const std::string& pArquivo,
                                                                                      int32_t pQtdeRegistros) {
  auto dados = std::make_shared<TDadosRetornoRetaguarda>();
  // The count is taken from the caller as given; the file is not opened to compare it.
  dados->QtdeRegistros = pQtdeRegistros;
  dados->Arquivo = TArquivoHelper::NewArquivo(pArquivo, false);
  return dados;
}

std::shared_ptr<TRetornoTituloBancarioNossoNumero> TRetornoTituloBancarioNossoNumeroHelper::fromJSON(
    const core::TJSONValue* pJSONObj) {
  if (!ObjetoRegistroRetorno(pJSONObj)) return nullptr;
  auto retorno = std::make_shared<TRetornoTituloBancarioNossoNumero>();
  retorno->SetChave(TJSONUtil::GetStr(pJSONObj, "Chave"));
  retorno->NossoNumero = TJSONUtil::GetStr(pJSONObj, "NossoNumero");
  retorno->NossoNumeroFormatado = TJSONUtil::GetStr(pJSONObj, "NossoNumeroFormatado");
  return retorno;
}

std::shared_ptr<core::TVexollList<TRetornoTituloBancarioNossoNumero>>
TRetornoTituloBancarioNossoNumeroHelper::ListaFromJSONArray(const core::TJSONValue* pJSONArray) {
  auto lista = std::make_shared<core::TVexollList<TRetornoTituloBancarioNossoNumero>>();
  // Elements that are not objects are dropped and the order of the others is kept. The result is
  // never null, unlike that of ListaFromJSON, which tells a missing array from an empty one.
  for (size_t i = 0; i < TJSONUtil::Count(pJSONArray); ++i)
    if (auto retorno = fromJSON(TJSONUtil::Item(pJSONArray, i))) lista->Add(std::move(retorno));
  return lista;
}

std::shared_ptr<core::TVexollList<TRetornoTituloBancarioNossoNumero>>
TRetornoTituloBancarioNossoNumeroHelper::ListaFromJSON(const core::TJSONValue* pJSONObj,
                                                       const std::string& pNomeLista) {
  const core::TJSONValue* array = ObjetoRegistroRetorno(pJSONObj) ? TJSONUtil::GetValue(pJSONObj, pNomeLista) : nullptr;
  return TJSONUtil::IsArray(array) ? ListaFromJSONArray(array) : nullptr;
}

core::TJSONValuePtr TRetornoTituloBancarioNossoNumeroHelper::toJSON(
    const std::shared_ptr<TRetornoTituloBancarioNossoNumero>& pRetorno) {
  if (!pRetorno) return TJSONUtil::SetNull();
  auto json = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(json.get(), "NossoNumero", TJSONUtil::NewJSONString(pRetorno->NossoNumero));
  TJSONUtil::Add(json.get(), "NossoNumeroFormatado", TJSONUtil::NewJSONString(pRetorno->NossoNumeroFormatado));
  return json;
}

core::TJSONValuePtr TRetornoTituloBancarioNossoNumeroHelper::ListaToJSON(
    const core::TVexollList<TRetornoTituloBancarioNossoNumero>& pLista) {
  auto array = TJSONUtil::NewJSONObjetList();
  // A null entry is written as a JSON null, so the array has as many elements as the list, though
  // reading it back would skip them.
  for (const auto& item : pLista) TJSONUtil::Add(array.get(), toJSON(item));
  return array;
}

}  // namespace vx::dataload
