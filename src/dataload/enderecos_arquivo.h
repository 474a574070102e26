#pragma once
// The ids an address file's rows look up (their participant, their city by key or by name
// and state, their city's IBGE code, the address of the same key, the participant's highest
// address), read for the whole file in a few statements before its rows are prepared: a row
// at a time, these look-ups were nearly all of the address step's time. Both schemas' address
// importers use it, each with its names.
//
// Only what the row's own look-up would have found alike is kept: a key that several rows of
// its table hold (the row's look-up takes any of them), a key holding the lists' separator and
// anything not read are looked up by the row as before.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/json/json_util.h"

namespace vx::core {
class TConexaoVexollPOSBancoDAO;
}

namespace vx::dataload {

// One schema's row members and statements. The statements take their lists as texts joined by
// chr(31) (:chaves, :ids, :nomes, :ufs) and give, but for the codes and the highest ids, the
// key's columns, then the lowest id and the count of rows.
struct TNomesEnderecoArquivo {
  std::string_view MembroParticipante, MembroCidade, MembroNomeCidade, MembroUF, MembroChave, MembroLocal,
      MembroInclusao;
  std::string_view Participantes, Cidades, CidadesPeloNome, CodigosIBGE, Enderecos, Maiores;
  // A row's own look-ups, when the file's reading did not hold its answer: the participant's
  // highest address id (:par_id); the city of an upper-cased name (:nome) in a state (:uf);
  // a city's IBGE code (:cid_id); the document stored for an address (:par_id, :chave).
  // The address a terminal made (:par_id, :inclusao, :local) given the back office's key
  // (:chave). The row member of the address's document.
  std::string_view Maior, CidadePeloNome, CodigoIBGE, Documento, ChaveLocal;
  std::string_view MembroDocumento;
};
extern const TNomesEnderecoArquivo kEnderecosNovoPOS;
extern const TNomesEnderecoArquivo kEnderecosLegado;

class TIdsArquivoEndereco {
 public:
  // pMaiusculas: the schema's own upper case of a city's name, as its look-up by name makes it.
  TIdsArquivoEndereco(const TNomesEnderecoArquivo& pNomes, std::function<std::string(const std::string&)> pMaiusculas);

  // Reads the ids of a file's rows through pDB, which need not see the files before: the keys
  // they wrote are those the answer already knows, which are not read. pNumerado: the address
  // of that participant and key already has its id in the answer; pComProximo: the
  // participant's next new address id is already known in the answer. The
  // addresses are not read when a row renames an address made at a terminal (its local and
  // inclusion id), which the rows after it must see. A failure leaves nothing read: each row
  // then looks its ids up alone, which records what is wrong.
  void Le(core::TConexaoVexollPOSBancoDAO& pDB, const std::vector<core::TJSONValue*>& pLinhas,
          const std::function<bool(int64_t, const std::string&)>& pNumerado,
          const std::function<bool(int64_t)>& pComProximo);

  // Each gives what was read, or pConsulta() (the row's own look-up) when it was not.
  int64_t Participante(const core::TJSONValue& pLinha, const std::function<int64_t()>& pConsulta) const;
  int64_t Cidade(const core::TJSONValue& pLinha, const std::function<int64_t()>& pConsulta) const;
  int64_t CidadePeloNome(const core::TJSONValue& pLinha, const std::function<int64_t()>& pConsulta) const;
  int64_t CodigoIBGE(int64_t pCidade, const std::function<int64_t()>& pConsulta) const;
  int64_t Endereco(int64_t pParticipante, const std::string& pChave, const std::function<int64_t()>& pConsulta) const;
  // The participant's first new address id (its highest plus one, 101 with none).
  int64_t PrimeiroNovo(int64_t pParticipante, const std::function<int64_t()>& pConsulta) const;
  // The id of the row's key in pMembro from a table the step does not write (the country, the
  // address type): pConsulta() once an answer per key, kept unless it failed (0). A row's own
  // look-up there would take the answer of the block still with the server first, and stop
  // the next file's rows being prepared while it is written.
  int64_t Referencia(const core::TJSONValue& pLinha, std::string_view pMembro,
                     const std::function<int64_t()>& pConsulta);

 private:
  using TIds = std::unordered_map<std::string, std::optional<int64_t>>;
  std::string ChaveNome(const core::TJSONValue& pLinha) const;
  static int64_t Achado(const TIds& pIds, const std::string& pChave, const std::function<int64_t()>& pConsulta);

  const TNomesEnderecoArquivo& FNomes;
  std::function<std::string(const std::string&)> FMaiusculas;
  // Of the file: participants by key, addresses by participant and key (kept as
  // "<id>\x1f<key>"), the highest address id of each participant (0: none).
  TIds FParticipantes, FEnderecos;
  std::unordered_map<int64_t, int64_t> FMaiores;
  bool FEnderecosLidos = false;
  // Of the answer (nothing writes the cities during the step): cities by key and by
  // "<upper name>\x1f<state>", codes by city id.
  TIds FCidades, FCidadesPeloNome;
  std::unordered_map<int64_t, int64_t> FCodigosIBGE;
  // Of the answer: Referencia's ids by "<member>\x1f<key>".
  std::unordered_map<std::string, int64_t> FReferencias;
};

// The ids of an answer's addresses: an address of a participant and key keeps the id the
// answer gave it first; else the stored one; else the participant's next new id, past its
// highest or past the one the answer's previous new address took.
class TNumeracaoEnderecosArquivo {
 public:
  explicit TNumeracaoEnderecosArquivo(const TNomesEnderecoArquivo& pNomes);
  TIdsArquivoEndereco& Lidos() { return FLidos; }
  // A file's ids read before its rows are prepared; the keys the answer numbered already are
  // left out (the file before, which wrote them, may still be written meanwhile).
  void Le(core::TConexaoVexollPOSBancoDAO& pDB, const std::vector<core::TJSONValue*>& pLinhas);
  // pEndereco: the row's look-up of the stored address; pMaior: of the participant's first new id.
  int64_t Id(int64_t pParticipante, const std::string& pChave, const std::function<int64_t()>& pEndereco,
             const std::function<int64_t()>& pMaior);

 private:
  TIdsArquivoEndereco FLidos;
  std::map<int64_t, int64_t> FProximoId;
  std::map<std::pair<int64_t, std::string>, int64_t> FIdsDoArquivo;
};

}  // namespace vx::dataload
