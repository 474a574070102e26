#include "devices/channel/tag_processor.h"

#include <gtest/gtest.h>

namespace vx::devices {
namespace {

// A small printer vocabulary: <n> bold, <c> condensed, <ce> centring block, <ignorar_tags>.
class TagProcessorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    p.AddTags({"n", "</n>", "<C>"}, {"negrito", "fim negrito"}, false);
    p.AddTags({"<ce>", "<ignorar_tags>"}, {"centraliza", "sem tags"}, true);
    p.SetOnTraduzirTag([](const std::string& tag, std::string& r) { r = "{" + tag.substr(1, tag.size() - 2) + "}"; });
    p.SetOnTraduzirTagBloco([this](const std::string& tag, const std::string& content, std::string& r) {
      blockCalls.push_back(tag);
      r = "[" + tag.substr(1, tag.size() - 2) + ":" + content + "]";
    });
  }
  TZUZiTagProcessor p;
  std::vector<std::string> blockCalls;
};

TEST_F(TagProcessorTest, DecodesTextsAsTheTableSays) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"abc", "abc"},
      {"<N>x</n>", "{n}x{/n}"},                       // known tag in any case
      {"<XYZ>a", "<xyz>a"},                           // unknown tag comes out lower-cased
      {"a < b <n>", "a < b {n}"},                     // the last "<" before ">" opens the tag
      {"a <n", "a <n"},                               // "<" without ">" is plain text
      {"<ce>t<n>u</n></ce>!", "[ce:t{n}u{/n}]!"},     // block content is decoded first
      {"<ce>a<ce>b</ce>c</ce>", "[ce:ab]c</ce>"},     // blocks do not nest: the first closing tag ends it
      {"<ce>sem fim <n>", "sem fim {n}"},             // unclosed block tag disappears
      {"<ignorar_tags><n>x</n></ignorar_tags>", "<n>x</n>"},
  };
  for (const auto& c : cases) EXPECT_EQ(p.DecodificarTagsFormatacao(c.in), c.out) << c.in;
}

TEST_F(TagProcessorTest, IgnoreTagsBlockNeverReachesTheBlockEvent) {
  EXPECT_EQ(p.DecodificarTagsFormatacao("<ignorar_tags><ce>x</ce></ignorar_tags>"), "<ce>x</ce>");
  EXPECT_TRUE(blockCalls.empty());
}

TEST_F(TagProcessorTest, SwitchesChangeTranslation) {
  p.SetTraduzirTags(false);
  EXPECT_EQ(p.DecodificarTagsFormatacao("<n>a<ce>b</ce><q>"), "<n>a<ce>b</ce><q>");
  p.SetTraduzirTags(true);
  p.SetIgnorarTags(true);
  // Known simple tags vanish, block content passes as it is, unknown tags stay.
  EXPECT_EQ(p.DecodificarTagsFormatacao("<n>a<ce>b<n></ce><q>"), "ab<n><q>");
}

TEST_F(TagProcessorTest, OnlyOutermostPiecesAreReported) {
  std::vector<std::string> pieces;
  p.SetOnAdicionarBlocoResposta([&](const std::string& b) { pieces.push_back(b); });
  EXPECT_EQ(p.DecodificarTagsFormatacao("a<n><ce>b<c></ce><z>"), "a{n}[ce:b{c}]<z>");
  EXPECT_EQ(pieces, (std::vector<std::string>{"a", "{n}", "[ce:b{c}]", "<z>"}));
}

TEST_F(TagProcessorTest, WithoutEventsTagsVanishAndBlocksKeepTheirRawContent) {
  TZUZiTagProcessor bare;
  bare.AddTags({"n"}, {}, false);
  bare.AddTags({"ce"}, {}, true);
  EXPECT_EQ(bare.DecodificarTagsFormatacao("<n>a<ce>b<n></ce>"), "ab<n>");
}

TEST_F(TagProcessorTest, TableNamesSequenceAndHelp) {
  auto t = p.Tags().New();
  t->SetNome("  <N> ");  // a second "<n>": the first one added is found
  EXPECT_EQ(t->GetNome(), "<n>");
  EXPECT_EQ(t->Tamanho(), 3);
  EXPECT_EQ(t->GetSequencia(), 6);
  EXPECT_EQ(p.Tags().AcharTag("<N>")->GetSequencia(), 1);
  EXPECT_EQ(p.Tags().AcharTag("<x>"), nullptr);

  std::vector<std::string> lista{"old"};
  p.RetornarTags(lista, true);
  ASSERT_EQ(lista.size(), 6u);
  EXPECT_EQ(lista[0], "<n> - negrito");
  EXPECT_EQ(lista[2], "<c> - ");  // no help text at that position
  EXPECT_EQ(lista[3], "<ce> - Bloco - centraliza");
  p.RetornarTags(lista, false);
  EXPECT_EQ(lista[4], "<ignorar_tags>");
}

}  // namespace
}  // namespace vx::devices
