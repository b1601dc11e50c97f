#include "platform/runtimes/chromium/browser/uCefExtensions.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>
#include <memory>
#include <mutex>

#include "platform/runtimes/chromium/browser/uCefBrowserLinks.h"
#include "platform/runtimes/chromium/browser/uCefCallRecord.h"
#include "platform/runtimes/chromium/browser/uCefRecorder.h"
#include "platform/runtimes/chromium/capi/cef_media.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/library/uGiveBack.h"
#include "platform/runtimes/chromium/process/uCefThreads.h"
#include "platform/runtimes/engine/uCallbackCoverage.h"

namespace cef {
namespace {

// The runtime's network error codes the load answers with.
constexpr cef_errorcode_t CErrFailed = -2;
constexpr cef_errorcode_t CErrFileNotFound = -6;
// A manifest larger than this is refused, not read.
constexpr qint64 CMaxManifestBytes = 1 << 20;

template <class TStruct>
std::shared_ptr<TStruct> Held(TStruct* aStruct) {
  return SharedReference(aStruct);
}

struct TExtension {
  QString Id;
  QString Path;
  std::shared_ptr<cef_dictionary_value_t> Manifest;
  std::shared_ptr<cef_extension_handler_t> Handler;
  std::shared_ptr<cef_request_context_t> Context;
  bool Loaded = true;
};

struct TExtensions {
  std::mutex Lock;  // guards every member below
  std::map<int, TExtension> All;
  int Last = 0;
};

TExtensions& Extensions() {
  static TExtensions gExtensions;
  return gExtensions;
}

std::optional<TExtension> ExtensionAt(int aIndex) {
  TExtensions& extensions = Extensions();
  const std::lock_guard lock(extensions.Lock);
  const auto found = extensions.All.find(aIndex);
  return found == extensions.All.end() ? std::nullopt : std::optional(found->second);
}

// The identifier the runtime gives an extension loaded from a folder: the first 128
// bits of the path's SHA-256, each hexadecimal digit written as a letter a to p.
QString IdentifierOf(const QString& aPath) {
  const QByteArray hex = QCryptographicHash::hash(aPath.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
  QString id;
  for (const char digit : hex) id += QChar(u'a' + QByteArray(1, digit).toInt(nullptr, 16));
  return id;
}

struct TExtensionObject : TRefCounted<TExtensionObject, TLedgerType::Extension> {
  cef_extension_t FStruct{};
  std::atomic<int> FRefs{1};
  const int FIndex;

  explicit TExtensionObject(int aIndex) : FIndex(aIndex) {}
  void InstallMembers();
  static int IndexOf(cef_extension_t* aSelf) { return reinterpret_cast<TExtensionObject*>(aSelf)->FIndex; }
};

cef_extension_t* NewExtension(int aIndex) { return TExtensionObject::Create(aIndex); }

// Tells the extension's handler on the UI thread.
void TellHandler(int aIndex, std::function<void(cef_extension_handler_t*)> aCall) {
  const std::optional<TExtension> extension = ExtensionAt(aIndex);
  if (!extension || extension->Handler == nullptr) return;
  if (!PostToThread(TID_UI, [handler = extension->Handler, call = std::move(aCall)] { call(handler.get()); }))
    qCWarning(lcRuntimeChromium) << "an extension handler call is dropped: the runtime stops";
}

struct TExtensionPolicy {
  static TAnswer Called(cef_extension_t* aSelf, const char* aMember, int aIndex, QList<TArgument>& aArguments) {
    const int index = TExtensionObject::IndexOf(aSelf);
    RecordCall(QJsonObject{{"object", "cef_extension_t"}, {"id", index}, {"member", aMember}, {"index", aIndex},
                           {"arguments", ArgumentsJson(aArguments)}});
    const std::optional<TExtension> extension = ExtensionAt(index);
    if (!extension) return {};
    const QString member = QLatin1String(aMember);
    const auto counted = [](const auto& aHeld) {
      return TAnswer{{}, reinterpret_cast<cef_base_ref_counted_t*>(WithReference(aHeld.get()))};
    };
    if (member == QLatin1String("get_identifier")) return {extension->Id};
    if (member == QLatin1String("get_path")) return {extension->Path};
    if (member == QLatin1String("get_manifest")) return counted(extension->Manifest);
    if (member == QLatin1String("get_handler")) return counted(extension->Handler);
    if (member == QLatin1String("get_loader_context")) return counted(extension->Context);
    if (member == QLatin1String("is_loaded")) return {extension->Loaded ? 1 : 0};
    if (member == QLatin1String("is_same")) {
      auto* that = reinterpret_cast<cef_extension_t*>(aArguments[0].Counted);
      return {that != nullptr && ExtensionAt(TExtensionObject::IndexOf(that)) &&
                      ExtensionAt(TExtensionObject::IndexOf(that))->Id == extension->Id
                  ? 1
                  : 0};
    }
    // unload: once; the handler hears of it.
    const bool unloaded = [&] {
      TExtensions& extensions = Extensions();
      const std::lock_guard lock(extensions.Lock);
      TExtension& each = extensions.All[index];
      return std::exchange(each.Loaded, false);
    }();
    if (unloaded)
      TellHandler(index, [index](cef_extension_handler_t* aHandler) {
        if (aHandler->on_extension_unloaded == nullptr) return;
        engine::NoteCallbackFired("cef_extension_handler_t", "on_extension_unloaded");
        aHandler->on_extension_unloaded(aHandler, NewExtension(index));
      });
    return {};
  }
};

void TExtensionObject::InstallMembers() {
#define QUILL_EXTENSION(aMember) QUILL_CEF_RECORDED(TExtensionPolicy, cef_extension_t, FStruct, aMember)
  QUILL_EXTENSION(get_identifier), QUILL_EXTENSION(get_path), QUILL_EXTENSION(get_manifest);
  QUILL_EXTENSION(is_same), QUILL_EXTENSION(get_handler), QUILL_EXTENSION(get_loader_context);
  QUILL_EXTENSION(is_loaded), QUILL_EXTENSION(unload);
#undef QUILL_EXTENSION
}

// The manifest of a folder, read from its manifest.json; null with the error.
cef_dictionary_value_t* ReadManifest(const QString& aFolder, cef_errorcode_t& aError) {
  QFile file(QDir(aFolder).filePath(QStringLiteral("manifest.json")));
  if (!file.open(QIODevice::ReadOnly)) {
    aError = CErrFileNotFound;
    return nullptr;
  }
  aError = CErrFailed;
  if (file.size() > CMaxManifestBytes) return nullptr;
  const QByteArray json = file.readAll();
  TAdopted value(cef_parse_json_buffer(json.constData(), size_t(json.size()), JSON_PARSER_RFC));
  if (value.get() == nullptr || value.get()->get_type(value.get()) != VTYPE_DICTIONARY) return nullptr;
  return value.get()->get_dictionary(value.get());
}

// A manifest names the extension and its version, as the runtime asks.
bool Usable(cef_dictionary_value_t* aManifest) {
  for (const char* key : {"name", "version"}) {
    const QString name = QLatin1String(key);
    const cef_string_t view = ViewOf(name);
    if (aManifest->get_type(aManifest, &view) != VTYPE_STRING) return false;
  }
  return true;
}

// The extensions a context sees: those it loaded, or a context sharing its storage.
QList<int> SeenBy(cef_request_context_t* aContext, bool aShared) {
  std::vector<std::pair<int, std::shared_ptr<cef_request_context_t>>> loaded;
  {
    TExtensions& extensions = Extensions();
    const std::lock_guard lock(extensions.Lock);
    for (const auto& [index, each] : extensions.All)
      if (each.Loaded) loaded.emplace_back(index, each.Context);
  }
  QList<int> seen;
  for (const auto& [index, context] : loaded) {
    const auto same = aShared ? aContext->is_sharing_with : aContext->is_same;
    const bool mine = context.get() == aContext ||
                      (context != nullptr && same != nullptr && same(aContext, WithReference(context.get())) != 0);
    if (mine) seen.append(index);
  }
  return seen;
}

int SeenNamed(cef_request_context_t* aContext, const cef_string_t* aId, bool aShared) {
  const QString id = ToQString(aId);
  for (const int index : SeenBy(aContext, aShared))
    if (ExtensionAt(index)->Id == id) return index;
  return 0;
}

struct TContextPolicy {
  static TAnswer Called(cef_request_context_t* aSelf, const char* aMember, int aIndex, QList<TArgument>& aArguments) {
    RecordCall(QJsonObject{{"object", "cef_request_context_t"}, {"member", aMember}, {"index", aIndex},
                           {"arguments", ArgumentsJson(aArguments)}});
    const QString member = QLatin1String(aMember);
    if (member == QLatin1String("load_extension")) {
      aSelf->base.add_ref(&aSelf->base);
      LoadExtension(aSelf, aArguments.at(0).Json.toString(),
                    reinterpret_cast<cef_dictionary_value_t*>(aArguments[1].Keep()),
                    reinterpret_cast<cef_extension_handler_t*>(aArguments[2].Keep()));
      return {};
    }
    if (member == QLatin1String("get_media_router")) {
      // The runtime has one media router, whatever context asks.
      return {{}, reinterpret_cast<cef_base_ref_counted_t*>(cef_media_router_get_global(
                      reinterpret_cast<cef_completion_callback_t*>(aArguments[0].Keep())))};
    }
    return {};
  }
};

// The runtime's side of a resource the handler serves: cont reads the stream it is
// given (the record keeps how many bytes), cancel fails the request; each is recorded.
struct TResourceCallbackObject : TRefCounted<TResourceCallbackObject, TLedgerType::ExtensionResourceCallback> {
  cef_get_extension_resource_callback_t FStruct{};
  std::atomic<int> FRefs{1};
  void InstallMembers();
};

struct TResourcePolicy {
  static TAnswer Called(cef_get_extension_resource_callback_t*, const char* aMember, int aIndex,
                        QList<TArgument>& aArguments) {
    QJsonArray arguments = ArgumentsJson(aArguments);
    if (auto* stream = reinterpret_cast<cef_stream_reader_t*>(aArguments.isEmpty() ? nullptr : aArguments[0].Counted)) {
      qint64 total = 0;
      char buffer[4096];
      for (size_t read = 0; total < CMaxManifestBytes && (read = stream->read(stream, buffer, 1, sizeof buffer)) > 0;)
        total += qint64(read);
      arguments = QJsonArray{total};
    }
    RecordCall(QJsonObject{{"object", "cef_get_extension_resource_callback_t"}, {"member", aMember},
                           {"index", aIndex}, {"arguments", arguments}});
    return {};
  }
};

void TResourceCallbackObject::InstallMembers() {
  QUILL_CEF_RECORDED(TResourcePolicy, cef_get_extension_resource_callback_t, FStruct, cont);
  QUILL_CEF_RECORDED(TResourcePolicy, cef_get_extension_resource_callback_t, FStruct, cancel);
}

}  // namespace

void LoadExtension(cef_request_context_t* aContext, const QString& aRootDirectory, cef_dictionary_value_t* aManifest,
                   cef_extension_handler_t* aHandler) {
  std::shared_ptr<cef_request_context_t> context = Held(aContext);
  std::shared_ptr<cef_dictionary_value_t> manifest = Held(aManifest);
  std::shared_ptr<cef_extension_handler_t> handler = Held(aHandler);
  const QFileInfo folder(aRootDirectory);
  cef_errorcode_t error = CErrFileNotFound;
  const QString path = folder.isAbsolute() && folder.isDir() ? folder.canonicalFilePath() : QString();
  if (!path.isEmpty() && manifest == nullptr) manifest = Held(ReadManifest(path, error));
  if (manifest != nullptr && !Usable(manifest.get())) {
    error = CErrFailed;
    manifest.reset();
  }
  if (path.isEmpty() || manifest == nullptr) {
    if (!PostToThread(TID_UI, [handler, error] {
          if (handler == nullptr || handler->on_extension_load_failed == nullptr) return;
          engine::NoteCallbackFired("cef_extension_handler_t", "on_extension_load_failed");
          handler->on_extension_load_failed(handler.get(), error);
        }))
      qCWarning(lcRuntimeChromium) << "an extension's load failure is dropped: the runtime stops";
    return;
  }
  int index = 0;
  {
    TExtensions& extensions = Extensions();
    const std::lock_guard lock(extensions.Lock);
    index = ++extensions.Last;
    extensions.All[index] = {IdentifierOf(path), path, manifest, handler, context, true};
  }
  TellHandler(index, [index](cef_extension_handler_t* aHandler) {
    if (aHandler->on_extension_loaded == nullptr) return;
    engine::NoteCallbackFired("cef_extension_handler_t", "on_extension_loaded");
    aHandler->on_extension_loaded(aHandler, NewExtension(index));
  });
}

void InstallContextExtensions(cef_request_context_t& aContext) {
#define QUILL_CONTEXT(aMember) QUILL_CEF_RECORDED(TContextPolicy, cef_request_context_t, aContext, aMember)
  QUILL_CONTEXT(load_extension), QUILL_CONTEXT(get_media_router);
#undef QUILL_CONTEXT
  aContext.did_load_extension = [](cef_request_context_t* aSelf, const cef_string_t* aId) {
    return SeenNamed(aSelf, aId, false) != 0 ? 1 : 0;
  };
  aContext.has_extension = [](cef_request_context_t* aSelf, const cef_string_t* aId) {
    return SeenNamed(aSelf, aId, true) != 0 ? 1 : 0;
  };
  aContext.get_extensions = [](cef_request_context_t* aSelf, cef_string_list_t aIds) {
    if (aIds == nullptr) return 0;
    for (const int index : SeenBy(aSelf, true)) {
      const QString id = ExtensionAt(index)->Id;
      const cef_string_t view = ViewOf(id);
      cef_string_list_append(aIds, &view);
    }
    return 1;
  };
  aContext.get_extension = [](cef_request_context_t* aSelf, const cef_string_t* aId) {
    const int index = SeenNamed(aSelf, aId, true);
    return index != 0 ? NewExtension(index) : nullptr;
  };
}

bool DeliverExtensionStep(int aBrowser, const engine::TScenarioStep& aStep, engine::TStepRecord& aRecord) {
  const QString wanted = aStep.Arguments.value(QLatin1String("extension")).toString();
  int index = 0;
  std::optional<TExtension> extension;
  {
    TExtensions& extensions = Extensions();
    const std::lock_guard lock(extensions.Lock);
    for (const auto& [each, data] : extensions.All)
      if (data.Loaded && (wanted.isEmpty() || data.Id == wanted)) {
        index = each;
        extension = data;
        break;
      }
  }
  if (!extension || extension->Handler == nullptr) return false;
  cef_extension_handler_t* handler = extension->Handler.get();
  const QJsonObject& arguments = aStep.Arguments;
  const QString member = aStep.Member, url = arguments.value(QLatin1String("url")).toString();
  const cef_string_t urlView = ViewOf(url);
  const int incognito = arguments.value(QLatin1String("include_incognito")).toInt();
  const QByteArray name = member.toLatin1();
  const auto note = [&] { engine::NoteCallbackFired("cef_extension_handler_t", name.constData()); };
  cef_browser_settings_t settings{};
  settings.size = sizeof settings;
  // The client the new browser would get, which the handler may replace (the
  // by-reference rule of our header): the runtime owns whatever the slot holds after.
  const auto withClient = [&](auto&& aCall) {
    cef_client_t* client = ClientOf(aBrowser);
    cef_client_t* const before = client;
    aRecord.Answer = aCall(&client);
    aRecord.Out.insert(QStringLiteral("client_replaced"), client != before);
    GiveBack(client);
  };
  if (member == QLatin1String("on_before_background_browser") && handler->on_before_background_browser != nullptr) {
    note();
    withClient([&](cef_client_t** aClient) {
      return handler->on_before_background_browser(handler, NewExtension(index), &urlView, aClient, &settings);
    });
  } else if (member == QLatin1String("on_before_browser") && handler->on_before_browser != nullptr) {
    note();
    cef_window_info_t window{};
    withClient([&](cef_client_t** aClient) {
      return handler->on_before_browser(handler, NewExtension(index), BrowserOf(aBrowser), BrowserOf(aBrowser),
                                        arguments.value(QLatin1String("index")).toInt(), &urlView,
                                        arguments.value(QLatin1String("active")).toInt(1), &window, aClient,
                                        &settings);
    });
  } else if (member == QLatin1String("get_active_browser") && handler->get_active_browser != nullptr) {
    note();
    TAdopted active(handler->get_active_browser(handler, NewExtension(index), BrowserOf(aBrowser), incognito));
    aRecord.Answer = active.get() != nullptr ? active.get()->get_identifier(active.get()) : 0;
  } else if (member == QLatin1String("can_access_browser") && handler->can_access_browser != nullptr) {
    note();
    aRecord.Answer = handler->can_access_browser(handler, NewExtension(index), BrowserOf(aBrowser), incognito,
                                                 BrowserOf(aBrowser));
  } else if (member == QLatin1String("get_extension_resource") && handler->get_extension_resource != nullptr) {
    note();
    const QString file = arguments.value(QLatin1String("file")).toString();
    const cef_string_t fileView = ViewOf(file);
    aRecord.Answer = handler->get_extension_resource(handler, NewExtension(index), BrowserOf(aBrowser), &fileView,
                                                     TResourceCallbackObject::Create());
  } else if ((member == QLatin1String("on_extension_loaded") || member == QLatin1String("on_extension_unloaded")) &&
             (member == QLatin1String("on_extension_loaded") ? handler->on_extension_loaded
                                                             : handler->on_extension_unloaded) != nullptr) {
    note();
    (member == QLatin1String("on_extension_loaded") ? handler->on_extension_loaded
                                                    : handler->on_extension_unloaded)(handler, NewExtension(index));
  } else if (member == QLatin1String("on_extension_load_failed") && handler->on_extension_load_failed != nullptr) {
    note();
    handler->on_extension_load_failed(handler, arguments.value(QLatin1String("result")).toInt());
  } else {
    return false;
  }
  return true;
}

void ForgetExtensions() {
  std::map<int, TExtension> all;
  TExtensions& extensions = Extensions();
  const std::lock_guard lock(extensions.Lock);
  all.swap(extensions.All);
}

}  // namespace cef
