#include "platform/xml_room.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <thread>

#include "platform/soap/call_memory.h"
#include "platform/xml_guard.h"
#include "support/test_support.h"

namespace vx::platform {
namespace {

std::string Documento(int pItens) {
  std::string d = "<r>";
  for (int i = 0; i < pItens; ++i) d += "<item n=\"" + std::to_string(i) + "\">texto " + std::to_string(i) + "</item>";
  return d + "</r>";
}

xmlDoc* Le(const std::string& pXml) {
  return xmlReadMemory(pXml.data(), static_cast<int>(pXml.size()), nullptr, "UTF-8", XML_PARSE_NONET);
}

// A read in a room takes its memory from there; the document, let go after the room's use on
// the same thread, goes back to it, and the room is given back whole.
TEST(XmlRoom, AReadTakesItsMemoryFromTheRoomAndGivesItBack) {
  const std::string xml = Documento(2000);
  for (const size_t sala : {size_t{8} << 20, size_t{64} << 10}) {
    SCOPED_TRACE(sala);
    XmlRoom room(sala);
    xmlDoc* doc = nullptr;
    {
      const XmlRoom::Inside dentro(room);
      doc = Le(xml);
      ASSERT_NE(doc, nullptr);
    }
    EXPECT_GT(room.Peak(), 0u);
    EXPECT_LE(room.Peak(), sala);
    // A room too small for the read: the rest came from the heap, and the read is whole.
    if (sala < (1u << 20)) EXPECT_GT(room.Overflows(), 0u);
    else EXPECT_EQ(room.Overflows(), 0u);
    EXPECT_EQ(xmlChildElementCount(xmlDocGetRootElement(doc)), 2000u);
    xmlFreeDoc(doc);
  }
  // Outside a room, libxml2 allocates as ever.
  xmlDoc* doc = Le(xml);
  ASSERT_NE(doc, nullptr);
  xmlFreeDoc(doc);
}

// Without the room in the address space the work is not started: the caller is told memory ran
// short.
TEST(XmlRoom, WithoutTheRoomTheWorkIsNotStarted) {
  EXPECT_EQ(test::ErrorOf<soap::ECallMemory>([] { XmlRoom room(size_t{1} << 62); }),
            "Memória insuficiente no serviço para executar a operação; tente novamente.");
}

// A room of one thread is never used by another, and a block of it let go elsewhere never
// reaches the C library's free.
TEST(XmlRoom, OtherThreadsAllocateFromTheHeap) {
  XmlRoom room(1u << 20);
  const XmlRoom::Inside dentro(room);
  std::thread outra([] {
    xmlDoc* doc = Le(Documento(10));
    ASSERT_NE(doc, nullptr);
    xmlFreeDoc(doc);
  });
  outra.join();
  EXPECT_EQ(room.Peak(), 0u);
  xmlChar* texto = xmlStrdup(reinterpret_cast<const xmlChar*>("na sala"));
  EXPECT_GT(room.Peak(), 0u);
  std::thread([texto] {
    // Not this thread's to grow: the allocation fails, and a parse that met it is memory short
    // whatever libxml2 reports after it, until the next parse starts.
    ClearXmlError();
    EXPECT_EQ(xmlRealloc(texto, 4096), nullptr);
    EXPECT_TRUE(XmlSemMemoria());
    ClearXmlError();
    EXPECT_FALSE(XmlSemMemoria());
    xmlFree(texto);  // left where it is
  }).join();
  // The room, still holding the block, is kept rather than given back under it.
}

long PaginasTocadas() {
  rusage uso{};
  getrusage(RUSAGE_THREAD, &uso);
  return uso.ru_minflt;
}

// Pages this thread touched for the first time while a document was read in a new room and let
// go there.
long PaginasDeUmaLeitura(const std::string& pXml, size_t pSala) {
  const long antes = PaginasTocadas();
  XmlRoom room(pSala);
  const XmlRoom::Inside dentro(room);
  xmlDoc* doc = Le(pXml);
  EXPECT_NE(doc, nullptr);
  xmlFreeDoc(doc);
  return PaginasTocadas() - antes;
}

// A room given back is kept mapped for the next work, which then finds its pages already in
// place rather than faulting each in anew (each fault costs microseconds, more than the
// read's own work on a short note); a room too large to keep is unmapped as it ends.
TEST(XmlRoom, TheNextWorkReusesARoomGivenBack) {
  const std::string xml = Documento(2000);
  XmlRoom::ReleaseIdle();
  const long primeira = PaginasDeUmaLeitura(xml, size_t{2} << 20);
  const long segunda = PaginasDeUmaLeitura(xml, size_t{2} << 20);
  EXPECT_GT(primeira, 40);
  EXPECT_LT(segunda, primeira / 4);
  EXPECT_TRUE(XmlRoom::ReleaseIdle());
  EXPECT_FALSE(XmlRoom::ReleaseIdle());
  // A smaller room is served from a larger one kept, and is held to its own size.
  {
    XmlRoom grande(size_t{2} << 20);
  }
  XmlRoom pequena(size_t{64} << 10);
  xmlDoc* doc = nullptr;
  {
    const XmlRoom::Inside dentro(pequena);
    doc = Le(xml);
  }
  ASSERT_NE(doc, nullptr);
  EXPECT_LE(pequena.Peak(), size_t{64} << 10);
  EXPECT_GT(pequena.Overflows(), 0u);
  xmlFreeDoc(doc);
  {
    XmlRoom enorme(size_t{64} << 20);
  }
  EXPECT_FALSE(XmlRoom::ReleaseIdle());
}

long VmSizeKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string linha; std::getline(status, linha);)
    if (linha.rfind("VmSize:", 0) == 0) return std::stol(linha.substr(7));
  return -1;
}

// Under a cap on the address space the rooms kept hold nothing another work needs: a room
// that does not fit beside them is mapped once they are given back.
TEST(XmlRoom, RoomsKeptAreGivenBackWhenTheAddressSpaceRunsShort) {
  const pid_t filho = ::fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) {
    XmlRoom::ReleaseIdle();
    { XmlRoom guardada(size_t{3} << 20); }  // kept
    const long kib = VmSizeKiB();
    rlimit teto{static_cast<rlim_t>(kib + 2048) * 1024, RLIM_INFINITY};
    ::setrlimit(RLIMIT_AS, &teto);
    int codigo = 0;
    try {
      XmlRoom maior(size_t{4} << 20);  // 4 MiB more than the cap leaves, 1 MiB once the kept room goes
    } catch (const soap::ECallMemory&) {
      codigo = 1;
    }
    ::_exit(codigo);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(filho, &status, 0), filho);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the room was refused while rooms kept held the address space";
}



}  // namespace
}  // namespace vx::platform
