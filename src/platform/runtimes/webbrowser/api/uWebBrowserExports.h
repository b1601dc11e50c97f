#pragma once
// What the control's library exports besides its URL layer: the class factory of
// its class ids, and our own exports that hand it its host's message loops and window
// resolver. A host opens the library by absolute path (dlopen) and binds these by
// name; it never links it.
#include "platform/runtimes/com/uMessageLoops.h"
#include "platform/runtimes/webbrowser/api/uWebBrowserTypes.h"

namespace webbrowser {

// The class factory of kWebBrowserClsid or kUrlHistoryClsid as aIid (IClassFactory);
// CLASS_E_CLASSNOTAVAILABLE for another class id.
using TDllGetClassObject = HRESULT (*)(const GUID* aClsid, const IID* aIid, void** aObject);
// Installs (null removes) the host's message loops; no control is made without.
using TQuillWebBrowserSetMessageLoops = void (*)(com::IMessageLoops* aLoops);
// Installs (a copy of; null removes) the host's window resolver, before the first
// control is made: no control can sit in a window without.
using TQuillWebBrowserSetWindowResolver = void (*)(const quill_window_resolver_t* aResolver);

// Names (UTF-8; null or empty: none) the folder where the engine keeps the legacy
// pages' profile, before the first control shows a page; without one they keep
// nothing on disk. Private pages never keep anything there.
using TQuillWebBrowserSetStorageFolder = void (*)(const char* aFolder);

// Whether the control's pages draw their own scroll bars (kTrue over the web engine;
// kFalse for the scripted pages, unless a test says otherwise): a host then keeps
// bars of its own from covering them. Any thread.
using TQuillWebBrowserPagesDrawScrollBars = BOOL (*)();

inline constexpr char kDllGetClassObjectName[] = "DllGetClassObject";
inline constexpr char kQuillWebBrowserSetMessageLoopsName[] = "quill_webbrowser_set_message_loops";
inline constexpr char kQuillWebBrowserSetWindowResolverName[] = "quill_webbrowser_set_window_resolver";
inline constexpr char kQuillWebBrowserSetStorageFolderName[] = "quill_webbrowser_set_storage_folder";
inline constexpr char kQuillWebBrowserPagesDrawScrollBarsName[] = "quill_webbrowser_pages_draw_scroll_bars";

// The library's file in the program's runtime folder.
inline constexpr char kWebBrowserLibraryFileName[] = "libquillwebbrowser.so";

// The control's windows by class name: its own, the document view inside it, and
// the document window inside that (which takes commands and wheel messages).
inline constexpr char kShellEmbeddingClass[] = "Shell Embedding";
inline constexpr char kShellDocObjectViewClass[] = "Shell DocObject View";
inline constexpr char kInternetExplorerServerClass[] = "Internet Explorer_Server";

}  // namespace webbrowser
