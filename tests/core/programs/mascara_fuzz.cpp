// libFuzzer's entry to the masker's fuzz target (see mascara_fuzz_alvo.h): a case that keeps a
// card number's digits in clear stops the run with the case. Built on its own with clang, the
// masker compiled into it so that libFuzzer sees its branches (from the source root):
//   clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -Isrc -Itests \
//     tests/core/programs/mascara_fuzz.cpp src/core/settings/mascara_log.cpp -o mascara_fuzz
//   ./mascara_fuzz -max_len=256 -max_total_time=600 corpus/
#include <cstdio>
#include <cstdlib>

#include "core/mascara_fuzz_alvo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pDados, size_t pTamanho) {
  const std::string falha = vx::core::mascara_cartoes::ConfereCasoDeFuzz(pDados, pTamanho);
  if (!falha.empty()) {
    std::fprintf(stderr, "%s\n", falha.c_str());
    std::abort();
  }
  return 0;
}
