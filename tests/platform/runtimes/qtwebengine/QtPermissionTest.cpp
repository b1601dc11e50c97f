// A loopback page asking for the microphone, the automatic grant, and a location
// request refused without a question.
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QWidget>

#include "QtBackendFixture.h"

namespace {

// The page reports through its title: "granted" when a stream came, else the name of the error. It
// stops the tracks at once, so the microphone is not kept in use after the answer.
constexpr const char* CAskingPage =
    "<!DOCTYPE html><title>waiting</title><script>"
    "navigator.mediaDevices.getUserMedia({audio:true})"
    ".then(function(s){document.title='granted';s.getTracks().forEach(function(t){t.stop();});})"
    ".catch(function(e){document.title=e.name;});</script>";
// The title carries the error's code; code 1 is the Geolocation API's "permission denied", so a
// refusal reads "refused 1".
constexpr const char* CLocationPage =
    "<!DOCTYPE html><title>waiting</title><script>"
    "navigator.geolocation.getCurrentPosition(function(){document.title='located';},"
    "function(e){document.title='refused '+e.code;});</script>";

// Finds the panel by its object name among all widgets, wherever it sits. A hidden panel does not
// count, so null means that no question is open now.
QWidget* OpenQuestion() {
  for (QWidget* each : QApplication::allWidgets())
    if (each->objectName() == QLatin1String(qtengine::TPermissionQuestions::CPanelName) && each->isVisible())
      return each;
  return nullptr;
}

class QtPermissionTest : public QtBackendTest {
 protected:
  static void SetUpTestSuite() {
    QtBackendTest::SetUpTestSuite();
    for (const auto& [name, text] : {std::pair{"/mic.html", CAskingPage}, std::pair{"/where.html", CLocationPage}}) {
      QFile file(FServer->DocumentRoot() + name);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(text);
    }
  }

  // Counts the title changes delivered so far. After a reload the page ends with the same title as
  // before, so only the count tells the second outcome from the first.
  [[nodiscard]] qsizetype TitlesSeen(const QString& aTitle) const {
    qsizetype seen = 0;
    for (const TDeliveredCall& each : FRuntime->CallsOf("display.on_title_change"))
      seen += each.Arguments.value("title").toString() == aTitle ? 1 : 0;
    return seen;
  }

  // The browser must exist for the whole wait, as the result of Find is used unchecked.
  [[nodiscard]] bool TitleBecomes(int aId, const QString& aTitle) {
    return ServeUntil([&] { return FBackend->Browsers().Find(aId)->Title == aTitle; });
  }
};

TEST_F(QtPermissionTest, TheMicrophoneIsAskedOnceForItsOriginAndDenyFailsTheRequest) {
  const int id = FBackend->CreateBrowserIn(Url("/mic.html"), 0);
  FBackend->BrowserStarted(id);
  ASSERT_TRUE(ServeUntil([] { return OpenQuestion() != nullptr; }));
  QWidget* question = OpenQuestion();
  auto* deny = question->findChild<QPushButton*>(qtengine::TPermissionQuestions::CDenyName);
  ASSERT_NE(deny, nullptr);
  EXPECT_TRUE(deny->isDefault());
  // The click rejects the page's getUserMedia promise, which the page shows as "NotAllowedError".
  deny->click();
  ASSERT_TRUE(TitleBecomes(id, "NotAllowedError"));
  EXPECT_EQ(FBackend->Permissions().Asked(), 1);

  // The same origin asks again: the answer stands, nothing is asked.
  FBackend->CallPage(id, qtengine::TPageCall::Reload);
  // One title from the denial and one from the reload make two; waiting for the title alone could
  // end on the old one.
  ASSERT_TRUE(ServeUntil([&] { return TitlesSeen("NotAllowedError") == 2; }));
  EXPECT_EQ(FBackend->Permissions().Asked(), 1);
  EXPECT_EQ(OpenQuestion(), nullptr);

  // A location request is refused without a question.
  FBackend->LoadUrl(id, Url("/where.html"));
  ASSERT_TRUE(TitleBecomes(id, "refused 1"));
  EXPECT_EQ(FBackend->Permissions().Asked(), 1);
}

TEST_F(QtPermissionTest, TheAutomaticGrantGivesAStreamWithoutAQuestion) {
  // The fixture's backend is released before another is built on the same runtime and resolver.
  // The last argument, true, turns the automatic grant on.
  FBackend.reset();
  FBackend = std::make_shared<qtengine::TQtWebEngineBackend>(*FRuntime, *FRuntime, FResolver, true);
  const int id = FBackend->CreateBrowserIn(Url("/mic.html"), 0);
  FBackend->BrowserStarted(id);
  ASSERT_TRUE(TitleBecomes(id, "granted"));
  EXPECT_EQ(FBackend->Permissions().Asked(), 0);
}

}  // namespace
