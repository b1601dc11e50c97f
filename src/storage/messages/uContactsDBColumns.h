#pragma once
// The column names of contacts.db: statements are put together from these and
// fixed SQL fragments, so a name is spelled once.
#include <QLatin1String>

namespace dbcol {
// folders
inline constexpr QLatin1String cfld_folderid("cfld_folderid");
inline constexpr QLatin1String cfld_name("cfld_name");
inline constexpr QLatin1String cfld_date("cfld_date");
// contacts
inline constexpr QLatin1String con_folderid("con_folderid");
inline constexpr QLatin1String con_name("con_name");
inline constexpr QLatin1String con_photo("con_photo");
inline constexpr QLatin1String con_vcard("con_vcard");
// emails
inline constexpr QLatin1String cem_contactid("cem_contactid");
inline constexpr QLatin1String cem_email("cem_email");
inline constexpr QLatin1String cem_preferred("cem_preferred");
}  // namespace dbcol
