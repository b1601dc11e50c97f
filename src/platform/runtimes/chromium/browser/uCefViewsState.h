#pragma once
// The table of the runtime's Views objects: each object's kind, the delegate and what
// the program set, the tree of views, and the C objects over them; shared by the
// objects' members (uCefViews.cpp) and the creation exports (uCefViewsExports.cpp).
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <map>
#include <memory>
#include <mutex>

#include "platform/runtimes/chromium/browser/uCefViews.h"
#include "platform/runtimes/chromium/browser/uCefCallRecord.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/process/uCefRuntime.h"
#include "platform/runtimes/chromium/process/uCefThreads.h"

namespace cef::views {

enum class TKind {
  BrowserView,
  LabelButton,
  MenuButton,
  Panel,
  Window,
  ScrollView,
  Textfield,
  BoxLayout,
  FillLayout,
  Display,
  Overlay
};

struct TKindInfo {
  const char* Structure;
  const char* Type;  // what get_type_string answers
};

inline TKindInfo InfoOf(TKind aKind) {
  switch (aKind) {
    case TKind::BrowserView: return {"cef_browser_view_t", "BrowserView"};
    case TKind::LabelButton: return {"cef_label_button_t", "LabelButton"};
    case TKind::MenuButton: return {"cef_menu_button_t", "MenuButton"};
    case TKind::Panel: return {"cef_panel_t", "Panel"};
    case TKind::Window: return {"cef_window_t", "Window"};
    case TKind::ScrollView: return {"cef_scroll_view_t", "ScrollView"};
    case TKind::Textfield: return {"cef_textfield_t", "Textfield"};
    case TKind::BoxLayout: return {"cef_box_layout_t", "BoxLayout"};
    case TKind::FillLayout: return {"cef_fill_layout_t", "FillLayout"};
    case TKind::Display: return {"cef_display_t", "Display"};
    case TKind::Overlay: break;
  }
  return {"cef_overlay_controller_t", "OverlayController"};
}

// A structure the runtime keeps a reference to, given back when the last copy goes.
using THeld = std::shared_ptr<cef_base_ref_counted_t>;

inline THeld Hold(cef_base_ref_counted_t* aReference) {
  return THeld(aReference, [](cef_base_ref_counted_t* aBase) {
    if (aBase != nullptr) aBase->release(aBase);
  });
}

inline cef_base_ref_counted_t* WithRef(const THeld& aHeld) {
  if (aHeld != nullptr) aHeld->add_ref(aHeld.get());
  return aHeld.get();
}

struct TViewState {
  TKind Kind = TKind::Panel;
  cef_base_ref_counted_t* Struct = nullptr;  // the object's own structure (no reference)
  THeld Delegate;                            // a cef_view_delegate_t or one extending it
  QJsonObject Props;                         // what setters set, by property name
  std::map<QString, THeld> Held;             // structures set: images, layout, contents
  int Parent = 0;
  QList<int> Children;
  std::map<int, THeld> ChildRefs;
  int Browser = 0;  // a browser view's browser
  int Window = 0;   // an overlay's window
  bool Valid = true;
};

struct TViews {
  std::mutex Lock;  // guards every member below
  std::map<int, TViewState> States;
  QHash<const void*, int> ByAddress;
  int Last = 0;
  int Focused = 0;  // the view with the focus
};

// The one table.
TViews& Views();

// Reads or changes a state under the lock; aUse gets null for a gone object.
template <class TUse>
auto WithState(int aIndex, TUse&& aUse) {
  TViews& views = Views();
  const std::lock_guard lock(views.Lock);
  const auto found = views.States.find(aIndex);
  return aUse(found == views.States.end() ? nullptr : &found->second);
}

inline int IndexAt(const void* aStruct) {
  TViews& views = Views();
  const std::lock_guard lock(views.Lock);
  return views.ByAddress.value(aStruct);
}

// The object's structure with one reference for the caller, or null.
inline cef_base_ref_counted_t* StructOf(int aIndex) {
  return WithState(aIndex, [](TViewState* aState) -> cef_base_ref_counted_t* {
    if (aState == nullptr) return nullptr;
    aState->Struct->add_ref(aState->Struct);
    return aState->Struct;
  });
}

inline THeld HeldStruct(int aIndex) { return Hold(StructOf(aIndex)); }

inline THeld DelegateOf(int aIndex) {
  return WithState(aIndex, [](TViewState* aState) { return aState != nullptr ? aState->Delegate : THeld(); });
}

// Keeps aValue under aKey; what was kept there before goes once the lock is left (it
// may be a view, whose end takes the lock).
inline void KeepAt(int aIndex, const QString& aKey, THeld aValue) {
  WithState(aIndex, [&](TViewState* aState) {
    if (aState != nullptr) std::swap(aState->Held[aKey], aValue);
  });
}

// What the object keeps under aKey (a layout, an image, its contents), or null.
inline THeld HeldAt(int aIndex, const QString& aKey) {
  return WithState(aIndex, [&](TViewState* aState) {
    if (aState == nullptr) return THeld();
    const auto found = aState->Held.find(aKey);
    return found != aState->Held.end() ? found->second : THeld();
  });
}

// When an object's last reference goes, the runtime gives back what it kept.
inline void DropState(int aIndex) {
  TViewState state;
  {
    TViews& views = Views();
    const std::lock_guard lock(views.Lock);
    const auto found = views.States.find(aIndex);
    if (found == views.States.end()) return;
    state = std::move(found->second);
    views.States.erase(found);
    views.ByAddress.remove(state.Struct);
    for (const int child : state.Children)
      if (const auto each = views.States.find(child); each != views.States.end()) each->second.Parent = 0;
  }
}

// A kind's structure seen from the counted base it begins with (the Views kinds nest
// their bases, so the counted base is several levels down).
template <class TStruct>
struct TViewsStruct {
  union {
    cef_base_ref_counted_t base;
    TStruct Kind;
  };
};

template <class TStruct, TLedgerType Type>
struct TViewsObject : TRefCounted<TViewsObject<TStruct, Type>, Type> {
  TViewsStruct<TStruct> FStruct{};
  std::atomic<int> FRefs{1};
  const int FIndex;

  explicit TViewsObject(int aIndex) : FIndex(aIndex) {}
  TViewsObject(const TViewsObject&) = delete;
  TViewsObject& operator=(const TViewsObject&) = delete;
  ~TViewsObject() { DropState(FIndex); }
  void InstallMembers() { InstallInto(FStruct.Kind); }
};

template <class TStruct, TLedgerType Type = TLedgerType::View>
TStruct* Make(TKind aKind, cef_base_ref_counted_t* aDelegate, QJsonObject aProps = {}) {
  TViews& views = Views();
  int index = 0;
  {
    const std::lock_guard lock(views.Lock);
    index = ++views.Last;
    TViewState& state = views.States[index];
    state.Kind = aKind;
    state.Delegate = Hold(aDelegate);
    state.Props = std::move(aProps);
  }
  auto* made = reinterpret_cast<TStruct*>(TViewsObject<TStruct, Type>::Create(index));
  const std::lock_guard lock(views.Lock);
  views.States[index].Struct = reinterpret_cast<cef_base_ref_counted_t*>(made);
  views.ByAddress.insert(made, index);
  return made;
}

inline void RecordExport(const char* aExport, int aMade, const QJsonArray& aArguments) {
  RecordCall(QJsonObject{{"object", "export"}, {"id", aMade}, {"member", aExport}, {"arguments", aArguments}});
}

// Views are made on the UI thread of a running runtime; elsewhere the export refuses.
inline bool MayMake(const char* aExport) {
  if (RuntimeRunning() && CurrentlyOn(TID_UI)) return true;
  qCWarning(lcRuntimeChromium) << aExport << "refused: Views are made on the runtime's UI thread";
  return false;
}


// The view that has the focus (0 for none) becomes aView; the one before.
int ExchangeFocus(int aView);

}  // namespace cef::views
