#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <openssl/evp.h>
#include <openssl/x509.h>

namespace services {

// A fresh P-256 key and a self-signed certificate for it, made at start so no key ever sits in the
// repository: CN=localhost, SAN DNS:localhost and IP:127.0.0.1, valid from now for one day. The
// client trusts exactly this certificate (its CA setting points at the written PEM).
class SelfSignedCertificate {
public:
    // False with `error` set when OpenSSL fails.
    bool Make(std::string& error);

    X509* certificate() const { return certificate_.get(); }
    EVP_PKEY* key() const { return key_.get(); }
    const std::string& pem() const { return pem_; }

    // Writes the certificate (never the key) as PEM.
    bool WritePem(const std::filesystem::path& path, std::string& error) const;

private:
    struct FreeCertificate {
        void operator()(X509* certificate) const { X509_free(certificate); }
    };
    struct FreeKey {
        void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    };

    std::unique_ptr<X509, FreeCertificate> certificate_;
    std::unique_ptr<EVP_PKEY, FreeKey> key_;
    std::string pem_;
};

}  // namespace services
