#pragma once
// Equipment and network access: printers (mostly label printers), the settings of a serial
// device channel, the SAT fiscal devices and the HTTP proxy of outgoing connections.
#include <cstdint>
#include <memory>
#include <string>

#include "core/config/cfg_equipamentos_campos.h"
#include "core/vexoll_list.h"
#include "core/vexoll_object.h"

namespace vx::core {

class TImpressora : public TVexollObject, public TImpressoraCampos {
 public:
  // Millimetres and active; every other field zero.
  explicit TImpressora(const std::string& pChave = "") : TVexollObject(pChave) {}
};

// The form the root configuration lists.
class TCfgImpressora : public TImpressora {
 public:
  TCfgImpressora() : TImpressora("") {}
};

using TListaImpressora = TVexollList<TImpressora>;

// A serial device channel as the device layer opens it. It has no JSON form.
class TCfgDevice : public TVexollObject, public TCfgDeviceCampos {
 public:
  using TVexollObject::TVexollObject;
  int32_t TimeOut() const { return FTimeOut; }
  // A time-out that is not positive would never let a read end: it becomes 30.
  void SetTimeOut(int32_t Value) { FTimeOut = Value <= 0 ? 30 : Value; }
};

class TCfgSAT : public TCfgSATCampos {};
class TCfgProxy : public TCfgProxyCampos {};

class TImpressoraHelper {
 public:
  // No object (or a value that is not one) gives no record. The record takes the key "Chave".
  static std::shared_ptr<TImpressora> fromJSON(const TJSONValue* pJSON);
  // No record gives no object; "Chave" is not written.
  static TJSONValuePtr toJSON(const TImpressora* pImpressora);
  // No array gives no list; elements that give no record are skipped.
  static std::shared_ptr<TListaImpressora> fromJSONArray(const TJSONValue* pArray);
  // fromJSONArray of the member of exactly that name.
  static std::shared_ptr<TListaImpressora> ListaFromJSON(const TJSONValue* pJSON, const std::string& pNome);
  static TJSONValuePtr ListaToJSON(const TListaImpressora& pLista);
};

// The root configuration's form: never none.
class TCfgImpressoraHelper {
 public:
  // Without an object, a new TCfgImpressora.
  static std::shared_ptr<TImpressora> fromJSON(const TJSONValue* pJSON);
  // Without the object or the member, a new empty list.
  static std::shared_ptr<TListaImpressora> ListaFromJSON(const TJSONValue* pJSON, const std::string& pNome);
  // Without a list, an empty array.
  static TJSONValuePtr ListaToJSON(const TListaImpressora* pLista);
  // Without a record, an empty object.
  static TJSONValuePtr toJSON(const TImpressora* pImpressora);
};

// A "TipoSAT" code other than 0, 1 and 2 fails the read (EEnumeradorInvalido).
class TCfgSATHelper : public TJSONHelper<TCfgSAT> {
 public:
  // No serial number: the root reader drops such entries.
  static bool IsVazio(const TCfgSAT& pCfg) { return pCfg.NumeroSerie == 0; }
  // The SAT units of a JSON array, in order, without the empty ones (elements that are not
  // objects included); an empty list when there is no array.
  static std::shared_ptr<TVexollList<TCfgSAT>> ListaFromJSON(const TJSONValue* pArray);
  static TJSONValuePtr ListaToJSON(const TVexollList<TCfgSAT>& pLista);
};

class TCfgProxyHelper : public TJSONHelper<TCfgProxy> {};

}  // namespace vx::core
