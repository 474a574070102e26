/*
 * Builds the block N lines from four records held by TPAF_N and parses such lines back into them.
 * A caller fills the records through the accessors, then calls the write methods in the order the
 * lines should appear. WriteRegistroN3 must run before WriteRegistroN9, because it raises the
 * count that N9 prints. The column positions in LerDadosArquivo mirror the field widths used by
 * the writers, so a change to one side needs the same change on the other.
 */
#include "fiscalprinter/files/paf_n.h"

#include <algorithm>
#include <filesystem>

#include "core/functions.h"
#include "core/settings/paths.h"
#include "fiscalprinter/files/zuzi_paf.h"
#include "validation/validador.h"
#include "platform/text_encoding.h"

namespace vx::fiscalprinter {

namespace {

// Cuts at whichever separator comes last, so both "C:\pdv\app.exe" and "/pdv/app.exe" give
// "app.exe".
std::string SemPasta(const std::string& arquivo) {
  const std::size_t barra = arquivo.find_last_of("/\\");
  return barra == std::string::npos ? arquivo : arquivo.substr(barra + 1);
}

// Positions are 1-based and count the file's single-byte characters.
std::string Campo(const std::string& linhaAnsi, std::size_t inicio, std::size_t fim) {
  // Both ends are inclusive: positions 3 to 16 take 14 bytes from offset 2. A line ending inside
  // the field gives the part it has.
  if (linhaAnsi.size() < inicio) return "";
  return core::Trim(platform::AnsiToUtf8(linhaAnsi.substr(inicio - 1, fim - inicio + 1)));
}

}  // namespace

std::shared_ptr<TRegistroN3> TRegistroN3List::New() {
  FItems.push_back(std::make_shared<TRegistroN3>());
  return FItems.back();
}

void TRegistroN3List::OrdenarPorNome() {
  std::stable_sort(FItems.begin(), FItems.end(), [](const auto& a, const auto& b) {
    // The key is the stored name with its folder, although the N3 line prints the name without it.
    return AnsiUpperCase(a->NOME_ARQUIVO) < AnsiUpperCase(b->NOME_ARQUIVO);
  });
}

TPAF_N::TPAF_N(TZUZiPAF* AOwner) : FOwner(AOwner) {
  if (!FOwner) throw platform::Exception("Dono de TPAF_N deve ser do tipo TZUZiPAF");
  LimpaRegistros();
}

// Swaps in new objects instead of emptying the old ones, so a shared_ptr copied earlier keeps the
// old data. This also puts N9's count back to zero.
void TPAF_N::LimpaRegistros() {
  FRegistroN1 = std::make_shared<TRegistroN1>();
  FRegistroN2 = std::make_shared<TRegistroN2>();
  FRegistroN3 = std::make_shared<TRegistroN3List>();
  FRegistroN9 = std::make_shared<TRegistroN9>();
}

void TPAF_N::WriteRegistroN1() {
  if (!FRegistroN1) return;
  const TRegistroN1& r = *FRegistroN1;
  Check(r.CNPJ.empty() || validation::ValidarCNPJ(r.CNPJ).empty(),
        "(N1) ESTABELECIMENTO: O CNPJ \"%s\" digitado é inválido!", {r.CNPJ});
  // Unlike the CNPJ, an empty IE still goes through the check. UF must come from the caller, as
  // the N1 line does not carry it.
  Check(validation::ValidarIE(r.IE, r.UF).empty(), "(N1) ESTABELECIMENTO: A Inscrição Estadual \"%s\" digitada é inválida!",
        {r.IE});
  // Widths 2+14+14+14+50 give 94 columns, the last position read back for N1.
  Add("N1" + LFill(r.CNPJ, 14) + RFill(AnsiUpperCase(r.IE), 14) + RFill(AnsiUpperCase(r.IM), 14) +
      RFill(AnsiUpperCase(TiraAcentos(r.RAZAOSOCIAL)), 50));
}

void TPAF_N::WriteRegistroN2() {
  if (!FRegistroN2) return;
  const TRegistroN2& r = *FRegistroN2;
  Add("N2" + RFill(AnsiUpperCase(r.LAUDO), 10) + RFill(AnsiUpperCase(TiraAcentos(r.NOME)), 50) +
      RFill(AnsiUpperCase(r.VERSAO), 10));
}

void TPAF_N::WriteRegistroN3() {
  if (!FRegistroN3) return;
  FRegistroN3->OrdenarPorNome();
  for (std::size_t i = 0; i < FRegistroN3->Count(); ++i) {
    TRegistroN3& r = *(*FRegistroN3)[i];
    if (core::Trim(r.MD5).empty()) {
      // A bare name is looked for under GetPathAtual; a name with any folder part is used as it
      // is.
      const std::string arquivo = r.NOME_ARQUIVO.find_first_of("/\\") == std::string::npos
                                      ? core::GetPathAtual() + "/" + r.NOME_ARQUIVO
                                      : r.NOME_ARQUIVO;
      try {
        // The digest is kept in the record, so a later write reuses it instead of reading the file
        // again.
        r.MD5 = FOwner->GetZUZiEAD()->MD5FromFile(arquivo);
      } catch (const std::exception&) {
        r.MD5.clear();  // the row is still listed, its digest left blank
      }
    }
    Add("N3" + RFill(AnsiUpperCase(SemPasta(r.NOME_ARQUIVO)), 50) + LFill(AnsiUpperCase(r.MD5), 32));
    if (FRegistroN9) ++FRegistroN9->TOT_REG;
  }
}

void TPAF_N::WriteRegistroN9() {
  if (!FRegistroN9) return;
  const std::string cnpj = FRegistroN1 ? FRegistroN1->CNPJ : "";
  const std::string ie = FRegistroN1 ? FRegistroN1->IE : "";
  Add("N9" + LFill(cnpj, 14) + RFill(AnsiUpperCase(ie), 14) + LFill(FRegistroN9->TOT_REG, 6));
}

void TPAF_N::LerDadosArquivo(const std::string& Path) {
  // With the error code, a path that cannot be examined counts as missing instead of raising a
  // filesystem exception.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(Path, ec))
    throw platform::Exception("Arquivo \"" + Path + "\" informado não existe.");
  TZUZiTXTClass leitor;
  leitor.SetNomeArquivo(Path);
  leitor.LoadFromFile();
  // N1 and N2 keep their old values unless the file has such a line.
  FRegistroN3->Clear();
  for (const std::string& linhaUtf8 : leitor.Conteudo()) {
    // Back to one byte per character, as an accented letter's two UTF-8 bytes would shift every
    // later column.
    const std::string linha = platform::Utf8ToAnsi(linhaUtf8);
    const std::string tipo = linha.substr(0, 2);
    if (tipo == "N1") {
      FRegistroN1->CNPJ = Campo(linha, 3, 16);
      FRegistroN1->IE = Campo(linha, 17, 30);
      FRegistroN1->IM = Campo(linha, 31, 44);
      FRegistroN1->RAZAOSOCIAL = Campo(linha, 45, 94);
    } else if (tipo == "N2") {
      FRegistroN2->LAUDO = Campo(linha, 3, 12);
      FRegistroN2->NOME = Campo(linha, 13, 62);
      FRegistroN2->VERSAO = Campo(linha, 63, 72);
    } else if (tipo == "N3") {
      auto r = FRegistroN3->New();
      r->NOME_ARQUIVO = Campo(linha, 3, 52);
      r->MD5 = Campo(linha, 53, 84);
    }
  }
}

}  // namespace vx::fiscalprinter
