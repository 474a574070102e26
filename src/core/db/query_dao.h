#pragma once
// Base classes of the readers that walk a query (TQueryDAO) and fill a list of records
// from it (TListDAO). A constructor cannot reach a derived class's overrides, so the
// creation cycle runs in Inicializa, which Cria calls right after construction.
#include <memory>
#include <string>

#include "core/db/conexao_banco_dao.h"
#include "core/vexoll_list.h"
#include "core/vexoll_object.h"

namespace vx::core {

class TQueryDAO {
 public:
  explicit TQueryDAO(std::shared_ptr<TConexaoBancoDAO> pConn = nullptr, std::string pPath = "");
  virtual ~TQueryDAO();
  TQueryDAO(const TQueryDAO&) = delete;
  TQueryDAO& operator=(const TQueryDAO&) = delete;

  // A new reader of class T with its creation cycle run.
  template <class T, class... A>
  static std::shared_ptr<T> Cria(A&&... pArgs) {
    auto r = std::make_shared<T>(std::forward<A>(pArgs)...);
    r->Inicializa();
    return r;
  }
  // The creation cycle: AbreQuery.
  virtual void Inicializa();

  // The subclass prepares Query and opens it; the base opens Query when there is one.
  virtual void AbreQuery();
  virtual void Next();
  virtual void First();
  virtual bool Eof();
  // Closes Query when it is open.
  virtual void FechaQuery();

  std::shared_ptr<TConexaoBancoDAO> Conn() const { return FConn; }
  void SetConn(std::shared_ptr<TConexaoBancoDAO> Value) { FConn = std::move(Value); }
  const std::string& Path() const { return FPath; }
  void SetPath(const std::string& Value) { FPath = Value; }
  std::shared_ptr<TDBQuery> Query() const { return FQuery; }
  void SetQuery(std::shared_ptr<TDBQuery> Value) { FQuery = std::move(Value); }

 protected:
  std::shared_ptr<TConexaoBancoDAO> FConn;
  std::string FPath;
  std::shared_ptr<TDBQuery> FQuery;
};

class TListDAO : public TQueryDAO {
 public:
  using TList = TVexollList<TVexollObject>;
  using TQueryDAO::TQueryDAO;
  ~TListDAO() override;

  // The inherited cycle (opening), then ProcessaQuery, FechaQuery and destruirLista := true.
  void Inicializa() override;
  // Reads the rows into List.
  virtual void ProcessaQuery() = 0;

  // Records are shared: a caller that keeps List holds it past this reader. destruirLista
  // only says whether this reader lets its reference go when it ends.
  bool destruirLista() const { return FDestruirLista; }
  void SetdestruirLista(bool Value) { FDestruirLista = Value; }
  std::shared_ptr<TList> List() const { return FList; }
  void SetList(std::shared_ptr<TList> Value) { FList = std::move(Value); }

 protected:
  bool FDestruirLista = false;
  std::shared_ptr<TList> FList = std::make_shared<TList>();
};

}  // namespace vx::core
