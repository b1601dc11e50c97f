// What a page may not make the panel do: lead to local files, start other
// programs unasked or with more than the address, decide downloads by what it
// claims, escape the load verdict through new tabs and the history, or hand its
// address to a page that is not secure.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "DocPanelTestSupport.h"
#include "foundation/uURI.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentMessages.h"
#include "platform/win/Messages.h"
#include "platform/win/Shell.h"

namespace {

class DocPanelSafety : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.isValid());
    LocalFile = Folder.filePath(QStringLiteral("secret.html"));
    QFile file(LocalFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<p>secret</p>");
    LocalURI = QStringLiteral("file://") + LocalFile;
  }
  // A remote page on screen whose link actions the test scripts.
  TDocument* RemotePage(const QString& aBase = QStringLiteral("http://127.0.0.1/page")) {
    TDocument* page = Scene.PlantDocument(Scene.FirstPageID, aBase);
    page->Interaction = &Links;
    (void)Scene.Host->Take();
    return page;
  }
  QStringList Follow(TDocument* aPage, int aLinkAction, const QString& aURI, const QString& aTarget = QString(),
                     int aAction = 0) {
    Links.Action = TLinkActionInfo{};
    Links.Action.LinkAction = aLinkAction;
    Links.Action.URI = aURI;
    Links.Action.Target = aTarget;
    Links.Action.Action = aAction;
    Links.Action.DocID = aPage->DocID();
    Links.Action.ID = ++FNextID;
    (void)Scene.Panel->Perform(DOC_LINK_ACTION_MSG, static_cast<win::WPARAM>(aPage->DocID()), Links.Action.ID);
    QStringList result = Scene.DrainThreadMessages();
    result << Scene.Host->Take();
    return result;
  }
  int Entries() const { return Scene.Panel->DocHistoryList()->GetDocHistory(Scene.FirstPageID)->Count(); }

  QTemporaryDir Folder;
  QString LocalFile;
  QString LocalURI;
  TDocPanelScene Scene;
  TScriptedLinkActions Links;

 private:
  int FNextID = 0;
};

TEST_F(DocPanelSafety, ARemotePageNeverLeadsToALocalFile) {
  TDocument* page = RemotePage();
  const struct {
    const char* Name;
    int LinkAction;
    const char* Target;
  } rows[] = {
      {"link", 1, ""}, {"link to the top", 1, "_top"}, {"frame link", 1, "_self"},
      {"new tab", 2, ""}, {"background tab", 3, ""},   {"save", 4, ""},
  };
  for (const auto& row : rows) {
    EXPECT_TRUE(Follow(page, row.LinkAction, LocalURI, QString::fromLatin1(row.Target)).isEmpty()) << row.Name;
    EXPECT_EQ(Entries(), 1) << row.Name;
  }
  page->FRefreshURI = LocalURI;
  (void)Scene.Panel->Perform(DOC_META_REFRESH_MSG, static_cast<win::WPARAM>(page->DocID()), 0);
  EXPECT_EQ(Scene.Panel->Document(), page);
  EXPECT_FALSE(Scene.Central.Calls.join(u' ').contains(QStringLiteral("Download")));
  // The user may type it.
  EXPECT_EQ(Scene.Panel->LoadFromURI(LocalURI, kSchemeHttp, true), LocalURI);
  ASSERT_NE(Scene.Panel->Document(), nullptr);
  EXPECT_EQ(Scene.Panel->Document()->OriginalURI(), LocalURI);
}

// Only the document of an address the user asked for may use the tool schemes
// (whois:, dns:): a page, or a text the panel was given, may not.
TEST_F(DocPanelSafety, OnlyAnAddressTheUserAskedForIsUserStarted) {
  EXPECT_FALSE(RemotePage()->UserStartedNavigation());
  const QString Query = QStringLiteral("whois://127.0.0.1:4343/example.test");
  ASSERT_EQ(Scene.Panel->LoadFromURI(Query, kSchemeHttp, false), Query);
  ASSERT_NE(Scene.Panel->Document(), nullptr);
  EXPECT_TRUE(Scene.Panel->Document()->UserStartedNavigation());
  Scene.Panel->LoadFromHTMLString(QStringLiteral("<p>answer</p>"), true, QStringLiteral("utf-8"));
  ASSERT_NE(Scene.Panel->Document(), nullptr);
  EXPECT_FALSE(Scene.Panel->Document()->UserStartedNavigation());
}

TEST_F(DocPanelSafety, ALocalPageMayLinkToLocalFiles) {
  TDocument* page = RemotePage(QStringLiteral("file://") + Folder.filePath(QStringLiteral("index.html")));
  (void)Follow(page, 1, LocalURI);
  EXPECT_EQ(Entries(), 2);
}

TEST_F(DocPanelSafety, AnotherProgramStartsOnlyAfterTheUserSaidYesWithTheAddressAsOneArgument) {
  TDocument* page = RemotePage();
  const QString out = Folder.filePath(QStringLiteral("arguments.txt"));
  win::SetShellOpener({QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                       QStringLiteral("printf '%s|%s' \"$#\" \"$1\" > '%1'").arg(out), QStringLiteral("sh")});
  const QString address = QStringLiteral("irc://127.0.0.1/#chan nel;touch x");
  Scene.Screen->BoxAnswer = TMessageBoxResult::No;
  (void)Follow(page, 8, address);
  ASSERT_EQ(Scene.Screen->Boxes.size(), 1u);
  EXPECT_TRUE(Scene.Screen->Boxes[0].Text.contains(address));
  EXPECT_TRUE(Scene.Screen->Boxes[0].Text.contains(QStringLiteral("/bin/sh")));
  win::RunUntil([] { return false; }, 200);
  EXPECT_FALSE(QFile::exists(out));
  // An address that would pass for an option is refused before anything is asked.
  (void)Follow(page, 8, QStringLiteral("--help"));
  EXPECT_EQ(Scene.Screen->Boxes.size(), 1u);
  Scene.Screen->BoxAnswer = TMessageBoxResult::Yes;
  (void)Follow(page, 8, address);
  EXPECT_TRUE(win::RunUntil([&] { return QFile::exists(out) && QFile(out).size() > 0; }, 5000));
  QFile file(out);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral("1|") + address);
  win::SetShellOpener({QStringLiteral("xdg-open")});
}

TEST_F(DocPanelSafety, WhatALinkClaimsToBeDecidesNothing) {
  TDocument* page = RemotePage();
  Links.Action = TLinkActionInfo{};
  Links.Action.LinkAction = 1;
  Links.Action.URI = QStringLiteral("http://127.0.0.1/setup.sh");
  Links.Action.ContentType = QStringLiteral("text/plain");
  Links.Action.DocID = page->DocID();
  Links.Action.ID = 77;
  (void)Scene.Panel->Perform(DOC_LINK_ACTION_MSG, static_cast<win::WPARAM>(page->DocID()), 77);
  // Neither a download that opens nor one at all: the page loads, and the
  // server's content type decides what becomes of it.
  EXPECT_FALSE(Scene.Central.Calls.join(u' ').contains(QStringLiteral("Download")));
  EXPECT_EQ(Entries(), 2);
  // The page that was left could not stay in memory; the new one is remote too.
  page = RemotePage();
  (void)Follow(page, 4, QStringLiteral("http://127.0.0.1/setup.sh"));
  EXPECT_TRUE(Scene.Central.Calls.contains(QStringLiteral("Download http://127.0.0.1/setup.sh save")));
}

TEST_F(DocPanelSafety, TheLoadVerdictHoldsForNewTabsAndTheHistory) {
  const QString phishing = QStringLiteral("http://127.0.0.2/login");
  QStringList asked;
  Scene.Panel->OnBeforeLoadURI = [&](TObject*, qint32, const QString& aURI, bool& aCancel) {
    asked << aURI;
    aCancel = aURI == phishing;
  };
  ASSERT_TRUE(Scene.Panel->AddPageID(Scene.FirstPageID, 0));
  // A background tab (a bookmark, a "_blank" link) gets its page this way.
  EXPECT_TRUE(Scene.Panel->OpenURI(Scene.FirstPageID, phishing, QString(), true));
  EXPECT_EQ(Scene.Panel->Document(), nullptr);
  EXPECT_EQ(Scene.Panel->GetPendingApprovalURI(Scene.FirstPageID), phishing);
  EXPECT_TRUE(Scene.Panel->OpenURI(Scene.FirstPageID, phishing, QString(), false));
  EXPECT_EQ(Scene.Panel->Document(), nullptr);
  // Back to a history entry of that address, whose document was dropped.
  Scene.Panel->OnBeforeLoadURI = [&](TObject*, qint32, const QString& aURI, bool& aCancel) {
    asked << aURI;
    aCancel = aURI == phishing && asked.size() > 3;
  };
  (void)Scene.Panel->LoadFromURI(phishing, kSchemeHttp, true);
  (void)Scene.Panel->LoadFromURI(QStringLiteral("http://127.0.0.1/fine"), kSchemeHttp, true);
  ASSERT_EQ(Scene.Panel->DocHistoryList()->GetDocHistory(Scene.FirstPageID)->PrevDocInfo()->Document(), nullptr);
  Scene.Panel->PrevURI();
  EXPECT_EQ(Scene.Panel->Document(), nullptr);
  EXPECT_EQ(asked, (QStringList{phishing, phishing, phishing, QStringLiteral("http://127.0.0.1/fine"), phishing}));
}

TEST_F(DocPanelSafety, NoReferrerLeavesASecurePageForAnotherScheme) {
  TDocument* page = RemotePage(QStringLiteral("https://user:secret@127.0.0.1/page?q=1#part"));
  (void)Follow(page, 1, QStringLiteral("http://127.0.0.1/plain"));
  EXPECT_TRUE(Scene.Central.Documents.Referrers.WaitFor(QStringLiteral("Referrer none -> http://127.0.0.1/plain")))
      << Scene.Central.Documents.Referrers.Calls().join(u'\n').toStdString();
  TDocument* secure = RemotePage(QStringLiteral("https://user:secret@127.0.0.1/page?q=1#part"));
  (void)Follow(secure, 1, QStringLiteral("https://127.0.0.1/other"));
  EXPECT_TRUE(Scene.Central.Documents.Referrers.WaitFor(
      QStringLiteral("Referrer https://127.0.0.1/page?q=1 -> https://127.0.0.1/other")))
      << Scene.Central.Documents.Referrers.Calls().join(u'\n').toStdString();
}

}  // namespace
