// The point-of-sale program's printed reports and the DAV at 48 columns: their lines, and
// the component printing them over the spy driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "espiao.h"
#include "fiscalprinter/files/paf_relatorios.h"
#include "platform/text.h"
#include "support/test_support.h"

namespace vx::fiscalprinter {
namespace {

using testing::Componente;

// Counts columns, not bytes, by taking one for each UTF-8 character: "ÇÃO" has 5 bytes and a width
// of 3.
size_t PafTesteLargura(const std::string& s) {
  // Continuation bytes have the form 10xxxxxx and are skipped. The mask gives the same result
  // whether char is signed or not.
  return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Every entry gets a newline, the last one too, so an empty entry shows as an extra "\n" in the
// expected texts.
std::string PafTesteJunta(const std::vector<std::string>& linhas) {
  std::string t;
  for (const auto& l : linhas) t += l + "\n";
  return t;
}

// Counts the lines that contain the text, not its occurrences: two in one line count as one. The
// match is case-sensitive.
size_t PafTesteConta(const std::vector<std::string>& linhas, const std::string& trecho) {
  return static_cast<size_t>(
      std::count_if(linhas.begin(), linhas.end(), [&](const std::string& l) { return l.find(trecho) != std::string::npos; }));
}

// A plain aggregate, so a test can write each payment as a braced row. A date of 0 stands for a
// payment without a date.
struct PafTestePagamento {
  const char* descricao;
  const char* tipo;
  double total;
  platform::TDateTime data;
};

// New adds the entry to the list and returns it to be filled, so the list keeps the order of the
// rows.
DUVIvUZEFormasPagamento PafTesteFormas(std::initializer_list<PafTestePagamento> itens) {
  DUVIvUZEFormasPagamento formas;
  for (const auto& i : itens) {
    auto f = formas.New();
    f->Descricao = i.descricao;
    f->TipoDoc = i.tipo;
    f->Total = i.total;
    f->Data = i.data;
  }
  return formas;
}

// Two consecutive days; tests pass the later one first where order matters.
const platform::TDateTime kPafDia1 = platform::EncodeDate(2025, 1, 2);
const platform::TDateTime kPafDia2 = platform::EncodeDate(2025, 1, 3);

// Two rows that differ only in letter case become one line: 10 + 5,5 = 15,50, shown in the day's
// block, its subtotal and the grand total.
TEST(RelatoriosPaf, MeiosDePagamentoSomamOMesmoDiaDescricaoETipo) {
  const auto linhas = LinhasRelMeiosPagamento(
      PafTesteFormas({{"DINHEIRO", "CF", 10, kPafDia1}, {"dinheiro", "cf", 5.5, kPafDia1}}), "", 0, 48);
  // Upper case, the ASCII letters only: which of the two descriptions names the merged line is free.
  std::vector<std::string> maiusculas;
  // Accented letters in lower case stay as they are, which is why the expected text has
  // "IDENTIFICAçãO" beside "ACUMULAÇÃO".
  for (const auto& l : linhas) maiusculas.push_back(platform::UpperAscii(l));
  // The columns fill the 48 positions with one space between them: 15, 19 and 12 in the day's
  // table, 27 and 20 in the totals.
  EXPECT_EQ(PafTesteJunta(maiusculas),
            "\n</LINHA_DUPLA>\n<CE>MEIOS DE PAGAMENTO</CE>\n</LINHA_DUPLA>\n\n"
            "\n<N>DATA DE ACUMULAÇÃO: 02/01/2025</N>\n"
            "IDENTIFICAçãO   TIPO                    VALOR R$\n"
            "--------------- ------------------- ------------\n"
            "DINHEIRO        CF                         15,50\n"
            "</LINHA_SIMPLES>\n"
            "SUB-TOTAL                                  15,50\n\n\n"
            "\n                  TOTAL GERAL                   \n\n"
            "IDENTIFICAçãO                           VALOR R$\n"
            "--------------------------- --------------------\n"
            "DINHEIRO                                   15,50\n"
            "</LINHA_SIMPLES>\n"
            "TOTAL                                      15,50\n\n");
  // Lines that open with a tag are left out, since the tag's characters would count as width. The
  // test for empty comes first because blank lines have no width to check.
  for (const auto& l : linhas)
    if (!l.empty() && l[0] != '<') {
      EXPECT_EQ(48u, PafTesteLargura(l)) << l;
    }
}

// Each row gives payments, the number of lines expected of each kind, and the texts that must
// appear.
TEST(RelatoriosPaf, MeiosDePagamentoPorTipoDataEIndice) {
  struct Caso {
    const char* nome;
    DUVIvUZEFormasPagamento formas;
    int32_t indice;
    // datas counts the column heading with "Tipo", printed once per dated block; the grand total's
    // heading has no "Tipo" and does not match.
    size_t cabecalhos, datas, subtotais;
    std::vector<std::string> presentes;
  };
  // In "dois tipos" the same name stays on two lines within the day, 10 and 20, but is one line of
  // 30 in the grand total. In "duas datas" each day has its own block and the total is 2 + 1 = 3.
  // "indice 1" shows that the title is printed only for index 0. In "sem data" the dateless block
  // adds a subtotal but no column heading, hence 1 and 2.
  const Caso casos[] = {
      {"dois tipos", PafTesteFormas({{"CARTAO", "CF", 10, kPafDia1}, {"CARTAO", "CNF", 20, kPafDia1}}), 0, 1, 1, 1,
       {"CARTAO          CF                         10,00", "CARTAO          CNF                        20,00",
        "CARTAO                                     30,00"}},
      {"duas datas", PafTesteFormas({{"CHEQUE", "CF", 1, kPafDia2}, {"CHEQUE", "CF", 2, kPafDia1}}), 0, 1, 2, 2,
       {"<n>DATA DE ACUMULAÇÃO: 02/01/2025</n>", "<n>DATA DE ACUMULAÇÃO: 03/01/2025</n>",
        "Sub-Total                                   2,00", "Sub-Total                                   1,00",
        "CHEQUE                                      3,00"}},
      {"indice 1", PafTesteFormas({{"CHEQUE", "CF", 1, kPafDia1}}), 1, 0, 1, 1, {}},
      // Dateless payments close with their own subtotal before the first date's block.
      {"sem data", PafTesteFormas({{"VALE", "CF", 4, 0}, {"VALE", "CF", 6, kPafDia1}}), 0, 1, 1, 2,
       {"Sub-Total                                   4,00", "Sub-Total                                   6,00"}},
  };
  for (const Caso& c : casos) {
    const auto linhas = LinhasRelMeiosPagamento(c.formas, "", c.indice, 48);
    EXPECT_EQ(c.cabecalhos, PafTesteConta(linhas, "<ce>MEIOS DE PAGAMENTO</ce>")) << c.nome;
    EXPECT_EQ(c.datas, PafTesteConta(linhas, "Identificação   Tipo")) << c.nome;
    EXPECT_EQ(c.subtotais, PafTesteConta(linhas, "Sub-Total")) << c.nome;
    EXPECT_EQ(1u, PafTesteConta(linhas, "TOTAL GERAL")) << c.nome;
    // Exactly one line may hold each text, so a payment printed twice fails as well as a missing
    // one.
    for (const auto& p : c.presentes) EXPECT_EQ(1u, PafTesteConta(linhas, p)) << c.nome << ": " << p;
  }
}

TEST(RelatoriosPaf, ParametrosIdentificacaoEDAVsA48Colunas) {
  // Only two options are switched on; the rest keep their defaults and supply the "N" answers.
  DUVIvUZEInfoPaf p;
  p.Nome = "VEXOLL";
  p.RealizaPreVenda = true;
  p.TrocoEmCartao = true;
  const auto linhas = LinhasRelParametrosConfiguracao(&p, 48);
  size_t flags = 0;
  for (const auto& l : linhas) {
    // Tagged lines may reach 80 because their tags count here. Reading l[0] is valid for an empty
    // line too, where it gives the zero terminator.
    EXPECT_LE(PafTesteLargura(l), l[0] == '<' ? 80u : 48u) << l;
    // An option's answer ends its line. Dots fill the gap so that the answer falls in the last
    // column, hence exactly 48 and not merely at most 48.
    if (l.size() > 3 && (l.ends_with(": S") || l.ends_with(": N"))) {
      ++flags;
      EXPECT_EQ(48u, PafTesteLargura(l)) << l;
    }
  }
  // The number of options in the report; adding or removing one changes it.
  EXPECT_EQ(29u, flags);
  // The text takes 41 columns, then 4 dots and ": S" make 48. The "º" is two bytes but one column.
  EXPECT_EQ(1u, PafTesteConta(linhas, "conforme definido no inciso II do art. 1º....: S"));
  EXPECT_EQ(1u, PafTesteConta(linhas, "ITEM 4: TROCO EM CARTÃO......................: S"));
  EXPECT_EQ(1u, PafTesteConta(linhas, "ITEM 2C: PARAIBA LEGAL.......................: N"));
  EXPECT_EQ(1u, PafTesteConta(linhas, "Nome Comercial.........: VEXOLL"));
  EXPECT_EQ(1u, PafTesteConta(linhas, "Todas as parametrizações relacionadas neste"));

  // A null pointer is refused with a message of its own, before any line is produced.
  EXPECT_EQ("IdentificacaoPaf não informado",
            test::ErrorOf<EZUZiECFErro>([] { LinhasRelIdentificacaoPafECF(nullptr, 0); }));
  EXPECT_EQ("Parâmetros de configuração do Paf-ECF não informados",
            test::ErrorOf<EZUZiECFErro>([] { LinhasRelParametrosConfiguracao(nullptr, 48); }));

  // An empty list still prints the title, the heading, both rules and a count of zero.
  DUVIvUZEDAVs vazia;
  EXPECT_EQ(PafTesteJunta(LinhasRelDAVEmitidos(vazia, "", 0, 48)),
            "\n</linha_dupla>\n<ce>DAV EMITIDOS</ce>\n</linha_dupla>\n\n"
            "NUMERO  TITULO  EMISSAO COO_DAV COO_CUP VL.TOTAL\n</linha_simples>\n</linha_simples>\n0 DAV listado(s)\n");
  DUVIvUZEDAVs davs;
  auto d = davs.New();
  d->Numero = "77";
  d->Titulo = "ORCAMENTO";
  d->COO_Dav = 12;
  d->COO_Cupom = 345;
  d->Valor = 1234.5;
  d->DtEmissao = kPafDia1;
  // Index 1 drops the title, and "LOJA" is centred with 22 spaces on each side. The COO numbers
  // are padded to six digits: 12 becomes 000012.
  EXPECT_EQ(PafTesteJunta(LinhasRelDAVEmitidos(davs, "LOJA", 1, 48)),
            "\n                      LOJA                      \n\n"
            "NUMERO  TITULO  EMISSAO COO_DAV COO_CUP VL.TOTAL\n</linha_simples>\n"
            "           77 ORCAMENTO                         \n"
            "02/01/2025 000012 000345 R$             1.234,50\n\n</linha_simples>\n1 DAV listado(s)\n");
}

TEST(RelatoriosPaf, DAVComItemCanceladoEVendedorLongo) {
  TZUZiDAVCabecalho c;
  // A date counts days, so 10:05 is 605 minutes out of 1440 added to it.
  c.AEmissao = platform::EncodeDate(2025, 3, 4) + (10 * 60 + 5) / 1440.0;
  c.ADescrDocumento = "ORCAMENTO";
  c.ANumero = "123";
  // Longer than the line: "Vendedor: " takes 10 columns, so 38 of the 50 letters are printed.
  c.AVendedor = std::string(50, 'V');
  c.ACNPJCPF = "12345678909";
  c.ANomeCliente = "CLIENTE";
  c.AEndereco = "RUA A";
  // Each item call writes its total here. Only t1 goes to the closing, since the second item is
  // cancelled.
  double t1 = 0, t2 = 0;
  std::vector<std::string> dav = LinhasDAVAbertura(c);
  // The first item gives 2 x 10,5 = 21,00. The second gives 1,5 x 4 - 0,5 = 5,50 and is still
  // printed, marked as cancelled. A whole quantity prints without decimals, a fractional one with
  // three.
  for (auto linhas : {LinhasDAVItem(1, "7891", "ARROZ", "UN", 2, 10.5, 0, 0, false, t1),
                      LinhasDAVItem(2, "7892", "FEIJAO", "KG", 1.5, 4, 0.5, 0, true, t2),
                      LinhasDAVFechamento(2, t1, "", 0, 0)})
    dav.insert(dav.end(), linhas.begin(), linhas.end());
  EXPECT_EQ(PafTesteJunta(dav),
            "</linha_simples>\n<ce>DOCUMENTO AUXILIAR DE VENDA</ce>\n</linha_simples>\n<ce>ORCAMENTO N.123</ce>\n"
            "</linha_simples>\n<ce>NÃO É DOCUMENTO FISCAL</ce>\n<ce>NÃO COMPROVA PAGAMENTO</ce>\n"
            "<ce>NÃO É VÁLIDO COMO RECIBO E COMO</ce>\n<ce>GARANTIA DE MERCADORIA</ce>\n</linha_simples>\n"
            "Emissao.: 04/03/2025 10:05\nVendedor: " + std::string(38, 'V') + "\n"
            "\nIDENTIFICACAO DO DESTINATÁRIO\n</linha_simples>\nCNPJ/CPF: 12345678909\nNome: CLIENTE\nEndereço: RUA A\n"
            "\n</linha_simples>\nCODIGO DESCRICAO QTD UN VL.UNIT VL.DESC VL.TOTAL\n</linha_simples>\n"
            "001 7891           ARROZ\n"
            "          2 UN R$      10,50R$       21,00\n"
            "002 7892           FEIJAO\n"
            "      1,500 KG R$       4,00R$        5,50 Cancelado\n"
            "desconto item 002: R$ 0,50\n"
            "</linha_simples>\n"
            "2 itens              Valor Total: R$       21,00\n"
            "\n\n</linha_dupla>\n<ce>É VEDADA A AUTENTICAÇÃO DESTE DOCUMENTO</ce>\n</linha_dupla>\n\n\n");
  // Entry 0 is the rule, so the total is entry 1. A single item takes the singular "item".
  EXPECT_EQ(LinhasDAVFechamento(1, 3, "", 0, 0)[1], "1 item               Valor Total: R$        3,00");
}

TEST(RelatoriosPaf, DadosDoProgramaEIdentificacao) {
  TZUZiAACECF ecf;
  // Five parts separated by "|". The third is an amount and comes back rounded to two decimals,
  // 1234,567 as 1234,57.
  ecf.SetLinhaDados("BE0913|7|1234,567|20250102030405|9");
  EXPECT_EQ("BE0913|7|1234,57|20250102030405|9", ecf.LinhaDados());
  ecf.SetLinhaDados("X|1|2");  // three parts change nothing
  EXPECT_EQ("BE0913", ecf.NumeroSerie);

  DUVIvUZEIdentificacaoPAF id;
  id.NumeroLaudo = "L1";
  id.DataLaudo = kPafDia1;
  // The punctuation is dropped and the digits are kept, while the IE only loses its outer spaces.
  id.Empresa.SetCNPJ("12.345.678/0001-90");
  id.Empresa.SetIE(" ISENTO ");
  id.Paf.SetVersao("  1.2.3.4.5.6.7  ");
  id.Paf.PrincipalExe.SetNome("/opt/vexoll/vexoll-wslocal");
  // Two characters too long: the report shows the first 32, in upper case.
  id.Paf.PrincipalExe.SetMD5("abcdef0123456789abcdef0123456789ff");
  id.OutrosArquivos.Add("/opt/vexoll/lib.so");
  id.ECFsAutorizados.New()->NumeroSerie = "BE0913";
  EXPECT_EQ("12345678000190", id.Empresa.CNPJ());
  EXPECT_EQ("ISENTO", id.Empresa.IE());
  // The two leading spaces use up two of the ten characters, which leaves "1.2.3.4.".
  EXPECT_EQ("1.2.3.4.", id.Paf.Versao());  // cut at 10, then trimmed
  const auto linhas = LinhasRelIdentificacaoPafECF(&id, 1);
  EXPECT_EQ(0u, PafTesteConta(linhas, "<ce>IDENTIFICACAO DO PAF-ECF</ce>"));
  // These are compared as whole lines, so "lib.so" proves that the folder was removed from the
  // file's path.
  for (const char* l : {"LAUDO NUMERO: <n>L1</n>", "EMISSÃO DO LAUDO: <n>02/01/2025</n>", "CNPJ........: 12345678000190",
                        "Versao......: 1.2.3.4.", "MD-5........: ABCDEF0123456789ABCDEF0123456789", "lib.so",
                        "BE0913"})
    EXPECT_EQ(1u, std::count(linhas.begin(), linhas.end(), std::string(l))) << l;

  DUVIvUZEDAVs davs;
  // Added out of order on purpose: the later date comes first, and on the earlier day "9" comes
  // before "10".
  for (auto [numero, dia, valor] : {std::tuple{"2", kPafDia2, 1.0}, std::tuple{"9", kPafDia1, 2.0},
                                    std::tuple{"10", kPafDia1, 3.5}}) {
    auto d = davs.New();
    d->Numero = numero;
    d->DtEmissao = dia;
    d->Valor = valor;
  }
  // The date decides first and then the number, so the result is "10", "9", "2".
  davs.Ordenar();
  EXPECT_EQ("10", davs[0]->Numero);  // compared as text
  EXPECT_EQ("2", davs[2]->Numero);
  EXPECT_DOUBLE_EQ(6.5, davs.ValorTotalAcumulado());
}

using DAVNoComponente = Componente;

TEST_F(DAVNoComponente, ItensSoDentroDoRelatorioECanceladoForaDoTotal) {
  Ativo();
  // No DAV is open yet, so the item is refused and must not be counted.
  EXPECT_EQ("Efetue a abertura do DAV antes de continuar.",
            test::ErrorOf<EZUZiECFErro>([&] { ecf->DAV_RegistrarItem("1", "A", "UN", 1, 1, 0, 0, false); }));
  EXPECT_EQ(0, ecf->DAVItemCount());

  TZUZiDAVCabecalho c;
  c.ANumero = "9";
  ecf->DAV_Abrir(c, 4);
  // The spy does not change state by itself, so the test plays the printer's part and reports that
  // a report is open before registering items.
  espiao->estado = estRelatorio;
  ecf->DAV_RegistrarItem("1", "A", "UN", 2, 3, 0, 0, false);
  ecf->DAV_RegistrarItem("2", "B", "UN", 1, 100, 0, 0, true);
  EXPECT_EQ(2, ecf->DAVItemCount());
  // 2 x 3 = 6; the cancelled item of 100 is counted as an item but adds nothing to the total.
  EXPECT_DOUBLE_EQ(6, ecf->DAVTotal());
  ecf->DAV_Fechar("", 0, 0);
  // Closing resets the count for the next DAV.
  EXPECT_EQ(0, ecf->DAVItemCount());
  std::vector<std::string> ordem;
  // State readings are left out so that the test does not depend on how often the component checks
  // the printer. Each remaining line is cut at its first space, which leaves the operation's name.
  for (const auto& chamada : espiao->chamadas)
    if (chamada != "GetEstado") ordem.push_back(chamada.substr(0, chamada.find(' ')));
  // The four line calls correspond to the opening, the two items and the closing.
  EXPECT_EQ(ordem, (std::vector<std::string>{"AbreRelatorioGerencial", "LinhaRelatorioGerencial",
                                             "LinhaRelatorioGerencial", "LinhaRelatorioGerencial",
                                             "LinhaRelatorioGerencial", "FechaRelatorio"}));
  EXPECT_NE(std::find(espiao->chamadas.begin(), espiao->chamadas.end(), "AbreRelatorioGerencial 4"),
            espiao->chamadas.end());

  // A report prints whole in the index given.
  espiao->chamadas.clear();
  ecf->PafMF_RelMeiosPagamento(PafTesteFormas({{"DINHEIRO", "CF", 1, kPafDia1}}), "", 3);
  EXPECT_NE(std::find(espiao->chamadas.begin(), espiao->chamadas.end(), "AbreRelatorioGerencial 3"),
            espiao->chamadas.end());
}

}  // namespace
}  // namespace vx::fiscalprinter
