#pragma once
// The latency summary of the device benchmarks whose floor is a polling interval: best,
// median, mean and worst, each with its ratio to the floor.
#include <algorithm>
#include <cstdio>
#include <vector>

inline void ImprimeLatencias(std::vector<double> ms, double piso, const char* nomePiso, const char* trecho) {
  std::sort(ms.begin(), ms.end());
  double soma = 0;
  for (double v : ms) soma += v;
  const double media = soma / ms.size(), mediana = ms[ms.size() / 2], pior = ms.back(), melhor = ms.front();
  std::printf("floor (%s): %8.1f ms\n", nomePiso, piso);
  std::printf("%s  best:   %8.1f ms  (%.2f x floor)\n", trecho, melhor, melhor / piso);
  std::printf("%s  median: %8.1f ms  (%.2f x floor)\n", trecho, mediana, mediana / piso);
  std::printf("%s  mean:   %8.1f ms  (%.2f x floor)\n", trecho, media, media / piso);
  std::printf("%s  worst:  %8.1f ms  (%.2f x floor)\n", trecho, pior, pior / piso);
}
