/*
 * Exercises the services' local server as its clients meet it: the certificate it makes, what a
 * TLS client accepts, the status codes for bad requests, a port already in use, and which
 * addresses count as loopback. The certificate and address tests stand alone. The transport tests
 * share a running server, a client and a written certificate file through their fixture; one that
 * needs other settings restarts that server or starts a second one beside it.
 */
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include "ServicesFixture.h"
#include "services/Loopback.h"

namespace services {
namespace {

using testing::ServicesTest;
using testing::TempPath;

TEST(ServicesCertificate, IsSelfSignedForLocalhostForOneDay) {
    SelfSignedCertificate certificate;
    std::string error;
    ASSERT_TRUE(certificate.Make(error)) << error;

    // Read it back from the PEM, as the client will.
    BIO* memory = BIO_new_mem_buf(certificate.pem().data(), int(certificate.pem().size()));
    X509* cert = PEM_read_bio_X509(memory, nullptr, nullptr, nullptr);
    // The parsed certificate does not depend on the BIO, so this is freed before the assertion
    // below can leave the test.
    BIO_free(memory);
    ASSERT_NE(cert, nullptr);

    // Zero-filled, so a certificate without a common name compares as an empty string instead of
    // reading unset bytes.
    char commonName[64] = {};
    X509_NAME_get_text_by_NID(X509_get_subject_name(cert), NID_commonName, commonName,
                              sizeof commonName);
    EXPECT_STREQ(commonName, "localhost");
    EXPECT_EQ(X509_check_host(cert, "localhost", 0, 0, nullptr), 1);
    EXPECT_EQ(X509_check_ip_asc(cert, "127.0.0.1", 0), 1);
    EXPECT_EQ(X509_check_host(cert, "example.com", 0, 0, nullptr), 0);

    int days = 0, seconds = 0;
    // The difference comes split into whole days and left-over seconds; 1 day and 0 seconds sum to
    // 1 * 86400 + 0 = 86400.
    ASSERT_EQ(ASN1_TIME_diff(&days, &seconds, X509_get0_notBefore(cert), X509_get0_notAfter(cert)),
              1);
    EXPECT_EQ(days * 86400 + seconds, 86400);

    // The key is borrowed from the certificate: it is not freed here and must not be used after
    // X509_free.
    EVP_PKEY* publicKey = X509_get0_pubkey(cert);
    EXPECT_TRUE(EVP_PKEY_is_a(publicKey, "EC"));
    char curve[32] = {};
    size_t curveLength = 0;
    EVP_PKEY_get_group_name(publicKey, curve, sizeof curve, &curveLength);
    EXPECT_STREQ(curve, "prime256v1");
    // The signature verifies with the certificate's own key, which is what makes it self-signed.
    EXPECT_EQ(X509_verify(cert, publicKey), 1);
    X509_free(cert);

    // A second certificate has its own key.
    SelfSignedCertificate other;
    ASSERT_TRUE(other.Make(error)) << error;
    EXPECT_NE(other.pem(), certificate.pem());
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class ServicesTransport : public ServicesTest {};

TEST_F(ServicesTransport, HttpsVerifiesAgainstTheWrittenCertificateOnly) {
    // A search limited to position 0 is a prefix test, which leaves the port free to vary.
    EXPECT_EQ(server_->RootUrl().rfind("https://127.0.0.1:", 0), 0u);
    EXPECT_EQ(server_->ApiUrl(), server_->RootUrl() + "api/");
    EXPECT_EQ(Status(Get("farm-status", LoginDemo())), 0);

    // The system's trust store does not know the certificate: verification refuses the server.
    std::string root = server_->RootUrl();
    // Drops the trailing slash, since httplib::Client takes scheme, host and port without a path.
    root.pop_back();
    httplib::Client untrusting(root);
    untrusting.enable_server_certificate_verification(true);
    const auto refused = untrusting.Get("/api/farm-status");
    ASSERT_FALSE(refused);
    // The error kind matters: a server that was simply down would also give no result.
    EXPECT_EQ(refused.error(), httplib::Error::SSLServerVerification);

    // Nor does a certificate made by another start.
    Server other(TestOptions());
    ASSERT_TRUE(other.Start()) << other.error();
    httplib::Client wrongCa("https://127.0.0.1:" + std::to_string(other.port()));
    // The trusted file is the fixture server's certificate while the port is the other server's,
    // so the handshake meets a key the file does not vouch for.
    wrongCa.set_ca_cert_path(certificate_.string().c_str());
    wrongCa.enable_server_certificate_verification(true);
    const auto wrong = wrongCa.Get("/api/farm-status");
    ASSERT_FALSE(wrong);
    EXPECT_EQ(wrong.error(), httplib::Error::SSLServerVerification);
}

TEST_F(ServicesTransport, PlainHttpWhenAsked) {
    auto options = TestOptions();
    options.https = false;
    Restart(options);
    EXPECT_EQ(server_->RootUrl().rfind("http://127.0.0.1:", 0), 0u);
    // Without TLS there is no certificate, so the PEM is empty and writing it to a file reports
    // failure.
    EXPECT_TRUE(server_->CertificatePem().empty());
    std::string error;
    EXPECT_FALSE(server_->WriteCertificate(TempPath("none.pem"), error));
    EXPECT_EQ(Status(Get("farm-status", LoginDemo())), 0);
}

TEST_F(ServicesTransport, UnknownPathsAndVerbsAreHttpErrors) {
    const auto token = LoginDemo();
    const auto unknown = Get("no-such-endpoint", token);
    // A result is true once a response has arrived, whatever its status, so this guards the
    // dereference below.
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 404);
    // The endpoint exists under /api/; the same name at the root is not found.
    const auto outside = client_->Get("/farm-status");
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->status, 404);
    // A known path with the wrong verb gives 405, which tells it apart from an unknown path's 404.
    const auto wrongVerb = PostJson("farm-status", "{}", token);
    ASSERT_TRUE(wrongVerb);
    EXPECT_EQ(wrongVerb->status, 405);
}

TEST_F(ServicesTransport, PortTakenGivesAClearError) {
    auto options = TestOptions();
    // The fixture's server still holds this port, so the second one cannot bind it.
    options.port = server_->port();
    Server second(options);
    EXPECT_FALSE(second.Start());
    EXPECT_EQ(second.error(), "cannot listen on 127.0.0.1:" + std::to_string(server_->port()));
}

// The server binds loopback only: from any other address of this machine its port is closed.
TEST_F(ServicesTransport, ListensOnLoopbackOnly) {
    EXPECT_STREQ(Server::kBindAddress, "127.0.0.1");
    ifaddrs* interfaces = nullptr;
    ASSERT_EQ(getifaddrs(&interfaces), 0);
    std::optional<in_addr> outside;
    for (auto* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
        // getifaddrs may list an interface with no address at all, so the pointer is checked
        // before its family is read.
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET) continue;
        const auto address = reinterpret_cast<sockaddr_in*>(entry->ifa_addr)->sin_addr;
        if ((ntohl(address.s_addr) >> 24) != 127) {
            // Copied by value, because the list that holds it is freed before the address is used.
            outside = address;
            break;
        }
    }
    freeifaddrs(interfaces);
    if (!outside) GTEST_SKIP() << "this machine has no address besides loopback";

    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(std::uint16_t(server_->port()));
    target.sin_addr = *outside;
    const int connected = connect(fd, reinterpret_cast<sockaddr*>(&target), sizeof target);
    // Saved before close, which may overwrite errno.
    const int reason = errno;
    close(fd);
    EXPECT_NE(connected, 0);
    EXPECT_EQ(reason, ECONNREFUSED);
}

TEST(ServicesLoopback, OnlyThisMachinesAddressesCount) {
    struct Case {
        const char* address;
        bool loopback;
    };
    const Case cases[] = {
        {"127.0.0.1", true},        {"127.1.2.3", true},  {"::1", true},
        {"::ffff:127.0.0.1", true}, {"192.0.2.2", false}, {"10.0.0.1", false},
        {"::ffff:10.0.0.1", false}, {"fe80::1", false},   {"", false},
        {"localhost", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsLoopbackAddress(c.address), c.loopback) << c.address;
}

}  // namespace
}  // namespace services
