// The libwebp binding: one load, by name, binding the two decoding entry points.
#include <gtest/gtest.h>

#include <cstdio>

#include "html/document/uLibWebP.h"
#include "support/TestChild.h"

namespace {

// Runs in a process of its own, because the binding is shared by the whole process and an earlier
// load would change the results. The first argument names the library to try first; the second
// load uses the default name.
const TRegisterTestChild kLoadChild("webp-load", [](const QStringList& args) {
  const bool First = LoadWebPLibrary(args.value(0).toLocal8Bit().constData());
  // Kept so that the printed line can tell whether the second load replaced the pointer.
  const auto Before = WebP().WebPGetInfo;
  const bool Second = LoadWebPLibrary();
  std::printf("first=%d second=%d loaded=%d unchanged=%d info=%d decode=%d\n", First, Second, WebPLibraryLoaded(),
              Before == WebP().WebPGetInfo, WebP().WebPGetInfo != nullptr, WebP().WebPDecodeBGRAInto != nullptr);
  // Output to a pipe is buffered in blocks, so the line is pushed out for the waiting parent.
  std::fflush(stdout);
  return 0;
});

// Freeing before any load does nothing: the one load afterwards still binds.
const TRegisterTestChild kFreeChild("webp-free", [](const QStringList&) {
  FreeWebPLibrary();
  const bool LoadedBefore = WebPLibraryLoaded();
  const bool First = LoadWebPLibrary();
  std::printf("before=%d first=%d decode=%d\n", LoadedBefore, First, WebP().WebPDecodeBGRAInto != nullptr);
  std::fflush(stdout);
  return 0;
});

// Returns the one line the child prints, or "not started", which matches no expected line and so
// fails the comparison.
QByteArray RunChild(const QString& aName, const QStringList& aArgs) {
  TChildProcess Child;
  if (!Child.StartTestChild(aName, aArgs)) return "not started";
  const QByteArray Line = Child.ReadLine(10000);
  Child.Wait(10000);
  return Line;
}

QByteArray RunLoadChild(const QString& aLibrary) { return RunChild(QStringLiteral("webp-load"), {aLibrary}); }

// A load returns true only when it binds both names itself, hence second=0 although the library is
// loaded.
TEST(LibWebP, TheLibraryLoadsOnceAndASecondLoadChangesNothing) {
  EXPECT_EQ(RunLoadChild(QString::fromLatin1(kWebPLibraryName)),
            "first=1 second=0 loaded=1 unchanged=1 info=1 decode=1");
}

TEST(LibWebP, AMissingLibraryOrMissingNamesFail) {
  // A library that cannot be opened leaves nothing loaded, so the second load succeeds. The
  // pointer goes from null to bound, hence unchanged=0.
  EXPECT_EQ(RunLoadChild(QStringLiteral("libwebp-none.so.7")),
            "first=0 second=1 loaded=1 unchanged=0 info=1 decode=1");
  // This library opens but has neither name. It still counts as loaded, which blocks the second
  // load, and unchanged=1 compares null with null.
  EXPECT_EQ(RunLoadChild(QStringLiteral("libz.so.1")), "first=0 second=0 loaded=1 unchanged=1 info=0 decode=0");
  // A library made by the build that has the size reader but not the decoder: it
  // stays open with the one name found.
  EXPECT_EQ(RunLoadChild(QStringLiteral(QUILL_WEBP_PARTIAL_LIBRARY)),
            "first=0 second=0 loaded=1 unchanged=1 info=1 decode=0");
}

TEST(LibWebP, FreeingWithoutALoadDoesNothing) {
  EXPECT_EQ(RunChild(QStringLiteral("webp-free"), {}), "before=0 first=1 decode=1");
}

TEST(LibWebP, TheBoundEntryPointReadsAnImagesSize) {
  // The result is not checked, since it is false when this process has loaded the library already;
  // the pointer check below decides.
  LoadWebPLibrary();
  ASSERT_NE(WebP().WebPGetInfo, nullptr);
  // A lossless 1 x 1 image.
  const unsigned char Image[] = {0x52, 0x49, 0x46, 0x46, 0x1a, 0x00, 0x00, 0x00, 0x57, 0x45, 0x42, 0x50, 0x56, 0x50,
                                 0x38, 0x4c, 0x0d, 0x00, 0x00, 0x00, 0x2f, 0x00, 0x00, 0x00, 0x10, 0x07, 0x10, 0x11,
                                 0x11, 0x88, 0x88, 0xfe, 0x07, 0x00};
  int Width = 0;
  int Height = 0;
  EXPECT_NE(WebP().WebPGetInfo(Image, sizeof(Image), &Width, &Height), 0);
  EXPECT_EQ(Width, 1);
  EXPECT_EQ(Height, 1);
  const unsigned char NotAnImage[] = {'R', 'I', 'F', 'F'};
  // Four bytes are only the start of a header, so the reader reports failure with 0.
  EXPECT_EQ(WebP().WebPGetInfo(NotAnImage, sizeof(NotAnImage), &Width, &Height), 0);
}

}  // namespace
