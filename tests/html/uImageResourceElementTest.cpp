// The image element: recognising formats, decoding the pictures Debian's encoders
// made (compared with the encoders' own reference decodes), compositing GIF
// animations, animation with owners, notices, copies and saving.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <chrono>
#include <thread>

#include "ImageTestSupport.h"
#include "foundation/uGlobalVarInitialization.h"
#include "html/document/uImageResourceElement.h"
#include "html/document/uLibWebP.h"
#include "html/document/uSpeedDialPictures.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/ImageCodec.h"
#include "platform/win/Messages.h"
#include "storage/core/uMessageNumbers.h"
#include "support/ReplyWindow.h"

namespace {

// The fixture holds no state of its own. Its static helpers build an element from bytes or from a
// test file and compare one of its frames with a reference picture, so each test owns its elements
// outright.
class ImageElement : public testing::Test {
 protected:
  // Runs once before the first test of the suite. The lists made here are global, so the character
  // set list is checked first and is not built again when another suite in the same program has
  // already made it.
  static void SetUpTestSuite() {
    CreateMimeTypeLists();
    // Addresses need the scheme list.
    if (GlobalCharSetList == nullptr) CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    (void)LoadWebPLibrary();
  }

  // Gives an element its type, address and bytes but does not decode it, so a test can still add
  // owners or choose which processing method to call. An empty address is not set at all. The
  // default ID of 7 is what the message checks further down expect to find in WParam.
  static std::unique_ptr<TImageResourceElement> Make(const QByteArray& aData, const QString& aContentType = QString(),
                                                     const QString& aURI = QString(), bool aUseGDIPlus = true,
                                                     quint32 aID = 7) {
    auto Element = std::make_unique<TImageResourceElement>(aID, aUseGDIPlus);
    Element->SetContentType(aContentType);
    if (!aURI.isEmpty()) Element->SetURI(aURI);
    // EXPECT and not ASSERT: the ASSERT macros return without a value, which a function that
    // returns a pointer does not allow.
    EXPECT_TRUE(Element->CopyFromBuffer(aData));
    return Element;
  }

  // For tests that only look at the decoded frames. Those that need the timer or the notices to
  // owners use Make and then call ProcessElement themselves. A failed decode is recorded with the
  // file name, and the element is still returned.
  static std::unique_ptr<TImageResourceElement> Decoded(const QString& aFile, bool aUseGDIPlus = true) {
    auto Element = Make(ImageFile(aFile), QString(), QString(), aUseGDIPlus);
    EXPECT_TRUE(Element->ProcessElementNoInc()) << aFile.toStdString();
    return Element;
  }

  // Empty when frame aFrame matches the reference.
  static std::string Compare(const TImageResourceElement& aElement, int aFrame, const QString& aReference) {
    TReferencePicture Reference;
    if (!ReadReferencePicture(ImageFile(aReference), Reference)) return "no reference " + aReference.toStdString();
    const TImageFrameList* Frames = aElement.ImageFrameList();
    // The null check has to come first, because an element that failed to decode has no frame
    // list. A frame number past the end is reported as text too, so a file with too few frames
    // fails the comparison without reading out of range.
    if (Frames == nullptr || aFrame >= static_cast<int>(Frames->size())) return "no frame";
    return CompareWithReference(*(*Frames)[static_cast<size_t>(aFrame)], Reference).toStdString();
  }
};

// The first bytes of each kind of file, padded to 12.
QByteArray Head(const QByteArray& aBytes) { return aBytes + QByteArray(12, 'x'); }

// Each row gives contradicting or missing hints, and the expected type shows which of them wins.
// In the first row the GIF signature beats both image/png and .jpg; in "served as JPEG" the
// signature says nothing, so the type beats the .png of the address.
TEST_F(ImageElement, TheFormatComesFromTheSignatureThenTheTypeThenTheExtension) {
  struct TCase {
    const char* Name;
    QByteArray Data;
    const char* ContentType;
    const char* URI;
    quint32 Type;
  };
  // Bytes that contain zeros are passed with an explicit length, since a QByteArray made from a
  // plain literal ends at the first zero. The Exif literal is in two pieces because the E after
  // \x10 would otherwise be read as a third hexadecimal digit.
  const TCase Cases[] = {
      {"GIF89a wins over type and address", Head("GIF89a"), "image/png", "http://h/a.jpg", IMAGE_FILE_GIF},
      {"PNG", Head("\x89PNG"), "", "", IMAGE_FILE_PNG},
      {"JFIF", Head(QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11)), "", "", IMAGE_FILE_JPEG},
      {"Exif", Head(QByteArray("\xFF\xD8\xFF\xE1\x00\x10" "Exif\x00\x00", 12)), "", "", IMAGE_FILE_JPEG},
      {"JPEG with tables first", Head("\xFF\xD8\xFF\xDB"), "", "", IMAGE_FILE_JPEG},
      {"JPEG of Adobe", Head("\xFF\xD8\xFF\xEE"), "", "", IMAGE_FILE_JPEG},
      {"BMP", Head("BM"), "", "", IMAGE_FILE_BMP},
      {"WebP", QByteArray("RIFF\x10\x00\x00\x00WEBPVP8 ", 16), "", "", IMAGE_FILE_WEBP},
      {"RIFF of another kind", QByteArray("RIFF\x10\x00\x00\x00WAVEfmt ", 16), "", "", IMAGE_FILE_UNKNOWN},
      {"ICO", Head(QByteArray("\x00\x00\x01\x00", 4)), "", "", IMAGE_FILE_ICO},
      {"an unknown signature served as WebP", Head("????"), "image/webp", "", IMAGE_FILE_WEBP},
      {"served as JPEG", Head("????"), "image/jpeg", "http://h/a.png", IMAGE_FILE_JPEG},
      {"served as an icon", Head("????"), "image/x-icon", "", IMAGE_FILE_ICO},
      {"served as a bitmap", Head("????"), "image/bmp", "", IMAGE_FILE_BMP},
      {".JPE in capitals", Head("????"), "", "http://h/A.JPE", IMAGE_FILE_JPEG},
      {".jfif", Head("????"), "", "http://h/a.jfif", IMAGE_FILE_JPEG},
      {".jpg with a query is not recognised", Head("????"), "", "http://h/a.jpg?x=1", IMAGE_FILE_UNKNOWN},
      {".webp", Head("????"), "", "http://h/x/a.webp", IMAGE_FILE_WEBP},
      {"a dot before the last colon does not count", Head("????"), "", "http://h.png:8080/a", IMAGE_FILE_UNKNOWN},
      {"too short to tell", QByteArray("GI"), "", "", IMAGE_FILE_UNKNOWN},
      {"nothing", QByteArray(), "", "", IMAGE_FILE_UNKNOWN},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TContentType Type;
    // Rows with an empty type leave the content type as constructed, which stands for a server
    // that sent none.
    if (Case.ContentType[0] != '\0') Type.SetAsString(QString::fromLatin1(Case.ContentType));
    EXPECT_EQ(RecognizeImageFileType(Case.Data, &Type, QString::fromLatin1(Case.URI)), Case.Type);
  }
}

// The content type is text/html although the bytes are a real PNG. The ordinary path lets the type
// decide and refuses the picture; the favicon path goes by the bytes.
TEST_F(ImageElement, APNGServedAsHTMLFailsUnlessTakenAsAFavicon) {
  auto Page = Make(ImageFile(QStringLiteral("photo.png")), QStringLiteral("text/html"));
  EXPECT_FALSE(Page->ProcessElementNoInc());
  EXPECT_EQ(Page->Status(), RES_STATUS_PROCESSING_ERROR);
  EXPECT_FALSE(Page->HasContents);
  EXPECT_EQ(Page->ImageFrameList(), nullptr);
  // Once failed, an element stays failed.
  EXPECT_FALSE(Page->ProcessElementFavIcon());

  // The same bytes and type on a fresh element, so that the entry point is the only difference
  // from the case that failed.
  auto Icon = Make(ImageFile(QStringLiteral("photo.png")), QStringLiteral("text/html"));
  EXPECT_TRUE(Icon->ProcessElementFavIcon());
  EXPECT_EQ(Icon->Status(), RES_STATUS_OK);
  EXPECT_TRUE(Icon->HasContents);
  EXPECT_EQ(Icon->FileType(), IMAGE_FILE_PNG);
  EXPECT_EQ(Icon->Width(), 48);
  EXPECT_EQ(Icon->Height(), 32);
}

// Several files appear twice, once with UseGDIPlus and once without, against the same reference:
// both decoding paths must give matching pixels and the same transparency type.
TEST_F(ImageElement, PicturesDecodeAsTheirEncodersOwnDecodersSeeThem) {
  struct TCase {
    const char* File;
    const char* Reference;
    bool UseGDIPlus;
    quint32 Type;
    int Transparency;
  };
  // photo.bmp is compared with the reference of photo.png, as both hold the same picture and BMP
  // stores it without loss. The transparency column follows the format's path as well as the
  // pixels: the WebP and icon rows are all expected to report alpha.
  const TCase Cases[] = {
      {"photo.png", "photo.png.pam", true, IMAGE_FILE_PNG, IMAGE_TRANSPARENCY_NONE},
      {"alpha.png", "alpha.png.pam", true, IMAGE_FILE_PNG, IMAGE_TRANSPARENCY_ALPHA},
      {"photo16.png", "photo16.png.pam", true, IMAGE_FILE_PNG, IMAGE_TRANSPARENCY_NONE},
      {"alpha16.png", "alpha16.png.pam", true, IMAGE_FILE_PNG, IMAGE_TRANSPARENCY_ALPHA},
      {"palette.png", "palette.png.pam", true, IMAGE_FILE_PNG, IMAGE_TRANSPARENCY_NONE},
      {"palette-alpha.png", "palette-alpha.png.pam", true, IMAGE_FILE_PNG, IMAGE_TRANSPARENCY_ALPHA},
      {"grey.png", "grey.png.pam", true, IMAGE_FILE_PNG, IMAGE_TRANSPARENCY_NONE},
      {"grey16.png", "grey16.png.pam", true, IMAGE_FILE_PNG, IMAGE_TRANSPARENCY_NONE},
      {"photo.jpg", "photo.jpg.pnm", true, IMAGE_FILE_JPEG, IMAGE_TRANSPARENCY_NONE},
      {"photo.jpg", "photo.jpg.pnm", false, IMAGE_FILE_JPEG, IMAGE_TRANSPARENCY_NONE},
      {"progressive.jpg", "progressive.jpg.pnm", false, IMAGE_FILE_JPEG, IMAGE_TRANSPARENCY_NONE},
      {"progressive.jpg", "progressive.jpg.pnm", true, IMAGE_FILE_JPEG, IMAGE_TRANSPARENCY_NONE},
      {"grey.jpg", "grey.jpg.pnm", false, IMAGE_FILE_JPEG, IMAGE_TRANSPARENCY_NONE},
      {"grey.jpg", "grey.jpg.pnm", true, IMAGE_FILE_JPEG, IMAGE_TRANSPARENCY_NONE},
      {"photo.bmp", "photo.png.pam", true, IMAGE_FILE_BMP, IMAGE_TRANSPARENCY_NONE},
      {"photo.bmp", "photo.png.pam", false, IMAGE_FILE_BMP, IMAGE_TRANSPARENCY_NONE},
      {"icon.ico", "icon.ico.pam", true, IMAGE_FILE_ICO, IMAGE_TRANSPARENCY_ALPHA},
      {"icon.ico", "icon.ico.pam", false, IMAGE_FILE_ICO, IMAGE_TRANSPARENCY_ALPHA},
      {"lossy.webp", "lossy.webp.pam", true, IMAGE_FILE_WEBP, IMAGE_TRANSPARENCY_ALPHA},
      {"lossless.webp", "lossless.webp.pam", false, IMAGE_FILE_WEBP, IMAGE_TRANSPARENCY_ALPHA},
      {"alpha.webp", "alpha.webp.pam", true, IMAGE_FILE_WEBP, IMAGE_TRANSPARENCY_ALPHA},
  };
  for (const TCase& Case : Cases) {
    // The trace names the path as well as the file, because the file name alone would not tell the
    // two rows of photo.jpg apart.
    SCOPED_TRACE(testing::Message() << Case.File << (Case.UseGDIPlus ? " through the decoder" : " directly"));
    auto Element = Decoded(QString::fromLatin1(Case.File), Case.UseGDIPlus);
    EXPECT_EQ(Element->FileType(), Case.Type);
    EXPECT_EQ(Element->FrameCount(), 1u);
    // These two are ASSERTs because the next lines take front() of the list, which needs a list
    // with at least one frame.
    ASSERT_NE(Element->ImageFrameList(), nullptr);
    ASSERT_EQ(Element->ImageFrameList()->size(), 1u);
    EXPECT_EQ(Element->ImageFrameList()->front()->TransparencyType(), Case.Transparency);
    EXPECT_EQ(Compare(*Element, 0, QString::fromLatin1(Case.Reference)), std::string());
  }
}

// The direct readers write into the frame itself: the frame holds the library's
// own pixels, every one of them opaque, also of a JPEG file cut short (libjpeg
// makes up the rows it lacks; Qt's BMP reader leaves them as they were).
TEST_F(ImageElement, DirectlyReadJPEGAndBMPFramesHoldTheLibrarysPixelsEvenOfAJPEGCutShort) {
  const QByteArray JPEG = ImageFile(QStringLiteral("photo.jpg"));
  const QByteArray BMP = ImageFile(QStringLiteral("photo.bmp"));
  // The second item keeps the first two thirds of the JPEG's bytes, so its header is there but the
  // picture data stops early.
  for (const QByteArray& Data : {JPEG, JPEG.left(JPEG.size() * 2 / 3), BMP}) {
    SCOPED_TRACE(testing::Message() << Data.left(2).toHex().constData() << ", " << Data.size() << " bytes");
    gfx::TImageData Expected;
    // The library itself says whether the data can be read, and its pixels are the expectation.
    // BMP goes through the general decoder and JPEG through the JPEG one, told apart by the
    // leading "BM".
    const bool Decodes = Data.startsWith("BM") ? gfx::DecodeImage(Data, Expected) : gfx::DecodeJPEG(Data, Expected);
    auto Element = Make(Data, QString(), QString(), false);
    // The element has to agree with the library in both directions. If the library refuses the
    // shortened file, the element must refuse it too, and the loop goes on because there is no
    // frame to compare.
    ASSERT_EQ(Element->ProcessElementNoInc(), Decodes);
    if (!Decodes) continue;
    ASSERT_NE(Element->ImageFrameList(), nullptr);
    const TImageFrame& Frame = *Element->ImageFrameList()->front();
    ASSERT_EQ(Frame.Width(), Expected.Width);
    ASSERT_EQ(Frame.Height(), Expected.Height);
    int Differ = 0;
    int Clear = 0;
    for (int Y = 0; Y < Frame.Height(); ++Y)
      for (int X = 0; X < Frame.Width(); ++X) {
        // Rows follow each other with no padding, so pixel (X, Y) is at Y * Width + X. The cast
        // makes the product a qsizetype rather than an int.
        const quint32 Pixel = Frame.BufferBits()[qsizetype(Y) * Frame.Width() + X];
        // Each comparison adds 0 or 1. Counting first and checking once afterwards gives one
        // failure with a total instead of a message for every wrong pixel.
        Differ += Pixel != Expected.Pixel(X, Y);
        // The alpha is the top byte of the pixel, so anything but 0xFF there means a pixel that is
        // not fully opaque.
        Clear += (Pixel >> 24) != 0xFF;
      }
    EXPECT_EQ(Differ, 0);
    EXPECT_EQ(Clear, 0);
    EXPECT_EQ(Frame.TransparencyType(), IMAGE_TRANSPARENCY_NONE);
  }
}

TEST_F(ImageElement, ASpeedDialPictureIsA32BitBitmapOfTheImagesOwnSize) {
  auto Element = Decoded(QStringLiteral("alpha.png"));
  QByteArray Stream;
  ASSERT_TRUE(TSpeedDialElementPicture(*Element).SaveToBitmapStream(Stream));
  ASSERT_TRUE(Stream.startsWith("BM"));
  gfx::TImageData Written;
  // The stream is read back with the library's decoder rather than by picking the header apart, so
  // the test also shows that other code can open it.
  ASSERT_TRUE(gfx::DecodeImage(Stream, Written));
  EXPECT_EQ(Written.Width, Element->Width());
  EXPECT_EQ(Written.Height, Element->Height());
  TReferencePicture Reference;
  ASSERT_TRUE(ReadReferencePicture(ImageFile(QStringLiteral("alpha.png.pam")), Reference));
  // Checked before the loop, because the reference is indexed with the written picture's width and
  // height.
  ASSERT_EQ(Reference.Pixels.size(), std::size_t(Written.Width) * Written.Height);
  // Only the alpha is compared, not the colours: losing it is what would turn a 32-bit bitmap into
  // an opaque one.
  int AlphaDiffers = 0;
  for (int Y = 0; Y < Written.Height; ++Y)
    for (int X = 0; X < Written.Width; ++X)
      AlphaDiffers += (Written.Pixel(X, Y) >> 24) != (Reference.Pixels[std::size_t(Y) * Written.Width + X] >> 24);
  EXPECT_EQ(AlphaDiffers, 0) << "the alpha is kept";

  // Nothing to draw: no stream, and the caller's bytes stay.
  Stream = "kept";
  // An element that was never given any data has no frame to draw, and the bitmap below never gets
  // a size. Both must return false before they touch Stream, which the last check proves by
  // finding "kept" still there.
  TImageResourceElement Empty(8, true);
  EXPECT_FALSE(TSpeedDialElementPicture(Empty).SaveToBitmapStream(Stream));
  TBitmap NoPixels;
  EXPECT_FALSE(TSpeedDialBitmapPicture(NoPixels).SaveToBitmapStream(Stream));
  EXPECT_EQ(Stream, QByteArray("kept"));
}

TEST_F(ImageElement, AWebPFrameIsNotMeasuredAndSoAlwaysTilesThroughTheBlend) {
  auto Element = Decoded(QStringLiteral("lossy.webp"));
  const TImageFrame& Frame = *Element->ImageFrameList()->front();
  // 48 x 32 is far below the 900 pixels that would be tiled by hand.
  EXPECT_TRUE(Frame.UseGDI());
  EXPECT_TRUE(Frame.HasOpaquePoints());
  EXPECT_EQ(Frame.FullyTransparentPoints(), 0);
}

TEST_F(ImageElement, AnimatedGIFsCompositeEachFrameOverWhatTheLastOneLeft) {
  // The four values GIF defines: 0 leaves the disposal open, 1 keeps the frame, 2 clears its area
  // to the background and 3 puts back what was there before it. Each has a file of its own, so a
  // mistake in one method shows under its own trace.
  for (int Method = 0; Method < 4; ++Method) {
    SCOPED_TRACE(testing::Message() << "disposal " << Method);
    auto Element = Decoded(QStringLiteral("anim-dispose%1.gif").arg(Method));
    EXPECT_EQ(Element->FileType(), IMAGE_FILE_GIF);
    ASSERT_EQ(Element->FrameCount(), 3u);
    // Every frame is compared, since an error in disposing of one frame only becomes visible in
    // the next. For method 2 and frame 1 the reference is anim-dispose2.gif.1.pam.
    for (int Frame = 0; Frame < 3; ++Frame)
      EXPECT_EQ(Compare(*Element, Frame, QStringLiteral("anim-dispose%1.gif.%2.pam").arg(Method).arg(Frame)), std::string())
          << "frame " << Frame;
  }
}

// The animation anim-dispose1.gif with every frame delay set to aHundredths.
QByteArray WithDelays(QByteArray aGif, int aHundredths) {
  // The three bytes are the start of a graphic control extension: introducer, label and block size
  // 4. The search runs over the raw bytes, so it counts on this triple not turning up inside image
  // data. Starting again at At + 1 finds the next one.
  for (qsizetype At = aGif.indexOf(QByteArray("\x21\xF9\x04", 3)); At >= 0;
       At = aGif.indexOf(QByteArray("\x21\xF9\x04", 3), At + 1)) {
    // The flags byte is at offset 3 and the delay follows it, low byte first. A delay of 20
    // hundredths is written as 0x14, 0x00; one of 300 as 0x2C, 0x01.
    aGif[At + 4] = static_cast<char>(aHundredths & 0xFF);
    aGif[At + 5] = static_cast<char>(aHundredths >> 8);
  }
  return aGif;
}

// The default delay of 0 gives the fastest animation the element allows, as it raises such a delay
// to 30 milliseconds. Pass a larger value when a test has to read the state between two ticks.
QByteArray FastAnimation(int aHundredths = 0) {
  return WithDelays(ImageFile(QStringLiteral("anim-dispose1.gif")), aHundredths);
}

// Polls every 2 milliseconds. The condition is tested before the deadline, so one that already
// holds returns at once and even a timeout of 0 tests it once. The steady clock keeps a change of
// the system time from shortening or stretching the wait.
bool WaitUntil(const std::function<bool()>& aDone, int aTimeoutMs = 10000) {
  const auto End = std::chrono::steady_clock::now() + std::chrono::milliseconds(aTimeoutMs);
  while (!aDone()) {
    if (std::chrono::steady_clock::now() > End) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

TEST_F(ImageElement, AnimatedWebPFramesComeWholeWithTheirDurations) {
  // img2webp's frames are the pictures it was given; gif2webp's are those of the GIF.
  struct TCase {
    const char* File;
    const char* References;
  };
  // The second file was made from anim-dispose1.gif, so it borrows that GIF's references. Its
  // frame 2 is compared with anim-dispose1.gif.2.pam.
  for (const TCase& Case : {TCase{"anim-img2webp.webp", "anim-img2webp.webp"}, TCase{"anim-gif2webp.webp", "anim-dispose1.gif"}}) {
    SCOPED_TRACE(Case.File);
    auto Element = Decoded(QString::fromLatin1(Case.File));
    EXPECT_EQ(Element->FileType(), IMAGE_FILE_WEBP);
    ASSERT_EQ(Element->FrameCount(), 3u);
    for (int Frame = 0; Frame < 3; ++Frame)
      EXPECT_EQ(Compare(*Element, Frame, QStringLiteral("%1.%2.pam").arg(QString::fromLatin1(Case.References)).arg(Frame)),
                std::string())
          << "frame " << Frame;
    // No disposal methods: the frames are whole already.
    EXPECT_EQ(Element->GetDispMethod(), 0);
  }
  // A freshly decoded element stands on its first frame, so this is the first frame's duration in
  // milliseconds, and it lies within the limits and comes through unchanged.
  EXPECT_EQ(Decoded(QStringLiteral("anim-img2webp.webp"))->GetFrameDelay(), 80u);
}

TEST_F(ImageElement, FrameDelaysAreKeptWithinThirtyMillisecondsAndTenSeconds) {
  // The file gives 0, 2 minutes and a tenth of a second.
  auto Element = Make(ImageFile(QStringLiteral("anim-dispose1.gif")));
  // Processing starts the timer, so the two checks below have to come before the first tick. They
  // read the first frame, whose delay of 0 has been raised to 30.
  Element->ProcessElement();
  EXPECT_EQ(Element->GetFrameDelay(), 30u);
  EXPECT_EQ(Element->GetDispMethod(), 1);
  // Without owners the first tick moves on to the second frame and arms no more.
  ASSERT_TRUE(WaitUntil([&] { return Element->ImageIdx() == 1 && !Element->Animating(); }));
  // Two minutes are 120000 milliseconds, cut down to the upper limit. The third frame's tenth of a
  // second is not reached here, as no timer is armed after the first tick.
  EXPECT_EQ(Element->GetFrameDelay(), 10000u);
}

TEST_F(ImageElement, ASingleFrameStartsNoTimer) {
  // Declared before the element and therefore destroyed after it, so the owner outlives the
  // element it was added to. The other tests with owners keep the same order.
  TImageOwnerDocument Document(1);
  auto Element = Make(ImageFile(QStringLiteral("photo.png")));
  ASSERT_TRUE(Element->AddDocument(&Document));
  Element->ProcessElement();
  // Called once more by hand: with an owner present and the picture decoded, the single frame is
  // the only reason left for not starting a timer.
  Element->StartAnimation();
  EXPECT_FALSE(Element->HasTimer());
  EXPECT_FALSE(Element->Animating());
  EXPECT_EQ(Element->GetFrameDelay(), 30u);
  // Waiting for the completion notice first makes the next check mean something: by then the
  // owner's thread is known to receive messages, and none of them was a repaint.
  EXPECT_TRUE(Document.Thread().AwaitCount(RESOURCE_FINISHED_DOC_MSG, 1));
  EXPECT_EQ(Document.Thread().CountOf(RESOURCE_FRAME_DOC_MSG), 0);
  Element->RemoveDocID(1);
}

// The steps depend on each other: one owner runs the animation, a second joins, both leave in
// turn, and the first comes back. The frame index and the message counts show whether there is one
// timer, whether it stops with the last owner, and whether it resumes where it stopped.
TEST_F(ImageElement, OwnersLeavingAndComingPauseAndResumeOnTheSameFrame) {
  TImageOwnerDocument First(1);
  TImageOwnerDocument Second(2);
  // A fifth of a second per frame: enough to read the frame between two ticks.
  auto Element = Make(FastAnimation(20));
  ASSERT_TRUE(Element->AddDocument(&First));
  Element->ProcessElement();
  ASSERT_TRUE(First.Thread().AwaitCount(RESOURCE_FRAME_DOC_MSG, 2));
  // A second owner shares the one timer: both hear of every frame from then on.
  ASSERT_TRUE(Element->AddDocument(&Second));
  EXPECT_TRUE(Element->HasTimer());
  // Taken before waiting for the second owner, so that the frames both of them hear can be counted
  // for the first owner alone later on.
  const int Before = First.Thread().CountOf(RESOURCE_FRAME_DOC_MSG);
  ASSERT_TRUE(Second.Thread().AwaitCount(RESOURCE_FRAME_DOC_MSG, 2));

  // With one owner left the animation has to go on; only the departure of the last one stops it.
  Element->RemoveDocID(2);
  EXPECT_TRUE(Element->Animating());
  Element->RemoveDocID(1);
  EXPECT_FALSE(Element->Animating());
  // A tick that was under way when the last owner left may still move on once.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const int Paused = Element->ImageIdx();
  const int Repaints = First.Thread().CountOf(RESOURCE_FRAME_DOC_MSG);
  // Half a second is more than two periods of 200 milliseconds, so a timer that was still running
  // would have changed the index or sent another repaint.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(Element->ImageIdx(), Paused);
  EXPECT_EQ(First.Thread().CountOf(RESOURCE_FRAME_DOC_MSG), Repaints);
  // Counted once the repaints have settled: while both owned the element, the first
  // heard each frame the second heard (give or take the frame under way when the
  // second came, and one between the two leaving), never a second timer's worth.
  const int FirstSince = Repaints - Before;
  // If the second owner heard 2 frames, the first may have heard from 1 to 4 in the same stretch.
  const int SecondHeard = Second.Thread().CountOf(RESOURCE_FRAME_DOC_MSG);
  EXPECT_GE(FirstSince, SecondHeard - 1);
  EXPECT_LE(FirstSince, SecondHeard + 2);

  // Empties the record so that the wait for one repaint below cannot be met by a message from
  // before the pause.
  First.Thread().Clear();
  ASSERT_TRUE(Element->AddDocument(&First));
  EXPECT_TRUE(Element->Animating());
  // Coming back does not step the picture by itself: the paused frame is kept for its full delay
  // and the next tick moves on.
  EXPECT_EQ(Element->ImageIdx(), Paused);
  ASSERT_TRUE(First.Thread().AwaitCount(RESOURCE_FRAME_DOC_MSG, 1));
  // The index wraps after the third frame: paused on 2, the next one is 0. The delay of 200
  // milliseconds leaves time to read it before another tick.
  EXPECT_EQ(Element->ImageIdx(), (Paused + 1) % 3);
  const auto Repaint = First.Thread().Messages();
  EXPECT_EQ(Repaint.back().WParam, 7u);
  EXPECT_EQ(Repaint.back().LParam, 0);
  Element->RemoveDocID(1);
}

// Four kinds of owner share one animation: documents, a panel's window, a worker thread, and
// documents that must stay quiet. Frame messages are filtered by whether a document is shown and
// loaded; completion messages are not.
TEST_F(ImageElement, OnlyShownAndLoadedDocumentsRepaintButEveryOwnerHearsOfCompletion) {
  TImageOwnerDocument Shown(1);
  TImageOwnerDocument Hidden(2);
  TImageOwnerDocument Loading(3);
  Hidden.Showing = false;
  Loading.Finished = false;
  TReplyWindow Window;
  TImageOwnerPanel Panel(Window.Handle());
  TRecordingThread Worker;
  Worker.Start();
  // A thread can be posted to only once it has a message queue, and Start may return before that.
  // Posting WM_NULL, which asks for nothing, is repeated until it succeeds, so that no frame
  // message is lost later.
  ASSERT_TRUE(WaitUntil([&] { return win::PostThreadMessage(Worker.ThreadID(), win::WM_NULL, 0, 0); }));

  // ID 31 differs from the helper's default and from every document's number, so finding it in
  // WParam shows that the element's own ID was sent.
  auto Element = Make(FastAnimation(), QString(), QString(), true, 31);
  for (TImageOwnerDocument* Doc : {&Shown, &Hidden, &Loading}) ASSERT_TRUE(Element->AddDocument(Doc));
  ASSERT_TRUE(Element->AddHTMLPanel(&Panel));
  ASSERT_TRUE(Element->AddThreadID(Worker.ThreadID(), 5, 1));
  Element->ProcessElement();
  ASSERT_TRUE(Shown.Thread().AwaitCount(RESOURCE_FRAME_DOC_MSG, 3));
  ASSERT_TRUE(Worker.AwaitCount(RESOURCE_FRAME_THREAD_MSG, 3));
  EXPECT_NE(Window.Await(RESOURCE_FRAME_COMP_MSG), -1);
  // Checked only after the shown document has heard three frames, so a message sent wrongly to the
  // hidden or the loading one has had its chance to arrive.
  EXPECT_EQ(Hidden.Thread().CountOf(RESOURCE_FRAME_DOC_MSG), 0);
  EXPECT_EQ(Loading.Thread().CountOf(RESOURCE_FRAME_DOC_MSG), 0);
  for (TImageOwnerDocument* Doc : {&Shown, &Hidden, &Loading}) {
    ASSERT_TRUE(Doc->Thread().AwaitCount(RESOURCE_FINISHED_DOC_MSG, 1));
    for (const auto& M : Doc->Thread().Messages()) {
      // The shown document's record also holds its repaint messages, which carry other parameters
      // and are passed over here.
      if (M.Msg != RESOURCE_FINISHED_DOC_MSG) continue;
      EXPECT_EQ(M.WParam, 31u);
      // Background, no error, not from an object.
      EXPECT_EQ(M.LParam, 0x10000);
    }
  }
  EXPECT_EQ(Window.Await(RESOURCE_COMPLETED_PANEL_MSG), 31);
  for (qint32 Doc : {1, 2, 3}) Element->RemoveDocID(Doc);
  Element->RemoveHTMLPanel(Window.Handle());
}

TEST_F(ImageElement, AFailedDecodeIsReportedAsAnError) {
  TImageOwnerDocument Document(1);
  TReplyWindow Window;
  TImageOwnerPanel Panel(Window.Handle());
  auto Element = Make(QByteArray("not a picture at all"), QStringLiteral("image/png"), QString(), true, 9);
  // Put in the foreground on purpose: without this, the later check that the element is a
  // background again would pass even if the failure reset nothing.
  Element->SetIsBackground(false);
  ASSERT_TRUE(Element->AddDocument(&Document));
  ASSERT_TRUE(Element->AddHTMLPanel(&Panel));
  Element->ProcessElement();
  EXPECT_EQ(Element->Status(), RES_STATUS_PROCESSING_ERROR);
  // The content type promised a PNG, yet no file type is left after the failure.
  EXPECT_EQ(Element->FileType(), IMAGE_FILE_UNKNOWN);
  // A failure resets the element as on creation: a background again.
  EXPECT_TRUE(Element->IsBackground());
  ASSERT_TRUE(Document.Thread().AwaitCount(RESOURCE_FINISHED_DOC_MSG, 1));
  for (const auto& M : Document.Thread().Messages()) {
    if (M.Msg == RESOURCE_FINISHED_DOC_MSG) {
      // Against the 0x10000 of a successful decode this has 0x100 added, the mark for an error.
      // The background mark is still there because the reset comes before the notice is sent.
      EXPECT_EQ(M.LParam, 0x10100);
    }
  }
  EXPECT_EQ(Window.Await(RESOURCE_ERROR_PANEL_MSG), 9);
  // Nothing is drawn from it.
  TBitmap Bitmap;
  Bitmap.SetPixelFormat(pf32bit);
  Bitmap.SetSize(2, 2);
  // Remembers what the new bitmap holds, so the check after SaveToBitmap shows that the failed
  // element left it alone.
  const quint32 Black = Bitmap.ScanLine(0)[0];
  Element->SaveToBitmap(&Bitmap);
  EXPECT_EQ(Bitmap.ScanLine(0)[0], Black);
  // With no height to divide by, the ratio is a plain 0, and turning the picture leaves the
  // pointer null rather than giving an empty bitmap.
  EXPECT_EQ(Element->GetAspectRatio(), 0.0f);
  std::unique_ptr<TBitmap> Turned;
  Element->Rotate90ToBitmap(Turned);
  EXPECT_EQ(Turned, nullptr);
  Element->RemoveDocID(1);
  Element->RemoveHTMLPanel(Window.Handle());
}

// Three things are kept apart here: the status returned, the status left behind, and whether the
// document becomes an owner or also counts the image as pending. A finished or failed image gets
// no owner, since no notice will follow.
TEST_F(ImageElement, ADocumentIsCountedOnlyForAnImageStillToCome) {
  struct TCase {
    const char* Name;
    quint8 Status;
    quint8 StatusAfter;
    bool Owner;
    bool Pending;
  };
  const TCase Cases[] = {
      {"complete", RES_STATUS_OK, RES_STATUS_OK, false, false},
      {"failed", RES_STATUS_PROCESSING_ERROR, RES_STATUS_PROCESSING_ERROR, false, false},
      {"stopped", RES_STATUS_ABORTED, RES_STATUS_IDLE, true, false},
      {"waiting", RES_STATUS_IDLE, RES_STATUS_IDLE, true, true},
      {"loading", RES_STATUS_LOADING, RES_STATUS_LOADING, true, true},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TImageOwnerDocument Document(4);
    TImageResourceElement Element(12, true);
    Element.SetStatus(Case.Status);
    // The return value is the status from before the call. For "stopped" that is ABORTED although
    // the element is IDLE afterwards, so the caller can tell that the load has to be started
    // again.
    EXPECT_EQ(Element.CheckDownloadStatus(&Document), Case.Status);
    EXPECT_EQ(Element.Status(), Case.StatusAfter);
    EXPECT_EQ(Element.OwnerInfoListCount(), Case.Owner ? 1 : 0);
    EXPECT_EQ(Document.PendingImages(), Case.Pending ? std::vector<qint32>{12} : std::vector<qint32>{});
    // Also called in the rows where the document never became an owner, so removing a number that
    // is not listed has to be harmless.
    Element.RemoveDocID(4);
  }
}

// Background is the starting state and can be left but not entered again: after false, a later
// true is ignored. An image used both in the content and as a background therefore counts as
// content, whichever use comes last.
TEST_F(ImageElement, OnceInTheForegroundAnImageStaysThere) {
  TImageResourceElement Element(1, true);
  EXPECT_TRUE(Element.IsBackground());
  Element.SetIsBackground(true);
  EXPECT_TRUE(Element.IsBackground());
  Element.SetIsBackground(false);
  Element.SetIsBackground(true);
  EXPECT_FALSE(Element.IsBackground());
}

TEST_F(ImageElement, TheDescriptionEndsWithSizeTypeAndUse) {
  auto Element = Decoded(QStringLiteral("photo.png"));
  // Only the end is compared, because the text before it comes from the general description and is
  // not this test's concern.
  EXPECT_TRUE(Element->GetInfoString().endsWith(QStringLiteral(", Size:48x32, Type:PNG, IsBackground:True")))
      << Element->GetInfoString().toStdString();
  EXPECT_EQ(Element->DefaultExtension(), QStringLiteral(".png"));
  EXPECT_TRUE(Element->IsImage());
  EXPECT_EQ(Element->ResourceType(), 1);
  Element->SetIsFavIcon(true);
  EXPECT_TRUE(Element->AlwaysStore());
}

TEST_F(ImageElement, ASavedImageIsNamedAfterItsHostInsideTheFolderWithoutOverwriting) {
  QTemporaryDir Folder;
  ASSERT_TRUE(Folder.isValid());
  struct TCase {
    const char* URI;
    const char* Name;
  };
  // The port and the colons are left out of the name: [::1]:8080 becomes [1]. A data address has
  // no host, so nothing is put before Image.png.
  const TCase Cases[] = {
      {"http://example.com/", "example.com_Image.png"},
      {"http://[::1]:8080/", "[1]_Image.png"},
      {"data:image/png;base64,AAAA", "Image.png"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.URI);
    auto Element = Make(ImageFile(QStringLiteral("photo.png")), QString(), QString::fromLatin1(Case.URI));
    ASSERT_TRUE(Element->ProcessElementNoInc());
    QString First;
    QString Second;
    ASSERT_TRUE(Element->SaveToDirectory(Folder.path(), &First));
    // Saving the same element to the same folder again must find another name; returning the first
    // path would mean the first file had been written over.
    ASSERT_TRUE(Element->SaveToDirectory(Folder.path(), &Second));
    EXPECT_EQ(QFileInfo(First).fileName().toStdString(), Case.Name);
    EXPECT_NE(First, Second);
    EXPECT_EQ(QFileInfo(First).absolutePath(), QDir(Folder.path()).absolutePath());
    EXPECT_EQ(QFileInfo(Second).absolutePath(), QDir(Folder.path()).absolutePath());
    QFile Saved(First);
    ASSERT_TRUE(Saved.open(QIODevice::ReadOnly));
    // The saved file holds the bytes that were received, not a new encoding of the decoded frames.
    EXPECT_EQ(Saved.readAll(), ImageFile(QStringLiteral("photo.png")));
  }
}

TEST_F(ImageElement, ACopyHasItsOwnFramesAndDelaysButNoDisposalMethods) {
  auto Source = Make(ImageFile(QStringLiteral("anim-dispose1.gif")));
  ASSERT_TRUE(Source->ProcessElementNoInc());
  TImageResourceElement Copy(2, true);
  ASSERT_TRUE(Copy.CopyResource(Source.get()));
  EXPECT_TRUE(Copy.HasContents);
  EXPECT_EQ(Copy.FileType(), IMAGE_FILE_GIF);
  EXPECT_EQ(Copy.Width(), 40);
  EXPECT_EQ(Copy.FrameCount(), 3u);
  ASSERT_EQ(Copy.ImageFrameList()->size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const TImageFrame& Mine = *(*Copy.ImageFrameList())[static_cast<size_t>(i)];
    const TImageFrame& Theirs = *(*Source->ImageFrameList())[static_cast<size_t>(i)];
    // Different addresses with equal contents: the copy owns its pixels, so it stays usable when
    // the source is changed or destroyed.
    EXPECT_NE(Mine.BufferBits(), Theirs.BufferBits());
    EXPECT_EQ(std::memcmp(Mine.BufferBits(), Theirs.BufferBits(), Mine.BufferSize()), 0);
  }
  EXPECT_EQ(Copy.GetFrameDelay(), 30u);
  // The source's first frame has disposal method 1. The copy reports 0, while the delays do come
  // across.
  EXPECT_EQ(Copy.GetDispMethod(), 0);
  EXPECT_EQ(Copy.RawData(), Source->RawData());
  // Not an image element: no copy.
  TResourceElement Other(3);
  EXPECT_FALSE(Copy.CopyResource(&Other));
}

// The graphic control extension and image block that start at aImageAt, with the
// image's data replaced by an LZW stream that ends before any pixel.
QByteArray WithEmptyImageData(const QByteArray& aGif, qsizetype aImageAt) {
  // aImageAt is the position of the image block's separator. Four two-byte values for position and
  // size follow it, which puts the flags at offset 9.
  const quint8 Packed = static_cast<quint8>(aGif[aImageAt + 9]);
  // The top bit says that a colour table follows, and the low three bits give its size: a value of
  // 1 means 4 colours of 3 bytes, 3 << 2 = 12 bytes.
  const qsizetype Table = (Packed & 0x80) != 0 ? 3 << ((Packed & 7) + 1) : 0;
  const qsizetype CodeSizeAt = aImageAt + 10 + Table;
  const int CodeSize = static_cast<quint8>(aGif[CodeSizeAt]);
  // Skip the old sub-blocks.
  qsizetype End = CodeSizeAt + 1;
  while (static_cast<quint8>(aGif[End]) != 0) End += static_cast<quint8>(aGif[End]) + 1;
  // Steps over the zero that ends the sub-blocks, so End is the first byte after the old image
  // data.
  ++End;
  // Clear, then end of data, each CodeSize + 1 bits, lowest bits first.
  const quint32 Clear = 1u << CodeSize;
  // With a code size of 2, clear is 4 and end is 5, each 3 bits wide: 4 | 5 << 3 = 0x2C, one byte.
  // With a code size of 8 the 18 bits take three bytes: 00 03 02.
  const quint32 Bits = Clear | ((Clear + 1) << (CodeSize + 1));
  QByteArray Data;
  for (int Shift = 0; Shift < 2 * (CodeSize + 1); Shift += 8) Data.append(static_cast<char>((Bits >> Shift) & 0xFF));
  // The code size byte is kept, then come one sub-block with its length and a zero to end it.
  // Everything after the image stays as it was, so the file is still well formed and only this
  // frame has no pixels.
  return aGif.left(CodeSizeAt + 1) + char(Data.size()) + Data + char(0) + aGif.mid(End);
}

TEST_F(ImageElement, AFrameThatCannotBeReadIsLeftOutWithItsDelayAndDisposalMethod) {
  const QByteArray Gif = ImageFile(QStringLiteral("anim-dispose1.gif"));
  // The second image block of the file: the one after the second control
  // extension, past the other extensions between them.
  qsizetype SecondImage = -1;
  // The inner search finds the first control extension and the outer one starts a byte later,
  // which gives the second.
  const qsizetype SecondControl =
      Gif.indexOf(QByteArray("\x21\xF9\x04", 3), Gif.indexOf(QByteArray("\x21\xF9\x04", 3)) + 1);
  if (SecondControl > 0) {
    // The control extension is 8 bytes long: three leading bytes, flags, two for the delay, the
    // transparent index and the closing zero.
    qsizetype Pos = SecondControl + 8;
    // Each further extension has an introducer and a label, then sub-blocks that start with their
    // length, then a zero. The size is tested at every step, so a file that ends early leaves
    // SecondImage at -1.
    while (Pos < Gif.size() && Gif[Pos] == '!') {
      Pos += 2;
      while (Pos < Gif.size() && Gif[Pos] != 0) Pos += static_cast<quint8>(Gif[Pos]) + 1;
      ++Pos;
    }
    if (Pos < Gif.size() && Gif[Pos] == ',') SecondImage = Pos;
  }
  ASSERT_GT(SecondImage, 0);
  auto Element = Make(WithEmptyImageData(Gif, SecondImage));
  ASSERT_TRUE(Element->ProcessElementNoInc());
  EXPECT_EQ(Element->FrameCount(), 2u);
  ASSERT_EQ(Element->ImageFrameList()->size(), 2u);
  const TImageFrame& Last = *Element->ImageFrameList()->back();
  // The dropped frame's red is nowhere, the last frame's yellow is.
  const auto At = [&Last](int aX, int aY) { return Last.BufferBits()[qsizetype(aY) * Last.Width() + aX]; };
  // Disposal method 1 keeps what was drawn, so the second frame's red would still be visible in
  // the last frame had it been composited. The mask takes the alpha off before the colours are
  // compared.
  EXPECT_NE(At(6, 8) & 0xFFFFFFu, 0xFF2020u);
  EXPECT_EQ(At(20, 18) & 0xFFFFFFu, 0xFFE020u);
  // These belong to the first frame and show that the lists still start with its values after the
  // second frame's were removed.
  EXPECT_EQ(Element->GetFrameDelay(), 30u);
  EXPECT_EQ(Element->GetDispMethod(), 1);
}

}  // namespace
