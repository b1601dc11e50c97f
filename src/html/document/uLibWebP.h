#pragma once
// The binding of the WebP decoder library: opened by name at run time, once, by
// the main module's start-up (after Hunspell, before SQLite), with the two
// entry points the image elements decode through. The entry points are only
// read after the start-up, from any thread; libwebp decodes concurrently.
#include <webp/decode.h>

struct TWebPEntryPoints {
  decltype(&::WebPGetInfo) WebPGetInfo = nullptr;
  decltype(&::WebPDecodeBGRAInto) WebPDecodeBGRAInto = nullptr;
};

// Debian's build of the library.
constexpr const char* kWebPLibraryName = "libwebp.so.7";

// Opens the library once and binds both entry points. False when it was opened
// before (the binding is then left alone), when it cannot be opened, or when a
// name is missing (the library stays open with what was found).
bool LoadWebPLibrary(const char* aLibraryName = kWebPLibraryName);
// Closes the library when it is open; also done when the process ends.
void FreeWebPLibrary();
bool WebPLibraryLoaded();
// A decoder that finds an entry point null reports a failed decode.
const TWebPEntryPoints& WebP();
