/*
 * Answers two diagnostic commands as JSON objects: the version numbers, and a round trip that
 * checks one value of each kind against a fixed record and sends back what was read. The commands
 * report failure differently. Sobre raises, so the router answers an error, while TestaComunicacao
 * puts the failure in RETORNO of a normal answer. Its checks run in a fixed order and stop at the
 * first failure.
 */
#include "host/conexao_local_api_json.h"

#include "core/settings/format_settings.h"
#include "core/settings/log_writer.h"
#include "core/settings/mascara_log.h"
#include "platform/exception.h"

namespace vx::host {
namespace {

using core::TJSONUtil;
using core::TJSONValue;
using core::TJSONValuePtr;

constexpr int32_t kInteger = -999999999;
// Too large for 32 bits, so a reader that narrows the number is caught.
constexpr int64_t kInt64 = -99999999999999;
// Currency held as an integer of ten-thousandths: -999999999.9999 times 10000.
constexpr int64_t kCurrencyRaw = -9999999999999;  // -999999999.9999
// Day 25 cannot be a month, so swapping day and month cannot go unnoticed.
constexpr const char* kDataHora = "25/11/2015 07:59:59";
// NN stands for minutes, as MM is taken by the month.
constexpr const char* kFormatoDataHora = "DD/MM/YYYY HH:NN:SS";

[[noreturn]] void Falha(const std::string& mensagem) { throw platform::Exception(mensagem); }

// Reads one member of the test record: a failing read has its own message.
template <class F>
auto Le(const std::string& membro, F leitura) -> decltype(leitura()) {
  try {
    return leitura();
  } catch (const std::exception&) {
    // The reader's own message is dropped; the caller learns only which member failed.
    Falha("Erro ao ler parâmetro " + membro + ".");
  }
}

void Confere(bool igual, const std::string& membro) {
  if (!igual) Falha("Parâmetro " + membro + " incompatível.");
}

// The expected date read with the process's formats, read again only when they change.
double DataHoraEsperada() {
  // Each thread keeps its own copy, so no lock is needed. The starting generation is all ones, so
  // that the first call reads the date.
  thread_local std::uint64_t geracao = ~std::uint64_t{0};
  thread_local double valor = 0;
  if (const std::uint64_t atual = core::GeracaoProcessFormatSettings(); atual != geracao) {
    valor = core::StrToDateTime(kDataHora).Value;
    // Stored after the reading: if that throws, the old generation stays and the next call tries
    // again.
    geracao = atual;
  }
  return valor;
}

}  // namespace

TConexaoLocalAPIJson::TConexaoLocalAPIJson() : FConexaoLocalAPIImpl(std::make_shared<core::TConexaoLocalAPI>()) {}

TJSONValuePtr TConexaoLocalAPIJson::Sobre(const TJSONValue* /*pParametros*/) {
  try {
    auto sobre = FConexaoLocalAPIImpl->Sobre();
    TJSONValuePtr json = TJSONUtil::NewJSONObjet();
    TJSONUtil::Add(json.get(), "SistemaVersao", TJSONUtil::SetStr(sobre->SistemaVersao, false, false));
    TJSONUtil::Add(json.get(), "SistemaRelease", TJSONUtil::SetInt(sobre->SistemaRelease, false));
    TJSONUtil::Add(json.get(), "SistemaBuild", TJSONUtil::SetInt(sobre->SistemaBuild, false));
    TJSONUtil::Add(json.get(), "BancoVersao", TJSONUtil::SetInt(sobre->BancoVersao, false));
    TJSONUtil::Add(json.get(), "BancoRelease", TJSONUtil::SetInt(sobre->BancoRelease, false));
    return json;
  } catch (const std::exception& e) {
    throw platform::Exception(std::string("Erro ao carregar informações do sistema: ") + e.what());
  }
}

TJSONValuePtr TConexaoLocalAPIJson::TestaComunicacao(const TJSONValue* pParametros) {
  try {
    if (TJSONUtil::Vazio(pParametros)) {
      core::RegistraLog("Mensagem vazia.");
      // Caught at the end of this method, so an empty body is answered as "Erro testar
      // comunicação: Mensagem vazia."
      Falha("Mensagem vazia.");
    }
    // The body's texts are only measured past what the log keeps of them; the log keeps them
    // with their secrets masked.
    std::string comoTexto, comoJSON;
    size_t tamanhoTexto = 0, tamanhoJSON = 0;
    TJSONUtil::ToStringEToJSON(pParametros, core::InicioCorpoSeguro(), comoTexto, tamanhoTexto, comoJSON, tamanhoJSON);
    // A body without characters past ASCII has one form: it is masked once.
    const std::string textoLog = core::CorpoSeguroParaLog(comoTexto, tamanhoTexto);
    // The texts may be only beginnings, so the full sizes must match too: equal beginnings of 900
    // and 950 bytes are different forms.
    const bool mesmaForma = tamanhoJSON == tamanhoTexto && comoJSON == comoTexto;
    core::RegistraLogEntradas(
        {"TestaComunicacao pParametros.ToString=" + textoLog,
         "TestaComunicacao pParametros.ToJSON=" + (mesmaForma ? textoLog : core::CorpoSeguroParaLog(comoJSON, tamanhoJSON))});

    // The default 0 differs from the expected number, so falling back to it fails the check below.
    // The defaults of CURRENCY and BOOLEAN work the same way.
    const int32_t inteiro = Le("INTEGER", [&] { return TJSONUtil::GetInt(pParametros, "INTEGER", 0); });
    Confere(inteiro == kInteger, "INTEGER");
    const int64_t int64 = Le("INT64", [&] { return TJSONUtil::GetInt64(pParametros, "INT64", 0); });
    Confere(int64 == kInt64, "INT64");
    const platform::Currency moeda = Le("CURRENCY", [&] { return TJSONUtil::GetCurr(pParametros, "CURRENCY", {}); });
    // Comparing the raw integers keeps floating-point rounding out of the check.
    Confere(moeda.Raw() == kCurrencyRaw, "CURRENCY");
    const bool booleano = Le("BOOLEAN", [&] { return TJSONUtil::GetBool(pParametros, "BOOLEAN", false); });
    Confere(booleano, "BOOLEAN");
    const std::string texto = Le("STRING", [&] { return TJSONUtil::GetStr(pParametros, "STRING", ""); });
    // Built once for the process, on the first test that gets this far.
    static const std::string kValidos = TJSONUtil::GetCaracteresValidos();
    Confere(texto == kValidos, "STRING");
    const platform::TDateTime dataHora =
        Le("TDATETIME", [&] { return TJSONUtil::GetDateTime(pParametros, "TDATETIME", 0); });
    // Compared without tolerance, so a difference of one second fails.
    Confere(dataHora.Value == DataHoraEsperada(), "TDATETIME");

    TJSONValuePtr json = TJSONUtil::NewJSONObjet();
    TJSONUtil::Add(json.get(), "RETORNO", TJSONUtil::SetStr("Resultado válido.", false, false));
    // These are the values read from the body, not the constants, so the caller can compare its
    // own record with what arrived.
    TJSONUtil::Add(json.get(), "INTEGER", TJSONUtil::SetInt(inteiro, false));
    TJSONUtil::Add(json.get(), "INT64", TJSONUtil::SetInt64(int64, false));
    TJSONUtil::Add(json.get(), "CURRENCY", TJSONUtil::SetCurr(moeda, false));
    TJSONUtil::Add(json.get(), "BOOLEAN", TJSONUtil::SetBool(booleano));
    // The text read is already cleaned as SetStr would clean it (it is the valid set itself),
    // and cleaning a clean text changes nothing.
    TJSONUtil::Add(json.get(), "STRING", TJSONUtil::NewJSONString(texto));
    // The format is given explicitly, so the date goes back as 25/11/2015 07:59:59 whatever the
    // process's formats are.
    TJSONUtil::Add(json.get(), "TDATETIME", TJSONUtil::SetDateTime(dataHora, kFormatoDataHora, false));
    return json;
  } catch (const std::exception& e) {
    // A new object, so a failed test carries only RETORNO and none of the values read before the
    // failure.
    TJSONValuePtr json = TJSONUtil::NewJSONObjet();
    TJSONUtil::Add(json.get(), "RETORNO",
                   TJSONUtil::NewJSONString(std::string("Erro testar comunicação: ") + e.what()));
    return json;
  }
}

}  // namespace vx::host
