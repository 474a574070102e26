#include "platform/xml_room.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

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



}  // namespace
}  // namespace vx::platform
