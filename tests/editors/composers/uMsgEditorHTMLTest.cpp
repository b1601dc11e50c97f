// HTML into the body editor through the engine's parse-only document and back
// out through the RTF reader: the formatting survives the round, a signature
// page keeps its signature, and a message that links a style sheet, an image
// and a refresh on a loopback nginx makes no request there.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include "DialogTestSupport.h"
#include "editors/composers/uMsgEditorHTMLLoader.h"
#include "editors/ui/uMsgEditorPanel.h"
#include "editors/ui/uSyntaxRichEdit.h"
#include "foundation/uGlobalVarInitialization.h"
#include "html/document/uHtmlToText.h"
#include "support/NginxServer.h"

namespace {

// Stands up a body editor ready for use. The scope member Main is built before the constructor
// body runs, because members are initialised first, and the declaration order means that Panel is
// destroyed before Form, and Form before Main.
struct TLoadedEditor {
  TLoadedEditor() {
    // The lookup lists are global and outlive one test, so only the first editor in the process
    // creates them. Later ones find GlobalSchemeList set and skip the call.
    if (GlobalSchemeList == nullptr) CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    InstallMsgEditorHTMLLoader();
    Form = TComponent::Create<TCustomForm>();
    Form->SetBounds(0, 0, 700, 300);
    Form->Show();
    Panel = TComponent::Create<TMsgEditorPanel>();
    Panel->SetParent(Form.get());
    Panel->SetBounds(0, 0, 700, 300);
    Panel->AfterCreation();
  }
  // The reference belongs to the panel's editor, so it must not be used after the TLoadedEditor is
  // gone.
  QTextDocument& Document() const { return *Panel->Editor()->Document(); }
  TMainFormScope Main;
  std::unique_ptr<TCustomForm> Form;
  std::unique_ptr<TMsgEditorPanel> Panel;
};

TEST(MsgEditorHTML, FormattingSurvivesTheRound) {
  TLoadedEditor E;
  E.Panel->LoadFromHTML(QStringLiteral("<html><body><p><b>Bold</b> and <font color=\"#ff0000\">red</font> and "
                                       "<font size=\"5\">big</font></p><ul><li>One</li><li>Two</li></ul>"
                                       "<div align=\"center\">Centred</div></body></html>"),
                        false);
  const QString Text = E.Panel->SaveToPlainText();
  EXPECT_TRUE(Text.contains(QStringLiteral("Bold and red and big"))) << Text.toStdString();
  // The formats in the editor.
  QTextCursor Cursor(&E.Document());
  // An index into toPlainText() serves as a cursor position here, because a block break counts as
  // one character in both.
  const int Bold = E.Document().toPlainText().indexOf(QStringLiteral("Bold"));
  // charFormat() reports the character before the cursor, so index + 1 reads the format of the
  // word's own first letter.
  Cursor.setPosition(Bold + 1);
  EXPECT_GE(Cursor.charFormat().fontWeight(), QFont::Bold);
  Cursor.setPosition(E.Document().toPlainText().indexOf(QStringLiteral("red")) + 1);
  EXPECT_EQ(Cursor.charFormat().foreground().color(), QColor(255, 0, 0));
  const QTextBlock Centred = E.Document().findBlock(E.Document().toPlainText().indexOf(QStringLiteral("Centred")));
  // The alignment flags can carry vertical bits as well; the mask leaves just the horizontal part
  // to compare.
  EXPECT_EQ(Centred.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  const QTextBlock One = E.Document().findBlock(E.Document().toPlainText().indexOf(QStringLiteral("One")));
  EXPECT_NE(One.textList(), nullptr);
  // And out again as HTML that says the same.
  const QString Page = E.Panel->SaveToHTML(false);
  EXPECT_TRUE(Page.contains(QStringLiteral("<b>Bold</b>")) || Page.contains(QStringLiteral("<b>Bold"))) << Page.toStdString();
  // The colour went in as lower case in double quotes and comes out as upper case in single
  // quotes, so the check follows the writer's spelling and not the input's.
  EXPECT_TRUE(Page.contains(QStringLiteral("color='#FF0000'"))) << Page.toStdString();
  EXPECT_TRUE(Page.contains(QStringLiteral("<li>"))) << Page.toStdString();
  EXPECT_TRUE(Page.contains(QStringLiteral("center"))) << Page.toStdString();
  // A cursor of its own keeps this lookup from moving Cursor. Sizes are cut to whole points, so
  // the big text must exceed the bold word by enough to show after that.
  const int BigSize = [&] {
    QTextCursor Big(&E.Document());
    Big.setPosition(E.Document().toPlainText().indexOf(QStringLiteral("big")) + 1);
    return static_cast<int>(Big.charFormat().fontPointSize());
  }();
  Cursor.setPosition(Bold + 1);
  EXPECT_GT(BigSize, static_cast<int>(Cursor.charFormat().fontPointSize()));
}

// Typed text out as the message's HTML and read back by the engine's parser: a
// character beyond the BMP is one reference, not two halves that read as U+FFFD.
TEST(MsgEditorHTML, CharactersBeyondTheBMPLeaveAsTheyWereTyped) {
  // Each character beyond the BMP takes two UTF-16 units: U+1F600 is D83D DE00 and U+20BB7 is D842
  // DFB7. The last row mixes such pairs with BMP letters, a skin tone modifier and an ampersand
  // that has to survive escaping.
  const QString rows[] = {
      QStringLiteral(u"\U0001F600"),
      QStringLiteral(u"\U00020BB7"),
      QStringLiteral(u"Gr\u00FC\u00DFe \U0001F600 \U00020BB7 \U0001F44D\U0001F3FD \U0001D11E \u4E2D & done"),
  };
  TLoadedEditor E;
  for (const QString& Typed : rows) {
    SCOPED_TRACE(Typed.toStdString());
    // One editor serves all the rows, so the previous row's text has to go first.
    E.Document().clear();
    QTextCursor(&E.Document()).insertText(Typed);
    const QString Page = E.Panel->SaveToHTML(false);
    // The high halves of these characters all begin with D8, so a pair written as two references
    // would show this prefix.
    EXPECT_FALSE(Page.contains(QStringLiteral("&#xD8"))) << Page.toStdString();
    // Comparing code points makes a split pair differ from the whole character. Trimming ignores
    // white space that the page's markup adds around the text.
    EXPECT_EQ(HtmlToPlainText(Page).trimmed().toUcs4(), Typed.toUcs4()) << Page.toStdString();
  }
}

TEST(MsgEditorHTML, ATextThatIsNoPageLoadsToo) {
  TLoadedEditor E;
  E.Panel->LoadFromHTML(QStringLiteral("  Plain <i>words</i>"), false);
  EXPECT_EQ(E.Panel->SaveToPlainText().trimmed(), QStringLiteral("Plain words"));
}

TEST(MsgEditorHTML, LinkedResourcesAreNeverFetched) {
  QTemporaryDir Folder;
  TNginxServer Nginx(Folder.path());
  Nginx.EnableAccessLog();
  // Without a running server the empty log checked at the end would prove nothing, so the test
  // stops here.
  ASSERT_TRUE(Nginx.Start()) << Nginx.Error().toStdString();
  const QString Base = QStringLiteral("http://127.0.0.1:%1/").arg(Nginx.HttpPort());
  TLoadedEditor E;
  // Four references point at the server: the style sheet, the refresh, the background and the
  // image. A single arg() call fills them all, since it replaces each occurrence of %1.
  E.Panel->LoadFromHTML(QStringLiteral("<html><head><link rel=\"stylesheet\" href=\"%1sheet.css\">"
                                       "<meta http-equiv=\"refresh\" content=\"0; url=%1refresh\"></head>"
                                       "<body style=\"background:url(%1back.png)\"><p>Hello <img src=\"%1pixel.gif\">"
                                       "</p></body></html>")
                            .arg(Base),
                        false);
  EXPECT_TRUE(E.Panel->SaveToPlainText().contains(QStringLiteral("Hello")));
  // A request could start after the load returns, so the event loop gets a second before the log
  // is read.
  Pump(1000);
  EXPECT_TRUE(Nginx.AccessLogLines().isEmpty()) << Nginx.AccessLogLines().join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(Nginx.Stop());
}

}  // namespace
