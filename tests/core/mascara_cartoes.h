#pragma once
// Card numbers written as a POS or a person writes them into the texts the service logs, for
// the masker's property test and its fuzz target: the groupings, the separators, the words that
// may precede a number, and the texts (each logged as its log writes it).
#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <vector>

#include "core/settings/mascara_log.h"
#include "support/cartoes_teste.h"

namespace vx::core::mascara_cartoes {

using test::ComDigitoLuhn;

// A card number as a POS or a person may write it into any text the service logs.
struct TCasoDeCartao {
  std::string Numero;     // its digits
  std::string Escrito;    // as typed, in groups
  std::string Forma;      // the shape, as the failure report names it
};

// The groupings: whole, in fours as cards are printed (the last group shorter), 5-7-rest and
// 4-6-rest as 15- and 17-digit numbers are, or groups of 3 to 8 digits at random.
enum class TAgrupamento { Inteiro, Quatros, CincoSete, QuatroSeis, Aleatorio };
constexpr TAgrupamento kAgrupamentos[] = {TAgrupamento::Inteiro, TAgrupamento::Quatros, TAgrupamento::CincoSete,
                                          TAgrupamento::QuatroSeis};
// Every separator the service itself inserts or a POS may type between groups.
inline const std::string kSeparadores[] = {" ", "\n", "\r\n", ";", "|", ".", "-", "/", " - ", "; "};

inline std::string NomeDoSeparador(const std::string& s) {
  std::string n;
  for (char c : s) n += c == '\n' ? "\\n" : c == '\r' ? "\\r" : std::string(1, c);
  return "'" + n + "'";
}

// pG() gives the number's digits and the random groups' sizes (a seeded generator, or a fuzzer's bytes).
template <class Fonte>
TCasoDeCartao GeraCartao(Fonte& g, int pTamanho, TAgrupamento pAgrupamento, const std::string& pSeparador) {
  std::string base(1, static_cast<char>('1' + g() % 9));
  while (static_cast<int>(base.size()) + 1 < pTamanho) base += static_cast<char>('0' + g() % 10);
  TCasoDeCartao c{ComDigitoLuhn(base), "", ""};
  std::vector<size_t> grupos;
  const size_t n = c.Numero.size();
  switch (pAgrupamento) {
    case TAgrupamento::Inteiro: grupos = {n}; break;
    case TAgrupamento::Quatros:
      for (size_t p = 0; p < n; p += 4) grupos.push_back(std::min<size_t>(4, n - p));
      break;
    case TAgrupamento::CincoSete: grupos = {5, 7, n - 12}; break;
    case TAgrupamento::QuatroSeis: grupos = {4, 6, n - 10}; break;
    case TAgrupamento::Aleatorio:
      for (size_t p = 0; p < n;) {
        grupos.push_back(std::min<size_t>(n - p, 3 + g() % 6));
        p += grupos.back();
      }
      break;
  }
  size_t p = 0;
  for (size_t t : grupos) {
    c.Escrito += (p ? pSeparador : "") + c.Numero.substr(p, t);
    c.Forma += (p ? "-" : "") + std::to_string(t);
    p += t;
  }
  c.Forma = std::to_string(n) + " digits " + c.Forma + " by " + NomeDoSeparador(pSeparador);
  return c;
}

inline std::string EscapaJSON(const std::string& t) {
  std::string s;
  for (char c : t) s += c == '\n' ? "\\n" : c == '\r' ? "\\r" : c == '"' ? "\\\"" : c == '\\' ? "\\\\" : std::string(1, c);
  return s;
}
inline std::string EscapaXML(const std::string& t) {
  std::string s;
  for (char c : t) s += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '\r' ? "&#13;" : std::string(1, c);
  return s;
}

// The texts the service logs, each as its log writes it: a trace line, a SOAP body, an NF-e dump
// (the note's text and a unit field), a middleware exchange (JSON, and JSON inside a JSON string).
struct TLugar {
  const char* Nome;
  std::string (*Loga)(const std::string& pTexto);
};
inline std::string Entrada(const std::string& t) {
  std::string log;
  AnexaEntradaDeLog(log, t);
  return log;
}
inline const TLugar kLugares[] = {
    {"trace line", [](const std::string& t) { return Entrada("TestaComunicacao pParametros.ToJSON=" + t); }},
    {"SOAP body",
     [](const std::string& t) {
       return CorpoSeguroParaLog("<e:Envelope><e:Body><ns:Executa><pAPI>TConexaoLocalAPI</pAPI><pParamIn>" +
                                 EscapaXML(t) + "</pParamIn></ns:Executa></e:Body></e:Envelope>");
     }},
    {"NF-e dump infCpl", [](const std::string& t) { return Entrada("<infAdic><infCpl>Volte sempre " + EscapaXML(t) + "</infCpl></infAdic>"); }},
    {"NF-e dump uTrib", [](const std::string& t) { return Entrada("<prod><uTrib>" + EscapaXML(t) + "</uTrib><qTrib>1</qTrib></prod>"); }},
    {"middleware JSON",
     [](const std::string& t) { return CorpoSeguroParaLog(R"({"Chave":"1","Observacao":")" + EscapaJSON(t) + "\"}"); }},
    {"JSON in a JSON string",
     [](const std::string& t) { return Entrada(R"({"Dados":")" + EscapaJSON(R"({"Obs":")" + EscapaJSON(t) + "\"}") + "\"}"); }},
};

// What may stand before the number: every secret word the masker knows, in every letter case, as
// "name=value", "name: value", "name:value" or just before it; and plain words.
inline std::vector<std::string> Prefixos() {
  std::vector<std::string> prefixos = {"", "pago com ", "Volte sempre ", "ref", "Obs: ", "valor=10,00 "};
  for (std::string_view w : PalavrasDeSegredo()) {
    std::string minusc(w), maiusc(w), titulo(w);
    for (char& c : maiusc) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    titulo[0] = maiusc[0];
    for (const std::string& p : {minusc, maiusc, titulo})
      for (const char* forma : {"=", ": ", ":", " "}) prefixos.push_back(p + forma);
  }
  return prefixos;
}

}  // namespace vx::core::mascara_cartoes
