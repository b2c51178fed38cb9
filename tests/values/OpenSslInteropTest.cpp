// Our cipher against the real `openssl enc` command: same key fitting, same CBC and padding,
// same Base64, in both directions.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "values/Base64.h"
#include "values/CipherContext.h"
#include "values/EncryptHelper.h"

// posix_spawnp takes the environment as an argument; passing this one lets openssl inherit the
// test's own.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Dravikon::EncryptHelper;

// Writes the high half of a byte first and always two digits, so 0x07 becomes "07". Dropping a
// leading zero would shift the rest of the key or IV that openssl reads.
std::string Hex(const unsigned char* bytes, std::size_t size) {
    static const char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (std::size_t i = 0; i < size; ++i) {
        hex += kDigits[bytes[i] >> 4];
        hex += kDigits[bytes[i] & 15];
    }
    return hex;
}

// The fitted key goes to openssl as raw hex through -K, which makes it use those bytes directly
// instead of deriving a key from a password.
std::string KeyHex(std::string_view passphrase) {
    Dravikon::CipherKey key = Dravikon::ConvertToKeyBytes(passphrase);
    return Hex(key.data(), key.size());
}

class ValuesOpenSslInteropTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so it needs a writable buffer; the real
        // directory name is in `pattern` only after the call.
        std::string pattern = (fs::temp_directory_path() / "tessel-values-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs openssl with the given arguments, without a shell; returns its exit code.
    int RunOpenSsl(std::vector<std::string> args) {
        // By convention the first argument is the program's name. It has to go in before the
        // pointers are gathered, because inserting moves the strings and would leave earlier
        // pointers stale.
        args.insert(args.begin(), "openssl");
        std::vector<char*> argv;
        for (auto& arg : args)
            argv.push_back(arg.data());
        // posix_spawnp finds the end of the list by this null pointer.
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (posix_spawnp(&pid, "openssl", nullptr, nullptr, argv.data(), environ) != 0) return -1;
        int status = 0;
        if (waitpid(pid, &status, 0) != pid) return -1;
        // A process ended by a signal has no exit code; -1 keeps it from passing for a successful
        // 0.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void Write(const std::string& name, const std::string& content) {
        // The temporary stream is closed at the end of this statement, so the whole content is in
        // the file before openssl opens it.
        std::ofstream(dir_ / name, std::ios::binary) << content;
    }

    std::string Read(const std::string& name) {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }

    std::string Path(const std::string& name) { return (dir_ / name).string(); }

    fs::path dir_;
};

// Contains multibyte UTF-8 characters, so a cipher that counted characters instead of bytes would
// cut the text short.
const std::string kPlain = "LE 1500, stamina 88/100 - Đà Lạt ☀ (three blocks and a bit)";

struct Passphrase {
    const char* name;
    std::string text;
};

// An AES-256 key has 32 bytes: the first passphrase is too short for it, the second fits exactly
// and the third has eight bytes too many.
const Passphrase kPassphrases[] = {
    {"21 characters", "Tessel-test-phrase-21"},
    {"exactly 32 bytes", "0123456789abcdefghijklmnopqrstuv"},
    {"40 bytes, cut", "0123456789abcdefghijklmnopqrstuvWXYZ0123"},
};

TEST_F(ValuesOpenSslInteropTest, OpenSslCipherTextDecryptsWithTheFittedKey) {
    // The test picks this IV itself and hands the same bytes to openssl as hex and to Decrypt as
    // Base64.
    const unsigned char iv[16] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                                  0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    for (const auto& passphrase : kPassphrases) {
        SCOPED_TRACE(passphrase.name);
        Write("plain.txt", kPlain);
        // -a -A: one line of Base64, so openssl's encoder meets our strict decoder.
        ASSERT_EQ(
            RunOpenSsl({"enc", "-aes-256-cbc", "-a", "-A", "-K", KeyHex(passphrase.text), "-iv",
                        Hex(iv, 16), "-in", Path("plain.txt"), "-out", Path("cipher.b64")}),
            0);
        std::string cipher = Read("cipher.b64");
        // Leaves just the Base64 characters for Decrypt, whether or not openssl ended its output
        // with a newline.
        while (!cipher.empty() && cipher.back() == '\n')
            cipher.pop_back();
        EXPECT_EQ(EncryptHelper::Decrypt(cipher, Dravikon::Base64Encode(iv), passphrase.text),
                  kPlain);
    }
}

TEST_F(ValuesOpenSslInteropTest, OurCipherTextDecryptsWithOpenSsl) {
    for (const auto& passphrase : kPassphrases) {
        SCOPED_TRACE(passphrase.name);
        Dravikon::AESEncryptedText record = EncryptHelper::Encrypt(kPlain, passphrase.text);
        // Here Encrypt supplies the IV, as Base64 in the record, while openssl wants hex. It must
        // be one AES block, 16 bytes, long.
        auto iv = Dravikon::Base64Decode(record.IV);
        ASSERT_TRUE(iv.has_value());
        ASSERT_EQ(iv->size(), 16u);
        Write("cipher.b64", record.EncryptedText + "\n");
        ASSERT_EQ(RunOpenSsl({"enc", "-d", "-aes-256-cbc", "-a", "-A", "-K",
                              KeyHex(passphrase.text), "-iv", Hex(iv->data(), iv->size()), "-in",
                              Path("cipher.b64"), "-out", Path("plain.txt")}),
                  0);
        EXPECT_EQ(Read("plain.txt"), kPlain);
    }
}

TEST_F(ValuesOpenSslInteropTest, EmptyTextIsOnePaddingBlockForBoth) {
    // The remaining fifteen bytes are zero, as C++ fills up a short initializer list.
    const unsigned char iv[16] = {7};
    Write("empty.txt", "");
    ASSERT_EQ(RunOpenSsl({"enc", "-aes-256-cbc", "-K", KeyHex("k"), "-iv", Hex(iv, 16), "-in",
                          Path("empty.txt"), "-out", Path("theirs.bin")}),
              0);
    // Padding adds from one to sixteen bytes and is never left out, so a text of length 0 gets a
    // full block of sixteen.
    EXPECT_EQ(Read("theirs.bin").size(), 16u);

    // openssl exits with an error on bad padding, so a clean exit proves the block is right.
    Dravikon::AESEncryptedText ours = EncryptHelper::Encrypt("", "k");
    auto ourIv = Dravikon::Base64Decode(ours.IV);
    ASSERT_TRUE(ourIv.has_value());
    Write("ours.b64", ours.EncryptedText + "\n");
    ASSERT_EQ(RunOpenSsl({"enc", "-d", "-aes-256-cbc", "-a", "-A", "-K", KeyHex("k"), "-iv",
                          Hex(ourIv->data(), ourIv->size()), "-in", Path("ours.b64"), "-out",
                          Path("back.txt")}),
              0);
    // Read also gives an empty text for a file that cannot be opened, so this check means
    // something only after the exit code was found to be 0.
    EXPECT_EQ(Read("back.txt"), "");
}

}  // namespace
