/*
 * Turns chat entries into formatted text at the end of a rich edit's document. The entry methods
 * check the view and, for single entries, that the text is not empty; then Begin sets the
 * background, Append writes the pieces and AddSeparator closes the entry and scrolls through End.
 * The settings come in with each call and are not kept, so changed fonts show from the next entry
 * on, while text already written keeps its look.
 */
#include "irc/ui/uChatConversationView.h"

#include <QPalette>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>

#include "platform/gfx/Colors.h"
#include "platform/vcl/RichEdit.h"

namespace {

constexpr int kRuleLength = 640;
const QChar kNoBreakSpace(0x00A0);

// A TColor holds red in its lowest byte, then green, then blue, so 0x0000FF gives pure red.
// ColorToRGB resolves system colours first; clNone has no colour to resolve and yields the
// fallback.
QColor ToQColor(TColor aColor, const QColor& aFallback) {
  if (aColor == clNone) return aFallback;
  const TColor Rgb = ColorToRGB(aColor);
  return QColor(static_cast<int>(Rgb & 0xFF), static_cast<int>((Rgb >> 8) & 0xFF), static_cast<int>((Rgb >> 16) & 0xFF));
}

// FontStyle is a set of bits: 1 bold, 2 italic, 4 underline, 16 strike-out, so 5 gives bold
// underlined text. An empty name or a size of zero or less is left out of the format.
QTextCharFormat FormatOf(const TSimpleFontSettings& aFont) {
  QTextCharFormat Format;
  if (!aFont.FontName.isEmpty()) Format.setFontFamilies({aFont.FontName});
  if (aFont.FontSize > 0) Format.setFontPointSize(aFont.FontSize);
  Format.setFontWeight((aFont.FontStyle & 1) != 0 ? QFont::Bold : QFont::Normal);
  Format.setFontItalic((aFont.FontStyle & 2) != 0);
  Format.setFontUnderline((aFont.FontStyle & 4) != 0);
  Format.setFontStrikeOut((aFont.FontStyle & 16) != 0);
  Format.setForeground(ToQColor(aFont.Color, Qt::black));
  return Format;
}

}  // namespace

void TChatConversationView::Begin(const TIRCConfig& aConfig) {
  QTextEdit* Edit = FView->TextEdit();
  QPalette Palette = Edit->palette();
  Palette.setColor(QPalette::Base, ToQColor(aConfig.BkgColor, Qt::white));
  Edit->setPalette(Palette);
}

void TChatConversationView::Append(const QString& aText, const TSimpleFontSettings& aFont) {
  // A cursor of its own, so the text goes to the end wherever the user's caret or selection
  // stands.
  QTextCursor Cursor(FView->Document());
  Cursor.movePosition(QTextCursor::End);
  Cursor.insertText(aText, FormatOf(aFont));
}

void TChatConversationView::End() {
  QTextEdit* Edit = FView->TextEdit();
  Edit->moveCursor(QTextCursor::End);
  Edit->ensureCursorVisible();
}

void TChatConversationView::AddSeparator(const TIRCConfig& aConfig, bool aLine) {
  TSimpleFontSettings Rule;
  Rule.FontName = QStringLiteral("Arial");
  Rule.FontSize = 4;
  Rule.Color = aConfig.OtherText.Color;
  // The visible rule is the strike-out (16) through a run of blanks; without it one tiny blank
  // remains as the gap.
  Rule.FontStyle = aLine ? 16 : 0;
  Append(QStringLiteral("\n"), aConfig.OtherText);
  Append(aLine ? QString(kRuleLength, kNoBreakSpace) : QString(kNoBreakSpace), Rule);
  Append(QStringLiteral("\n"), aConfig.OtherText);
  End();
}

void TChatConversationView::AddNicknameMessage(const TIRCConfig& aConfig, const QString& aNickname,
                                               const QString& aText) {
  if (FView == nullptr || aNickname.isEmpty() || aText.isEmpty()) return;
  Begin(aConfig);
  Append(aNickname + QStringLiteral(" : "), aConfig.Nickname);
  Append(aText, aConfig.Comment);
  AddSeparator(aConfig, aConfig.AddLine);
}

void TChatConversationView::AddChatString(const TIRCConfig& aConfig, const QString& aString) {
  if (FView == nullptr || aString.isEmpty()) return;
  Begin(aConfig);
  Append(aString, aConfig.OtherText);
  AddSeparator(aConfig, aConfig.AddLine);
}

void TChatConversationView::ShowWhoResults(const TIRCConfig& aConfig, const QStringList& aWhoResults,
                                           const QString& aEmptyText) {
  if (FView == nullptr) return;
  Begin(aConfig);
  AddSeparator(aConfig, true);
  Append(aWhoResults.isEmpty() ? aEmptyText : aWhoResults.join(QLatin1Char('\n')), aConfig.OtherText);
  AddSeparator(aConfig, true);
}
