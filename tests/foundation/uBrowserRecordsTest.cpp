#include <gtest/gtest.h>

#include "RecordFieldTable.h"
#include "foundation/uBrowserRecords.h"

using namespace Qt::StringLiterals;

namespace {
std::vector<recordtest::TFieldRow<TServerInfo>> InitialServerInfoFields() {
  using R = TServerInfo;
  return {FIELD(R, SoftwareName, QString()), FIELD(R, ResponseText, QString()), FIELD(R, ProtocolVersion, pv1_1),
          FIELD(R, Protocol, 146),           FIELD(R, CertCustomError, 0u),     FIELD(R, CertErrorStatus, 0u),
          FIELD(R, CertInfoStatus, 0u),      FIELD(R, KeepAlive, false),        FIELD(R, VerifiedCert, false)};
}
}  // namespace

TEST(BrowserRecords, InitServerInfoKeepsOnlyTheResponseCode) {
  TServerInfo Info;
  Info.ResponseCode = 404;
  recordtest::ExpectFieldsAfter<TServerInfo>(Info, InitialServerInfoFields(), InitServerInfo);
  EXPECT_EQ(Info.ResponseCode, 404);
}

TEST(BrowserRecords, ClearedResourceInfo) {
  using R = THTTPResourceInfo;
  R Info;
  Info.ServerInfo.ResponseCode = 200;
  std::vector<recordtest::TFieldRow<R>> Rows{
      FIELD(R, LastModified, 0.0), FIELD(R, ETag, QString()),         FIELD(R, ContentType, QString()),
      FIELD(R, CharSet, QString()), FIELD(R, Expires, 0.0),            FIELD(R, CacheControl, QString()),
      FIELD(R, Age, qint64{0}),     FIELD(R, Date, 0.0),               FIELD(R, ThreadStatus, 0u),
      FIELD(R, ServerInfo.SoftwareName, QString()), FIELD(R, ServerInfo.ResponseText, QString()),
      FIELD(R, ServerInfo.ProtocolVersion, pv1_1), FIELD(R, ServerInfo.Protocol, 146),
      FIELD(R, ServerInfo.CertCustomError, 0u),    FIELD(R, ServerInfo.CertErrorStatus, 0u),
      FIELD(R, ServerInfo.CertInfoStatus, 0u),     FIELD(R, ServerInfo.KeepAlive, false),
      FIELD(R, ServerInfo.VerifiedCert, false)};
  recordtest::ExpectFieldsAfter<R>(Info, Rows, ClearHTTPResourceInfo);
  EXPECT_EQ(Info.ServerInfo.ResponseCode, 200);
}

TEST(BrowserRecords, PopupFeaturesAndFindResultsClearToZero) {
  {
    using R = TCustomPopupFeatures;
    R Features;
    recordtest::ExpectFieldsAfter<R>(
        Features,
        {FIELD(R, x, 0), FIELD(R, xSet, 0), FIELD(R, y, 0), FIELD(R, ySet, 0), FIELD(R, width, 0),
         FIELD(R, widthSet, 0), FIELD(R, height, 0), FIELD(R, heightSet, 0), FIELD(R, menuBarVisible, 0),
         FIELD(R, statusBarVisible, 0), FIELD(R, toolBarVisible, 0), FIELD(R, scrollbarsVisible, 0)},
        InitPopupFeatures);
  }
  {
    using R = TCefFindResult;
    R Result;
    recordtest::ExpectFieldsAfter<R>(Result,
                                     {FIELD(R, identifier, 0), FIELD(R, count, 0), FIELD(R, activeMatchOrdinal, 0),
                                      FIELD(R, finalUpdate, false)},
                                     ClearFindResult);
  }
}
