// A click on a "mailto:" link: not allowed, nothing is started; allowed, the opener
// gets the address as its one argument. The engine never opens it by itself.
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <atomic>

#include "QtBackendFixture.h"
#include "platform/win/Shell.h"

namespace {

// The "%20" must reach the opener as it stands, neither decoded nor split.
constexpr const char* CAddress = "mailto:someone@example.test?subject=a%20b";

class QtProtocolTest : public QtBackendTest {
 protected:
  static void SetUpTestSuite() {
    QtBackendTest::SetUpTestSuite();
    WritePage("/mail.html",
              QByteArray("<!DOCTYPE html><title>mail</title><body style=margin:0><a href='") + CAddress +
                  "' style='display:block;position:absolute;left:0;top:0;width:400px;height:200px'>mail</a></body>");
  }

  void SetUp() override {
    QtBackendTest::SetUp();
    // The opener is a setting of the whole process, so it is kept here and put back in TearDown.
    // In the replacement, the final "opener" becomes the shell's $0; an address appended after it
    // is therefore $1 and the first thing "$@" prints.
    FSaved = win::ShellOpener();
    // The recording opener writes each argument it gets on a line of its own.
    win::SetShellOpener({"/bin/sh", "-c", "printf '%s\\n' \"$@\" > '" + FFolder.filePath("opened") + "'", "opener"});
  }
  void TearDown() override {
    win::SetShellOpener(FSaved);
    QtBackendTest::TearDown();
  }

  // Clicks the link until the question came.
  [[nodiscard]] bool ClickTheLink() {
    // Ends on any recorded question, including an old one, so the record has to be empty before
    // the link is clicked again.
    return ClickPageUntil([&] { return !FRuntime->CallsOf("resource_request.on_protocol_execution").isEmpty(); });
  }

  QTemporaryDir FFolder;
  QStringList FSaved;
};

TEST_F(QtProtocolTest, ANotAllowedMailLinkStartsNothingAndAnAllowedOneGetsTheAddressAsOneArgument) {
  const int id = FBackend->CreateBrowserIn(Url("/mail.html"), 0);
  FBackend->BrowserStarted(id);
  ASSERT_TRUE(AwaitLoads(1));
  ASSERT_TRUE(ClickTheLink());
  ASSERT_EQ(FRuntime->CallsOf("resource_request.on_protocol_execution").size(), 1);
  const TDeliveredCall asked = FRuntime->CallsOf("resource_request.on_protocol_execution").first();
  EXPECT_TRUE(asked.OnIoThread);
  EXPECT_EQ(asked.Arguments.value("request").toObject().value("url").toString(), CAddress);
  (void)ServeUntil([] { return false; }, 500);
  // Checked only after events were served for a while, since an opener would need time to create
  // the file.
  EXPECT_FALSE(QFile::exists(FFolder.filePath("opened")));
  // The refused link must not navigate the page either.
  EXPECT_EQ(FBackend->Browsers().Find(id)->Frames.first().Url, Url("/mail.html"));

  // Without this the first question would end the next ClickTheLink before it waited for a new
  // one.
  FRuntime->Clear();
  FRuntime->OnDeliver("resource_request.on_protocol_execution",
                      [](const engine::TScenarioStep&, engine::TStepRecord& aRecord) {
                        // The one difference from the first round, where nothing set this value
                        // and the link was not opened.
                        aRecord.Out.insert("allow_os_execution", 1);
                      });
  ASSERT_TRUE(ClickTheLink());
  ASSERT_TRUE(ServeUntil([&] { return QFile::exists(FFolder.filePath("opened")); }, 5000));
  // The shell creates the file before printf writes to it, so its existence is not enough: it is
  // read again until the line is complete.
  QByteArray lines;
  (void)ServeUntil([&] {
    QFile opened(FFolder.filePath("opened"));
    lines = opened.open(QIODevice::ReadOnly) ? opened.readAll() : QByteArray();
    return lines.endsWith('\n');
  }, 3000);
  // One line means one argument; an address split in two would have given two lines.
  EXPECT_EQ(lines, QByteArray(CAddress) + "\n");
}

}  // namespace
