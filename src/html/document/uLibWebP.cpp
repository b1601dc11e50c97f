#include "html/document/uLibWebP.h"

#include "platform/win/SharedLibrary.h"

namespace {

win::TSharedLibrary<TWebPEntryPoints>& Library() {
  static win::TSharedLibrary<TWebPEntryPoints> Value;
  return Value;
}

bool BindWebP(const win::TSymbolLookup& aLookup, TWebPEntryPoints& aTable) {
  bool Complete = win::BindSymbol(aLookup, "WebPGetInfo", aTable.WebPGetInfo);
  Complete = win::BindSymbol(aLookup, "WebPDecodeBGRAInto", aTable.WebPDecodeBGRAInto) && Complete;
  return Complete;
}

}  // namespace

bool LoadWebPLibrary(const char* aLibraryName) { return Library().Load(aLibraryName, BindWebP); }

void FreeWebPLibrary() { Library().Free(); }

bool WebPLibraryLoaded() { return Library().Loaded(); }

const TWebPEntryPoints& WebP() { return Library().Table(); }
