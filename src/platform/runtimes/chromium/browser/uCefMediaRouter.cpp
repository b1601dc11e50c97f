// The media router as a recording fake: sinks come from the scenario's "media" steps,
// sources from the URNs the program asks for, routes from create_route; the program's
// observers hear of sinks, routes, their states and messages on the UI thread. Every
// call into a media structure is recorded.
#include "platform/runtimes/chromium/browser/uCefMediaRouter.h"

#include <QJsonArray>
#include <QList>
#include <map>
#include <memory>
#include <mutex>

#include "platform/runtimes/chromium/browser/uCefCallRecord.h"
#include "platform/runtimes/chromium/browser/uCefRecorder.h"
#include "platform/runtimes/chromium/capi/cef_media.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/library/uGiveBack.h"
#include "platform/runtimes/chromium/process/uCefRuntime.h"
#include "platform/runtimes/chromium/process/uCefThreads.h"
#include "platform/runtimes/engine/uCallbackCoverage.h"

namespace cef {
namespace {

// Outside the lock a sink is known by its position in the list, counted from 1, so a structure
// made earlier answers for whatever sink holds that position now.
struct TSink {
  QString Id, Name, Description, Model, Address;
  int Icon = 0;
  int Port = 0;
  bool Cast = true;  // else a DIAL sink
};

// Source is a position in the sources counted from 1, but Sink is the sink's Id, so a route still
// finds its sink after the list is replaced in another order.
struct TRoute {
  QString Id;
  int Source = 0;
  QString Sink;
};

using TObserver = std::shared_ptr<cef_media_observer_t>;

// What every router structure shares: the runtime has one media router.
struct TMedia {
  // The mutex is not recursive: SourceUrn, SinkAt, SinkIndex, RouteNumbered and Observers take it
  // themselves and must not be called while it is held.
  std::mutex Lock;  // guards every member below
  QList<TSink> Sinks;
  // The list only grows, and ForgetMedia leaves it alone, so a source structure's index keeps
  // naming the same URN.
  QList<QString> Sources;  // URNs by index - 1
  QList<TRoute> Routes;
  std::map<int, TObserver> Observers;  // by registration
  // Not reset by ForgetMedia: a registration released after it must not find a newer observer
  // under its own number.
  int LastRegistration = 0;
  int LastRoute = 0;
};

TMedia& Media() {
  static TMedia gMedia;
  return gMedia;
}

// An index of 0 or past the end gives an empty URN, which is neither Cast nor DIAL and so fits no
// sink.
QString SourceUrn(int aSource) {
  TMedia& media = Media();
  const std::lock_guard lock(media.Lock);
  return aSource > 0 && aSource <= media.Sources.size() ? media.Sources.at(aSource - 1) : QString();
}

bool IsCastUrn(const QString& aUrn) { return aUrn.startsWith(QLatin1String("cast:")); }
bool IsDialUrn(const QString& aUrn) { return aUrn.startsWith(QLatin1String("dial:")); }

// The shared pointers are copied under the lock and called without it: an observer may call back
// into the router, and one unregistered meanwhile lives until the copy goes.
std::vector<TObserver> Observers() {
  TMedia& media = Media();
  const std::lock_guard lock(media.Lock);
  std::vector<TObserver> observers;
  for (const auto& [registration, observer] : media.Observers) observers.push_back(observer);
  return observers;
}

// Calls each observer's member on the UI thread.
void TellObservers(std::function<void(cef_media_observer_t*)> aCall) {
  // The observers are gathered when the task runs, not when it is posted, so one registered in
  // between hears the call and one already gone does not.
  if (!PostToThread(TID_UI, [call = std::move(aCall)] {
        for (const TObserver& observer : Observers()) call(observer.get());
      }))
    qCWarning(lcRuntimeChromium) << "a media observer call is dropped: the runtime stops";
}

void Record(const char* aObject, int aId, const char* aMember, int aIndex, const QList<TArgument>& aArguments) {
  RecordCall(QJsonObject{{"object", aObject},
                         {"id", aId},
                         {"member", aMember},
                         {"index", aIndex},
                         {"arguments", ArgumentsJson(aArguments)}});
}

// Defined below the InstallMembers specialisations, since C++ wants an explicit specialisation
// declared before the first use that would instantiate it; the code in between needs just these
// declarations.
cef_media_source_t* NewSource(int aSource);
cef_media_sink_t* NewSink(int aSink);
cef_media_route_t* NewRoute(int aRoute);

// A structure of the router's family: an index into the shared state (sources and
// sinks by position, routes and registrations by number).
template <class TStruct, TLedgerType Type>
struct TMediaObject : TRefCounted<TMediaObject<TStruct, Type>, Type> {
  TStruct FStruct{};
  std::atomic<int> FRefs{1};
  const int FIndex;

  explicit TMediaObject(int aIndex) : FIndex(aIndex) {}
  void InstallMembers();
  // The cast holds only while FStruct lies at the very start of the object, so no member may be
  // placed before it.
  static int IndexOf(TStruct* aSelf) { return reinterpret_cast<TMediaObject*>(aSelf)->FIndex; }
};

using TSourceObject = TMediaObject<cef_media_source_t, TLedgerType::MediaSource>;
using TSinkObject = TMediaObject<cef_media_sink_t, TLedgerType::MediaSink>;
using TRouteObject = TMediaObject<cef_media_route_t, TLedgerType::MediaRoute>;
using TRouterObject = TMediaObject<cef_media_router_t, TLedgerType::MediaRouter>;

// A registration ends its observer's observation when its last reference goes.
struct TRegistrationObject : TRefCounted<TRegistrationObject, TLedgerType::Registration> {
  cef_registration_t FStruct{};
  std::atomic<int> FRefs{1};
  const int FId;

  explicit TRegistrationObject(int aId) : FId(aId) {}
  TRegistrationObject(const TRegistrationObject&) = delete;
  TRegistrationObject& operator=(const TRegistrationObject&) = delete;
  ~TRegistrationObject() {
    // Declared outside the locked block so that the observer's reference is dropped after the lock
    // is freed: its release can run the program's code, which may call the router again.
    TObserver observer;
    {
      TMedia& media = Media();
      const std::lock_guard lock(media.Lock);
      const auto found = media.Observers.find(FId);
      // ForgetMedia may have taken the observer already; then nothing is left to end.
      if (found == media.Observers.end()) return;
      observer = std::move(found->second);
      media.Observers.erase(found);
    }
  }
  void InstallMembers() {}
};

// A sink's record and the route's, read under the lock.
std::optional<TRoute> RouteNumbered(int aRoute) {
  TMedia& media = Media();
  const std::lock_guard lock(media.Lock);
  // Matched by Id and not by position, because terminated routes leave the list and the later ones
  // move up.
  for (const TRoute& route : media.Routes)
    if (route.Id == QStringLiteral("route-%1").arg(aRoute)) return route;
  return std::nullopt;
}

// Skips the six characters of "route-": "route-12" gives 12. A text with no number there gives 0,
// which no route has, as numbering starts at 1.
int RouteNumber(const QString& aId) { return aId.mid(6).toInt(); }

void TellRoutes() {
  TellObservers([](cef_media_observer_t* aObserver) {
    if (aObserver->on_routes == nullptr) return;
    QList<TRoute> routes;
    {
      TMedia& media = Media();
      const std::lock_guard lock(media.Lock);
      // Copied so that the structures are made and the observer is called without the lock.
      routes = media.Routes;
    }
    // Each observer gets structures of its own, because the callee takes over a reference to every
    // one it is handed.
    std::vector<cef_media_route_t*> structs;
    for (const TRoute& route : routes) structs.push_back(NewRoute(RouteNumber(route.Id)));
    engine::NoteCallbackFired("cef_media_observer_t", "on_routes");
    aObserver->on_routes(aObserver, structs.size(), structs.data());
  });
}

// The route need not be in the list any more: for a terminated one the structure is still made
// from the number, and its get_id still answers.
void TellState(int aRoute, cef_media_route_connection_state_t aState) {
  TellObservers([aRoute, aState](cef_media_observer_t* aObserver) {
    if (aObserver->on_route_state_changed == nullptr) return;
    engine::NoteCallbackFired("cef_media_observer_t", "on_route_state_changed");
    aObserver->on_route_state_changed(aObserver, NewRoute(aRoute), aState);
  });
}

void TellSinks() {
  TellObservers([](cef_media_observer_t* aObserver) {
    if (aObserver->on_sinks == nullptr) return;
    // Only the count is needed: three sinks become structures for positions 1, 2 and 3. If the
    // list shrinks later, a structure past its end gives empty answers.
    qsizetype count = 0;
    {
      TMedia& media = Media();
      const std::lock_guard lock(media.Lock);
      count = media.Sinks.size();
    }
    std::vector<cef_media_sink_t*> structs;
    for (qsizetype i = 0; i < count; ++i) structs.push_back(NewSink(int(i) + 1));
    engine::NoteCallbackFired("cef_media_observer_t", "on_sinks");
    aObserver->on_sinks(aObserver, structs.size(), structs.data());
  });
}

// Gives a copy, so the caller can read it without the lock. With two sinks, 1 and 2 are found
// while 0 and 3 give nothing.
std::optional<TSink> SinkAt(int aSink) {
  TMedia& media = Media();
  const std::lock_guard lock(media.Lock);
  return aSink > 0 && aSink <= media.Sinks.size() ? std::optional(media.Sinks.at(aSink - 1)) : std::nullopt;
}

// The counterpart of SinkAt: the position counted from 1, or 0 when no sink has the Id. Of sinks
// sharing an Id the first is found.
int SinkIndex(const QString& aId) {
  TMedia& media = Media();
  const std::lock_guard lock(media.Lock);
  for (qsizetype i = 0; i < media.Sinks.size(); ++i)
    if (media.Sinks.at(i).Id == aId) return int(i) + 1;
  return 0;
}

bool Compatible(const TSink& aSink, const QString& aUrn) { return aSink.Cast ? IsCastUrn(aUrn) : IsDialUrn(aUrn); }

struct TSourcePolicy {
  static TAnswer Called(cef_media_source_t* aSelf, const char* aMember, int aIndex, QList<TArgument>& aArguments) {
    const int index = TSourceObject::IndexOf(aSelf);
    Record("cef_media_source_t", index, aMember, aIndex, aArguments);
    const QString urn = SourceUrn(index), member = QLatin1String(aMember);
    if (member == QLatin1String("get_id")) return {urn};
    if (member == QLatin1String("is_cast_source")) return {IsCastUrn(urn) ? 1 : 0};
    // What remains is is_dial_source; a member added to InstallMembers without a branch of its own
    // would be answered as this one.
    return {IsDialUrn(urn) ? 1 : 0};
  }
};

struct TSinkPolicy {
  static TAnswer Called(cef_media_sink_t* aSelf, const char* aMember, int aIndex, QList<TArgument>& aArguments) {
    const int index = TSinkObject::IndexOf(aSelf);
    Record("cef_media_sink_t", index, aMember, aIndex, aArguments);
    const std::optional<TSink> sink = SinkAt(index);
    // The list may have been replaced by a shorter one since the structure was made. A
    // get_device_info call ends here too, and its callback is then never called.
    if (!sink) return {};
    const QString member = QLatin1String(aMember);
    if (member == QLatin1String("get_id")) return {sink->Id};
    if (member == QLatin1String("get_name")) return {sink->Name};
    if (member == QLatin1String("get_description")) return {sink->Description};
    if (member == QLatin1String("get_icon_type")) return {sink->Icon};
    if (member == QLatin1String("is_cast_sink")) return {sink->Cast ? 1 : 0};
    if (member == QLatin1String("is_dial_sink")) return {sink->Cast ? 0 : 1};
    if (member == QLatin1String("is_compatible_with")) {
      // A null source is answered as not compatible, without reading an index from it.
      auto* source = reinterpret_cast<cef_media_source_t*>(aArguments[0].Counted);
      return {source != nullptr && Compatible(*sink, SourceUrn(TSourceObject::IndexOf(source))) ? 1 : 0};
    }
    // get_device_info: the scenario's address and model, later.
    auto callback = SharedReference(reinterpret_cast<cef_media_sink_device_info_callback_t*>(aArguments[0].Keep()));
    // The task holds its own copy of the sink, so the callback hears the sink as it was at the
    // call, even if the list is replaced before the task runs.
    if (!PostToThread(TID_UI, [callback, sink = *sink] {
          if (callback == nullptr || callback->on_media_sink_device_info == nullptr) return;
          cef_media_sink_device_info_t info{ViewOf(sink.Address), sink.Port, ViewOf(sink.Model)};
          engine::NoteCallbackFired("cef_media_sink_device_info_callback_t", "on_media_sink_device_info");
          callback->on_media_sink_device_info(callback.get(), &info);
        }))
      qCWarning(lcRuntimeChromium) << "a device-information callback is dropped: the runtime stops";
    return {};
  }
};

struct TRoutePolicy {
  static TAnswer Called(cef_media_route_t* aSelf, const char* aMember, int aIndex, QList<TArgument>& aArguments) {
    const int number = TRouteObject::IndexOf(aSelf);
    Record("cef_media_route_t", number, aMember, aIndex, aArguments);
    const std::optional<TRoute> route = RouteNumbered(number);
    const QString member = QLatin1String(aMember);
    // Answered before the route is looked up, so that an observer told of a termination can still
    // ask which route ended.
    if (member == QLatin1String("get_id")) return {QStringLiteral("route-%1").arg(number)};
    if (!route) return {};
    if (member == QLatin1String("get_source")) return {{}, &NewSource(route->Source)->base};
    if (member == QLatin1String("get_sink")) {
      const int sink = SinkIndex(route->Sink);
      // Null when the current sink list no longer has the route's sink.
      return {{}, sink != 0 ? &NewSink(sink)->base : nullptr};
    }
    // A route that has left the list returned above, so terminating it again tells the observers
    // nothing.
    if (member == QLatin1String("terminate")) {
      {
        TMedia& media = Media();
        const std::lock_guard lock(media.Lock);
        media.Routes.removeIf([&](const TRoute& aRoute) { return aRoute.Id == route->Id; });
      }
      // Posted in this order, so observers hear that the route ended before they get the list
      // without it.
      TellState(number, CEF_MRCS_TERMINATED);
      TellRoutes();
    }
    // send_route_message: recorded (its bytes are not kept); the scenario answers with
    // "media" steps of on_route_message_received.
    return {};
  }
};

struct TRouterPolicy {
  static TAnswer Called(cef_media_router_t*, const char* aMember, int aIndex, QList<TArgument>& aArguments) {
    Record("cef_media_router_t", 0, aMember, aIndex, aArguments);
    const QString member = QLatin1String(aMember);
    if (member == QLatin1String("add_observer")) {
      TObserver observer = SharedReference(reinterpret_cast<cef_media_observer_t*>(aArguments[0].Keep()));
      // Without an observer there is no registration, and the program gets null.
      if (observer == nullptr) return {};
      TMedia& media = Media();
      const std::lock_guard lock(media.Lock);
      const int id = ++media.LastRegistration;
      media.Observers.emplace(id, std::move(observer));
      // The program has to hold on to the registration: releasing its last reference removes the
      // observer from the map again.
      return {{}, &TRegistrationObject::Create(id)->base};
    }
    if (member == QLatin1String("get_source")) {
      const QString urn = aArguments.at(0).Json.toString();
      // Only "cast:" and "dial:" URNs make a source; for anything else the program gets null.
      if (!IsCastUrn(urn) && !IsDialUrn(urn)) return {};
      TMedia& media = Media();
      int index = 0;
      {
        const std::lock_guard lock(media.Lock);
        // indexOf gives -1 for an unknown URN, so adding 1 makes 0 mean "new" and the first entry
        // 1. A URN asked for twice keeps its index and gets a second structure over it.
        index = int(media.Sources.indexOf(urn)) + 1;
        if (index == 0) {
          media.Sources.append(urn);
          index = int(media.Sources.size());
        }
      }
      return {{}, &NewSource(index)->base};
    }
    // The answer goes to all registered observers, since the call does not say which one asks.
    if (member == QLatin1String("notify_current_sinks")) TellSinks();
    if (member == QLatin1String("notify_current_routes")) TellRoutes();
    if (member == QLatin1String("create_route")) CreateRoute(aArguments);
    return {};
  }

  // Makes a route only when the sink exists and fits the source, but posts the callback's answer
  // either way. A "dial:" source on a Cast sink makes no route, and the callback gets 0, the error
  // text and a null route.
  static void CreateRoute(QList<TArgument>& aArguments) {
    auto* source = reinterpret_cast<cef_media_source_t*>(aArguments[0].Counted);
    auto* sink = reinterpret_cast<cef_media_sink_t*>(aArguments[1].Counted);
    auto callback = SharedReference(reinterpret_cast<cef_media_route_create_callback_t*>(aArguments[2].Keep()));
    const int sourceIndex = source != nullptr ? TSourceObject::IndexOf(source) : 0;
    const std::optional<TSink> target = sink != nullptr ? SinkAt(TSinkObject::IndexOf(sink)) : std::nullopt;
    // Stays 0 when no route is made; the callback's result, error and route are all derived from
    // it.
    int number = 0;
    // Checked before the lock is taken, because SourceUrn locks the same mutex.
    if (target && Compatible(*target, SourceUrn(sourceIndex))) {
      TMedia& media = Media();
      const std::lock_guard lock(media.Lock);
      number = ++media.LastRoute;
      media.Routes.append({QStringLiteral("route-%1").arg(number), sourceIndex, target->Id});
    }
    // Posted ahead of the observers' calls, so on the UI thread the caller's callback is queued
    // first, then the connected state, then the new list.
    if (!PostToThread(TID_UI, [callback, number] {
          if (callback == nullptr || callback->on_media_route_create_finished == nullptr) return;
          const QString error = number == 0 ? QStringLiteral("the sink cannot show the source") : QString();
          const cef_string_t view = ViewOf(error);
          engine::NoteCallbackFired("cef_media_route_create_callback_t", "on_media_route_create_finished");
          callback->on_media_route_create_finished(callback.get(), number != 0 ? 1 : 0, &view,
                                                   number != 0 ? NewRoute(number) : nullptr);
        }))
      qCWarning(lcRuntimeChromium) << "a route callback is dropped: the runtime stops";
    if (number != 0) {
      TellState(number, CEF_MRCS_CONNECTED);
      TellRoutes();
    }
  }
};

#define QUILL_MEDIA(aPolicy, aStruct, aMember) QUILL_CEF_RECORDED(aPolicy, aStruct, FStruct, aMember)

template <>
void TSourceObject::InstallMembers() {
  QUILL_MEDIA(TSourcePolicy, cef_media_source_t, get_id);
  QUILL_MEDIA(TSourcePolicy, cef_media_source_t, is_cast_source);
  QUILL_MEDIA(TSourcePolicy, cef_media_source_t, is_dial_source);
}

template <>
void TSinkObject::InstallMembers() {
  QUILL_MEDIA(TSinkPolicy, cef_media_sink_t, get_id), QUILL_MEDIA(TSinkPolicy, cef_media_sink_t, get_name);
  QUILL_MEDIA(TSinkPolicy, cef_media_sink_t, get_description);
  QUILL_MEDIA(TSinkPolicy, cef_media_sink_t, get_icon_type);
  QUILL_MEDIA(TSinkPolicy, cef_media_sink_t, get_device_info);
  QUILL_MEDIA(TSinkPolicy, cef_media_sink_t, is_cast_sink), QUILL_MEDIA(TSinkPolicy, cef_media_sink_t, is_dial_sink);
  QUILL_MEDIA(TSinkPolicy, cef_media_sink_t, is_compatible_with);
}

template <>
void TRouteObject::InstallMembers() {
  QUILL_MEDIA(TRoutePolicy, cef_media_route_t, get_id), QUILL_MEDIA(TRoutePolicy, cef_media_route_t, get_source);
  QUILL_MEDIA(TRoutePolicy, cef_media_route_t, get_sink);
  QUILL_MEDIA(TRoutePolicy, cef_media_route_t, send_route_message);
  QUILL_MEDIA(TRoutePolicy, cef_media_route_t, terminate);
}

template <>
void TRouterObject::InstallMembers() {
  QUILL_MEDIA(TRouterPolicy, cef_media_router_t, add_observer);
  QUILL_MEDIA(TRouterPolicy, cef_media_router_t, get_source);
  QUILL_MEDIA(TRouterPolicy, cef_media_router_t, notify_current_sinks);
  QUILL_MEDIA(TRouterPolicy, cef_media_router_t, create_route);
  QUILL_MEDIA(TRouterPolicy, cef_media_router_t, notify_current_routes);
}

#undef QUILL_MEDIA

cef_media_source_t* NewSource(int aSource) { return TSourceObject::Create(aSource); }
cef_media_sink_t* NewSink(int aSink) { return TSinkObject::Create(aSink); }
cef_media_route_t* NewRoute(int aRoute) { return TRouteObject::Create(aRoute); }

TSink SinkOf(const QJsonObject& aSink) {
  const auto text = [&](const char* aName) { return aSink.value(QLatin1String(aName)).toString(); };
  // The values follow the order of TSink's members. A missing text is empty and a missing number
  // 0; every kind but "dial", a missing one included, makes a Cast sink.
  return {text("id"),       text("name"), text("description"), text("model"), text("ip"),
          aSink.value(QLatin1String("icon_type")).toInt(), aSink.value(QLatin1String("port")).toInt(),
          text("kind") != QLatin1String("dial")};
}

}  // namespace

bool DeliverMediaStep(const engine::TScenarioStep& aStep) {
  const QString member = aStep.Member;
  if (member == QLatin1String("on_sinks")) {
    QList<TSink> sinks;
    for (const QJsonValue& sink : aStep.Arguments.value(QLatin1String("sinks")).toArray())
      sinks.append(SinkOf(sink.toObject()));
    {
      TMedia& media = Media();
      const std::lock_guard lock(media.Lock);
      // The whole list is replaced, not merged: a structure the program holds for position 2 now
      // answers for the new second sink.
      media.Sinks = sinks;
    }
    TellSinks();
    return true;
  }
  if (member == QLatin1String("on_routes")) {
    TellRoutes();
    return true;
  }
  // The remaining members concern one route. A step without "route" gives number 0, which is never
  // in the list, so it is refused below.
  const int route = RouteNumber(aStep.Arguments.value(QLatin1String("route")).toString());
  if (!RouteNumbered(route)) return false;
  if (member == QLatin1String("on_route_state_changed")) {
    // The state is passed on but not stored, and the route stays in the list even when the state
    // says it ended; only terminate removes it.
    const int state = aStep.Arguments.value(QLatin1String("state")).toInt();
    TellState(route, static_cast<cef_media_route_connection_state_t>(state));
    return true;
  }
  if (member != QLatin1String("on_route_message_received")) return false;
  // The task owns these bytes for the length of the call. The size told is in UTF-8 bytes, not
  // characters: "é" counts as 2.
  const QByteArray message = aStep.Arguments.value(QLatin1String("message")).toString().toUtf8();
  TellObservers([route, message](cef_media_observer_t* aObserver) {
    if (aObserver->on_route_message_received == nullptr) return;
    engine::NoteCallbackFired("cef_media_observer_t", "on_route_message_received");
    aObserver->on_route_message_received(aObserver, NewRoute(route), message.constData(), size_t(message.size()));
  });
  return true;
}

void ForgetMedia() {
  // Declared before the lock and therefore destroyed after it is freed: letting an observer go can
  // release a registration, whose destructor takes the same mutex.
  std::map<int, TObserver> observers;
  TMedia& media = Media();
  const std::lock_guard lock(media.Lock);
  media.Sinks.clear();
  media.Routes.clear();
  // Lets the next run's first route be "route-1" again.
  media.LastRoute = 0;
  observers.swap(media.Observers);
}

}  // namespace cef

CEF_EXPORT cef_media_router_t* cef_media_router_get_global(cef_completion_callback_t* callback) {
  if (!cef::RuntimeRunning()) {
    // The caller handed over a reference to the callback, which has to be given back on this path
    // too.
    cef::GiveBack(callback);
    return nullptr;
  }
  auto held = cef::SharedReference(callback);
  // The completion is posted and not called here, so that it arrives on the UI thread whichever
  // thread asks for the router.
  if (!cef::PostToThread(TID_UI, [held] {
        if (held == nullptr || held->on_complete == nullptr) return;
        engine::NoteCallbackFired("cef_completion_callback_t", "on_complete");
        held->on_complete(held.get());
      }))
    qCWarning(lcRuntimeChromium) << "the media router's completion is dropped: the runtime stops";
  // Each call makes a new structure, but all of them work on the one state in Media(); the index 0
  // is not used to look anything up.
  return cef::TRouterObject::Create(0);
}
