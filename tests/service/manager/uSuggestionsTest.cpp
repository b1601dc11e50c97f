// The search suggestions: each typed text is one question to the service at the
// address of the setting, its "q" in UTF-8; the list every tab reads is that of
// the answer processed last; a question goes once it is answered.
#include <gtest/gtest.h>

#include <QStringList>
#include <condition_variable>
#include <mutex>

#include "FetchManagerHarness.h"
#include "service/manager/uDownloadManager.h"
#include "support/ReplyWindow.h"
#include "support/TinyHttpServer.h"

namespace {

QByteArray SuggestionsXML(const QStringList& aSuggestions) {
  QByteArray Xml = "<?xml version=\"1.0\"?><toplevel>";
  for (const QString& Suggestion : aSuggestions)
    Xml += "<CompleteSuggestion><suggestion data=\"" + Suggestion.toUtf8() + "\"/></CompleteSuggestion>";
  return Xml + "</toplevel>";
}

TEST(Suggestions, TheLaterAnswerWinsAndTheQuestionsGo) {
  // The first question is held back until the second one's answer has gone out.
  std::mutex Lock;
  std::condition_variable SecondAnswered;
  bool Released = false;
  QList<QByteArray> Lines;
  TTinyHttpServer Server([&](const QByteArray& aLine) {
    std::unique_lock Guard(Lock);
    Lines.append(aLine);
    if (aLine.contains("q=first")) {
      SecondAnswered.wait_for(Guard, std::chrono::seconds(20), [&] { return Released; });
      return TTinyHttpServer::Answer(SuggestionsXML({QStringLiteral("first one")}), "text/xml");
    }
    return TTinyHttpServer::Answer(SuggestionsXML({QStringLiteral("second one"), QStringLiteral("second two")}),
                                   "text/xml");
  });
  TReplyWindow Panel;
  TFetchManagerHarness Harness;
  TDownloadManager& Manager = Harness.Start();
  // Without a service address nothing is asked.
  EXPECT_FALSE(Manager.LoadAutocompleteQuery(Panel.Handle(), QStringLiteral("nothing")));
  Manager.SetSuggestionServiceURI(QStringLiteral("http://127.0.0.1:%1").arg(Server.Port()));

  ASSERT_TRUE(Manager.LoadAutocompleteQuery(Panel.Handle(), QStringLiteral("first")));
  ASSERT_TRUE(win::RunUntil(
      [&] {
        const std::lock_guard Guard(Lock);
        return !Lines.isEmpty();
      },
      20000));
  ASSERT_TRUE(Manager.LoadAutocompleteQuery(Panel.Handle(), QStringLiteral("second")));
  ASSERT_GE(Panel.Await(WEB_SUGGESTIONS_READY, 20000), 0);
  QStringList Shown;
  EXPECT_TRUE(Manager.Suggestions_CopyFromSuggestions(Panel.Handle(), QStringLiteral("first"), Shown));
  EXPECT_EQ(Shown, (QStringList{QStringLiteral("second one"), QStringLiteral("second two")}));
  {
    const std::lock_guard Guard(Lock);
    Released = true;
  }
  SecondAnswered.notify_all();
  ASSERT_GE(Panel.Await(WEB_SUGGESTIONS_READY, 20000), 0);
  EXPECT_TRUE(Manager.Suggestions_CopyFromSuggestions(Panel.Handle(), QStringLiteral("second"), Shown));
  EXPECT_EQ(Shown, QStringList{QStringLiteral("first one")});
  // Both questions asked for their removal, which the hidden window carried out.
  EXPECT_TRUE(win::RunUntil([&] { return Manager.AQResourceCount() == 0; }, 5000));
  const std::lock_guard Guard(Lock);
  ASSERT_EQ(Lines.size(), 2);
  EXPECT_TRUE(Lines[0].startsWith("GET /complete/search?output=toolbar&q=first ")) << Lines[0].toStdString();
}

TEST(Suggestions, TheTypedTextGoesAsUtf8AndAFailedQuestionGoesToo) {
  QByteArray Line;
  std::mutex Lock;
  TTinyHttpServer Server([&](const QByteArray& aLine) {
    const std::lock_guard Guard(Lock);
    Line = aLine;
    return QByteArray("HTTP/1.1 500 Broken\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  });
  TReplyWindow Panel;
  TFetchManagerHarness Harness;
  TDownloadManager& Manager = Harness.Start();
  Manager.SetSuggestionServiceURI(QStringLiteral("http://127.0.0.1:%1/ignored/path?ignored=1").arg(Server.Port()));
  ASSERT_TRUE(Manager.LoadAutocompleteQuery(Panel.Handle(), QStringLiteral("café au lait €")));
  ASSERT_GE(Panel.Await(WEB_SUGGESTIONS_READY, 20000), 0);
  EXPECT_TRUE(win::RunUntil([&] { return Manager.AQResourceCount() == 0; }, 5000));
  const std::lock_guard Guard(Lock);
  EXPECT_EQ(Line, "GET /complete/search?output=toolbar&q=caf%C3%A9+au+lait+%E2%82%AC HTTP/1.1");
}

}  // namespace
