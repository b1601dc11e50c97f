/*
 * Opens two shared libraries at run time and fills a table of function pointers for each, one for
 * plain pictures and one for animated ones. LoadWebPLibrary tries the animation library only after
 * the plain one has loaded and bound. Both holders are function-local statics, created on first
 * use, and the accessors return references into them.
 */
#include "html/document/uLibWebP.h"

#include "platform/win/SharedLibrary.h"

namespace {

win::TSharedLibrary<TWebPEntryPoints>& Library() {
  static win::TSharedLibrary<TWebPEntryPoints> Value;
  return Value;
}

win::TSharedLibrary<TWebPAnimEntryPoints>& AnimLibrary() {
  static win::TSharedLibrary<TWebPAnimEntryPoints> Value;
  return Value;
}

bool BindWebP(const win::TSymbolLookup& aLookup, TWebPEntryPoints& aTable) {
  bool Complete = win::BindSymbol(aLookup, "WebPGetInfo", aTable.WebPGetInfo);
  // The call stands left of && so that this name is looked up even when the one before it was
  // missing.
  Complete = win::BindSymbol(aLookup, "WebPDecodeBGRAInto", aTable.WebPDecodeBGRAInto) && Complete;
  return Complete;
}

bool BindWebPAnim(const win::TSymbolLookup& aLookup, TWebPAnimEntryPoints& aTable) {
  bool Complete = win::BindSymbol(aLookup, "WebPAnimDecoderOptionsInitInternal",
                                  aTable.WebPAnimDecoderOptionsInitInternal);
  Complete = win::BindSymbol(aLookup, "WebPAnimDecoderNewInternal", aTable.WebPAnimDecoderNewInternal) && Complete;
  Complete = win::BindSymbol(aLookup, "WebPAnimDecoderGetInfo", aTable.WebPAnimDecoderGetInfo) && Complete;
  Complete = win::BindSymbol(aLookup, "WebPAnimDecoderGetNext", aTable.WebPAnimDecoderGetNext) && Complete;
  Complete = win::BindSymbol(aLookup, "WebPAnimDecoderDelete", aTable.WebPAnimDecoderDelete) && Complete;
  // Half a binding is none: the decoder is used whole or not at all.
  if (!Complete) aTable = TWebPAnimEntryPoints{};
  return Complete;
}

}  // namespace

// The result speaks for the plain decoder alone; a failed animation load still gives true.
bool LoadWebPLibrary(const char* aLibraryName) {
  if (!Library().Load(aLibraryName, BindWebP)) return false;
  (void)AnimLibrary().Load(kWebPDemuxLibraryName, BindWebPAnim);
  return true;
}

void FreeWebPLibrary() {
  // Closed in the reverse of the opening order, as libwebpdemux itself depends on libwebp.
  AnimLibrary().Free();
  Library().Free();
}

bool WebPLibraryLoaded() { return Library().Loaded(); }

const TWebPEntryPoints& WebP() { return Library().Table(); }

const TWebPAnimEntryPoints& WebPAnim() { return AnimLibrary().Table(); }
