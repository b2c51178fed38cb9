#pragma once
// A self-signed certificate for localhost and 127.0.0.1, made at test time and written as PEM.
#include <filesystem>

namespace engine::test {

struct TestCertificate {
    std::filesystem::path certFile;
    std::filesystem::path keyFile;
};

// Writes cert.pem and key.pem (EC P-256, valid one day) into `folder`; throws on failure.
TestCertificate MakeTestCertificate(const std::filesystem::path& folder);

}  // namespace engine::test
