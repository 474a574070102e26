// The older schema's participant tables: the participant rows with the rules of the
// class-based importer under that schema's member names, their child tables in their fixed
// order, and the tables of a column map (lists, brands, roles).
#include <rapidjson/document.h>

#include <map>
#include <set>
#include <utility>

#include "core/db/conexao_banco_dao.h"
#include "core/db/inicializador_ws_local.h"
#include "core/functions.h"
#include "core/settings/format_settings.h"
#include "core/settings/log_writer.h"
#include "core/vexoll_exception.h"
#include "dataload/enderecos_arquivo.h"
#include "dataload/carga_participante.h"
#include "dataload/legacy/mapas_legado_dados.h"
#include "dataload/legacy/referencias_legado.h"
#include "dataload/legacy/servico_carga_legado.h"
#include "dataload/registros_retorno.h"
#include "dataload/servico_carga_comum.h"
#include "dataload/servico_carga_configuracao.h"
#include "dataload/situacao_importacao.h"

namespace vx::dataload {

// Searches the maps from the first on by exact name and returns a reference into the constant
// table, which callers may keep. A name without a map throws, and this happens when the importer
// runs, not when it is registered.
const TMapaLegado& MapaLegado(std::string_view pMetodo) {
  for (const auto& m : kMapasLegado)
    if (m.Metodo == pMetodo) return m;
  throw core::TVexollException("Importador sem mapa de colunas: " + std::string(pMetodo));
}

namespace {

using core::TJSONUtil;

// Keys bound as one text are separated by this character, which no key holds.
constexpr char kSeparadorChavesLegado = '\x1f';

// Text that is not a whole number gives 0, the same as a real "0", so a caller cannot tell the two
// apart.
int64_t InteiroTextoLegado(const std::string& pTexto) {
  int64_t valor = 0;
  return core::TryStrToInt64(core::Trim(pTexto), valor) ? valor : 0;
}

// The last pN characters of a UTF-8 text.
std::string FimTextoLegado(const std::string& pTexto, size_t pN) {
  // Lengths are counted in characters and the cut is made in bytes, through the size of the part
  // to leave out. For "JOÃO LIMA" and 4 the total is 9, the first 5 characters take 6 bytes
  // because of the Ã, and "LIMA" is left.
  const size_t total = core::Utf8Length(pTexto);
  if (pN >= total) return pTexto;
  return pTexto.substr(InicioCarga(pTexto, total - pN).size());
}

// A flag the back office sends as a JSON boolean or as "S"/"N" ("true"/"false" too); false
// when missing or of another kind.
bool LogicoLegado(const core::TJSONValue& pLinha, const std::string& pMembro) {
  const core::TJSONValue* v = TJSONUtil::GetValue(&pLinha, pMembro);
  if (!v) return false;
  if (v->IsBool()) return v->GetBool();
  if (!v->IsString()) return false;
  const std::string texto = core::UpperCase(core::Trim(v->GetString()));
  // Outer spaces and case are already gone, so " s " and "True" count as true; another text, such
  // as "1", is false.
  return texto == "S" || texto == "TRUE";
}

// The row written for the store's final consumer, whatever the back office sent for it.
core::TJSONValuePtr ConsumidorFinalLegado(TServicoCarga& pServico, const core::TJSONValue& pRecebida,
                                          const std::string& pChave) {
  // Starts from an empty row and not from the received one, so members that kConsumidorFinalLegado
  // does not list never reach the table.
  auto linha = TJSONUtil::NewJSONObjet();
  for (const auto& m : kConsumidorFinalLegado) {
    const std::string membro(m.Membro), valor(m.Valor);
    core::TJSONValuePtr v;
    switch (m.Tipo) {
      case vcfChave: v = TJSONUtil::SetStr(pChave); break;
      case vcfTexto: v = TJSONUtil::NewJSONString(valor); break;
      case vcfNumero: v = TJSONUtil::SetInt(static_cast<int32_t>(InteiroTextoLegado(valor))); break;
      case vcfNumero64: v = TJSONUtil::SetInt64(InteiroTextoLegado(valor)); break;
      case vcfLogico: v = TJSONUtil::SetBool(valor == "true"); break;
      case vcfData: v = TJSONUtil::NewJSONString(platform::FormatDateTimeBR(platform::EncodeDate(2000, 1, 1))); break;
      case vcfLista: v = TJSONUtil::NewJSONString(pServico.RetornarLista(linha.get(), "Par_RazaoSocial", "Par_Ativo")); break;
      case vcfCopia: v = TJSONUtil::NewJSONString(MembroTextoCarga(&pRecebida, membro)); break;
    }
    TJSONUtil::Add(linha.get(), membro, std::move(v));
  }
  return linha;
}

}  // namespace

// ---- participant and child tables ------------------------------------------------------

void TServicoCarga::ImportaParticipanteETabelasFilhas(const std::string& pStatusAtivoParticipante,
                                                      const std::string& pChaveParticipante,
                                                      platform::TDateTime pDataParaInicioDaCarga,
                                                      platform::TDateTime pDataHoraAtual,
                                                      const std::string& pDocumentoParticipante) {
  // The document is used as the filter if its trimmed length is 11 or 14, the lengths of a CPF and
  // a CNPJ written without punctuation. Another length empties it, and the participant's key is
  // used instead.
  std::string documento = core::Trim(pDocumentoParticipante);
  const size_t tamanho = core::Utf8Length(documento);
  if (tamanho != 11 && tamanho != 14) documento.clear();
  // True when the call is for chosen participants. Such a run brings part of each table, so the
  // steps below do not record the table as concluded.
  const bool um = !pChaveParticipante.empty() || !documento.empty();
  if (um)
    core::RegistraLogFile(kLogCarga,
                          "TServicoCarga.ImportaParticipanteETabelasFilhas - Chave múltipla: " + pChaveParticipante);
  const std::string filtro = documento.empty() ? "set_Clientes" : "set_Documentos";
  const std::string valor = documento.empty() ? pChaveParticipante : "'" + documento + "'";
  const std::string filial = core::TInicializadorWSLocal::GetDadosAmbiente()->CodFilial();
  using TImporta = bool (TServicoCarga::*)(const std::string&, const TArquivo*);
  // One step of the sequence: ask the back office, import the answer if there is one, run what
  // must follow it, then record the table. pAteAgora closes the period at the current time;
  // otherwise the date 0 is sent as its end. pDepois runs whatever the importer returned.
  const auto passo = [&](int32_t pCodigo, const std::string& pTabela, bool pAteAgora, TImporta pImporta,
                         const std::string& pFilial = "", const std::function<void()>& pDepois = nullptr) {
    const auto arquivo = ConsultaDadosRetaguarda(
        GetCodigoConsultaRetaguarda(), pCodigo, "",
        MontaParametros(pFilial, "", pDataParaInicioDaCarga, pAteAgora ? pDataHoraAtual : platform::TDateTime(0), "",
                        pStatusAtivoParticipante, filtro, valor),
        1);
    if (arquivo) {
      (this->*pImporta)(pTabela, arquivo.get());
      if (pDepois) pDepois();
    }
    if (!um) TSituacaoImportacao::ObterInstancia()->AtualizaConclusaoTabela(pTabela);
  };
  const auto mapeada = [this](const char* pMetodo) {
    return [this, pMetodo](const std::string& pTabela, const TArquivo* pArquivo) {
      return ImportaTabelaMapeada(pMetodo, pTabela, pArquivo);
    };
  };
  // The same step for tables without an importer of their own: the column map is named by pMetodo,
  // no branch is sent and the period ends at pDataHoraAtual.
  const auto passoMapeado = [&](int32_t pCodigo, const std::string& pTabela, const char* pMetodo,
                                const std::function<void()>& pDepois = nullptr) {
    const auto arquivo = ConsultaDadosRetaguarda(
        GetCodigoConsultaRetaguarda(), pCodigo, "",
        MontaParametros("", "", pDataParaInicioDaCarga, pDataHoraAtual, "", pStatusAtivoParticipante, filtro, valor),
        1);
    if (arquivo) {
      mapeada(pMetodo)(pTabela, arquivo.get());
      if (pDepois) pDepois();
    }
    if (!um) TSituacaoImportacao::ObterInstancia()->AtualizaConclusaoTabela(pTabela);
  };
  // Participants go first because the child tables that belong to one look up its id in
  // participante; a supplier or an address whose participant is not there yet would be refused.
  passo(34, "participante", false, &TServicoCarga::ImportaParticipante);
  // ImportaParticipante counts the rows it prepares; with none counted the child tables are not
  // asked for.
  if (FQtdParticipantes == 0) return;
  passo(21, "endereco", false, &TServicoCarga::ImportaEndereco);
  // Has to come after the addresses, since the search text it builds takes in the documents of
  // endereco.
  UpdateParticipante();
  passo(85, "credito", false, &TServicoCarga::ImportaCredito, filial);
  passo(35, "participanteccc", true, &TServicoCarga::ImportaParticipanteCCC);
  passoMapeado(24, "fornecedor", "ImportaFornecedor");
  passoMapeado(48, "transportadora", "ImportaTransportadora", [this] { UpdateTransportadora(); });
  passoMapeado(27, "indicador", "ImportaIndicador", [this] { UpdateIndicador(); });
  passoMapeado(63, "marca", "ImportaMarca");
}

// ---- tables of a column map ------------------------------------------------------------

bool TServicoCarga::ImportaTabelaMapeada(const std::string& pMetodo, const std::string& pTabela,
                                         const TArquivo* pArquivo, const TPreparoMapeado& pPreparo) {
  TRegrasMapeadas regras;
  // A single function is taken as the AntesDosIds rule, the one that runs with the ids known but
  // not yet in the row; a caller that needs the finished row fills in Preparo itself.
  regras.AntesDosIds = pPreparo;
  return ImportaTabelaMapeada(pMetodo, pTabela, pArquivo, regras);
}

bool TServicoCarga::ImportaTabelaMapeada(const std::string& pMetodo, const std::string& pTabela,
                                         const TArquivo* pArquivo, const TRegrasMapeadas& pRegras) {
  const TMapaLegado& mapa = MapaLegado(pMetodo);
  const std::string alias(mapa.Alias);
  // The twin is an importer of TServicoCargaConfiguracao whose refusals are applied to this table
  // too. Its references must stand in the same order as this map's lookups, because they are
  // paired by position.
  const TImportadorCarga* gemeo = pRegras.Gemeo.empty() ? nullptr : &TServicoCargaConfiguracao::Importador(pRegras.Gemeo);
  // The reference tables do not change during an answer: ids found are kept for it (up to
  // kIdsGuardadosLegado, past which a file's keys are read again: an answer of a key per row,
  // the prices' products, would keep them all). A table that refers to itself may gain the
  // row referred to meanwhile, so it is asked each time.
  constexpr size_t kIdsGuardadosLegado = 65536;
  // Keyed by the lookup's place as well as by the key, since one key text can stand for different
  // records in two tables.
  std::map<std::pair<uint16_t, std::string>, int64_t> ids;
  // Beside a caller's transaction the rows it wrote are seen only on its connection.
  std::unique_ptr<TReferenciasAntecipadasLegado> antecipadas;
  if (!FAoLerArquivo && TReferenciasAntecipadasLegado::TemReferencias(mapa) && !FDB->InTransaction() &&
      FDB->Conn()->BackendName() == "postgresql") {
    // Reads the ids while a file is being read, through the FAoLerArquivo hook of the service. The
    // hook holds a plain pointer to the reader, which antecipadas owns until this method ends.
    antecipadas = std::make_unique<TReferenciasAntecipadasLegado>(mapa, *FBancodeDados);
    FAoLerArquivo = [leitura = antecipadas.get()](core::TJSONValue& pLinhas) { leitura->Le(pLinhas); };
  }
  // Takes the hook off on every way out, exceptions included. It is declared after antecipadas and
  // so destroyed before it, which means the hook is gone before the reader it points to. With
  // Ativa false it leaves alone a hook that this call did not set.
  struct TLeituraAntecipada {
    TServicoCarga& Servico;
    bool Ativa;
    ~TLeituraAntecipada() {
      if (Ativa) Servico.FAoLerArquivo = nullptr;
    }
  } leituraAntecipada{*this, antecipadas != nullptr};
  // A JSON file's keys are read at once, a lookup at a time, but in the importer's own
  // table. A key not found takes the default, or, when that is 0, its row is looked up
  // alone (and refused).
  const auto inicioArquivo = [&](const std::vector<core::TJSONValue*>& pLinhas) {
    if (ids.size() > kIdsGuardadosLegado) ids.clear();
    auto lidas = antecipadas ? antecipadas->Toma(pLinhas) : std::nullopt;
    for (uint16_t r = 0; r < mapa.Consultas; ++r) {
      const TConsultaLegado& c = kConsultasLegado[mapa.PrimeiraConsulta + r];
      if (c.Tabela == mapa.Tabela) continue;
      TIdsLidosLegado achadas;
      if (lidas) {
        achadas = std::move((*lidas)[r]);
      } else {
        try {
          // Not the table being written: the block the file before may have left with the
          // server is not waited for.
          achadas = LeIdsConsultaLegado(*(BlocoAdiado() ? FDBErro : FDB), c, pLinhas,
                                        [&](const std::string& pChave) { return ids.count({r, pChave}) > 0; });
        } catch (const std::exception&) {
          // Looked up row by row instead, which records what is wrong.
          continue;
        }
      }
      for (auto& [chave, achada] : achadas) {
        // An unknown MotDev_EstChave takes the default 1 and is remembered, while an unknown
        // For_ParChave gives 0, is left out of ids and is met again in the row function, which
        // refuses the supplier.
        const int64_t id = achada ? *achada : c.Padrao;
        if (id != 0) ids.emplace(std::make_pair(r, std::move(chave)), id);
      }
    }
    if (pRegras.InicioArquivo) pRegras.InicioArquivo(pLinhas);
  };
  return ImportaArquivoJSON(
      pMetodo, pTabela, pArquivo, alias, std::string(mapa.ChaveFalha), std::string(mapa.Condicao),
      std::string(mapa.Nulos),
      [&](core::TJSONValue& pLinha) {
        if (!mapa.Maiuscula.empty()) MaiusculaMembroCarga(pLinha, std::string(mapa.Maiuscula));
        if (alias == "ccc") {
          // The note's layout keeps its tabs and line feeds: no cleaning after the markers.
          std::string formato = MembroTextoCarga(&pLinha, "CCC_FormatoPromissoria");
          formato = TrocaMarcasTextoCarga(formato);
          SubstituiMembroCarga(pLinha, "CCC_FormatoPromissoria", TJSONUtil::NewJSONString(formato));
        }
        std::vector<int64_t> achados(mapa.Consultas);
        for (uint16_t r = 0; r < mapa.Consultas; ++r) {
          const TConsultaLegado& c = kConsultasLegado[mapa.PrimeiraConsulta + r];
          const std::string membro(c.Membro);
          const std::string chave = MembroTextoCarga(&pLinha, membro);
          int64_t id = c.Padrao;
          if (!chave.empty()) {
            const auto it = ids.find({r, chave});
            if (it != ids.end()) {
              id = it->second;
            } else {
              id = RetornaIDRelacional(&pLinha, membro, std::string(c.Tabela), std::string(c.ColunaId),
                                       std::string(c.ColunaChave), c.Padrao);
              if (id != 0 && c.Tabela != mapa.Tabela) ids.emplace(std::make_pair(r, chave), id);
            }
          }
          if (id == 0 && !c.Rejeicao.empty()) {
            TrataInconsistencia(&pLinha, pTabela, membro, 'R', std::string(c.Rejeicao) + " [" + chave + "]");
            return false;
          }
          // Reached with id 0 only if the map itself had no refusal for this lookup. The bound on
          // r matters when the twin has fewer references than the map has lookups.
          if (id == 0 && gemeo && r < gemeo->Referencias) {
            const TReferenciaCarga& ref = kReferenciasCarga[gemeo->PrimeiraReferencia + r];
            if (!ref.Rejeicao.empty()) {
              // With no ChaveRejeicao the row is kept under the table's own failure key, otherwise
              // under the member whose lookup failed; the {} in the text gives way to the key that
              // was not found.
              TrataInconsistencia(&pLinha, pTabela, ref.ChaveRejeicao.empty() ? std::string(mapa.ChaveFalha) : membro,
                                  'R', TrocaTextoCarga(std::string(ref.Rejeicao), "{}", chave));
              return false;
            }
          }
          achados[r] = id;
        }
        // Runs before the ids are written because it may replace the whole row, as ImportaFilial
        // does, and ids written earlier would be lost with it. It gets them as constants and can
        // refuse the row by returning false.
        if (pRegras.AntesDosIds && !pRegras.AntesDosIds(pLinha, achados)) return false;
        for (uint16_t r = 0; r < mapa.Consultas; ++r)
          SubstituiMembroCarga(pLinha, std::string(kConsultasLegado[mapa.PrimeiraConsulta + r].MembroId),
                               TJSONUtil::SetInt64(achados[r]));
        if (!mapa.ListaNome.empty())
          SubstituiMembroCarga(pLinha, alias + "_lista",
                               TJSONUtil::SetStr(RetornarLista(&pLinha, std::string(mapa.ListaNome),
                                                               std::string(mapa.ListaAtivo))));
        return !pRegras.Preparo || pRegras.Preparo(pLinha, achados);
      },
      nullptr, inicioArquivo, pRegras.AposGravacao);
}

// ---- participants ----------------------------------------------------------------------

bool TServicoCarga::ImportaParticipante(const std::string& pTabela, const TArquivo* pArquivo) {
  const TMapaLegado& mapa = MapaLegado("ImportaParticipante");
  const std::string consumidorFinal = RetornaChaveConsumidorFinal();
  const bool verificaIdentificacao = core::TInicializadorWSLocal::GetDadosAmbiente()->PrimeiraCarga() > 0;
  std::map<std::pair<uint16_t, std::string>, int64_t> ids;
  // Keys of participants whose names or document differ from the stored ones. A set, so a
  // participant sent twice has its pre-sale search written once.
  std::set<std::string> alterados;
  std::string pendentes;
  bool concluido = false;
  // Work that needs the whole answer in the database: resolving links between participants,
  // writing the pre-sale searches and committing. It normally runs inside the table's import;
  // concluido is set at its start, so that a failure in the middle does not start it a second
  // time.
  const auto concluiArquivo = [&] {
    concluido = true;
    // A link to a participant written in the same answer is resolved once the answer is in.
    if (!pendentes.empty()) {
      // Each key was added with a separator behind it; the last one would make string_to_array
      // return an extra empty key.
      pendentes.pop_back();
      try {
        ExecutaNaTransacao(FDB, [&] {
          auto q = FDB->NewQuery();
          // The join writes the id and clears the waiting key for those whose linked participant
          // now exists. If it still does not, the row is not matched and keeps the key in
          // par_parchavevinculado.
          q->SQL().SetText(
              "UPDATE participante p SET par_paridvinculado = v.par_id, par_parchavevinculado = NULL "
              "FROM participante v WHERE p.par_chave = ANY(string_to_array(:chaves, chr(31))) "
              "AND v.par_chave = p.par_parchavevinculado");
          q->Params().ParamByName("chaves").SetAsString(pendentes);
          q->ExecSQL();
        });
      } catch (const std::exception& e) {
        FalhaOperacao("ImportaParticipante", e, pTabela);
      }
    }
    for (const auto& chave : alterados) GravaBuscaDePreVenda(chave);
    if (FDB->InTransaction()) FDB->Commit();
  };
  std::set<std::pair<int64_t, std::string>> lugares;
  const bool resultado = ImportaArquivoJSON(
      "ImportaParticipante", pTabela, pArquivo, std::string(mapa.Alias), std::string(mapa.ChaveFalha),
      std::string(mapa.Condicao), std::string(mapa.Nulos), [&](core::TJSONValue& pLinha) {
        ++FQtdParticipantes;
        const std::string chave = MembroTextoCarga(&pLinha, "Par_Chave");
        // Compared before the row is written over the stored one (and after the file's
        // participants of the terminal took their keys).
        if (verificaIdentificacao && IdentificacaoDoParceiroAlterada(&pLinha)) alterados.insert(chave);

        std::string razao = MembroTextoCarga(&pLinha, "Par_RazaoSocial");
        std::string fantasia = MembroTextoCarga(&pLinha, "Par_NomeFantasia");
        const std::string tipo = std::to_string(TJSONUtil::GetInt(&pLinha, "Par_TipoPessoa", 0));
        std::string nome;
        // A type that is missing reads as 0. For type 0 both names are joined into one and split
        // again by SeparaNomes; for the others the full name is Par_RazaoSocial alone.
        if (tipo == "0") {
          if (!fantasia.empty()) {
            razao = core::Trim(razao);
            // Avoids doubling a name that is in both members: "ANA LIMA" with "LIMA" stays "ANA
            // LIMA" instead of becoming "ANA LIMA LIMA". The comparison takes as many characters
            // from the end as Par_NomeFantasia has.
            if (core::Trim(FimTextoLegado(razao, core::Utf8Length(fantasia))) == core::Trim(fantasia)) fantasia.clear();
          }
          nome = razao + (!razao.empty() && !fantasia.empty() ? " " : "") + fantasia;
          try {
            SeparaNomes(nome, razao, fantasia);
            SubstituiMembroCarga(pLinha, "Par_NomeCompleto", TJSONUtil::SetStr(CaixaLatinaCarga(nome, true)));
          } catch (const std::exception&) {
            // Logged and not refused: the row goes on, with Par_NomeCompleto as it was received.
            core::RegistraLogFile(kLogCarga, "Erro ao realizar separação de Nomes.\r\nNome: " + nome +
                                                 "\r\nJSON: " + TJSONUtil::ToString(&pLinha));
          }
        } else {
          SubstituiMembroCarga(pLinha, "Par_NomeCompleto", TJSONUtil::SetStr(CaixaLatinaCarga(razao, true)));
        }
        // The cuts to 64 and 30 characters come after Par_NomeCompleto is set, which therefore
        // keeps the uncut name.
        SubstituiMembroCarga(pLinha, "Par_RazaoSocial", TJSONUtil::SetStr(CaixaLatinaCarga(InicioCarga(razao, 64), true)));
        SubstituiMembroCarga(pLinha, "Par_NomeFantasia",
                             TJSONUtil::SetStr(CaixaLatinaCarga(InicioCarga(fantasia, 30), true)));
        SubstituiMembroCarga(pLinha, "par_lista", TJSONUtil::SetStr(RetornarLista(&pLinha, "Par_NomeCompleto", "Par_Ativo")));
        if (TJSONUtil::GetInt(&pLinha, "Par_CNPJnoSefaz", 0) == 0)
          SubstituiMembroCarga(pLinha, "Par_CNPJnoSefaz", TJSONUtil::SetInt(1));
        MaiusculaMembroCarga(pLinha, "Par_Conjuge");
        if (tipo == "0" && MembroTextoCarga(&pLinha, "Par_Documento2") == "ISENTO")
          SubstituiMembroCarga(pLinha, "Par_Documento2", TJSONUtil::NewJSONString(""));
        // The back office's own flag when it sends one, else whether the country is not Brazil.
        const core::TJSONValue* estrangeiro = TJSONUtil::GetValue(&pLinha, "Par_Estrangeiro");
        const bool eEstrangeiro = estrangeiro && estrangeiro->IsBool()
                                      ? estrangeiro->GetBool()
                                      : MembroTextoCarga(&pLinha, "Par_PaiChave") != "1058";
        SubstituiMembroCarga(pLinha, "Par_Estrangeiro", TJSONUtil::SetBool(eEstrangeiro));
        SubstituiMembroCarga(pLinha, "Par_TemSPC", TJSONUtil::SetBool(LogicoLegado(pLinha, "Par_TemSPC")));

        // This comes before the lookups because the fixed row already brings its ids. It also
        // replaces everything prepared above for this participant.
        if (!consumidorFinal.empty() && chave == consumidorFinal) {
          auto linha = ConsumidorFinalLegado(*this, pLinha, chave);
          pLinha = std::move(*linha);
          return true;
        }
        int64_t vinculado = 0;
        // The same walk as in ImportaTabelaMapeada, with a difference in what is remembered: ids
        // found in participante itself are kept here, and only a 0 from that table is asked for
        // again.
        for (uint16_t r = 0; r < mapa.Consultas; ++r) {
          const TConsultaLegado& c = kConsultasLegado[mapa.PrimeiraConsulta + r];
          const std::string membro(c.Membro);
          const std::string valor = MembroTextoCarga(&pLinha, membro);
          int64_t id = c.Padrao;
          if (!valor.empty()) {
            const auto it = ids.find({r, valor});
            if (it != ids.end()) {
              id = it->second;
            } else {
              id = RetornaIDRelacional(&pLinha, membro, std::string(c.Tabela), std::string(c.ColunaId),
                                       std::string(c.ColunaChave), c.Padrao);
              // A participant not found yet may be written meanwhile.
              if (c.Tabela != "participante" || id != 0) ids.emplace(std::make_pair(r, valor), id);
            }
          }
          if (c.MembroId == "par_paridvinculado") vinculado = id;
          SubstituiMembroCarga(pLinha, std::string(c.MembroId), TJSONUtil::SetInt64(id));
        }
        const std::string vinculo = MembroTextoCarga(&pLinha, "Par_ParChave");
        if (!vinculo.empty() && vinculado == 0) {
          // The linked participant is not there yet, so its key is kept in the row and this
          // participant's own key is queued for the update at the end. If A links to B and B comes
          // later in the answer, A is prepared with the id 0 and the key B, and gets B's id in
          // concluiArquivo.
          SubstituiMembroCarga(pLinha, "Par_ParChaveVinculado", TJSONUtil::SetStr(vinculo));
          // A key holding the separator would be read as two keys, so it is not queued.
          if (chave.find(kSeparadorChavesLegado) == std::string::npos) (pendentes += chave) += kSeparadorChavesLegado;
        } else {
          SubstituiMembroCarga(pLinha, "Par_ParChaveVinculado", TJSONUtil::NewJSONString(""));
        }
        SubstituiMembroCarga(pLinha, "par_indicadorid", TJSONUtil::SetInt64(0));
        return true;
      },
      // After the last file, inside the table's import: what fails here is the table's.
      concluiArquivo,
      [&](const std::vector<core::TJSONValue*>& pLinhas) { AtualizaParticipantesLocais(pLinhas, lugares); });
  // An error ended the table before: the rows written so far still get their links and texts.
  if (!concluido) concluiArquivo();
  return resultado;
}

bool TServicoCarga::ImportaParticipanteCCC(const std::string& pTabela, const TArquivo* pArquivo) {
  const TMapaLegado& mapa = MapaLegado("ImportaParticipanteCCC");
  return ImportaArquivoJSON(
      "ImportaParticipanteCCC", pTabela, pArquivo, std::string(mapa.Alias), std::string(mapa.ChaveFalha),
      std::string(mapa.Condicao), std::string(mapa.Nulos), [&](core::TJSONValue& pLinha) {
        const int64_t conta = RetornaIDRelacional(&pLinha, "ParCCC_CCCChave", "contacorrente", "ccc_id", "ccc_chave", 0);
        const int64_t participante =
            RetornaIDRelacional(&pLinha, "ParCCC_ParChave", "participante", "par_id", "par_chave", 0);
        // Returns false each time so that a refusal can be given back in one line. The member
        // named is both the one the row is kept under and the one whose value goes in brackets.
        const auto rejeita = [&](const std::string& pMensagem, const std::string& pCampo) {
          TrataInconsistencia(&pLinha, pTabela, pCampo, 'R', pMensagem + " [" + MembroTextoCarga(&pLinha, pCampo) + "]");
          return false;
        };
        if (participante == 0) return rejeita("Participante não encontrado", "ParCCC_ParChave");
        if (conta == 0) return rejeita(" C/C não encontrada", "ParCCC_CCCChave");
        SubstituiMembroCarga(pLinha, "parccc_cccid", TJSONUtil::SetInt(static_cast<int32_t>(conta)));
        SubstituiMembroCarga(pLinha, "parccc_parid", TJSONUtil::SetInt(static_cast<int32_t>(participante)));
        SubstituiMembroCarga(pLinha, "parccc_atualizadoem",
                             TJSONUtil::NewJSONString(platform::FormatDateTimeBR(platform::Now())));
        return true;
      });
}

bool TServicoCarga::ImportaEndereco(const std::string& pTabela, const TArquivo* pArquivo) {
  const TMapaLegado& mapa = MapaLegado("ImportaEndereco");
  const bool laboratorio = core::TInicializadorWSLocal::GetDadosAmbiente()->BaseForcadaLaboratorio();
  TNumeracaoEnderecosArquivo numeracao(kEnderecosLegado);
  TIdsArquivoEndereco& lidos = numeracao.Lidos();
  std::optional<std::shared_ptr<core::TConexaoVexollPOSBancoDAO>> lateral;
  // Runs before a file's rows, so that their ids are read together. lateral is declared outside so
  // that it lasts from one file to the next.
  const auto antes = [&](const std::vector<core::TJSONValue*>& pLinhas) {
    numeracao.Le(ConexaoAoLadoDoBloco(lateral), pLinhas);
  };
  return ImportaArquivoJSON(
      "ImportaEndereco", pTabela, pArquivo, std::string(mapa.Alias), std::string(mapa.ChaveFalha),
      std::string(mapa.Condicao), std::string(mapa.Nulos), [&](core::TJSONValue& pLinha) {
        const std::string chave = MembroTextoCarga(&pLinha, "End_Chave");
        const std::string local = MembroTextoCarga(&pLinha, "End_LocalInclusao");
        const int64_t inclusao = InteiroMembroCarga(pLinha, "End_IdInclusao");
        std::map<std::string, int64_t> achados;
        for (uint16_t r = 0; r < mapa.Consultas; ++r) {
          const TConsultaLegado& c = kConsultasLegado[mapa.PrimeiraConsulta + r];
          const auto consulta = [&] {
            return RetornaIDRelacional(&pLinha, std::string(c.Membro), std::string(c.Tabela), std::string(c.ColunaId),
                                       std::string(c.ColunaChave), c.Padrao);
          };
          const std::string membro(c.MembroId);
          achados[membro] = membro == "par_id"      ? lidos.Participante(pLinha, consulta)
                            : membro == "end_cidid" ? lidos.Cidade(pLinha, consulta)
                                                    : lidos.Referencia(pLinha, c.Membro, consulta);
        }
        const int64_t participante = achados["par_id"];
        // Needs the participant's id, so it waits for the lookups, and it comes before the address
        // ids are chosen below.
        if (!local.empty() && inclusao != 0 && participante > 0)
          AtualizaEnderecoLocal(chave, participante, inclusao, local);
        if (participante == 0) {
          TrataInconsistencia(&pLinha, pTabela, "End_Chave", 'R', "Participante não encontrado [" + chave + "]");
          return false;
        }
        const TIdsEnderecoCarga ids =
            IdsEnderecoCarga(numeracao, pLinha, participante, chave, achados["end_cidid"], laboratorio);
        achados["end_id"] = ids.Id;
        // Overwrites the city found by the lookup: IdsEnderecoCarga gets that one and answers with
        // the city to store.
        achados["end_cidid"] = ids.Cidade;
        achados["end_codigoibge"] = ids.CodigoIBGE;
        // The first and last of these names are not lookups but were filled in just above. A name
        // that is not in achados would be written as 0 without any error, because operator[]
        // creates it.
        for (const char* membro : {"end_id", "end_cidid", "end_paiid", "par_id", "end_tipoid", "end_codigoibge"})
          SubstituiMembroCarga(pLinha, membro, TJSONUtil::SetInt(static_cast<int32_t>(achados[membro])));
        return true;
      },
      nullptr, antes);
}

bool TServicoCarga::ImportaCredito(const std::string& pTabela, const TArquivo* pArquivo) {
  // Credit answers are not rows of their own: each answers the pending request of its document.
  return ImportaArquivoLinhas("ImportaCredito", pTabela, pArquivo,
                              [&](core::TJSONValue& pLinhas, const TContaLinhaCarga& pConta) {
                                // Holds the outcome of the last object in the file, and that alone
                                // is returned; the earlier ones show in the counts given to
                                // pConta. A file without an object returns false.
                                bool ultima = false;
                                for (auto& linha : pLinhas.GetArray()) {
                                  if (!TJSONUtil::IsObject(&linha)) continue;
                                  bool respondida = false;
                                  ultima = AtualizaCredito(&linha, &respondida, false);
                                  if (ultima && respondida) AtualizaLimiteCreditoParticipante(&linha, false);
                                  pConta(ultima);
                                }
                                return ultima;
                              });
}

// ---- the participant's own statements --------------------------------------------------

std::string TServicoCarga::RetornaChaveConsumidorFinal() {
  // The key is found through the id that the configuration holds. An empty result means that no
  // final consumer was found or that the query failed, and ImportaParticipante then treats no row
  // as such.
  try {
    auto q = FDB->NewQuery();
    q->SQL().SetText(
        "SELECT par_chave as Cfg_ConsumidorFinalChave \n  FROM configuracao \n  JOIN participante on par_id = "
        "cfg_consumidorfinalid ");
    q->Open();
    return q->Eof() ? "" : q->Fields(0).AsString();
  } catch (const std::exception& e) {
    // PostgreSQL refuses further statements in a transaction after one failed, so it is ended
    // before the failure is recorded.
    if (FDB->InTransaction()) FDB->Rollback();
    FalhaOperacao("RetornaChaveConsumidorFinal", e);
    return "";
  }
}

// Gives participants already stored under a place and id of inclusion the key that the back office
// sends for them. It runs before a file's rows are written by Par_Chave, so those rows meet the
// existing participant instead of adding a second one. One statement does the whole file if it
// can; otherwise the rows go one at a time.
void TServicoCarga::AtualizaParticipantesLocais(const std::vector<core::TJSONValue*>& pLinhas,
                                                std::set<std::pair<int64_t, std::string>>& pLugaresAnteriores) {
  struct TLocal {
    std::string Chave, Local;
    int64_t Inclusao;
  };
  std::vector<TLocal> locais;
  bool emLista = true;
  for (const auto* linha : pLinhas) {
    TLocal l{MembroTextoCarga(linha, "Par_Chave"), MembroTextoCarga(linha, "Par_LocalInclusao"),
             InteiroMembroCarga(*linha, "Par_IdInclusao")};
    if (l.Local.empty() || l.Inclusao == 0) continue;
    // One row with an empty key or with the separator in its texts rules out the joined lists for
    // the file, as the parts could no longer be trusted to line up.
    emLista = emLista && !l.Chave.empty() && (l.Chave + l.Local).find(kSeparadorChavesLegado) == std::string::npos;
    locais.push_back(std::move(l));
  }
  std::set<std::pair<int64_t, std::string>> lugares;
  for (const auto& l : locais) lugares.emplace(l.Inclusao, l.Local);
  bool comum = false;
  for (const auto& lugar : lugares) comum = comum || pLugaresAnteriores.count(lugar) > 0;
  // Replaced before the early return, so that even a file without places becomes the one the next
  // file is compared with.
  pLugaresAnteriores = std::move(lugares);
  if (locais.empty()) return;
  if (emLista) {
    // Of two rows of one place the last, as row after row.
    std::map<std::pair<int64_t, std::string>, const std::string*> porLocal;
    for (const auto& l : locais) porLocal[{l.Inclusao, l.Local}] = &l.Chave;
    // Beside the block the file before may have left with the server, unless a place of its
    // rows is one of these: a participant the block writes, or whose place it changes, is
    // found as after the block (the statement waits for the rows the block holds and reads
    // them again once it is committed).
    const auto conexao = BlocoAdiado() && !comum ? FDBErro : FDB;
    // Three lists filled in one pass, so the nth entry of each belongs to the same participant;
    // unnest puts them side by side again by position.
    std::string chaves, inclusoes, nomesLocais;
    for (const auto& [local, chave] : porLocal) {
      (chaves += *chave) += kSeparadorChavesLegado;
      (inclusoes += std::to_string(local.first)) += kSeparadorChavesLegado;
      (nomesLocais += local.second) += kSeparadorChavesLegado;
    }
    chaves.pop_back();
    inclusoes.pop_back();
    nomesLocais.pop_back();
    try {
      ExecutaNaTransacao(conexao, [&] {
        // Not waited for on the disk, as the blocks of the rows: the table's last commit waits
        // for all of it, and a run cut before that asks for the same rows again. Planned
        // without the lists' values: with them, and the statistics of a table the load is
        // filling, the whole table was read for every file instead of a look-up a place.
        for (const char* ajuste : {"SET LOCAL synchronous_commit = off", "SET LOCAL plan_cache_mode = force_generic_plan"}) {
          // SET LOCAL ends with the transaction, so later statements on the connection are not
          // affected.
          auto s = conexao->NewQuery();
          s->SQL().SetText(ajuste);
          s->ExecSQL();
        }
        auto q = conexao->NewQuery();
        q->SQL().SetText(
            "UPDATE participante p SET par_chave = c.chave FROM unnest(string_to_array(:chaves, chr(31)), "
            "string_to_array(:inclusoes, chr(31))::bigint[], string_to_array(:locais, chr(31))) AS c(chave, id, local) "
            "WHERE p.par_idinclusao = c.id AND p.par_localinclusao = c.local");
        q->Params().ParamByName("chaves").SetAsString(chaves);
        q->Params().ParamByName("inclusoes").SetAsString(inclusoes);
        q->Params().ParamByName("locais").SetAsString(nomesLocais);
        q->ExecSQL();
      });
      return;
    } catch (const std::exception& e) {
      // A structural error is recorded here at once. Either way the loop below then repeats the
      // work row by row.
      if (ErroImportacaoEstrutural(e)) FalhaOperacao("AtualizaParticipanteLocal", e);
      // Else row by row, which records the row at fault as before.
    }
  }
  for (const auto& l : locais) AtualizaParticipanteLocal(l.Chave, l.Inclusao, l.Local);
}

bool TServicoCarga::IdentificacaoDoParceiroAlterada(const core::TJSONValue* pJSON) {
  try {
    auto q = FDB->NewQuery();
    q->SQL().SetText(
        "select Par_Chave, Par_RazaoSocial, Par_NomeFantasia, Par_Documento  \n  from participante  \n where Par_Chave "
        "= :Par_Chave ");
    q->Params().ParamByName("Par_Chave").SetAsString(MembroTextoCarga(pJSON, "Par_Chave"));
    q->Open();
    // A participant not stored yet has nothing to compare with and does not count as changed.
    if (q->Eof()) return false;
    // The received names are compared as sent, so this must be called before ImportaParticipante
    // rewrites them in the row.
    return q->Fields(1).AsString() != MembroTextoCarga(pJSON, "Par_RazaoSocial") ||
           q->Fields(2).AsString() != MembroTextoCarga(pJSON, "Par_NomeFantasia") ||
           q->Fields(3).AsString() != MembroTextoCarga(pJSON, "Par_Documento");
  } catch (const std::exception& e) {
    FalhaOperacao("IdentificacaoDoParceiroAlterada", e);
    return false;
  }
}

void TServicoCarga::UpdateParticipante() {
  try {
    // Goes through the participants changed since the load began, page by page: :ultimo makes a
    // page begin after the ids already done, and the limit is kPaginaBuscaParticipantes. The three
    // statements read the participants with the documents of the one they are linked to, read the
    // documents of their addresses, and write par_busca just where it differs, so unchanged rows
    // are not rewritten.
    AtualizaBuscasParticipantes(
        *FDB, FDBErro.get(),
        "SELECT par.par_id, par.par_razaosocial, par.par_nomefantasia, par.par_documento, par.par_documento2, "
        "par.par_matricula, par.par_observacao, par.par_email, par.par_conjuge, par.par_ativo, par.par_placas, "
        "par.par_tipopessoa, vin.par_documento, vin.par_documento2 FROM (SELECT * FROM participante "
        "WHERE par_alteradoem > :inicio AND par_id > :ultimo ORDER BY par_id LIMIT " +
            std::to_string(kPaginaBuscaParticipantes) +
            ") par LEFT JOIN participante vin ON vin.par_id = par.par_paridvinculado ORDER BY par.par_id",
        "SELECT par_id, end_documento, end_documento2 FROM endereco "
        "WHERE par_id = ANY(string_to_array(:ids, chr(31))::bigint[]) AND end_documento <> '' ORDER BY par_id, ctid",
        "UPDATE participante SET par_busca = c.busca FROM unnest($1::bigint[], $2::text[]) AS c(id, busca) "
        "WHERE par_id = c.id AND par_busca IS DISTINCT FROM c.busca",
        GetDataParaInicioDaCarga(), TextoBuscaPaginaParticipante(),
        [this](const std::exception& e) { FalhaOperacao("MontaBuscaParticipante", e); });
    FDB->Commit();
  } catch (const std::exception& e) {
    if (FDB->InTransaction()) FDB->Rollback();
    FalhaOperacao("UpdateParticipante", e);
  }
}

}  // namespace vx::dataload
