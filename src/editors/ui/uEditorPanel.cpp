/*
 * Builds a rich-text editor with a formatting toolbar and keeps the two in step. Toolbar handlers
 * change the format at the cursor, and text or selection changes come back through
 * UpdateToolbarState, which sets FUpdating so that its own writes are not taken for user input.
 * AfterCreation has to run before the panel is used, since it creates the controls and opens the
 * handlers. For spelling, the checked range is cut into words with their positions, and misspelled
 * ones get a wave that is removed again before new marks are drawn or when the user types.
 * FWordList is shared state, used under WordListCS.
 */
#include "editors/ui/uEditorPanel.h"

#include <QLoggingCategory>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <cmath>
#include <exception>

#include "editors/ui/uRichEditRTF.h"
#include "editors/ui/uSyntaxRichEdit.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uFastStringList.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uColorComboBox.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/dialogs/uChildFormCommon.h"

Q_LOGGING_CATEGORY(lcEditorPanel, "quill.editors.panel")

namespace {

// The toolbar's icons and hint slots, in the order of TToolbarButton.
struct TButtonRow {
  int Icon;  // -1: a caption instead
  int HintSlot;
};
constexpr TButtonRow kButtonRows[] = {
    {-1, 1236}, {-1, 1237}, {-1, 1238}, {-1, 1239}, {63, 1240}, {61, 1241},
    {60, 1242}, {62, 1243}, {72, 1244}, {53, 1245}, {195, 1246},
};
// Pixels at 96 dpi. They are scaled and then negated, because a negative VCL font height measures
// the characters without the internal leading.
constexpr int kCaptionFontHeight = 13;
constexpr int kSmallCaptionFontHeight = 8;
constexpr int kMaxEditorLength = 536870911;

// A TColor holds red in its lowest byte: red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023.
TColor ToColor(const QColor& aColor) {
  return static_cast<TColor>(aColor.red() | (aColor.green() << 8) | (aColor.blue() << 16));
}

QColor ToQColor(TColor aColor) {
  // System colours such as clBtnFace are indexes, not channel values, so they are resolved before
  // the bytes are split.
  const TColor Rgb = ColorToRGB(aColor);
  return QColor(Rgb & 0xFF, (Rgb >> 8) & 0xFF, (Rgb >> 16) & 0xFF);
}

}  // namespace

// Code 39, the apostrophe, is left out so that "don't" stays one word, and the digits 48 to 57 are
// left out too, so "A4" is one word. 215 and 247 are the multiplication and division signs, which
// sit among the accented letters.
bool IsWordDelimiter(QChar aChar) {
  const char16_t C = aChar.unicode();
  // Every other space parts words too: the locale writes times with a narrow
  // no-break space before "PM".
  return C <= 38 || (C >= 40 && C <= 47) || (C >= 58 && C <= 64) || (C >= 91 && C <= 96) || (C >= 123 && C <= 126) ||
         (C >= 160 && C <= 191) || C == 215 || C == 247 || aChar.isSpace();
}

TEditorPanel::TEditorPanel(TComponent* AOwner) : TWinControlEx(AOwner) {}

TEditorPanel::~TEditorPanel() {
  // Set first, so that handlers still called during destruction return at once.
  FClosing = true;
  const std::lock_guard Guard(WordListCS);
  FWordList.clear();
}

TDownloadManager* TEditorPanel::DownloadManager() const { return childform::DownloadManager(); }

// Converts a size meant for 96 dpi and rounds halves up: 23 at 144 dpi is 34.5 and becomes 35.
int TEditorPanel::Scaled(int aValue) const {
  return static_cast<int>(std::lround(aValue * GetScreenPixelsPerInch() / 96.0));
}

// Input handlers ask this first. It holds them back while the toolbar is being written, during a
// check, before the editor exists and once destruction has begun.
bool TEditorPanel::HandlersBlocked() const { return FUpdating || FChecking || !FInitialized || FClosing; }

void TEditorPanel::AfterCreation() {
  // CreateEditor and CreateToolbar both lay out with this value, so it has to be known before
  // them.
  FButtonPadding = Scaled(5);
  if (!CreateEditor()) return;
  // From here editor events reach UpdateToolbarState although the toolbar is not there yet; the
  // null tests in that method cover the gap.
  FInitialized = true;
  (void)CreateToolbar();
  UpdateColors();
  TFastStringList Names;
  FillFontNameList(Names);
  for (int I = 0; I < Names.Count(); ++I) FFontNamesCb->AddItem(Names[I]);
  QTextCharFormat Black;
  Black.setForeground(Qt::black);
  FEditor->TextEdit()->mergeCurrentCharFormat(Black);
  FEditor->SetHideSelection(false);
  FEditor->InitializeEventMask();
  // The panel's height follows its lowest control, so this runs after all of them have been
  // placed.
  int Bottom = 0;
  for (int I = 0; I < FButtonPnl->ControlCount(); ++I) {
    TWinControl* Control = FButtonPnl->Controls(I);
    Bottom = std::max(Bottom, Control->Top() + Control->Height());
  }
  if (FButtonPnl->ControlCount() > 0) FButtonPnl->SetHeight(Bottom + FButtonPnl->Padding().Bottom);
  if (FFontDim) {
    FFontDimIdx = 2;
    const int Height = static_cast<int>(std::lround(FFontDim->items(FFontDimIdx).CustomHeight));
    // Two calls for two targets: the first sets the document's default font, the second the format
    // at the cursor.
    SetSelectionHeight(Height, true);
    SetSelectionHeight(Height, false);
  }
  (void)UpdateToolbarState();
}

bool TEditorPanel::CreateEditor() {
  {
    const std::lock_guard Guard(WordListCS);
    FWordList.clear();
  }
  FFontDim = std::make_unique<TFontDim>(GetScreenPixelsPerInch());
  FBackPnl = TComponent::CreateOwned<TPanel>(*this);
  FBackPnl->SetParent(this);
  FBackPnl->SetBounds(0, 0, Width(), Height());
  FBackPnl->SetAlign(alClient);
  FBackPnl->SetParentColor(true);
  FBackPnl->SetShowCaption(false);
  FBackPnl->SetTabStop(false);
  FButtonPnl = TComponent::CreateOwned<TPanel>(*FBackPnl);
  FButtonPnl->SetParent(FBackPnl);
  FButtonPnl->SetAlign(alTop);
  FButtonPnl->SetParentColor(true);
  FButtonPnl->SetShowCaption(false);
  FButtonPnl->SetTabStop(false);
  // At 96 dpi the padding is 5 and its half, in whole numbers, 2. CreateToolbar uses this left
  // padding also as the gap between buttons of one group.
  FButtonPnl->SetPadding(TPadding{FButtonPadding / 2, FButtonPadding / 2, 0, FButtonPadding / 2});
  FEditor = TComponent::CreateOwned<TSyntaxRichEdit>(*FBackPnl);
  FEditor->SetParent(FBackPnl);
  FEditor->SetAlign(alClient);
  FEditor->TextEdit()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  FEditor->TextEdit()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FEditor->TextEdit()->setLineWrapMode(QTextEdit::WidgetWidth);
  FEditor->OnChange = [this](TObject* Sender) { EditorTextChange(Sender); };
  FEditor->OnSelectionChange = [this](TObject*) { (void)UpdateToolbarState(); };
  FEditor->OnKeyDown = [this](TObject* Sender, int& aKey, TShiftState aShift) { EditorKeyDown(Sender, aKey, aShift); };
  // The key handlers clear old marks as the user types, while OnChange merely refreshes the
  // toolbar.
  FEditor->OnKeyPress = [this](TObject* Sender, QChar& aKey) { CheckSpellingIfEnabled(Sender, aKey); };
  FEditor->OnScroll = [this](TObject* Sender) { EditorScroll(Sender); };
  FEditor->SetMaxLength(kMaxEditorLength);
  FEditor->SetTabStop(true);
  FEditor->SetColor(clWhite);
  // The colours are fixed to black on white, so the text looks the same under a dark system
  // palette.
  QPalette Colors = FEditor->TextEdit()->palette();
  Colors.setColor(QPalette::Base, Qt::white);
  Colors.setColor(QPalette::Text, Qt::black);
  FEditor->TextEdit()->setPalette(Colors);
  return true;
}

bool TEditorPanel::CreateToolbar() {
  const int Top = FButtonPnl->Padding().Top;
  const int ButtonWidth = Scaled(23);
  const int ButtonHeight = Scaled(22);
  int Right = FButtonPnl->Padding().Left;
  // Places controls from left to right, with Right as the running edge. At 96 dpi the first button
  // starts at 2 and ends at 25; the next one starts at 27 in the same group or at 30 in a new one.
  // Calls must therefore come in display order.
  const auto Place = [&](TWinControl* aControl, int aWidth, bool aNewGroup, bool aFirst = false) {
    const int Left = aFirst ? FButtonPnl->Padding().Left
                            : Right + (aNewGroup ? FButtonPadding : FButtonPnl->Padding().Left);
    aControl->SetParent(FButtonPnl);
    aControl->SetBounds(Left, Top, aWidth, ButtonHeight);
    Right = Left + aWidth;
  };
  const auto MakeButton = [&](TToolbarButton aWhich) {
    auto* Button = TComponent::CreateOwned<TSpeedButton>(*FButtonPnl);
    Button->SetFlat(true);
    Button->SetShowHint(true);
    Button->SetHint(GlobalTranslations().GetItem(kButtonRows[aWhich].HintSlot));
    return Button;
  };
  const auto Styled = [&](TSpeedButton* aButton, const char* aCaption, TFontStyles aStyle, int aGroup) {
    aButton->SetCaption(QString::fromLatin1(aCaption));
    aButton->Font().SetName(QStringLiteral("Times New Roman"));
    aButton->Font().SetHeight(-Scaled(kCaptionFontHeight));
    aButton->Font().SetStyle(aStyle);
    // A group number of its own together with AllowAllUp turns a speed button into an independent
    // toggle. Sharing a number would make one style release another.
    aButton->SetGroupIndex(aGroup);
    aButton->SetAllowAllUp(true);
  };
  FBoldBtn = MakeButton(tbBold);
  Styled(FBoldBtn, "B", fsBold, 2);
  Place(FBoldBtn, ButtonWidth, false, true);
  FItalicBtn = MakeButton(tbItalic);
  Styled(FItalicBtn, "I", fsItalic, 3);
  Place(FItalicBtn, ButtonWidth, false);
  FStrikeBtn = MakeButton(tbStrike);
  Styled(FStrikeBtn, "S", fsStrikeOut, 4);
  Place(FStrikeBtn, ButtonWidth, false);
  FUnderlineBtn = MakeButton(tbUnderline);
  Styled(FUnderlineBtn, "U", fsUnderline, 5);
  Place(FUnderlineBtn, ButtonWidth, false);
  FBulletsBtn = MakeButton(tbBullets);
  FBulletsBtn->SetGroupIndex(6);
  FBulletsBtn->SetAllowAllUp(true);
  Place(FBulletsBtn, ButtonWidth, true);
  FAlignLeftBtn = MakeButton(tbAlignLeft);
  FAlignCenterBtn = MakeButton(tbAlignCenter);
  FAlignRightBtn = MakeButton(tbAlignRight);
  bool First = true;
  for (TSpeedButton* Button : {FAlignLeftBtn, FAlignCenterBtn, FAlignRightBtn}) {
    // The three share a group without AllowAllUp: pressing one releases the others, and a click on
    // the pressed one does not release it.
    Button->SetGroupIndex(1);
    Place(Button, ButtonWidth, First);
    First = false;
  }
  FFontSizeIncBtn = MakeButton(tbFontSizeInc);
  FFontSizeIncBtn->SetCaption(QStringLiteral("A"));
  FFontSizeIncBtn->Font().SetName(QStringLiteral("Times New Roman"));
  FFontSizeIncBtn->Font().SetHeight(-Scaled(kCaptionFontHeight));
  Place(FFontSizeIncBtn, Scaled(32), true);
  FFontSizeDecBtn = MakeButton(tbFontSizeDec);
  FFontSizeDecBtn->SetCaption(QStringLiteral("A"));
  FFontSizeDecBtn->Font().SetName(QStringLiteral("Times New Roman"));
  FFontSizeDecBtn->Font().SetHeight(-Scaled(kSmallCaptionFontHeight));
  Place(FFontSizeDecBtn, Scaled(32), false);
  FFontNamesCb = TComponent::CreateOwned<TComboBox>(*FButtonPnl);
  FFontNamesCb->SetStyle(csDropDownList);
  FFontNamesCb->SetTabStop(false);
  Place(FFontNamesCb, Scaled(145), true);
  FColorCb = TComponent::CreateOwned<TColorComboBox>(*FButtonPnl);
  FColorCb->SetTabStop(false);
  Place(FColorCb, Scaled(145), true);
  FSpellCheckBtn = MakeButton(tbSpellCheck);
  Place(FSpellCheckBtn, ButtonWidth, true);

  FBoldBtn->OnClick = [this](TObject*) { StyleClick(FBoldBtn, fsBold); };
  FItalicBtn->OnClick = [this](TObject*) { StyleClick(FItalicBtn, fsItalic); };
  FStrikeBtn->OnClick = [this](TObject*) { StyleClick(FStrikeBtn, fsStrikeOut); };
  FUnderlineBtn->OnClick = [this](TObject*) {
    // Underline bypasses StyleClick and goes through the editor, which tells normal underlining
    // apart; UpdateToolbarState reads it back with HasNormalUnderline.
    if (!HandlersBlocked()) FEditor->SetNormalUnderline(FUnderlineBtn->Down());
  };
  FBulletsBtn->OnClick = [this](TObject*) { BulletsClick(); };
  FAlignLeftBtn->OnClick = [this](TObject*) { AlignClick(Qt::AlignLeft); };
  FAlignCenterBtn->OnClick = [this](TObject*) { AlignClick(Qt::AlignHCenter); };
  FAlignRightBtn->OnClick = [this](TObject*) { AlignClick(Qt::AlignRight); };
  FFontSizeIncBtn->OnClick = [this](TObject*) { FontSizeStep(1); };
  FFontSizeDecBtn->OnClick = [this](TObject*) { FontSizeStep(-1); };
  FFontNamesCb->OnChange = [this](TObject*) {
    if (HandlersBlocked()) return;
    const int Index = FFontNamesCb->ItemIndex();
    // The index is -1 when the font at the cursor is not in the list.
    if (Index < 0 || Index >= FFontNamesCb->ItemCount()) return;
    QTextCharFormat Format;
    Format.setFontFamilies({FFontNamesCb->Items().at(Index)});
    FEditor->TextEdit()->mergeCurrentCharFormat(Format);
  };
  FColorCb->OnChange = [this](TObject*) {
    if (HandlersBlocked()) return;
    QTextCharFormat Format;
    Format.setForeground(ToQColor(FColorCb->Selected()));
    FEditor->TextEdit()->mergeCurrentCharFormat(Format);
  };
  FSpellCheckBtn->OnClick = [this](TObject* Sender) { EditorChanged(Sender); };
  return true;
}

void TEditorPanel::UpdateColors() {
  if (GlobalImgLibrary == nullptr) return;
  for (int I = 0; I < static_cast<int>(std::size(kButtonRows)); ++I) {
    const TButtonRow& Row = kButtonRows[I];
    TSpeedButton* Target = Button(static_cast<TToolbarButton>(I));
    if (Row.Icon < 0 || Target == nullptr) continue;
    // The two size buttons show an arrow beside their letter, hence the smaller image.
    const bool Arrow = I == tbFontSizeInc || I == tbFontSizeDec;
    const int Size = Arrow ? 7 : 16;
    (void)GlobalImgLibrary->LoadImage(Row.Icon, Target, clBtnFace, false, Size, Size);
  }
}

void TEditorPanel::UpdateTranslation() {
  for (int I = 0; I < static_cast<int>(std::size(kButtonRows)); ++I)
    if (TSpeedButton* Target = Button(static_cast<TToolbarButton>(I)))
      Target->SetHint(GlobalTranslations().GetItem(kButtonRows[I].HintSlot));
}

TSpeedButton* TEditorPanel::Button(TToolbarButton aButton) const {
  switch (aButton) {
    case tbBold: return FBoldBtn;
    case tbItalic: return FItalicBtn;
    case tbStrike: return FStrikeBtn;
    case tbUnderline: return FUnderlineBtn;
    case tbBullets: return FBulletsBtn;
    case tbAlignLeft: return FAlignLeftBtn;
    case tbAlignCenter: return FAlignCenterBtn;
    case tbAlignRight: return FAlignRightBtn;
    case tbFontSizeInc: return FFontSizeIncBtn;
    case tbFontSizeDec: return FFontSizeDecBtn;
    case tbSpellCheck: return FSpellCheckBtn;
  }
  return nullptr;
}

TColorComboBox* TEditorPanel::ColorCb() const { return FColorCb; }

// The button has already switched when its click arrives, so Down is the wanted state. The format
// holds just this one property, and merging it leaves font, size and the other styles of the
// selection alone.
void TEditorPanel::StyleClick(TSpeedButton* aButton, int aStyle) {
  if (HandlersBlocked()) return;
  QTextCharFormat Format;
  const bool On = aButton->Down();
  if (aStyle == fsBold) Format.setFontWeight(On ? QFont::Bold : QFont::Normal);
  if (aStyle == fsItalic) Format.setFontItalic(On);
  if (aStyle == fsStrikeOut) Format.setFontStrikeOut(On);
  FEditor->TextEdit()->mergeCurrentCharFormat(Format);
}

void TEditorPanel::AlignClick(Qt::Alignment aAlignment) {
  if (HandlersBlocked() || FUpdatingAlignment) return;
  // Keeps a click raised while the alignment is being set from starting a second change.
  FUpdatingAlignment = true;
  FEditor->TextEdit()->setAlignment(aAlignment);
  FUpdatingAlignment = false;
}

void TEditorPanel::BulletsClick() {
  if (HandlersBlocked()) return;
  QTextCursor Cursor = FEditor->TextEdit()->textCursor();
  QTextList* List = Cursor.currentList();
  if (FBulletsBtn->Down()) {
    if (List == nullptr) {
      QTextListFormat Format;
      Format.setStyle(QTextListFormat::ListDisc);
      Cursor.createList(Format);
    }
  } else if (List != nullptr) {
    // Each selected paragraph leaves its list.
    const int Start = Cursor.selectionStart();
    const int End = Cursor.selectionEnd();
    // Walks whole paragraphs, beginning with the one that contains the selection's start. A
    // paragraph whose first position equals End is included, and without a selection this is the
    // cursor's own paragraph.
    for (QTextBlock Block = FEditor->Document()->findBlock(Start); Block.isValid() && Block.position() <= End;
         Block = Block.next()) {
      if (QTextList* Own = Block.textList()) Own->remove(Block);
      QTextCursor Plain(Block);
      // Read after the removal, since a format taken earlier would still name the list and put the
      // paragraph back into it. QTextList::remove passes the list's indent on to the paragraph, so
      // it is set to 0 here.
      QTextBlockFormat Format = Block.blockFormat();
      Format.setIndent(0);
      Plain.setBlockFormat(Format);
    }
  }
}

void TEditorPanel::FontSizeStep(int aStep) {
  if (HandlersBlocked() || !FFontDim) return;
  // The index stays within 1 to 7: a step up at 7 or down at 1 does nothing.
  if ((aStep > 0 && FFontDimIdx >= 7) || (aStep < 0 && FFontDimIdx <= 1)) return;
  FFontDimIdx += aStep;
  SetSelectionHeight(static_cast<int>(std::lround(FFontDim->items(FFontDimIdx).CustomHeight)), false);
}

// Gives the height in screen pixels, by way of twips: 12 points are 240 twips, which at 96 dpi is
// 240 * 96 / 72 / 20 = 16.
int TEditorPanel::SelectionHeight() const {
  const QTextCharFormat Format = FEditor->TextEdit()->currentCharFormat();
  double Points = Format.fontPointSize();
  // No size of its own at the cursor reads as 0, and the document's default font applies.
  if (Points <= 0) Points = FEditor->Document()->defaultFont().pointSizeF();
  const int Twips = static_cast<int>(std::lround(Points * 20));
  return static_cast<int>(std::lround(Twips * GetScreenPixelsPerInch() / 72.0 / 20.0));
}

// The reverse of SelectionHeight: 13 pixels at 96 dpi become 195 twips or 9.75 points, and read
// back as 13. With aDefault the document's default font changes and the format at the cursor does
// not.
void TEditorPanel::SetSelectionHeight(int aHeight, bool aDefault) {
  const int Dpi = GetScreenPixelsPerInch();
  if (Dpi <= 0) return;
  // The rich edit keeps sizes in twips.
  const int Twips = static_cast<int>(std::lround(aHeight * 72.0 / Dpi * 20.0));
  if (aDefault) {
    QFont Font = FEditor->Document()->defaultFont();
    Font.setPointSizeF(Twips / 20.0);
    FEditor->Document()->setDefaultFont(Font);
    return;
  }
  QTextCharFormat Format;
  Format.setFontPointSize(Twips / 20.0);
  FEditor->TextEdit()->mergeCurrentCharFormat(Format);
}

bool TEditorPanel::UpdateToolbarState() {
  if (FClosing || !FInitialized || FChecking || !FFontDim || FEditor == nullptr || FBoldBtn == nullptr ||
      FItalicBtn == nullptr || FStrikeBtn == nullptr || FUnderlineBtn == nullptr || FAlignLeftBtn == nullptr ||
      FAlignCenterBtn == nullptr || FAlignRightBtn == nullptr || FBulletsBtn == nullptr || FFontNamesCb == nullptr ||
      FColorCb == nullptr)
    return false;
  // The combo boxes and buttons are written below; their handlers see this flag through
  // HandlersBlocked and leave the text alone.
  FUpdating = true;
  bool Done = false;
  {
    // Takes the index from the size at the cursor, so the next FontSizeStep starts there and not
    // at the last size chosen.
    FFontDimIdx = FFontDim->GetFontHeightIndex(SelectionHeight());
    const QTextEdit* Edit = FEditor->TextEdit();
    const QTextCharFormat Format = Edit->currentCharFormat();
    FBoldBtn->SetDown(Format.fontWeight() >= QFont::Bold);
    FItalicBtn->SetDown(Format.fontItalic());
    FStrikeBtn->SetDown(Format.fontStrikeOut());
    FUnderlineBtn->SetDown(FEditor->HasNormalUnderline());
    const Qt::Alignment Alignment = Edit->alignment() & Qt::AlignHorizontal_Mask;
    FAlignLeftBtn->SetDown(Alignment == Qt::AlignLeft || Alignment == Qt::AlignLeading);
    FAlignRightBtn->SetDown(Alignment == Qt::AlignRight || Alignment == Qt::AlignTrailing);
    FAlignCenterBtn->SetDown(Alignment == Qt::AlignHCenter);
    const QTextList* List = Edit->textCursor().currentList();
    // A list of another style, such as a numbered one, leaves the button up.
    FBulletsBtn->SetDown(List != nullptr && List->format().style() == QTextListFormat::ListDisc);
    const QStringList Families = Format.fontFamilies().toStringList();
    const QString Name = Families.isEmpty() ? FEditor->Document()->defaultFont().family() : Families.first();
    // A font missing from the list gives -1, and the box then shows no selection.
    FFontNamesCb->SetItemIndex(FFontNamesCb->Items().indexOf(Name));
    // Text without a brush has no colour of its own and counts as black.
    const TColor Color = Format.foreground().style() == Qt::NoBrush ? clBlack : ToColor(Format.foreground().color());
    // A colour the box does not know is shown as black; the text keeps its real one.
    FColorCb->SetSelected(FColorCb->KnownColor(Color) ? Color : clBlack);
    Done = true;
  }
  FUpdating = false;
  return Done;
}

void TEditorPanel::EditorChanged(TObject*) {}

void TEditorPanel::EditorTextChange(TObject*) { (void)UpdateToolbarState(); }

void TEditorPanel::EditorScroll(TObject*) {}

// Covers keys that edit or use the clipboard, while typed characters come through
// CheckSpellingIfEnabled. aKey is a key code, so 'V' matches with or without Shift.
void TEditorPanel::EditorKeyDown(TObject*, int& aKey, TShiftState aShift) {
  if (!FMustCheckSpelling) return;
  const bool Ctrl = aShift.testFlag(ssCtrl);
  if (aKey == win::VK_BACK || aKey == win::VK_DELETE ||
      (Ctrl && (aKey == 'C' || aKey == 'V' || aKey == 'X' || aKey == 'Y' || aKey == 'Z')))
    (void)ClearSpellingMarks();
}

void TEditorPanel::CheckSpellingIfEnabled(TObject*, QChar&) {
  if (FMustCheckSpelling) (void)ClearSpellingMarks();
}

void TEditorPanel::LoadFromRTF(const QString& aRTFString) {
  if (HandlersBlocked()) return;
  LoadRichEditRTF(*FEditor, aRTFString);
}

void TEditorPanel::LoadFromText(const QString& aString) {
  if (HandlersBlocked()) return;
  FEditor->SetText(aString);
}

QString TEditorPanel::SaveToRTF() const {
  // FChecking is not tested, so unlike loading, saving works during a check. An empty result can
  // mean an empty text as well as a panel that is not ready.
  if (FUpdating || !FInitialized || FClosing) return {};
  return SaveRichEditRTF(*FEditor);
}

QString TEditorPanel::SaveToPlainText() const {
  if (FUpdating || !FInitialized || FClosing) return {};
  return FEditor->Text();
}

bool TEditorPanel::Modified() const { return FEditor != nullptr && FEditor->Modified(); }

void TEditorPanel::SetModified(bool aValue) {
  if (FEditor != nullptr) FEditor->SetModified(aValue);
}

// Appends the words of the checked range to aWordList, which is not cleared first, and returns
// whether any were added. Positions rise along the list, which ClearMarks relies on. Words start
// as correct, so one that nobody checks gets no wave.
bool TEditorPanel::ExtractWords(TWordList& aWordList) {
  if (FEditor == nullptr) return false;
  FEditor->UpdateCheckedCharLimits();
  bool Added = false;
  int P = FEditor->FirstCheckedChar();
  while (P < FEditor->LastCheckedChar()) {
    const int S = FEditor->GetLeft(P);
    const int E = FEditor->GetRightBreak(P);
    const QString Piece = FEditor->GetSelection(S, E);
    // Moves on before the test for an empty piece; the continue would otherwise return to the same
    // position.
    P = E + 1;
    if (Piece.isEmpty()) continue;
    const auto AddWordItem = [&](qsizetype aFrom, qsizetype aTo) {
      if (aTo <= aFrom) return;
      aWordList.push_back(TWordItem{Piece.mid(aFrom, aTo - aFrom), S + static_cast<int>(aFrom), true});
      Added = true;
    };
    // B is the start of the current word. For "Hi, Bob" at S = 100, the comma ends "Hi" at 100,
    // the space right after it yields an empty word that is dropped, and B becomes 4.
    qsizetype B = 0;
    for (qsizetype C = 0; C < Piece.size(); ++C) {
      if (!IsWordDelimiter(Piece.at(C))) continue;
      AddWordItem(B, C);
      B = C + 1;
    }
    // The last word has no delimiter behind it: in the example this adds "Bob" at 104.
    AddWordItem(B, Piece.size());
  }
  return Added;
}

// Resets words and the gaps between them, from the first to the last checked character. With a
// range of 0 to 20 and one word of 4 characters at 5, it resets 0 to 5, 5 to 9 and 9 to 20. The
// list must be sorted by position, and callers bracket the call with BeginUpdate and EndUpdate.
void TEditorPanel::ClearMarks(const TWordList& aWordList) {
  int Q = FEditor->FirstCheckedChar();
  for (const TWordItem& Item : aWordList) {
    if (Q < Item.FIdx) FEditor->ResetWave(Q, Item.FIdx);
    Q = Item.FIdx + static_cast<int>(Item.FText.size());
    FEditor->ResetWave(Item.FIdx, Q);
  }
  if (Q <= FEditor->LastCheckedChar()) FEditor->ResetWave(Q, FEditor->LastCheckedChar());
}

bool TEditorPanel::ClearSpellingMarks() {
  if (!FEditorNeedsReset || FEditor == nullptr) return false;
  TWordList Words;
  // Cuts the present text afresh into a local list, so neither FWordList nor its lock is needed.
  // If no word is found, the reset flag stays set for a later call.
  if (!ExtractWords(Words)) return false;
  FEditor->BeginUpdate(true);
  ClearMarks(Words);
  FEditor->EndUpdate(true);
  FEditorNeedsReset = false;
  return true;
}

bool TEditorPanel::ShowSpellingMarks() {
  // Held for the whole drawing, as ClearMarks and the loop below both read FWordList and take no
  // lock themselves.
  const std::lock_guard Guard(WordListCS);
  if (FEditor == nullptr) return false;
  FEditor->BeginUpdate(true);
  // Old waves go first; a word that has since been corrected would otherwise keep its mark.
  if (FEditorNeedsReset) {
    ClearMarks(FWordList);
    FEditorNeedsReset = false;
  }
  for (const TWordItem& Item : FWordList) {
    if (Item.FCorrect) continue;
    const int Start = Item.FIdx;
    const int End = Item.FIdx + static_cast<int>(Item.FText.size());
    // Words that merely touch the checked range are marked too: one from 10 to 14 still counts
    // when the range starts at 14.
    if (End >= FEditor->FirstCheckedChar() && Start <= FEditor->LastCheckedChar()) FEditor->SetWave(Start, End);
  }
  FEditor->EndUpdate(true);
  // Set even if no wave was drawn; it is what allows ClearSpellingMarks to do its work.
  FEditorNeedsReset = true;
  return true;
}
