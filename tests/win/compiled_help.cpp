#include "win/compiled_help.h"

#include <windows.h>
#include <ole2.h>

#include "base/wide_text_win32.h"

namespace lumivane {

std::string CompiledHelpFile(const std::string& request) {
  const std::string file = request.substr(0, request.find('#'));
  // The class of the "@MSITStore:" names, {9d148290-b9c8-11d0-a4cc-0000f80149f6}.
  constexpr CLSID kMsItStore = {0x9d148290, 0xb9c8, 0x11d0, {0xa4, 0xcc, 0x00, 0x00, 0xf8, 0x01, 0x49, 0xf6}};
  std::string text;
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IParseDisplayName* parser = nullptr;
  IBindCtx* context = nullptr;
  IMoniker* moniker = nullptr;
  IStream* stream = nullptr;
  ULONG eaten = 0;
  std::wstring name = WideFromUtf8("@MSITStore:" + file);
  if (SUCCEEDED(CoCreateInstance(kMsItStore, nullptr, CLSCTX_INPROC_SERVER, IID_IParseDisplayName,
                                 reinterpret_cast<void**>(&parser))) &&
      SUCCEEDED(CreateBindCtx(0, &context)) &&
      SUCCEEDED(parser->ParseDisplayName(context, name.data(), &eaten, &moniker)) &&
      SUCCEEDED(moniker->BindToStorage(context, nullptr, IID_IStream, reinterpret_cast<void**>(&stream)))) {
    char buffer[4096];
    ULONG got = 0;
    while (SUCCEEDED(stream->Read(buffer, sizeof buffer, &got)) && got > 0) text.append(buffer, got);
  }
  if (stream != nullptr) stream->Release();
  if (moniker != nullptr) moniker->Release();
  if (context != nullptr) context->Release();
  if (parser != nullptr) parser->Release();
  if (SUCCEEDED(com)) CoUninitialize();
  return text;
}

}  // namespace lumivane
