// What a failed load of a Chromium tab says: the runtime's network error codes
// with their translated descriptions, the codes the user is not told about, and
// a family's description by the hundreds for any code the table does not name.
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "foundation/uTextWrapping.h"
#include "i18n/uTranslations.h"
#include "web/chromium/uHTTPCEFPanel.h"

namespace {

struct TLoadErrorRow {
  int Code;
  int Slot;  // 0: not shown
};

// Aborted (-3) and blocked (-302) loads and the certificate errors, which the
// certificate question handled, have no message.
constexpr TLoadErrorRow kLoadErrors[] = {
    {-2, 1502},   {-3, 0},      {-4, 1504},   {-5, 1505},   {-6, 1506},   {-7, 1507},   {-8, 1508},
    {-9, 1509},   {-10, 1510},  {-11, 1511},  {-100, 1512}, {-101, 1513}, {-102, 1514}, {-103, 1515},
    {-104, 1516}, {-105, 1517}, {-106, 1518}, {-107, 1519}, {-108, 1520}, {-109, 1521}, {-110, 1522},
    {-111, 1523}, {-112, 1524}, {-113, 1525}, {-114, 1526}, {-200, 0},    {-201, 0},    {-202, 0},
    {-203, 0},    {-204, 0},    {-205, 0},    {-206, 0},    {-207, 0},    {-208, 0},    {-210, 0},
    {-211, 0},    {-212, 0},    {-213, 0},    {-300, 1540}, {-301, 1541}, {-302, 0},    {-310, 1543},
    {-311, 1544}, {-312, 1545}, {-320, 1546}, {-321, 1547}, {-322, 1548}, {-323, 1549}, {-324, 1550},
    {-325, 1551}, {-400, 1552}, {-501, 1553},
};

// The families by hundreds: system, connection, certificate, HTTP, cache,
// unknown, FTP, certificate manager, DNS resolver.
constexpr int kFamilySlots[] = {1557, 1558, 1559, 1560, 1561, 1562, 1563, 1564, 1565};
constexpr int kSlotUnknownError = 1554;
constexpr int kSlotErrorConnecting = 1555;
constexpr int kSlotErrorCode = 1556;

}  // namespace

int THTTPCEFPanel::LoadErrorSlot(int aErrorCode) {
  const auto* Row = std::find_if(std::begin(kLoadErrors), std::end(kLoadErrors),
                                 [&](const TLoadErrorRow& aRow) { return aRow.Code == aErrorCode; });
  if (Row != std::end(kLoadErrors)) return Row->Slot;
  const long long Family = std::llabs(static_cast<long long>(aErrorCode)) / 100;
  return Family < static_cast<long long>(std::size(kFamilySlots)) ? kFamilySlots[Family] : kSlotUnknownError;
}

QString THTTPCEFPanel::LoadErrorText(int aErrorCode, const QString& aErrorText, const QString& aFailedURL) {
  const QString CRLF = QStringLiteral("\r\n");
  QString Text = Tr(LoadErrorSlot(aErrorCode)) + CRLF;
  if (const QString Runtime = aErrorText.trimmed(); !Runtime.isEmpty()) Text += Runtime + CRLF;
  Text += CRLF + Tr(kSlotErrorConnecting) + QStringLiteral(" :") + CRLF + WrapTextLines(aFailedURL) + CRLF + CRLF +
          Tr(kSlotErrorCode) + QStringLiteral(" : ") + QString::number(aErrorCode);
  return Text;
}
