// The Views creation exports (cef_window_create_top_level lives in a file of its own),
// the displays, and the "views" steps that call a delegate as the runtime would.
#include <QJsonArray>

#include "platform/runtimes/chromium/browser/uCefBrowserLinks.h"
#include "platform/runtimes/chromium/browser/uCefViews.h"
#include "platform/runtimes/chromium/browser/uCefViewsState.h"
#include "platform/runtimes/chromium/library/uGiveBack.h"
#include "platform/runtimes/chromium/stores/uCefStores.h"
#include "platform/runtimes/engine/uCallbackCoverage.h"

namespace cef {
namespace {

using namespace views;

// The one display: the runtime's screen, 1920 by 1080 at scale 1.
cef_display_t* NewDisplay() {
  // Make is called on every request, so two answers are told apart or matched by id 1, not by
  // pointer. The work area is 1040 high against 1080 for the bounds, which leaves 40 at the bottom
  // that a maximized window must not cover.
  return Make<cef_display_t, TLedgerType::Display>(
      TKind::Display, nullptr,
      QJsonObject{{"id", 1},
                  {"device_scale_factor", 1.0},
                  {"bounds", RecordJson(cef_rect_t{0, 0, 1920, 1080})},
                  {"work_area", RecordJson(cef_rect_t{0, 0, 1920, 1040})},
                  {"rotation", 0}});
}

}  // namespace

// Takes over the reference that came with the delegate: it goes to the new window through Make, or
// back to the program on refusal.
cef_window_t* CreateTopLevelWindow(cef_window_delegate_t* aDelegate) {
  if (!MayMake("cef_window_create_top_level")) {
    GiveBack(aDelegate);
    return nullptr;
  }
  cef_window_t* window = Make<cef_window_t>(TKind::Window, reinterpret_cast<cef_base_ref_counted_t*>(aDelegate));
  // The delegate is only tested for null here, since its reference has already passed to Make. The
  // record says "counted" instead of an address, so it reads the same in every run.
  const QJsonValue delegate = aDelegate != nullptr ? QJsonValue("counted") : QJsonValue();
  RecordExport("cef_window_create_top_level", IndexAt(window), QJsonArray{delegate});
  return window;
}

namespace {

// The delegate of the view a step names, as a view delegate, with the view.
struct TStepView {
  // Both are held for as long as the step runs, so a callback that drops the view or its delegate
  // does not pull them from under the call.
  THeld Delegate;
  THeld View;
  TKind Kind = TKind::Panel;
};

// A missing or non-numeric argument reads as index 0. Without a state for the index, Delegate
// stays null and Kind stays Panel, and DeliverViewsStep then refuses the step.
TStepView StepView(const QJsonObject& aArguments, const char* aName) {
  const int index = aArguments.value(QLatin1String(aName)).toInt();
  TStepView found;
  found.View = HeldStruct(index);
  // The state is only copied from here; the delegate itself is called later, after WithState has
  // returned.
  WithState(index, [&](TViewState* aState) {
    if (aState == nullptr) return;
    found.Delegate = aState->Delegate;
    found.Kind = aState->Kind;
  });
  return found;
}

// The browser view delegate's own members, called as the runtime would.
bool DeliverBrowserViewStep(const engine::TScenarioStep& aStep, engine::TStepRecord& aRecord, const THeld& aView,
                            const THeld& aDelegate) {
  // The cast holds only because DeliverViewsStep comes here for a BrowserView alone, with a
  // delegate it has checked for null.
  auto* delegate = reinterpret_cast<cef_browser_view_delegate_t*>(aDelegate.get());
  // Each structure passed to a delegate carries a reference that the delegate must release. This
  // is a lambda so that the reference is taken only in the branch that makes the call; taken up
  // front, it would leak when no member matches.
  const auto view = [&] { return reinterpret_cast<cef_browser_view_t*>(WithRef(aView)); };
  const int browser = WithState(IndexAt(aView.get()), [](TViewState* aState) { return aState ? aState->Browser : 0; });
  const QJsonObject& arguments = aStep.Arguments;
  const QString member = aStep.Member;
  const int devtools = arguments.value(QLatin1String("is_devtools")).toInt();
  // Every branch tests the name and the function pointer together. A known name whose member the
  // program left null thus falls to the last branch, returns false and is not noted as fired.
  if (member == QLatin1String("on_browser_created") && delegate->on_browser_created != nullptr) {
    engine::NoteCallbackFired("cef_browser_view_delegate_t", "on_browser_created");
    delegate->on_browser_created(delegate, view(), BrowserOf(browser));
  } else if (member == QLatin1String("on_browser_destroyed") && delegate->on_browser_destroyed != nullptr) {
    engine::NoteCallbackFired("cef_browser_view_delegate_t", "on_browser_destroyed");
    delegate->on_browser_destroyed(delegate, view(), BrowserOf(browser));
  } else if (member == QLatin1String("get_delegate_for_popup_browser_view") &&
             delegate->get_delegate_for_popup_browser_view != nullptr) {
    engine::NoteCallbackFired("cef_browser_view_delegate_t", "get_delegate_for_popup_browser_view");
    cef_browser_settings_t settings{};
    // The library's structures state their own size, and a reader may check it before using the
    // fields. The settings live for this call only, so what the delegate changes in them is
    // dropped.
    settings.size = sizeof settings;
    // ClientOf's reference is kept by the adopted holder until the branch ends, while the delegate
    // gets a second one of its own.
    TAdopted client(ClientOf(browser));
    cef_browser_view_delegate_t* popup = delegate->get_delegate_for_popup_browser_view(
        delegate, view(), &settings, WithReference(client.get()), devtools);
    // The returned delegate brings a reference that is now ours. Only whether there was one is
    // recorded, as 1 or 0, and no popup view is made from it, so it is given back at once.
    aRecord.Answer = popup != nullptr ? 1 : 0;
    GiveBack(popup);
  } else if (member == QLatin1String("on_popup_browser_view_created") &&
             delegate->on_popup_browser_view_created != nullptr) {
    engine::NoteCallbackFired("cef_browser_view_delegate_t", "on_popup_browser_view_created");
    const THeld popup = StepView(arguments, "popup").View;
    aRecord.Answer = delegate->on_popup_browser_view_created(
        delegate, view(), reinterpret_cast<cef_browser_view_t*>(WithRef(popup)), devtools);
  } else if (member == QLatin1String("get_chrome_toolbar_type") && delegate->get_chrome_toolbar_type != nullptr) {
    engine::NoteCallbackFired("cef_browser_view_delegate_t", "get_chrome_toolbar_type");
    aRecord.Answer = int(delegate->get_chrome_toolbar_type(delegate));
  } else {
    return false;
  }
  return true;
}

}  // namespace

// Tries the members common to all views first, by name, then those of a browser view. The record's
// answer is set only for members that return something.
bool DeliverViewsStep(const engine::TScenarioStep& aStep, engine::TStepRecord& aRecord) {
  if (!CurrentlyOn(TID_UI)) return false;
  const TStepView target = StepView(aStep.Arguments, "view");
  // A view created without a delegate ends here too, as there is nobody to call.
  if (target.View == nullptr || target.Delegate == nullptr) return false;
  auto* delegate = reinterpret_cast<cef_view_delegate_t*>(target.Delegate.get());
  const auto view = [&] { return reinterpret_cast<cef_view_t*>(WithRef(target.View)); };
  const QJsonObject& arguments = aStep.Arguments;
  const QString member = aStep.Member;
  // The bytes must outlive every use of note, which passes a pointer into them.
  const QByteArray name = member.toLatin1();
  const auto note = [&](const char* aStructure) { engine::NoteCallbackFired(aStructure, name.constData()); };
  // StepView's result is a temporary that ends with this statement; the reference WithRef takes is
  // what the delegate receives and releases.
  const auto other = [&](const char* aName) {
    return reinterpret_cast<cef_view_t*>(WithRef(StepView(arguments, aName).View));
  };
  // A step that leaves out "added" means an addition, 1; a removal has to say 0.
  const int added = arguments.value(QLatin1String("added")).toInt(1);
  using TSizeAsk = cef_size_t(CEF_CALLBACK*)(cef_view_delegate_t*, cef_view_t*);
  // The three size questions share one signature, so one pointer serves them all. If the delegate
  // leaves the asked one null, the pointer is null as for any other name, no later branch matches,
  // and the step returns false.
  const TSizeAsk sizeAsk = member == QLatin1String("get_preferred_size")  ? delegate->get_preferred_size
                           : member == QLatin1String("get_minimum_size") ? delegate->get_minimum_size
                           : member == QLatin1String("get_maximum_size") ? delegate->get_maximum_size
                                                                         : nullptr;
  if (sizeAsk != nullptr) {
    note("cef_view_delegate_t");
    aRecord.Answer = RecordJson(sizeAsk(delegate, view()));
  } else if (member == QLatin1String("get_height_for_width") && delegate->get_height_for_width != nullptr) {
    note("cef_view_delegate_t");
    aRecord.Answer = delegate->get_height_for_width(delegate, view(), arguments.value(QLatin1String("width")).toInt());
  } else if (member == QLatin1String("on_parent_view_changed") && delegate->on_parent_view_changed != nullptr) {
    note("cef_view_delegate_t");
    delegate->on_parent_view_changed(delegate, view(), added, other("parent"));
  } else if (member == QLatin1String("on_child_view_changed") && delegate->on_child_view_changed != nullptr) {
    note("cef_view_delegate_t");
    delegate->on_child_view_changed(delegate, view(), added, other("child"));
  } else if (member == QLatin1String("on_window_changed") && delegate->on_window_changed != nullptr) {
    note("cef_view_delegate_t");
    delegate->on_window_changed(delegate, view(), added);
  } else if (member == QLatin1String("on_layout_changed") && delegate->on_layout_changed != nullptr) {
    note("cef_view_delegate_t");
    // The delegate gets a pointer to this local, valid only during the call.
    const cef_rect_t bounds = RectOf(arguments.value(QLatin1String("bounds")));
    delegate->on_layout_changed(delegate, view(), &bounds);
  } else if (member == QLatin1String("on_focus") && delegate->on_focus != nullptr) {
    note("cef_view_delegate_t");
    delegate->on_focus(delegate, view());
  } else if (member == QLatin1String("on_blur") && delegate->on_blur != nullptr) {
    note("cef_view_delegate_t");
    delegate->on_blur(delegate, view());
  } else if (target.Kind == TKind::BrowserView) {
    // Reached only when no common member matched, so on_focus on a browser view is called above
    // and noted under cef_view_delegate_t. For other kinds, a member of their own, such as a
    // window's, returns false.
    return DeliverBrowserViewStep(aStep, aRecord, target.View, target.Delegate);
  } else {
    return false;
  }
  return true;
}

// The references are moved into a list declared outside the locked block, so they are released
// after the lock is let go. Releasing one can run the program's code, which may call back into
// Views and ask for the same lock.
void ForgetViews() {
  std::vector<THeld> held;
  {
    TViews& views = Views();
    const std::lock_guard lock(views.Lock);
    for (auto& [index, state] : views.States) {
      // The state stays in the map with a null delegate, so a later step for this view is refused
      // rather than delivered.
      held.push_back(std::exchange(state.Delegate, nullptr));
      for (auto& [key, each] : state.Held) held.push_back(std::move(each));
      for (auto& [child, each] : state.ChildRefs) held.push_back(std::move(each));
      state.Held.clear();
      state.ChildRefs.clear();
      state.Children.clear();
    }
    // States that outlive this call are still keyed by their index, so Last goes back to 0 only
    // when none is left.
    if (views.States.empty()) views.Last = 0;
    views.Focused = 0;
  }
}

}  // namespace cef

using cef::GiveBack;

// Makes the browser first and the view second, then links them by the browser's id. Every way out
// must settle the references of all four counted arguments: client, extra information, context and
// delegate.
CEF_EXPORT cef_browser_view_t* cef_browser_view_create(cef_client_t* client, const cef_string_t* url,
                                                      const cef_browser_settings_t* settings,
                                                      cef_dictionary_value_t* extra_info,
                                                      cef_request_context_t* request_context,
                                                      cef_browser_view_delegate_t* delegate) {
  // Each argument as it came, in order.
  const auto given = [](const void* aArgument) { return aArgument != nullptr ? QJsonValue("counted") : QJsonValue(); };
  // Built before any reference is given back, though it is recorded only once the view exists and
  // has an index.
  const QJsonArray arguments{given(client),
                             cef::ToQString(url),
                             settings != nullptr ? QJsonValue("settings") : QJsonValue(),
                             given(extra_info),
                             given(request_context),
                             given(delegate)};
  // Extra information is not kept, as with any browser; the browser uses the request
  // context while it lives, as one made by the host's creation does.
  GiveBack(extra_info);
  // Adopted before the first return, so the refusals below give the context back without naming
  // it.
  cef::TAdopted context(request_context);
  if (!cef::MayMake("cef_browser_view_create")) {
    GiveBack(client, delegate);
    return nullptr;
  }
  const int browser = cef::OpenBrowser(client, cef::ToQString(url), 0);
  if (browser == 0) {
    // The client's reference went to OpenBrowser, so only the delegate is still ours to return,
    // unlike in the refusal above.
    GiveBack(delegate);
    return nullptr;
  }
  cef::UseBrowserContext(browser, request_context);
  auto* view =
      cef::Make<cef_browser_view_t>(cef::TKind::BrowserView, reinterpret_cast<cef_base_ref_counted_t*>(delegate));
  const int index = cef::IndexAt(view);
  // This id is what cef_browser_view_get_for_browser searches for and what the browser view steps
  // use to find the browser and its client.
  cef::WithState(index, [browser](cef::TViewState* aState) { aState->Browser = browser; });
  cef::RecordExport("cef_browser_view_create", index, arguments);
  // The delegate hears of the browser once it is made, as the owner's client does.
  const cef::THeld held = cef::HeldStruct(index);
  // The task keeps the view alive through held but looks the delegate up again by index when it
  // runs. If ForgetViews has cleared it meanwhile, the task does nothing.
  if (delegate != nullptr)
    (void)cef::PostToThread(TID_UI, [held, browser, index] {
      const cef::THeld owner = cef::DelegateOf(index);
      auto* each = reinterpret_cast<cef_browser_view_delegate_t*>(owner.get());
      if (each == nullptr || each->on_browser_created == nullptr) return;
      engine::NoteCallbackFired("cef_browser_view_delegate_t", "on_browser_created");
      auto* browserView = reinterpret_cast<cef_browser_view_t*>(cef::WithRef(held));
      each->on_browser_created(each, browserView, cef::BrowserOf(browser));
    });
  return view;
}

CEF_EXPORT cef_browser_view_t* cef_browser_view_get_for_browser(cef_browser_t* browser) {
  // Adopted before the checks, so an early return also gives the reference back. Being declared
  // before the lock, it is released after the lock is.
  cef::TAdopted adopted(browser);
  if (browser == nullptr || !cef::CurrentlyOn(TID_UI)) return nullptr;
  const int id = browser->get_identifier(browser);
  cef::TViews& views = cef::Views();
  const std::lock_guard lock(views.Lock);
  for (auto& [index, state] : views.States)
    if (state.Kind == cef::TKind::BrowserView && state.Browser == id) {
      // The caller gets a reference of its own, taken while the lock still keeps the state in
      // place.
      state.Struct->add_ref(state.Struct);
      return reinterpret_cast<cef_browser_view_t*>(state.Struct);
    }
  return nullptr;
}

CEF_EXPORT cef_display_t* cef_display_get_primary(void) {
  return cef::RuntimeRunning() && cef::CurrentlyOn(TID_UI) ? cef::NewDisplay() : nullptr;
}
// With a single display every point is nearest to it, so the arguments are not read; the same
// holds for matching bounds below.
CEF_EXPORT cef_display_t* cef_display_get_nearest_point(const cef_point_t*, int) { return cef_display_get_primary(); }
CEF_EXPORT cef_display_t* cef_display_get_matching_bounds(const cef_rect_t*, int) { return cef_display_get_primary(); }
CEF_EXPORT size_t cef_display_get_count(void) { return cef::RuntimeRunning() ? 1 : 0; }
// The count goes in as the room in the array and comes out as the number written. Room for 4 gives
// a count of 1 and fills displays[0]; room for 0 or a null array gives 0.
CEF_EXPORT void cef_display_get_alls(size_t* displaysCount, cef_display_t** displays) {
  if (displaysCount == nullptr) return;
  // The display is made only when there is a slot for it, since otherwise nobody would own its
  // reference.
  cef_display_t* primary = *displaysCount > 0 && displays != nullptr ? cef_display_get_primary() : nullptr;
  *displaysCount = primary != nullptr ? 1 : 0;
  if (primary != nullptr) displays[0] = primary;
}

namespace {

// A view made by one of the plain creation exports, with the delegate's reference.
template <class TStruct, class TDelegate>
TStruct* MakeView(const char* aExport, cef::TKind aKind, TDelegate* aDelegate, const cef_string_t* aText = nullptr) {
  if (!cef::MayMake(aExport)) {
    GiveBack(aDelegate);
    return nullptr;
  }
  QJsonObject props;
  // A null text leaves the property out altogether, which differs from setting an empty one.
  if (aText != nullptr) props.insert(QStringLiteral("text"), cef::ToQString(aText));
  TStruct* made = cef::Make<TStruct>(aKind, reinterpret_cast<cef_base_ref_counted_t*>(aDelegate), props);
  // The record mirrors the export's own parameters: a button with a delegate and the text OK gives
  // ["counted", "OK"], a panel without a delegate gives [null].
  QJsonArray arguments{aDelegate != nullptr ? QJsonValue("counted") : QJsonValue()};
  if (aText != nullptr) arguments.append(cef::ToQString(aText));
  cef::RecordExport(aExport, cef::IndexAt(made), arguments);
  return made;
}

}  // namespace

CEF_EXPORT cef_label_button_t* cef_label_button_create(cef_button_delegate_t* delegate, const cef_string_t* text) {
  return MakeView<cef_label_button_t>("cef_label_button_create", cef::TKind::LabelButton, delegate, text);
}
CEF_EXPORT cef_menu_button_t* cef_menu_button_create(cef_menu_button_delegate_t* delegate, const cef_string_t* text) {
  return MakeView<cef_menu_button_t>("cef_menu_button_create", cef::TKind::MenuButton, delegate, text);
}
CEF_EXPORT cef_panel_t* cef_panel_create(cef_panel_delegate_t* delegate) {
  return MakeView<cef_panel_t>("cef_panel_create", cef::TKind::Panel, delegate);
}
// A scroll view has no delegate type of its own, so it takes the plain view delegate.
CEF_EXPORT cef_scroll_view_t* cef_scroll_view_create(cef_view_delegate_t* delegate) {
  return MakeView<cef_scroll_view_t>("cef_scroll_view_create", cef::TKind::ScrollView, delegate);
}
CEF_EXPORT cef_textfield_t* cef_textfield_create(cef_textfield_delegate_t* delegate) {
  return MakeView<cef_textfield_t>("cef_textfield_create", cef::TKind::Textfield, delegate);
}
