#pragma once
// The column names of feeds.db: statements are put together from these and fixed
// SQL fragments, so a name is spelled once. The label rules use the artflags
// columns of email.db.
#include <QLatin1String>

namespace dbcol {
// folders
inline constexpr QLatin1String ffld_folderid("ffld_folderid");
inline constexpr QLatin1String ffld_name("ffld_name");
inline constexpr QLatin1String ffld_date("ffld_date");
// subscriptions
inline constexpr QLatin1String fsub_folderid("fsub_folderid");
inline constexpr QLatin1String fsub_name("fsub_name");
inline constexpr QLatin1String fsub_link("fsub_link");
inline constexpr QLatin1String fsub_update("fsub_update");
inline constexpr QLatin1String fsub_color("fsub_color");
inline constexpr QLatin1String fsub_anntype("fsub_anntype");
// items
inline constexpr QLatin1String fitm_subscriptionid("fitm_subscriptionid");
inline constexpr QLatin1String fitm_html("fitm_html");
inline constexpr QLatin1String fitm_title("fitm_title");
inline constexpr QLatin1String fitm_description("fitm_description");
inline constexpr QLatin1String fitm_date("fitm_date");
inline constexpr QLatin1String fitm_hash("fitm_hash");
inline constexpr QLatin1String fitm_flags("fitm_flags");
inline constexpr QLatin1String fitm_read("fitm_read");
}  // namespace dbcol
