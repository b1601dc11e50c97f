// The engine's questions (script dialogs, the file chooser, certificate errors and
// logins) held by the owner's handler and answered later through the callback it was
// handed; an alert during a load, and a browser closed while its dialog is open.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryFile>
#include <QTimer>
#include <QWebEngineView>
#include <atomic>

#include "QtBackendFixture.h"
#include "platform/runtimes/engine/uCertificateFixture.h"
#include "platform/runtimes/engine/uQueuedCalls.h"
#include "support/TestCertificates.h"

namespace {

// The dialogs start from a timer set in onload, and each blocks the script until it is answered.
// The title changes only after the fourth, so "waiting" means that some answer is still due.
constexpr const char* CDialogsPage =
    "<!DOCTYPE html><title>waiting</title><script>onload=function(){setTimeout(function(){"
    "alert('Hello');var c=confirm('Sure?');var p=prompt('Name?','Bob');var q=prompt('Again?','x');"
    "document.title='c='+c+' p='+p+' q='+q;},0);};</script>";
// The alert runs while the page is still being parsed, so the load cannot end before it is
// answered.
constexpr const char* CAlertOnLoadPage =
    "<!DOCTYPE html><title>early</title><body><script>alert('loading');</script><p>after</p></body>";
// The input fills the top left 400 by 200 of the page, where a click can hit it, and the title
// then shows the chosen file's name, or "none".
constexpr const char* CFilePage =
    "<!DOCTYPE html><title>waiting</title><body style=margin:0><input type=file id=f "
    "style='position:absolute;left:0;top:0;width:400px;height:200px' "
    "onchange=\"document.title='file='+(this.files.length?this.files[0].name:'none')\"></body>";

class QtDialogsTest : public QtBackendTest {
 protected:
  static void SetUpTestSuite() {
    QtBackendTest::SetUpTestSuite();
    for (const auto& [name, text] : {std::pair{"/dialogs.html", CDialogsPage},
                                     std::pair{"/alertload.html", CAlertOnLoadPage},
                                     std::pair{"/file.html", CFilePage}}) {
      QFile file(FServer->DocumentRoot() + name);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(text);
    }
  }

  // The main thread waits inside the engine's question, so the owner answers from an
  // event there: aMs after the question came, with what aAnswer makes of it; the
  // page's title at that moment is kept (the page must still wait).
  void AnswerLater(const QString& aMember, std::function<QJsonObject(const TDeliveredCall&)> aAnswer, int aMs = 100) {
    // The handler only works out the answer and queues the rest. QueueCall brings it to the
    // application's thread, and the timer fires there inside the event loop that runs while the
    // question is open. Answering from the handler itself would not show that the page really
    // waits.
    FRuntime->HoldQuestions({aMember}, [this, aAnswer, aMs](const TDeliveredCall& aCall) {
      // Worked out once for each question as it arrives, so an answer that depends on a counter
      // follows the order of the questions.
      const QJsonObject answer = aAnswer(aCall);
      engine::QueueCall(*qApp, [this, aCall, answer, aMs] {
        QTimer::singleShot(aMs, qApp, [this, aCall, answer] {
          const auto ids = FBackend->Browsers().Ids();
          // The browser may have been closed before the timer fired; then no title is kept. Only
          // the first browser's title is read.
          if (!ids.isEmpty()) FTitlesAtAnswer.append(FBackend->Browsers().Find(ids.first())->Title);
          // The index ties the answer to the held question it belongs to.
          FBackend->NoteLaterCall(aCall.Index, answer);
        });
      });
    });
  }

  // Find's result is used unchecked, so the browser must stay open during the wait.
  [[nodiscard]] bool TitleBecomes(int aId, const QString& aTitle) {
    return ServeUntil([&] { return FBackend->Browsers().Find(aId)->Title == aTitle; });
  }

  QStringList FTitlesAtAnswer;  // main thread only
};

TEST_F(QtDialogsTest, AlertConfirmAndPromptAreAnsweredLaterThroughTheKeptCallback) {
  // Each question is told apart by its message. "Again?" is cancelled with a text given as well,
  // to show that the text is dropped: the page's prompt must return null, not "ignored".
  AnswerLater("jsdialog.on_jsdialog", [](const TDeliveredCall& aCall) {
    const QString message = aCall.Arguments.value("message_text").toString();
    if (message == "Name?") return QJsonObject{{"call", "cont"}, {"success", 1}, {"user_input", "Ann"}};
    if (message == "Again?") return QJsonObject{{"call", "cont"}, {"success", 0}, {"user_input", "ignored"}};
    return QJsonObject{{"call", "cont"}, {"success", 1}, {"user_input", ""}};
  });
  const int id = FBackend->CreateBrowserIn(Url("/dialogs.html"), 0);
  FBackend->BrowserStarted(id);
  // confirm gives true, the first prompt gives "Ann" in place of its default "Bob", and the
  // cancelled one gives null.
  EXPECT_TRUE(TitleBecomes(id, "c=true p=Ann q=null")) << FBackend->Browsers().Find(id)->Title.toStdString();
  struct TCase {
    int Type;
    const char* Message;
    const char* Default;
  };
  // In the order the page asks: type 0 for the alert, 1 for the confirm and 2 for both prompts.
  // Only the prompts have a default text.
  const QList<TCase> cases{{0, "Hello", ""}, {1, "Sure?", ""}, {2, "Name?", "Bob"}, {2, "Again?", "x"}};
  const QList<TDeliveredCall> asked = FRuntime->CallsOf("jsdialog.on_jsdialog");
  ASSERT_EQ(asked.size(), cases.size());
  for (qsizetype n = 0; n < cases.size(); ++n) {
    EXPECT_TRUE(asked.at(n).OnUiThread);
    EXPECT_EQ(asked.at(n).Arguments.value("dialog_type").toInt(), cases.at(n).Type) << n;
    EXPECT_EQ(asked.at(n).Arguments.value("message_text").toString(), cases.at(n).Message) << n;
    EXPECT_EQ(asked.at(n).Arguments.value("default_prompt_text").toString(), cases.at(n).Default) << n;
    // The origin is the server's root address, not the address of the page.
    EXPECT_EQ(asked.at(n).Arguments.value("origin_url").toString(), Url("/")) << n;
  }
  // Each time the owner answered, the page was still waiting for it.
  EXPECT_EQ(FTitlesAtAnswer, QStringList(4, "waiting"));
}

TEST_F(QtDialogsTest, AnAlertDuringALoadEndsWithTheLoadOnceAnswered) {
  // The longer delay of 300 keeps the load waiting on the alert for a noticeable time.
  AnswerLater(
      "jsdialog.on_jsdialog",
      [](const TDeliveredCall&) { return QJsonObject{{"call", "cont"}, {"success", 1}, {"user_input", ""}}; }, 300);
  const int id = FBackend->CreateBrowserIn(Url("/alertload.html"), 0);
  FBackend->BrowserStarted(id);
  ASSERT_TRUE(AwaitLoads(1));
  EXPECT_EQ(FRuntime->CallsOf("jsdialog.on_jsdialog").size(), 1);
  // value(0) gives an empty call if there was no load end, so the status reads 0 and the check
  // fails instead of the test crashing.
  EXPECT_EQ(FRuntime->CallsOf("load.on_load_end").value(0).Arguments.value("httpStatusCode").toInt(), 200);
  // The title is noted when the answer is given, so one entry here shows that the answer came
  // before the load's end.
  EXPECT_EQ(FTitlesAtAnswer.size(), 1);
}

TEST_F(QtDialogsTest, ABrowserClosedWhileItsDialogIsOpenEndsTheWait) {
  // The owner never answers: it closes the browser instead, from the main thread.
  FRuntime->HoldQuestions({"jsdialog.on_jsdialog"}, [this](const TDeliveredCall&) {
    engine::QueueCall(*qApp, [this] {
      // The timer fires in the event loop that runs while the dialog is open, so the close happens
      // in the middle of the wait and not after it.
      QTimer::singleShot(100, qApp, [this] {
        for (const int id : FBackend->Browsers().Ids()) FBackend->BrowserClosed(id);
      });
    });
  });
  const int id = FBackend->CreateBrowserIn(Url("/dialogs.html"), 0);
  FBackend->BrowserStarted(id);
  ASSERT_TRUE(ServeUntil([&] { return !FRuntime->CallsOf("jsdialog.on_jsdialog").isEmpty(); }));
  // The wait ends with the close: the main thread comes back to the test.
  EXPECT_TRUE(ServeUntil([&] { return FBackend->Browsers().Ids().isEmpty(); }, 3000));
  // Kept so that an answer can still be sent for a dialog whose browser is gone.
  const qsizetype index = FRuntime->CallsOf("jsdialog.on_jsdialog").first().Index;
  FBackend->NoteLaterCall(index, {{"call", "cont"}, {"success", 1}});  // late: ignored
  (void)ServeUntil([] { return false; }, 200);
  // The page would ask its confirm next if the script went on after the alert, so a count of one
  // shows that neither the close nor the late answer resumed it.
  EXPECT_EQ(FRuntime->CallsOf("jsdialog.on_jsdialog").size(), 1);
}

TEST_F(QtDialogsTest, AFileChooserIsAnsweredWithATemporaryFile) {
  QTemporaryFile chosen(QDir::tempPath() + "/quill-upload-XXXXXX.txt");
  ASSERT_TRUE(chosen.open());
  chosen.write("upload");
  // Closing writes the text out but keeps the file: QTemporaryFile removes it only when destroyed,
  // so it must live until the page has taken it.
  chosen.close();
  const QString path = chosen.fileName();
  AnswerLater("dialog.on_file_dialog", [path](const TDeliveredCall&) {
    return QJsonObject{{"call", "cont"}, {"file_paths", QJsonArray{path}}};
  });
  const int id = FBackend->CreateBrowserIn(Url("/file.html"), 0);
  FBackend->BrowserStarted(id);
  ASSERT_TRUE(AwaitLoads(1));
  // A click (a user's gesture) opens the chooser.
  ASSERT_TRUE(ClickPageUntil([&] { return !FRuntime->CallsOf("dialog.on_file_dialog").isEmpty(); }));
  // Copied out of the list so that the call stays valid on its own.
  const std::optional<TDeliveredCall> asked = FRuntime->CallsOf("dialog.on_file_dialog").first();
  ASSERT_TRUE(asked);
  // The input takes a single file, for which the expected mode is 0.
  EXPECT_EQ(asked->Arguments.value("mode").toInt(), 0);
  // The page sees the file's name without its folder, so the expected title is built from the name
  // alone.
  EXPECT_TRUE(TitleBecomes(id, "file=" + QFileInfo(chosen.fileName()).fileName()))
      << FBackend->Browsers().Find(id)->Title.toStdString();
}

// A server whose leaf is issued under a root nobody trusts, and the shared server's
// Basic-auth location.
class QtLoginTest : public QtDialogsTest {
 protected:
  static void SetUpTestSuite() {
    QtDialogsTest::SetUpTestSuite();
    FTlsFolder = std::make_unique<QTemporaryDir>();
    TTestCertificateSet certificates;
    ASSERT_TRUE(WriteTestCertificateSet(FTlsFolder->path(), "127.0.0.1", certificates));
    FTls = std::make_unique<TNginxServer>(FTlsFolder->path());
    FTls->AddTlsSite(certificates.UntrustedRoot);
    ASSERT_TRUE(FTls->Start()) << FTls->Error().toStdString();
    QFile page(FTls->DocumentRoot() + "/one.html");
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    // The title differs from that of the shared server's page of the same name, so it tells which
    // server answered.
    page.write("<!DOCTYPE html><title>secure</title><p>secure</p>");
  }
  static void TearDownTestSuite() {
    // Null if the set-up returned before the server was made.
    if (FTls) {
      EXPECT_TRUE(FTls->Stop());
    }
    // The server goes before the folder its files are in, which is deleted with its object.
    FTls.reset();
    FTlsFolder.reset();
    QtDialogsTest::TearDownTestSuite();
  }
  // Port index 0 is the one TLS site added in the set-up.
  [[nodiscard]] static QString TlsUrl(const QString& aPath) {
    return QStringLiteral("https://127.0.0.1:%1%2").arg(FTls->TlsPort(0)).arg(aPath);
  }

  static std::unique_ptr<QTemporaryDir> FTlsFolder;
  static std::unique_ptr<TNginxServer> FTls;
};

std::unique_ptr<QTemporaryDir> QtLoginTest::FTlsFolder;
std::unique_ptr<TNginxServer> QtLoginTest::FTls;

TEST_F(QtLoginTest, AnUntrustedCertificateIsAskedWithItsChainCancelFailsTheLoadAndContinueLoadsIt) {
  // Counts the questions answered: the first is cancelled, any later one continued. It is atomic
  // because the handler's thread is not fixed here.
  std::atomic<int> answered{0};
  AnswerLater("request.on_certificate_error", [&answered](const TDeliveredCall&) {
    return QJsonObject{{"callback", "callback"}, {"call", answered++ == 0 ? "cancel" : "cont"}};
  });
  const int id = FBackend->CreateBrowserIn(TlsUrl("/one.html"), 0);
  FBackend->BrowserStarted(id);
  // A load that fails counts as well: this one ends in an error, and the second brings the count
  // to 2 with just one on_load_end among them.
  ASSERT_TRUE(AwaitLoads(1));
  const QList<TDeliveredCall> asked = FRuntime->CallsOf("request.on_certificate_error");
  ASSERT_EQ(asked.size(), 1);
  // Chromium's network error for a certificate from an unknown authority. The status below carries
  // the same finding as a bit, 1 << 2 = 4, and the failed load reports -202 again.
  EXPECT_EQ(asked.first().Arguments.value("cert_error").toInt(), -202);
  EXPECT_EQ(asked.first().Arguments.value("request_url").toString(), TlsUrl("/one.html"));
  const QJsonObject info = asked.first().Arguments.value("ssl_info").toObject();
  EXPECT_EQ(info.value("cert_status").toInt(), 1 << 2);
  // The chain reads into the runtime's certificate: the leaf for the host.
  QList<QByteArray> chain;
  // Each entry is one certificate as base64 text; decoded, the list is what ReadDerChain takes.
  for (const QJsonValue& each : info.value("chain").toArray())
    chain.append(QByteArray::fromBase64(each.toString().toLatin1()));
  engine::TCertificateData leaf;
  ASSERT_TRUE(engine::ReadDerChain(chain, leaf));
  EXPECT_EQ(leaf.Subject.CommonName, "127.0.0.1");
  const QList<TDeliveredCall> errors = FRuntime->CallsOf("load.on_load_error");
  ASSERT_EQ(errors.size(), 1);
  EXPECT_EQ(errors.first().Arguments.value("errorCode").toInt(), -202);

  // The cancel is not remembered for the host: the same address asks again, which makes two
  // questions in all, and this time the answer lets the load go on.
  FBackend->LoadUrl(id, TlsUrl("/one.html"));
  ASSERT_TRUE(AwaitLoads(2));
  EXPECT_EQ(FRuntime->CallsOf("request.on_certificate_error").size(), 2);
  ASSERT_EQ(FRuntime->CallsOf("load.on_load_end").size(), 1);
  EXPECT_EQ(FRuntime->CallsOf("load.on_load_end").first().Arguments.value("httpStatusCode").toInt(), 200);
  EXPECT_TRUE(TitleBecomes(id, "secure"));
}

TEST_F(QtLoginTest, ABasicAuthLocationAsksTheLoginWithRealmAndSchemeAndContinueLoadsIt) {
  AnswerLater("request.get_auth_credentials", [](const TDeliveredCall&) {
    return QJsonObject{{"call", "cont"}, {"username", "quill"}, {"password", "secret"}};
  });
  const int id = FBackend->CreateBrowserIn(Url("/auth/one.html"), 0);
  FBackend->BrowserStarted(id);
  ASSERT_TRUE(AwaitLoads(1));
  const QList<TDeliveredCall> asked = FRuntime->CallsOf("request.get_auth_credentials");
  // A single question shows that the login was accepted the first time; a wrong one would be asked
  // for again.
  ASSERT_EQ(asked.size(), 1);
  const QJsonObject& arguments = asked.first().Arguments;
  EXPECT_EQ(arguments.value("isProxy").toInt(), 0);
  EXPECT_EQ(arguments.value("host").toString(), "127.0.0.1");
  EXPECT_EQ(arguments.value("port").toInt(), FServer->HttpPort());
  EXPECT_EQ(arguments.value("realm").toString(), TNginxServer::Realm());
  EXPECT_EQ(arguments.value("scheme").toString(), "basic");
  // The origin has no path, not even a final slash, unlike the one a script dialog reports.
  EXPECT_EQ(arguments.value("origin_url").toString(), Url(""));
  ASSERT_EQ(FRuntime->CallsOf("load.on_load_end").size(), 1);
  EXPECT_EQ(FRuntime->CallsOf("load.on_load_end").first().Arguments.value("httpStatusCode").toInt(), 200);
  EXPECT_TRUE(TitleBecomes(id, "one"));
}

}  // namespace
