/*
 * Builds a P-256 key and a certificate signed with that same key, then keeps a PEM copy of the
 * certificate in memory. Make runs in a fixed order: key, basic fields, names, extensions,
 * signature, encoding. Each step works on what the earlier ones stored, and the first failure ends
 * it with a message naming the step. WritePem writes only the text that Make stored, so it belongs
 * after a successful Make.
 */
#include "services/SelfSignedCertificate.h"

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <fstream>

namespace services {

namespace {

constexpr long kValiditySeconds = 24 * 60 * 60;

// Reports the earliest error in OpenSSL's per-thread queue, then empties the queue so that
// leftovers cannot show up in the message of a later failure.
std::string OpenSslError(const char* step) {
    std::string text = std::string("certificate: ") + step + " failed";
    if (const unsigned long code = ERR_get_error(); code != 0) {
        char detail[256];
        ERR_error_string_n(code, detail, sizeof detail);
        text += std::string(" (") + detail + ")";
    }
    ERR_clear_error();
    return text;
}

bool AddExtension(X509* certificate, int id, const char* value) {
    X509V3_CTX context;
    // The certificate is passed as both issuer and subject. The "hash" key identifier is computed
    // from the subject's public key, so the key has to be set before this runs.
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
    if (extension == nullptr) return false;
    const bool added = X509_add_ext(certificate, extension, -1) == 1;
    // X509_add_ext stores a copy, so the extension is freed here whether or not it was added.
    X509_EXTENSION_free(extension);
    return added;
}

bool SetRandomSerial(X509* certificate) {
    BIGNUM* serial = BN_new();
    // At most 63 random bits keep the serial a positive number that fits in eight bytes. The
    // conversion writes straight into the certificate's own serial field.
    bool ok = serial != nullptr && BN_rand(serial, 63, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1 &&
              BN_to_ASN1_INTEGER(serial, X509_get_serialNumber(certificate)) != nullptr;
    BN_free(serial);
    return ok;
}

}  // namespace

bool SelfSignedCertificate::Make(std::string& error) {
    key_.reset(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    if (!key_) {
        error = OpenSslError("key generation");
        return false;
    }
    certificate_.reset(X509_new());
    X509* cert = certificate_.get();
    // Version numbers count from zero: 2 means X.509 v3, the version that allows the extensions
    // added below.
    if (cert == nullptr || X509_set_version(cert, 2) != 1 || !SetRandomSerial(cert) ||
        X509_gmtime_adj(X509_getm_notBefore(cert), 0) == nullptr ||
        X509_gmtime_adj(X509_getm_notAfter(cert), kValiditySeconds) == nullptr ||
        X509_set_pubkey(cert, key_.get()) != 1) {
        error = OpenSslError("certificate set-up");
        return false;
    }
    X509_NAME* name = X509_get_subject_name(cert);
    if (X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                                   0) != 1 ||
        X509_set_issuer_name(cert, name) != 1) {
        error = OpenSslError("certificate name");
        return false;
    }
    // A trust anchor for the client and the server's own certificate at once.
    if (!AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE") ||
        !AddExtension(cert, NID_key_usage, "critical,digitalSignature,keyCertSign") ||
        !AddExtension(cert, NID_ext_key_usage, "serverAuth") ||
        !AddExtension(cert, NID_subject_key_identifier, "hash") ||
        !AddExtension(cert, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1")) {
        error = OpenSslError("certificate extensions");
        return false;
    }
    // The signature covers every field set above, so a change made after this point would
    // invalidate it.
    if (X509_sign(cert, key_.get(), EVP_sha256()) == 0) {
        error = OpenSslError("signing");
        return false;
    }

    BIO* memory = BIO_new(BIO_s_mem());
    if (memory == nullptr || PEM_write_bio_X509(memory, cert) != 1) {
        BIO_free(memory);
        error = OpenSslError("PEM encoding");
        return false;
    }
    char* data = nullptr;
    const long size = BIO_get_mem_data(memory, &data);
    // The buffer belongs to the BIO, so the text is copied out before the BIO is freed.
    pem_.assign(data, std::size_t(size));
    BIO_free(memory);
    return true;
}

bool SelfSignedCertificate::WritePem(const std::filesystem::path& path, std::string& error) const {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << pem_;
    // Closing first flushes the buffer, so a failed open and a late write error both show in the
    // check below.
    file.close();
    if (!file) {
        error = "cannot write the certificate to " + path.string();
        return false;
    }
    return true;
}

}  // namespace services
