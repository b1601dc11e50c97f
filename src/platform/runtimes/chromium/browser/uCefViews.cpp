/*
 * Carries out a client's calls on Views objects as changes to stored states, one for each view
 * number, and tells the delegates what changed. TViewsPolicy::Called is the way in: it finds the
 * view's number, runs the entry in Behaviours or falls back to Generic, and records the call.
 * States are reached through WithState under a lock, so its callbacks must not look up other views
 * or call a delegate. Delegates hear of changes through tasks posted to the UI thread, after the
 * state has changed; only questions about size call them directly.
 */
#include "platform/runtimes/chromium/browser/uCefViews.h"

#include <QHash>
#include <functional>

#include "platform/runtimes/chromium/browser/uCefBrowserLinks.h"
#include "platform/runtimes/chromium/browser/uCefViewsState.h"
#include "platform/runtimes/chromium/library/uGiveBack.h"
#include "platform/runtimes/engine/uCallbackCoverage.h"

namespace cef {
namespace {

using namespace views;

// The task holds both the view and its delegate, so they stay alive until it runs. aCall receives
// a view pointer with one extra reference and must either pass it to the delegate or give it back.
// A view without a delegate is skipped.
void TellDelegate(int aView, std::function<void(cef_view_delegate_t*, cef_view_t*)> aCall) {
  const THeld view = HeldStruct(aView);
  const THeld delegate = DelegateOf(aView);
  if (view == nullptr || delegate == nullptr) return;
  if (!PostToThread(TID_UI, [view, delegate, call = std::move(aCall)] {
        call(reinterpret_cast<cef_view_delegate_t*>(delegate.get()), reinterpret_cast<cef_view_t*>(WithRef(view)));
      }))
    qCWarning(lcRuntimeChromium) << "a Views delegate call is dropped: the runtime stops";
}

// The child's delegate is told first, then the parent's, each with the other view as argument.
// Both structs are held before posting, as a view may have been let go by the time its task runs.
void TellParentChanged(int aChild, bool aAdded, int aParent) {
  const THeld parent = HeldStruct(aParent), child = HeldStruct(aChild);
  TellDelegate(aChild, [aAdded, parent](cef_view_delegate_t* aDelegate, cef_view_t* aView) {
    // The view's reference was added before the member was checked, so it is given back here. The
    // parent's is added only in the call below and needs no such return.
    if (aDelegate->on_parent_view_changed == nullptr) return GiveBack(aView);
    engine::NoteCallbackFired("cef_view_delegate_t", "on_parent_view_changed");
    aDelegate->on_parent_view_changed(aDelegate, aView, aAdded ? 1 : 0,
                                      reinterpret_cast<cef_view_t*>(WithRef(parent)));
  });
  TellDelegate(aParent, [aAdded, child](cef_view_delegate_t* aDelegate, cef_view_t* aView) {
    if (aDelegate->on_child_view_changed == nullptr) return GiveBack(aView);
    engine::NoteCallbackFired("cef_view_delegate_t", "on_child_view_changed");
    aDelegate->on_child_view_changed(aDelegate, aView, aAdded ? 1 : 0, reinterpret_cast<cef_view_t*>(WithRef(child)));
  });
}

// Climbs from parent to parent under a single lock, so the tree cannot change on the way. With
// button 5 in panel 3 in window 2 it goes 5, 3, 2 and returns 2. A view without a parent or a
// state is its own root.
int RootOf(int aView) {
  TViews& views = Views();
  const std::lock_guard lock(views.Lock);
  int current = aView;
  // The limit ends the climb even if the parents form a loop.
  for (int depth = 0; depth < 1000; ++depth) {
    const auto found = views.States.find(current);
    if (found == views.States.end() || found->second.Parent == 0) return current;
    current = found->second.Parent;
  }
  return current;
}

bool IsWindow(int aView) {
  return WithState(aView, [](TViewState* aState) { return aState != nullptr && aState->Kind == TKind::Window; });
}

// This needs the parent link in place to find the window: AddChild calls it after setting the
// link, RemoveChild before clearing it. Under a root that is no window there is nothing to tell.
void TellWindowChanged(int aView, bool aAdded) {
  if (!IsWindow(RootOf(aView))) return;
  TellDelegate(aView, [aAdded](cef_view_delegate_t* aDelegate, cef_view_t* aView) {
    if (aDelegate->on_window_changed == nullptr) return GiveBack(aView);
    engine::NoteCallbackFired("cef_view_delegate_t", "on_window_changed");
    aDelegate->on_window_changed(aDelegate, aView, aAdded ? 1 : 0);
  });
}

// The bounds are captured by value because the task runs after the caller's rectangle may be gone.
// The delegate gets the address of that copy.
void TellLayoutChanged(int aView, const cef_rect_t& aBounds) {
  TellDelegate(aView, [aBounds](cef_view_delegate_t* aDelegate, cef_view_t* aView) {
    if (aDelegate->on_layout_changed == nullptr) return GiveBack(aView);
    engine::NoteCallbackFired("cef_view_delegate_t", "on_layout_changed");
    aDelegate->on_layout_changed(aDelegate, aView, &aBounds);
  });
}

// One recorded call of a Views member.
struct TViewCall {
  int View = 0;
  // The member's name is changeable, because one behaviour can run another under that one's name,
  // as size_to_preferred_size does.
  QString Member;
  // This refers to the caller's own list, so that Called can see afterwards which arguments a
  // behaviour kept.
  QList<TArgument>& Arguments;

  // The Undefined default lets a caller tell a property never set from one set to 0 or to an empty
  // value. A view without a state gives the default too.
  [[nodiscard]] QJsonValue Prop(const QString& aName, const QJsonValue& aDefault = QJsonValue::Undefined) const {
    return WithState(View, [&](TViewState* aState) {
      return aState != nullptr && aState->Props.contains(aName) ? aState->Props.value(aName) : aDefault;
    });
  }
  void SetProp(const QString& aName, const QJsonValue& aValue) const {
    WithState(View, [&](TViewState* aState) {
      if (aState != nullptr) aState->Props.insert(aName, aValue);
    });
  }
  [[nodiscard]] TKind Kind() const {
    return WithState(View, [](TViewState* aState) { return aState ? aState->Kind : TKind::Panel; });
  }
  // The view a counted argument names (0 for none or another structure).
  [[nodiscard]] int ViewArgument(int aIndex) const {
    // Read this before calling Keep on the argument, which leaves Counted null and would make the
    // answer 0. The look-up takes the state's lock, so it does not belong inside WithState.
    return Arguments.at(aIndex).Counted != nullptr ? IndexAt(Arguments.at(aIndex).Counted) : 0;
  }
};

// The first part of an answer is a plain value and the second a counted struct, whose reference
// goes to the client.
TAnswer Self(const TViewCall& aCall) { return {{}, StructOf(aCall.View)}; }

// The property a getter or setter names: set_text and get_text name "text",
// is_visible and set_visible "visible".
QString PropertyOf(const QString& aMember) {
  // Only the first matching prefix is cut. A name without one comes back whole, which is how
  // Generic recognises a member that is not a getter.
  for (const char* prefix : {"set_", "get_", "is_", "has_"})
    if (aMember.startsWith(QLatin1String(prefix))) return aMember.mid(qsizetype(std::strlen(prefix)));
  return aMember;
}

// What a property reads before any setter set it.
QJsonValue Default(TKind aKind, const QString& aProperty) {
  static const QHash<QString, QJsonValue> defaults{
      {QStringLiteral("visible"), 1}, {QStringLiteral("enabled"), 1}, {QStringLiteral("valid"), 1},
      {QStringLiteral("bounds"), QJsonObject{}}, {QStringLiteral("insets"), QJsonObject{}},
  };
  // A window starts hidden until show or a setter changes it, while other views start visible.
  if (aProperty == QLatin1String("visible") && aKind == TKind::Window) return 0;
  // A property not in the table reads as JSON null.
  return defaults.value(aProperty);
}

// Setters keep their last argument under the property (keyed by the first argument
// when there are more, as set_image(state, image) is), getters read it back.
TAnswer Generic(TViewCall& aCall) {
  const QString property = PropertyOf(aCall.Member);
  QList<TArgument>& arguments = aCall.Arguments;
  const bool setter = aCall.Member.startsWith(QLatin1String("set_"));
  const bool getter = !setter && property != aCall.Member;
  QString key = property;
  // A setter's last argument is its value, so it takes two arguments to have a key, while a getter
  // needs only one. set_image(1, image) and get_image(1) both arrive at "image/1"; set_visible(1)
  // stays at "visible".
  if (arguments.size() >= (setter ? 2 : 1)) key += QLatin1Char('/') + arguments.first().Json.toVariant().toString();
  if (setter && !arguments.isEmpty()) {
    TArgument& value = arguments.last();
    if (value.Counted != nullptr) {
      // Keep takes the reference over from the argument list, and the held object then lives with
      // the view's state.
      KeepAt(aCall.View, key, Hold(value.Keep()));
    }
    QJsonArray rest;
    // The first argument is left out because it is already in the key. Two or more remaining
    // values are stored as an array, a single one plainly: an accelerator set for command 7 is an
    // array under "accelerator/7".
    for (qsizetype i = 1; i < arguments.size(); ++i) rest.append(arguments.at(i).Json);
    aCall.SetProp(key, rest.size() > 1 ? QJsonValue(rest) : value.Json);
    return {};
  }
  if (getter) {
    // A held object goes before a stored value, since the setter of an object stores both. The
    // client receives a further reference and the state keeps its own.
    const THeld held = HeldAt(aCall.View, key);
    if (held != nullptr) return {{}, WithRef(held)};
    return {aCall.Prop(key, Default(aCall.Kind(), key))};
  }
  return {};  // recorded only
}

// A window also passes as a panel, and a menu button as a button and a label button, but not the
// other way round. A name that is not listed gives false.
bool IsA(TKind aKind, const QString& aAs) {
  if (aAs == QLatin1String("as_browser_view")) return aKind == TKind::BrowserView;
  if (aAs == QLatin1String("as_button") || aAs == QLatin1String("as_label_button"))
    return aKind == TKind::LabelButton || aKind == TKind::MenuButton;
  if (aAs == QLatin1String("as_menu_button")) return aKind == TKind::MenuButton;
  if (aAs == QLatin1String("as_panel")) return aKind == TKind::Panel || aKind == TKind::Window;
  if (aAs == QLatin1String("as_window")) return aKind == TKind::Window;
  if (aAs == QLatin1String("as_scroll_view")) return aKind == TKind::ScrollView;
  if (aAs == QLatin1String("as_textfield")) return aKind == TKind::Textfield;
  if (aAs == QLatin1String("as_box_layout")) return aKind == TKind::BoxLayout;
  return aAs == QLatin1String("as_fill_layout") && aKind == TKind::FillLayout;
}

QString Describe(int aView, bool aChildren) {
  // Kind and children are copied out first, so the recursion below runs with the lock released and
  // can take it again for each child.
  const auto [kind, children] = WithState(aView, [](TViewState* aState) {
    return aState ? std::pair(aState->Kind, aState->Children) : std::pair(TKind::Panel, QList<int>());
  });
  // A view 3 with children 4 and 5 reads as its type and 3, then " [", both children described the
  // same way with a comma between them, and "]".
  QString text = QStringLiteral("%1 %2").arg(QLatin1String(InfoOf(kind).Type)).arg(aView);
  if (!aChildren || children.isEmpty()) return text;
  QStringList parts;
  for (const int child : children) parts.append(Describe(child, true));
  return text + QStringLiteral(" [") + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

cef_rect_t BoundsOf(int aView) {
  return WithState(aView, [](TViewState* aState) {
    return aState ? RectOf(aState->Props.value(QLatin1String("bounds"))) : cef_rect_t{};
  });
}

// The view's origin on the screen: its position plus every ancestor's.
cef_point_t ScreenOrigin(int aView) {
  // A window at 100, 50 holding a panel at 10, 20 with a button at 5, 5 puts the button at 115,
  // 75.
  cef_point_t origin{0, 0};
  int current = aView;
  for (int depth = 0; current != 0 && depth < 1000; ++depth) {
    const cef_rect_t bounds = BoundsOf(current);
    origin.x += bounds.x;
    origin.y += bounds.y;
    current = WithState(current, [](TViewState* aState) { return aState ? aState->Parent : 0; });
  }
  return origin;
}

// The new bounds are stored before the delegate is told, so it reads the new values if it asks
// back. It is told even when the bounds are the same as before.
void SetBounds(const TViewCall& aCall, const cef_rect_t& aBounds) {
  aCall.SetProp(QStringLiteral("bounds"), RecordJson(aBounds));
  TellLayoutChanged(aCall.View, aBounds);
}

// Sizes the runtime asks the delegate for first, as it lays views out.
TAnswer AskedSize(TViewCall& aCall) {
  // The answer comes from the first source that has one: the delegate, then a value kept under the
  // property's name, then the size of the current bounds.
  const THeld delegate = DelegateOf(aCall.View);
  auto* view = reinterpret_cast<cef_view_delegate_t*>(delegate.get());
  const QString member = aCall.Member;
  if (view != nullptr) {
    // StructOf adds a reference. Either the delegate's member takes it with the call or GiveBack
    // returns it, on each path below.
    auto* self = reinterpret_cast<cef_view_t*>(StructOf(aCall.View));
    if (member == QLatin1String("get_height_for_width")) {
      if (view->get_height_for_width != nullptr) {
        engine::NoteCallbackFired("cef_view_delegate_t", "get_height_for_width");
        const int height = view->get_height_for_width(view, self, aCall.Arguments.at(0).Json.toInt());
        // A height of 0 or less counts as no answer, and the current height is used instead.
        if (height > 0) return {height};
      } else {
        GiveBack(self);
      }
      return {BoundsOf(aCall.View).height};
    }
    // The three size members share one signature, so a single pointer can stand for whichever was
    // asked.
    auto ask = member == QLatin1String("get_preferred_size")  ? view->get_preferred_size
               : member == QLatin1String("get_minimum_size") ? view->get_minimum_size
                                                             : view->get_maximum_size;
    if (ask != nullptr) {
      engine::NoteCallbackFired("cef_view_delegate_t", member.toLatin1().constData());
      const cef_size_t size = ask(view, self);
      // One positive side is enough: 120 by 0 is accepted as it is, while 0 by 0 falls through to
      // the stored values.
      if (size.width > 0 || size.height > 0) return {RecordJson(size)};
    } else {
      GiveBack(self);
    }
  }
  if (member == QLatin1String("get_height_for_width")) return {BoundsOf(aCall.View).height};
  const QJsonValue set = aCall.Prop(PropertyOf(member));
  if (!set.isUndefined()) return {set};
  const cef_rect_t bounds = BoundsOf(aCall.View);
  return {RecordJson(cef_size_t{bounds.width, bounds.height})};
}

void AddChild(TViewCall& aCall, int aChild, THeld aReference, int aAt) {
  // No view (0) and the view itself are turned away. aReference is then let go on return, so
  // nothing stays held.
  if (aChild == 0 || aChild == aCall.View) return;
  const int oldParent = WithState(aChild, [](TViewState* aState) { return aState ? aState->Parent : 0; });
  // The old parent gives the view up first, so that it is in one list of children at a time.
  // Dropping the old reference here cannot free the child, because aReference still holds it.
  if (oldParent != 0) {
    WithState(oldParent, [&](TViewState* aState) {
      if (aState == nullptr) return;
      aState->Children.removeAll(aChild);
      aState->ChildRefs.erase(aChild);
    });
    TellParentChanged(aChild, false, oldParent);
  }
  WithState(aCall.View, [&](TViewState* aState) {
    if (aState == nullptr) return;
    // A negative or too large position means the end. It is applied after the removal above, which
    // matters when a view is added again to the same parent.
    const qsizetype at = aAt < 0 || aAt > aState->Children.size() ? aState->Children.size() : aAt;
    aState->Children.insert(at, aChild);
    aState->ChildRefs[aChild] = std::move(aReference);
  });
  // The child's state is changed in a second WithState, since the first one holds the lock for the
  // parent's.
  WithState(aChild, [&](TViewState* aState) {
    if (aState != nullptr) aState->Parent = aCall.View;
  });
  // The delegates are told once both ends of the link are stored.
  TellParentChanged(aChild, true, aCall.View);
  TellWindowChanged(aChild, true);
}

void RemoveChild(TViewCall& aCall, int aChild) {
  THeld reference;
  const bool removed = WithState(aCall.View, [&](TViewState* aState) {
    if (aState == nullptr || !aState->Children.removeOne(aChild)) return false;
    // The reference is moved out so that it is let go when the function ends, outside the lock and
    // after the delegates have been told.
    reference = std::move(aState->ChildRefs[aChild]);
    aState->ChildRefs.erase(aChild);
    return true;
  });
  if (!removed) return;
  // This must come before Parent is cleared, or RootOf would stop at the child and the window
  // would no longer be found.
  TellWindowChanged(aChild, false);
  WithState(aChild, [](TViewState* aState) {
    if (aState != nullptr) aState->Parent = 0;
  });
  TellParentChanged(aChild, false, aCall.View);
}

// The list is returned as a copy, so a caller can go through it while children are being removed.
QList<int> ChildrenOf(int aView) {
  return WithState(aView, [](TViewState* aState) { return aState ? aState->Children : QList<int>(); });
}

// Searches depth first, the view itself before its children, and returns the view's number or 0. A
// view with no id reads as 0, so a search for 0 finds the starting view at once.
int FindById(int aView, int aId) {
  if (WithState(aView, [&](TViewState* aState) {
        return aState && aState->Props.value(QLatin1String("id")).toInt() == aId;
      }))
    return aView;
  for (const int child : ChildrenOf(aView))
    if (const int found = FindById(child, aId)) return found;
  return 0;
}

// Changes the caller's point in place; aSign is 1 to add the offset and -1 to take it away. A null
// point is passed over.
void MovePoint(TArgument& aPoint, cef_point_t aBy, int aSign) {
  auto* point = static_cast<cef_point_t*>(aPoint.InOut);
  if (point == nullptr) return;
  point->x += aSign * aBy.x;
  point->y += aSign * aBy.y;
}

// Declared ahead because the behaviours below create these objects, while the definitions stand
// after the table.
THeld NewOverlay(int aWindow, THeld aContents, int aMode);
THeld NewLayout(bool aBox);

QString TextOf(const TViewCall& aCall) { return aCall.Prop(QStringLiteral("text")).toString(); }
cef_range_t Selection(const TViewCall& aCall) { return RangeOf(aCall.Prop(QStringLiteral("selected_range"))); }

// Both ends are cut to the text's length but not put in order, which is the caller's task. In
// "hello", 2 to 9 becomes 2 to 5.
void Select(const TViewCall& aCall, uint32_t aFrom, uint32_t aTo) {
  const auto length = uint32_t(TextOf(aCall).size());
  const cef_range_t range{std::min(aFrom, length), std::min(aTo, length)};
  aCall.SetProp(QStringLiteral("selected_range"), RecordJson(range));
}

// Replaces the selection with aText (at the end when nothing is selected).
void ReplaceSelection(const TViewCall& aCall, const QString& aText) {
  QString text = TextOf(aCall);
  const cef_range_t range = Selection(aCall);
  // With "hello world", 0 to 5 selected and "bye" put in, the text becomes "bye world" and the
  // cursor stands at 3.
  const qsizetype from = std::min<qsizetype>(range.from, text.size()), to = std::min<qsizetype>(range.to_, text.size());
  if (to > from)
    text.replace(from, to - from, aText);
  else
    text.append(aText);
  // The text is stored before Select runs, because Select measures the stored text to limit the
  // range.
  aCall.SetProp(QStringLiteral("text"), text);
  const auto cursor = uint32_t(to > from ? from + aText.size() : text.size());
  Select(aCall, cursor, cursor);
}

using TBehaviour = std::function<TAnswer(TViewCall&)>;

// The table is built on first use and shared from then on. Its key is the member's name alone, so
// objects of different kinds with a member of the same name share its entry. A member without an
// entry goes to Generic, which works under the same property names.
const QHash<QString, TBehaviour>& Behaviours() {
  static const QHash<QString, TBehaviour> behaviours = [] {
    QHash<QString, TBehaviour> b;
    for (const char* as : {"as_browser_view", "as_button", "as_panel", "as_scroll_view", "as_textfield",
                           "as_label_button", "as_menu_button", "as_window", "as_box_layout", "as_fill_layout"})
      b.insert(QLatin1String(as), [name = QString::fromLatin1(as)](TViewCall& aCall) {
        return IsA(aCall.Kind(), name) ? Self(aCall) : TAnswer{};
      });
    b.insert("get_type_string", [](TViewCall& aCall) { return TAnswer{QLatin1String(InfoOf(aCall.Kind()).Type)}; });
    b.insert("to_string", [](TViewCall& aCall) {
      return TAnswer{Describe(aCall.View, aCall.Arguments.at(0).Json.toInt() != 0)};
    });
    b.insert("is_valid", [](TViewCall& aCall) {
      return TAnswer{WithState(aCall.View, [](TViewState* aState) { return aState && aState->Valid ? 1 : 0; })};
    });
    b.insert("is_attached", [](TViewCall& aCall) {
      // A top-level window has no parent and therefore reads as not attached.
      return TAnswer{WithState(aCall.View, [](TViewState* aState) { return aState && aState->Parent != 0 ? 1 : 0; })};
    });
    b.insert("is_same", [](TViewCall& aCall) { return TAnswer{aCall.ViewArgument(0) == aCall.View ? 1 : 0}; });
    b.insert("get_delegate", [](TViewCall& aCall) {
      return TAnswer{{}, WithRef(DelegateOf(aCall.View))};
    });
    b.insert("get_window", [](TViewCall& aCall) {
      // An overlay controller has no parent to climb from, so it carries its window's number
      // directly. For other views the root is used, and only if it is a window.
      const int overlayWindow = WithState(aCall.View, [](TViewState* aState) { return aState ? aState->Window : 0; });
      const int root = overlayWindow != 0 ? overlayWindow : RootOf(aCall.View);
      return IsWindow(root) ? TAnswer{{}, StructOf(root)} : TAnswer{};
    });
    b.insert("get_parent_view", [](TViewCall& aCall) {
      const int parent = WithState(aCall.View, [](TViewState* aState) { return aState ? aState->Parent : 0; });
      return TAnswer{{}, parent != 0 ? StructOf(parent) : nullptr};
    });
    b.insert("get_view_for_id", [](TViewCall& aCall) {
      const int found = FindById(aCall.View, aCall.Arguments.at(0).Json.toInt());
      return TAnswer{{}, found != 0 ? StructOf(found) : nullptr};
    });
    b.insert("set_bounds", [](TViewCall& aCall) {
      SetBounds(aCall, RectOf(aCall.Arguments.at(0).Json));
      return TAnswer{};
    });
    b.insert("set_size", [](TViewCall& aCall) {
      // Position is kept and only the size replaced; set_position below does the reverse. Both go
      // through SetBounds so that the delegate hears of it.
      cef_rect_t bounds = BoundsOf(aCall.View);
      const cef_size_t size = SizeOf(aCall.Arguments.at(0).Json);
      bounds.width = size.width, bounds.height = size.height;
      SetBounds(aCall, bounds);
      return TAnswer{};
    });
    b.insert("set_position", [](TViewCall& aCall) {
      cef_rect_t bounds = BoundsOf(aCall.View);
      const cef_point_t position = PointOf(aCall.Arguments.at(0).Json);
      bounds.x = position.x, bounds.y = position.y;
      SetBounds(aCall, bounds);
      return TAnswer{};
    });
    b.insert("get_size", [](TViewCall& aCall) {
      const cef_rect_t bounds = BoundsOf(aCall.View);
      return TAnswer{RecordJson(cef_size_t{bounds.width, bounds.height})};
    });
    b.insert("get_position", [](TViewCall& aCall) {
      const cef_rect_t bounds = BoundsOf(aCall.View);
      return TAnswer{RecordJson(cef_point_t{bounds.x, bounds.y})};
    });
    // Width and height stay the view's own and only the origin is turned into a screen position.
    // Client area and whole bounds give the same answer.
    const auto inScreen = [](TViewCall& aCall) {
      cef_rect_t bounds = BoundsOf(aCall.View);
      const cef_point_t origin = ScreenOrigin(aCall.View);
      bounds.x = origin.x, bounds.y = origin.y;
      return TAnswer{RecordJson(bounds)};
    };
    b.insert("get_bounds_in_screen", inScreen);
    b.insert("get_client_area_bounds_in_screen", inScreen);
    for (const char* asked : {"get_preferred_size", "get_minimum_size", "get_maximum_size", "get_height_for_width"})
      b.insert(QLatin1String(asked), &AskedSize);
    b.insert("size_to_preferred_size", [](TViewCall& aCall) {
      // AskedSize picks its question by the member's name, so the name is changed first. The
      // recorded call still carries the original name, which Called keeps separately.
      aCall.Member = QStringLiteral("get_preferred_size");
      const cef_size_t size = SizeOf(AskedSize(aCall).Value);
      cef_rect_t bounds = BoundsOf(aCall.View);
      bounds.width = size.width, bounds.height = size.height;
      SetBounds(aCall, bounds);
      return TAnswer{};
    });
    b.insert("is_drawn", [](TViewCall& aCall) {
      const int root = RootOf(aCall.View);
      const bool shown = aCall.Prop("visible", Default(aCall.Kind(), "visible")).toInt() != 0;
      // The root must be a window that has been shown: the flag is read without a default here, so
      // a window never shown counts as hidden.
      const bool rootShown = WithState(root, [](TViewState* aState) {
        return aState && aState->Kind == TKind::Window && aState->Props.value(QLatin1String("visible")).toInt() != 0;
      });
      return TAnswer{shown && rootShown ? 1 : 0};
    });
    b.insert("is_accessibility_focusable", [](TViewCall& aCall) { return TAnswer{aCall.Prop("focusable", 0)}; });
    b.insert("request_focus", [](TViewCall& aCall) {
      // The focus is swapped first, then the view that lost it is told before the one that gained
      // it. Asking again for a view that has the focus sends no blur, only another focus.
      const int previous = ExchangeFocus(aCall.View);
      if (previous != 0 && previous != aCall.View)
        TellDelegate(previous, [](cef_view_delegate_t* aDelegate, cef_view_t* aView) {
          if (aDelegate->on_blur == nullptr) return GiveBack(aView);
          engine::NoteCallbackFired("cef_view_delegate_t", "on_blur");
          aDelegate->on_blur(aDelegate, aView);
        });
      TellDelegate(aCall.View, [](cef_view_delegate_t* aDelegate, cef_view_t* aView) {
        if (aDelegate->on_focus == nullptr) return GiveBack(aView);
        engine::NoteCallbackFired("cef_view_delegate_t", "on_focus");
        aDelegate->on_focus(aDelegate, aView);
      });
      return TAnswer{};
    });
    // One maker serves four members. For a view at 115, 75 on the screen, the point 1, 2 becomes
    // 116, 77 on the screen; in a window placed at 100, 50 it becomes 16, 27.
    const auto convert = [](int aSign, bool aScreen) {
      return [aSign, aScreen](TViewCall& aCall) {
        cef_point_t by = ScreenOrigin(aCall.View);
        if (!aScreen) {
          // Within the window: the window's own place on the screen does not count.
          const cef_rect_t root = BoundsOf(RootOf(aCall.View));
          by.x -= root.x, by.y -= root.y;
        }
        MovePoint(aCall.Arguments.last(), by, aSign);
        return TAnswer{1};
      };
    };
    b.insert("convert_point_to_screen", convert(1, true));
    b.insert("convert_point_from_screen", convert(-1, true));
    b.insert("convert_point_to_window", convert(1, false));
    b.insert("convert_point_from_window", convert(-1, false));
    const auto convertView = [](int aSign) {
      return [aSign](TViewCall& aCall) {
        const int other = aCall.ViewArgument(0);
        // Views under different roots share no common ground, so the answer is 0 and the point is
        // left as it was.
        if (other == 0 || RootOf(other) != RootOf(aCall.View)) return TAnswer{0};
        const cef_point_t mine = ScreenOrigin(aCall.View), theirs = ScreenOrigin(other);
        // The offset is the distance between the two origins: from a view at 115, 75 to one at
        // 100, 60 it is 15, 15, so the point 1, 2 becomes 16, 17.
        MovePoint(aCall.Arguments.last(), {mine.x - theirs.x, mine.y - theirs.y}, aSign);
        return TAnswer{1};
      };
    };
    b.insert("convert_point_to_view", convertView(1));
    b.insert("convert_point_from_view", convertView(-1));
    // Browser views.
    b.insert("get_browser", [](TViewCall& aCall) {
      const int browser = WithState(aCall.View, [](TViewState* aState) { return aState ? aState->Browser : 0; });
      return TAnswer{{}, browser != 0 ? reinterpret_cast<cef_base_ref_counted_t*>(BrowserOf(browser)) : nullptr};
    });
    // Panels.
    const auto layout = [](bool aBox) {
      return [aBox](TViewCall& aCall) {
        THeld made = NewLayout(aBox);
        // The layout is kept under the name that get_layout resolves to, so Generic can return it
        // later. The panel has one reference and the client another.
        KeepAt(aCall.View, QStringLiteral("layout"), made);
        return TAnswer{{}, WithRef(made)};
      };
    };
    b.insert("set_to_fill_layout", layout(false));
    b.insert("set_to_box_layout", layout(true));
    b.insert("add_child_view", [](TViewCall& aCall) {
      const int child = aCall.ViewArgument(0);
      // The number was read above because Keep empties the argument. An argument that names no
      // view is not kept at all.
      if (child != 0) AddChild(aCall, child, Hold(aCall.Arguments[0].Keep()), -1);
      return TAnswer{};
    });
    b.insert("add_child_view_at", [](TViewCall& aCall) {
      const int child = aCall.ViewArgument(0);
      if (child != 0) AddChild(aCall, child, Hold(aCall.Arguments[0].Keep()), aCall.Arguments.at(1).Json.toInt());
      return TAnswer{};
    });
    b.insert("reorder_child_view", [](TViewCall& aCall) {
      const int child = aCall.ViewArgument(0);
      WithState(aCall.View, [&](TViewState* aState) {
        if (aState == nullptr || !aState->Children.contains(child)) return;
        // The view is taken out before the position is checked, so the position counts among the
        // remaining ones: moving the first of three views to 2 puts it last.
        aState->Children.removeOne(child);
        const int at = aCall.Arguments.at(1).Json.toInt();
        aState->Children.insert(at < 0 || at > aState->Children.size() ? aState->Children.size() : at, child);
      });
      return TAnswer{};
    });
    b.insert("remove_child_view", [](TViewCall& aCall) {
      RemoveChild(aCall, aCall.ViewArgument(0));
      return TAnswer{};
    });
    b.insert("remove_all_child_views", [](TViewCall& aCall) {
      // The loop runs over a copy of the list, as RemoveChild shortens the real one at every turn.
      for (const int child : ChildrenOf(aCall.View)) RemoveChild(aCall, child);
      return TAnswer{};
    });
    b.insert("get_child_view_count", [](TViewCall& aCall) { return TAnswer{ChildrenOf(aCall.View).size()}; });
    b.insert("get_child_view_at", [](TViewCall& aCall) {
      const QList<int> children = ChildrenOf(aCall.View);
      const int at = aCall.Arguments.at(0).Json.toInt();
      return TAnswer{{}, at >= 0 && at < children.size() ? StructOf(children.at(at)) : nullptr};
    });
    // Windows.
    const auto flag = [](const char* aProperty, int aValue) {
      // The setters made here write the same keys that is_visible and is_active read through
      // Generic.
      return [property = QString::fromLatin1(aProperty), aValue](TViewCall& aCall) {
        aCall.SetProp(property, aValue);
        return TAnswer{};
      };
    };
    b.insert("show", flag("visible", 1));
    b.insert("hide", flag("visible", 0));
    b.insert("close", [](TViewCall& aCall) {
      // Closing marks the window and hides it, but its state stays, so is_closed and other getters
      // still answer.
      aCall.SetProp("closed", 1);
      aCall.SetProp("visible", 0);
      return TAnswer{};
    });
    b.insert("activate", flag("active", 1));
    b.insert("deactivate", flag("active", 0));
    b.insert("maximize", [](TViewCall& aCall) {
      // Maximized and minimized exclude each other, so setting one clears the other, and restore
      // clears both.
      aCall.SetProp("maximized", 1), aCall.SetProp("minimized", 0);
      return TAnswer{};
    });
    b.insert("minimize", [](TViewCall& aCall) {
      aCall.SetProp("minimized", 1), aCall.SetProp("maximized", 0);
      return TAnswer{};
    });
    b.insert("restore", [](TViewCall& aCall) {
      aCall.SetProp("minimized", 0), aCall.SetProp("maximized", 0);
      return TAnswer{};
    });
    b.insert("center_window", [](TViewCall& aCall) {
      const cef_size_t size = SizeOf(aCall.Arguments.at(0).Json);
      // The window is centred within 1920 by 1080: a size of 800 by 600 gives the position 560,
      // 240.
      SetBounds(aCall, {(1920 - size.width) / 2, (1080 - size.height) / 2, size.width, size.height});
      return TAnswer{};
    });
    b.insert("add_overlay_view", [](TViewCall& aCall) {
      THeld contents = Hold(aCall.Arguments[0].Keep());
      // Without contents no overlay is made and the client gets none back.
      if (contents == nullptr) return TAnswer{};
      return TAnswer{{}, WithRef(NewOverlay(aCall.View, contents, aCall.Arguments.at(1).Json.toInt()))};
    });
    b.insert("get_display", [](TViewCall&) {
      return TAnswer{{}, reinterpret_cast<cef_base_ref_counted_t*>(cef_display_get_primary())};
    });
    b.insert("remove_all_accelerators", [](TViewCall& aCall) {
      WithState(aCall.View, [](TViewState* aState) {
        if (aState == nullptr) return;
        // keys() gives a separate list, so entries can be removed during the loop. The prefix is
        // the one Generic builds when an accelerator is set with its command first.
        for (const QString& key : aState->Props.keys())
          if (key.startsWith(QLatin1String("accelerator/"))) aState->Props.remove(key);
      });
      return TAnswer{};
    });
    b.insert("remove_accelerator", [](TViewCall& aCall) {
      WithState(aCall.View, [&](TViewState* aState) {
        if (aState != nullptr)
          aState->Props.remove(QStringLiteral("accelerator/") + QString::number(aCall.Arguments.at(0).Json.toInt()));
      });
      return TAnswer{};
    });
    // Scroll views.
    b.insert("set_content_view", [](TViewCall& aCall) {
      // Kept under the name get_content_view resolves to, so Generic answers that getter.
      KeepAt(aCall.View, QStringLiteral("content_view"), Hold(aCall.Arguments[0].Keep()));
      return TAnswer{};
    });
    b.insert("get_visible_content_rect", [](TViewCall& aCall) {
      const cef_rect_t bounds = BoundsOf(aCall.View);
      return TAnswer{RecordJson(cef_rect_t{0, 0, bounds.width, bounds.height})};
    });
    // Text fields.
    b.insert("set_text", [](TViewCall& aCall) {
      aCall.SetProp("text", aCall.Arguments.at(0).Json.toString());
      // Setting the text puts the cursor at its end with nothing selected. This must follow the
      // line above, as Select limits the range to the stored text.
      Select(aCall, uint32_t(TextOf(aCall).size()), uint32_t(TextOf(aCall).size()));
      return TAnswer{};
    });
    b.insert("append_text", [](TViewCall& aCall) {
      // Appending leaves the selection where it was, which stays valid because the text only
      // grows.
      aCall.SetProp("text", TextOf(aCall) + aCall.Arguments.at(0).Json.toString());
      return TAnswer{};
    });
    b.insert("insert_or_replace_text", [](TViewCall& aCall) {
      ReplaceSelection(aCall, aCall.Arguments.at(0).Json.toString());
      return TAnswer{};
    });
    b.insert("has_selection", [](TViewCall& aCall) {
      const cef_range_t range = Selection(aCall);
      return TAnswer{range.to_ > range.from ? 1 : 0};
    });
    b.insert("get_selected_text", [](TViewCall& aCall) {
      const cef_range_t range = Selection(aCall);
      return TAnswer{range.to_ > range.from ? TextOf(aCall).mid(range.from, range.to_ - range.from) : QString()};
    });
    b.insert("select_all", [](TViewCall& aCall) {
      Select(aCall, 0, uint32_t(TextOf(aCall).size()));
      return TAnswer{};
    });
    b.insert("clear_selection", [](TViewCall& aCall) {
      const cef_range_t range = Selection(aCall);
      // The cursor stays at the end of the former selection.
      Select(aCall, range.to_, range.to_);
      return TAnswer{};
    });
    b.insert("select_range", [](TViewCall& aCall) {
      const cef_range_t range = RangeOf(aCall.Arguments.at(0).Json);
      // A range given backwards, such as 5 to 2, is put in order here, because the checks for a
      // selection need the end to be greater than the start.
      Select(aCall, std::min(range.from, range.to_), std::max(range.from, range.to_));
      return TAnswer{};
    });
    b.insert("get_cursor_position", [](TViewCall& aCall) { return TAnswer{qint64(Selection(aCall).to_)}; });
    b.insert("is_command_enabled", [](TViewCall& aCall) {
      const int command = aCall.Arguments.at(0).Json.toInt();
      const cef_range_t range = Selection(aCall);
      const bool selected = range.to_ > range.from;
      // Cut, copy and delete are enabled only with a selection; any other command reads as
      // enabled.
      const bool needsSelection = command == CEF_TFC_CUT || command == CEF_TFC_COPY || command == CEF_TFC_DELETE;
      return TAnswer{!needsSelection || selected ? 1 : 0};
    });
    b.insert("execute_command", [](TViewCall& aCall) {
      const int command = aCall.Arguments.at(0).Json.toInt();
      if (command == CEF_TFC_SELECT_ALL) Select(aCall, 0, uint32_t(TextOf(aCall).size()));
      // Cutting and deleting are a replacement by nothing. Without a selection the text stays the
      // same and the cursor goes to its end.
      if (command == CEF_TFC_CUT || command == CEF_TFC_DELETE) ReplaceSelection(aCall, QString());
      return TAnswer{};
    });
    // Box layouts keep each view's flex.
    b.insert("set_flex_for_view", [](TViewCall& aCall) {
      // The flex is stored per child under its number: view 4 has "flex/4".
      aCall.SetProp(QStringLiteral("flex/%1").arg(aCall.ViewArgument(0)), aCall.Arguments.at(1).Json);
      return TAnswer{};
    });
    b.insert("clear_flex_for_view", [](TViewCall& aCall) {
      // The view is looked up before the state's lock is taken: the look-up takes it too.
      const QString key = QStringLiteral("flex/%1").arg(aCall.ViewArgument(0));
      WithState(aCall.View, [&](TViewState* aState) {
        if (aState != nullptr) aState->Props.remove(key);
      });
      return TAnswer{};
    });
    // Overlay controllers.
    b.insert("get_contents_view", [](TViewCall& aCall) {
      return TAnswer{{}, WithRef(HeldAt(aCall.View, QStringLiteral("contents")))};
    });
    b.insert("get_docking_mode", [](TViewCall& aCall) { return TAnswer{aCall.Prop("docking_mode")}; });
    b.insert("destroy", [](TViewCall& aCall) {
      std::map<QString, THeld> held;  // given back once the lock is left
      WithState(aCall.View, [&](TViewState* aState) {
        if (aState == nullptr) return;
        // Only the valid flag and the held objects go. Properties such as the docking mode can
        // still be read afterwards.
        aState->Valid = false;
        held.swap(aState->Held);
      });
      return TAnswer{};
    });
    return b;
  }();
  return behaviours;
}

// The new struct goes straight into a holder, so a caller that returns it to the client must add a
// reference for the client.
template <class TStruct, TLedgerType Type>
THeld MadeHeld(TKind aKind, QJsonObject aProps = {}) {
  return Hold(reinterpret_cast<cef_base_ref_counted_t*>(Make<TStruct, Type>(aKind, nullptr, std::move(aProps))));
}

THeld NewLayout(bool aBox) {
  return aBox ? MadeHeld<cef_box_layout_t, TLedgerType::Layout>(TKind::BoxLayout)
              : MadeHeld<cef_fill_layout_t, TLedgerType::Layout>(TKind::FillLayout);
}

THeld NewOverlay(int aWindow, THeld aContents, int aMode) {
  THeld made = MadeHeld<cef_overlay_controller_t, TLedgerType::OverlayController>(
      TKind::Overlay, QJsonObject{{"docking_mode", aMode}, {"visible", 1}});
  WithState(IndexAt(made.get()), [&](TViewState* aState) {
    // The window is noted in Window and not in Parent, so the overlay is no child of it, yet
    // get_window still finds it.
    aState->Window = aWindow;
    aState->Held[QStringLiteral("contents")] = std::move(aContents);
  });
  return made;
}

}  // namespace

TAnswer TViewsPolicy::Called(void* aSelf, const char* aMember, int aIndex, QList<TArgument>& aArguments) {
  const int view = IndexAt(aSelf);
  const TKind kind = WithState(view, [](TViewState* aState) { return aState ? aState->Kind : TKind::Panel; });
  QJsonArray arguments;
  qsizetype counted = 0;
  // The arguments are written down before the behaviour runs, because one that is kept loses its
  // Counted pointer and could no longer be named. Views are recorded by number, other arguments by
  // their JSON.
  for (const TArgument& argument : aArguments) {
    const int named = argument.Counted != nullptr ? IndexAt(argument.Counted) : 0;
    arguments.append(named != 0 ? QJsonValue(QJsonObject{{"view", named}}) : argument.Json);
    counted += argument.Counted != nullptr ? 1 : 0;
  }
  QJsonObject call{{"object", InfoOf(kind).Structure}, {"id", view}, {"member", aMember}, {"index", aIndex},
                   {"arguments", arguments}};
  TAnswer answer;
  // A call from another thread changes nothing and gets an empty answer, but is still recorded,
  // marked as refused.
  if (!CurrentlyOn(TID_UI)) {
    qCWarning(lcRuntimeChromium) << "a Views member called off the UI thread:" << aMember;
    call.insert(QStringLiteral("refused"), true);
  } else if (view != 0) {
    TViewCall each{view, QLatin1String(aMember), aArguments};
    const auto found = Behaviours().constFind(each.Member);
    answer = found != Behaviours().cend() ? (*found)(each) : Generic(each);
  }
  // What is left of the count is the number of references taken over. add_child_view with a view
  // gives 1 less 0, so 1 kept; is_same gives 1 less 1, so none.
  for (const TArgument& argument : aArguments) counted -= argument.Counted != nullptr ? 1 : 0;
  call.insert(QStringLiteral("kept"), counted);
  // Recording comes last, once the kept count is known. Views calls that a delegate makes while
  // being asked for a size are therefore recorded before the call that asked.
  RecordCall(std::move(call));
  return answer;
}
}  // namespace cef
