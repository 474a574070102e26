#pragma once
// The calls the SOAP benchmarks make, built once here so that they measure the same bytes.
#include <string>

#include "core/json/json_util.h"
#include "platform/xml_text.h"

namespace vx::bench {

// Executa with TestaComunicacao, the POS's round-trip check, with a parameter of each kind.
inline std::string TestaComunicacaoBody() {
  using core::TJSONUtil;
  auto json = TJSONUtil::NewJSONObjet();
  TJSONUtil::Add(json.get(), "INTEGER", TJSONUtil::SetInt(-999999999));
  TJSONUtil::Add(json.get(), "INT64", TJSONUtil::SetInt64(-99999999999999));
  TJSONUtil::Add(json.get(), "CURRENCY", TJSONUtil::SetCurr(platform::Currency::FromRaw(-9999999999999)));
  TJSONUtil::Add(json.get(), "BOOLEAN", TJSONUtil::SetBool(true));
  TJSONUtil::Add(json.get(), "STRING", TJSONUtil::NewJSONString(TJSONUtil::GetCaracteresValidos()));
  TJSONUtil::Add(json.get(), "TDATETIME", TJSONUtil::NewJSONString("25/11/2015 07:59:59"));
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\">"
         "<e:Body><ns:Executa xmlns:ns=\"urn:VXUSoapAPIIIntf-ISoapAPIIIntf\"><pAPI>TConexaoLocalAPI</pAPI>"
         "<pComando>testacomunicacao</pComando><pMetodo>POST</pMetodo><pParamIn>" +
         platform::Escaped(TJSONUtil::ToString(json.get())) + "</pParamIn></ns:Executa></e:Body></e:Envelope>";
}

}  // namespace vx::bench
