// The fetch child thread against nginx on loopback: redirects, body limits,
// compressed bodies, save actions, form submissions and logins.
#include <gtest/gtest.h>

#include "FetchChildThreadFixture.h"
#include "resources/elements/uJSONResourceElement.h"
#include "platform/win/Messages.h"
#include "support/MemoryBudget.h"

namespace {

using namespace fetch_child_thread_test;

// Covers three outcomes: a loop that runs into the limit, targets that are refused outright, and a
// short chain that is followed to its end.
TEST_F(FetchChildThreadTest, RedirectsGoBackToTheDispatcherTenTimesAtMostAndOnlyToTheWeb) {
  TResourceElement* Looping = nullptr;
  // Each redirect that is followed raises the element's count and sends it through the link once
  // more, so both numbers stop at 10 and the element then fails.
  EXPECT_EQ(FetchKind(2, Url(QStringLiteral("/loop")), &Looping), RES_STATUS_DOWNLOAD_ERROR);
  EXPECT_EQ(Looping->RedirectCount(), 10);
  EXPECT_EQ(FLink.Dispatches.load(), 10);

  for (const QString& Path : {QStringLiteral("/to-file"), QStringLiteral("/to-whois")}) {
    SCOPED_TRACE(Path.toStdString());
    TResourceElement* Refused = nullptr;
    EXPECT_EQ(FetchKind(2, Url(Path), &Refused), RES_STATUS_DOWNLOAD_ERROR);
    // A refused target must leave no trace: the redirect is not counted and the base address still
    // has the http scheme it started with.
    EXPECT_EQ(Refused->RedirectCount(), 0);
    EXPECT_EQ(Refused->BaseURI()->Scheme(), kSchemeHttp);
  }

  TResourceElement* Followed = nullptr;
  EXPECT_EQ(FetchKind(3, Url(QStringLiteral("/redir/one")), &Followed), RES_STATUS_OK);
  EXPECT_EQ(Followed->RedirectCount(), 2);
  EXPECT_TRUE(RawText(Followed).startsWith(QStringLiteral("cookie=")));
}

// Each kind holds at most its limit of a body in memory, counted as it is decoded: a
// small compressed answer cannot inflate without bound. A page shows the error page
// with the reason, the other kinds fail with it.
TEST_F(FetchChildThreadTest, BodiesPastTheirKindsLimitEndWithTheLimitsError) {
  // The peak is reset before the starting size is read; otherwise memory used by an earlier test
  // in the same process could count against the limit at the end.
  ResetPeakMemory();
  const qint64 Before = MemoryKiB("VmRSS:");
  for (const char* Path : {"/bomb/bomb.html", "/huge.html"}) {
    TResourceElement* Page = nullptr;
    // The status is OK although the body was too large, because the page now holds the error page.
    // Its text therefore has to be checked for the limit, here 32 MiB.
    EXPECT_EQ(FetchKind(2, Url(QLatin1String(Path)), &Page), RES_STATUS_OK) << Path;
    EXPECT_TRUE(TextOf(Page).contains(QStringLiteral("larger than the 33554432 bytes"))) << Path;
  }
  // Each kind is fetched twice, once with a compressed body and once with a plain one, and both
  // must name the same limit: 8388608 is 8 MiB, 16777216 is 16 MiB and 33554432 is 32 MiB.
  const struct {
    qint32 Kind;
    const char* Path;
    const char* Limit;
  } Rows[] = {{3, "/bomb/bomb.css", "8388608"},   {3, "/huge.css", "8388608"},
              {1, "/bomb/bomb.png", "33554432"},  {1, "/huge.png", "33554432"},
              {12, "/bomb/bomb.rss", "16777216"}, {12, "/huge.rss", "16777216"},
              {19, "/bomb/bomb.json", "8388608"}, {19, "/huge.json", "8388608"}};
  for (const auto& Row : Rows) {
    TResourceElement* Element = nullptr;
    EXPECT_EQ(FetchKind(Row.Kind, Url(QLatin1String(Row.Path)), &Element), RES_STATUS_DOWNLOAD_ERROR) << Row.Path;
    EXPECT_TRUE(Element->ResponseText.contains(QStringLiteral("larger than the %1 bytes").arg(QLatin1String(Row.Limit))))
        << Element->ResponseText.toStdString();
    // What was read before the limit was reached must be dropped, so that no cut-off body can be
    // taken for a whole one.
    EXPECT_EQ(Element->GetRawStreamSize(), 0) << Row.Path;
  }
  // Both readings are in KiB, so 200 * 1024 allows a growth of 200 MiB over all ten fetches. The
  // sanitizer allowance is divided by 1024 to bring it to the same unit.
  EXPECT_LT(MemoryKiB("VmHWM:") - Before, 200 * 1024 + kSanitizerMemorySlack / 1024);
}

// A threat-match search goes out as its JSON body by POST, and the service's answer
// is read into the element's threats.
TEST_F(FetchChildThreadTest, AJSONRequestIsPostedAndItsAnswerRead) {
  const QString Path = QStringLiteral("/threat-matches");
  auto& Search = NewElement<TJSONResourceElement>(Url(Path));
  Search.JSONType = JSON_TYPE_THREAT_MATCHES;
  // The capitals in the host are deliberate: the logged body below must contain the address
  // exactly as it was set here.
  Search.SuspiciousURL = QStringLiteral("http://BAD.test/page");
  EXPECT_EQ(Fetch(Search, NewThread()), RES_STATUS_OK);
  // The log can lag behind the answer, so a finished fetch does not mean its lines are there yet.
  // Both lists must have an entry before constFirst may be called on the bodies.
  ASSERT_TRUE(sServer->AwaitAccessLog([&](const QStringList&) {
    return !sServer->RequestBodies(Path).isEmpty() && !sServer->RequestContentTypes(Path).isEmpty();
  }));
  EXPECT_EQ(sServer->RequestContentTypes(Path), QStringList{QStringLiteral("POST application/json")});
  // nginx's log writes a quote as \x22.
  EXPECT_TRUE(sServer->RequestBodies(Path).constFirst().contains(
      QStringLiteral("\\x22url\\x22:\\x22http://BAD.test/page\\x22")))
      << sServer->RequestBodies(Path).constFirst().toStdString();
  // An assertion that ends the test, because the next lines index the first threat and would read
  // past an empty list.
  ASSERT_EQ(Search.Threats().size(), 1);
  EXPECT_EQ(Search.Threats()[0].threatType, QStringLiteral("MALWARE"));
  EXPECT_EQ(Search.Threats()[0].cacheDuration, 300000);
  EXPECT_TRUE(Search.ThreatFound);
}

// The first answer claims an encoding its body does not have. The fetch must recover by itself and
// end with the plain text and status OK, not with an error.
TEST_F(FetchChildThreadTest, ABrokenCompressedBodyIsFetchedOnceMoreUnencoded) {
  TResourceElement* Page = nullptr;
  EXPECT_EQ(FetchKind(3, Url(QStringLiteral("/broken-gzip")), &Page), RES_STATUS_OK);
  EXPECT_EQ(RawText(Page), QStringLiteral("this body is not gzip at all"));
  EXPECT_TRUE(sServer->AwaitAccessLog(
      [](const QStringList& aLog) { return ConnectionsOf(aLog, QStringLiteral("/broken-gzip")).size() >= 2; }));
  // The wait above accepts two or more requests; this exact count then rules out a further retry
  // among the lines logged so far.
  EXPECT_EQ(ConnectionsOf(sServer->AccessLogLines(), QStringLiteral("/broken-gzip")).size(), 2);
}

TEST_F(FetchChildThreadTest, TheSaveActionCancelsAnImageAndSendsAPageToTheDownloads) {
  {
    // The owner is shared with the fetch thread, so its fields are set under the lock. The block
    // releases it before the fetches begin.
    const std::lock_guard Guard(FOwner.Lock);
    FOwner.Actions = {{QStringLiteral("image/png"), 1}, {QStringLiteral("text/html"), 1}};
  }
  TResourceElement* Image = nullptr;
  // The same action value leads to different ends: the image is cancelled and keeps no data, while
  // the page is aborted here and handed over as a download.
  EXPECT_EQ(FetchKind(1, Url(QStringLiteral("/image.png")), &Image), RES_STATUS_DOWNLOAD_CANCELLED);
  EXPECT_EQ(Image->GetRawStreamSize(), 0);
  EXPECT_EQ(FetchKind(2, Url(QStringLiteral("/page.html"))), RES_STATUS_ABORTED);
  const std::lock_guard Guard(FOwner.Lock);
  // Exactly one entry, so the cancelled image did not end up among the downloads.
  EXPECT_EQ(FOwner.Downloads, QStringList{Url(QStringLiteral("/page.html")) + QStringLiteral(" false")});
}

// The answer from /post carries the body that was sent, so the multipart text can be checked in
// the element itself, without the server's logs.
TEST_F(FetchChildThreadTest, AFormSubmissionPostsItsFieldsAsMultipartData) {
  TTestDocument Document(3);
  TFormDataSetList Form;
  auto Field = std::make_unique<TFormDataSetItem>();
  Field->Name = QStringLiteral("q");
  Field->Value = QStringLiteral("needle");
  // The list takes a bare pointer, so release gives up the ownership held until then.
  Form.Add(Field.release());
  Document.FormData = &Form;
  auto& Posted = NewElement<TTestStyleElement>(Url(QStringLiteral("/post")));
  // The element has no form of its own: it reaches the fields through the document added here, and
  // the method set next makes the fetch a POST.
  Posted.AddDocument(&Document);
  Posted.HTTPMethod = kHTTPMethodPost;
  EXPECT_EQ(Fetch(Posted, NewThread()), RES_STATUS_OK);
  const QString Body = RawText(&Posted);
  // The empty line between the part's header and the value is required by the multipart format,
  // and the closing boundary checked below ends in two hyphens.
  EXPECT_TRUE(Body.contains(QStringLiteral("Content-Disposition: form-data; name=\"q\"\r\n\r\nneedle\r\n")))
      << Body.toStdString();
  EXPECT_TRUE(Body.trimmed().endsWith(QStringLiteral("--")));
}

// The form's enctype chooses the body and its Content-Type; nginx's logs show what
// arrived (the body log escapes control bytes as \xHH).
TEST_F(FetchChildThreadTest, AFormSubmissionPostsInItsFormsEncoding) {
  // The content type is compared as a prefix, because the multipart one goes on with a boundary
  // that is not fixed. For the same reason the multipart body is only searched for one part, while
  // the other two are compared whole.
  struct TCase {
    const char* EncType;
    const char* ContentType;
    const char* LoggedBody;
  };
  // The line break in note shows the difference: the value a, newline, b goes out as a%0D%0Ab when
  // URL-encoded and with CR LF as plain text, but keeps its single LF in multipart data. The empty
  // field is still sent, as empty= in the first two.
  const TCase Cases[] = {
      {"application/x-www-form-urlencoded", "application/x-www-form-urlencoded",
       "q=two+words+%26+more&note=a%0D%0Ab&empty="},
      {"text/plain", "text/plain", "q=two words & more\\x0D\\x0Anote=a\\x0D\\x0Ab\\x0D\\x0Aempty=\\x0D\\x0A"},
      {"multipart/form-data", "multipart/form-data; boundary=", "Content-Disposition: form-data; name=\\x22note\\x22"
                                                                "\\x0D\\x0A\\x0D\\x0Aa\\x0Ab\\x0D\\x0A"},
  };
  // One form serves all cases. It is declared outside the loop because each case's document only
  // points to it.
  TFormDataSetList Form;
  for (const auto& [Name, Value] : {std::pair{"q", "two words & more"}, std::pair{"note", "a\nb"},
                                    std::pair{"empty", ""}}) {
    auto Field = std::make_unique<TFormDataSetItem>();
    Field->Name = QString::fromLatin1(Name);
    Field->Value = QString::fromLatin1(Value);
    Form.Add(Field.release());
  }
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.EncType);
    TTestDocument Document(4);
    Document.FormData = &Form;
    Document.FormEncType = QString::fromLatin1(Case.EncType);
    auto& Posted = NewElement<TTestStyleElement>(Url(QStringLiteral("/post")));
    Posted.AddDocument(&Document);
    Posted.HTTPMethod = kHTTPMethodPost;
    // Requests to /post pile up in the log from case to case. Counting them first lets the wait
    // below recognise the new one, so that constLast does not return the previous case's entry.
    const qsizetype Before = sServer->RequestContentTypes(QStringLiteral("/post")).size();
    EXPECT_EQ(Fetch(Posted, NewThread()), RES_STATUS_OK);
    ASSERT_TRUE(sServer->AwaitAccessLog([&](const QStringList&) {
      return sServer->RequestContentTypes(QStringLiteral("/post")).size() > Before;
    }));
    const QString Type = sServer->RequestContentTypes(QStringLiteral("/post")).constLast();
    EXPECT_TRUE(Type.startsWith(QStringLiteral("POST ") + QString::fromLatin1(Case.ContentType))) << Type.toStdString();
    const QString Body = sServer->RequestBodies(QStringLiteral("/post")).constLast();
    // The string_view makes this a comparison of characters; two plain char pointers would be
    // compared by address.
    if (Case.EncType == std::string_view("multipart/form-data")) {
      EXPECT_TRUE(Body.contains(QString::fromLatin1(Case.LoggedBody))) << Body.toStdString();
    } else {
      EXPECT_EQ(Body.toStdString(), Case.LoggedBody);
    }
  }
}

// Both elements run on the same thread, so the second one shows that a scheme the thread cannot
// fetch ends only its own entry and not the queue.
TEST_F(FetchChildThreadTest, AnUnsupportedSchemeFailsAndTheQueueGoesOn) {
  TDownloadManagerChildThread& Thread = NewThread();
  auto& Ftp = NewElement<TTextResourceElement>(QStringLiteral("ftp://127.0.0.1:1/file.txt"));
  auto& Next = NewElement<TTextResourceElement>(Url(QStringLiteral("/small.txt")));
  EXPECT_EQ(Fetch(Ftp, Thread), RES_STATUS_DOWNLOAD_ERROR);
  EXPECT_EQ(Fetch(Next, Thread), RES_STATUS_OK);
}

// Goes through four answers to a login request in turn: granted, pending and then granted,
// cancelled by the user, and granted but refused by the server. The owner's fields carry over from
// one step to the next, so each step sets or clears what it depends on.
TEST_F(FetchChildThreadTest, ALoginIsAskedForWaitedForAndAnswered) {
  // Granted at once: the login goes with the one retry.
  {
    const std::lock_guard Guard(FOwner.Lock);
    FOwner.LoginStatus = LOGIN_STATUS_GRANTED;
    FOwner.LoginUser = QStringLiteral("quill");
    FOwner.LoginPassword = QStringLiteral("secret");
  }
  TResourceElement* Granted = nullptr;
  EXPECT_EQ(FetchKind(3, Url(QStringLiteral("/auth/small.txt")), &Granted), RES_STATUS_OK);
  EXPECT_EQ(RawText(Granted), QStringLiteral("a small file\n"));
  EXPECT_TRUE(Granted->AuthRequired);

  // Pending: the thread waits until the answer comes.
  {
    const std::lock_guard Guard(FOwner.Lock);
    FOwner.LoginStatus = LOGIN_STATUS_PENDING;
    // Cleared because the statuses are compared as an exact list further down, and entries from
    // the first fetch would spoil it.
    FOwner.ItemStatuses.clear();
  }
  TDownloadManagerChildThread& Thread = NewThread();
  auto& Waiting = NewElement<TTextResourceElement>(Url(QStringLiteral("/auth/small.txt")));
  // Only queued, not fetched with a wait for the end: the entry cannot finish until this test
  // itself supplies the login.
  Queue(Waiting, Thread);
  // The thread's own status goes back to idle when another queue message comes
  // while the entry waits, so the entry's reported state is what shows the wait.
  ASSERT_TRUE(WaitFor([&] { return FOwner.LoginCallCount("SendLoginPending") > 0; }));
  {
    const std::lock_guard Guard(FOwner.Lock);
    EXPECT_EQ(FOwner.ItemStatuses, std::vector<qint32>{DMWT_ITEM_WAITING_LOGIN});
    // The new answer must be in place before the resume message is posted, or the thread could
    // wake up and find the login still pending.
    FOwner.LoginStatus = LOGIN_STATUS_GRANTED;
  }
  // Waiting for a login does not end the load: the element still counts as loading, and the resume
  // message lets the same entry run to its end.
  EXPECT_EQ(Waiting.Status(), RES_STATUS_LOADING);
  ASSERT_TRUE(win::PostThreadMessage(Thread.ThreadID(), CHILD_RESUME_AUTH_MSG, 0, 0));
  ASSERT_TRUE(AwaitFetched(Waiting, Thread));
  EXPECT_EQ(Waiting.Status(), RES_STATUS_OK);

  // Refused by the user: the element is cancelled.
  {
    const std::lock_guard Guard(FOwner.Lock);
    FOwner.LoginStatus = LOGIN_STATUS_CANCELLED;
  }
  EXPECT_EQ(FetchKind(1, Url(QStringLiteral("/auth/image.png"))), RES_STATUS_DOWNLOAD_CANCELLED);

  // A granted login the server refuses is asked for again.
  {
    const std::lock_guard Guard(FOwner.Lock);
    FOwner.LoginStatus = LOGIN_STATUS_GRANTED;
    // The user name from the first step stays, so the wrong password alone makes the server refuse
    // the login.
    FOwner.LoginPassword = QStringLiteral("wrong");
    FOwner.ItemStatuses.clear();
  }
  TDownloadManagerChildThread& Refusing = NewThread();
  auto& Refused = NewElement<TTextResourceElement>(Url(QStringLiteral("/auth/small.txt")));
  Queue(Refused, Refusing);
  ASSERT_TRUE(WaitFor([&] { return FOwner.LoginCallCount(QStringLiteral("SetItemStatus 1")) > 0; }));
  // Exactly one waiting report is expected: after the refusal the entry goes back to waiting for a
  // login, instead of failing or sending the same wrong password again and again.
  EXPECT_TRUE(WaitFor([&] {
    const std::lock_guard Guard(FOwner.Lock);
    return FOwner.ItemStatuses == std::vector<qint32>{DMWT_ITEM_WAITING_LOGIN};
  }));
}

// --- TLS -----------------------------------------------------------------------------------

}  // namespace
