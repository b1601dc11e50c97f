// What a document asks of its panel (the inspector at a selected node, the find
// box, a file for an upload, the page source, whether the view port changed), the
// native controls' metrics it takes from the panel, a link action carrying form
// data, the base address a BASE element sets, and the stop of the resource timer.
#include <gtest/gtest.h>

#include "DocumentFixture.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uDocumentStatus.h"

using namespace Qt::StringLiterals;

namespace {

// Runs the document's stages by direct calls, in the order they depend on: the view port size
// first, then parsing with rule selection, then ProcessHTML. It ends idle with the queue drained,
// so a test that drains again sees only the messages its own calls caused.
struct TParsedPage : TDocumentFixture {
  explicit TParsedPage(const QString& aHtml) : TDocumentFixture(true) {
    Document->Stages = Document.get();
    Document->UpdateViewPortSize(false);
    EXPECT_TRUE(Document->ParseAndSelectRules(aHtml));
    EXPECT_TRUE(Document->ProcessHTML());
    Document->SetDocStatus(DOC_STATUS_IDLE);
    (void)Drain();
  }
};

}  // namespace

TEST(DocumentPanelRequests, TheInspectorOpensAtTheSelectedNode) {
  TParsedPage page(u"<div>one</div><p>two</p>"_s);
  TDocument& document = *page.Document;
  auto& div = *FindElement(document, u"div"_s);
  auto& paragraph = *FindElement(document, u"p"_s);
  document.SelectNode(nullptr);
  // Nothing was selected before, so selecting nullptr changes nothing and posts no drawing.
  EXPECT_FALSE(page.Drain().Window.contains(u"DOC_DRAW_MSG"_s));
  // ShowDevHelper does two things, checked in turn below: it selects the node, which posts a
  // drawing, and it passes the panel the document's id with the node's InternalID, lineID and
  // left.
  ASSERT_TRUE(document.ShowDevHelper(&div));
  EXPECT_EQ(document.FSelectedNode, &div);
  EXPECT_EQ(page.Host.Requests,
            QStringList{u"ShowDevHelper %1 %2 %3 %4"_s.arg(document.DocID()).arg(div.InternalID).arg(div.lineID).arg(
                div.left)});
  EXPECT_TRUE(page.Drain().Window.contains(u"DOC_DRAW_MSG"_s));
  document.SetDocStatus(DOC_STATUS_IDLE);
  // The node already selected draws nothing new; another one does.
  document.SelectNode(&div);
  EXPECT_FALSE(page.Drain().Window.contains(u"DOC_DRAW_MSG"_s));
  document.SelectNode(&paragraph);
  EXPECT_EQ(document.FSelectedNode, &paragraph);
  // Clears the selection whichever node holds it; the paragraph was the last one selected.
  document.UnSelectNodes();
  EXPECT_EQ(document.FSelectedNode, nullptr);
}

TEST(DocumentPanelRequests, FindBoxFilePickerSourceAndTheViewPortsSize) {
  TDocumentFixture fixture(true);
  TDocument& document = *fixture.Document;
  TDocumentTestHost& host = fixture.Host;
  document.ShowSearchInputBox();
  // Starts non-empty to show that a pick without a file also clears the caller's string, instead
  // of leaving an old path in it.
  QString file = u"left over"_s;
  EXPECT_FALSE(document.SelectFile(file));
  EXPECT_TRUE(file.isEmpty());
  host.PickedFile = u"/tmp/upload.txt"_s;
  EXPECT_TRUE(document.SelectFile(file));
  EXPECT_EQ(file, u"/tmp/upload.txt"_s);
  (void)fixture.Drain();
  document.SetCompHTMLSource(u"<p>source</p>"_s);
  // The host's list keeps growing through the test, so SelectFile stands in it twice: once for the
  // pick that gave no file and once for the one that did.
  EXPECT_EQ(host.Requests, (QStringList{u"ShowSearchInputBox"_s, u"SelectFile"_s, u"SelectFile"_s,
                                        u"SetHTMLSource <p>source</p>"_s}));
  EXPECT_EQ(fixture.Drain().Window, QStringList{u"DOC_HTML_SOURCE_MSG"_s});

  // Takes over the host's present size as the one ChangedViewPortSize compares with; without a
  // change of the host the answer is false.
  document.UpdateViewPortSize(false);
  EXPECT_FALSE(document.ChangedViewPortSize());
  host.Size = TSize{640, 600};
  EXPECT_TRUE(document.ChangedViewPortSize());
  document.SetIsPrinting(true);
  // The host's size still differs from the stored one here, but a printing document reports no
  // change.
  EXPECT_FALSE(document.ChangedViewPortSize());
  document.SetIsPrinting(false);

  // Without a panel nothing is asked.
  TDocument lone;
  // The document passes itself as the node, so the refusal comes from the missing panel and not
  // from a null node.
  EXPECT_FALSE(lone.ShowDevHelper(&lone));
  EXPECT_FALSE(lone.SelectFile(file));
  EXPECT_FALSE(lone.ChangedViewPortSize());
  EXPECT_FALSE(lone.StopTimer());
}

TEST(DocumentPanelRequests, ControlMetricsComeFromThePanelAndTheVisualStyle) {
  struct TRow {
    const char* Name;
    bool Themes;
    // The panel's sizes are in pixels at ScreenPPI. Dividing by ScreenPPI / 96 gives the reference
    // size, and multiplying that by UsedPPI / 96 gives the device size. At 144 and 144, 17 becomes
    // 11.33 and then 17 again; at 96 and 192 it stays 17 and then becomes 34.
    int ScreenPPI;
    int UsedPPI;
    // Scroll bar width in reference units and device pixels; the button's
    // horizontal padding and border, and the edit box's vertical padding.
    double BarRefr;
    double BarModf;
    qint32 ButtonPadding;
    qint32 ButtonBorder;
    qint32 EditVertical;
  };
  const TRow rows[] = {
      {"classic", false, 96, 96, 17, 17, 6, 2, 1},
      {"themed", true, 96, 96, 17, 17, 6, 3, 2},
      {"screen at 144", false, 144, 144, 17 / 1.5, 17, 6, 2, 1},
      {"zoomed twice", false, 96, 192, 17, 34, 6, 2, 1},
  };
  for (const TRow& row : rows) {
    TDocumentTestHost host;
    host.ScrollBarSize = TSize{17, 17};
    host.CheckBoxSize = TSize{13, 13};
    TDocParameters parameters = DefaultParameters();
    parameters.ScreenPPI = row.ScreenPPI;
    parameters.UsedPPI = row.UsedPPI;
    TRecordingCentral central;
    std::unique_ptr<TDocument> document = MakeDocument(&central, &host, QString(), u"x"_s, 0, QString(), parameters);
    // Must be set before InitializeControlData, which reads it: with themes the button's border is
    // 3 instead of 2 and the edit box's vertical padding 2 instead of 1.
    document->FUseThemes = row.Themes;
    document->InitializeControlData();
    EXPECT_DOUBLE_EQ(document->ScrollBarControlData_refr.Size.width(), row.BarRefr) << row.Name;
    EXPECT_DOUBLE_EQ(document->ScrollBarControlData_modf.Size.width(), row.BarModf) << row.Name;
    // The check box follows the same division by the screen's resolution: 13 stays 13 at 96 and
    // becomes about 8.67 at 144, whatever UsedPPI is.
    EXPECT_DOUBLE_EQ(document->CheckBoxControlData_refr.Size.width(), 13 / (row.ScreenPPI / 96.0)) << row.Name;
    EXPECT_EQ(document->ButtonControlData_refr.Padding.cxLeftWidth, row.ButtonPadding) << row.Name;
    EXPECT_EQ(document->ButtonControlData_refr.Border, row.ButtonBorder) << row.Name;
    EXPECT_EQ(document->EditBoxControlData_refr.Padding.cyTopHeight, row.EditVertical) << row.Name;
    // No radio-button size from this panel.
    EXPECT_EQ(document->RadioButtonControlData_refr.Size, QSizeF(0, 0)) << row.Name;
    EXPECT_GT(document->FVertWheelLines, 0u) << row.Name;
  }
}

TEST(DocumentPanelRequests, ALinkActionCarriesItsOwnCopyOfTheFormData) {
  TDocumentFixture fixture(true);
  TDocument& document = *fixture.Document;
  qint32 id = 0;
  {
    // The form lives only in this block. It is gone before the action is copied below, so the
    // document cannot lean on the caller's list.
    TFormDataSetList form;
    form.HasSubmit = true;
    (void)form.Add(std::make_unique<TFormDataSetItem>(TFormDataSetItem{u"q"_s, u"quill"_s, 0}).release());
    document.SetLinkAction(6, document.DocID(), 0, 1, u"http://site.test/post"_s, u"multipart/form-data"_s,
                           u"results"_s, QString(), &form);
    const QStringList posted = fixture.Drain().Window;
    ASSERT_EQ(posted.size(), 1);
    // The recorded message is its name followed by its parameters, separated by spaces; the first
    // parameter is the id under which CopyLinkAction finds the action.
    id = posted.front().section(u' ', 1).toInt();
  }
  // Copying twice shows that the stored action is not used up. The caller owns the list it gets
  // and frees it at the end of each round, so a list shared between the copies would already be
  // deleted in the second.
  for (int copy = 0; copy < 2; ++copy) {
    TLinkActionInfo action;
    ASSERT_TRUE(document.CopyLinkAction(action, id));
    const std::unique_ptr<TFormDataSetList> data(action.FormDataSetList);
    EXPECT_EQ(action.Target, u"results"_s);
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->HasSubmit);
    ASSERT_EQ(data->Count(), 1);
    EXPECT_EQ((*data)[0]->Value, u"quill"_s);
  }
  document.SetLinkAction(1, document.DocID(), 0, 1, u"http://site.test/"_s, QString());
  TLinkActionInfo plain;
  ASSERT_TRUE(document.CopyLinkAction(plain, fixture.Drain().Window.front().section(u' ', 1).toInt()));
  // An action set without a form yields a null list, so callers must check before using it.
  EXPECT_EQ(plain.FormDataSetList, nullptr);
}

TEST(DocumentPanelRequests, ABaseElementSetsTheAddressLinksResolveAgainst) {
  TParsedPage page(
      u"<!DOCTYPE html PUBLIC \"-//First//EN\"><!DOCTYPE html PUBLIC \"-//Second//EN\"><html><head><base href=\"http://other.test/dir/\"></head><body>"
      u"<a href=\"page.html\">x</a></body></html>"_s);
  TDocument& document = *page.Document;
  // The relative address replaces what follows the last slash of the base, so "page.html" lands
  // under "/dir/".
  EXPECT_EQ(document.GetFullURI(u"page.html"_s), u"http://other.test/dir/page.html"_s);
  // The first declaration is the document's; a later one follows it.
  ASSERT_NE(document.doctype(), nullptr);
  EXPECT_EQ(document.doctype()->PublicId(), u"-//First//EN"_s);
  // The second declaration stays in the tree as the next sibling of the first, without replacing
  // it as the document's doctype.
  const auto* const later = dynamic_cast<const TDocumentType*>(document.doctype()->nextSibling());
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(later->PublicId(), u"-//Second//EN"_s);
}
