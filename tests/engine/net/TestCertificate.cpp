/*
 * Builds a P-256 key and a self-signed certificate with OpenSSL and writes both as PEM files. The
 * fields and extensions are filled in first and the signature comes last, because it covers them
 * all. A failed check in Require() throws, and the smart pointers then free the key and
 * certificate.
 */
#include "engine/net/TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace engine::test {
namespace {

template <class T, void (*Free)(T*)>
struct Deleter {
    // The free function is a template argument, so the deleter holds no state.
    void operator()(T* p) const { Free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Deleter<X509, X509_free>>;

void Require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("test certificate: ") + what);
}

void AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate is both issuer and subject. The "hash" key identifier is computed from its
    // public key, so the key must be set before this is called.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    Require(ext != nullptr, "extension");
    X509_add_ext(cert, ext, -1);
    // X509_add_ext stores a copy, so this one is still ours to free.
    X509_EXTENSION_free(ext);
}

void WritePem(const std::filesystem::path& path, auto write) {
    FILE* file = std::fopen(path.c_str(), "w");
    Require(file != nullptr, "open file");
    bool ok = write(file);
    // Closed before the result is checked, so a failed write does not leak the file.
    std::fclose(file);
    Require(ok, "write PEM");
}

}  // namespace

TestCertificate MakeTestCertificate(const std::filesystem::path& folder) {
    KeyPtr key(EVP_EC_gen("P-256"));
    Require(key != nullptr, "key");
    CertPtr cert(X509_new());
    // Versions count from zero: 2 means X.509 v3, which extensions require.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    // Starts a minute in the past, so a small clock difference does not make it "not yet valid".
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
    X509_set_issuer_name(cert.get(), name);
    AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert.get(), NID_subject_key_identifier, "hash");
    AddExtension(cert.get(), NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
    Require(X509_sign(cert.get(), key.get(), EVP_sha256()) > 0, "sign");

    TestCertificate out{folder / "cert.pem", folder / "key.pem"};
    WritePem(out.certFile, [&](FILE* f) { return PEM_write_X509(f, cert.get()) == 1; });
    WritePem(out.keyFile, [&](FILE* f) {
        // No cipher and no password: the key is stored unencrypted, so the server can load it
        // unattended.
        return PEM_write_PrivateKey(f, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
    });
    return out;
}

}  // namespace engine::test
