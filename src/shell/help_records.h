#pragma once

#include "framework/json_records.h"
#include "platform/storage/files.h"

// Apart from help.h, so that its many users do not compile the JSON library.
namespace Zandory::Help {

/// A compact JSON object whose one member, `FileName`, holds `values`.
template <class T>
std::string GetJsonStrByName(const std::string& FileName, const T& values) {
  return write_json({{FileName, write_record(values)}});
}

/// A record as CBOR.
template <class T>
Bytes Object2Bytes(const T& obj) {
  return JsonValue::to_cbor(write_record(obj));
}

}  // namespace Zandory::Help
