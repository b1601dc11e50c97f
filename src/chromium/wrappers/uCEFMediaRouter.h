/*
 * Declares the media types in pairs: an abstract interface that the rest of the program holds
 * through TRefPtr, and a Ref class that implements it over one C structure of the runtime. Calls
 * start at the router, which gives sources and registrations directly, while sinks and new routes
 * come by way of an observer or a callback. A source and a sink go back into CreateRoute, and a
 * finished route leads back to both. A new operation has to be added to the interface, to the Ref
 * class and to its implementation together.
 */
#pragma once
// The runtime's media router with its sources (what to cast), sinks (the devices)
// and routes (a cast from a source to a sink), and the registration that keeps an
// observer registered.
#include <QString>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "platform/runtimes/chromium/capi/cef_media.h"

// A forward declaration is enough, as this header names the type only inside a TRefPtr reference;
// it also spares the two headers from including each other.
class ICefMediaRouteCreateCallback;

// Held only to keep a registration alive: releasing it ends the observation.
class ICefRegistration : public virtual ICefBaseRefCounted {
 protected:
  // Protected, so that a holder cannot delete the object through the interface; its life ends
  // through the reference count. The other interfaces here do the same.
  ~ICefRegistration() = default;
};

// What is to be shown on a device. A source comes from the router's GetSource or from an existing
// route, and it is what a sink is tested against in IsCompatibleWith.
class ICefMediaSource : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual QString GetId() = 0;
  [[nodiscard]] virtual bool IsCastSource() = 0;
  [[nodiscard]] virtual bool IsDialSource() = 0;

 protected:
  ~ICefMediaSource() = default;
};

// A device that can receive a route. Its texts, icon and kind are answered at once, while the
// device information is delivered through a callback.
class ICefMediaSink : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual QString GetId() = 0;
  [[nodiscard]] virtual QString GetName() = 0;
  [[nodiscard]] virtual QString GetDescription() = 0;
  [[nodiscard]] virtual cef_media_sink_icon_type_t GetIconType() = 0;
  // aCallback: the program's device-information callback.
  virtual void GetDeviceInfo(const TRefPtr<ICefBaseRefCounted>& aCallback) = 0;
  [[nodiscard]] virtual bool IsCastSink() = 0;
  [[nodiscard]] virtual bool IsDialSink() = 0;
  [[nodiscard]] virtual bool IsCompatibleWith(const TRefPtr<ICefMediaSource>& aSource) = 0;

 protected:
  ~ICefMediaSink() = default;
};

// A running connection. Its source and sink can be asked for again, so a holder of the route need
// not keep them.
class ICefMediaRoute : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual QString GetId() = 0;
  [[nodiscard]] virtual TRefPtr<ICefMediaSource> GetSource() = 0;
  [[nodiscard]] virtual TRefPtr<ICefMediaSink> GetSink() = 0;
  // The text as UTF-8 bytes; an empty text passes none.
  virtual void SendRouteMessage(const QString& aMessage) = 0;
  // Ends the connection itself, which is different from merely releasing the wrapper.
  virtual void Terminate() = 0;

 protected:
  ~ICefMediaRoute() = default;
};

// The entry point to the other types. The Notify methods return nothing: what they ask for reaches
// the observers added with AddObserver, so an observer has to be registered first.
class ICefMediaRouter : public virtual ICefBaseRefCounted {
 public:
  // aObserver: the program's media observer.
  [[nodiscard]] virtual TRefPtr<ICefRegistration> AddObserver(const TRefPtr<ICefBaseRefCounted>& aObserver) = 0;
  // Makes a source from its URN; GetSource without an argument on a route instead returns the one
  // in use there.
  [[nodiscard]] virtual TRefPtr<ICefMediaSource> GetSource(const QString& aUrn) = 0;
  virtual void NotifyCurrentSinks() = 0;
  virtual void CreateRoute(const TRefPtr<ICefMediaSource>& aSource, const TRefPtr<ICefMediaSink>& aSink,
                           const TRefPtr<ICefMediaRouteCreateCallback>& aCallback) = 0;
  virtual void NotifyCurrentRoutes() = 0;

 protected:
  ~ICefMediaRouter() = default;
};

// Has no S() like its neighbours, because nothing is ever called on a registration; it exists to
// hold the reference.
class TCefRegistrationRef : public TCefBaseRefCountedRef, public virtual ICefRegistration {
 public:
  explicit TCefRegistrationRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  // The argument is a void pointer, so the compiler cannot check that it is the right kind of
  // structure; the caller must match the class to the C function that supplied it.
  [[nodiscard]] static TRefPtr<ICefRegistration> UnWrap(void* aData);
};

class TCefMediaSourceRef : public TCefBaseRefCountedRef, public virtual ICefMediaSource {
 public:
  // Explicit, so that a raw pointer does not turn into a wrapper unnoticed; UnWrap is the usual
  // way to get one.
  explicit TCefMediaSourceRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  // The overrides do not repeat nodiscard, so the warning about an unused result applies to calls
  // through the interface.
  QString GetId() override;
  bool IsCastSource() override;
  bool IsDialSource() override;
  [[nodiscard]] static TRefPtr<ICefMediaSource> UnWrap(void* aData);

 private:
  // The held pointer as its C type. The methods use the result at once without a test, so the
  // wrapper must hold a structure.
  [[nodiscard]] cef_media_source_t* S() const { return Data<cef_media_source_t>(); }
};

class TCefMediaSinkRef : public TCefBaseRefCountedRef, public virtual ICefMediaSink {
 public:
  explicit TCefMediaSinkRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  QString GetId() override;
  QString GetName() override;
  QString GetDescription() override;
  cef_media_sink_icon_type_t GetIconType() override;
  void GetDeviceInfo(const TRefPtr<ICefBaseRefCounted>& aCallback) override;
  bool IsCastSink() override;
  bool IsDialSink() override;
  bool IsCompatibleWith(const TRefPtr<ICefMediaSource>& aSource) override;
  [[nodiscard]] static TRefPtr<ICefMediaSink> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_media_sink_t* S() const { return Data<cef_media_sink_t>(); }
};

class TCefMediaRouteRef : public TCefBaseRefCountedRef, public virtual ICefMediaRoute {
 public:
  explicit TCefMediaRouteRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  QString GetId() override;
  TRefPtr<ICefMediaSource> GetSource() override;
  TRefPtr<ICefMediaSink> GetSink() override;
  void SendRouteMessage(const QString& aMessage) override;
  void Terminate() override;
  [[nodiscard]] static TRefPtr<ICefMediaRoute> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_media_route_t* S() const { return Data<cef_media_route_t>(); }
};

class TCefMediaRouterRef : public TCefBaseRefCountedRef, public virtual ICefMediaRouter {
 public:
  explicit TCefMediaRouterRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  TRefPtr<ICefRegistration> AddObserver(const TRefPtr<ICefBaseRefCounted>& aObserver) override;
  TRefPtr<ICefMediaSource> GetSource(const QString& aUrn) override;
  void NotifyCurrentSinks() override;
  void CreateRoute(const TRefPtr<ICefMediaSource>& aSource, const TRefPtr<ICefMediaSink>& aSink,
                   const TRefPtr<ICefMediaRouteCreateCallback>& aCallback) override;
  void NotifyCurrentRoutes() override;
  [[nodiscard]] static TRefPtr<ICefMediaRouter> UnWrap(void* aData);
  // The runtime's global router, asked with no completion callback; null without one.
  [[nodiscard]] static TRefPtr<ICefMediaRouter> Global();

 private:
  [[nodiscard]] cef_media_router_t* S() const { return Data<cef_media_router_t>(); }
};
