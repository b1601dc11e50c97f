/*
 * Shows messages as two-line rows under a header of two sections, subject with sender or recipient
 * on the left and the date on the right. The rows hold no data of their own: drawing, hints and
 * item texts fetch it through OnListDataGet when needed. A click on the header changes three sort
 * keys and then calls OnHeaderClick, whose handler can read them packed into one number by
 * HeaderOrderParam. The keys are shared under HeaderOrderCS. FDateWidth is the one stored width;
 * the subject section takes what is left.
 */
#include "mail/ui/uMessageEnumerator.h"

#include <QDate>
#include <QLocale>
#include <QTime>
#include <algorithm>
#include <exception>

#include "foundation/uDateTime.h"
#include "foundation/uFontStyles.h"
#include "foundation/uUserLocale.h"
#include "i18n/uTranslations.h"
#include "mail/ui/uMailUiLog.h"
#include "platform/gfx/Colors.h"
#include "platform/gfx/GdiObjects.h"
#include "service/manager/uFlagBitmaps.h"
#include "service/ui/uFlagBitmaps.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/uDrawBitmaps.h"

namespace {

// Sizes at 96 dots per inch.
constexpr int kDefaultDateWidth = 75;
constexpr int kImageBoxWidth = 30;
constexpr int kTextIndent = 32;
constexpr int kMarkOffset = 6;
constexpr int kCaptionInset = 4;

// Icon-library pictures of the two marks and their sizes.
constexpr int kClipIcon = 37;
constexpr int kClipWidth = 10, kClipHeight = 13;
constexpr int kQuestionIcon = 173;
constexpr int kQuestionSize = 10;

// Translation slots of the captions.
constexpr int kSubjectSlot = 98;
constexpr int kFromSlot = 92;
constexpr int kToSlot = 95;
constexpr int kDateSlot = 99;

constexpr int kReadFlag = 0x20;
constexpr int kAttachmentFlag = 0x40;
constexpr int kBodyFlag = 0x80;
constexpr int kFirstLabelFlag = 0x1000;
constexpr int kLabelRules = 16;

constexpr gfx::UINT kLineFormat = gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_NOPREFIX;

// HeaderOrderParam places the results two bits apart, so they have to stay within 0 to 3.
int Packed(THeaderOrder aOrder) { return TCommonEnumerator::ClampSortOrder(static_cast<int>(aOrder)); }

// The desktop's long time is the medium style: seconds, no zone name.
QString TimeText(const TDateTimeParts& aParts, const QLocale& aLocale) {
  QString Format = aLocale.timeFormat(QLocale::LongFormat);
  // Removes the zone field and then the blank it leaves: "HH:mm:ss t" becomes "HH:mm:ss".
  Format.remove(QLatin1Char('t'));
  return aLocale.toString(QTime(aParts.Hours, aParts.Minutes, aParts.Seconds), Format.trimmed());
}

}  // namespace

TMessageEnumerator::TMessageEnumerator(TComponent* AOwner)
    : TCommonEnumerator(AOwner),
      FDateWidth(ScaleToScreen(kDefaultDateWidth)),
      FHeaderCaption1(GlobalTranslations().GetItem(kSubjectSlot)),
      FHeaderCaption2(GlobalTranslations().GetItem(kFromSlot)),
      FHeaderCaption3(GlobalTranslations().GetItem(kToSlot)),
      FHeaderCaption4(GlobalTranslations().GetItem(kDateSlot)) {}

TMessageEnumerator::~TMessageEnumerator() {
  // The list's painting uses the marks: the children go first.
  DestroyComponents();
}

void TMessageEnumerator::CreateControls() {
  TCommonEnumerator::CreateControls();
  // The marks start out empty and are loaded in AfterControlsCreated; the row painting tests for
  // empty bitmaps and leaves such a mark out.
  FClipBitmap = std::make_unique<TBitmap>();
  FClipBitmap->SetPixelFormat(pf32bit);
  FQuestionBitmap = std::make_unique<TBitmap>();
  FQuestionBitmap->SetPixelFormat(pf32bit);
}

void TMessageEnumerator::CreateColumns() {
  // Both sections start without text, since UpdateSectionTexts does nothing until there are two of
  // them; it is called at the end.
  THeaderSection* Subject = Header()->AddSection(QString(), std::max(0, Width() - FDateWidth));
  Subject->SetAlignment(taLeftJustify);
  Subject->SetStyle(hsOwnerDraw);
  THeaderSection* Date = Header()->AddSection(QString(), FDateWidth);
  Date->SetAlignment(taCenter);
  Date->SetStyle(hsOwnerDraw);
  // HeaderDrawSection tells the sections apart by these stored indexes.
  FHeaderSectionIDs[0] = Subject->Index();
  FHeaderSectionIDs[1] = Date->Index();
  UpdateSectionTexts();
}

void TMessageEnumerator::AfterControlsCreated() {
  if (GlobalImgLibrary == nullptr || List() == nullptr) return;
  // The marks are loaded for the background they will be painted on, the list's own colour when
  // themes are in use. A failed load is logged and costs only the mark.
  const TColor Background = UseThemes() ? List()->Color() : clWhite;
  if (!GlobalImgLibrary->LoadImage(kClipIcon, FClipBitmap.get(), Background, false, ScaleToScreen(kClipWidth),
                                   ScaleToScreen(kClipHeight)))
    qCWarning(lcMailUi, "message list: the attachment mark could not be loaded");
  if (!GlobalImgLibrary->LoadImage(kQuestionIcon, FQuestionBitmap.get(), Background, false,
                                   ScaleToScreen(kQuestionSize), ScaleToScreen(kQuestionSize)))
    qCWarning(lcMailUi, "message list: the missing-body mark could not be loaded");
}

void TMessageEnumerator::Resize() {
  TCommonEnumerator::Resize();
  UpdateSectionWidths();
}

// The date section keeps its width and the subject section absorbs the change: a header 500 wide
// with a date width of 75 leaves 425. When the header is narrower than the date, the subject gets
// 0, not a negative width.
void TMessageEnumerator::UpdateSectionWidths() {
  if (Header() == nullptr || Header()->SectionCount() != 2) return;
  Header()->Section(1)->SetWidth(FDateWidth);
  Header()->Section(0)->SetWidth(std::max(0, Header()->Width() - FDateWidth));
}

void TMessageEnumerator::UpdateSectionTexts() {
  if (Header() == nullptr || Header()->SectionCount() != 2) return;
  Header()->Section(0)->SetText(FHeaderCaption1 + QStringLiteral(" / ") +
                                (FShowFrom ? FHeaderCaption2 : FHeaderCaption3));
  Header()->Section(1)->SetText(FHeaderCaption4);
}

void TMessageEnumerator::SetDateWidth(int aValue) {
  FDateWidth = aValue;
  UpdateSectionWidths();
  if (Header() != nullptr) Header()->Invalidate();
}

void TMessageEnumerator::SetHeaderCaption1(const QString& aValue) {
  FHeaderCaption1 = aValue;
  UpdateSectionTexts();
}
void TMessageEnumerator::SetHeaderCaption2(const QString& aValue) {
  FHeaderCaption2 = aValue;
  UpdateSectionTexts();
}
void TMessageEnumerator::SetHeaderCaption3(const QString& aValue) {
  FHeaderCaption3 = aValue;
  UpdateSectionTexts();
}
void TMessageEnumerator::SetHeaderCaption4(const QString& aValue) {
  FHeaderCaption4 = aValue;
  UpdateSectionTexts();
}

// Besides the caption, the flag decides whether a row's second line names the sender or the
// recipient, and where HeaderOrderParam puts the second key.
void TMessageEnumerator::SetShowFrom(bool aValue) {
  FShowFrom = aValue;
  UpdateSectionTexts();
}

THeaderOrder TMessageEnumerator::HeaderOrder1() const {
  const std::lock_guard Lock(HeaderOrderCS);
  return FHeaderOrder1;
}
THeaderOrder TMessageEnumerator::HeaderOrder2() const {
  const std::lock_guard Lock(HeaderOrderCS);
  return FHeaderOrder2;
}
THeaderOrder TMessageEnumerator::HeaderOrder3() const {
  const std::lock_guard Lock(HeaderOrderCS);
  return FHeaderOrder3;
}
void TMessageEnumerator::SetHeaderOrder1(THeaderOrder aValue) {
  const std::lock_guard Lock(HeaderOrderCS);
  FHeaderOrder1 = aValue;
}
void TMessageEnumerator::SetHeaderOrder2(THeaderOrder aValue) {
  const std::lock_guard Lock(HeaderOrderCS);
  FHeaderOrder2 = aValue;
}
void TMessageEnumerator::SetHeaderOrder3(THeaderOrder aValue) {
  const std::lock_guard Lock(HeaderOrderCS);
  FHeaderOrder3 = aValue;
}

// Changes the three keys under one lock, so that HeaderOrderParam on another thread cannot pack a
// mix of old and new keys. Calling the three single setters in turn would not give that.
void TMessageEnumerator::SetOrders(THeaderOrder aKey1, THeaderOrder aKey2, THeaderOrder aKey3) {
  const std::lock_guard Lock(HeaderOrderCS);
  FHeaderOrder1 = aKey1;
  FHeaderOrder2 = aKey2;
  FHeaderOrder3 = aKey3;
}

int TMessageEnumerator::HeaderOrderParam() const {
  const std::lock_guard Lock(HeaderOrderCS);
  const int Second = Packed(FHeaderOrder2);
  // The first key takes bits 6 and 7, the third bits 0 and 1. The second takes bits 4 and 5 when
  // senders are shown, or 2 and 3 for recipients, so the number also tells which of them is
  // sorted: a second key packed as 1 adds 16 or 4.
  return (Packed(FHeaderOrder1) << 6) | (FShowFrom ? Second << 4 : Second << 2) | Packed(FHeaderOrder3);
}

TColor TMessageEnumerator::SeparatorColor(TColor aSecondaryTextColor) {
  const TColor RGB = ColorToRGB(aSecondaryTextColor);
  // Lightens one colour channel to between 178 and 255, keeping some of its differences: 0 gives
  // 178, 100 gives 100 - 70 + 178 = 208, and 255 gives 258, which is cut to 255. The division
  // drops the remainder.
  const auto Lighter = [](int c) { return std::min(255, c - 7 * (c / 10) + 178); };
  // A TColor holds red in its lowest byte, then green, then blue.
  const int Red = Lighter(RGB & 0xFF);
  const int Green = Lighter((RGB >> 8) & 0xFF);
  const int Blue = Lighter((RGB >> 16) & 0xFF);
  return static_cast<TColor>(Red | (Green << 8) | (Blue << 16));
}

// Only a left click inside one of the two sections changes the order; SetOrders then leaves a
// single key active.
void TMessageEnumerator::HeaderMouseUp(TObject*, TMouseButton Button, TShiftState, int X, int) {
  if (Button != mbLeft || Header() == nullptr || Header()->SectionCount() != 2) return;
  using enum THeaderOrder;
  const THeaderOrder Key1 = HeaderOrder1();
  const THeaderOrder Key2 = HeaderOrder2();
  const THeaderOrder Key3 = HeaderOrder3();
  if (InsideHeaderSection(Header()->Section(0), X)) {
    // Repeated clicks on the left section go round four states: subject up, subject down, person
    // up, person down, and back to subject up. Coming from a sort by date, both keys are hoNone
    // and the last branch starts with subject up.
    if (Key1 == hoUp)
      SetOrders(hoDown, hoNone, hoNone);
    else if (Key1 == hoDown)
      SetOrders(hoNone, hoUp, hoNone);
    else if (Key2 == hoUp)
      SetOrders(hoNone, hoDown, hoNone);
    else
      SetOrders(hoUp, hoNone, hoNone);
  } else if (InsideHeaderSection(Header()->Section(1), X)) {
    // The first click on the date gives hoUp, and further clicks switch between hoUp and hoDown.
    SetOrders(hoNone, hoNone, Key3 == hoUp ? hoDown : hoUp);
  } else {
    return;
  }
  // Called after the new keys are stored, so that the handler reads the new order.
  if (OnHeaderClick) OnHeaderClick(this);
  Header()->Invalidate();
}

void TMessageEnumerator::HeaderSectionResize(THeaderControl*, THeaderSection*) {
  if (Header() == nullptr || Header()->SectionCount() != 2) return;
  // Dragging the divider sets the date width as the remainder: with a header of 500 and the left
  // section pulled to 400 it becomes 100. It is stored so that later calls of UpdateSectionWidths
  // keep the user's choice.
  FDateWidth = std::max(0, Header()->Width() - Header()->Section(0)->Width());
  Header()->Section(1)->SetWidth(FDateWidth);
  InvalidateList();
  if (OnDateResize) OnDateResize(this);
}

// Draws the caption in three pieces, as one call could not make just the sorted part bold. The
// pieces are subject, separator and person; the separator is never bold.
void TMessageEnumerator::DrawSubjectCaption(const TRect& aRect, THeaderOrder aKey1, THeaderOrder aKey2) {
  const int Inset = ScaleToScreen(kCaptionInset);
  TRect Box{aRect.Left + Inset, aRect.Top + Inset, aRect.Right - Inset, aRect.Bottom - Inset};
  // The sort arrow takes the right end of a sorted section.
  if (aKey1 != THeaderOrder::hoNone || aKey2 != THeaderOrder::hoNone) Box.Right -= ScrollBarSize().cx;
  gfx::HDC DC = Header()->Canvas().Handle();
  DC->SetBkMode(gfx::TRANSPARENT);
  DC->SetTextColor(ColorToRGB(Header()->Font().Color()));
  const QString Pieces[3] = {FHeaderCaption1, QStringLiteral(" / "), FShowFrom ? FHeaderCaption2 : FHeaderCaption3};
  const bool Bold[3] = {aKey1 != THeaderOrder::hoNone, false, aKey2 != THeaderOrder::hoNone};
  // Box is the room still free; once a piece has used it up, the remaining pieces are left out.
  for (int I = 0; I < 3 && Box.Left < Box.Right; ++I) {
    TFont Font = Header()->Font();
    Font.SetStyle(Bold[I] ? TFontStyles(fsBold) : TFontStyles(0));
    // The font must be selected before measuring, since bold text is wider and the next piece
    // starts where this one ends.
    DC->SelectObject(Font.Handle());
    gfx::SIZE Extent{};
    DC->GetTextExtentPoint32W(Pieces[I], Extent);
    // Drawing gets a copy of the rectangle, so that Box changes only by the measured width.
    TRect Piece = Box;
    DC->DrawTextW(Pieces[I], Piece, kLineFormat | gfx::DT_LEFT);
    Box.Left += Extent.cx;
  }
}

void TMessageEnumerator::HeaderDrawSection(THeaderControl*, THeaderSection* Section, const TRect& Rect,
                                           bool Pressed) {
  if (Section == nullptr) return;
  const THeaderOrder Key1 = HeaderOrder1();
  const THeaderOrder Key2 = HeaderOrder2();
  const THeaderOrder Key3 = HeaderOrder3();
  if (Section->Index() == FHeaderSectionIDs[0]) {
    // The left section has one arrow for two keys. The setters allow both to be set, and then the
    // first key decides the arrow, while the caption shows both in bold.
    const THeaderOrder Shown = Key1 != THeaderOrder::hoNone ? Key1 : Key2;
    DrawHeaderSection(Rect, static_cast<int>(Shown), Pressed);
    DrawSubjectCaption(Rect, Key1, Key2);
  } else if (Section->Index() == FHeaderSectionIDs[1]) {
    DrawHeaderSection(Rect, static_cast<int>(Key3), Pressed);
    DrawHeaderSectionText(Section, Rect, Key3 != THeaderOrder::hoNone, true);
  }
}

void TMessageEnumerator::DrawListItem(int Index, const TRect& Rect, TOwnerDrawState State, unsigned) {
  TListBoxEx* Box = List();
  if (Box == nullptr) return;
  // HideSelection suppresses the highlight altogether. Otherwise the draw state or the list's own
  // selection counts, the latter asked per row with multiple selection and through the item index
  // without it.
  const bool Selected = !Box->HideSelection() && ((State & odSelected) != 0 ||
                                                   (Box->MultiSelect() ? Box->Selected(Index) : Box->ItemIndex() == Index));
  TColor TextColor = clNone;
  TColor SecondaryTextColor = clNone;
  // Runs before the data checks, so that a row without data still gets its background. It also
  // supplies the two text colours used below.
  DrawItemBkg(Rect, Selected, TextColor, SecondaryTextColor);
  if (!OnListDataGet || Header() == nullptr || Header()->SectionCount() <= 1 || Index < 0 || Index >= ListCount())
    return;

  QString Subject, From, To;
  TDateTime Date = 0;
  int Flags = 0;
  std::unique_ptr<TBitmap> CustomBitmap;
  bool HasCustomBitmap = false;
  OnListDataGet(Index, Subject, From, To, Date, Flags, CustomBitmap, HasCustomBitmap);

  gfx::HDC DC = Box->Canvas().Handle();
  const THeaderSection* S0 = Header()->Section(0);
  const THeaderSection* S1 = Header()->Section(1);
  // Leaves out the top pixel and the separator at the bottom. A row 40 high gives H = 38 and lines
  // of 19: the second line runs from 19 to 38, and the separator is drawn at 39.
  const int H = Rect.Bottom - Rect.Top - 3 + 1;
  const int LineHeight = H / 2;
  const int Top = Rect.Top + 1;

  const TRect ImageBox{S0->Left() + 1, Top, S0->Left() + 1 + ScaleToScreen(kImageBoxWidth), Top + H};
  // The row's own picture is used only if the handler both reports and delivers one; otherwise the
  // list's common picture serves. CustomBitmap owns its picture and frees it when this method
  // returns.
  TBitmap* RowImage = HasCustomBitmap && CustomBitmap ? CustomBitmap.get() : ItemBitmap();
  if (RowImage != nullptr && !RowImage->Empty()) DrawBitmapAspectFit(RowImage, DC, ImageBox, true);

  const int Shift = ScaleToScreen(kMarkOffset);
  // The same box moved right and down, so that the mark overlaps the row picture and does not
  // cover it fully. It is therefore drawn after the picture.
  const TRect MarkBox{ImageBox.Left + Shift, ImageBox.Top + Shift, ImageBox.Right + Shift, ImageBox.Bottom + Shift};
  // One mark at most: the attachment mark comes first, and the question mark appears only when
  // neither the attachment bit nor the body bit is set.
  if (Flags & kAttachmentFlag) {
    if (FClipBitmap && !FClipBitmap->Empty()) DrawBitmapAspectFit(FClipBitmap.get(), DC, MarkBox, true);
  } else if (!(Flags & kBodyFlag)) {
    if (FQuestionBitmap && !FQuestionBitmap->Empty()) DrawBitmapAspectFit(FQuestionBitmap.get(), DC, MarkBox, true);
  }

  int UsedWidth = 0;
  // A quick test that skips the loop for rows with no bit from 0x40 upwards. The label bits
  // themselves are tested below, from 0x1000 for rule 0 to 0x8000000 for rule 15.
  if ((Flags & ~(kAttachmentFlag - 1)) != 0 && OnGetBitmapIndex && DownloadManager() != nullptr) {
    for (int Rule = 0; Rule < kLabelRules; ++Rule) {
      if (!(Flags & (kFirstLabelFlag << Rule))) continue;
      int Image = -1;
      OnGetBitmapIndex(Rule, Image);
      // A rule without a picture, or with one of width 0, takes no room, and the next label moves
      // up into its place.
      if (Image < 0) continue;
      const int W = FlagBitmaps(DownloadManager())->GetFlagBitmapWidth(Image);
      if (W == 0) continue;
      // Labels are lined up from the right edge towards the left, rule 0 outermost. With two
      // pictures 16 wide, the second ends 16 left of where the first ends.
      const int Right = S0->Right() - 1 - UsedWidth;
      DrawFlagBitmap(*DownloadManager(), Image, DC, TRect{Right - W, Top, Right, Top + LineHeight});
      UsedWidth += W;
    }
  }

  DC->SetBkMode(gfx::TRANSPARENT);
  TFont Font = Box->Font();
  // The subject is bold until the read bit is set; the style is reset for the other texts further
  // down.
  Font.SetStyle((Flags & kReadFlag) ? TFontStyles(0) : TFontStyles(fsBold));
  DC->SelectObject(Font.Handle());
  DC->SetTextColor(ColorToRGB(TextColor));
  const int TextLeft = S0->Left() + ScaleToScreen(kTextIndent);
  // Ends where the leftmost label begins, so this line has to come after the label loop has added
  // up UsedWidth.
  TRect SubjectLine{TextLeft, Top, S0->Right() - 1 - UsedWidth, Top + LineHeight};
  DC->DrawTextW(Subject, SubjectLine, kLineFormat | gfx::DT_LEFT);

  Font.SetStyle(TFontStyles(0));
  DC->SelectObject(Font.Handle());
  TDateTimeParts Parts;
  // A date of 0 means none, and like a value that cannot be decoded it leaves the right column
  // blank.
  if (Date != 0 && DecodeDateTime(Date, Parts)) {
    const QLocale Locale(UserLocaleName());
    // The header section can reach further right than the row, so the smaller edge is taken and
    // the text stays centred in the part that shows.
    const int Right = std::min(S1->Right(), Rect.Right) - 1;
    TRect TimeLine{S1->Left() + 1, Top, Right, Top + LineHeight};
    DC->DrawTextW(TimeText(Parts, Locale), TimeLine, kLineFormat | gfx::DT_CENTER);
    TRect DateLine{S1->Left() + 1, Rect.Top + LineHeight, Right, Rect.Top + 2 * LineHeight};
    DC->DrawTextW(Locale.toString(QDate(Parts.Year, Parts.Month, Parts.Day), QLocale::ShortFormat), DateLine,
                  kLineFormat | gfx::DT_CENTER);
  }

  DC->SetTextColor(ColorToRGB(SecondaryTextColor));
  // Uses the section's full width, since the labels stand beside the first line only.
  TRect SecondLine{TextLeft, Rect.Top + LineHeight, S0->Right() - 1, Rect.Top + 2 * LineHeight};
  DC->DrawTextW(FShowFrom ? From : To, SecondLine, kLineFormat | gfx::DT_LEFT);

  // Saving and restoring the device context keeps the clip region and the pen from affecting
  // whatever is painted next. The clip keeps the line inside this row.
  const int SaveLevel = DC->SaveDC();
  DC->IntersectClipRect(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom);
  DC->SelectObject(gfx::CreatePen(gfx::PS_SOLID, 1, SeparatorColor(SecondaryTextColor)));
  DC->MoveToEx(Rect.Left, Rect.Bottom - 1);
  DC->LineTo(Rect.Right, Rect.Bottom - 1);
  DC->RestoreDC(SaveLevel);
}

// Answers false when the point is on no row or on the row in FOldIndex; aIndex and aHint are then
// left untouched.
bool TMessageEnumerator::GetItemHint(int& aIndex, QString& aHint, int X, int Y) {
  if (List() == nullptr || !OnListDataGet) return false;
  const int Index = List()->ItemAtPos(TPoint{X, Y});
  if (Index < 0 || Index == FOldIndex) return false;
  QString Subject, From, To;
  TDateTime Date = 0;
  int Flags = 0;
  std::unique_ptr<TBitmap> CustomBitmap;
  bool HasCustomBitmap = false;
  OnListDataGet(Index, Subject, From, To, Date, Flags, CustomBitmap, HasCustomBitmap);
  QStringList Lines;
  const auto Line = [](const QString& aCaption, const QString& aValue) {
    return aCaption + QStringLiteral(" : ") + aValue;
  };
  // Empty values and a date of 0 get no line, so a message with just a subject gives a hint of one
  // line. Sender and recipient are both listed, whichever of them the row shows.
  if (!Subject.isEmpty()) Lines << Line(FHeaderCaption1, Subject);
  if (!From.isEmpty()) Lines << Line(FHeaderCaption2, From);
  if (!To.isEmpty()) Lines << Line(FHeaderCaption3, To);
  if (Date != 0) Lines << Line(FHeaderCaption4, DateTimeToLocalStr(Date));
  aIndex = Index;
  aHint = Lines.join(QStringLiteral("\r\n")).trimmed();
  return true;
}

void TMessageEnumerator::ListData(TWinControl*, int Index, QString& Data) {
  if (!OnListDataGet) return;
  QString From, To;
  TDateTime Date = 0;
  int Flags = 0;
  std::unique_ptr<TBitmap> CustomBitmap;
  bool HasCustomBitmap = false;
  // Data is passed in the subject's place, so the item's text is the subject; the other values are
  // fetched only because the handler delivers them together. Without a handler Data stays as it
  // came.
  OnListDataGet(Index, Data, From, To, Date, Flags, CustomBitmap, HasCustomBitmap);
}
