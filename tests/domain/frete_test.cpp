/*
 * Checks freight records built in memory: the volume count summed from the list, the values new
 * records start with, the release of a replaced kind of package and the bar code without its
 * punctuation.
 */
#include <gtest/gtest.h>

#include "domain/frete.h"

namespace vx::domain {
namespace {

TEST(FreteTest, VolumeCountAndDefaults) {
  TFrete frete("F1");
  EXPECT_EQ(frete.FreteModalidade(), enums::tfSemFrete);
  EXPECT_EQ(frete.QtdVolumes(), 0);
  // Quantities 2 and 3 make two entries but a count of 5, so QtdVolumes sums quantities rather
  // than counting entries.
  for (int64_t quantidade : {2, 3}) {
    auto v = std::make_shared<TVolume>(quantidade);
    v->SetQuantidade(quantidade);
    frete.VolumeList()->Add(v);
  }
  EXPECT_EQ(frete.VolumeList()->Items(0)->Chave(), "2");
  EXPECT_EQ(frete.QtdVolumes(), 5);
  // Without a list the count is 0, so QtdVolumes has to cope with a null list.
  frete.SetVolumeList(nullptr);
  EXPECT_EQ(frete.QtdVolumes(), 0);

  frete.SetVeiculo(std::make_shared<frete::TVeiculo>());
  frete.Veiculo()->SetPlaca("ABC1D23");
  EXPECT_EQ(frete.Veiculo()->Placa(), "ABC1D23");

  EXPECT_EQ(TNatureza().TipNat(), enums::TEnumTipoNatureza_NaoInformado);
  EXPECT_FALSE(TNatureza().ConLoc());
  EXPECT_EQ(TSerie().Modelo(), enums::mdVazio);
  EXPECT_EQ(TSerie().QuantidadeItensDeProdutosPorNota(), 0);
  EXPECT_FALSE(TVolume().Especie());
  EXPECT_FALSE(TVolume().LacreList());
}

TEST(FreteTest, ReplacedKindOfPackageIsReleased) {
  TVolume volume;
  auto caixa = std::make_shared<TEspecie>();
  std::weak_ptr<TEspecie> antiga = caixa;
  // The move leaves the volume as the only owner, so the weak pointer can expire on replacement.
  volume.SetEspecie(std::move(caixa));
  volume.SetEspecie(std::make_shared<TEspecie>("2"));
  EXPECT_TRUE(antiga.expired());
  EXPECT_EQ(volume.Especie()->Chave(), "2");
}

TEST(FreteTest, BarCodeWithoutFormatting) {
  TOrderServico os;
  os.SetBarras("12.345/678-9,0\\1 A");
  EXPECT_EQ(os.BarrasSemFormatacao(), "12345678901 A");
}

}  // namespace
}  // namespace vx::domain
