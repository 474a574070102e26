// generated from tools/gen/nfe_vocab data (dfe_codigos.json, nfe_codigos.json, eventos.json); edit the data and run tools/gen/nfe_vocab/generate.py, not this file
#pragma once
// Every code table of the fiscal documents seen through plain integers (ordinals), for
// the tests that walk them all.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "invoice/vocab/dfe_codigos.h"
#include "invoice/vocab/nfe_codigos.h"
#include "invoice/vocab/eventos.h"

namespace vx::invoice::catalogo_vocab {

// One code table with its conversions reduced to int and text, so that a single loop can test
// enumerations of different types. The function members may be empty, and calling an empty
// std::function throws std::bad_function_call, so a walker must test each one before using it.
struct TabelaVocab {
  // Also serves to tell apart tables that share an enumeration, since tipo alone is not unique:
  // TdfeCSTIcms appears in four tables.
  std::string_view nome;       // the table's first function
  std::string_view tipo;       // its enumeration
  // Not the number of pairs. TdfeCSTIcms has 33 enumerators but 25 pairs in CSTICMSToStr, while
  // TdfeCRT has 4 enumerators and 5 pairs. Some tables also hold the ordinal 255, which lies
  // beyond this count.
  int enumeradores;            // how many enumerators the enumeration has
  // Not a one-to-one map: an ordinal may occur twice (RegTribToStr), a code may serve several
  // ordinals (CSOSNToStrTagPos), and ordinals may be left out (SchemaEventoToStr). A round-trip
  // test has to allow for all three. The views point at string literals, so copies of a table stay
  // valid.
  std::vector<std::pair<int, std::string_view>> pares;  // (ordinal, code) in table order
  std::function<std::string(int)> paraTexto;            // empty when the table has no such function
  // Reads a code and returns its ordinal; the flag is passed by reference for the wrapped function
  // to report through. Empty for tables that can only be written and for those that use estrito.
  std::function<int(bool&, std::string_view)> deTexto;
  // The reading form without a flag, for functions that take nothing but the text. Four tables set
  // it (TtpGuiaToStr, indMultaJurosToStr, tpCompraGovToStr and indPerecimentoToStr), and in those
  // deTexto is empty.
  std::function<int(std::string_view)> estrito;
};

// Builds the whole list anew on each call and returns it by value, so a caller owns its copy and
// may change it. The lambdas capture nothing; they cast between int and the enumeration and call
// the real conversion. The cast checks no range, so the ordinals passed in should come from the
// pairs or lie below enumeradores.
inline std::vector<TabelaVocab> TabelasVocab() {
  std::vector<TabelaVocab> tabelas;
  // Ordinal and code are the same digit here, so this table would not reveal a function that wrote
  // the bare ordinal. The shifted tables, such as the next one, do.
  tabelas.push_back({"TpImpToStr", "TdfeTipoImpressao", 6,
                     {{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}},
                     [](int v) { return TpImpToStr(static_cast<TdfeTipoImpressao>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToTpImp(ok, s)); },
                     nullptr});
  // The code is the ordinal plus one: ordinal 0 is "1" and ordinal 8 is "9". Casting the digit
  // straight to the enumeration would land one place too far.
  tabelas.push_back({"TpEmisToStr", "TdfeTipoEmissao", 9,
                     {{0, "1"}, {1, "2"}, {2, "3"}, {3, "4"}, {4, "5"}, {5, "6"}, {6, "7"}, {7, "8"}, {8, "9"}},
                     [](int v) { return TpEmisToStr(static_cast<TdfeTipoEmissao>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToTpEmis(ok, s)); },
                     nullptr});
  // Shifted by one as well: ordinal 0 is "1" and ordinal 1 is "2", so "0" is not a code of this
  // table.
  tabelas.push_back({"TpAmbToStr", "TdfeTipoAmbiente", 2,
                     {{0, "1"}, {1, "2"}},
                     [](int v) { return TpAmbToStr(static_cast<TdfeTipoAmbiente>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToTpAmb(ok, s)); },
                     nullptr});
  tabelas.push_back({"procEmiToStr", "TdfeProcessoEmissao", 4,
                     {{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}},
                     [](int v) { return procEmiToStr(static_cast<TdfeProcessoEmissao>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToprocEmi(ok, s)); },
                     nullptr});
  tabelas.push_back({"tpNFToStr", "TdfeTipoNFe", 2,
                     {{0, "0"}, {1, "1"}},
                     [](int v) { return tpNFToStr(static_cast<TdfeTipoNFe>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToTpNF(ok, s)); },
                     nullptr});
  // The last code breaks the run: ordinals 0 and 1 are "1" and "2", but ordinal 2 is "9". Neither
  // the ordinal nor the ordinal plus one can stand in for the table.
  tabelas.push_back({"indIEDestToStr", "TdfeindIEDest", 3,
                     {{0, "1"}, {1, "2"}, {2, "9"}},
                     [](int v) { return indIEDestToStr(static_cast<TdfeindIEDest>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToindIEDest(ok, s)); },
                     nullptr});
  tabelas.push_back({"indIncentivoToStr", "TdfeindIncentivo", 2,
                     {{0, "1"}, {1, "2"}},
                     [](int v) { return indIncentivoToStr(static_cast<TdfeindIncentivo>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToindIncentivo(ok, s)); },
                     nullptr});
  // The empty text is a code of its own, at ordinal 0, which leaves the other ordinals equal to
  // their digits. A test must not skip the pair because its text is empty.
  tabelas.push_back({"tpIntegraToStr", "TtpIntegra", 3,
                     {{0, ""}, {1, "1"}, {2, "2"}},
                     [](int v) { return tpIntegraToStr(static_cast<TtpIntegra>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrTotpIntegra(ok, s)); },
                     nullptr});
  // Inverted: ordinal 0 is "1" and ordinal 1 is "0". Treating the enumeration as a number or a
  // bool would swap the two answers.
  tabelas.push_back({"TIndicadorToStr", "TIndicador", 2,
                     {{0, "1"}, {1, "0"}},
                     [](int v) { return TIndicadorToStr(static_cast<TIndicador>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToTIndicador(ok, s)); },
                     nullptr});
  // Adds an empty code in front of the two of TIndicador, which moves them: "1" is ordinal 1 here
  // but 0 there, and "0" is ordinal 2 here but 1 there. Ordinals must not be carried from one
  // enumeration to the other.
  tabelas.push_back({"TIndicadorExToStr", "TIndicadorEx", 3,
                     {{0, ""}, {1, "1"}, {2, "0"}},
                     [](int v) { return TIndicadorExToStr(static_cast<TIndicadorEx>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToTIndicadorEx(ok, s)); },
                     nullptr});
  // Digits equal ordinals from 0 to 9, and the empty code comes last, at ordinal 10. The position
  // of the empty code varies between tables, so ordinal 0 cannot be taken to mean "not given":
  // here it is the code "0".
  tabelas.push_back({"OrigToStr", "TdfeOrigemMercadoria", 11,
                     {{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}, {7, "7"}, {8, "8"}, {9, "9"}, {10, ""}},
                     [](int v) { return OrigToStr(static_cast<TdfeOrigemMercadoria>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToOrig(ok, s)); },
                     nullptr});
  // Ordinal 0 is the empty code, so "101" begins at ordinal 1 and "900" is ordinal 10. These
  // ordinals are the key to the next two tables, which are written from the same enumeration.
  tabelas.push_back({"CSOSNIcmsToStr", "TdfeCSOSNIcms", 11,
                     {{0, ""}, {1, "101"}, {2, "102"}, {3, "103"}, {4, "201"}, {5, "202"}, {6, "203"}, {7, "300"}, {8, "400"}, {9, "500"}, {10, "900"}},
                     [](int v) { return CSOSNIcmsToStr(static_cast<TdfeCSOSNIcms>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToCSOSNIcms(ok, s)); },
                     nullptr});
  // Several ordinals share one text. Codes 102, 103, 300 and 400 (ordinals 2, 3, 7 and 8) all give
  // "102", and 202 and 203 (ordinals 5 and 6) give "202". The text does not tell which ordinal it
  // came from, so there is no reading function. The pairs are grouped by result, not sorted by
  // ordinal.
  tabelas.push_back({"CSOSNToStrTagPos", "TdfeCSOSNIcms", 11,
                     {{1, "101"}, {2, "102"}, {3, "102"}, {7, "102"}, {8, "102"}, {4, "201"}, {5, "202"}, {6, "202"}, {9, "500"}, {10, "900"}, {0, ""}},
                     [](int v) { return CSOSNToStrTagPos(static_cast<TdfeCSOSNIcms>(v)); },
                     nullptr,
                     nullptr});
  // Groups the ordinals as CSOSNToStrTagPos does, in the same order, but gives an ID in place of
  // the code: where ordinal 7 gives "102" there, it gives "10d" here. A change of grouping in one
  // table has to be weighed against the other.
  tabelas.push_back({"CSOSNToStrID", "TdfeCSOSNIcms", 11,
                     {{1, "10c"}, {2, "10d"}, {3, "10d"}, {7, "10d"}, {8, "10d"}, {4, "10e"}, {5, "10f"}, {6, "10f"}, {9, "10g"}, {10, "10h"}, {0, ""}},
                     [](int v) { return CSOSNToStrID(static_cast<TdfeCSOSNIcms>(v)); },
                     nullptr,
                     nullptr});
  // Covers ordinals 0 to 24 of 33; 25 to 32 have no pair. Writing loses detail: ordinals 13, 15
  // and 18 all give "90", 1 and 14 give "10", 5 and 16 give "41", and 9 and 20 give "60". Reading
  // therefore has its own table, StrToCSTICMS, and deTexto is empty here.
  tabelas.push_back({"CSTICMSToStr", "TdfeCSTIcms", 33,
                     {{17, ""}, {0, "00"}, {1, "10"}, {2, "20"}, {3, "30"}, {4, "40"}, {5, "41"}, {6, "45"}, {7, "50"}, {8, "51"}, {9, "60"}, {10, "70"}, {11, "80"}, {12, "81"}, {13, "90"}, {18, "90"}, {19, "SN"}, {14, "10"}, {15, "90"}, {16, "41"}, {20, "60"}, {21, "02"}, {22, "15"}, {23, "53"}, {24, "61"}},
                     [](int v) { return CSTICMSToStr(static_cast<TdfeCSTIcms>(v)); },
                     nullptr,
                     nullptr});
  // Not the inverse of CSTICMSToStr. The ordinals that share a written code have texts of their
  // own here: "10part" is 14, "90part" is 15, "41rep" is 16, "60rep" is 20 and "91" is 18. Ordinal
  // 14 is thus written as "10", and "10" read back is ordinal 1. A round trip holds just for
  // ordinals whose text is the same in both tables.
  tabelas.push_back({"StrToCSTICMS", "TdfeCSTIcms", 33,
                     {{17, ""}, {0, "00"}, {1, "10"}, {2, "20"}, {3, "30"}, {4, "40"}, {5, "41"}, {6, "45"}, {7, "50"}, {8, "51"}, {9, "60"}, {10, "70"}, {11, "80"}, {12, "81"}, {13, "90"}, {18, "91"}, {19, "SN"}, {14, "10part"}, {15, "90part"}, {16, "41rep"}, {20, "60rep"}, {21, "02"}, {22, "15"}, {23, "53"}, {24, "61"}},
                     nullptr,
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToCSTICMS(ok, s)); },
                     nullptr});
  // The texts are positions, not CST codes, although they look alike: "10" belongs to ordinal 11
  // here and to ordinal 1 in CSTICMSToStr. Ordinals 4, 5 and 7 share "06", 14 and 15 share "10a",
  // and 16 and 20 share "10b". Ordinals 6, 17, 18 and 19 have no pair, so a walk over the
  // enumeration must not expect one.
  tabelas.push_back({"CSTICMSToStrTagPos", "TdfeCSTIcms", 33,
                     {{0, "02"}, {1, "03"}, {2, "04"}, {3, "05"}, {4, "06"}, {5, "06"}, {7, "06"}, {8, "07"}, {9, "08"}, {10, "09"}, {11, "10"}, {12, "11"}, {13, "12"}, {14, "10a"}, {15, "10a"}, {16, "10b"}, {20, "10b"}, {21, "13"}, {22, "14"}, {23, "15"}, {24, "16"}},
                     [](int v) { return CSTICMSToStrTagPos(static_cast<TdfeCSTIcms>(v)); },
                     nullptr,
                     nullptr});
  // Holds a description for the same 25 ordinals as CSTICMSToStr. The leading number is not a safe
  // way back to the code: ordinal 19 begins with "90" here but is written "SN" there. Ordinal 17,
  // whose code is empty, has the text "VAZIO". Accents and case are part of the expected text, so
  // the file's encoding must be kept.
  tabelas.push_back({"CSTICMSToStrTagPosText", "TdfeCSTIcms", 33,
                     {{17, "VAZIO"}, {0, "00 - TRIBUTAÇÃO NORMAL DO ICMS"}, {1, "10 - TRIBUTAÇÃO COM COBRANÇA DO ICMS POR SUBST. TRIBUTÁRIA"}, {2, "20 - TRIBUTAÇÃO COM REDUÇÃO DE BC DO ICMS"}, {3, "30 - TRIBUTAÇÃO ISENTA E COM COBRANÇA DO ICMS POR SUBST. TRIBUTÁRIA"}, {4, "40 - ICMS ISENÇÃO"}, {5, "41 - ICMS NÃO TRIBUTADO"}, {6, "45 - ICMS ISENTO, NÃO TRIBUTADO OU DIFERIDO"}, {7, "50 - ICMS SUSPENSÃO"}, {8, "51 - ICMS DIFERIDO"}, {9, "60 - ICMS COBRADO POR SUBSTITUIÇÃO TRIBUTÁRIA"}, {10, "70 - TRIBUTAÇÃO COM REDUÇÃO DE BC E COBRANÇA DO ICMS POR SUBST. TRIBUTÁRIA"}, {11, "80 - RESPONSABILIDADE DO RECOLHIMENTO DO ICMS ATRIBUÍDO AO TOMADOR OU 3° POR ST"}, {12, "81 - ICMS DEVIDO À OUTRA UF"}, {13, "90 - ICMS OUTROS"}, {18, "90 - ICMS DEVIDO A UF DE ORIGEM DA PRESTACAO, QUANDO DIFERENTE DA UF DO EMITENTE"}, {19, "90 - SIMPLES NACIONAL"}, {14, "10 - TRIBUTADA E COM COBRANÇA DO ICMS POR SUBSTITUIÇÃO TRIBUTÁRIA - PARTILHA"}, {15, "90 - OUTROS - PARTILHA"}, {16, "41 - NÃO TRIBUTADO - REPASSE"}, {20, "60 - COBRADO ANTERIORMENTE POR SUBSTITUIÇÃO TRIBUTÁRIA - REPASSE"}, {21, "02 - Tributação monofásica própria sobre combustíveis"}, {22, "15 - Tributação monofásica própria e com responsabilidade pela retenção sobre combustíveis"}, {23, "53 - Tributação monofásica sobre combustíveis com recolhimento diferido"}, {24, "61 - Tributação monofásica sobre combustíveis cobrada anteriormente"}},
                     [](int v) { return CSTICMSToStrTagPosText(static_cast<TdfeCSTIcms>(v)); },
                     nullptr,
                     nullptr});
  // All 33 ordinals have a pair, but the codes run with gaps: ordinal 8 is "09" and 9 is "49", 16
  // is "56" and 17 is "60", 30 is "75" and 31 is "98". The leading zero belongs to the code, so
  // "1" is not a text of this table.
  tabelas.push_back({"CSTPISToStr", "TdfeCstPis", 33,
                     {{0, "01"}, {1, "02"}, {2, "03"}, {3, "04"}, {4, "05"}, {5, "06"}, {6, "07"}, {7, "08"}, {8, "09"}, {9, "49"}, {10, "50"}, {11, "51"}, {12, "52"}, {13, "53"}, {14, "54"}, {15, "55"}, {16, "56"}, {17, "60"}, {18, "61"}, {19, "62"}, {20, "63"}, {21, "64"}, {22, "65"}, {23, "66"}, {24, "67"}, {25, "70"}, {26, "71"}, {27, "72"}, {28, "73"}, {29, "74"}, {30, "75"}, {31, "98"}, {32, "99"}},
                     [](int v) { return CSTPISToStr(static_cast<TdfeCstPis>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToCSTPIS(ok, s)); },
                     nullptr});
  // Pair for pair the same as CSTPISToStr, but over its own enumeration and its own functions.
  // Because the values agree, a mix-up of the two would not show in the results; the enumeration
  // named in the casts is what keeps them apart.
  tabelas.push_back({"CSTCOFINSToStr", "TdfeCstCofins", 33,
                     {{0, "01"}, {1, "02"}, {2, "03"}, {3, "04"}, {4, "05"}, {5, "06"}, {6, "07"}, {7, "08"}, {8, "09"}, {9, "49"}, {10, "50"}, {11, "51"}, {12, "52"}, {13, "53"}, {14, "54"}, {15, "55"}, {16, "56"}, {17, "60"}, {18, "61"}, {19, "62"}, {20, "63"}, {21, "64"}, {22, "65"}, {23, "66"}, {24, "67"}, {25, "70"}, {26, "71"}, {27, "72"}, {28, "73"}, {29, "74"}, {30, "75"}, {31, "98"}, {32, "99"}},
                     [](int v) { return CSTCOFINSToStr(static_cast<TdfeCstCofins>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToCSTCOFINS(ok, s)); },
                     nullptr});
  // Three pairs for two enumerators: "0" and "3" both stand for ordinal 1, and "1" stands for
  // ordinal 0. Writing ordinal 1 can yield just one of its two codes, so reading can be tested for
  // each pair but a return to the same text cannot.
  tabelas.push_back({"RegTribToStr", "TdfeRegTrib", 2,
                     {{1, "0"}, {0, "1"}, {1, "3"}},
                     [](int v) { return RegTribToStr(static_cast<TdfeRegTrib>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToRegTrib(ok, s)); },
                     nullptr});
  // Code "0" is the last enumerator, ordinal 6, and is listed first because the table follows the
  // codes. The others are shifted by one: ordinal 0 is "1" and ordinal 5 is "6". The first pair is
  // therefore not the pair of ordinal 0.
  tabelas.push_back({"RegTribISSQNToStr", "TdfeRegTribISSQN", 7,
                     {{6, "0"}, {0, "1"}, {1, "2"}, {2, "3"}, {3, "4"}, {4, "5"}, {5, "6"}},
                     [](int v) { return RegTribISSQNToStr(static_cast<TdfeRegTribISSQN>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToRegTribISSQN(ok, s)); },
                     nullptr});
  // Codes can be letters, so a walker must treat them as text and never parse them as numbers. "S"
  // comes first, at ordinal 0, which is the reverse of a bool's numbering.
  tabelas.push_back({"indRatISSQNToStr", "TdfeindRatISSQN", 2,
                     {{0, "S"}, {1, "N"}},
                     [](int v) { return indRatISSQNToStr(static_cast<TdfeindRatISSQN>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToindRatISSQN(ok, s)); },
                     nullptr});
  tabelas.push_back({"indRegraToStr", "TdfeindRegra", 2,
                     {{0, "A"}, {1, "T"}},
                     [](int v) { return indRegraToStr(static_cast<TdfeindRegra>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToindRegra(ok, s)); },
                     nullptr});
  // The codes leave gaps: ordinal 4 is "05" and 5 is "10", 8 is "13" and 9 is "15", 13 is "19" and
  // 14 is "90". FormaPagamentoToStr has a "14", which this table lacks, so the ordinals of the two
  // enumerations part from 9 onwards.
  tabelas.push_back({"CodigoMPToStr", "TdfeCodigoMP", 16,
                     {{0, "01"}, {1, "02"}, {2, "03"}, {3, "04"}, {4, "05"}, {5, "10"}, {6, "11"}, {7, "12"}, {8, "13"}, {9, "15"}, {10, "16"}, {11, "17"}, {12, "18"}, {13, "19"}, {14, "90"}, {15, "99"}},
                     [](int v) { return CodigoMPToStr(static_cast<TdfeCodigoMP>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToCodigoMP(ok, s)); },
                     nullptr});
  // Descriptions for the ordinals of CodigoMPToStr, to be read side by side: ordinal 2 is "03"
  // there and "Cartão de Crédito" here. The pairs must follow the enumeration's order, not the
  // numeric codes. There is no way back from a description, so both reading functions are empty.
  tabelas.push_back({"CodigoMPToDescricao", "TdfeCodigoMP", 16,
                     {{0, "Dinheiro"}, {1, "Cheque"}, {2, "Cartão de Crédito"}, {3, "Cartão de Débito"}, {4, "Crédito Loja"}, {5, "Vale Alimentação"}, {6, "Vale Refeição"}, {7, "Vale Presente"}, {8, "Vale Combustível"}, {9, "Boleto Bancário"}, {10, "Depósito Bancário"}, {11, "Pagamento Instantâneo (PIX)"}, {12, "Transferência Bancária"}, {13, "Programa de Fidelidade"}, {14, "Sem Pagamento"}, {15, "Outros"}},
                     [](int v) { return CodigoMPToDescricao(static_cast<TdfeCodigoMP>(v)); },
                     nullptr,
                     nullptr});
  // The number equals the ordinal but is padded to two digits: ordinal 0 is "00" and 6 is "06".
  // Writing the ordinal with std::to_string would give "0" and miss the code.
  tabelas.push_back({"TpRodadoToStr", "TpcteTipoRodado", 7,
                     {{0, "00"}, {1, "01"}, {2, "02"}, {3, "03"}, {4, "04"}, {5, "05"}, {6, "06"}},
                     [](int v) { return TpRodadoToStr(static_cast<TpcteTipoRodado>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToTpRodado(ok, s)); },
                     nullptr});
  tabelas.push_back({"TpCarroceriaToStr", "TpcteTipoCarroceria", 6,
                     {{0, "00"}, {1, "01"}, {2, "02"}, {3, "03"}, {4, "04"}, {5, "05"}},
                     [](int v) { return TpCarroceriaToStr(static_cast<TpcteTipoCarroceria>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToTpCarroceria(ok, s)); },
                     nullptr});
  // Back to plain single digits shifted by one: ordinal 0 is "1" and ordinal 6 is "7". Whether
  // codes are padded differs from table to table, and nothing in the enumeration tells which form
  // applies.
  tabelas.push_back({"UnidTranspToStr", "TdfeUnidTransp", 7,
                     {{0, "1"}, {1, "2"}, {2, "3"}, {3, "4"}, {4, "5"}, {5, "6"}, {6, "7"}},
                     [](int v) { return UnidTranspToStr(static_cast<TdfeUnidTransp>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToUnidTransp(ok, s)); },
                     nullptr});
  tabelas.push_back({"UnidCargaToStr", "TdfeUnidCarga", 4,
                     {{0, "1"}, {1, "2"}, {2, "3"}, {3, "4"}},
                     [](int v) { return UnidCargaToStr(static_cast<TdfeUnidCarga>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToUnidCarga(ok, s)); },
                     nullptr});
  tabelas.push_back({"TpPropToStr", "TpcteProp", 3,
                     {{0, "0"}, {1, "1"}, {2, "2"}},
                     [](int v) { return TpPropToStr(static_cast<TpcteProp>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToTpProp(ok, s)); },
                     nullptr});
  tabelas.push_back({"UnidMedToStr", "TUnidMed", 6,
                     {{0, "00"}, {1, "01"}, {2, "02"}, {3, "03"}, {4, "04"}, {5, "05"}},
                     [](int v) { return UnidMedToStr(static_cast<TUnidMed>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToUnidMed(ok, s)); },
                     nullptr});
  // Both padded and shifted: ordinal 0 is "01" and ordinal 5 is "06". TpCarroceriaToStr also has
  // six padded codes but starts at "00", so "01" is ordinal 1 there and ordinal 0 here.
  tabelas.push_back({"TpModalToStr", "TpcteModal", 6,
                     {{0, "01"}, {1, "02"}, {2, "03"}, {3, "04"}, {4, "05"}, {5, "06"}},
                     [](int v) { return TpModalToStr(static_cast<TpcteModal>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToTpModal(ok, s)); },
                     nullptr});
  tabelas.push_back({"TpNavegacaoToStr", "TTipoNavegacao", 2,
                     {{0, "0"}, {1, "1"}},
                     [](int v) { return TpNavegacaoToStr(static_cast<TTipoNavegacao>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToTpNavegacao(ok, s)); },
                     nullptr});
  // The codes are the document models themselves, so the ordinals 0 and 1 bear no likeness to "55"
  // and "65". Code that holds a model number has to go through the conversion, not a cast.
  tabelas.push_back({"ModeloDFToStr", "TdfeModeloDF", 2,
                     {{0, "55"}, {1, "65"}},
                     [](int v) { return ModeloDFToStr(static_cast<TdfeModeloDF>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToModeloDF(ok, s)); },
                     nullptr});
  // A second text for the enumeration of ModeloDFToStr: ordinal 0, model "55", gives "NFe", and
  // ordinal 1, model "65", gives "NFCe". The case of the letters counts, as the texts are compared
  // exactly.
  tabelas.push_back({"ModeloDFToPrefixo", "TdfeModeloDF", 2,
                     {{0, "NFe"}, {1, "NFCe"}},
                     [](int v) { return ModeloDFToPrefixo(static_cast<TdfeModeloDF>(v)); },
                     nullptr,
                     nullptr});
  // The versions are fixed texts, not numbers: the trailing zero belongs to them, so "3.1" is not
  // the text of ordinal 2, "3.10". The TXT layouts also know version "1.10", which has no ordinal
  // here.
  tabelas.push_back({"VersaoDFToStr", "TdfeVersaoDF", 4,
                     {{0, "2.00"}, {1, "3.00"}, {2, "3.10"}, {3, "4.00"}},
                     [](int v) { return VersaoDFToStr(static_cast<TdfeVersaoDF>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToVersaoDF(ok, s)); },
                     nullptr});
  tabelas.push_back({"VersaoQrCodeToStr", "TdfeVersaoQrCode", 4,
                     {{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}},
                     [](int v) { return VersaoQrCodeToStr(static_cast<TdfeVersaoQrCode>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToVersaoQrCode(ok, s)); },
                     nullptr});
  // Ordinal plus one over six codes, from "1" at ordinal 0 to "6" at ordinal 5. An enumerator put
  // in the middle would shift the ordinals after it, and the pairs would no longer match.
  tabelas.push_back({"FinNFeToStr", "TdfeFinalidadeNFe", 6,
                     {{0, "1"}, {1, "2"}, {2, "3"}, {3, "4"}, {4, "5"}, {5, "6"}},
                     [](int v) { return FinNFeToStr(static_cast<TdfeFinalidadeNFe>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToFinNFe(ok, s)); },
                     nullptr});
  tabelas.push_back({"DestinoOperacaoToStr", "TdfeDestinoOperacao", 3,
                     {{0, "1"}, {1, "2"}, {2, "3"}},
                     [](int v) { return DestinoOperacaoToStr(static_cast<TdfeDestinoOperacao>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToDestinoOperacao(ok, s)); },
                     nullptr});
  tabelas.push_back({"ConsumidorFinalToStr", "TdfeConsumidorFinal", 2,
                     {{0, "0"}, {1, "1"}},
                     [](int v) { return ConsumidorFinalToStr(static_cast<TdfeConsumidorFinal>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToConsumidorFinal(ok, s)); },
                     nullptr});
  // Digits equal ordinals up to 5, and then ordinal 6 is "9". A test that tried just the first few
  // values would take the ordinal for the code and miss the jump.
  tabelas.push_back({"PresencaCompradorToStr", "TdfePresencaComprador", 7,
                     {{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "9"}},
                     [](int v) { return PresencaCompradorToStr(static_cast<TdfePresencaComprador>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToPresencaComprador(ok, s)); },
                     nullptr});
  // Empty and "0" are different answers: empty is ordinal 0, "0" is ordinal 1 and "1" is ordinal
  // 2. Treating a missing value as "0" would change the enumerator, and casting the digit would
  // give the one before the right one.
  tabelas.push_back({"IndIntermedToStr", "TindIntermed", 3,
                     {{0, ""}, {1, "0"}, {2, "1"}},
                     [](int v) { return IndIntermedToStr(static_cast<TindIntermed>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToIndIntermed(ok, s)); },
                     nullptr});
  // Codes mix a digit and a letter, with the empty code at ordinal 0. A numeric parse of "2B",
  // "2C" and "2D" would stop at the 2 and make all three the same.
  tabelas.push_back({"ECFModRefToStr", "TdfeECFModRef", 4,
                     {{0, ""}, {1, "2B"}, {2, "2C"}, {3, "2D"}},
                     [](int v) { return ECFModRefToStr(static_cast<TdfeECFModRef>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToECFModRef(ok, s)); },
                     nullptr});
  // The empty code is the last enumerator, ordinal 3, and ordinal 0 is the real code "0". A value
  // left at zero therefore means "0" and not an absent code.
  tabelas.push_back({"IndpagToStr", "TdfeIndicadorPagamento", 4,
                     {{0, "0"}, {1, "1"}, {2, "2"}, {3, ""}},
                     [](int v) { return IndpagToStr(static_cast<TdfeIndicadorPagamento>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToIndpag(ok, s)); },
                     nullptr});
  // The enumeration is not in code order: ordinals 15, 16 and 17 are "90", "98" and "99", and then
  // 18, 19 and 20 are "20", "21" and "22". Comparing or sorting by ordinal does not follow the
  // codes. From ordinal 9 on, the ordinals also differ from those of TdfeCodigoMP: 9 is "14" here
  // and "15" there.
  tabelas.push_back({"FormaPagamentoToStr", "TdfeFormaPagamento", 21,
                     {{0, "01"}, {1, "02"}, {2, "03"}, {3, "04"}, {4, "05"}, {5, "10"}, {6, "11"}, {7, "12"}, {8, "13"}, {9, "14"}, {10, "15"}, {11, "16"}, {12, "17"}, {13, "18"}, {14, "19"}, {15, "90"}, {16, "98"}, {17, "99"}, {18, "20"}, {19, "21"}, {20, "22"}},
                     [](int v) { return FormaPagamentoToStr(static_cast<TdfeFormaPagamento>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToFormaPagamento(ok, s)); },
                     nullptr});
  // Follows the ordinals of FormaPagamentoToStr, so the two PIX entries stand apart: ordinal 12 is
  // code "17" and ordinal 18 is code "20". The wording is not shared with CodigoMPToDescricao:
  // code "19" is "Programa Fidelidade" here and "Programa de Fidelidade" there. Neither list can
  // replace the other.
  tabelas.push_back({"FormaPagamentoTabelaDescricao", "TdfeFormaPagamento", 21,
                     {{0, "Dinheiro"}, {1, "Cheque"}, {2, "Cartão de Crédito"}, {3, "Cartão de Débito"}, {4, "Cartão da Loja (Private Label)"}, {5, "Vale Alimentação"}, {6, "Vale Refeição"}, {7, "Vale Presente"}, {8, "Vale Combustível"}, {9, "Duplicata Mercantil"}, {10, "Boleto Bancário"}, {11, "Deposito Bancário"}, {12, "PIX - Dinâmico"}, {13, "Transferência Bancária"}, {14, "Programa Fidelidade"}, {15, "Sem Pagamento"}, {16, "Regime Especial NFF"}, {17, "Outro"}, {18, "PIX - Estático"}, {19, "Crédito em Loja"}, {20, "Falha de hardware do sistema emissor"}},
                     [](int v) { return FormaPagamentoTabelaDescricao(static_cast<TdfeFormaPagamento>(v)); },
                     nullptr,
                     nullptr});
  // Has 28 enumerators but 29 pairs: the empty code sits at ordinal 255, outside 0 to 27. A loop
  // from 0 to enumeradores - 1 never reaches it, and using the ordinal as an index into an array
  // of 28 would run past its end. Within the range the code is the padded ordinal plus one, except
  // for the last, 27, which is "99".
  tabelas.push_back({"BandeiraCartaoToStr", "TdfeBandeiraCartao", 28,
                     {{0, "01"}, {1, "02"}, {2, "03"}, {3, "04"}, {4, "05"}, {5, "06"}, {6, "07"}, {7, "08"}, {8, "09"}, {9, "10"}, {10, "11"}, {11, "12"}, {12, "13"}, {13, "14"}, {14, "15"}, {15, "16"}, {16, "17"}, {17, "18"}, {18, "19"}, {19, "20"}, {20, "21"}, {21, "22"}, {22, "23"}, {23, "24"}, {24, "25"}, {25, "26"}, {26, "27"}, {27, "99"}, {255, ""}},
                     [](int v) { return BandeiraCartaoToStr(static_cast<TdfeBandeiraCartao>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToBandeiraCartao(ok, s)); },
                     nullptr});
  // Describes ordinals 0 to 27 and has no pair for 255, the empty code of BandeiraCartaoToStr. A
  // test that takes its ordinals from that table and looks for a description here must allow for
  // the one that is missing.
  tabelas.push_back({"BandeiraCartaoToDescStr", "TdfeBandeiraCartao", 28,
                     {{0, "Visa"}, {1, "MasterCard"}, {2, "AmericanExpress"}, {3, "Sorocred"}, {4, "Diners Club"}, {5, "Elo"}, {6, "Hipercard"}, {7, "Aura"}, {8, "Cabal"}, {9, "Alelo"}, {10, "BanesCard"}, {11, "CalCard"}, {12, "Credz"}, {13, "Discover"}, {14, "GoodCard"}, {15, "GreenCard"}, {16, "Hiper"}, {17, "JcB"}, {18, "Mais"}, {19, "MaxVan"}, {20, "Policard"}, {21, "RedeCompras"}, {22, "Sodexo"}, {23, "ValeCard"}, {24, "Verocheque"}, {25, "VR"}, {26, "Ticket"}, {27, "Outros"}},
                     [](int v) { return BandeiraCartaoToDescStr(static_cast<TdfeBandeiraCartao>(v)); },
                     nullptr,
                     nullptr});
  // The empty code is an ordinary enumerator here: ordinal 4, counted among the 5. Compare the
  // next table, where it lies outside the count.
  tabelas.push_back({"modBCToStr", "TdfeDeterminacaoBaseIcms", 5,
                     {{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, ""}},
                     [](int v) { return modBCToStr(static_cast<TdfeDeterminacaoBaseIcms>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrTomodBC(ok, s)); },
                     nullptr});
  // Seven counted enumerators, whose digits equal their ordinals, plus the empty code at ordinal
  // 255. The pairs number one more than enumeradores, so comparing the two sizes for equality
  // would fail here.
  tabelas.push_back({"modBCSTToStr", "TdfeDeterminacaoBaseIcmsST", 7,
                     {{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}, {255, ""}},
                     [](int v) { return modBCSTToStr(static_cast<TdfeDeterminacaoBaseIcmsST>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrTomodBCST(ok, s)); },
                     nullptr});
  // Codes "1" to "12" are ordinals 0 to 11; then 12 is "16" and 13 is "90", and the empty code is
  // 255. Code "9" is thus ordinal 8, and "12" is ordinal 11, while ordinal 12 is another code
  // altogether.
  tabelas.push_back({"motDesICMSToStr", "TdfeMotivoDesoneracaoICMS", 14,
                     {{0, "1"}, {1, "2"}, {2, "3"}, {3, "4"}, {4, "5"}, {5, "6"}, {6, "7"}, {7, "8"}, {8, "9"}, {9, "10"}, {10, "11"}, {11, "12"}, {12, "16"}, {13, "90"}, {255, ""}},
                     [](int v) { return motDesICMSToStr(static_cast<TdfeMotivoDesoneracaoICMS>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrTomotDesICMS(ok, s)); },
                     nullptr});
  // The enumeration is not sorted by code: ordinals 0 to 3 are "00", "49", "50" and "99", and "01"
  // follows at ordinal 4. A range test on ordinals, such as "up to 3", picks those four codes and
  // not the lowest ones.
  tabelas.push_back({"CSTIPIToStr", "TdfeCstIpi", 14,
                     {{0, "00"}, {1, "49"}, {2, "50"}, {3, "99"}, {4, "01"}, {5, "02"}, {6, "03"}, {7, "04"}, {8, "05"}, {9, "51"}, {10, "52"}, {11, "53"}, {12, "54"}, {13, "55"}},
                     [](int v) { return CSTIPIToStr(static_cast<TdfeCstIpi>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToCSTIPI(ok, s)); },
                     nullptr});
  // Five pairs for four enumerators: the empty text and "3" both belong to ordinal 2. An empty
  // text is thus read as the same enumerator as "3". The empty pair comes first, so a search by
  // ordinal that stops at the first match finds the empty text for 2 and not "3".
  tabelas.push_back({"CRTToStr", "TdfeCRT", 4,
                     {{2, ""}, {0, "1"}, {1, "2"}, {2, "3"}, {3, "4"}},
                     [](int v) { return CRTToStr(static_cast<TdfeCRT>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToCRT(ok, s)); },
                     nullptr});
  // Inverted like TIndicador: "1" is ordinal 0 and "0" is ordinal 1. The pairs are listed by code,
  // so the first one carries ordinal 1; a walker must use the ordinal in the pair and not its
  // position in the list.
  tabelas.push_back({"indTotToStr", "TdfeIndicadorTotal", 2,
                     {{1, "0"}, {0, "1"}},
                     [](int v) { return indTotToStr(static_cast<TdfeIndicadorTotal>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToindTot(ok, s)); },
                     nullptr});
  // Digits equal ordinals from 0 to 4, and ordinal 5 is "9". The description table that follows
  // has the same six ordinals.
  tabelas.push_back({"indProcToStr", "TdfeIndicadorProcesso", 6,
                     {{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "9"}},
                     [](int v) { return indProcToStr(static_cast<TdfeIndicadorProcesso>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToindProc(ok, s)); },
                     nullptr});
  // The descriptions carry no code, unlike those of the freight tables below. The link to a code
  // goes through the ordinal: 5 is "9" in indProcToStr and "OUTROS" here.
  tabelas.push_back({"indProcToDescrStr", "TdfeIndicadorProcesso", 6,
                     {{0, "SEFAZ"}, {1, "JUSTIÇA FEDERAL"}, {2, "JUSTIÇA ESTADUAL"}, {3, "SECEX / RFB"}, {4, "CONFAZ"}, {5, "OUTROS"}},
                     [](int v) { return indProcToDescrStr(static_cast<TdfeIndicadorProcesso>(v)); },
                     nullptr,
                     nullptr});
  tabelas.push_back({"ISSQNcSitTribToStr", "TdfeISSQNcSitTrib", 5,
                     {{0, ""}, {1, "N"}, {2, "R"}, {3, "S"}, {4, "I"}},
                     [](int v) { return ISSQNcSitTribToStr(static_cast<TdfeISSQNcSitTrib>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToISSQNcSitTrib(ok, s)); },
                     nullptr});
  tabelas.push_back({"indISSToStr", "TdfeindISS", 7,
                     {{0, "1"}, {1, "2"}, {2, "3"}, {3, "4"}, {4, "5"}, {5, "6"}, {6, "7"}},
                     [](int v) { return indISSToStr(static_cast<TdfeindISS>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToindISS(ok, s)); },
                     nullptr});
  // Three states: empty is ordinal 0, "0" is ordinal 1 and "1" is ordinal 2. The ordinal is one
  // more than the digit, so a cast of "1" would select the enumerator of "0".
  tabelas.push_back({"indSomaPISSTToStr", "TIndSomaPISST", 3,
                     {{0, ""}, {1, "0"}, {2, "1"}},
                     [](int v) { return indSomaPISSTToStr(static_cast<TIndSomaPISST>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToindSomaPISST(ok, s)); },
                     nullptr});
  // The same three pairs as indSomaPISSTToStr over a separate enumeration with separate functions.
  // Both are listed because each conversion has to be tested by itself, even where the values
  // agree.
  tabelas.push_back({"indSomaCOFINSSTToStr", "TIndSomaCOFINSST", 3,
                     {{0, ""}, {1, "0"}, {2, "1"}},
                     [](int v) { return indSomaCOFINSSTToStr(static_cast<TIndSomaCOFINSST>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToindSomaCOFINSST(ok, s)); },
                     nullptr});
  // Irregular steps after the empty code: "08", "10", "12" and "14" are ordinals 1 to 4, and then
  // "15" is ordinal 5. No formula gives the code from the ordinal, and "08" keeps its zero.
  tabelas.push_back({"tpAtoToStr", "TtpAto", 6,
                     {{0, ""}, {1, "08"}, {2, "10"}, {3, "12"}, {4, "14"}, {5, "15"}},
                     [](int v) { return tpAtoToStr(static_cast<TtpAto>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrTotpAto(ok, s)); },
                     nullptr});
  tabelas.push_back({"indImportToStr", "TindImport", 2,
                     {{0, "0"}, {1, "1"}},
                     [](int v) { return indImportToStr(static_cast<TindImport>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToindImport(ok, s)); },
                     nullptr});
  // Two enumerators with codes far apart: ordinal 0 is "1" and ordinal 1 is "9". Ordinal 1 and
  // code "1" are different things here.
  tabelas.push_back({"motRedAdRemToStr", "TmotRedAdRem", 2,
                     {{0, "1"}, {1, "9"}},
                     [](int v) { return motRedAdRemToStr(static_cast<TmotRedAdRem>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrTomotRedAdRem(ok, s)); },
                     nullptr});
  // Letters with the empty code last, at ordinal 2. Ordinal 0 is "S", so a value left at zero says
  // "S" and does not mean that nothing was given.
  tabelas.push_back({"IndEscalaToStr", "TdfeIndEscala", 3,
                     {{0, "S"}, {1, "N"}, {2, ""}},
                     [](int v) { return IndEscalaToStr(static_cast<TdfeIndEscala>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToIndEscala(ok, s)); },
                     nullptr});
  // Shifted by one and not padded, so the length of the text changes along the table: ordinal 8 is
  // "9" and ordinal 9 is "10". A reader that took a single character would confuse "1" with "10"
  // to "13".
  tabelas.push_back({"TipoViaTranspToStr", "TdfeTipoViaTransp", 13,
                     {{0, "1"}, {1, "2"}, {2, "3"}, {3, "4"}, {4, "5"}, {5, "6"}, {6, "7"}, {7, "8"}, {8, "9"}, {9, "10"}, {10, "11"}, {11, "12"}, {12, "13"}},
                     [](int v) { return TipoViaTranspToStr(static_cast<TdfeTipoViaTransp>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToTipoViaTransp(ok, s)); },
                     nullptr});
  tabelas.push_back({"TipoIntermedioToStr", "TdfeTipoIntermedio", 3,
                     {{0, "1"}, {1, "2"}, {2, "3"}},
                     [](int v) { return TipoIntermedioToStr(static_cast<TdfeTipoIntermedio>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToTipoIntermedio(ok, s)); },
                     nullptr});
  // Digits equal ordinals up to 4, and ordinal 5 is "9". The two description tables below start
  // with these codes, which lets the three be checked against each other.
  tabelas.push_back({"modFreteToStr", "TdfeModalidadeFrete", 6,
                     {{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "9"}},
                     [](int v) { return modFreteToStr(static_cast<TdfeModalidadeFrete>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrTomodFrete(ok, s)); },
                     nullptr});
  // One of two description lists for the same enumeration. It differs from
  // modFreteTabelaDescricao400 at ordinals 0 and 1: "0 - EMITENTE" and "1 - DEST/REM" here, "0 -
  // REMETENTE" and "1 - DESTINATARIO" there. The other four texts are the same, so a test of those
  // alone could not tell which list was used.
  tabelas.push_back({"modFreteTabelaDescricaoAte310", "TdfeModalidadeFrete", 6,
                     {{0, "0 - EMITENTE"}, {1, "1 - DEST/REM"}, {2, "2 - TERCEIROS"}, {3, "3 - PROP/REMT"}, {4, "4 - PROP/DEST"}, {5, "9 - SEM FRETE"}},
                     [](int v) { return modFreteTabelaDescricaoAte310(static_cast<TdfeModalidadeFrete>(v)); },
                     nullptr,
                     nullptr});
  // Begins with the code and not the ordinal, which shows at the end: ordinal 5 is "9 - SEM
  // FRETE". A change to one of the four texts shared with the list above has to be considered for
  // both.
  tabelas.push_back({"modFreteTabelaDescricao400", "TdfeModalidadeFrete", 6,
                     {{0, "0 - REMETENTE"}, {1, "1 - DESTINATARIO"}, {2, "2 - TERCEIROS"}, {3, "3 - PROP/REMT"}, {4, "4 - PROP/DEST"}, {5, "9 - SEM FRETE"}},
                     [](int v) { return modFreteTabelaDescricao400(static_cast<TdfeModalidadeFrete>(v)); },
                     nullptr,
                     nullptr});
  // Code "0" is the last enumerator, ordinal 3, while "1", "2" and "3" are ordinals 0, 1 and 2.
  // Reading "3" as an ordinal would thus give the enumerator of "0".
  tabelas.push_back({"tpOPToStr", "TdfeTipoOperacao", 4,
                     {{0, "1"}, {1, "2"}, {2, "3"}, {3, "0"}},
                     [](int v) { return tpOPToStr(static_cast<TdfeTipoOperacao>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrTotpOP(ok, s)); },
                     nullptr});
  // The digit in front is the code from tpOPToStr, so ordinal 3 is "0-OUTROS" and ordinal 0 starts
  // with "1-". The hyphen has no spaces around it, unlike the freight descriptions, and an exact
  // comparison depends on that.
  tabelas.push_back({"VeiculosTipoOperStr", "TdfeTipoOperacao", 4,
                     {{0, "1-VENDA CONCESSIONÁRIA"}, {1, "2-FAT. DIRETO CONS. FINAL"}, {2, "3-VENDA DIRETA"}, {3, "0-OUTROS"}},
                     [](int v) { return VeiculosTipoOperStr(static_cast<TdfeTipoOperacao>(v)); },
                     nullptr,
                     nullptr});
  tabelas.push_back({"condVeicToStr", "TdfeCondicaoVeiculo", 3,
                     {{0, "1"}, {1, "2"}, {2, "3"}},
                     [](int v) { return condVeicToStr(static_cast<TdfeCondicaoVeiculo>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrTocondVeic(ok, s)); },
                     nullptr});
  // Follows condVeicToStr: ordinal 0 has code "1" and the text "1-ACABADO". The number in the text
  // is one more than the ordinal, so it must not be passed back as the enumerator.
  tabelas.push_back({"VeiculosCondicaoStr", "TdfeCondicaoVeiculo", 3,
                     {{0, "1-ACABADO"}, {1, "2-INACABADO"}, {2, "3-SEMI-ACABADO"}},
                     [](int v) { return VeiculosCondicaoStr(static_cast<TdfeCondicaoVeiculo>(v)); },
                     nullptr,
                     nullptr});
  tabelas.push_back({"tpArmaToStr", "TdfeTipoArma", 2,
                     {{0, "0"}, {1, "1"}},
                     [](int v) { return tpArmaToStr(static_cast<TdfeTipoArma>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrTotpArma(ok, s)); },
                     nullptr});
  // Code and ordinal agree in tpArmaToStr, so the number in front of the text is both here. That
  // is not so in VeiculosCondicaoStr, where the number is the code alone.
  tabelas.push_back({"ArmaTipoStr", "TdfeTipoArma", 2,
                     {{0, "0-USO PERMITIDO"}, {1, "1-USO RESTRITO"}},
                     [](int v) { return ArmaTipoStr(static_cast<TdfeTipoArma>(v)); },
                     nullptr,
                     nullptr});
  // The first of the tables read through estrito: StrToTtpGuia takes just the text and has no
  // flag, so deTexto is empty. A walker that tests reading through deTexto alone would pass over
  // this table. The empty code at ordinal 0 keeps the digits equal to the ordinals.
  tabelas.push_back({"TtpGuiaToStr", "TtpGuia", 8,
                     {{0, ""}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "5"}, {6, "6"}, {7, "7"}},
                     [](int v) { return TtpGuiaToStr(static_cast<TtpGuia>(v)); },
                     nullptr,
                     [](std::string_view s) { return static_cast<int>(StrToTtpGuia(s)); }});
  // Read through estrito, with the three-state pattern of indSomaPISSTToStr: empty is ordinal 0,
  // "0" is 1 and "1" is 2. The empty text is a listed code, so the strict reading is expected to
  // map it as well.
  tabelas.push_back({"indMultaJurosToStr", "TindMultaJuros", 3,
                     {{0, ""}, {1, "0"}, {2, "1"}},
                     [](int v) { return indMultaJurosToStr(static_cast<TindMultaJuros>(v)); },
                     nullptr,
                     [](std::string_view s) { return static_cast<int>(StrToindMultaJuros(s)); }});
  // The one table read through estrito that lists no empty code: its texts run from "1" at ordinal
  // 0 to "4" at ordinal 3. A test that assumed an empty pair in every strict table would fail
  // here.
  tabelas.push_back({"tpCompraGovToStr", "TtpCompraGov", 4,
                     {{0, "1"}, {1, "2"}, {2, "3"}, {3, "4"}},
                     [](int v) { return tpCompraGovToStr(static_cast<TtpCompraGov>(v)); },
                     nullptr,
                     [](std::string_view s) { return static_cast<int>(StrTotpCompraGov(s)); }});
  // Has an empty code and "1" but no "0". The state that is not "1" is written as nothing at all,
  // so ordinal 0 must not be expected to give "0".
  tabelas.push_back({"indPerecimentoToStr", "TindPerecimento", 2,
                     {{0, ""}, {1, "1"}},
                     [](int v) { return indPerecimentoToStr(static_cast<TindPerecimento>(v)); },
                     nullptr,
                     [](std::string_view s) { return static_cast<int>(StrToindPerecimento(s)); }});
  // All 79 ordinals have a pair, but seven codes belong to two ordinals each: "110112" is 7 and
  // 53, "110115" is 35 and 57, and "110116", "110117", "240140", "240150" and "240170" are shared
  // likewise. The code alone does not name the event, so no general reading function is listed.
  // Ordinal 0 has "-99999", which has a sign and five digits, and "000000" is ordinal 30.
  tabelas.push_back({"TpEventoToStr", "TdfeTpEvento", 79,
                     {{0, "-99999"}, {1, "110110"}, {2, "110111"}, {3, "210200"}, {4, "210210"}, {5, "210220"}, {6, "210240"}, {7, "110112"}, {8, "110113"}, {9, "110114"}, {10, "110160"}, {11, "310620"}, {12, "510620"}, {13, "110140"}, {14, "610600"}, {15, "610501"}, {16, "610550"}, {17, "610601"}, {18, "610611"}, {19, "990900"}, {20, "111500"}, {21, "111501"}, {22, "111502"}, {23, "111503"}, {24, "411500"}, {25, "411501"}, {26, "411502"}, {27, "411503"}, {28, "610500"}, {29, "990910"}, {30, "000000"}, {31, "610610"}, {32, "610110"}, {33, "110170"}, {34, "310610"}, {35, "110115"}, {36, "310611"}, {37, "610614"}, {38, "610510"}, {39, "610514"}, {40, "610554"}, {41, "610615"}, {42, "790700"}, {43, "240130"}, {44, "240131"}, {45, "240140"}, {46, "240150"}, {47, "240160"}, {48, "240170"}, {49, "440130"}, {50, "440140"}, {51, "440150"}, {52, "440160"}, {53, "110112"}, {54, "110116"}, {55, "110180"}, {56, "110181"}, {57, "110115"}, {58, "240140"}, {59, "240150"}, {60, "240170"}, {61, "110116"}, {62, "110117"}, {63, "310112"}, {64, "110130"}, {65, "110131"}, {66, "110150"}, {67, "610130"}, {68, "610131"}, {69, "110117"}, {70, "110118"}, {71, "610111"}, {72, "110190"}, {73, "110191"}, {74, "110192"}, {75, "110193"}, {76, "110750"}, {77, "110751"}, {78, "510630"}},
                     [](int v) { return TpEventoToStr(static_cast<TdfeTpEvento>(v)); },
                     nullptr,
                     nullptr});
  // Tells apart events that share a code: ordinals 7 and 53 are both "110112" but read
  // "Encerramento" and "CancelamentoPorSubstituicao". Eleven ordinals (55 to 61, 69, 70, 74 and
  // 75) have an empty description, which is the expected result and not a gap in the list. A test
  // for non-empty text would fail on them.
  tabelas.push_back({"TpEventoToDescStr", "TdfeTpEvento", 79,
                     {{0, "NaoMapeado"}, {1, "CCe"}, {2, "Cancelamento"}, {3, "ManifDestConfirmacao"}, {4, "ManifDestCiencia"}, {5, "ManifDestDesconhecimento"}, {6, "ManifDestOperNaoRealizada"}, {7, "Encerramento"}, {8, "EPEC"}, {9, "InclusaoCondutor"}, {10, "MultiModal"}, {11, "RegistroPassagem"}, {12, "RegistroPassagemBRId"}, {13, "EPECNFe"}, {14, "RegistroCTe"}, {15, "RegistroPassagemNFeCancelado"}, {16, "RegistroPassagemNFeRFID"}, {17, "CTeCancelado"}, {18, "MDFeCancelado"}, {19, "VistoriaSuframa"}, {20, "PedProrrog1"}, {21, "PedProrrog2"}, {22, "CanPedProrrog1"}, {23, "CanPedProrrog2"}, {24, "EventoFiscoPP1"}, {25, "EventoFiscoPP2"}, {26, "EventoFiscoCPP1"}, {27, "EventoFiscoCPP2"}, {28, "RegistroPassagemNFe"}, {29, "ConfInternalizacao"}, {30, "CTeAutorizado"}, {31, "MDFeAutorizado"}, {32, "PrestDesacordo"}, {33, "GTV"}, {34, "MDFeAutorizado2"}, {35, "NaoEmbarque"}, {36, "MDFeCancelado2"}, {37, "MDFeAutorizadoComCTe"}, {38, "RegPasNfeProMDFe"}, {39, "RegPasNfeProMDFeCte"}, {40, "RegPasAutMDFeComCte"}, {41, "CancelamentoMDFeAutComCTe"}, {42, "AverbacaoExportacao"}, {43, "AutCteComplementar"}, {44, "CancCteComplementar"}, {45, "CTeSubstituicao"}, {46, "CTeAnulacao"}, {47, "LiberacaoEPEC"}, {48, "LiberacaoPrazoCanc"}, {49, "AutorizadoRedespacho"}, {50, "AutorizadoRedespIntermed"}, {51, "AutorizadoSubcontratacao"}, {52, "AutorizadoServMultimodal"}, {53, "CancelamentoPorSubstituicao"}, {54, "AlteracaoPoltrona"}, {55, ""}, {56, ""}, {57, ""}, {58, ""}, {59, ""}, {60, ""}, {61, ""}, {62, "ExcessoBagagem"}, {63, "EncerramentoFisco"}, {64, "ComprEntregaNFe"}, {65, "CancComprEntregaNFe"}, {66, "AtorInteressadoNFe"}, {67, "ComprEntregaCTe"}, {68, "CancComprEntregaCTe"}, {69, ""}, {70, ""}, {71, "CancPrestDesacordo"}, {72, "InsucessoEntregaCTe"}, {73, "CancInsucessoEntregaCTe"}, {74, ""}, {75, ""}, {76, "ConcFinanceira"}, {77, "CancConcFinanceira"}, {78, "RegistroPassagemMDFe"}},
                     [](int v) { return TpEventoToDescStr(static_cast<TdfeTpEvento>(v)); },
                     nullptr,
                     nullptr});
  // Reads 36 of the 79 events. Within this subset no code occurs twice, which is what makes
  // reading possible: "110112" is ordinal 53 here, and ordinal 7, which is written with the same
  // code, is absent. A round trip through TpEventoToStr thus holds for the ordinals listed here
  // and not for the whole enumeration. The pairs follow neither ordinal nor code order.
  tabelas.push_back({"StrToTpEventoNFe", "TdfeTpEvento", 79,
                     {{0, "-99999"}, {1, "110110"}, {2, "110111"}, {53, "110112"}, {13, "110140"}, {20, "111500"}, {21, "111501"}, {22, "111502"}, {23, "111503"}, {3, "210200"}, {4, "210210"}, {5, "210220"}, {6, "210240"}, {14, "610600"}, {37, "610614"}, {42, "790700"}, {19, "990900"}, {29, "990910"}, {55, "110180"}, {40, "610554"}, {38, "610510"}, {41, "610615"}, {31, "610610"}, {64, "110130"}, {65, "110131"}, {66, "110150"}, {67, "610130"}, {68, "610131"}, {17, "610601"}, {74, "110192"}, {75, "110193"}, {39, "610514"}, {28, "610500"}, {76, "110750"}, {77, "110751"}, {78, "510630"}},
                     nullptr,
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToTpEventoNFe(ok, s)); },
                     nullptr});
  // The codes skip "4": ordinal 2 is "3", ordinal 3 is "5", ordinal 4 is "6" and ordinal 5 is "9".
  // The shift by one holds for the first three alone.
  tabelas.push_back({"TipoAutorToStr", "TdfeTipoAutor", 6,
                     {{0, "1"}, {1, "2"}, {2, "3"}, {3, "5"}, {4, "6"}, {5, "9"}},
                     [](int v) { return TipoAutorToStr(static_cast<TdfeTipoAutor>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToTipoAutor(ok, s)); },
                     nullptr});
  // Two digits equal to their ordinals and the empty code last, at ordinal 2. Ordinal 0 is the
  // code "0" and not the absence of one.
  tabelas.push_back({"AutorizacaoToStr", "TAutorizacao", 3,
                     {{0, "0"}, {1, "1"}, {2, ""}},
                     [](int v) { return AutorizacaoToStr(static_cast<TAutorizacao>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToAutorizacao(ok, s)); },
                     nullptr});
  tabelas.push_back({"tpMotivoToStr", "TtpMotivo", 4,
                     {{0, "1"}, {1, "2"}, {2, "3"}, {3, "4"}},
                     [](int v) { return tpMotivoToStr(static_cast<TtpMotivo>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrTotpMotivo(ok, s)); },
                     nullptr});
  tabelas.push_back({"IndOperacaoToStr", "TdfeIndOperacao", 3,
                     {{0, "1"}, {1, "2"}, {2, "3"}},
                     [](int v) { return IndOperacaoToStr(static_cast<TdfeIndOperacao>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToIndOperacao(ok, s)); },
                     nullptr});
  // Gives a name to each of the 35 ordinals, with "Erro" at ordinal 0. Upper and lower case vary
  // from name to name ("Nfe", "cancNFe", "InutNFe"), and they count in an exact comparison. The
  // next table uses the same enumeration for other texts.
  tabelas.push_back({"SchemaNFeToStr", "TSchemaNFe", 35,
                     {{0, "Erro"}, {1, "Nfe"}, {2, "cancNFe"}, {3, "InutNFe"}, {4, "EnvCCe"}, {5, "EnvEventoCancNFe"}, {6, "EnvConfRecebto"}, {7, "EnvEPEC"}, {8, "consReciNFe"}, {9, "consSitNFe"}, {10, "consStatServ"}, {11, "consCad"}, {12, "envEvento"}, {13, "consNFeDest"}, {14, "downloadNFe"}, {15, "retEnviNFe"}, {16, "admCscNFCe"}, {17, "distDFeInt"}, {18, "eventoEPEC"}, {19, "CancSubst"}, {20, "PedProrrog1"}, {21, "PedProrrog2"}, {22, "CanPedProrrog1"}, {23, "CanPedProrrog2"}, {24, "ManifDestConfirmacao"}, {25, "ManifDestCiencia"}, {26, "ManifDestDesconhecimento"}, {27, "ManifDestOperNaoRealizada"}, {28, "CompEntrega"}, {29, "CancCompEntrega"}, {30, "AtorInteressadoNFe"}, {31, "InsucessoEntregaNFe"}, {32, "CancInsucessoEntregaNFe"}, {33, "ConcFinanceira"}, {34, "CancConcFinanceira"}},
                     [](int v) { return SchemaNFeToStr(static_cast<TSchemaNFe>(v)); },
                     nullptr,
                     nullptr});
  // Covers 19 of the 35 ordinals, those that stand for an event; 0, 1, 3, 5, 6 and 8 to 18 have no
  // pair. The text is "e" followed by the event code: ordinal 19 gives "e110112". The ordinals are
  // those of TSchemaNFe and not of TdfeTpEvento, where StrToTpEventoNFe puts "110112" at 53. A
  // test linking the two must go through the code.
  tabelas.push_back({"SchemaEventoToStr", "TSchemaNFe", 35,
                     {{4, "e110110"}, {2, "e110111"}, {19, "e110112"}, {7, "e110140"}, {20, "e111500"}, {21, "e111501"}, {22, "e111502"}, {23, "e111503"}, {24, "e210200"}, {25, "e210210"}, {26, "e210220"}, {27, "e210240"}, {28, "e110130"}, {29, "e110131"}, {30, "e110150"}, {31, "e110192"}, {32, "e110193"}, {33, "e110750"}, {34, "e110751"}},
                     [](int v) { return SchemaEventoToStr(static_cast<TSchemaNFe>(v)); },
                     nullptr,
                     nullptr});
  // Ordinals 7, 8 and 9 share "RecepcaoEvento", yet the table has a reading function. Reading that
  // name can return just one of the three, so the other two do not come back from a round trip.
  // Ordinals 17 to 19 are counted among the 20 but have no pair. The reading function is called
  // ServicoToLayOut, outside the StrTo naming of the others.
  tabelas.push_back({"LayOutToServico", "TLayOut", 20,
                     {{0, "NfeRecepcao"}, {1, "NfeRetRecepcao"}, {2, "NfeCancelamento"}, {3, "NfeInutilizacao"}, {4, "NfeConsultaProtocolo"}, {5, "NfeStatusServico"}, {6, "NfeConsultaCadastro"}, {7, "RecepcaoEvento"}, {8, "RecepcaoEvento"}, {9, "RecepcaoEvento"}, {10, "NfeConsultaDest"}, {11, "NfeDownloadNF"}, {12, "NfeAutorizacao"}, {13, "NfeRetAutorizacao"}, {14, "AdministrarCSCNFCe"}, {15, "NFeDistribuicaoDFe"}, {16, "EventoEPEC"}},
                     [](int v) { return LayOutToServico(static_cast<TLayOut>(v)); },
                     [](bool& ok, std::string_view s) { return static_cast<int>(ServicoToLayOut(ok, s)); },
                     nullptr});
  // Can be read but not written: paraTexto is empty, so a walker that calls it without a check
  // would throw here. StrToCSTICMS and StrToTpEventoNFe are the other tables of this kind. The
  // ordinal is the code less one: "1" is 0 and "4" is 3.
  tabelas.push_back({"StrToSituacaoDFe", "TSituacaoDFe", 4,
                     {{0, "1"}, {1, "2"}, {2, "3"}, {3, "4"}},
                     nullptr,
                     [](bool& ok, std::string_view s) { return static_cast<int>(StrToSituacaoDFe(ok, s)); },
                     nullptr});
  // The tables leave in the order they were added, with related ones side by side. Finding one by
  // nome is steadier than by position, since a table added in the middle moves those after it.
  return tabelas;
}

}  // namespace vx::invoice::catalogo_vocab
