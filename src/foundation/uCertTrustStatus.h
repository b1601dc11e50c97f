#pragma once
// The trust bits a certificate check reports, with the numbers and names the
// Windows chain engine gave them: connection records and translation slots are
// keyed to these values.
#include <QtGlobal>

// Error bits: any of them makes the chain untrustworthy.
constexpr quint32 CERT_TRUST_IS_NOT_TIME_VALID = 0x1;
constexpr quint32 CERT_TRUST_IS_REVOKED = 0x4;
constexpr quint32 CERT_TRUST_IS_NOT_SIGNATURE_VALID = 0x8;
constexpr quint32 CERT_TRUST_IS_NOT_VALID_FOR_USAGE = 0x10;
constexpr quint32 CERT_TRUST_IS_UNTRUSTED_ROOT = 0x20;
constexpr quint32 CERT_TRUST_REVOCATION_STATUS_UNKNOWN = 0x40;
constexpr quint32 CERT_TRUST_IS_CYCLIC = 0x80;
constexpr quint32 CERT_TRUST_INVALID_EXTENSION = 0x100;
constexpr quint32 CERT_TRUST_INVALID_POLICY_CONSTRAINTS = 0x200;
constexpr quint32 CERT_TRUST_INVALID_BASIC_CONSTRAINTS = 0x400;
constexpr quint32 CERT_TRUST_INVALID_NAME_CONSTRAINTS = 0x800;
constexpr quint32 CERT_TRUST_HAS_NOT_SUPPORTED_NAME_CONSTRAINT = 0x1000;
constexpr quint32 CERT_TRUST_HAS_NOT_DEFINED_NAME_CONSTRAINT = 0x2000;
constexpr quint32 CERT_TRUST_HAS_NOT_PERMITTED_NAME_CONSTRAINT = 0x4000;
constexpr quint32 CERT_TRUST_HAS_EXCLUDED_NAME_CONSTRAINT = 0x8000;
constexpr quint32 CERT_TRUST_IS_PARTIAL_CHAIN = 0x10000;
constexpr quint32 CERT_TRUST_CTL_IS_NOT_TIME_VALID = 0x20000;
constexpr quint32 CERT_TRUST_CTL_IS_NOT_SIGNATURE_VALID = 0x40000;
constexpr quint32 CERT_TRUST_CTL_IS_NOT_VALID_FOR_USAGE = 0x80000;
constexpr quint32 CERT_TRUST_HAS_WEAK_SIGNATURE = 0x100000;
constexpr quint32 CERT_TRUST_IS_OFFLINE_REVOCATION = 0x1000000;
constexpr quint32 CERT_TRUST_NO_ISSUANCE_CHAIN_POLICY = 0x2000000;
constexpr quint32 CERT_TRUST_IS_EXPLICIT_DISTRUST = 0x4000000;
constexpr quint32 CERT_TRUST_HAS_NOT_SUPPORTED_CRITICAL_EXT = 0x8000000;

// Information bit: the end certificate signed itself.
constexpr quint32 CERT_TRUST_IS_SELF_SIGNED = 0x8;

// The check's own findings, kept beside the bits.
constexpr quint32 CERT_VERIFY_OK = 0;
constexpr quint32 CERT_VERIFY_NOT_LOADED = 1;
constexpr quint32 CERT_VERIFY_STORE_NOT_CREATED = 2;
constexpr quint32 CERT_VERIFY_HOST_MISMATCH = 3;
