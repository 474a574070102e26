// The register-file container as the component factory hands it out.
#include "fiscalprinter/files/zuzi_paf_helper.h"

namespace vx::fiscalprinter {
namespace {

// Both containers stay alive while their addresses are compared, because a freed address could be
// handed out again. A plain TZUZiPAF supplies the expected defaults, so changing a default there
// needs no change here.
TEST(TVexollZUZiHelperPAFTest, CadaChamadaDaUmContainerNovoComSeusPadroes) {
  const auto primeiro = TVexollZUZiHelper::ZUZiPAFNew2();
  const auto segundo = TVexollZUZiHelper::ZUZiPAFNew2();
  ASSERT_NE(primeiro, nullptr);
  EXPECT_NE(primeiro.get(), segundo.get());
  const TZUZiPAF padrao;
  EXPECT_EQ(primeiro->Layout(), padrao.Layout());
  EXPECT_EQ(primeiro->AssinarArquivo(), padrao.AssinarArquivo());
  EXPECT_EQ(primeiro->LinesBuffer(), padrao.LinesBuffer());
  EXPECT_EQ(primeiro->TrimString(), padrao.TrimString());
}

}  // namespace
}  // namespace vx::fiscalprinter
