#pragma once
// The reference ledger: every structure and handle the library hands out counts its
// references (and every allocation its free) by type, so that a test can show that
// the program released what it was given.
#include <cstdint>

namespace cef {

enum class TLedgerType : int {
  BinaryValue,
  Value,
  DictionaryValue,
  ListValue,
  Request,
  Response,
  PostData,
  PostDataElement,
  Image,
  MenuModel,
  PrintSettings,
  DragData,
  StreamReader,
  StreamWriter,
  CommandLine,
  ProcessMessage,
  StringList,
  StringMap,
  StringMultimap,
  UserFreeString,
  TaskRunner,
  Thread,
  WaitableEvent,
  Frame,
  DomDocument,
  DomNode,
  V8Context,
  V8Value,
  V8Exception,
  V8StackTrace,
  V8StackFrame,
  Browser,
  BrowserHost,
  RequestContext,
  CookieManager,
  UrlRequest,
  UrlRequestAuthCallback,
  Registration,
  X509Certificate,
  X509Principal,
  ContextMenuParams,
  DownloadItem,
  SslInfo,
  KeptCallback,
  View,
  Layout,
  Display,
  OverlayController,
  MediaRouter,
  MediaSource,
  MediaSink,
  MediaRoute,
  Extension,
  ExtensionResourceCallback,
  NavigationEntry,
  SslStatus,
  Count
};

// The structure's C name ("cef_value_t", ...).
[[nodiscard]] const char* LedgerTypeName(TLedgerType aType);
void LedgerCount(TLedgerType aType, int aDelta);

}  // namespace cef
