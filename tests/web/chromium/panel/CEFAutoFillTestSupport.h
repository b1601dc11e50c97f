#pragma once
// What the saved-login tests of the Chromium tab and popup window share: the
// render process's report of a login form, a form submission, the fill scripts
// the scripted runtime ran, the page's frames, and the web database's logins.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QVariantList>

#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFPostData.h"
#include "chromium/wrappers/uCEFPostDataElement.h"
#include "chromium/wrappers/uCEFProcessMessage.h"
#include "chromium/wrappers/uCEFRequest.h"
#include "service/manager/uWebLoginCalls.h"
#include "storage/core/uMessageNumbers.h"
#include "storage/core/uWebDBThread.h"
#include "support/ReplyWindow.h"
#include "web/chromium/render/uLoginFormCheck.h"
#include "web/chromium/uHTTPCEFPanelAutoFill.h"

// The report's arguments for the "user"/"pass" form, aFocused on the user-name
// field, the page's base address aBaseURL.
inline QVariantList LoginFormArguments(bool aFocused, const QString& aBaseURL) {
  QVariantList Arguments(lfaCount);
  Arguments[lfaUserName] = QStringLiteral("user");
  Arguments[lfaPassword] = QStringLiteral("pass");
  Arguments[lfaLeft] = 40;
  Arguments[lfaTop] = 60;
  Arguments[lfaWidth] = 200;
  Arguments[lfaHeight] = 20;
  Arguments[lfaTarget] = QStringLiteral("https://login.example.test/login");
  Arguments[lfaAutocompleteOff] = false;
  Arguments[lfaBaseUrl] = aBaseURL;
  Arguments[lfaFieldKind] = kLoginFieldText;
  Arguments[lfaFocusedIsUserName] = aFocused;
  return Arguments;
}

// The report as the render process sends it: "isloginformcefmsg" with aArguments.
inline TRefPtr<ICefProcessMessage> LoginFormReport(const QVariantList& aArguments) {
  const TRefPtr<ICefProcessMessage> Message = TCefProcessMessageRef::New(QStringLiteral("isloginformcefmsg"));
  const TRefPtr<ICefListValue> List = Message->GetArgumentList();
  for (qsizetype I = 0; I < aArguments.size(); ++I) {
    const QVariant& Value = aArguments[I];
    const auto Index = static_cast<std::size_t>(I);
    if (Value.typeId() == QMetaType::Bool)
      EXPECT_TRUE(List->SetBool(Index, Value.toBool()));
    else if (Value.typeId() == QMetaType::Int)
      EXPECT_TRUE(List->SetInt(Index, Value.toInt()));
    else
      EXPECT_TRUE(List->SetString(Index, Value.toString()));
  }
  return Message;
}

// The scripts the runtime ran since the last look, each in aFrame.
inline QStringList FilledScripts(const TRefPtr<ICefFrame>& aFrame) {
  QStringList Scripts;
  for (const QJsonValue& Call : ScriptedRecordedCalls()) {
    const QJsonObject Object = Call.toObject();
    if (Object.value("member").toString() != QLatin1String("execute_java_script")) continue;
    EXPECT_EQ(Object.value("frame").toString(), QString::number(aFrame->GetIdentifier())) << "only the form's frame";
    Scripts << Object.value("arguments").toArray().at(0).toString();
  }
  ForgetScriptedRecordedCalls();
  return Scripts;
}

// The form's POST to its target with aBody.
inline TRefPtr<ICefRequest> LoginSubmission(const QByteArray& aBody) {
  TRefPtr<ICefRequest> Request = TCefRequestRef::New();
  Request->SetUrl(QStringLiteral("https://login.example.test/login"));
  Request->SetMethod(QStringLiteral("POST"));
  const TRefPtr<ICefPostDataElement> Element = TCefPostDataElementRef::New();
  Element->SetToBytes(static_cast<std::size_t>(aBody.size()), aBody.constData());
  const TRefPtr<ICefPostData> Body = TCefPostDataRef::New();
  EXPECT_TRUE(Body->AddElement(Element));
  Request->SetPostData(Body);
  return Request;
}

// The frame of aBrowser's page that shows aURL.
inline TRefPtr<ICefFrame> FrameShowing(TChromium& aBrowser, const QString& aURL) {
  const TRefPtr<ICefBrowser> Page = aBrowser.Browser();
  std::size_t Count = Page->GetFrameCount();
  TCefFrameIdentifierArray Ids;
  if (Count > 0 && aBrowser.GetFrameIdentifiers(Count, Ids))
    for (std::size_t I = 0; I < Count; ++I)
      if (TRefPtr<ICefFrame> Frame = Page->GetFrameByident(Ids[I]); Frame && Frame->GetUrl() == aURL) return Frame;
  return nullptr;
}

// The host's saved logins of the "user"/"pass" form, as the database answers.
inline THostAutoFillResultItem SavedLogins(IWebLoginCalls& aLogins, TReplyWindow& aReplies, const QString& aHost,
                                           int aPort = 443) {
  THostAutoFillResultItem Answer;
  const int ReqID = aLogins.Web_CheckAutofill(aHost, QStringLiteral("user"), QStringLiteral("pass"), {}, aPort,
                                              aReplies.Handle());
  const TRecordedMessage Reply = aReplies.AwaitMessage(WEBDB_CHECK_AUTOFILL_DONE_MSG);
  EXPECT_EQ(Reply.LParam, ReqID);
  if (Reply.WParam == 1) {
    EXPECT_TRUE(aLogins.Web_CopyCheckAutofillResults(ReqID, Answer));
  }
  return Answer;
}

inline void RememberLogin(IWebLoginCalls& aLogins, TReplyWindow& aReplies, const QString& aHost,
                          const QString& aUser, const QString& aPassword, int aRule = kAutoFillAsk) {
  const int HostID = SavedLogins(aLogins, aReplies, aHost).ID;
  ASSERT_GT(aLogins.Web_InsertAutofill(HostID, aHost, 443, {}, aRule, WEBAF_TYPE_FORM_LOGIN, QStringLiteral("user"),
                                       aUser, QStringLiteral("pass"), aPassword, aReplies.Handle()),
            0);
  ASSERT_EQ(aReplies.Await(WEBDB_INSERT_AUTOFILL_DONE_MSG), 1);
}
