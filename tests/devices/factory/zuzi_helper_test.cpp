// The component factory's frame: settings read from the current folder's
// "VexollWSLocal.ini", the folder layout, the device channel and receipt printer creators.
#include "devices/factory/zuzi_helper.h"

#include <filesystem>

#include "core/settings/log_writer.h"
#include "core/settings/paths.h"
#include "platform/datetime.h"
#include "support/test_support.h"

namespace vx::devices {
namespace {

using enums::TEnum;

// These tests drive the static functions of TVexollZUZiHelper against real files in a scratch
// folder that serves as both program folder and current folder. The settings tests write an ini
// there and read it back through the getters. The device, reader and printer tests fill a
// TCfgDevice or pick a model, then inspect the object handed back, without sending anything to it.
// A test that writes no ini therefore runs on the built-in defaults.
class TVexollZUZiHelperTest : public ::testing::Test {
 protected:
  // The program folder and the current folder are the same scratch folder, as the host
  // leaves them when it starts the server.
  void SetUp() override { core::SetProgramFolderForTesting(dir_.Path()); }
  // TearDown runs before the members are destroyed, so the program folder stops pointing at the
  // scratch folder while that folder still exists.
  void TearDown() override { core::SetProgramFolderForTesting(""); }
  // Each call replaces the whole file, so a section left out of the new text is gone, not carried
  // over from the previous call.
  void Ini(const std::string& texto) { test::WriteFile(dir_ / "VexollWSLocal.ini", texto); }

  test::TempDir dir_;
  // Must stay declared after dir_: it is initialised from dir_.Path(), and reverse destruction
  // ends it before the folder object goes.
  test::ScopedCwd cwd_{dir_.Path()};
};

TEST_F(TVexollZUZiHelperTest, SemArquivoDeConfiguracaoCadaLeitorDaOPadrao) {
  EXPECT_EQ(TVexollZUZiHelper::GetSistema(), "vexoll");
  EXPECT_EQ(TVexollZUZiHelper::GetEmpresaResponsavel(), enums::TEnumER_VexollSistemas);
  EXPECT_EQ(TVexollZUZiHelper::GetIntervaloEntreBytesDaruma(), 300);
  EXPECT_TRUE(TVexollZUZiHelper::GetImprimeEmUmaLinha());
  EXPECT_EQ(TVexollZUZiHelper::GetFileNameReportNFCeIni(), "");
  EXPECT_EQ(TVexollZUZiHelper::GetFileNameReportNMIni(), "");
  EXPECT_EQ(TVexollZUZiHelper::GetSSLLib(), 4);
  EXPECT_EQ(TVexollZUZiHelper::GetSSLCryptLib(), 3);
  EXPECT_EQ(TVexollZUZiHelper::GetSSLHttpLib(), 2);
  EXPECT_EQ(TVexollZUZiHelper::GetSSLXmlSignLib(), 2);
  EXPECT_EQ(TVexollZUZiHelper::GetSSLType(), 0);
  EXPECT_EQ(TVexollZUZiHelper::GetTimeZoneModoDeteccao(), 1);
  EXPECT_EQ(TVexollZUZiHelper::GetVersaoQRCode(""), "2");
  EXPECT_TRUE(TVexollZUZiHelper::GetCamposFatObrigatorios());
  EXPECT_EQ(TVexollZUZiHelper::GetDataNT2018_005_vICMSSubstituto(), 0.0);
}

// One file mixes good and unreadable values, to show that a bad one falls back alone:
// sslcryptlib=x gives the default 3 while ssllib beside it is still read as 1. Likewise
// campos_fat_obrigatorios=7 gives the default true.
TEST_F(TVexollZUZiHelperTest, ValoresDoArquivoValemNaChamadaSeguinteEIlegiveisDaoOPadrao) {
  Ini("[GuardaLocal]\nSistema=zevu\nintervalo_entre_bytes_daruma=250\n"
      "[Impressao]\nImprimeEmUmaLinha=0\n"
      "[Sefaz]\nssllib=1\nsslcryptlib=x\ntimezone=2\nversao_qrcode=3\ncampos_fat_obrigatorios=7\n"
      "nt_2018_005_vicmssubstituto=01/02/2019\n");
  EXPECT_EQ(TVexollZUZiHelper::GetEmpresaResponsavel(), enums::TEnumER_Zevu);
  EXPECT_EQ(TVexollZUZiHelper::GetIntervaloEntreBytesDaruma(), 250);
  EXPECT_FALSE(TVexollZUZiHelper::GetImprimeEmUmaLinha());
  EXPECT_EQ(TVexollZUZiHelper::GetSSLLib(), 1);
  EXPECT_EQ(TVexollZUZiHelper::GetSSLCryptLib(), 3);
  EXPECT_EQ(TVexollZUZiHelper::GetTimeZoneModoDeteccao(), 2);
  // A version written in the file wins over the state passed in; the state matters only when the
  // setting is blank.
  EXPECT_EQ(TVexollZUZiHelper::GetVersaoQRCode("SP"), "3");
  EXPECT_TRUE(TVexollZUZiHelper::GetCamposFatObrigatorios());
  // The date text is read day first, so 01/02/2019 is 1 February and not 2 January.
  EXPECT_EQ(TVexollZUZiHelper::GetDataNT2018_005_vICMSSubstituto(), platform::EncodeDate(2019, 2, 1));

  // Nothing is cached: an edit counts at once.
  Ini("[Sefaz]\nssllib=4\n");
  EXPECT_EQ(TVexollZUZiHelper::GetSSLLib(), 4);
  // The rewritten file has no [GuardaLocal] section, so the company falls back from zevu to the
  // default.
  EXPECT_EQ(TVexollZUZiHelper::GetEmpresaResponsavel(), enums::TEnumER_VexollSistemas);
}

// The match is case sensitive and has no error path: "Zevu" and "outra" both end as the default
// company. "vexoli" differs from the default word by its last letter alone, yet selects another
// company.
TEST_F(TVexollZUZiHelperTest, EmpresaResponsavelComparaAPalavraExata) {
  const std::pair<const char*, enums::TEnumEmpresaResponsavel> casos[] = {
      {"vexoll", enums::TEnumER_VexollSistemas}, {"vexoli", enums::TEnumER_VexoliSistemas},
      {"zevu", enums::TEnumER_Zevu},             {"Zevu", enums::TEnumER_VexollSistemas},
      {"outra", enums::TEnumER_VexollSistemas},
  };
  for (const auto& [palavra, esperado] : casos) {
    Ini(std::string("[GuardaLocal]\nSistema=") + palavra + "\n");
    EXPECT_EQ(TVexollZUZiHelper::GetEmpresaResponsavel(), esperado) << palavra;
  }
}

TEST_F(TVexollZUZiHelperTest, VersaoQRCodeEmBrancoVemDoEstadoQuandoHaUm) {
  // A value made only of spaces counts as not set, so the answer comes from the state's table, or
  // is "2" when no state is given.
  Ini("[Sefaz]\nversao_qrcode=  \n");
  EXPECT_EQ(TVexollZUZiHelper::GetVersaoQRCode(""), "2");
  EXPECT_EQ(TVexollZUZiHelper::GetVersaoQRCode("SP"), TEnum::VersaoQRCodeUF("SP"));
}

TEST_F(TVexollZUZiHelperTest, LeOArquivoDaPastaCorrenteNaoODoPrograma) {
  test::TempDir outra;
  test::WriteFile(outra / "VexollWSLocal.ini", "[GuardaLocal]\nSistema=vexoli\n");
  Ini("[GuardaLocal]\nSistema=zevu\n");
  // Only the current folder moves here; the program folder is still dir_, whose file says zevu.
  // Reading vexoli proves which of the two is used.
  test::ScopedCwd cwd(outra.Path());
  EXPECT_EQ(TVexollZUZiHelper::GetEmpresaResponsavel(), enums::TEnumER_VexoliSistemas);
}

TEST_F(TVexollZUZiHelperTest, CriaDiretoriosFazAsPastasDosComponentes) {
  TVexollZUZiHelper::CriaDiretorios();
  for (const char* pasta : {"Arquivos", "Boleto/Remessa", "Boleto/Retorno", "Logs", "images/LogoBoleto/Colorido",
                            "images/LogoBoleto/PretoBranco", "Report/DAV"})
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / pasta)) << pasta;
  // The PDF folder has a date part added to its path, so it is compared with IncludePathDate and
  // must exist by the time the getter returns.
  const std::string pdf = TVexollZUZiHelper::GetDirBoletoPDF();
  EXPECT_EQ(pdf, core::IncludePathDate(dir_ / "Arquivos/Boleto/PDF"));
  EXPECT_TRUE(std::filesystem::is_directory(pdf));
  EXPECT_EQ(TVexollZUZiHelper::PathDefaultArquivos(), dir_ / "Arquivos/");
}

// --- device channel ---

TEST_F(TVexollZUZiHelperTest, ConfiguracaoDoDeviceRecusaOQueFalta) {
  core::TCfgDevice cfg;
  TZUZiDevice device;
  EXPECT_EQ(test::ErrorOf([&] { TVexollZUZiHelper::ConfiguracaoTZUZiDeviceCfgDevice(&device, nullptr); }),
            "Configurações do Device não definidas!");
  // The port is filled in so that the missing device is the only thing left to refuse.
  cfg.Porta = "COM1";
  EXPECT_EQ(test::ErrorOf([&] { TVexollZUZiHelper::ConfiguracaoTZUZiDeviceCfgDevice(nullptr, &cfg); }),
            "ZUZiDevice não informado!");
  cfg.Porta = "   ";
  EXPECT_EQ(test::ErrorOf([&] { TVexollZUZiHelper::ZUZiDeviceNew(&cfg); }), "Porta não informado!");
}

TEST_F(TVexollZUZiHelperTest, DeviceRecebePortaParametrosSeriaisELogDaConfiguracao) {
  core::TCfgDevice cfg;
  cfg.Porta = "  COM3 ";
  cfg.Baud = 19200;
  cfg.Data = 7;
  cfg.Parity = enums::TEnumSerialParity_Even;
  cfg.Stop = enums::TEnumSerialStop_2;
  cfg.HandShake = enums::TEnumHandShake_DTR_DSR;
  cfg.SendBytesCount = 16;
  cfg.SendBytesInterval = 20;
  cfg.SetTimeOut(7);
  // The trailing space is deliberate: it must survive into the channel's log name, whereas the
  // spaces around COM3 must not.
  cfg.ArqLOG = dir_ / "meu.log ";
  const auto device = TVexollZUZiHelper::ZUZiDeviceNew(&cfg);
  // The channel trims the port (and takes its kind from it); the log name is kept as given.
  EXPECT_EQ(device->GetPorta(), "COM3");
  EXPECT_EQ(device->GetDeviceType(), dtSerial);
  EXPECT_EQ(device->GetBaud(), 19200);
  EXPECT_EQ(device->GetData(), 7);
  EXPECT_EQ(device->GetParity(), pEven);
  EXPECT_EQ(device->GetStop(), s2);
  EXPECT_EQ(device->GetHandShake(), hsDTR_DSR);
  EXPECT_FALSE(device->GetSoftFlow());
  EXPECT_FALSE(device->GetHardFlow());
  EXPECT_EQ(device->GetSendBytesCount(), 16);
  EXPECT_EQ(device->GetSendBytesInterval(), 20);
  EXPECT_EQ(device->GetTimeOut(), 7);
  EXPECT_EQ(device->GetArqLOG(), dir_ / "meu.log ");

  // The flow switches come after the handshake, and the channel keeps one flow mode.
  cfg.HardFlow = true;
  // cfg.HandShake is still DTR_DSR in these three cases, so each result comes from the switches:
  // hardware alone gives RTS_CTS, both together still give RTS_CTS, and software alone gives
  // XON_XOFF.
  EXPECT_EQ(TVexollZUZiHelper::ZUZiDeviceNew(&cfg)->GetHandShake(), hsRTS_CTS);
  cfg.SoftFlow = true;
  EXPECT_EQ(TVexollZUZiHelper::ZUZiDeviceNew(&cfg)->GetHandShake(), hsRTS_CTS);
  cfg.HardFlow = false;
  EXPECT_EQ(TVexollZUZiHelper::ZUZiDeviceNew(&cfg)->GetHandShake(), hsXON_XOFF);
}

TEST_F(TVexollZUZiHelperTest, BaudForaDaFaixaDa9600) {
  // Both limits, 50 and 4000000, are accepted. A rate outside them becomes 9600 rather than the
  // nearest limit, so 49 does not turn into 50.
  const std::pair<int32_t, int32_t> casos[] = {{49, 9600}, {50, 50}, {4000000, 4000000}, {4000001, 9600}, {0, 9600}};
  for (const auto& [baud, esperado] : casos) {
    core::TCfgDevice cfg;
    cfg.Porta = "COM1";
    cfg.Baud = baud;
    EXPECT_EQ(TVexollZUZiHelper::ZUZiDeviceNew(&cfg)->GetBaud(), esperado) << baud;
  }
}

TEST_F(TVexollZUZiHelperTest, ValoresZeradosDeixamOsPadroesDoCanalELogVaiParaAPastaDoDia) {
  core::TCfgDevice cfg;
  cfg.Porta = "COM1";
  cfg.ArqLOG = "  ";
  const auto device = TVexollZUZiHelper::ZUZiDeviceNew(&cfg);
  // The expected values come from a fresh channel instead of literals, so the test follows the
  // channel's own defaults. It gets the same port because the port decides the device kind.
  TZUZiDevice padrao;
  padrao.SetPorta("COM1");
  EXPECT_EQ(device->GetData(), padrao.GetData());
  EXPECT_EQ(device->GetMaxBandwidth(), padrao.GetMaxBandwidth());
  EXPECT_EQ(device->GetSendBytesCount(), padrao.GetSendBytesCount());
  EXPECT_EQ(device->GetSendBytesInterval(), padrao.GetSendBytesInterval());
  EXPECT_EQ(device->GetTimeOut(), padrao.GetTimeOut());
  EXPECT_EQ(device->GetArqLOG(), core::GetDiretorioLogs() + "ZUZiDevice.log");
  // rfind with position 0 can match only at the start, so this checks that the log path begins
  // with the Logs folder.
  EXPECT_EQ(device->GetArqLOG().rfind(dir_ / "Logs/", 0), 0u);
}

// --- serial barcode reader ---

TEST_F(TVexollZUZiHelperTest, LeitorRecusaOQueFaltaEGravaNoRegistroOLogDoDia) {
  core::TCfgDevice cfg;
  EXPECT_EQ(test::ErrorOf([&] { TVexollZUZiHelper::ZUZiLCBNew(nullptr, "#13"); }),
            "Configurações do Device não definidas!");
  cfg.Porta = "COM1";
  EXPECT_EQ(test::ErrorOf([&] { TVexollZUZiHelper::ConfiguracaoTZUZiLCBCfgDevice(nullptr, &cfg, "#13"); }),
            "ZUZiLCB não informado!");
  cfg.Porta = "   ";
  EXPECT_EQ(test::ErrorOf([&] { TVexollZUZiHelper::ZUZiLCBNew(&cfg, "#13"); }), "Porta não informado!");

  cfg.Porta = "COM3";
  cfg.Baud = 4800;
  cfg.ArqLOG = " ";
  const auto leitor = TVexollZUZiHelper::ZUZiLCBNew(&cfg, "#13,#10");
  // The creator writes the chosen log name back into the caller's record, so cfg is changed by the
  // call and the second reader below starts with that name already filled in.
  EXPECT_EQ(cfg.ArqLOG, core::GetDiretorioLogs() + "ZUZiLCB.log");
  EXPECT_EQ(cfg.ArqLOG.rfind(dir_ / "Logs/", 0), 0u);
  EXPECT_EQ(leitor->Device().GetArqLOG(), cfg.ArqLOG);
  EXPECT_EQ(leitor->GetPorta(), "COM3");
  EXPECT_EQ(leitor->Device().GetBaud(), 4800);
  EXPECT_EQ(leitor->GetSufixo(), "#13,#10");
  EXPECT_TRUE(leitor->GetExcluirSufixo());
  EXPECT_EQ(leitor->GetPrefixoAExcluir(), "");
  EXPECT_EQ(leitor->GetPrefixoAIncluir(), "");

  // No suffix still lets the queue be switched on: every packet is a reading.
  const auto semSufixo = TVexollZUZiHelper::ZUZiLCBNew(&cfg, "");
  EXPECT_NO_THROW(semSufixo->SetUsarFila(true));
  EXPECT_EQ(semSufixo->GetFilaMaxItens(), 100);
}

// --- receipt printer ---

TEST_F(TVexollZUZiHelperTest, ImpressoraDeCupomDoModeloComSeusAjustes) {
  struct Caso {
    enums::TEnumModeloImpressora Modelo;
    TZUZiPosPrinterModelo Esperado;
  };
  // Epson and Sweda share one command set, and no model at all means plain text. The settings
  // checked in the loop are the same for all three.
  for (const Caso& caso : {Caso{enums::miNenhuma, ppTexto}, Caso{enums::miEpson, ppEscPosEpson},
                           Caso{enums::miSweda, ppEscPosEpson}}) {
    const auto impressora = TVexollZUZiHelper::ZUZiPosPrinterNew(caso.Modelo);
    EXPECT_EQ(impressora->GetModelo(), caso.Esperado);
    EXPECT_EQ(impressora->ConfigQRCode().GetLarguraModulo(), 4);
    EXPECT_EQ(impressora->Device().GetBaud(), 115200);
    EXPECT_TRUE(impressora->ConfigBarras().MostrarCodigo);
    EXPECT_EQ(impressora->ConfigBarras().LarguraLinha, 2);
    EXPECT_EQ(impressora->ConfigBarras().Altura, 100);
    EXPECT_EQ(impressora->GetLinhasEntreCupons(), 5);
    EXPECT_EQ(impressora->GetArqLOG(), core::GetDiretorioLogs() + "ZUZiPosPrinter.log");
    EXPECT_EQ(impressora->Device().GetSendBytesInterval(), 100);
    EXPECT_EQ(impressora->GetPorta(), "");
  }
}

TEST_F(TVexollZUZiHelperTest, ImpressoraDarumaComSeuConjuntoDeComandosEAjustes) {
  const auto impressora = TVexollZUZiHelper::ZUZiPosPrinterNew(enums::miDaruma);
  EXPECT_EQ(impressora->GetModelo(), ppEscDaruma);
  EXPECT_EQ(impressora->ConfigQRCode().GetLarguraModulo(), 3);
  // Daruma waits 300 between bytes where the other models use 100; with no ini present, 300 is
  // also what GetIntervaloEntreBytesDaruma returns. Its QR module width is 3 instead of 4.
  EXPECT_EQ(impressora->Device().GetSendBytesInterval(), 300);
}

TEST_F(TVexollZUZiHelperTest, TrocaDeModeloAplicaATabelaEIgnoraNumeroForaDela) {
  TZUZiPosPrinter impressora;
  TVexollZUZiHelper::SetModeloZUZiPosPrinter(impressora, enums::miEpson);
  // 9 is a marker that differs from the width the Epson settings apply. If it survives the next
  // call, the unknown model number 15 changed nothing; the valid model after that puts the width
  // back to 4.
  impressora.ConfigQRCode().SetLarguraModulo(9);
  TVexollZUZiHelper::SetModeloZUZiPosPrinter(impressora, static_cast<enums::TEnumModeloImpressora>(15));
  EXPECT_EQ(impressora.GetModelo(), ppEscPosEpson);
  EXPECT_EQ(impressora.ConfigQRCode().GetLarguraModulo(), 9);
  TVexollZUZiHelper::SetModeloZUZiPosPrinter(impressora, enums::miNenhuma);
  EXPECT_EQ(impressora.GetModelo(), ppTexto);
  EXPECT_EQ(impressora.ConfigQRCode().GetLarguraModulo(), 4);
}

}  // namespace
}  // namespace vx::devices
