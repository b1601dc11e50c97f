#include <gtest/gtest.h>

#include "RecordFieldTable.h"
#include "foundation/uTransferRecords.h"
#include "platform/win/DialogService.h"

using namespace Qt::StringLiterals;

namespace {
// A screen of a given density; nothing else of the service is asked for here.
class TScreenOnly final : public IDialogService {
 public:
  explicit TScreenOnly(int aPixelsPerInch) : FPixelsPerInch(aPixelsPerInch) {}
  TMessageBoxResult MessageBox(win::HWND, const QString&, const QString&, TMessageBoxIcon,
                               TMessageBoxButtons) override {
    return TMessageBoxResult::None;
  }
  int ScreenPixelsPerInch() override { return FPixelsPerInch; }
  bool EnumerateFontFaces(QStringList&) override { return false; }
  bool CursorPos(TPoint&) override { return false; }
  int SystemMetric(int) override { return 0; }
  bool StylesEnabled() override { return false; }
  QString ActiveStyleName() override { return {}; }
  bool ThemedElementSize(TThemedElement, TSize&) override { return false; }
  int ThemedSystemSize(int) override { return 0; }
  bool ThemedPartSize(int, TSize&) override { return false; }
  void FlashWindow(win::HWND, int, int) override {}

 private:
  int FPixelsPerInch;
};

class InstalledScreen {
 public:
  explicit InstalledScreen(int aPixelsPerInch) { SetDialogService(std::make_shared<TScreenOnly>(aPixelsPerInch)); }
  ~InstalledScreen() { SetDialogService(nullptr); }
};

std::vector<recordtest::TFieldRow<TDocParameters>> DocParameterFields(int aPixelsPerInch) {
  using R = TDocParameters;
  return {FIELD(R, ImageWidth, 1024),
          FIELD(R, ImageHeight, 768),
          FIELD(R, DCWidth, 1024),
          FIELD(R, DCHeight, 768),
          FIELD(R, UsedPPI, aPixelsPerInch),
          FIELD(R, ScreenPPI, aPixelsPerInch),
          FIELD(R, UseMinFontHeight, false),
          FIELD(R, IsReloading, false),
          FIELD(R, IsGlovalVarsOwner, false),
          FIELD(R, IsSignatureHTML, false),
          FIELD(R, DestScanlineSize, 0),
          FIELD(R, MediaType, 32),
          FIELD(R, MinFontHeight, 9),
          FIELD(R, MaxCSSImportLevel, 50u),
          FIELD(R, TimerInterval, 1000u),
          FIELD(R, TimerInitialDelay, 1000u),
          FIELD(R, DefaultFont, u"Times New Roman"_s),
          FIELD(R, SerifFamilyFont, u"Times New Roman"_s),
          FIELD(R, SansserifFamilyFont, u"Arial"_s),
          FIELD(R, CursiveFamilyFont, u"Times New Roman"_s),
          FIELD(R, FantasyFamilyFont, u"Terminal"_s),
          FIELD(R, MonospaceFamilyFont, u"Courier New"_s),
          FIELD(R, ShelldlgFont, u"Microsoft Sans Serif"_s),
          FIELD(R, Shelldlg2Font, u"Tahoma"_s),
          FIELD(R, SimbolFont, u"Marlett"_s),
          FIELD(R, Referer, QString())};
}
}  // namespace

TEST(TransferRecords, ClearedSelectedFileHasNoId) {
  using R = TSelectedFileInfo;
  R Info;
  recordtest::ExpectFieldsAfter<R>(Info,
                                   {FIELD(R, Name, QString()), FIELD(R, SrcPath, QString()),
                                    FIELD(R, DstPath, QString()), FIELD(R, ID, 0xFFFFFFFFu), FIELD(R, Size, qint64{0}),
                                    FIELD(R, WorkCount, qint64{0}), FIELD(R, StartDT, 0.0),
                                    FIELD(R, Status, quint8{0})},
                                   ClearSelectedFileInfo);
  TSelectedFileInfo Copy;
  Info.Name = u"a.txt"_s;
  CopySelectedFileInfo(Info, Copy);
  EXPECT_EQ(Copy.Name, u"a.txt"_s);
  EXPECT_EQ(Copy.ID, 0xFFFFFFFFu);
}

TEST(TransferRecords, DocParametersTakeTheScreenDensityAtTheCall) {
  for (const int PixelsPerInch : {144, 96, 120}) {
    SCOPED_TRACE(PixelsPerInch);
    const InstalledScreen Screen(PixelsPerInch);
    TDocParameters Params;
    recordtest::ExpectFieldsAfter<TDocParameters>(Params, DocParameterFields(PixelsPerInch), InitDocParameters);
  }
}

TEST(TransferRecords, DocParametersLeaveExternalLinksAndFallBackToTheDesignDensity) {
  TDocParameters Params;
  Params.LoadExternalLinks = true;
  InitDocParameters(Params);
  EXPECT_TRUE(Params.LoadExternalLinks);
  EXPECT_EQ(Params.MemDC, nullptr);
  EXPECT_EQ(Params.DestBufferBits, nullptr);
  EXPECT_EQ(Params.ScreenPPI, 96) << "no screen service";

  const InstalledScreen Unanswering(0);
  Params.LoadExternalLinks = false;
  InitDocParameters(Params);
  EXPECT_FALSE(Params.LoadExternalLinks);
  EXPECT_EQ(Params.UsedPPI, 96) << "a screen that cannot be asked";
}
