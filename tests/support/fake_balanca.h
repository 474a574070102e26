#pragma once
// The scales' side of the fake-device kit: the frame each scale model sends for a weight, and
// the bytes a line may bring around a frame, for the pseudo-terminal peers of support/pty_peer.h.
// Frames are written from the scales' protocols as the manuals give them, never from the
// service's readers. Where a protocol leaves a frame's shape open, the reading chosen is
// written beside the model's writer (fake_balanca.cpp).
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace vx::test {

// What a scale sends: its frame's bytes, the request it answers (empty: it talks by itself)
// and the weight or code the frame stands for.
struct QuadroBalanca {
  std::string Bytes;
  std::string Pedido;
  double Peso = 0;
};

// The models whose frames the kit writes, by their enumerator names ("balSaturno").
const std::vector<std::string>& ModelosBalancaFalsa();

// The frame of `modelo` for a weight in grams (0 to the largest its field holds, see
// MaiorPesoBalancaFalsa). `variante` picks among the forms the scale may use for the same
// weight (digits with bit 7 set, a status header...): any value is valid.
QuadroBalanca QuadroPesoBalanca(const std::string& modelo, int64_t gramas, uint32_t variante = 0);
int64_t MaiorPesoBalancaFalsa(const std::string& modelo);
// The frames of `modelo` that carry a scale state instead of a weight (unstable, negative,
// overload), each with its code; empty when the protocol has none.
std::vector<QuadroBalanca> QuadrosEstadoBalanca(const std::string& modelo);

// The codes a reading may answer in place of a weight.
bool CodigoBalanca(double valor);

// Bytes a line may bring around a frame: digits, separators, line ends, frame marks and
// noise, drawn from `alfabeto`. Every string of the alphabet up to `maximo` bytes, in order
// (the exhaustive part of a property test), and one random string of 0 to `maximo` bytes.
const std::string& AlfabetoRuidoBalanca();
std::vector<std::string> RuidosAte(const std::string& alfabeto, size_t maximo);
std::string RuidoAleatorio(std::mt19937_64& gerador, const std::string& alfabeto, size_t maximo);

}  // namespace vx::test
