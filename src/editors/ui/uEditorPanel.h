#pragma once
// The rich-text editing surface of the message composers: a formatting toolbar
// above a syntax rich edit, loading and saving the content as RTF or plain
// text, and the editor's half of live spell checking: it cuts the text around
// the visible part into a word list and draws and removes the wave marks of
// the rejected words. It never talks to the spell checker itself; the message
// editor, its descendant, exchanges the word list with the spell-checker thread.
#include <QString>
#include <memory>
#include <mutex>

#include "foundation/uFontConstants.h"
#include "editors/uWordItem.h"
#include "ui/controls/uWinControlEx.h"

class TColorComboBox;
class TComboBox;
class TDownloadManager;
class TPanel;
class TSpeedButton;
class TSyntaxRichEdit;

// The toolbar's hint slots, in the order of its eleven buttons.
constexpr int kEditorBoldSlot = 1236;
constexpr int kEditorSpellCheckSlot = 1246;

class TEditorPanel : public TWinControlEx {
 public:
  explicit TEditorPanel(TComponent* AOwner);
  ~TEditorPanel() override;

  // Set-up once the panel has a parent.
  virtual void AfterCreation();
  // The buttons' hints again from the translations.
  virtual void UpdateTranslation();

  // Nothing while updating, before initialisation or once closing; the loads
  // also do nothing while a spelling pass is outstanding.
  void LoadFromRTF(const QString& aRTFString);
  void LoadFromText(const QString& aString);
  // Empty while updating, before initialisation or once closing. A spelling
  // pass does not stop them: its words travel as a copy.
  QString SaveToRTF() const;
  QString SaveToPlainText() const;

  // Fills aWordList with the words of the editor's checked window; true when
  // it added one.
  bool ExtractWords(TWordList& aWordList);
  // Marks the rejected words of FWordList inside the checked window.
  bool ShowSpellingMarks();
  // Takes the marks of the checked window off.
  bool ClearSpellingMarks();

  // The central service object; nullptr when the main form is not the main module's.
  TDownloadManager* DownloadManager() const;
  bool MustCheckSpelling() const { return FMustCheckSpelling; }
  // The message editor's override starts or stops the live check.
  virtual void SetMustCheckSpelling(bool aValue) { FMustCheckSpelling = aValue; }
  bool Modified() const;
  void SetModified(bool aValue);

  TSyntaxRichEdit* Editor() const { return FEditor; }
  int FontDimIdx() const { return FFontDimIdx; }
  bool Initialized() const { return FInitialized; }
  bool EditorNeedsReset() const { return FEditorNeedsReset; }

  // The toolbar, in its order of placing.
  enum TToolbarButton { tbBold, tbItalic, tbStrike, tbUnderline, tbBullets, tbAlignLeft, tbAlignCenter,
                        tbAlignRight, tbFontSizeInc, tbFontSizeDec, tbSpellCheck };
  TSpeedButton* Button(TToolbarButton aButton) const;
  TComboBox* FontNamesCb() const;
  TColorComboBox* ColorCb() const;

  // --- What the message editor works with.
  // Guards FWordList.
  mutable std::recursive_mutex WordListCS;
  TWordList FWordList;
  quint32 FWordListID = 0;
  bool FChecking = false;

 protected:
  virtual bool UpdateToolbarState();
  virtual bool CreateEditor();
  virtual bool CreateToolbar();
  virtual void UpdateColors();
  virtual void EditorChanged(TObject* Sender);
  virtual void EditorTextChange(TObject* Sender);
  virtual void EditorScroll(TObject* Sender);
  virtual void EditorKeyDown(TObject* Sender, int& aKey, TShiftState aShift);
  virtual void CheckSpellingIfEnabled(TObject* Sender, QChar& aKey);

  // Clears the checked window's marks in pieces that follow the words.
  void ClearMarks(const TWordList& aWordList);
  // The selection's font height in screen pixels, and setting one.
  int SelectionHeight() const;
  void SetSelectionHeight(int aHeight, bool aDefault);
  bool HandlersBlocked() const;

  TPanel* FBackPnl = nullptr;
  TSyntaxRichEdit* FEditor = nullptr;
  TPanel* FButtonPnl = nullptr;
  TSpeedButton* FBoldBtn = nullptr;
  TSpeedButton* FItalicBtn = nullptr;
  TSpeedButton* FStrikeBtn = nullptr;
  TSpeedButton* FUnderlineBtn = nullptr;
  TSpeedButton* FBulletsBtn = nullptr;
  TSpeedButton* FAlignLeftBtn = nullptr;
  TSpeedButton* FAlignCenterBtn = nullptr;
  TSpeedButton* FAlignRightBtn = nullptr;
  TComboBox* FFontNamesCb = nullptr;
  TSpeedButton* FFontSizeIncBtn = nullptr;
  TSpeedButton* FFontSizeDecBtn = nullptr;
  TColorComboBox* FColorCb = nullptr;
  TSpeedButton* FSpellCheckBtn = nullptr;
  int FFontDimIdx = 2;
  std::unique_ptr<TFontDim> FFontDim;
  int FButtonPadding = 5;
  bool FInitialized = false;
  bool FUpdating = false;
  bool FUpdatingAlignment = false;
  bool FClosing = false;
  bool FMustCheckSpelling = true;
  bool FEditorNeedsReset = true;

 private:
  void StyleClick(TSpeedButton* aButton, int aStyle);
  void AlignClick(Qt::Alignment aAlignment);
  void BulletsClick();
  void FontSizeStep(int aStep);
  int Scaled(int aValue) const;
};

// ExtractWords' delimiters: control characters, blanks and the ASCII
// punctuation but the apostrophe, the Latin-1 signs and the two arithmetic signs.
bool IsWordDelimiter(QChar aChar);
