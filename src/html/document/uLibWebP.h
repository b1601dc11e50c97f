#pragma once
// The binding of the WebP decoder library: opened by name at run time, once, by
// the main module's start-up (after Hunspell, before SQLite), with the two
// entry points the image elements decode through. The entry points are only
// read after the start-up, from any thread; libwebp decodes concurrently.
//
// Animated WebP pictures are not decoded by those two: the start-up also opens
// the library's animation decoder (libwebpdemux) when it can. Without it an
// animated picture fails as a broken one; the start-up does not depend on it.
#include <webp/decode.h>
#include <webp/demux.h>

struct TWebPEntryPoints {
  decltype(&::WebPGetInfo) WebPGetInfo = nullptr;
  decltype(&::WebPDecodeBGRAInto) WebPDecodeBGRAInto = nullptr;
};

struct TWebPAnimEntryPoints {
  decltype(&::WebPAnimDecoderOptionsInitInternal) WebPAnimDecoderOptionsInitInternal = nullptr;
  decltype(&::WebPAnimDecoderNewInternal) WebPAnimDecoderNewInternal = nullptr;
  decltype(&::WebPAnimDecoderGetInfo) WebPAnimDecoderGetInfo = nullptr;
  decltype(&::WebPAnimDecoderGetNext) WebPAnimDecoderGetNext = nullptr;
  decltype(&::WebPAnimDecoderDelete) WebPAnimDecoderDelete = nullptr;
};

// Debian's builds of the libraries.
constexpr const char* kWebPLibraryName = "libwebp.so.7";
constexpr const char* kWebPDemuxLibraryName = "libwebpdemux.so.2";

// Opens the library once and binds both entry points. False when it was opened
// before (the binding is then left alone), when it cannot be opened, or when a
// name is missing (the library stays open with what was found). Once the library
// is bound, the animation decoder is opened as well when it can be.
bool LoadWebPLibrary(const char* aLibraryName = kWebPLibraryName);
// Closes the libraries when they are open; also done when the process ends.
void FreeWebPLibrary();
bool WebPLibraryLoaded();
// A decoder that finds an entry point null reports a failed decode.
const TWebPEntryPoints& WebP();
// All null when the animation decoder could not be bound.
const TWebPAnimEntryPoints& WebPAnim();
