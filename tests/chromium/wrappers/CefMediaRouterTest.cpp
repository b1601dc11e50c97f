// The media router's wrappers: what a route message passes, the route-creation
// callback's single delivery, and the global router without a runtime router.
#include <gtest/gtest.h>

#include "chromium/wrappers/CefComponentFixture.h"
#include "chromium/wrappers/CefHandlerStructures.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFMediaRouteCreateCallback.h"
#include "chromium/wrappers/uCEFMediaRouter.h"
#include "chromium/wrappers/uCEFStrings.h"

namespace {

// A runtime route of ours: what send_route_message was handed.
class TRuntimeRoute : public TCefBaseRefCountedOwn {
 public:
  // These are static because the function put into the structure is a lambda without captures and
  // has no object to write to. Pointer and Size start at 1 and 99, so null and 0 can only come
  // from a call.
  static inline QByteArray Bytes;
  static inline const void* Pointer = reinterpret_cast<const void*>(1);
  static inline std::size_t Size = 99;
  TRuntimeRoute() : TCefBaseRefCountedOwn(sizeof(cef_media_route_t)) {
    Data<cef_media_route_t>()->send_route_message = [](cef_media_route_t*, const void* aMessage, size_t aSize) {
      Pointer = aMessage;
      Size = aSize;
      // The bytes are copied during the call, so the test does not depend on how long the sender
      // keeps its buffer.
      Bytes = aMessage != nullptr ? QByteArray(static_cast<const char*>(aMessage), qsizetype(aSize)) : QByteArray();
    };
  }
};

class CefMediaRouter : public TCefComponentFixture {};

TEST_F(CefMediaRouter, ARouteMessageGoesAsUtf8BytesAndAnEmptyOneAsNothing) {
  const auto own = MakeCounted<TRuntimeRoute>();
  const TRefPtr<ICefMediaRoute> route = TCefMediaRouteRef::UnWrap(own->Wrap());
  const QString text = QStringLiteral("Grüße, ☃");
  route->SendRouteMessage(text);
  // The text has 8 UTF-16 units but 12 bytes in UTF-8: the two umlaut-like letters take 2 each and
  // the snowman 3. The size passed must therefore count bytes, not characters.
  EXPECT_EQ(TRuntimeRoute::Size, std::size_t(text.toUtf8().size()));
  EXPECT_GT(TRuntimeRoute::Size, std::size_t(text.size()));
  EXPECT_EQ(QString::fromUtf8(TRuntimeRoute::Bytes), text);
  route->SendRouteMessage(QString());
  EXPECT_EQ(TRuntimeRoute::Pointer, nullptr);
  EXPECT_EQ(TRuntimeRoute::Size, 0U);
}

TEST_F(CefMediaRouter, ARouteCreationCallbackCalledTwiceTellsTheComponentOnce) {
  const TRefPtr<ICefMediaRouteCreateCallback> callback = MakeCounted<TCefCustomMediaRouteCreateCallback>(FCell);
  auto* s = StructureOf<cef_media_route_create_callback_t>(callback);
  const QString error = QStringLiteral("no sink");
  const cef_string_t view = TextToCefString(error);
  s->on_media_route_create_finished(s, 2, &view, nullptr);
  // This repeats the call above on the same structure; the component must still have heard only
  // one.
  s->on_media_route_create_finished(s, 2, &view, nullptr);
  EXPECT_EQ(FComponent.CountOf(QStringLiteral("DoMediaRouteCreateFinished")), 1);
  EXPECT_EQ(FComponent.Calls().back().Arguments.value(1), error);
  Release(s);
}

struct TGlobalCall {
  // The starting value is not null and is never read through. Finding null afterwards proves that
  // Get ran and was handed no callback.
  static inline cef_completion_callback_t* Callback = reinterpret_cast<cef_completion_callback_t*>(1);
  static cef_media_router_t* Get(cef_completion_callback_t* aCallback) {
    Callback = aCallback;
    return nullptr;
  }
};

TEST_F(CefMediaRouter, TheGlobalRouterIsAskedWithoutACallbackAndIsNullWhenTheRuntimeHasNone) {
  // The export table is shared by the whole process, so the real entry is kept and put back at the
  // end. The checks in between are EXPECTs, which do not return early and so cannot skip that
  // step.
  const auto global = GCefExports.cef_media_router_get_global;
  GCefExports.cef_media_router_get_global = &TGlobalCall::Get;
  EXPECT_FALSE(TCefMediaRouterRef::Global());
  EXPECT_EQ(TGlobalCall::Callback, nullptr);
  GCefExports.cef_media_router_get_global = global;
}

}  // namespace
