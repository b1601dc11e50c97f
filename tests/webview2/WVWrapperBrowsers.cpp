/*
 * Gives wrapper tests control over the offered interface versions, filters the runtime's call log
 * by object and member, and makes a composition controller by waiting for its asynchronous
 * completion.
 */
#include "webview2/WVWrapperBrowsers.h"

namespace webview2test {

void WVWrapperBrowsers::OfferVersions(webview2::TVersionedKind aKind, int aHighest, int aMissing) {
  // A failed assertion leaves this function only; the calling test runs on.
  ASSERT_EQ(Runtime().offerVersions(static_cast<std::int32_t>(aKind), aHighest, aMissing), com::S_OK);
}

QStringList WVWrapperBrowsers::Calls(const QString& aObject) const {
  QStringList members;
  for (const auto& entry : CallLog()) {
    const QJsonObject call = entry.toObject();
    if (call.value(u"object").toString() == aObject) members << call.value(u"member").toString();
  }
  return members;
}

QJsonObject WVWrapperBrowsers::LastArguments(const QString& aObject, const QString& aMember) const {
  QJsonObject arguments;
  for (const auto& entry : CallLog()) {
    const QJsonObject call = entry.toObject();
    // The log runs oldest first, so each match overwrites the one before and the last call wins.
    if (call.value(u"object").toString() == aObject && call.value(u"member").toString() == aMember)
      arguments = call.value(u"arguments").toObject();
  }
  return arguments;
}

com::TComPtr<ICoreWebView2CompositionController> WVWrapperBrowsers::CompositionController() {
  com::TComPtr<ICoreWebView2CompositionController> made;
  const auto environment = As<ICoreWebView2Environment3>(Environment());
  if (!environment) return made;
  auto handler = com::MakeComObject<TCompositionControllerCompleted>(
      [&](HRESULT aResult, ICoreWebView2CompositionController* aMade) {
        EXPECT_EQ(aResult, com::S_OK);
        // Retain adds a reference of its own, so the controller outlives the callback.
        made = com::TComPtr<ICoreWebView2CompositionController>::Retain(aMade);
        return com::S_OK;
      });
  EXPECT_EQ(environment->CreateCoreWebView2CompositionController(Parent(), handler.Get()), com::S_OK);
  // The completion arrives through the message loop, which has to be pumped before made can be
  // returned.
  EXPECT_TRUE(win::RunUntil([&] { return handler->Calls() > 0; }, kPumpMs));
  return made;
}

}  // namespace webview2test
