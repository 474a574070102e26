// Installing and removing the service with the executable's own switches, into a folder
// that stands for "/", and the installed service run as its own user.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "host/instalacao_servico.h"
#include "payment/cliente_intpos.h"
#include "payment/tefd.h"
#include "host/parada_servico.h"
#include "support/test_certificates.h"
#include "support/test_support.h"
#include "support/xpath.h"
#include "support/texto_regex.h"

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using vx::host::LeOpcoesInstalacao;
using vx::host::TOpcoesInstalacao;
using vx::test::ReadFile;
using vx::test::WriteFile;

namespace {

using TAcao = TOpcoesInstalacao::TAcao;

// A root with the account files of a fresh Debian system, as far as the install needs them.
struct Raiz {
  // The host folder that stands for "/". Paths made with operator/ carry this prefix; paths given
  // to --dir or written in the unit do not, since the program puts the root before them itself.
  vx::test::TempDir dir;

  Raiz() {
    ::chmod(dir.Path().c_str(), 0755);  // the service's user must reach its folder below it
    // Just etc exists at the start. Folders such as opt or etc/systemd come from the install or
    // from the test that needs them beforehand.
    fs::create_directories(dir / "etc");
    WriteFile(dir / "etc/passwd", "root:x:0:0:root:/root:/bin/bash\n");
    // lp and dialout must be here because the install puts the service's account in both.
    // RefusesWhatItMustNotTouch rewrites this file without them to make useradd fail.
    WriteFile(dir / "etc/group", "root:x:0:\nlp:x:7:\ndialout:x:20:\n");
    WriteFile(dir / "etc/shadow", "root:*:19000:0:99999:7:::\n");
    WriteFile(dir / "etc/gshadow", "root:*::\nlp:*::\ndialout:*::\n");
  }
  // Takes p without a leading slash. A caller that holds a path as the service sees it, such as
  // /opt/vexoll-wslocal, drops the first character with substr(1) before coming here.
  std::string operator/(const std::string& p) const { return dir / p; }

  // Runs the real executable with --root added after the test's own switches, from "/" and without
  // a display. The arguments are a copy, so a caller can add a switch to its own vector and run
  // again, as the second install below does.
  vx::test::RunResult Exe(std::vector<std::string> args) const {
    args.insert(args.begin(), VX_EXECUTABLE);
    args.insert(args.end(), {"--root", dir.Path()});
    return vx::test::Run(args, 60s, {{"DISPLAY", ""}}, "/");
  }
  // The fields of the account entry of that name in etc/passwd or etc/group, or none.
  std::vector<std::string> Entrada(const std::string& arquivo, const std::string& nome) const {
    std::istringstream in(ReadFile(dir / ("etc/" + arquivo)));
    // Takes the first line whose first field equals the name exactly, so "lp" does not match a
    // longer name that starts with it.
    for (std::string linha; std::getline(in, linha);) {
      std::vector<std::string> campos;
      std::stringstream s(linha);
      for (std::string c; std::getline(s, c, ':');) campos.push_back(c);
      // getline gives no field after a final colon. "lp:x:7:" splits into three fields, and this
      // adds the empty fourth one, so at(3) reads an empty member list instead of throwing.
      if (!linha.empty() && linha.back() == ':') campos.push_back("");
      if (!campos.empty() && campos[0] == nome) return campos;
    }
    // An unknown name gives an empty vector. Callers check the size or use at(), which throws and
    // fails the test, before they trust a field.
    return {};
  }
};

// Uses lstat, so a link is reported as itself and not as the file it points to. A path that cannot
// be examined gives mode 0, which matches no file type; existence is therefore shown by a mode or
// content check, not by an owner of 0.
struct stat Stat(const std::string& p) {
  struct stat st {};
  if (::lstat(p.c_str(), &st) != 0) st.st_mode = 0;
  return st;
}

std::string Unidade(const Raiz& r) { return r / "etc/systemd/system/vexoll-wslocal.service"; }
// The link that enables the unit at boot. Its target is an absolute path as seen inside the root,
// so following it from here would lead to the host's own /etc; the tests read it with read_symlink
// or symlink_status.
std::string Link(const Raiz& r) { return r / "etc/systemd/system/multi-user.target.wants/vexoll-wslocal.service"; }

// The names of the files in a folder, sorted.
std::vector<std::string> Arquivos(const std::string& pasta) {
  std::vector<std::string> nomes;
  // Looks at this folder alone and skips subfolders. A folder that does not exist throws, which
  // fails the calling test.
  for (const auto& e : fs::directory_iterator(pasta))
    if (e.is_regular_file()) nomes.push_back(e.path().filename());
  // The directory iterator gives names in no fixed order, and callers compare whole vectors.
  std::sort(nomes.begin(), nomes.end());
  return nomes;
}

// The NFC-e a POS asks for (geraXMLNFCe over SOAP) from the fixture's transaction; the
// text answered.
std::string GeraNFCe(int porta, const std::string& pfx, const std::string& senha) {
  // The transaction travels as text inside an element, so its own markup must be escaped. Going
  // character by character in one pass keeps an ampersand made here from being escaped again:
  // "<a&b" becomes "&lt;a&amp;b".
  std::string transacao;
  for (char c : ReadFile(VX_SOURCE_DIR + "/tests/fixtures/transactions/nfce_venda.xml"))
    transacao += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
  // One fixed moment fills both date parameters, so the request is the same on every run.
  const std::string quando = "2024-05-10T10:20:30";
  vx::test::TempDir d;  // a large body does not fit a command-line argument
  WriteFile(d / "envelope.xml",
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><e:Envelope "
            "xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><ns:geraXMLNFCe "
            "xmlns:ns=\"urn:VXUNFeWSIntf-INFeWS\"><pXMLTransacao>" + transacao + "</pXMLTransacao>"
            "<pDataContingencia>" + quando + "</pDataContingencia><pDataAtual>" + quando + "</pDataAtual>"
            "<pMotivoContingencia></pMotivoContingencia><pPathCertificado>" + pfx + "</pPathCertificado>"
            "<pSenhaCertificado>" + senha + "</pSenhaCertificado><pCSC>CSC-DE-TESTE-0123456789</pCSC>"
            "<pIdCSC>000001</pIdCSC><pIdCSRT>0</pIdCSRT><pCSRT></pCSRT><pGeraInfRespTec>false</pGeraInfRespTec>"
            "<pGeravIcmsSubstituto>false</pGeravIcmsSubstituto></ns:geraXMLNFCe></e:Body></e:Envelope>");
  // The @ makes curl read the body from the file, and --data-binary sends it with its line breaks
  // unchanged.
  const auto r = vx::test::Run({"curl", "-s", "-S", "--max-time", vx::test::SegundosEscalados(60), "-H", "Content-Type: text/xml; charset=utf-8",
                                "--data-binary", "@" + (d / "envelope.xml"),
                                "http://127.0.0.1:" + std::to_string(porta) + "/soap/INFeWS"},
                               90s);
  EXPECT_EQ(r.ExitCode, 0) << r.Err;
  // local-name() matches the element whatever namespace prefix the reply uses. The text can be the
  // finished note or an abort message, and the caller tells them apart by how it starts.
  return vx::test::XPath(r.Out, "//*[local-name()='return']");
}

// An ASSERT in a helper returns from the helper alone, so callers wrap this in
// ASSERT_NO_FATAL_FAILURE to stop the test too. Root is needed for changing owners, switching
// users and mounting.
void ExigeRoot() { ASSERT_EQ(::geteuid(), 0u) << "installing the service needs root: run the tests as root"; }

// A card payment service call as the POS makes it; the answer's body.
std::string SoapTEF(int porta, const std::string& operacao, const std::string& corpo) {
  // corpo goes into the envelope as it is, so callers pass well-formed XML with its text already
  // escaped. The operation's name makes both the opening and the closing tag.
  vx::test::TempDir d;
  WriteFile(d / "e.xml", "<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                         "<e:Body><ns:" + operacao + " xmlns:ns=\"urn:VXUVexollTEFWSIntf-IVexollTEFWS\">" + corpo +
                         "</ns:" + operacao + "></e:Body></e:Envelope>");
  // curl's exit code is not looked at here: a call that fails gives an empty or partial body, and
  // the caller's own check on the reply or on the files then fails.
  return vx::test::Run({"curl", "-s", "-S", "--max-time", vx::test::SegundosEscalados(60), "-H", "Content-Type: text/xml; charset=utf-8",
                        "--data-binary", "@" + (d / "e.xml"),
                        "http://127.0.0.1:" + std::to_string(porta) + "/soap/IVexollTEFWS"},
                       90s)
      .Out;
}

// TEF_Ativar's parameters for the TEF_DIAL gateway (kind 1), without a POS to call back.
std::string AtivacaoTefDial() {
  // The pairs sit in a vector rather than a map so that the elements come out in the order
  // written. None of the values holds a character that XML would need escaped.
  std::string ativacao;
  for (const auto& [nome, valor] : std::vector<std::pair<std::string, std::string>>{
           {"pCNPJEstabelecimento", "12345678000199"}, {"pCNPJSoftwareHouse", "11222333000181"},
           {"pEnderecoIP", "127.0.0.1"}, {"pNumeroTerminal", "T001"}, {"pCodigoLoja", "L1"},
           {"pRazaoSocial", "Vexoll"}, {"pRegistroCertificacao", "RC"}, {"pNomeAplicacao", "PDV"},
           {"pVersaoAplicacao", "1.0"}, {"pSoftwareHouse", "Vexoll"}, {"pPortaPinPad", "1"}, {"pTipoTEF", "1"},
           {"pEnderecoRetorno", ""}, {"pCodigoEstabelecimento", "E1"}})
    ativacao += "<" + nome + ">" + valor + "</" + nome + ">";
  return ativacao;
}

// The scripted TEF_DIAL client program, with its folders below "C:\\" as the client's install
// leaves them for the service's group; none when it did not start.
std::unique_ptr<vx::test::TClienteIntpos> ClienteTefDial(const std::string& unidadeC, gid_t grupo,
                                                        const std::string& roteiro) {
  // Declared first so that the variable is set while the gateway and the client are built. The
  // service gets the same folder through its own environment, and the two must agree or they would
  // exchange files in different places.
  vx::test::ScopedEnv drive("VEXOLL_UNIDADE_C", unidadeC);
  vx::payment::TZUZiTEFD tef;
  auto cliente = std::make_unique<vx::test::TClienteIntpos>(VX_SOURCE_DIR + "/tests/fixtures/tef_cliente_intpos.py",
                                                            *tef.Gateway(vx::payment::gateways::gpTefDial), roteiro);
  // Runs after the client object is built and before its program starts. The iterator yields what
  // lies below unidadeC, not unidadeC itself, whose owner and mode are the install's work.
  for (const auto& e : fs::recursive_directory_iterator(unidadeC))
    if (e.is_directory()) {
      EXPECT_EQ(::chown(e.path().c_str(), 0, grupo), 0);
      // Group write lets the service, which is not the owner, put its files here. The setgid bit
      // gives new files the folder's group, so files made by root's client stay in the service's
      // group.
      EXPECT_EQ(::chmod(e.path().c_str(), 02775), 0);
    }
  if (!cliente->Inicia()) cliente.reset();
  return cliente;
}

}  // namespace

TEST(InstalacaoServico, ReadsTheSwitchesInTheirForms) {
  struct Caso {
    std::vector<std::string> args;
    TAcao acao;
    bool silencioso;
    // erro holds the beginning of the expected message. When it is empty the reading must succeed;
    // when it is set, the row's silencioso, raiz and pasta are not compared.
    std::string raiz, pasta, erro;
  };
  // The folder expected when --dir is absent, and also in the rows that end in an error, where it
  // merely fills the field.
  const std::string pad = "/opt/vexoll-wslocal";
  const std::string invalida = "Pasta do programa inválida";
  // The rows show switches taken with "/", "-" or "--" in any case and unknown words passed over.
  // /install beats a /uninstall or /layout before it, and /uninstall beats a later --layout, so
  // the last action does not simply win. A root is normalised, "/tmp/a/../r" to "/tmp/r", while an
  // install folder with ".." is refused. The word after --dir is its value even when it looks like
  // a switch.
  const Caso casos[] = {
      {{}, TAcao::Nenhuma, false, "", pad, ""},
      {{"qualquer-coisa", "install"}, TAcao::Nenhuma, false, "", pad, ""},
      {{"/install"}, TAcao::Instalar, false, "", pad, ""},
      {{"-INSTALL", "/Silent"}, TAcao::Instalar, true, "", pad, ""},
      {{"x", "--Install"}, TAcao::Instalar, false, "", pad, ""},
      {{"/uninstall"}, TAcao::Desinstalar, false, "", pad, ""},
      {{"-UnInstall", "-silent"}, TAcao::Desinstalar, true, "", pad, ""},
      {{"/uninstall", "/install"}, TAcao::Instalar, false, "", pad, ""},
      {{"/install", "--root", "/tmp/r/", "--dir", "/srv/vx-pos/"}, TAcao::Instalar, false, "/tmp/r", "/srv/vx-pos", ""},
      {{"/install", "--root=/tmp/a/../r", "--dir=/srv/V_1.2+x"}, TAcao::Instalar, false, "/tmp/r", "/srv/V_1.2+x", ""},
      {{"/install", "--dir", "/install"}, TAcao::Instalar, false, "", "/install", ""},
      {{"/install", "--root"}, TAcao::Instalar, false, "", pad, "A opção --root precisa de uma pasta"},
      {{"/install", "--root="}, TAcao::Instalar, false, "", pad, "A opção --root precisa de uma pasta"},
      {{"/install", "--dir"}, TAcao::Instalar, false, "", pad, "A opção --dir precisa de uma pasta"},
      {{"/install", "--dir", "opt/x"}, TAcao::Instalar, false, "", pad, invalida},
      {{"/install", "--dir", "/"}, TAcao::Instalar, false, "", pad, invalida},
      {{"/install", "--dir", "/opt/a b"}, TAcao::Instalar, false, "", pad, invalida},
      {{"/install", "--dir", "/opt/%n"}, TAcao::Instalar, false, "", pad, invalida},
      {{"/install", "--dir", "/opt/../etc"}, TAcao::Instalar, false, "", pad, invalida},
      {{"/install", "--dir", "/opt//x"}, TAcao::Instalar, false, "", pad, invalida},
      {{"/install", "--dir", "/opt/x\ny"}, TAcao::Instalar, false, "", pad, invalida},
      // Laying out only the program folder takes any folder, made absolute, and needs one.
      {{"/layout", "--dir", "/tmp/a b/"}, TAcao::Dispor, false, "", "/tmp/a b", ""},
      {{"-LAYOUT", "--dir=rel/../x", "/silent"}, TAcao::Dispor, true, "", fs::current_path() / "x", ""},
      {{"/layout"}, TAcao::Dispor, false, "", pad, "A opção /layout precisa de --dir"},
      {{"/layout", "--dir="}, TAcao::Dispor, false, "", pad, "A opção /layout precisa de --dir"},
      {{"/layout", "/install"}, TAcao::Instalar, false, "", pad, ""},
      {{"/uninstall", "--layout"}, TAcao::Desinstalar, false, "", pad, ""},
      {{"/install", "--unidade-c", "../c"}, TAcao::Instalar, false, "", pad, "Pasta da unidade C: inválida"},
      {{"/install", "--unidade-c"}, TAcao::Instalar, false, "", pad, "A opção --unidade-c precisa de uma pasta"},
  };
  for (const auto& c : casos) {
    // The joined arguments label each failure with the row it came from.
    std::string linha;
    for (const auto& a : c.args) linha += a + " ";
    SCOPED_TRACE(linha);
    const auto o = LeOpcoesInstalacao(c.args);
    EXPECT_EQ(o.Acao, c.acao);
    // Compares just the beginning, so a message may go on with the details. For a row without an
    // error this compares two empty strings and proves nothing, which is why the next line
    // compares whether both are empty.
    EXPECT_EQ(o.Erro.substr(0, c.erro.size()), c.erro);
    EXPECT_EQ(o.Erro.empty(), c.erro.empty()) << o.Erro;
    if (!c.erro.empty()) continue;
    EXPECT_EQ(o.Silencioso, c.silencioso);
    EXPECT_EQ(o.Raiz, c.raiz);
    EXPECT_EQ(o.Pasta, c.pasta);
  }
}

TEST(InstalacaoServico, TheCommittedUnitIsTheOneInstallWrites) {
  const std::string unidade = vx::host::TextoUnidadeServico("/opt/vexoll-wslocal");
  // The packaged unit must equal the generated text byte for byte, so a change to
  // TextoUnidadeServico needs the same change in packaging/vexoll-wslocal.service.
  EXPECT_EQ(ReadFile(VX_SOURCE_DIR + "/packaging/vexoll-wslocal.service"), unidade);
  // systemd kills a service that outlasts TimeoutStopSec. The value is the service's own stop
  // limit plus a margin, so the service reaches its limit first and can still end by itself.
  const auto parada = vx::host::kLimiteParadaServico + vx::host::kMargemParadaServico;
  // systemd ignores keys that start with "X-", so the second description is carried along without
  // effect. The stop time is computed from the constants and follows them when they change.
  for (const std::string& linha : std::vector<std::string>{
           "Description=Vexoll POS - WS Local", "X-Description=Permite  acesso do Vexoli PoS aos Periféricos.",
        "User=vexoll-wslocal", "ExecStart=/opt/vexoll-wslocal/vexoll-wslocal", "KillSignal=SIGTERM",
        "TimeoutStopSec=" + std::to_string(parada.count()), "Restart=on-failure", "StartLimitBurst=5",
        "ProtectSystem=strict", "ReadWritePaths=/opt/vexoll-wslocal /var/lib/vexoll-wslocal/C",
        "Environment=VEXOLL_UNIDADE_C=/var/lib/vexoll-wslocal/C", "NoNewPrivileges=yes", "PrivateTmp=yes",
        "ProtectHome=yes"}) {
    // A line break on each side makes this match a whole line: "User=vexoll-wslocal" is not found
    // in a line that goes on after that name.
    EXPECT_NE(unidade.find("\n" + linha + "\n"), std::string::npos) << linha;
  }
  // Both would close the device list and cut the service off its serial and printer ports.
  for (const std::string ausente : {"PrivateDevices=", "ProtectClock=", "DeviceAllow=", "DevicePolicy="})
    EXPECT_EQ(unidade.find("\n" + ausente), std::string::npos) << ausente;
}

TEST(InstalacaoServico, SystemdAcceptsTheInstalledUnit) {
  ASSERT_NO_FATAL_FAILURE(ExigeRoot());
  const std::string analyze = "/usr/bin/systemd-analyze";
  // A missing tool fails the test instead of skipping it, so a machine without systemd-analyze
  // cannot pass for one where the unit was verified.
  if (::access(analyze.c_str(), X_OK) != 0) {
    FAIL() << "systemd-analyze is missing (Debian package systemd, from scripts/install-deps): the unit the "
              "install writes cannot be verified";
  }
  // The empty string stands for an install without --dir, which must give a valid unit just as a
  // chosen folder does.
  for (const std::string pasta : {"", "/srv/vx-pos"}) {
    SCOPED_TRACE(pasta);
    Raiz r;
    std::vector<std::string> args{"/install"};
    if (!pasta.empty()) args.insert(args.end(), {"--dir", pasta});
    const auto inst = r.Exe(args);
    ASSERT_EQ(inst.ExitCode, 0) << inst.Out << inst.Err;
    // The units the service's unit depends on (sysinit.target and the like) come from the
    // machine; verify then checks the service's own paths inside the root.
    fs::create_directories(r / "usr/lib/systemd");
    // copy_symlinks keeps unit aliases as links; without it their targets would be copied under
    // the alias names.
    fs::copy("/usr/lib/systemd/system", r / "usr/lib/systemd/system",
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    const auto v = vx::test::Run({analyze, "--root=" + r.dir.Path(), "verify", Unidade(r)}, 60s);
    EXPECT_EQ(v.ExitCode, 0) << v.Out << v.Err;
    EXPECT_EQ(v.Out + v.Err, "");  // warnings (an unknown key, a bad value) do not change the exit code
  }
}

TEST(InstalacaoServico, InstallsAndUninstallsInARootLeavingTheIniAndLogs) {
  ASSERT_NO_FATAL_FAILURE(ExigeRoot());
  struct Caso {
    std::string instalar, desinstalar, pasta;  // pasta empty: the default folder
  };
  // The second case also changes the prefix and the letter case of both switches, so the spellings
  // are tried on a real install and not just on the reader of options.
  for (const Caso& c : {Caso{"/install", "/uninstall", ""}, Caso{"-INSTALL", "--UnInstall", "/srv/vx-pos"}}) {
    SCOPED_TRACE(c.instalar + " " + c.pasta);
    Raiz r;
    // Two views of one folder: pastaNaRaiz is what the account and the unit must record, and pasta
    // is where the test finds the files on the host.
    const std::string pastaNaRaiz = c.pasta.empty() ? "/opt/vexoll-wslocal" : c.pasta;
    const std::string pasta = r / pastaNaRaiz.substr(1);
    // What an earlier copy run by root left: its ini, its logs, and a link planted in Logs/
    // that must not hand the file it points to over to the service.
    fs::create_directories(pasta + "/Logs/2024/01");
    // Compared byte for byte after the install, after the second install and after the uninstall,
    // so even a change of line endings would show.
    const std::string ini = "[WebService]\r\nporta=9123\r\n[Geral]\r\nversao_beta=0\r\n";
    WriteFile(pasta + "/VexollWSLocal.ini", ini);
    WriteFile(pasta + "/Logs/2024/01/vexoll-wslocal.log", "antigo\r\n");
    // A change of owner that followed this link would give etc/shadow to the service's user; the
    // later check of that file's owner catches it.
    fs::create_symlink(r / "etc/shadow", pasta + "/Logs/fuga");
    // A schema the program no longer ships, and schemas of the customer's own.
    const std::string schemas = pasta + "/" + vx::host::kPastaSchemasServico;
    // The old schema lies in the folder the install owns and must be gone afterwards. The
    // customer's schema lies in a sibling folder, which neither install nor uninstall may touch.
    fs::create_directories(schemas);
    WriteFile(schemas + "/antigo_v1.00.xsd", "<antigo/>");
    fs::create_directories(pasta + "/Schemas/NFCe/ve400_homologacao");
    WriteFile(pasta + "/Schemas/NFCe/ve400_homologacao/proprio.xsd", "<proprio/>");

    std::vector<std::string> args{c.instalar};
    if (!c.pasta.empty()) args.insert(args.end(), {"--dir", c.pasta});
    auto inst = r.Exe(args);
    ASSERT_EQ(inst.ExitCode, 0) << inst.Out << inst.Err;
    EXPECT_NE(inst.Out.find("instalado em " + pasta), std::string::npos) << inst.Out;

    // Kept whole, to be compared with the entry after the second install.
    const auto conta = r.Entrada("passwd", "vexoll-wslocal");
    // Must come first: a passwd entry has seven fields, and the lines below index up to the last.
    ASSERT_EQ(conta.size(), 7u) << ReadFile(r / "etc/passwd");
    EXPECT_EQ(conta[4], "Vexoll POS - WS Local");
    EXPECT_EQ(conta[5], pastaNaRaiz);
    EXPECT_EQ(conta[6], "/usr/sbin/nologin");
    // The new account is written in the root's files, not the host's, so owners are compared by
    // number and not by name.
    const uid_t uid = std::stoul(conta[2]);
    const gid_t gid = std::stoul(conta[3]);
    EXPECT_GT(uid, 0u);
    EXPECT_EQ(r.Entrada("group", "vexoll-wslocal").at(2), conta[3]);
    // The fourth field of a group is its member list. Equality, rather than a search, shows the
    // account is there once and nobody else was added.
    EXPECT_EQ(r.Entrada("group", "dialout").at(3), "vexoll-wslocal");
    EXPECT_EQ(r.Entrada("group", "lp").at(3), "vexoll-wslocal");

    const auto programa = Stat(pasta + "/vexoll-wslocal");
    EXPECT_TRUE(S_ISREG(programa.st_mode));
    EXPECT_EQ(programa.st_mode & 07777, 0755u);
    EXPECT_EQ(programa.st_uid, 0u);
    // Compares the installed file's content with the executable that was run, since install copies
    // the program that is running.
    EXPECT_TRUE(vx::test::SameFileContent(pasta + "/vexoll-wslocal", VX_EXECUTABLE));
    // The schemas the program ships, exactly, root's and readable by all.
    EXPECT_EQ(Arquivos(schemas), Arquivos(VX_SOURCE_DIR + "/schemas/nfe"));
    EXPECT_EQ(ReadFile(schemas + "/nfe_v4.00.xsd"), ReadFile(VX_SOURCE_DIR + "/schemas/nfe/nfe_v4.00.xsd"));
    for (const std::string p : {"/Schemas", "/Schemas/NFe", "/Schemas/NFe/ve400", "/Schemas/NFe/ve400/nfe_v4.00.xsd"}) {
      const auto st = Stat(pasta + p);
      // The expected mode follows from what the path is: 0755 for the folders in the list and 0644
      // for the schema file.
      EXPECT_EQ(st.st_mode & 07777, S_ISDIR(st.st_mode) ? 0755u : 0644u) << p;
      EXPECT_EQ(st.st_uid, 0u) << p;
      EXPECT_EQ(st.st_gid, 0u) << p;
    }
    EXPECT_EQ(ReadFile(pasta + "/Schemas/NFCe/ve400_homologacao/proprio.xsd"), "<proprio/>");
    const auto estadoPasta = Stat(pasta);
    // Group write lets the service create files beside the program, such as the one it uses to
    // rewrite its ini. The sticky bit stops it from renaming or deleting what root owns there, the
    // program above all.
    EXPECT_EQ(estadoPasta.st_mode & 07777, 01775u);
    EXPECT_EQ(estadoPasta.st_uid, 0u);
    EXPECT_EQ(estadoPasta.st_gid, gid);
    EXPECT_EQ(ReadFile(pasta + "/VexollWSLocal.ini"), ini);
    // The list goes from the top of Logs down to an old log file, so a change of owner that
    // stopped at the first level would fail.
    for (const std::string dono : {"VexollWSLocal.ini", "Logs", "Logs/2024/01", "Logs/2024/01/vexoll-wslocal.log"}) {
      EXPECT_EQ(Stat(pasta + "/" + dono).st_uid, uid) << dono;
      EXPECT_EQ(Stat(pasta + "/" + dono).st_gid, gid) << dono;
    }
    EXPECT_EQ(Stat(r / "etc/shadow").st_uid, 0u);
    // The unit must carry the folder as seen from inside the root, without the temporary folder's
    // prefix.
    EXPECT_EQ(ReadFile(Unidade(r)), vx::host::TextoUnidadeServico(pastaNaRaiz));
    EXPECT_EQ(fs::read_symlink(Link(r)), "/etc/systemd/system/vexoll-wslocal.service");

    // A second install brings the copy up to date and changes nothing else.
    args.push_back("/silent");
    // Runs over a finished install with the same arguments. /silent must leave standard output
    // empty.
    inst = r.Exe(args);
    ASSERT_EQ(inst.ExitCode, 0) << inst.Out << inst.Err;
    EXPECT_EQ(inst.Out, "");
    // The whole entry is compared, so an install that removed and made the account again with
    // another number would fail.
    EXPECT_EQ(r.Entrada("passwd", "vexoll-wslocal"), conta);
    EXPECT_EQ(ReadFile(pasta + "/VexollWSLocal.ini"), ini);

    // Uninstall finds the folder in the unit.
    auto des = r.Exe({c.desinstalar});
    ASSERT_EQ(des.ExitCode, 0) << des.Out << des.Err;
    EXPECT_NE(des.Out.find("desinstalado"), std::string::npos) << des.Out;
    // symlink_status looks at the path itself. Plain exists() would follow the link to the host's
    // /etc and could call a leftover link gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(Unidade(r))));
    EXPECT_FALSE(fs::exists(fs::symlink_status(Link(r))));
    EXPECT_FALSE(fs::exists(pasta + "/vexoll-wslocal"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(pasta + "/Schemas/NFe")));
    EXPECT_EQ(ReadFile(pasta + "/Schemas/NFCe/ve400_homologacao/proprio.xsd"), "<proprio/>");
    EXPECT_TRUE(r.Entrada("passwd", "vexoll-wslocal").empty());
    EXPECT_TRUE(r.Entrada("group", "vexoll-wslocal").empty()) << ReadFile(r / "etc/group");
    // The groups remain and just lose the member: "dialout:x:20:" again, whose last field Entrada
    // gives as an empty string.
    EXPECT_EQ(r.Entrada("group", "dialout").at(3), "");
    EXPECT_EQ(r.Entrada("group", "lp").at(3), "");
    EXPECT_EQ(ReadFile(pasta + "/VexollWSLocal.ini"), ini);
    EXPECT_EQ(ReadFile(pasta + "/Logs/2024/01/vexoll-wslocal.log"), "antigo\r\n");
    // The empty entry is the program folder itself. What stays must belong to root, because the
    // service's number is free now and another account could get it.
    for (const std::string dono : {"", "/VexollWSLocal.ini", "/Logs", "/Logs/2024/01/vexoll-wslocal.log"}) {
      EXPECT_EQ(Stat(pasta + dono).st_uid, 0u) << dono;
      EXPECT_EQ(Stat(pasta + dono).st_gid, 0u) << dono;
    }
    // Sticky and group write are taken off again, from 01775 to 0755, since no service needs to
    // write here any more.
    EXPECT_EQ(Stat(pasta).st_mode & 07777, 0755u);

    // With the unit gone nothing says where the service was, so a second uninstall ends with an
    // error and not as a quiet success.
    des = r.Exe({c.desinstalar});
    EXPECT_EQ(des.ExitCode, 1);
    EXPECT_NE(des.Err.find("O serviço não está instalado"), std::string::npos) << des.Err;
  }
}

TEST(InstalacaoServico, RefusesWhatItMustNotTouch) {
  ASSERT_NO_FATAL_FAILURE(ExigeRoot());
  Raiz r;
  // Compared after later failed installs: a refused install must leave no account behind.
  const std::string passwd = ReadFile(r / "etc/passwd");
  // A folder that holds something else is not taken over.
  fs::create_directories(r / "srv/outra");
  WriteFile(r / "srv/outra/dados.txt", "x");
  auto res = r.Exe({"/install", "--dir", "/srv/outra"});
  EXPECT_EQ(res.ExitCode, 1);
  EXPECT_NE(res.Err.find("não é a pasta do serviço"), std::string::npos) << res.Err;
  // Still 0755 and not the 01775 of a program folder, so the refusal comes before any permission
  // is changed.
  EXPECT_EQ(Stat(r / "srv/outra").st_mode & 07777, 0755u);
  // A folder the unit could not carry as written is refused before anything is made.
  res = r.Exe({"/install", "--dir", "/opt/a b"});
  // Arguments that cannot be accepted end with 2; an install or uninstall that was tried and
  // failed ends with 1.
  EXPECT_EQ(res.ExitCode, 2);
  EXPECT_NE(res.Err.find("Pasta do programa inválida"), std::string::npos) << res.Err;
  // Without the groups of the ports the account cannot be made, and install says so.
  WriteFile(r / "etc/group", "root:x:0:\n");
  res = r.Exe({"/install"});
  EXPECT_EQ(res.ExitCode, 1);
  EXPECT_NE(res.Err.find("useradd"), std::string::npos) << res.Err;
  EXPECT_EQ(ReadFile(r / "etc/passwd"), passwd);
  // The unit is absent too, so an install that fails at the account leaves nothing for systemd to
  // start.
  EXPECT_FALSE(fs::exists(Unidade(r)));

  // A program without its schemas beside it installs nothing.
  vx::test::TempDir sem;
  // The program is placed alone in an empty folder, because it takes the schemas it installs from
  // beside its own file.
  vx::test::LinkOrCopy(VX_EXECUTABLE, sem / "vexoll-wslocal");
  // Brings the groups back, so that the missing schemas are the sole reason left for a failure.
  WriteFile(r / "etc/group", "root:x:0:\nlp:x:7:\ndialout:x:20:\n");
  // Calls Run directly because Exe would start VX_EXECUTABLE, which has its schemas.
  res = vx::test::Run({sem / "vexoll-wslocal", "/install", "--root", r.dir.Path()}, 60s, {{"DISPLAY", ""}}, "/");
  EXPECT_EQ(res.ExitCode, 1);
  EXPECT_NE(res.Err.find("Os esquemas do programa não foram encontrados em " + sem / "Schemas/NFe/ve400"),
            std::string::npos)
      << res.Err;
  EXPECT_EQ(ReadFile(r / "etc/passwd"), passwd);

  // The schema folder is never reached through a link planted in the program folder.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"/install"}, std::vector<std::string>{"/layout", "--dir", "/opt/vexoll-wslocal"}}) {
    SCOPED_TRACE(args[0]);
    // A new root for each switch, so the second pass does not meet what the first one left.
    Raiz outra;
    const std::string pasta = outra / "opt/vexoll-wslocal";
    fs::create_directories(pasta);
    // The ini marks the folder as the service's, so the install is not refused as in the srv/outra
    // case before it gets to the link.
    WriteFile(pasta + "/VexollWSLocal.ini", "");
    // The link leads to the root's etc. Following it while writing the schemas would create
    // etc/NFe, which is what is looked for below.
    fs::create_symlink(outra / "etc", pasta + "/Schemas");
    res = outra.Exe(args);
    EXPECT_EQ(res.ExitCode, 1);
    EXPECT_NE(res.Err.find(pasta + "/Schemas"), std::string::npos) << res.Err;
    EXPECT_FALSE(fs::exists(outra / "etc/NFe"));
    // The uninstall that follows is for the install case; a layout makes no service to remove.
    if (args[0] != "/install") continue;
    // Uninstall passes the link by.
    res = outra.Exe({"/uninstall"});
    // Uninstall works here although the install ended with 1, so it copes with an install that
    // stopped halfway.
    EXPECT_EQ(res.ExitCode, 0) << res.Err;
    EXPECT_TRUE(fs::is_symlink(pasta + "/Schemas"));
    // Shows that the link's target was not emptied in passing.
    EXPECT_TRUE(fs::exists(outra / "etc/passwd"));
  }
}

TEST(InstalacaoServico, TheInstalledServiceRunsAsItsUserWithOnlyItsDataWritable) {
  ASSERT_NO_FATAL_FAILURE(ExigeRoot());
  Raiz r;
  const std::string pasta = r / "opt/vexoll-wslocal";
  const int porta = vx::test::FreePort();
  fs::create_directories(pasta);
  // The port is written before the install, which keeps an ini it finds, so the service listens
  // where the test expects it.
  WriteFile(pasta + "/VexollWSLocal.ini",
            "[WebService]\r\nporta=" + std::to_string(porta) + "\r\n[Geral]\r\nversao_beta=0\r\n");
  const auto inst = r.Exe({"/install", "/silent"});
  ASSERT_EQ(inst.ExitCode, 0) << inst.Out << inst.Err;
  const auto conta = r.Entrada("passwd", "vexoll-wslocal");
  ASSERT_EQ(conta.size(), 7u);
  // Numeric ids are used because the account exists in the root's files alone. --clear-groups
  // drops root's supplementary groups, so access rests on the service's own user and main group.
  const std::vector<std::string> comoServico{"/usr/bin/setpriv", "--reuid=" + conta[2], "--regid=" + conta[3],
                                             "--clear-groups", "--"};
  auto como = [&](std::vector<std::string> args) {
    args.insert(args.begin(), comoServico.begin(), comoServico.end());
    return args;
  };

  // The program and the folder's other files are root's: the service cannot change them.
  const std::string programa = pasta + "/vexoll-wslocal";
  // Refused by the program file's mode: it is root's, and others may read and run it but not write
  // it.
  EXPECT_NE(vx::test::Run(como({"/usr/bin/truncate", "-s", "0", programa})).ExitCode, 0);
  // Renaming needs write access to the folder, which the service's group has; it is the sticky bit
  // that refuses this one.
  EXPECT_NE(vx::test::Run(como({"/usr/bin/mv", programa, pasta + "/outro"})).ExitCode, 0);
  EXPECT_NE(vx::test::Run(como({"/usr/bin/touch", r / "etc/passwd"})).ExitCode, 0);
  // Checks the content as well, since a command can fail after having changed something.
  EXPECT_TRUE(vx::test::SameFileContent(programa, VX_EXECUTABLE));

  vx::test::Child svc(como({programa}), {{"DISPLAY", ""}}, "/");
  ASSERT_TRUE(vx::test::WaitForPort(porta, vx::test::kEsperaProcesso)) << svc.Err() << vx::test::ReadLogs(pasta);
  const std::string envelope =
      "<?xml version=\"1.0\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body>"
      "<ns:Sobre xmlns:ns=\"urn:VXUConexaoLocalAPIIntf-IConexaoLocalAPI\"/></e:Body></e:Envelope>";
  const auto resposta =
      vx::test::Run({"curl", "-s", "-S", "--max-time", vx::test::SegundosEscalados(10), "-H", "Content-Type: text/xml; charset=utf-8",
                     "--data-binary", envelope, "http://127.0.0.1:" + std::to_string(porta) + "/soap/IConexaoLocalAPI"},
                    20s);
  // The pattern allows a namespace prefix before the name and attributes after it, so it does not
  // depend on how the reply is decorated.
  EXPECT_TRUE(vx::test::RegexEncontra(resposta.Out, "<(\\w+:)?SistemaVersao[^>]*>6\\.7<")) << resposta.Out;

  svc.Signal(SIGTERM);
  // The wait goes 5 seconds past the service's own stop limit. Exit code 0 shows that it handled
  // SIGTERM, as a process ended by the signal would not exit with 0.
  EXPECT_EQ(svc.Wait(vx::host::kLimiteParadaServico + 5s), 0) << svc.Err();
  const std::string logs = vx::test::ReadLogs(pasta);
  EXPECT_NE(logs.find("Iniciando Servidor!"), std::string::npos) << logs;
  EXPECT_NE(logs.find("Servidor Desativado!"), std::string::npos) << logs;
  // The service rewrote its ini through a file beside it, and it is still the service's.
  const auto ini = Stat(pasta + "/VexollWSLocal.ini");
  EXPECT_EQ(ini.st_uid, static_cast<uid_t>(std::stoul(conta[2])));
  // The port must survive the service's own rewriting of the file.
  EXPECT_NE(ReadFile(pasta + "/VexollWSLocal.ini").find("porta=" + std::to_string(porta)), std::string::npos);
  EXPECT_TRUE(vx::test::SameFileContent(programa, VX_EXECUTABLE));
}

// The card payment files the service keeps beside its ini go back to root at uninstall (which
// names them), and to the service's account at the next install, also when another account
// took the old account's number meanwhile: the service reads and writes them again.
TEST(InstalacaoServico, AReinstallGivesTheServiceEveryFileItKeeps) {
  ASSERT_NO_FATAL_FAILURE(ExigeRoot());
  Raiz r;
  const std::string pasta = r / "opt/vexoll-wslocal";
  auto inst = r.Exe({"/install", "/silent"});
  ASSERT_EQ(inst.ExitCode, 0) << inst.Out << inst.Err;
  const auto antiga = r.Entrada("passwd", "vexoll-wslocal");
  ASSERT_EQ(antiga.size(), 7u);
  // Read now because the uninstall removes the entry, and the numbers are needed later to imitate
  // the old account's files.
  const uid_t uidAntigo = std::stoul(antiga[2]);
  const gid_t gidAntigo = std::stoul(antiga[3]);
  // What a payment leaves, made by the service (its files are its own, closed to others).
  const int porta = vx::test::FreePort();
  // An empty content means a folder. Each folder stands before what lies in it, because the loop
  // below makes one level at a time.
  const std::vector<std::pair<std::string, std::string>> dados{
      {"VexollWSLocal.ini", "[WebService]\r\nporta=" + std::to_string(porta) + "\r\n[Geral]\r\nversao_beta=0\r\n"},
      {"Venda.ini", "[Venda]\r\nNumOperacao=7\r\nStatus=0\r\n"},
      {"ZUZi_TEF_DIAL.seq", "12\r\n"},
      {"TEF", ""},
      {"TEF/TEF_DIAL", ""},
      {"TEF/TEF_DIAL/backup.tef", "000-000 = CRT\r\n"}};
  for (const auto& [d, conteudo] : dados) {
    const std::string p = pasta + "/" + d;
    if (conteudo.empty()) fs::create_directory(p);
    else WriteFile(p, conteudo);
    // Together with the modes 0700 and 0600 this shuts out everyone but the old account and root,
    // so the new account can use the files solely if the install hands them over.
    ASSERT_EQ(::chown(p.c_str(), uidAntigo, gidAntigo), 0);
    ::chmod(p.c_str(), conteudo.empty() ? 0700 : 0600);
  }

  const auto des = r.Exe({"/uninstall"});
  ASSERT_EQ(des.ExitCode, 0) << des.Out << des.Err;
  // Names top-level entries alone: TEF/ stands for everything below it. Logs/ is in the list
  // though dados does not make it.
  EXPECT_NE(des.Out.find("Ficaram em " + pasta + ", agora de root: Logs/, TEF/, Venda.ini, VexollWSLocal.ini, "
                         "ZUZi_TEF_DIAL.seq."),
            std::string::npos)
      << des.Out;
  for (const auto& [d, conteudo] : dados) EXPECT_EQ(Stat(pasta + "/" + d).st_uid, 0u) << d;

  // Another system account takes the freed number, as useradd gives it.
  WriteFile(r / "etc/passwd", ReadFile(r / "etc/passwd") + "outro:x:" + antiga[2] + ":" + antiga[3] +
                                  "::/nonexistent:/usr/sbin/nologin\n");
  // With both numbers taken, useradd has to pick another one for the service at the next install.
  WriteFile(r / "etc/group", ReadFile(r / "etc/group") + "outro:x:" + antiga[3] + ":\n");
  inst = r.Exe({"/install", "/silent"});
  ASSERT_EQ(inst.ExitCode, 0) << inst.Out << inst.Err;
  const auto conta = r.Entrada("passwd", "vexoll-wslocal");
  ASSERT_EQ(conta.size(), 7u);
  // The case depends on this: with the old number given again, the test would not show that the
  // files go to the account as it is now.
  ASSERT_NE(conta[2], antiga[2]);
  for (const auto& [d, conteudo] : dados) {
    EXPECT_EQ(Stat(pasta + "/" + d).st_uid, std::stoul(conta[2])) << d;
    EXPECT_EQ(Stat(pasta + "/" + d).st_gid, std::stoul(conta[3])) << d;
  }
  // The hand-over has its limits: the program and its schemas stay root's.
  EXPECT_EQ(Stat(pasta + "/vexoll-wslocal").st_uid, 0u);
  EXPECT_EQ(Stat(pasta + "/" + vx::host::kPastaSchemasServico).st_uid, 0u);

  // The POS pays by card through the service run as its new account: the sale record is read
  // and written again.
  const std::string c = r / "var/lib/vexoll-wslocal/C";
  // The script gives the client's answer to a CRT request. The client has to be running before
  // TEF_Ativar, which expects it to respond.
  const auto cliente = ClienteTefDial(c, std::stoul(conta[3]), R"({"CRT": {"campos": {"009-000": "0",
      "010-000": "REDECARD", "012-000": "998877", "013-000": "AUT123", "027-000": "FIM42"}}})");
  ASSERT_TRUE(cliente);
  // The service runs as another user and needs a runtime folder it can write in, hence the open
  // mode set next.
  vx::test::TempDir runtime;
  ::chmod(runtime.Path().c_str(), 0777);
  // No systemd starts this process, so the variable that the unit would set is passed here, with
  // the host's path of the folder.
  vx::test::Child svc({"/usr/bin/setpriv", "--reuid=" + conta[2], "--regid=" + conta[3], "--clear-groups", "--",
                       pasta + "/vexoll-wslocal"},
                      {{"DISPLAY", ""}, {"XDG_RUNTIME_DIR", runtime.Path()}, {"VEXOLL_UNIDADE_C", c}}, "/");
  ASSERT_TRUE(vx::test::WaitForPort(porta, vx::test::kEsperaProcesso)) << svc.Err() << vx::test::ReadLogs(pasta);
  // Asks the service for its last error at each call. Used as an assertion's message it runs just
  // when that assertion fails.
  auto erro = [&] {
    return vx::test::XPath(SoapTEF(porta, "TEF_GetUltimoErro", "<Buffer></Buffer>"), "//*[local-name()='Buffer']");
  };
  // The gateway must be active before a payment can be made, so a failure here ends the test.
  ASSERT_EQ(vx::test::XPath(SoapTEF(porta, "TEF_Ativar", AtivacaoTefDial()), "//*[local-name()='return']"), "1")
      << erro();
  // The reply is not used: the outcome is read from the last error, the sale record and the
  // requests the client saw.
  SoapTEF(porta, "TEF_FazerPagamento",
          "<pIndice>03</pIndice><pFuncao>0</pFuncao><pQtdParcelas>1</pQtdParcelas><pValor>50</pValor>"
          "<pValorPago>50</pValorPago><pTotalVenda>100</pTotalVenda><pDocumento>123</pDocumento>"
          "<pRestricoes></pRestricoes>");
  EXPECT_EQ(erro().find("Unable to"), std::string::npos) << erro();
  const std::string venda = ReadFile(pasta + "/Venda.ini");
  // The file was written with NumOperacao=7. Finding 8 needs both halves, the old value read and
  // the new one saved; a service that could not read the file would not have counted on from 7.
  EXPECT_NE(venda.find("NumOperacao=8"), std::string::npos) << venda << vx::test::ReadLogs(pasta);
  EXPECT_NE(venda.find("Documento=123"), std::string::npos) << venda;
  EXPECT_EQ(cliente->Cabecalhos().back(), "CRT") << vx::test::ReadLogs(pasta);
  svc.Signal(SIGTERM);
  EXPECT_EQ(svc.Wait(vx::host::kLimiteParadaServico + 5s), 0) << svc.Err();
}

// In the installed folder (root's, sticky) an ini the service's user cannot read, as "sudo mv"
// leaves one, is neither replaced nor reported as a write: the start stops naming the read.
TEST(InstalacaoServico, TheInstalledServiceKeepsAnIniItCannotRead) {
  ASSERT_NO_FATAL_FAILURE(ExigeRoot());
  Raiz r;
  const std::string pasta = r / "opt/vexoll-wslocal";
  const int porta = vx::test::FreePort();
  fs::create_directories(pasta);
  const std::string ini = pasta + "/VexollWSLocal.ini";
  const std::string texto = "[WebService]\r\nporta=" + std::to_string(porta) +
                            "\r\n[Geral]\r\nNovoPOS=1\r\n[Sefaz]\r\nUF=SP\r\n";
  WriteFile(ini, texto);
  const auto inst = r.Exe({"/install", "/silent"});
  ASSERT_EQ(inst.ExitCode, 0) << inst.Out << inst.Err;
  const auto conta = r.Entrada("passwd", "vexoll-wslocal");
  ASSERT_EQ(conta.size(), 7u);
  // Done after the install, which would otherwise give the file to the service again. With owner
  // root and mode 0600 the service can neither read it nor, in a sticky folder, replace it.
  ASSERT_EQ(::chown(ini.c_str(), 0, 0), 0);
  ASSERT_EQ(::chmod(ini.c_str(), 0600), 0);
  vx::test::TempDir runtime;
  ::chmod(runtime.Path().c_str(), 0777);
  // Uses Run and not Child because the process is expected to end by itself within the time given.
  const auto res = vx::test::Run({"/usr/bin/setpriv", "--reuid=" + conta[2], "--regid=" + conta[3], "--clear-groups",
                                  "--", pasta + "/vexoll-wslocal"},
                                 vx::test::kEsperaProcesso, {{"DISPLAY", ""}, {"XDG_RUNTIME_DIR", runtime.Path()}}, "/");
  EXPECT_EQ(res.ExitCode, 1) << res.Out << res.Err;
  // The message must carry the path and the system's reason, both here and in the log, where an
  // unattended start leaves its trace.
  EXPECT_NE(res.Err.find("Unable to read " + ini + ": Permission denied"), std::string::npos) << res.Err;
  EXPECT_EQ(res.Err.find("Unable to write"), std::string::npos) << res.Err;
  EXPECT_NE(vx::test::ReadLogs(pasta).find("Unable to read " + ini + ": Permission denied"), std::string::npos)
      << vx::test::ReadLogs(pasta);
  EXPECT_EQ(ReadFile(ini), texto);
  EXPECT_EQ(Stat(ini).st_uid, 0u);
  // The process has already ended, so a short wait is enough to see that nothing listens.
  EXPECT_FALSE(vx::test::WaitForPort(porta, 200ms));
}

// The value of a "Key=" line of a unit's text.
std::string LinhaUnidade(const std::string& unidade, const std::string& chave) {
  // The leading line break ties the key to the start of a line, so "Description" does not match
  // inside "X-Description". The first such line counts.
  const size_t i = unidade.find("\n" + chave + "=");
  if (i == std::string::npos) return "(none)";
  // Skips the line break, the key and the equals sign. For "User", found at i, the value starts at
  // i + 6.
  const size_t inicio = i + chave.size() + 2;
  return unidade.substr(inicio, unidade.find('\n', inicio) - inicio);
}

// The installed service as its unit confines it: the whole system read-only but the folders
// its ReadWritePaths= names, with the environment its Environment= gives. The file-exchange
// card gateways (here TEF_DIAL, with its scripted client program) then work in the folder
// that stands for "C:\"; without that folder they could write nowhere.
TEST(InstalacaoServico, TheInstalledServiceWritesTheCardGatewaysFilesBelowItsCDrive) {
  ASSERT_NO_FATAL_FAILURE(ExigeRoot());
  Raiz r;
  const int porta = vx::test::FreePort();
  const std::string pasta = r / "opt/vexoll-wslocal";
  fs::create_directories(pasta);
  WriteFile(pasta + "/VexollWSLocal.ini",
            "[WebService]\r\nporta=" + std::to_string(porta) + "\r\n[Geral]\r\nversao_beta=0\r\n");
  const auto inst = r.Exe({"/install", "/silent"});
  ASSERT_EQ(inst.ExitCode, 0) << inst.Out << inst.Err;
  const std::string unidade = ReadFile(Unidade(r));
  // Drops the 17 characters of "VEXOLL_UNIDADE_C=" and keeps the folder. A unit without the line
  // gives "(none)", which is shorter, so substr throws and the test fails.
  const std::string unidadeC = LinhaUnidade(unidade, "Environment").substr(std::string("VEXOLL_UNIDADE_C=").size());
  ASSERT_EQ(unidadeC, vx::host::kUnidadeCPadraoServico) << unidade;
  ASSERT_EQ(LinhaUnidade(unidade, "ReadWritePaths"), "/opt/vexoll-wslocal " + unidadeC);
  const auto conta = r.Entrada("passwd", "vexoll-wslocal");
  ASSERT_EQ(conta.size(), 7u);
  const std::string c = r / unidadeC.substr(1);
  // The setgid bit passes the service's group on to what is made below, and group write lets the
  // service work in a folder it does not own.
  EXPECT_EQ(Stat(c).st_mode & 07777, 02775u);
  EXPECT_EQ(Stat(c).st_gid, static_cast<gid_t>(std::stoul(conta[3])));

  // One client serves both passes of the loop, so requests are counted from the start of each
  // pass.
  const auto cliente = ClienteTefDial(c, std::stoul(conta[3]), R"({"ADM": {"campos": {"009-000": "0"}}})");
  ASSERT_TRUE(cliente);

  vx::test::TempDir runtime;
  ::chmod(runtime.Path().c_str(), 0777);
  for (const std::string& caso : {std::string(), c}) {  // empty: the unit before it named "C:\\"
    SCOPED_TRACE(caso);
    // A private mount namespace keeps the remount away from the host. Binding each of the three
    // folders onto itself makes it a mount of its own, which stays writable when "/" turns
    // read-only. "shift 3" then drops those paths, and exec puts the service in the shell's place,
    // so the signal sent later reaches the service itself.
    std::vector<std::string> argv{"/usr/bin/unshare", "-m", "--propagation", "private", "--", "/bin/sh", "-c",
                                  "mount --bind \"$1\" \"$1\" && mount --bind \"$2\" \"$2\" && "
                                  "mount --bind \"$3\" \"$3\" && mount -o remount,bind,ro / && shift 3 && exec \"$@\"",
                                  "sh", pasta, c, runtime.Path(), "/usr/bin/setpriv", "--reuid=" + conta[2],
                                  "--regid=" + conta[3], "--clear-groups", "--", pasta + "/vexoll-wslocal"};
    std::map<std::string, std::string> env{{"DISPLAY", ""}, {"XDG_RUNTIME_DIR", runtime.Path()}};
    env["VEXOLL_UNIDADE_C"] = caso.empty() ? "/" : caso;  // "/": the default, as a unit without it leaves
    vx::test::Child svc(argv, env, "/");
    ASSERT_TRUE(vx::test::WaitForPort(porta, vx::test::kEsperaProcesso)) << svc.Err() << vx::test::ReadLogs(pasta);
    auto soap = [&](const std::string& operacao, const std::string& corpo) { return SoapTEF(porta, operacao, corpo); };
    // Taken before the activation, so the first pass can show that no request got to the client.
    const auto pedidos = cliente->Pedidos().size();
    const std::string ativou = vx::test::XPath(soap("TEF_Ativar", AtivacaoTefDial()), "//*[local-name()='return']");
    const std::string erro =
        vx::test::XPath(soap("TEF_GetUltimoErro", "<Buffer></Buffer>"), "//*[local-name()='Buffer']");
    if (caso.empty()) {
      // Unconfined, "C:\\" is "/", which the unit leaves read-only.
      EXPECT_EQ(ativou, "-1");
      EXPECT_NE(erro.find("TEF_DIAL/req/intpos.tmp não pode ser gravado"), std::string::npos) << erro;
      EXPECT_EQ(cliente->Pedidos().size(), pedidos);
    } else {
      // An ASSERT, because the administrative call below makes no sense without an active gateway.
      ASSERT_EQ(ativou, "1") << erro << vx::test::ReadLogs(pasta);
      soap("TEF_Administrativo", "");
      EXPECT_EQ(cliente->Cabecalhos().back(), "ADM") << vx::test::ReadLogs(pasta);
    }
    svc.Signal(SIGTERM);
    EXPECT_EQ(svc.Wait(vx::host::kLimiteParadaServico + 5s), 0) << svc.Err();
  }
}

// The report templates the program ships are laid out with it: those the folder lacks are put
// there, one the customer changed stays as it is and is named, a second layout changes
// nothing, and uninstalling takes out only those still as shipped.
TEST(InstalacaoServico, LaysOutTheShippedTemplatesKeepingTheCustomersOwn) {
  ASSERT_NO_FATAL_FAILURE(ExigeRoot());
  Raiz r;
  const std::string pasta = r / "opt/vexoll-wslocal";
  const std::string report = pasta + "/Report";
  fs::create_directories(report);
  WriteFile(pasta + "/VexollWSLocal.ini", "[Geral]\r\nversao_beta=0\r\n");  // a program folder already
  // The shipped template with one comment added: enough to differ from it, and so to count as the
  // customer's.
  const std::string daLoja = ReadFile(VX_SOURCE_DIR + "/Report/DANFeNM_A4.fr3") + "<!-- da loja -->\n";
  WriteFile(report + "/DANFeNM_A4.fr3", daLoja);
  // A name the program does not ship, so it must be left alone and not be mentioned in the output.
  WriteFile(report + "/Etiqueta.fr3", "<relatorio/>");
  const std::vector<std::string> enviados = Arquivos(VX_SOURCE_DIR + "/Report");
  // Also keeps the loop in confere from passing on an empty or incomplete list.
  ASSERT_EQ(enviados.size(), 4u);
  // Run after each layout and after the install: the shipped templates must equal the source, and
  // the customer's two files must be as written above.
  auto confere = [&] {
    for (const auto& nome : enviados) {
      if (nome == "DANFeNM_A4.fr3") continue;
      EXPECT_EQ(ReadFile(report + "/" + nome), ReadFile(VX_SOURCE_DIR + "/Report/" + nome)) << nome;
    }
    EXPECT_EQ(ReadFile(report + "/DANFeNM_A4.fr3"), daLoja);
    EXPECT_EQ(ReadFile(report + "/Etiqueta.fr3"), "<relatorio/>");
  };
  const std::string mantido = "Report/DANFeNM_A4.fr3 ficou como estava: difere do modelo que o programa traz.\n";
  // The second pass must print exactly the same text: the changed template is named each time, and
  // the files just laid out do not count as changed.
  for (int vez = 0; vez < 2; ++vez) {
    const auto res = r.Exe({"/layout", "--dir", "/opt/vexoll-wslocal"});
    ASSERT_EQ(res.ExitCode, 0) << res.Out << res.Err;
    EXPECT_EQ(res.Out, mantido + "Programa copiado para " + pasta + " com Schemas/NFe/ve400 e Report.\n");
    confere();
  }
  // Takes one shipped template away so that the install has something to put back.
  fs::remove(report + "/DANFeNFCe_A4.fr3");
  auto res = r.Exe({"/install"});
  ASSERT_EQ(res.ExitCode, 0) << res.Out << res.Err;
  // rfind from position 0 tests the beginning of the text; what the install prints after it is
  // left open.
  EXPECT_EQ(res.Out.rfind(mantido, 0), 0u) << res.Out;
  confere();
  const auto st = Stat(report + "/DANFeNFCe_A4.fr3");
  EXPECT_EQ(st.st_mode & 07777, 0644u);
  EXPECT_EQ(st.st_uid, 0u);

  res = r.Exe({"/uninstall"});
  ASSERT_EQ(res.ExitCode, 0) << res.Out << res.Err;
  // The other three shipped templates are gone, while the changed one and the foreign one remain,
  // in the sorted order Arquivos gives.
  EXPECT_EQ(Arquivos(report), (std::vector<std::string>{"DANFeNM_A4.fr3", "Etiqueta.fr3"}));
  EXPECT_EQ(ReadFile(report + "/DANFeNM_A4.fr3"), daLoja);
}

// The program folder the install lays out, and the one the layout switch lays out for
// scripts/run, hold what the program reads from its folder: a note passes the schema step
// there, where the executable alone cannot validate it.
TEST(InstalacaoServico, TheLaidOutProgramMakesNotesPastTheSchemaStep) {
  ASSERT_NO_FATAL_FAILURE(ExigeRoot());
  // The third way is the control: it shows that the notes of the other two succeed because of the
  // folders laid out, not because of the executable.
  enum class Como { Instalado, Disposto, SoExecutavel };
  for (const Como como : {Como::Instalado, Como::Disposto, Como::SoExecutavel}) {
    SCOPED_TRACE(static_cast<int>(como));
    Raiz r;
    const std::string pasta = r / "opt/vexoll-wslocal";
    const int porta = vx::test::FreePort();
    fs::create_directories(pasta);
    WriteFile(pasta + "/VexollWSLocal.ini", "[WebService]\r\nporta=" + std::to_string(porta) +
                                                "\r\n[Geral]\r\nversao_beta=0\r\n[Sefaz]\r\ntpAmb=2\r\n");
    // The command line to start. The installed case puts setpriv before it, while the other two
    // run as the test's own user.
    std::vector<std::string> programa{pasta + "/vexoll-wslocal"};
    if (como == Como::SoExecutavel) {
      // Puts the program in the folder with no Schemas beside it.
      vx::test::LinkOrCopy(VX_EXECUTABLE, programa[0]);
    } else {
      const std::vector<std::string> instalar{"/install", "/silent"};
      const std::vector<std::string> dispor{"/layout", "--dir", "/opt/vexoll-wslocal"};
      const auto res = r.Exe(como == Como::Instalado ? instalar : dispor);
      ASSERT_EQ(res.ExitCode, 0) << res.Out << res.Err;
      EXPECT_EQ(res.Out, como == Como::Instalado ? "" : "Programa copiado para " + pasta + " com Schemas/NFe/ve400 e Report.\n");
    }
    if (como == Como::Instalado) {
      // As the service's own user, which reads what root laid out.
      const auto conta = r.Entrada("passwd", "vexoll-wslocal");
      ASSERT_EQ(conta.size(), 7u);
      programa.insert(programa.begin(), {"/usr/bin/setpriv", "--reuid=" + conta[2], "--regid=" + conta[3],
                                         "--clear-groups", "--"});
    }
    const auto& cert = vx::test::CertificadoSAN();
    const std::string pfx = r / "certificado.pfx";
    // The certificate is copied below the root and made readable to all, since the installed
    // service opens it as its own user.
    fs::copy_file(cert.Pfx, pfx);
    ::chmod(pfx.c_str(), 0644);

    vx::test::Child svc(programa, {{"DISPLAY", ""}}, "/");
    ASSERT_TRUE(vx::test::WaitForPort(porta, vx::test::kEsperaProcesso)) << svc.Err() << vx::test::ReadLogs(pasta);
    const std::string nota = GeraNFCe(porta, pfx, cert.Senha);
    // The recipient's line, and the reason on the next one.
    const std::string aborte =
        "**ABORTE** Erro ao Validar/Assinar XML: \r\nDestinatário: CPF/CNPJ: 12345678909 Nome: Consumidor de "
        "Teste\r\n";
    // The whole text is compared, including the folder that was searched, so the failure is known
    // to come from the missing schemas and nothing else.
    if (como == Como::SoExecutavel) {
      EXPECT_EQ(nota, aborte + "Nenhum arquivo de Schema encontrado na pasta: \r\n" + pasta +
                          "/Schemas/ve400/ [ValidaXML]");
    } else {
      // A finished note starts with the XML declaration, whereas a failure starts with the abort
      // text. The signature's value shows that the steps after validation ran too.
      EXPECT_EQ(nota.rfind("<?xml", 0), 0u) << nota;
      EXPECT_NE(nota.find("<infNFe "), std::string::npos) << nota;
      EXPECT_NE(nota.find("<SignatureValue>"), std::string::npos) << nota;
      // The same request with a wrong password must still fail, so the success above really
      // depended on opening the certificate.
      const std::string recusada = GeraNFCe(porta, pfx, "senha errada");
      EXPECT_EQ(recusada.rfind(aborte, 0), 0u) << recusada;
      // Asks for a reason of more than 20 characters after the common beginning without fixing its
      // wording.
      EXPECT_GT(recusada.size(), aborte.size() + 20) << recusada;
    }
    svc.Signal(SIGTERM);
    EXPECT_EQ(svc.Wait(vx::host::kLimiteParadaServico + 5s), 0) << svc.Err();
  }
}
