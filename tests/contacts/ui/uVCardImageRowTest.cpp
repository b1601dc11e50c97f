// The picture rows of PHOTO and LOGO: the 2 KiB bound of pictures taken in, the
// preview's scaling, inline pictures decoded without the network (and only
// within the caps), what Download may fetch, Delete, Save file, and how the
// rows write their pictures back into the card.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "VCardEditorHarness.h"
#include "contacts/uVCardPropertyPhoto.h"
#include "contacts/ui/uVCardURIRows.h"
#include "foundation/TestDialogService.h"
#include "platform/vcl/Buttons.h"
#include "ui/controls/uBackBufferPanel.h"

namespace {

// A flat picture of red 200, which is 0xC8. It is far from white, so DrawnArea sees every pixel of
// it, and its PNG is small enough to stay under the 2 KiB bound at the sizes used here.
QByteArray PictureBytes(int aWidth, int aHeight, const char* aFormat = "PNG") {
  QImage Image(aWidth, aHeight, QImage::Format_RGB32);
  Image.fill(QColor(200, 0, 0));
  QByteArray Bytes;
  QBuffer Buffer(&Bytes);
  Buffer.open(QIODevice::WriteOnly);
  Image.save(&Buffer, aFormat);
  return Bytes;
}

QString DataURI(const QByteArray& aBytes, const char* aType = "image/png") {
  return QStringLiteral("data:%1;base64,").arg(QLatin1String(aType)) + QString::fromLatin1(aBytes.toBase64());
}

// The bounding box of the preview's non-white pixels, inclusive.
QRect DrawnArea(TBackBufferPanel& aPanel) {
  // Starts as a null rectangle. Uniting it with the first pixel found gives just that pixel, and a
  // preview that is all white returns QRect() itself.
  QRect Area;
  for (int Y = 0; Y < aPanel.DCHeight(); ++Y) {
    // The buffer is stored bottom row first while Y counts from the top. With a height of 92, Y =
    // 0 reads buffer row 91.
    const std::uint32_t* Row = aPanel.BufferRow(aPanel.DCHeight() - 1 - Y);
    for (int X = 0; X < aPanel.DCWidth(); ++X)
      if ((Row[X] & 0xFFFFFF) != 0xFFFFFF) Area |= QRect(X, Y, 1, 1);
  }
  return Area;
}

// The editor holds a pointer to Service, so Service is declared before it and destroyed after it.
// Row points into the editor and is looked up again by each Load.
class ImageRows : public testing::Test {
 protected:
  void SetUp() override {
    // The folder in which the Save dialog is expected to start; the Save file test compares
    // InitialDir with it.
    Service.Downloads = Folder.path();
  }

  // A card whose photo is a link.
  void LoadLinked() {
    Load(CardText({"BEGIN:VCARD", "VERSION:4.0", "FN:Ann", "PHOTO:https://example.org/ann.png", "END:VCARD"}));
  }

  void Load(const QString& aText) {
    ASSERT_TRUE(Editor.Load(aText));
    Row = Editor.Row<TVCardChildPanel_PHOTO>(VCARD_PROP_PHOTO);
    ASSERT_NE(Row, nullptr);
  }

  // The user types into the edit and leaves it.
  void TypeAndLeave(const QString& aText) {
    // Setting the text does not move the focus, so the exit handler is called by hand. The two
    // steps matter separately: the inline picture test sees the encoding become 1 only after the
    // exit.
    Row->TextEdit()->SetText(aText);
    Row->TextEdit()->OnExit(Row->TextEdit());
  }

  QString WriteFile(const QString& aName, const QByteArray& aBytes) {
    const QString Path = Folder.filePath(aName);
    QFile File(Path);
    // The file is closed when File goes out of scope, so its bytes are on disk before a caller
    // gives the path to the row.
    EXPECT_TRUE(File.open(QIODevice::WriteOnly) && File.write(aBytes) == aBytes.size());
    return Path;
  }

  // Picks the file in the open dialog.
  void OpenFile(const QString& aPath) {
    // The answer is put in place before the click, because the click runs the dialog and returns
    // only after the file has been handled.
    Dialogs->FileAnswers = {aPath};
    Row->OpenFileButton()->OnClick(Row->OpenFileButton());
  }

  // The card's first photo property, or null if it has none. It shows what the rows wrote only
  // after a Collect, so tests call PhotoLine or Collect first.
  TVCardPropertyPhoto* PhotoProperty() {
    for (int I = 0; I < Editor.Card.PropertyCount(); ++I)
      if (auto* Photo = dynamic_cast<TVCardPropertyPhoto*>(Editor.Card.PropertyItem(I))) return Photo;
    return nullptr;
  }

  // Collecting writes the rows into the card as a side effect, which the checks on PhotoProperty
  // rely on. Only the first physical line is returned, so a long inline picture is cut at its
  // first fold; compare its start, not the whole.
  QString PhotoLine() {
    for (const QString& Line : Editor.Collect().split(QStringLiteral("\r\n")))
      if (Line.startsWith(QStringLiteral("PHOTO"))) return Line;
    return QString();
  }

  QTemporaryDir Folder;
  TFakeEditorService Service;
  TVCardEditorHarness Editor{&Service};
  // After the application is made, which installs the screen's own.
  TInstalledDialogService Dialogs;
  TVCardChildPanel_PHOTO* Row = nullptr;
};

TEST_F(ImageRows, AFileOfTwoKiBIsTakenInAndOneByteMoreIsRefused) {
  LoadLinked();
  const QByteArray Picture = PictureBytes(4, 4);
  // The padding below is 2048 minus this size, which must stay positive for the file to be exactly
  // at the bound.
  ASSERT_LT(Picture.size(), 2048);
  // Bytes after the picture's end are not read by the decoder.
  OpenFile(WriteFile(QStringLiteral("exact.png"), Picture + QByteArray(2048 - Picture.size(), '\0')));
  EXPECT_TRUE(Dialogs->Boxes.empty());
  EXPECT_TRUE(Row->HasImageContents());
  EXPECT_TRUE(Row->HasDataURI());
  EXPECT_EQ(Row->Encoding(), 1);
  EXPECT_TRUE(Row->Modified());
  EXPECT_EQ(Dialogs->FileDialogs.at(0).Options.Filter,
            QStringLiteral("Image files|*.jpg;*.jpeg;*.png;*.gif;*.bmp;*.ico"));

  // Padded to 2049 bytes, one past the bound. The picture taken in from the first file must be
  // gone as well, so a refusal does not leave the old picture in place.
  OpenFile(WriteFile(QStringLiteral("over.png"), Picture + QByteArray(2049 - Picture.size(), '\0')));
  ASSERT_EQ(Dialogs->Boxes.size(), 1u);
  EXPECT_EQ(Dialogs->Boxes[0].Title, QStringLiteral("Image error"));
  EXPECT_EQ(Dialogs->Boxes[0].Text, QStringLiteral("The image file cannot be larger than 2KiB."));
  EXPECT_FALSE(Row->HasImageContents());
}

TEST_F(ImageRows, ThePreviewScalesDownKeepingProportionsAndNeverEnlarges) {
  LoadLinked();
  struct TCase {
    int Width, Height;
    QSize Drawn;
  };
  // The expected sizes fit an area of 92 by 92. 200 x 100 is scaled by 92/200 to 92 x 46, 50 x 80
  // already fits and stays, and 100 x 300 is scaled by 92/300, where the width of 30.67 rounds to
  // 31.
  const TCase Cases[] = {{200, 100, {92, 46}}, {50, 80, {50, 80}}, {100, 300, {31, 92}}};
  for (const TCase& Case : Cases) {
    TypeAndLeave(DataURI(PictureBytes(Case.Width, Case.Height)));
    Row->DownloadButton()->OnClick(Row->DownloadButton());
    // The cases share one row, so this also checks that the last preview was cleared: pixels left
    // from 92 x 46 would widen the box of the 50 x 80 picture.
    EXPECT_EQ(DrawnArea(*Row->ImagePanel()), QRect(QPoint(0, 0), Case.Drawn)) << Case.Width << "x" << Case.Height;
  }
}

TEST_F(ImageRows, AnInlinePictureIsDecodedWithoutTheNetwork) {
  LoadLinked();
  Row->TextEdit()->SetText(DataURI(PictureBytes(10, 10)));
  // Download is already enabled while typing, before the edit is left.
  EXPECT_TRUE(Row->DownloadButton()->Enabled());
  Row->TextEdit()->OnExit(Row->TextEdit());
  EXPECT_EQ(Row->Encoding(), 1);
  Row->DownloadButton()->OnClick(Row->DownloadButton());
  EXPECT_TRUE(Service.LoadedImages.isEmpty());
  EXPECT_TRUE(Row->HasImageContents());
  EXPECT_TRUE(Row->SaveFileButton()->Enabled());
  EXPECT_EQ(DrawnArea(*Row->ImagePanel()), QRect(0, 0, 10, 10));
}

TEST_F(ImageRows, DownloadFetchesOnlyWhatTheProgramMayFetch) {
  LoadLinked();
  struct TCase {
    const char* Typed;
    bool Enabled;
  };
  const TCase Cases[] = {{"mailto:ann@example.org", false}, {"file:///etc/passwd", false},
                         {"cid:part1@example.org", false},  {"https://example.org/a.png", true},
                         {"http://example.org/a.png", true}, {"ftp://example.org/a.png", true}};
  for (const TCase& Case : Cases) {
    TypeAndLeave(QString::fromLatin1(Case.Typed));
    EXPECT_EQ(Row->DownloadButton()->Enabled(), Case.Enabled) << Case.Typed;
    // Even a click that reaches the row fetches nothing it may not.
    Row->DownloadBtnClick();
    // LoadedImages gathers the requests of all cases. The typed addresses differ, so looking for
    // this one tells whether this click fetched it.
    EXPECT_EQ(Service.LoadedImages.contains(QString::fromLatin1(Case.Typed)), Case.Enabled) << Case.Typed;
  }
  // The last case is an address that may be fetched, and 2 is the status a row has while its
  // download is under way.
  EXPECT_EQ(Row->Status(), 2);
}

TEST_F(ImageRows, InlinePicturesBeyondTheCapsAreRefusedBeforeDecoding) {
  LoadLinked();
  // 20 MB of base64 is refused on its length; a small picture declaring a
  // huge size in its header on that size.
  const QString Huge = QStringLiteral("data:image/png;base64,") + QString(20 * 1024 * 1024, u'A');
  QByteArray Header = PictureBytes(1, 1, "BMP");
  // A BMP's width and height: 32-bit little-endian at bytes 18 and 22.
  const char Big[] = {0, 0x40, 0, 0, 0, 0x40, 0, 0};
  // Each field becomes the bytes 00 40 00 00, which is 0x4000 or 16384. That declares 268,435,456
  // pixels, a gigabyte at four bytes each, in a file of a few dozen bytes. Eight bytes replace
  // eight, so the rest of the header keeps its place.
  Header.replace(18, 8, QByteArray(Big, 8));
  for (const QString& Value : {Huge, DataURI(Header, "image/bmp")}) {
    Dialogs->Boxes.clear();
    // As a received card's value reaches the row.
    Row->SetRawText(Value);
    // SetRawText skips the edit's exit handler, so the encoding that marks an inline value is set
    // by hand.
    Row->SetEncoding(1);
    Row->DownloadButton()->OnClick(Row->DownloadButton());
    EXPECT_FALSE(Row->HasImageContents());
    ASSERT_EQ(Dialogs->Boxes.size(), 1u);
    EXPECT_EQ(Dialogs->Boxes[0].Text, QStringLiteral("There was an error processing the image."));
  }
  EXPECT_TRUE(Service.LoadedImages.isEmpty());
}

TEST_F(ImageRows, EmptyingTheEditDropsThePictureAndMarksTheRow) {
  LoadLinked();
  TypeAndLeave(DataURI(PictureBytes(10, 10)));
  Row->DownloadButton()->OnClick(Row->DownloadButton());
  ASSERT_TRUE(Row->HasImageContents());
  // The picture is written to the card and the row marked clean, so the modified flag checked
  // below can only come from emptying the edit.
  Editor.Collect();
  Row->SetModified(false);
  TypeAndLeave(QString());
  EXPECT_FALSE(Row->HasImageContents());
  EXPECT_TRUE(Row->Modified());
  EXPECT_TRUE(Row->UpdateEnumerator());
  EXPECT_EQ(Row->Encoding(), 0);
  EXPECT_EQ(DrawnArea(*Row->ImagePanel()), QRect());
}

TEST_F(ImageRows, AFreshlyLoadedPhotoHasDeleteDisabledUntilAControlChanges) {
  Load(CardText({"BEGIN:VCARD", "VERSION:4.0", "FN:Bo", "PHOTO:" + DataURI(PictureBytes(20, 10)).toLatin1(),
                 "END:VCARD"}));
  auto* Photo = PhotoProperty();
  ASSERT_NE(Photo, nullptr);
  // Decodes the inline value into the property's own bitmap, which the row then draws without a
  // click on Download.
  ASSERT_TRUE(Photo->LoadBitmapFromDataURI());
  // The card's own picture, drawn from the property's bitmap, as contacts.db
  // gives it.
  Row->Reset();
  // The row is emptied and given the same property again, now with its bitmap, because Load had
  // already filled it before that bitmap existed.
  Row->SetVCardProp(Photo);
  EXPECT_EQ(DrawnArea(*Row->ImagePanel()), QRect(0, 0, 20, 10));
  EXPECT_EQ(Row->RawText(), Photo->Value());
  EXPECT_FALSE(Row->DeleteButton()->Enabled());
  TypeAndLeave(QStringLiteral("https://example.org/other.png"));
  EXPECT_TRUE(Row->DeleteButton()->Enabled());
}

TEST_F(ImageRows, DeleteDropsAPictureTakenInWithItsInlineAddressButKeepsALink) {
  LoadLinked();
  OpenFile(WriteFile(QStringLiteral("small.png"), PictureBytes(8, 8)));
  ASSERT_TRUE(Row->HasDataURI());
  Row->DeleteButton()->OnClick(Row->DeleteButton());
  EXPECT_FALSE(Row->HasImageContents());
  EXPECT_EQ(Row->Text(), QString());
  // With the inline address gone the value is empty, and the whole PHOTO line disappears from the
  // card, not just its value.
  EXPECT_EQ(PhotoLine(), QString());

  TypeAndLeave(QStringLiteral("https://example.org/ann.png"));
  Row->DeleteButton()->OnClick(Row->DeleteButton());
  EXPECT_EQ(Row->Text(), QStringLiteral("https://example.org/ann.png"));
  // Collecting comes before the check on the bitmap, since the property is brought up to date only
  // then.
  EXPECT_EQ(PhotoLine(), QStringLiteral("PHOTO;VALUE=uri:https://example.org/ann.png"));
  EXPECT_FALSE(PhotoProperty()->HasBitmap());
}

TEST_F(ImageRows, SaveFileProposesTheKindOfThePictureAndAsksBeforeReplacing) {
  LoadLinked();
  // Made by ImageMagick's convert.
  QFile Source(QStringLiteral(QUILL_TEST_DATA_DIR "/contacts/data/pictures/red6.gif"));
  ASSERT_TRUE(Source.open(QIODevice::ReadOnly));
  const QByteArray Gif = Source.readAll();
  OpenFile(WriteFile(QStringLiteral("in.gif"), Gif));
  ASSERT_EQ(Row->GetImageFileType(), 1u);
  // The target exists beforehand with other contents, so saving has to ask, and the contents show
  // which answer was obeyed.
  const QString Target = WriteFile(QStringLiteral("out.gif"), "old");

  Dialogs->BoxAnswer = TMessageBoxResult::No;
  Dialogs->FileAnswers = {Target};
  Row->SaveFileButton()->OnClick(Row->SaveFileButton());
  // This reference points into the dialog list and is read only before the second save adds
  // another entry.
  const TTestDialogService::TFileDialog& Asked = Dialogs->FileDialogs.back();
  EXPECT_EQ(Asked.Kind, TFileDialogKind::Save);
  EXPECT_EQ(Asked.Options.Filter, QStringLiteral("GIF files|*.gif"));
  EXPECT_EQ(Asked.Options.DefaultExt, QStringLiteral("gif"));
  EXPECT_EQ(Asked.Options.InitialDir, Folder.path());
  ASSERT_EQ(Dialogs->Boxes.size(), 1u);
  EXPECT_EQ(Dialogs->Boxes[0].Title, QStringLiteral("Saving image file"));
  EXPECT_EQ(Dialogs->Boxes[0].Text,
            QStringLiteral("There is a file with that name.\r\n\r\nAre you sure you want to replace it?"));
  QFile Kept(Target);
  ASSERT_TRUE(Kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(Kept.readAll(), QByteArray("old"));
  Kept.close();

  Dialogs->BoxAnswer = TMessageBoxResult::Yes;
  Dialogs->FileAnswers = {Target};
  Row->SaveFileButton()->OnClick(Row->SaveFileButton());
  QFile Saved(Target);
  ASSERT_TRUE(Saved.open(QIODevice::ReadOnly));
  // The saved file equals the one taken in byte for byte, so the row writes the bytes it received
  // and does not encode the picture again.
  EXPECT_EQ(Saved.readAll(), Gif);
}

TEST_F(ImageRows, TheRowWritesItsPictureAsTheInlineAddressAndTheBitmap) {
  LoadLinked();
  OpenFile(WriteFile(QStringLiteral("small.png"), PictureBytes(5, 3)));
  EXPECT_TRUE(PhotoLine().startsWith(QStringLiteral("PHOTO;VALUE=uri:data:image/png;base64,")));
  auto* Photo = PhotoProperty();
  ASSERT_TRUE(Photo->HasBitmap());
  EXPECT_EQ(Photo->Bitmap()->Width, 5);
  EXPECT_EQ(Photo->Bitmap()->Height, 3);
  // The middle pixel of the 5 x 3 picture. PNG loses nothing, so red 200 comes back as exactly
  // 0xC80000.
  EXPECT_EQ(Photo->Bitmap()->Pixel(2, 1) & 0xFFFFFF, 0xC80000u);
}

TEST_F(ImageRows, TheInlineAddressIsWrittenAsTheRowHoldsItWithItsSlashes) {
  LoadLinked();
  // The first small picture whose base64 has a "/".
  QByteArray Picture;
  // Picture starts empty and has no slash, so the first pass always makes one. The search stops at
  // the first hit or after width 64, and the check below fails if none was found.
  for (int Width = 1; Width <= 64 && !Picture.toBase64().contains('/'); ++Width) Picture = PictureBytes(Width, 3);
  ASSERT_TRUE(Picture.toBase64().contains('/'));
  OpenFile(WriteFile(QStringLiteral("slash.png"), Picture));
  ASSERT_EQ(Row->Text(), DataURI(Picture));
  QString Written = Editor.Collect();
  // Undoes the folding of long lines, a line break followed by one space, so that the value can be
  // compared in one piece. The line breaks around the expected text make it match the whole line.
  Written.remove(QStringLiteral("\r\n "));
  EXPECT_TRUE(Written.contains(QStringLiteral("\r\nPHOTO;VALUE=uri:") + Row->Text() + QStringLiteral("\r\n")))
      << Written.toStdString();
  EXPECT_FALSE(Written.contains(QStringLiteral("%2F"), Qt::CaseInsensitive));
}

}  // namespace
