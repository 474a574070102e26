/*
 * Loads the cheque layout of each bank from an ini file, or from built-in rows when there is none,
 * and finds the one for a bank. Both sources give text lines that LeLinhaFormato turns into rows
 * of fsLinhas. AchaModeloBanco loads the table on first use, while SetArquivoBemaFiINI loads it at
 * once. A failed load throws only after substitute rows are in place, so the table can still be
 * searched afterwards.
 */
#include "devices/cheque/chq_modelos_banco.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/functions.h"
#include "core/settings/paths.h"
#include "devices/cheque/chq_tabelas.h"
#include "platform/exception.h"
#include "platform/text.h"

namespace vx::devices {

namespace {

bool ArquivoLayoutExiste(const std::string& pArquivo) {
  // With an error code the check answers false for an unreadable path instead of throwing.
  std::error_code erro;
  return !pArquivo.empty() && std::filesystem::is_regular_file(pArquivo, erro);
}

// The lines of the "Formato" section, in file order.
std::vector<std::string> LinhasSecaoFormato(const std::string& pArquivo) {
  std::ifstream in(pArquivo, std::ios::binary);
  std::vector<std::string> linhas;
  std::string linha;
  bool naSecao = false;
  while (std::getline(in, linha)) {
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    const std::string limpa = platform::Trim(linha);
    if (!limpa.empty() && limpa.front() == '[') {
      const auto fim = limpa.find(']');
      // Any other section header, or one without "]", ends the section. If "Formato" comes twice,
      // the lines of both are taken.
      naSecao = fim != std::string::npos && platform::SameText(platform::Trim(limpa.substr(1, fim - 1)), "Formato");
      continue;
    }
    if (naSecao && !limpa.empty()) linhas.push_back(linha);
  }
  return linhas;
}

std::vector<std::string> LinhasPadraoFormato() {
  std::vector<std::string> linhas;
  for (const TLinhaBancoCHQ& l : kBancosCHQ) linhas.push_back(std::string(l.Banco) + "=" + l.Valor);
  return linhas;
}

// "banco=13 numbers"; none when the line is not of that form.
std::optional<TZUZiCHQModeloBanco> LeLinhaFormato(std::string pLinha) {
  // "|" is accepted as a separator too, so it is turned into a comma before the count.
  std::replace(pLinha.begin(), pLinha.end(), '|', ',');
  // Twelve commas make thirteen numbers. Comments and other lines without this exact shape are
  // skipped rather than reported.
  if (std::count(pLinha.begin(), pLinha.end(), '=') != 1 || std::count(pLinha.begin(), pLinha.end(), ',') != 12)
    return std::nullopt;
  const auto igual = pLinha.find('=');
  std::string valor = platform::Trim(pLinha.substr(igual + 1));
  // The last number ends at the first blank.
  const auto branco = valor.find_first_of(" \t", valor.rfind(',') + 1);
  // A remark after the numbers is cut off: "...,10 ; text" keeps "10".
  if (branco != std::string::npos) valor.resize(branco);
  int32_t n[13];
  std::stringstream partes(valor);
  std::string parte;
  for (int32_t& v : n) {
    std::getline(partes, parte, ',');
    if (!core::TryStrToInt(platform::Trim(parte), v)) return std::nullopt;
  }
  TZUZiCHQModeloBanco r;
  r.fsBanco = platform::Trim(pLinha.substr(0, igual));
  // The order is fixed by the file: eight columns first, then five lines. City, day, month and
  // year share the last line number.
  r.fsColunaValor = n[0];
  r.fsColunaExtenso1 = n[1];
  r.fsColunaExtenso2 = n[2];
  r.fsColunaFavorecido = n[3];
  r.fsColunaLocal = n[4];
  r.fsColunaDia = n[5];
  r.fsColunaMes = n[6];
  r.fsColunaAno = n[7];
  r.fsLinhaValor = n[8];
  r.fsLinhaExtenso1 = n[9];
  r.fsLinhaExtenso2 = n[10];
  r.fsLinhaFavorecido = n[11];
  r.fsLinhaLocal = n[12];
  return r;
}

}  // namespace

void TZUZiCHQModelos::Insert(std::size_t pIndice, const TZUZiCHQModeloBanco& pLinha) {
  // An index past the end appends the row.
  fsLinhas.insert(fsLinhas.begin() + static_cast<std::ptrdiff_t>(std::min(pIndice, fsLinhas.size())), pLinha);
}

void TZUZiCHQModelos::CarregaBemaFiINI() {
  std::string mensagem;
  if (!fsArquivoBemaFiINI.empty() && !ArquivoLayoutExiste(fsArquivoBemaFiINI)) {
    mensagem = "Arquivo não encontrado.";
    // The missing file is forgotten, so the load goes on with the default file or the built-in
    // rows, and the error is thrown at the end.
    fsArquivoBemaFiINI.clear();
  }
  const std::string arquivo =
      fsArquivoBemaFiINI.empty() ? core::GetPathAtual() + "/BemaFi32.ini" : fsArquivoBemaFiINI;
  fsLinhas.clear();
  const bool existe = ArquivoLayoutExiste(arquivo);
  for (const std::string& linha : existe ? LinhasSecaoFormato(arquivo) : LinhasPadraoFormato())
    if (auto r = LeLinhaFormato(linha)) fsLinhas.push_back(std::move(*r));

  // Only a file that exists but gives no row counts as badly formed; a missing default file
  // quietly means the built-in rows.
  if (fsLinhas.empty() && existe) {
    mensagem = "Formatação do arquivo não está correta \r\nUse o mesmo formato do arquivo BemaFI32.INI da Bematech ";
    if (!fsArquivoBemaFiINI.empty()) {
      // With the name cleared, the call below reads the default file, so it recurses only once.
      fsArquivoBemaFiINI.clear();
      try {
        CarregaBemaFiINI();
      } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): this load's own error is the one told
      }
    }
    // The default file was the one that failed: the built-in rows stand in, so that the
    // table stays usable.
    if (fsLinhas.empty())
      for (const std::string& linha : LinhasPadraoFormato())
        if (auto r = LeLinhaFormato(linha)) fsLinhas.push_back(std::move(*r));
  }
  if (!mensagem.empty())
    throw platform::Exception("Erro lendo arquivo: " + arquivo + "\r\n" + mensagem +
                              "\r\n(Valores padrões serão utilizados.)");
}

void TZUZiCHQModelos::SetArquivoBemaFiINI(const std::string& pArquivo) {
  if (pArquivo == fsArquivoBemaFiINI) return;
  if (!ArquivoLayoutExiste(pArquivo)) throw platform::Exception("Arquivo " + pArquivo + " não encontrado.");
  // Kept because a failed load clears the name; the handler puts it back before passing the error
  // on.
  const std::string anterior = fsArquivoBemaFiINI;
  fsArquivoBemaFiINI = pArquivo;
  try {
    CarregaBemaFiINI();
  } catch (const std::exception&) {
    fsArquivoBemaFiINI = anterior;
    throw;
  }
}

std::optional<TZUZiCHQModeloBanco> TZUZiCHQModelos::AchaModeloBanco(const std::string& pBanco) {
  if (fsLinhas.empty()) CarregaBemaFiINI();
  std::string banco = std::to_string(core::StrToInt(pBanco));
  // Brings the number to the table's form: "1" and "0001" both become "001".
  if (banco.size() < 3) banco.insert(0, 3 - banco.size(), '0');
  for (const TZUZiCHQModeloBanco& r : fsLinhas)
    if (r.fsBanco == banco) return r;
  // A bank without its own row uses the general row "000". The test stops the search from calling
  // itself again when that row is missing too.
  if (banco != "000") return AchaModeloBanco("000");
  return std::nullopt;
}

}  // namespace vx::devices
