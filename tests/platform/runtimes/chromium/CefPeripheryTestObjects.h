#pragma once
// The owner's side of the periphery as the runtime tests make it: the Views delegates,
// a media observer and the media callbacks, an extension handler and the callbacks of
// the host's PDF, image and file-dialog calls, each noting what it heard in a call log.
#include <QByteArray>
#include <QFileInfo>
#include <QStringList>
#include <atomic>
#include <mutex>
#include <vector>

#include "CefCallLog.h"
#include "CefScenarioTestSupport.h"
#include "CefTestObjects.h"
#include "CefTestStrings.h"

// Keeps the extension it was told of, serves every resource from memory at once, and
// lets the runtime's client stand.
struct TExtensionHandler : TOwnStruct<cef_extension_handler_t> {
  TCefCallLog& Log;
  std::atomic<cef_extension_t*> Loaded{nullptr};
  QByteArray Resource = "PNG bytes of the icon";

  explicit TExtensionHandler(TCefCallLog& aLog) : Log(aLog) {
    Struct.on_extension_loaded = [](cef_extension_handler_t* aSelf, cef_extension_t* aExtension) {
      auto* self = ObjectOf<TExtensionHandler>(aSelf);
      if (cef_extension_t* old = self->Loaded.exchange(aExtension)) Release(old);
      self->Log.Note("on_extension_loaded");
    };
    Struct.on_extension_load_failed = [](cef_extension_handler_t* aSelf, cef_errorcode_t aResult) {
      ObjectOf<TExtensionHandler>(aSelf)->Log.Note(QStringLiteral("on_extension_load_failed %1").arg(aResult));
    };
    Struct.on_extension_unloaded = [](cef_extension_handler_t* aSelf, cef_extension_t* aExtension) {
      ObjectOf<TExtensionHandler>(aSelf)->Log.Note("on_extension_unloaded " +
                                                   TakeText(aExtension->get_identifier(aExtension)));
      Release(aExtension);
    };
    Struct.get_active_browser = [](cef_extension_handler_t* aSelf, cef_extension_t* aExtension,
                                   cef_browser_t* aBrowser, int) {
      Release(aExtension);
      ObjectOf<TExtensionHandler>(aSelf)->Log.Note("get_active_browser");
      return aBrowser;  // its reference goes back with it
    };
    Struct.can_access_browser = [](cef_extension_handler_t* aSelf, cef_extension_t* aExtension,
                                   cef_browser_t* aBrowser, int, cef_browser_t* aTarget) {
      Release(aExtension);
      Release(aBrowser);
      Release(aTarget);
      ObjectOf<TExtensionHandler>(aSelf)->Log.Note("can_access_browser");
      return 1;
    };
    Struct.on_before_background_browser = [](cef_extension_handler_t* aSelf, cef_extension_t* aExtension,
                                             const cef_string_t* aUrl, cef_client_t**, cef_browser_settings_t*) {
      Release(aExtension);
      ObjectOf<TExtensionHandler>(aSelf)->Log.Note("on_before_background_browser " + Text(*aUrl));
      return 0;
    };
    Struct.on_before_browser = [](cef_extension_handler_t* aSelf, cef_extension_t* aExtension,
                                  cef_browser_t* aBrowser, cef_browser_t* aActive, int aIndex, const cef_string_t*,
                                  int, cef_window_info_t*, cef_client_t**, cef_browser_settings_t*) {
      Release(aExtension);
      Release(aBrowser);
      Release(aActive);
      ObjectOf<TExtensionHandler>(aSelf)->Log.Note(QStringLiteral("on_before_browser %1").arg(aIndex));
      return 1;
    };
    Struct.get_extension_resource = [](cef_extension_handler_t* aSelf, cef_extension_t* aExtension,
                                       cef_browser_t* aBrowser, const cef_string_t* aFile,
                                       cef_get_extension_resource_callback_t* aCallback) {
      auto* self = ObjectOf<TExtensionHandler>(aSelf);
      Release(aExtension);
      Release(aBrowser);
      self->Log.Note("get_extension_resource " + Text(*aFile));
      QByteArray& bytes = self->Resource;
      aCallback->cont(aCallback, cef_stream_reader_create_for_data(bytes.data(), size_t(bytes.size())));
      Release(aCallback);
      return 1;
    };
  }
  void LetGo() {
    if (cef_extension_t* extension = Loaded.exchange(nullptr)) Release(extension);
  }
};

// Notes "pdf <ok> <file name>".
struct TPdfCallback : TOwnStruct<cef_pdf_print_callback_t> {
  TCefCallLog& Log;
  explicit TPdfCallback(TCefCallLog& aLog) : Log(aLog) {
    Struct.on_pdf_print_finished = [](cef_pdf_print_callback_t* aSelf, const cef_string_t* aPath, int aOk) {
      ObjectOf<TPdfCallback>(aSelf)->Log.Note(
          QStringLiteral("pdf %1 %2").arg(aOk).arg(QFileInfo(Text(*aPath)).fileName()));
    };
  }
};

// Notes "image <url> <status> <width>x<height>" (or "none").
struct TImageCallback : TOwnStruct<cef_download_image_callback_t> {
  TCefCallLog& Log;
  explicit TImageCallback(TCefCallLog& aLog) : Log(aLog) {
    Struct.on_download_image_finished = [](cef_download_image_callback_t* aSelf, const cef_string_t* aUrl,
                                           int aStatus, cef_image_t* aImage) {
      const QString size = aImage != nullptr
                               ? QStringLiteral("%1x%2").arg(aImage->get_width(aImage)).arg(aImage->get_height(aImage))
                               : "none";
      Release(aImage);
      ObjectOf<TImageCallback>(aSelf)->Log.Note(
          QStringLiteral("image %1 %2 %3").arg(Text(*aUrl)).arg(aStatus).arg(size));
    };
  }
};

// Notes "dialog <path> <path> ...".
struct TFileDialogCallback : TOwnStruct<cef_run_file_dialog_callback_t> {
  TCefCallLog& Log;
  explicit TFileDialogCallback(TCefCallLog& aLog) : Log(aLog) {
    Struct.on_file_dialog_dismissed = [](cef_run_file_dialog_callback_t* aSelf, cef_string_list_t aPaths) {
      QStringList paths;
      for (size_t i = 0; i < cef_string_list_size(aPaths); ++i) {
        cef_string_t each{};
        (void)cef_string_list_value(aPaths, i, &each);
        paths.append(Text(each));
        cef_string_utf16_clear(&each);
      }
      ObjectOf<TFileDialogCallback>(aSelf)->Log.Note("dialog " + paths.join(' '));
    };
  }
};

// Keeps the sinks of the last on_sinks (one reference each) for the test.
struct TMediaObserver : TOwnStruct<cef_media_observer_t> {
  TCefCallLog& Log;
  std::mutex Lock;  // guards Sinks
  std::vector<cef_media_sink_t*> Sinks;

  explicit TMediaObserver(TCefCallLog& aLog) : Log(aLog) {
    Struct.on_sinks = [](cef_media_observer_t* aSelf, size_t aCount, cef_media_sink_t* const* aSinks) {
      auto* self = ObjectOf<TMediaObserver>(aSelf);
      QStringList names;
      std::vector<cef_media_sink_t*> sinks(aSinks, aSinks + aCount);
      for (cef_media_sink_t* sink : sinks) names.append(TakeText(sink->get_name(sink)));
      {
        const std::lock_guard lock(self->Lock);
        sinks.swap(self->Sinks);
      }
      for (cef_media_sink_t* sink : sinks) Release(sink);
      self->Log.Note("on_sinks " + names.join(", "));
    };
    Struct.on_routes = [](cef_media_observer_t* aSelf, size_t aCount, cef_media_route_t* const* aRoutes) {
      QStringList ids;
      for (size_t i = 0; i < aCount; ++i) {
        ids.append(TakeText(aRoutes[i]->get_id(aRoutes[i])));
        Release(aRoutes[i]);
      }
      ObjectOf<TMediaObserver>(aSelf)->Log.Note(QStringLiteral("on_routes %1").arg(ids.join(' ')));
    };
    Struct.on_route_state_changed = [](cef_media_observer_t* aSelf, cef_media_route_t* aRoute,
                                       cef_media_route_connection_state_t aState) {
      ObjectOf<TMediaObserver>(aSelf)->Log.Note(
          QStringLiteral("on_route_state_changed %1 %2").arg(TakeText(aRoute->get_id(aRoute))).arg(int(aState)));
      Release(aRoute);
    };
    Struct.on_route_message_received = [](cef_media_observer_t* aSelf, cef_media_route_t* aRoute,
                                          const void* aMessage, size_t aSize) {
      ObjectOf<TMediaObserver>(aSelf)->Log.Note(
          "on_route_message_received " + QString::fromUtf8(static_cast<const char*>(aMessage), qsizetype(aSize)));
      Release(aRoute);
    };
  }
  void LetSinksGo() {
    std::vector<cef_media_sink_t*> sinks;
    {
      const std::lock_guard lock(Lock);
      sinks.swap(Sinks);
    }
    for (cef_media_sink_t* sink : sinks) Release(sink);
  }
  // The sink of the last on_sinks (one reference for the caller), or null.
  cef_media_sink_t* Sink(size_t aIndex) {
    const std::lock_guard lock(Lock);
    if (aIndex >= Sinks.size()) return nullptr;
    Sinks[aIndex]->base.add_ref(&Sinks[aIndex]->base);
    return Sinks[aIndex];
  }
};

// Notes "device <ip>:<port> <model>".
struct TDeviceInfoCallback : TOwnStruct<cef_media_sink_device_info_callback_t> {
  TCefCallLog& Log;
  explicit TDeviceInfoCallback(TCefCallLog& aLog) : Log(aLog) {
    Struct.on_media_sink_device_info = [](cef_media_sink_device_info_callback_t* aSelf,
                                          const cef_media_sink_device_info_t* aInfo) {
      ObjectOf<TDeviceInfoCallback>(aSelf)->Log.Note(QStringLiteral("device %1:%2 %3")
                                                         .arg(Text(aInfo->ip_address))
                                                         .arg(aInfo->port)
                                                         .arg(Text(aInfo->model_name)));
    };
  }
};

// Notes "created <result> <has a route> <error>" and keeps the route (its reference).
struct TRouteCreateCallback : TOwnStruct<cef_media_route_create_callback_t> {
  TCefCallLog& Log;
  std::atomic<cef_media_route_t*> Route{nullptr};
  explicit TRouteCreateCallback(TCefCallLog& aLog) : Log(aLog) {
    Struct.on_media_route_create_finished = [](cef_media_route_create_callback_t* aSelf, int aResult,
                                               const cef_string_t* aError, cef_media_route_t* aRoute) {
      auto* self = ObjectOf<TRouteCreateCallback>(aSelf);
      self->Route = aRoute;
      self->Log.Note(QStringLiteral("created %1 %2 %3").arg(aResult).arg(aRoute != nullptr).arg(Text(*aError)));
    };
  }
};

// The Views kinds and their delegates nest their bases: the counted base is the
// structure's first bytes whatever the depth.
inline cef_base_ref_counted_t* BaseOf(void* aStruct) { return static_cast<cef_base_ref_counted_t*>(aStruct); }

template <class TStruct>
TStruct* Ref(TStruct* aStruct) {
  BaseOf(aStruct)->add_ref(BaseOf(aStruct));
  return aStruct;
}

template <class TStruct>
void Drop(TStruct* aStruct) {
  if (aStruct != nullptr) BaseOf(aStruct)->release(BaseOf(aStruct));
}

// A structure of the program's like TOwnStruct, for the nested delegates.
template <class TStruct>
struct TOwnNested {
  TStruct Struct{};
  std::atomic<int> Refs{1};

  TOwnNested() {
    cef_base_ref_counted_t& base = *BaseOf(&Struct);
    base.size = sizeof(TStruct);
    base.add_ref = [](cef_base_ref_counted_t* aSelf) { Of(aSelf)->Refs.fetch_add(1); };
    base.release = [](cef_base_ref_counted_t* aSelf) {
      Of(aSelf)->Refs.fetch_sub(1);
      return 0;
    };
    base.has_one_ref = [](cef_base_ref_counted_t* aSelf) { return Of(aSelf)->Refs.load() == 1 ? 1 : 0; };
    base.has_at_least_one_ref = [](cef_base_ref_counted_t* aSelf) { return Of(aSelf)->Refs.load() >= 1 ? 1 : 0; };
  }
  TOwnNested(const TOwnNested&) = delete;
  TOwnNested& operator=(const TOwnNested&) = delete;
  static TOwnNested* Of(cef_base_ref_counted_t* aBase) { return reinterpret_cast<TOwnNested*>(aBase); }
  TStruct* Give() {
    Refs.fetch_add(1);
    return &Struct;
  }
};

inline QString TypeOf(cef_view_t* aView) { return TakeText(aView->get_type_string(aView)); }

// A delegate of the program's that notes each call as "<name> <member> ...", and
// answers a preferred size when it has one.
template <class TStruct>
struct TDelegate : TOwnNested<TStruct> {
  TCefCallLog& Log;
  QString Name;
  cef_size_t Preferred{0, 0};

  TDelegate(const QString& aName, TCefCallLog& aLog) : Log(aLog), Name(aName) {
    cef_view_delegate_t& view = AsView();
    view.get_preferred_size = [](cef_view_delegate_t* aSelf, cef_view_t* aView) {
      Drop(aView);
      Of(aSelf)->Log.Note(Of(aSelf)->Name + " get_preferred_size");
      return Of(aSelf)->Preferred;
    };
    view.get_minimum_size = [](cef_view_delegate_t* aSelf, cef_view_t* aView) {
      Drop(aView);
      Of(aSelf)->Log.Note(Of(aSelf)->Name + " get_minimum_size");
      return cef_size_t{1, 1};
    };
    view.get_maximum_size = [](cef_view_delegate_t* aSelf, cef_view_t* aView) {
      Drop(aView);
      Of(aSelf)->Log.Note(Of(aSelf)->Name + " get_maximum_size");
      return cef_size_t{0, 0};
    };
    view.get_height_for_width = [](cef_view_delegate_t* aSelf, cef_view_t* aView, int aWidth) {
      Drop(aView);
      Of(aSelf)->Log.Note(Of(aSelf)->Name + " get_height_for_width");
      return aWidth / 2;
    };
    view.on_parent_view_changed = [](cef_view_delegate_t* aSelf, cef_view_t* aView, int aAdded, cef_view_t* aParent) {
      const QString parent = TypeOf(aParent);
      Of(aSelf)->Log.Note(QStringLiteral("%1 on_parent_view_changed %2 %3").arg(Of(aSelf)->Name).arg(aAdded).arg(parent));
      Drop(aView);
      Drop(aParent);
    };
    view.on_child_view_changed = [](cef_view_delegate_t* aSelf, cef_view_t* aView, int aAdded, cef_view_t* aChild) {
      Of(aSelf)->Log.Note(QStringLiteral("%1 on_child_view_changed %2 %3").arg(Of(aSelf)->Name).arg(aAdded).arg(TypeOf(aChild)));
      Drop(aView);
      Drop(aChild);
    };
    view.on_window_changed = [](cef_view_delegate_t* aSelf, cef_view_t* aView, int aAdded) {
      Drop(aView);
      Of(aSelf)->Log.Note(QStringLiteral("%1 on_window_changed %2").arg(Of(aSelf)->Name).arg(aAdded));
    };
    view.on_layout_changed = [](cef_view_delegate_t* aSelf, cef_view_t* aView, const cef_rect_t* aBounds) {
      Drop(aView);
      Of(aSelf)->Log.Note(QStringLiteral("%1 on_layout_changed %2,%3 %4x%5")
                     .arg(Of(aSelf)->Name)
                     .arg(aBounds->x)
                     .arg(aBounds->y)
                     .arg(aBounds->width)
                     .arg(aBounds->height));
    };
    view.on_focus = [](cef_view_delegate_t* aSelf, cef_view_t* aView) {
      Drop(aView);
      Of(aSelf)->Log.Note(Of(aSelf)->Name + " on_focus");
    };
    view.on_blur = [](cef_view_delegate_t* aSelf, cef_view_t* aView) {
      Drop(aView);
      Of(aSelf)->Log.Note(Of(aSelf)->Name + " on_blur");
    };
  }
  cef_view_delegate_t& AsView() { return *reinterpret_cast<cef_view_delegate_t*>(&this->Struct); }
  static TDelegate* Of(cef_view_delegate_t* aSelf) { return reinterpret_cast<TDelegate*>(aSelf); }
};

// The browser view's delegate: its own members note their calls too, and it makes no
// popup delegate or popup view of its own.
struct TBrowserViewDelegate : TDelegate<cef_browser_view_delegate_t> {
  explicit TBrowserViewDelegate(TCefCallLog& aLog) : TDelegate("browser view", aLog) {
    Struct.on_browser_created = [](cef_browser_view_delegate_t* aSelf, cef_browser_view_t* aView,
                                   cef_browser_t* aBrowser) {
      LogOf(aSelf).Note(QStringLiteral("on_browser_created %1").arg(aBrowser != nullptr));
      Drop(aView);
      Drop(aBrowser);
    };
    Struct.on_browser_destroyed = [](cef_browser_view_delegate_t* aSelf, cef_browser_view_t* aView,
                                     cef_browser_t* aBrowser) {
      LogOf(aSelf).Note("on_browser_destroyed");
      Drop(aView);
      Drop(aBrowser);
    };
    Struct.get_delegate_for_popup_browser_view = [](cef_browser_view_delegate_t* aSelf, cef_browser_view_t* aView,
                                                    const cef_browser_settings_t*, cef_client_t* aClient, int) {
      LogOf(aSelf).Note("get_delegate_for_popup_browser_view");
      Drop(aView);
      Drop(aClient);
      return static_cast<cef_browser_view_delegate_t*>(nullptr);
    };
    Struct.on_popup_browser_view_created = [](cef_browser_view_delegate_t* aSelf, cef_browser_view_t* aView,
                                              cef_browser_view_t* aPopup, int aDevTools) {
      LogOf(aSelf).Note(QStringLiteral("on_popup_browser_view_created %1").arg(aDevTools));
      Drop(aView);
      Drop(aPopup);
      return 0;
    };
    Struct.get_chrome_toolbar_type = [](cef_browser_view_delegate_t* aSelf) {
      LogOf(aSelf).Note("get_chrome_toolbar_type");
      return CEF_CTT_NONE;
    };
  }
  static TCefCallLog& LogOf(cef_browser_view_delegate_t* aSelf) {
    return reinterpret_cast<TBrowserViewDelegate*>(aSelf)->Log;
  }
};

// The views views.json's steps name by the order they are made in: a top-level window
// (1), a text field (2) and a browser view (3) of the client's at the scenario's page.
struct TScenarioViews {
  cef_window_t* Window = nullptr;
  cef_textfield_t* Field = nullptr;
  cef_browser_view_t* View = nullptr;

  // Makes them on the UI thread (the references handed over); false if one failed.
  [[nodiscard]] bool Make(cef_client_t* aClient, cef_window_delegate_t* aWindow, cef_textfield_delegate_t* aField,
                          cef_browser_view_delegate_t* aView) {
    const QString url = "https://www.example.test/";
    const cef_string_t urlView = ::View(url);
    cef_browser_settings_t settings{};
    settings.size = sizeof settings;
    OnUi([&] {
      Window = cef_window_create_top_level(aWindow);
      Field = cef_textfield_create(aField);
      View = cef_browser_view_create(aClient, &urlView, &settings, nullptr, nullptr, aView);
    });
    return Window != nullptr && Field != nullptr && View != nullptr;
  }
  void LetGo() {
    Drop(View != nullptr ? &View->base : nullptr);
    Drop(Field != nullptr ? &Field->base : nullptr);
    Drop(Window != nullptr ? &Window->base.base : nullptr);
    View = nullptr;
    Field = nullptr;
    Window = nullptr;
  }
};

// What views.json's steps make the delegates of TScenarioViews note (the window's
// delegate preferring 640x480).
inline const QStringList CScenarioViewsNotes = {
    "window get_preferred_size", "window get_minimum_size", "window get_maximum_size",
    "window get_height_for_width", "field on_parent_view_changed 1 Window",
    "window on_child_view_changed 1 Textfield", "field on_window_changed 1", "field on_layout_changed 1,2 3x4",
    "field on_focus", "field on_blur", "get_chrome_toolbar_type", "get_delegate_for_popup_browser_view",
    "on_popup_browser_view_created 1", "on_browser_destroyed"};
