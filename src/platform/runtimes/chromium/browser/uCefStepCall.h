#pragma once
// One scenario step's call into the owner: the browser, its client, the step's
// arguments and record. A member is called generically: each C parameter is made from
// the step's argument of the parameter's name (as our header spells it) by its type,
// and after the call its out-parameters go into the record under the same name.
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVector>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/runtimes/chromium/browser/uCefBrowserLinks.h"
#include "platform/runtimes/chromium/browser/uCefKeptCallbacks.h"
#include "platform/runtimes/chromium/browser/uCefStepObjects.h"
#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "platform/runtimes/chromium/data/uCefLog.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"
#include "platform/runtimes/engine/uCallbackCoverage.h"

namespace cef {

struct TStepCall {
  int Browser = 0;
  cef_client_t* Client = nullptr;
  const QJsonObject& Arguments;
  engine::TStepRecord& Record;

  [[nodiscard]] QJsonValue Value(const char* aName) const { return Arguments.value(QLatin1String(aName)); }
  [[nodiscard]] QString Text(const char* aName) const { return Value(aName).toString(); }
  [[nodiscard]] int Int(const char* aName) const { return Value(aName).toInt(); }
  [[nodiscard]] bool Flag(const char* aName) const { return Value(aName).toBool(); }
  // The frame a text argument names ("" or none: the main frame), with one reference
  // for the receiver; null when the browser has no such frame.
  [[nodiscard]] cef_frame_t* Frame(const char* aName = "frame") const;
  void Change(const std::function<void(engine::TBrowserData&)>& aChange) const {
    (void)Backend()->Browsers().Change(Browser, aChange);
  }
  // Where a callback handed to the owner reports its calls: this step's record.
  [[nodiscard]] TKeptTarget Kept(const char* aParameter) const {
    TKeptTarget target;
    target.Backend = Backend();
    target.Step = Record.Index;
    target.Parameter = QString::fromLatin1(aParameter);
    target.Browser = Browser;
    return target;
  }
};

// A structure the receiver holds one reference of while the call lasts.
struct TGiveBackReference {
  template <class TStruct>
  void operator()(TStruct* aStruct) const {
    aStruct->base.release(&aStruct->base);
  }
};
template <class TStruct>
using THeld = std::unique_ptr<TStruct, TGiveBackReference>;

// The client's handler of a family, asked through its getter as the runtime asks
// (the getter noted as fired); the caller releases it.
template <class THandler>
THandler* Ask(cef_client_t* aClient, THandler* (CEF_CALLBACK* cef_client_t::*aGetter)(cef_client_t*),
              const char* aGetterName) {
  if (aClient == nullptr || aClient->*aGetter == nullptr) return nullptr;
  engine::NoteCallbackFired("cef_client_t", aGetterName);
  return (aClient->*aGetter)(aClient);
}

// The size of the buffer the owner fills: as many bytes as "bytes_to_read" or
// "data_out_size" say, at most 1 MiB.
inline qsizetype StepBufferSize(const TStepCall& aCall) {
  return std::clamp(std::max(aCall.Int("bytes_to_read"), aCall.Int("data_out_size")), 0, 1 << 20);
}

// The C argument of one parameter type, made from the step's JSON (Make), handed to
// the member (Pass) and read back into the record after the call (After).
template <class T, class = void>
struct TArg;

// Numbers, flags, enumerations and handles.
template <class T>
struct TArg<T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>>> {
  T Held{};
  void Make(const TStepCall& aCall, const char* aName) {
    const QJsonValue value = aCall.Value(aName);
    if constexpr (std::is_same_v<T, size_t>) {
      // A count is the length of the list or text it counts (named alike), never
      // more; a buffer's size is the one its buffer was made with.
      if (value.isArray())
        Held = size_t(value.toArray().size());
      else if (value.isString())
        Held = size_t(value.toString().toUtf8().size());
      else if (qstrcmp(aName, "data_out_size") == 0)
        Held = size_t(StepBufferSize(aCall));
    } else if constexpr (std::is_floating_point_v<T>) {
      Held = T(value.toDouble());
    } else if constexpr (std::is_enum_v<T>) {
      Held = static_cast<T>(value.toInt());
    } else {
      Held = value.isBool() ? T(value.toBool()) : T(value.toDouble());
    }
  }
  T Pass() { return Held; }
  void After(const TStepCall&, const char*) {}
};

template <>
struct TArg<cef_browser_t*> {
  int Browser = 0;
  void Make(const TStepCall& aCall, const char*) { Browser = aCall.Browser; }
  cef_browser_t* Pass() { return BrowserOf(Browser); }
  void After(const TStepCall&, const char*) {}
};

template <>
struct TArg<cef_frame_t*> {
  THeld<cef_frame_t> Held;
  void Make(const TStepCall& aCall, const char* aName) {
    // A frame parameter names its frame (old_frame, new_frame) or takes "frame".
    Held.reset(aCall.Value(aName).isString() ? aCall.Frame(aName) : aCall.Frame());
  }
  cef_frame_t* Pass() { return WithReference(Held.get()); }
  void After(const TStepCall&, const char*) {}
};

template <>
struct TArg<const cef_string_t*> {
  QString Text;
  cef_string_t View{};
  void Make(const TStepCall& aCall, const char* aName) {
    Text = aCall.Text(aName);
    View = ViewOf(Text);
  }
  const cef_string_t* Pass() { return &View; }
  void After(const TStepCall&, const char*) {}
};

// A text the owner may replace: its last value goes into the record.
template <>
struct TArg<cef_string_t*> {
  cef_string_t Owned{};
  TArg() = default;
  TArg(const TArg&) = delete;
  TArg& operator=(const TArg&) = delete;
  ~TArg() { cef_string_utf16_clear(&Owned); }
  void Make(const TStepCall& aCall, const char* aName) { AssignString(&Owned, aCall.Text(aName)); }
  cef_string_t* Pass() { return &Owned; }
  void After(const TStepCall& aCall, const char* aName) {
    aCall.Record.Out.insert(QLatin1String(aName), ToQString(&Owned));
  }
};

// A number the owner may set.
template <class T>
struct TArg<T*, std::enable_if_t<std::is_arithmetic_v<T>>> {
  T Held{};
  void Make(const TStepCall& aCall, const char* aName) { Held = T(aCall.Value(aName).toDouble()); }
  T* Pass() { return &Held; }
  void After(const TStepCall& aCall, const char* aName) {
    aCall.Record.Out.insert(QLatin1String(aName), double(Held));
  }
};

// Bytes the owner reads ("data_in": a text) or fills ("data_out", StepBufferSize; the
// record keeps the text up to the first zero byte); other untyped handles (OS events,
// shared textures) are null.
template <>
struct TArg<void*> {
  QByteArray Bytes;
  bool Out = false;
  void Make(const TStepCall& aCall, const char* aName) {
    if (qstrcmp(aName, "data_in") == 0) {
      Bytes = aCall.Text(aName).toUtf8();
    } else if (qstrcmp(aName, "data_out") == 0) {
      Out = true;
      Bytes = QByteArray(StepBufferSize(aCall), '\0');
    }
  }
  void* Pass() { return Bytes.isEmpty() ? nullptr : Bytes.data(); }
  void After(const TStepCall& aCall, const char* aName) {
    if (Out) aCall.Record.Out.insert(QLatin1String(aName), QString::fromUtf8(Bytes.constData()));
  }
};

template <>
struct TArg<cef_string_list_t> {
  cef_string_list_t Held = nullptr;
  TArg() = default;
  TArg(const TArg&) = delete;
  TArg& operator=(const TArg&) = delete;
  ~TArg() {
    if (Held != nullptr) cef_string_list_free(Held);
  }
  void Make(const TStepCall& aCall, const char* aName) { Held = NewStringList(aCall.Value(aName).toArray()); }
  cef_string_list_t Pass() { return Held; }
  void After(const TStepCall&, const char*) {}
};

// Records read from the step's JSON object (or list) and written back after the call.
template <class TRecord>
struct TRecordArg {
  QVector<TRecord> Held;
  void Make(const TStepCall& aCall, const char* aName) {
    const QJsonValue value = aCall.Value(aName);
    const QJsonArray list = value.isArray() ? value.toArray() : QJsonArray{value};
    for (const QJsonValue& each : list) Held.append(RecordFromJson<TRecord>(each.toObject()));
  }
  void After(const TStepCall& aCall, const char* aName) {
    if (Held.size() == 1) aCall.Record.Out.insert(QLatin1String(aName), RecordToJson(Held.first()));
  }
};

template <class TRecord>
struct TArg<const TRecord*, std::enable_if_t<TIsStepRecord<TRecord>::value>> : TRecordArg<TRecord> {
  const TRecord* Pass() { return this->Held.constData(); }
  void After(const TStepCall&, const char*) {}
};

template <class TRecord>
struct TArg<TRecord*, std::enable_if_t<TIsStepRecord<TRecord>::value>> : TRecordArg<TRecord> {
  TRecord* Pass() { return this->Held.data(); }
};

// A counted structure the runtime makes for the call (a request, a menu, ...): the
// argument keeps one reference and hands the owner another.
template <class TStruct>
struct TArg<TStruct*, std::enable_if_t<TIsStepObject<TStruct>::value>> {
  THeld<TStruct> Held;
  void Make(const TStepCall& aCall, const char* aName) { Held.reset(NewStepObject<TStruct>(aCall.Value(aName).toObject())); }
  TStruct* Pass() { return WithReference(Held.get()); }
  void After(const TStepCall& aCall, const char* aName) {
    if (Held.get() != nullptr) NoteStepObject(Held.get(), aCall.Record.Out, QLatin1String(aName));
  }
};

// A callback the runtime hands the owner to answer now or later.
template <class TStruct>
struct TArg<TStruct*, std::enable_if_t<TIsKeptCallback<TStruct>::value>> {
  THeld<TStruct> Held;
  void Make(const TStepCall& aCall, const char* aName) { Held.reset(NewKeptCallback<TStruct>(aCall.Kept(aName))); }
  TStruct* Pass() { return WithReference(Held.get()); }
  void After(const TStepCall&, const char*) {}
};

// What a member answers, as the record keeps it.
template <class TResult>
QJsonValue AnswerOf(TResult aResult) {
  if constexpr (std::is_pointer_v<TResult>) {
    // A handler or filter the owner hands back: whether it gave one (its reference
    // goes back).
    if (aResult == nullptr) return false;
    if constexpr (requires { aResult->base.release; }) aResult->base.release(&aResult->base);
    return true;
  } else if constexpr (std::is_same_v<TResult, cef_size_t>) {
    return QJsonObject{{"width", aResult.width}, {"height", aResult.height}};
  } else {
    return static_cast<double>(aResult);
  }
}

template <class THandler, class TResult, class... TArgs, size_t... I>
void CallWith(const TStepCall& aCall, THandler* aHandler, TResult(CEF_CALLBACK* aMember)(THandler*, TArgs...),
              const QList<const char*>& aNames, std::index_sequence<I...>) {
  std::tuple<TArg<TArgs>...> arguments;
  (std::get<I>(arguments).Make(aCall, aNames.at(I)), ...);
  if constexpr (std::is_void_v<TResult>)
    aMember(aHandler, std::get<I>(arguments).Pass()...);
  else
    aCall.Record.Answer = AnswerOf(aMember(aHandler, std::get<I>(arguments).Pass()...));
  (std::get<I>(arguments).After(aCall, aNames.at(I)), ...);
}

// Calls aMember of aHandler with the step's arguments named by aNames (one per
// parameter after self); false when the handler lacks the member.
template <class THandler, class TResult, class... TArgs>
bool CallMember(const TStepCall& aCall, THandler* aHandler, TResult(CEF_CALLBACK* aMember)(THandler*, TArgs...),
                const char* aStructure, const char* aMemberName, const QList<const char*>& aNames) {
  if (aHandler == nullptr || aMember == nullptr) return false;
  if (aNames.size() != qsizetype(sizeof...(TArgs))) {
    qCWarning(lcRuntimeChromium) << "the receiver names the wrong parameters of" << aMemberName;
    return false;
  }
  engine::NoteCallbackFired(aStructure, aMemberName);
  CallWith(aCall, aHandler, aMember, aNames, std::index_sequence_for<TArgs...>{});
  return true;
}

// One step member: its "family.member" and how it is delivered.
struct TStepMember {
  const char* Name;
  bool (*Deliver)(const TStepCall& aCall, const QList<const char*>& aNames);
  QList<const char*> Names;
};

// The member of a handler the client hands out through Getter, called generically.
template <auto Getter, auto Member>
bool DeliverFromClient(const TStepCall& aCall, const QList<const char*>& aNames, const char* aGetterName,
                       const char* aStructure, const char* aMemberName) {
  TAdopted handler(Ask(aCall.Client, Getter, aGetterName));
  if (handler.get() == nullptr) return false;
  return CallMember(aCall, handler.get(), handler.get()->*Member, aStructure, aMemberName, aNames);
}

// Delivers the current step to a member of the handler the client hands out.
#define QUILL_DELIVER(getter, structure, member)                                                             \
  DeliverFromClient<&cef_client_t::getter, &structure::member>(aCall, aNames, #getter, #structure, #member)

// A table row: the family's name, the client's getter, the handler's structure and
// the member, then the member's parameter names after self as our header spells them.
#define QUILL_STEP_MEMBER(family, getter, structure, member, ...)                                            \
  TStepMember {                                                                                              \
    family "." #member,                                                                                      \
        [](const TStepCall& aCall, const QList<const char*>& aNames) {                                       \
          return QUILL_DELIVER(getter, structure, member);                                                   \
        },                                                                                                   \
    { __VA_ARGS__ }                                                                                          \
  }

// The resource-request handler the owner gives for the step's "request", asked as the
// runtime asks it (the client, its request handler, then the handler for this
// request); the caller releases it.
[[nodiscard]] cef_resource_request_handler_t* AskResourceRequestHandler(const TStepCall& aCall);

// The step members of each family group (each in its own file).
[[nodiscard]] QList<TStepMember> LoadDisplayMembers();
[[nodiscard]] QList<TStepMember> LifeSpanMembers();
[[nodiscard]] QList<TStepMember> RequestMembers();
[[nodiscard]] QList<TStepMember> InputMembers();
[[nodiscard]] QList<TStepMember> DialogMembers();
[[nodiscard]] QList<TStepMember> PageMembers();
[[nodiscard]] QList<TStepMember> ResourceMembers();

}  // namespace cef
