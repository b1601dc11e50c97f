#pragma once
// The column names of email.db and signatures.db: statements are put together
// from these and fixed SQL fragments, so a name is spelled once.
#include <QLatin1String>

namespace dbcol {
// email.db: accounts
inline constexpr QLatin1String acc_name("acc_name");
inline constexpr QLatin1String acc_address("acc_address");
inline constexpr QLatin1String acc_replyto("acc_replyto");
inline constexpr QLatin1String acc_in_user("acc_in_user");
inline constexpr QLatin1String acc_in_password("acc_in_password");
inline constexpr QLatin1String acc_in_host("acc_in_host");
inline constexpr QLatin1String acc_in_port("acc_in_port");
inline constexpr QLatin1String acc_in_type("acc_in_type");
inline constexpr QLatin1String acc_in_secauth("acc_in_secauth");
inline constexpr QLatin1String acc_in_usetls("acc_in_usetls");
inline constexpr QLatin1String acc_delmsgs("acc_delmsgs");
inline constexpr QLatin1String acc_out_user("acc_out_user");
inline constexpr QLatin1String acc_out_password("acc_out_password");
inline constexpr QLatin1String acc_out_host("acc_out_host");
inline constexpr QLatin1String acc_out_port("acc_out_port");
inline constexpr QLatin1String acc_out_secauth("acc_out_secauth");
inline constexpr QLatin1String acc_out_usetls("acc_out_usetls");
inline constexpr QLatin1String acc_keepalive("acc_keepalive");
inline constexpr QLatin1String acc_default("acc_default");
inline constexpr QLatin1String acc_signatureid("acc_signatureid");
inline constexpr QLatin1String acc_vcardid("acc_vcardid");
inline constexpr QLatin1String acc_color("acc_color");
inline constexpr QLatin1String acc_anntype("acc_anntype");
inline constexpr QLatin1String acc_lastcheck("acc_lastcheck");
inline constexpr QLatin1String acc_syncperiod("acc_syncperiod");
inline constexpr QLatin1String acc_downloadhdr("acc_downloadhdr");
// filters
inline constexpr QLatin1String efil_accountid("efil_accountid");
inline constexpr QLatin1String efil_field("efil_field");
inline constexpr QLatin1String efil_search("efil_search");
inline constexpr QLatin1String efil_descr("efil_descr");
inline constexpr QLatin1String efil_folderid("efil_folderid");
// artflags
inline constexpr QLatin1String aflg_accountid("aflg_accountid");
inline constexpr QLatin1String aflg_index("aflg_index");
inline constexpr QLatin1String aflg_field("aflg_field");
inline constexpr QLatin1String aflg_image("aflg_image");
inline constexpr QLatin1String aflg_search("aflg_search");
inline constexpr QLatin1String aflg_descr("aflg_descr");
// folders
inline constexpr QLatin1String fld_accountid("fld_accountid");
inline constexpr QLatin1String fld_parentid("fld_parentid");
inline constexpr QLatin1String fld_type("fld_type");
inline constexpr QLatin1String fld_name("fld_name");
inline constexpr QLatin1String fld_uidvalidity("fld_uidvalidity");
inline constexpr QLatin1String fld_attributes("fld_attributes");
inline constexpr QLatin1String fld_chngflags("fld_chngflags");
inline constexpr QLatin1String fld_flags("fld_flags");
inline constexpr QLatin1String fld_recentmsgs("fld_recentmsgs");
inline constexpr QLatin1String fld_state("fld_state");
inline constexpr QLatin1String fld_totalmsgs("fld_totalmsgs");
inline constexpr QLatin1String fld_unseenmsgs("fld_unseenmsgs");
inline constexpr QLatin1String fld_uidnext("fld_uidnext");
inline constexpr QLatin1String fld_extraflags("fld_extraflags");
// messages
inline constexpr QLatin1String msg_folderid("msg_folderid");
inline constexpr QLatin1String msg_uid("msg_uid");
inline constexpr QLatin1String msg_subject("msg_subject");
inline constexpr QLatin1String msg_from_name("msg_from_name");
inline constexpr QLatin1String msg_from_address("msg_from_address");
inline constexpr QLatin1String msg_date("msg_date");
inline constexpr QLatin1String msg_flags("msg_flags");
inline constexpr QLatin1String msg_datastream("msg_datastream");
inline constexpr QLatin1String msg_signatureid("msg_signatureid");
inline constexpr QLatin1String msg_read("msg_read");
inline constexpr QLatin1String msg_text("msg_text");
inline constexpr QLatin1String msg_to("msg_to");
inline constexpr QLatin1String msg_internaldate("msg_internaldate");

// signatures.db: signatures
inline constexpr QLatin1String sig_name("sig_name");
inline constexpr QLatin1String sig_contents("sig_contents");
}  // namespace dbcol
