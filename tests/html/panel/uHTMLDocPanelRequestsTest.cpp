// What documents ask of the panel outside their messages: the native controls'
// sizes (plain and styled), the file-input icon from the real icon library, a
// file for an upload, the DOM inspector's launcher, the busy animation of the
// tabs, and the text a document was made from for a rebuild.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "DocPanelTestSupport.h"
#include "DocumentFixture.h"
#include "foundation/uURI.h"
#include "html/document/uDocument.h"
#include "i18n/uTranslations.h"
#include "platform/win/SpecialFolders.h"
#include "support/IconPackages.h"
#include "support/TestSystemFolders.h"
#include "ui/controls/uImgLibrary.h"

namespace {

struct TSizes {
  TSize ScrollBar;
  TSize CheckBox;
  TSize RadioButton;
};

TSizes PanelSizes(const THTMLDocPanel& aPanel) {
  TSizes sizes;
  EXPECT_TRUE(aPanel.CopyScrollBarSize(sizes.ScrollBar));
  EXPECT_TRUE(aPanel.CopyCheckBoxSize(sizes.CheckBox));
  EXPECT_TRUE(aPanel.CopyRadioButtonSize(sizes.RadioButton));
  return sizes;
}

TEST(DocPanelRequests, ControlSizesComeFromTheSystemOrTheStyle) {
  TDocPanelScene scene;
  scene.Screen->Metrics[SM_CXVSCROLL] = 19;
  scene.Screen->Metrics[SM_CYHSCROLL] = 15;
  scene.Screen->Metrics[SM_CXHSCROLL] = 3;  // not a bar's width
  scene.Screen->Metrics[SM_CXMENUCHECK] = 13;
  scene.Screen->Metrics[SM_CYMENUCHECK] = 12;
  scene.Panel->UpdateControlSizes();
  TSizes plain = PanelSizes(*scene.Panel);
  EXPECT_EQ(plain.ScrollBar, (TSize{19, 15}));
  EXPECT_EQ(plain.CheckBox, (TSize{13, 12}));
  EXPECT_EQ(plain.RadioButton, (TSize{13, 12}));

  scene.Screen->Styles = true;
  scene.Screen->ElementSizes[TThemedElement::tsThumbBtnVertNormal] = TSize{11, 40};
  scene.Screen->ElementSizes[TThemedElement::tsThumbBtnHorzNormal] = TSize{40, 10};
  scene.Screen->ElementSizes[TThemedElement::tbCheckBoxUncheckedNormal] = TSize{16, 16};
  scene.Screen->ElementSizes[TThemedElement::tbRadioButtonUncheckedNormal] = TSize{14, 14};
  scene.Screen->PartSizes[BP_CHECKBOX] = TSize{16, 16};
  scene.Screen->PartSizes[BP_RADIOBUTTON] = TSize{14, 14};
  // Documents made before keep what they measured; a new one takes the new sizes.
  scene.Panel->UpdateControlSizes();
  TSizes styled = PanelSizes(*scene.Panel);
  EXPECT_EQ(styled.ScrollBar, (TSize{11, 10}));
  EXPECT_EQ(styled.CheckBox, (TSize{16, 16}));
  EXPECT_EQ(styled.RadioButton, (TSize{14, 14}));

  const TDocument* document = scene.PlantDocument(scene.FirstPageID);
  EXPECT_EQ(document->CheckBoxControlData_modf.Size, QSizeF(16, 16));
  EXPECT_EQ(document->RadioButtonControlData_modf.Size, QSizeF(14, 14));
  EXPECT_EQ(document->ScrollBarControlData_modf.Size, QSizeF(11, 10));
}

TEST(DocPanelRequests, TheFileIconComesFromTheIconLibrary) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  win::SetSystemFolders(TTestSystemFolders::Below(root.path()));
  SetResourceReader(&BuiltInIconPackage);
  {
    // Without the library there is no icon to hand out.
    TDocPanelScene scene;
    QImage icon;
    EXPECT_FALSE(scene.Panel->CopyFileIcon(icon));
  }
  CreateGlobalImgLibrary();
  {
    TDocPanelScene scene;
    QImage icon;
    ASSERT_TRUE(scene.Panel->CopyFileIcon(icon));
    EXPECT_EQ(icon.format(), QImage::Format_ARGB32);
    // The normal and the greyed picture side by side, 10 pixels at 96 dpi.
    EXPECT_EQ(icon.height(), 10);
    EXPECT_EQ(icon.width(), 20);
    const QRgb background = icon.pixel(0, 0);
    int drawn = 0;
    for (int y = 0; y < icon.height(); ++y)
      for (int x = 0; x < icon.width(); ++x) drawn += icon.pixel(x, y) != background ? 1 : 0;
    EXPECT_GT(drawn, 20) << "the icon itself";
  }
  DestroyGlobalImgLibrary();
  SetResourceReader(nullptr);
  win::SetSystemFolders(nullptr);
}

TEST(DocPanelRequests, AFileForAnUploadIsAskedOnlyInAWebTabAndMustExist) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString existing = folder.filePath(QStringLiteral("upload.txt"));
  QFile file(existing);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("data");
  file.close();
  struct TCase {
    const char* Name;
    bool WebTab;
    std::vector<QString> Answers;
    bool Result;
    QString FileName;
    size_t Dialogs;
  };
  const TCase cases[] = {
      {"not a web tab", false, {existing}, false, QString(), 0},
      {"picked", true, {existing}, true, existing, 1},
      {"cancelled", true, {}, false, QString(), 1},
      {"a name that is not there", true, {folder.filePath(QStringLiteral("gone.txt"))}, false, QString(), 1},
      {"a folder", true, {folder.path()}, false, QString(), 1},
  };
  for (const TCase& c : cases) {
    TDocPanelScene scene;
    scene.Host->HTTPPanel = c.WebTab;
    scene.Screen->FileAnswers = c.Answers;
    QString name = QStringLiteral("left over");
    EXPECT_EQ(scene.Panel->SelectFile(name), c.Result) << c.Name;
    EXPECT_EQ(name, c.FileName) << c.Name;
    ASSERT_EQ(scene.Screen->FileDialogs.size(), c.Dialogs) << c.Name;
    if (c.Dialogs == 0) continue;
    EXPECT_EQ(scene.Screen->FileDialogs[0].Kind, TFileDialogKind::Open);
    EXPECT_EQ(scene.Screen->FileDialogs[0].Options.Filter, GlobalTranslations().GetItem(580) + QStringLiteral("|*.*"));
    EXPECT_TRUE(scene.Screen->FileDialogs[0].Options.DefaultExt.isEmpty());
  }
}

TEST(DocPanelRequests, TheInspectorOpensAtTheNodeAndClosesOnLoadsMovesAndStop) {
  TDocPanelScene scene;
  TDocument* document = scene.PlantDocument(scene.FirstPageID);
  scene.Panel->SetDevHelper(nullptr);
  EXPECT_FALSE(scene.Panel->ShowDevHelper(document->DocID(), 4, 2, 1.5f)) << "no launcher";
  auto helper = std::make_shared<TRecordingDevHelper>();
  scene.Panel->SetDevHelper(helper);
  EXPECT_TRUE(scene.Panel->ShowDevHelper(document->DocID(), 4, 2, 1.5f));
  EXPECT_EQ(helper->Calls, (QStringList{QStringLiteral("SetSelectedNodeData 4 2 1.5"),
                                        QStringLiteral("SetDocID %1").arg(document->DocID())}));

  // A stop closes an open window after the shown document lost its highlight.
  helper->Calls.clear();
  helper->FormShows = true;
  document->FSelectedNode = document;
  scene.Panel->StopLoading();
  EXPECT_EQ(document->FSelectedNode, nullptr);
  EXPECT_EQ(helper->Calls, QStringList{QStringLiteral("DestroyForm")});
  EXPECT_TRUE(scene.Central.Calls.contains(QStringLiteral("RemoveDoc %1").arg(document->DocID())));

  // A closed window is left alone; an open one closes on a load and on Back.
  helper->Calls.clear();
  (void)scene.Panel->LoadFromURI(QStringLiteral("http://127.0.0.1/next"), kSchemeHttp, true);
  EXPECT_TRUE(helper->Calls.isEmpty());
  helper->FormShows = true;
  (void)scene.Panel->LoadFromURI(QStringLiteral("http://127.0.0.1/third"), kSchemeHttp, true);
  helper->FormShows = true;
  scene.Panel->PrevURI();
  EXPECT_EQ(helper->Calls, (QStringList{QStringLiteral("DestroyForm"), QStringLiteral("DestroyForm")}));
}

TEST(DocPanelRequests, TheBusyAnimationStepsWhileADocumentWorks) {
  TDocPanelScene scene;
  EXPECT_FALSE(scene.Panel->IncWaitStatus()) << "no page";
  TDocument* document = scene.PlantDocument(scene.FirstPageID);
  const quint8 before = document->FWaitStatus;
  EXPECT_TRUE(scene.Panel->IncWaitStatus());
  EXPECT_EQ(document->FWaitStatus, (before + 1) % 8);
  // Once the document is done, the tab is repainted once more, then left alone.
  document->SetDocStatus_ERROR(1);
  EXPECT_TRUE(scene.Panel->IncWaitStatus());
  EXPECT_FALSE(scene.Panel->IncWaitStatus());
}

TEST(DocPanelRequests, ADocumentMadeFromTextIsRebuiltFromTheSameText) {
  TDocPanelScene scene;
  // A message in an e-mail tab, whose pictures from outside the user allows.
  scene.Host->BrowserTab = false;
  scene.Host->HTTPPanel = false;
  scene.Host->EmailTab = true;
  scene.Central.ExternalLinks = false;
  QString text;
  QString charSet;
  qint32 type = 0;
  EXPECT_FALSE(scene.Panel->GetDocumentData(0, scene.FirstPageID, text, charSet, type)) << "no page yet";
  scene.Panel->LoadFromHTMLString(QStringLiteral("<p>message</p>"), true, QStringLiteral("utf-8"));
  TDocument* first = scene.Panel->Document();
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->LoadExternalLinks());
  for (const qint32 docID : {0, first->DocID()}) {
    ASSERT_TRUE(scene.Panel->GetDocumentData(docID, scene.FirstPageID, text, charSet, type)) << docID;
    EXPECT_EQ(text, QStringLiteral("<p>message</p>"));
    EXPECT_EQ(charSet, QStringLiteral("utf-8"));
    EXPECT_EQ(type, 2);
  }
  EXPECT_FALSE(scene.Panel->GetDocumentData(first->DocID() + 1000, 0, text, charSet, type));

  scene.Panel->ReloadSelectedDoc(true);
  TDocument* rebuilt = scene.Panel->Document();
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_NE(rebuilt, first);
  EXPECT_EQ(scene.Panel->DocHistoryList()->GetDocHistory(scene.FirstPageID)->Count(), 1);
  EXPECT_EQ(rebuilt->DataString(), QStringLiteral("<p>message</p>"));
  EXPECT_EQ(rebuilt->DataCharSet(), QStringLiteral("utf-8"));
  EXPECT_EQ(rebuilt->DataStrType(), 2);
  EXPECT_TRUE(rebuilt->LoadExternalLinks()) << "forced on";
}

}  // namespace
