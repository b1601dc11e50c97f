#pragma once
// How the channel and private sub-tabs write their conversation view: every
// entry is appended at the end in the look of the chat settings (nickname,
// comment and other-text fonts, the background), followed by a thin rule or a
// small gap, and the view scrolls to its end. The view only grows: no line
// limit, no time stamps.
//
// Main thread only.
#include <QString>
#include <QStringList>

#include "foundation/uConfigRecords.h"

class TRichEdit;

class TChatConversationView {
 public:
  explicit TChatConversationView(TRichEdit* aView) : FView(aView) {}

  // "nickname : text"; nothing when either is empty.
  void AddNicknameMessage(const TIRCConfig& aConfig, const QString& aNickname, const QString& aText);
  // One event line in the other-text font; nothing for an empty text.
  void AddChatString(const TIRCConfig& aConfig, const QString& aString);
  // A WHO listing framed by rules; aEmptyText when the list is empty.
  void ShowWhoResults(const TIRCConfig& aConfig, const QStringList& aWhoResults, const QString& aEmptyText);
  // A rule across the view (aLine) or a small gap.
  void AddSeparator(const TIRCConfig& aConfig, bool aLine);

 private:
  void Append(const QString& aText, const TSimpleFontSettings& aFont);
  void Begin(const TIRCConfig& aConfig);
  void End();

  TRichEdit* FView;
};
