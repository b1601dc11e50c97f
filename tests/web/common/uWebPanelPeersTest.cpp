// The web panel against real peers: search suggestions from a loopback nginx
// through the service object's suggestion question.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "FetchManagerHarness.h"
#include "service/manager/uManagerSettings.h"
#include "support/NginxServer.h"
#include "ui/controls/uListBoxEx.h"
#include "web/common/WebPanelFixture.h"
#include "web/common/uButtonBar.h"

namespace {

// Follows a search text from the bar through the panel and a running manager to an nginx on the
// loopback address, then back into the suggestion list. The server hands out a fixed XML file, so
// the rows and their order are known beforehand. The order of the steps matters: the answer file
// and server come first, then the manager with its settings, then the panel that is given that
// manager.
constexpr win::DWORD kPatience = 20000;

class WebPanelPeersTest : public WebPanelFixture {
 protected:
  QTemporaryDir Folder;
  TFetchManagerHarness Harness;
};

TEST_F(WebPanelPeersTest, SuggestionsFromTheServiceReachTheList) {
  TNginxServer Nginx(Folder.path() + QStringLiteral("/nginx"));
  ASSERT_TRUE(QDir(Nginx.DocumentRoot()).mkpath(QStringLiteral("complete")));
  {
    // The inner block ends the file's life, which flushes and closes it before nginx can serve it.
    QFile Answer(Nginx.DocumentRoot() + QStringLiteral("/complete/search"));
    ASSERT_TRUE(Answer.open(QIODevice::WriteOnly));
    Answer.write(
        "<?xml version=\"1.0\"?><toplevel>"
        "<CompleteSuggestion><suggestion data=\"quill pen\"/></CompleteSuggestion>"
        "<CompleteSuggestion><suggestion data=\"quill feather\"/></CompleteSuggestion></toplevel>");
  }
  ASSERT_TRUE(Nginx.Start()) << Nginx.Error().toStdString();
  TDownloadManager& Manager = Harness.Start();
  ManagerSettings(&Manager)->SetSuggestionServiceURI(QStringLiteral("http://127.0.0.1:%1").arg(Nginx.HttpPort()));
  ManagerSettings(&Manager)->SetUseSearchSuggestionService(true);
  UseModuleForm();
  ModuleForm->Manager = &Manager;
  TRecordingWebPanel& P = MakePanel([&](TRecordingWebPanel& aPanel) { aPanel.SetDownloadManager(&Manager); });
  P.ButtonBar()->SetSearchText(QStringLiteral("quill"));
  P.ButtonBarSearchQueryChange(P.ButtonBar());
  ASSERT_TRUE(win::RunUntil([&] { return P.SuggestionsVisible(); }, kPatience));
  EXPECT_EQ(P.SuggestionsLbx()->Items(), (QStringList{QStringLiteral("quill pen"), QStringLiteral("quill feather")}));
  // An index of -1 means that no row is chosen when the list opens.
  EXPECT_EQ(P.SuggestionsLbx()->ItemIndex(), -1);
  // Choosing one searches for it in this tab.
  P.SuggestionsLbx()->SetItemIndex(1);
  P.SuggestionsLbxClick(P.SuggestionsLbx());
  EXPECT_EQ(P.ButtonBar()->SearchText(), QStringLiteral("quill feather"));
  EXPECT_FALSE(P.SuggestionsVisible());
  // The form goes while the manager handed to its panel is still running, and the server goes
  // last.
  Form.reset();
  Harness.Stop();
  EXPECT_TRUE(Nginx.Stop());
}

}  // namespace
