/*
 * Checks the encryption of short texts into records of two Base64 strings, an IV and a cipher
 * text, and their decryption. The forms without a password share one passphrase, which
 * SetPassphrase replaces, so a record must be read under the passphrase it was written with.
 * Decryption reports failure only by an empty text, which looks the same as an encrypted empty
 * text. Where a result depends on how garbage decrypts, the records are made with a fixed IV so
 * that the outcome is the same in every run.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "values/Base64.h"
#include "values/CipherContext.h"
#include "values/EncryptHelper.h"
#include "values/PassphraseSource.h"

namespace {

using Dravikon::AESEncryptedText;
using Dravikon::Base64Decode;
using Dravikon::Base64Encode;
using Dravikon::EncryptHelper;

constexpr std::string_view kPassword = "Tessel-test-phrase-21";

// Copies byte by byte, so zero bytes and multi-byte characters pass through unchanged.
std::vector<unsigned char> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// A record made with a chosen IV, so that a case does not depend on the random source.
AESEncryptedText EncryptWithIv(std::string_view plain, std::string_view password,
                               const std::vector<unsigned char>& iv) {
    Dravikon::CipherContext context;
    context.SetKey(Dravikon::ConvertToKeyBytes(password));
    // Encrypt writes through a bare pointer, so the buffer must already have room for the padding:
    // 5 bytes of text need 16, and 16 bytes need 32. The IV is passed without a length too and
    // must have 16 bytes.
    std::vector<unsigned char> cipher(Dravikon::EncryptedSize(plain.size()));
    auto bytes = Bytes(plain);
    context.Encrypt(iv.data(), bytes, cipher.data());
    return {Base64Encode(iv), Base64Encode(cipher)};
}

TEST(ValuesAESEncryptedTextTest, EmptyOnlyWhenBothTextsAreEmpty) {
    EXPECT_TRUE(AESEncryptedText{}.IsEmpty());
    // The extra parentheses are needed because the preprocessor would otherwise split the macro
    // argument at the comma inside the braces.
    EXPECT_TRUE((AESEncryptedText{"", ""}.IsEmpty()));
    // A record with only one of its texts is damaged, not empty. Readers depend on this to tell a
    // lost value from one never set.
    EXPECT_FALSE((AESEncryptedText{"x", ""}.IsEmpty()));
    EXPECT_FALSE((AESEncryptedText{"", "x"}.IsEmpty()));
}

TEST(ValuesEncryptHelperTest, RoundTripsAndSizesFollowThePadding) {
    const std::string texts[] = {"",
                                 "7",
                                 "123456789012345",   // 15 bytes: one block
                                 "1234567890123456",  // 16 bytes: a whole block of padding
                                 "12345678901234567",
                                 "Đà Lạt ☀ mùa đông",
                                 std::string(1000, 'z')};
    for (const auto& text : texts) {
        SCOPED_TRACE(text.substr(0, 20));
        for (bool withPassword : {false, true}) {
            AESEncryptedText record = withPassword ? EncryptHelper::Encrypt(text, kPassword)
                                                   : EncryptHelper::Encrypt(text);
            // 16 bytes are five groups of three and one byte over, so Base64 gives six groups of
            // four characters, the last padded with "==".
            EXPECT_EQ(record.IV.size(), 24u);
            EXPECT_TRUE(record.IV.ends_with("=="));
            auto cipher = Base64Decode(record.EncryptedText);
            ASSERT_TRUE(cipher.has_value());
            // Padding always adds 1 to 16 bytes: 15 bytes of text give 16, 16 give 32, and 1000
            // give 16 * (62 + 1) = 1008.
            EXPECT_EQ(cipher->size(), 16 * (text.size() / 16 + 1));
            EXPECT_EQ(withPassword ? EncryptHelper::Decrypt(record, kPassword)
                                   : EncryptHelper::Decrypt(record),
                      text);
        }
    }
    AESEncryptedText empty = EncryptHelper::Encrypt("");
    // An empty text still takes one whole block of padding, 16 bytes or 24 characters, so its
    // record is not empty.
    EXPECT_EQ(empty.EncryptedText.size(), 24u);
}

TEST(ValuesEncryptHelperTest, EveryEncryptionTakesAFreshIv) {
    std::set<std::string> ivs;
    std::set<std::string> ciphers;
    for (int i = 0; i < 200; ++i) {
        // The text and key stay the same, so only the IV can make the cipher texts differ.
        AESEncryptedText record = EncryptHelper::Encrypt("500");
        ivs.insert(record.IV);
        ciphers.insert(record.EncryptedText);
        ASSERT_EQ(EncryptHelper::Decrypt(record), "500");
    }
    EXPECT_EQ(ivs.size(), 200u);
    EXPECT_EQ(ciphers.size(), 200u);
}

TEST(ValuesEncryptHelperTest, RecordsDecryptInAnyOrder) {
    // Each record stands alone: nothing of one call's cipher state leaks into the next.
    std::vector<std::pair<std::string, AESEncryptedText>> records;
    for (int i = 0; i < 60; ++i) {
        // The lengths jump about between 0 and 52 bytes, so neighbouring records differ in block
        // count. For i = 8 the length is 56 % 53 = 3.
        std::string text(static_cast<std::size_t>(i * 7 % 53), static_cast<char>('a' + i % 26));
        // Every third record uses the explicit password, so the key changes between calls. The
        // reading loop must repeat the same rule to pick the right key.
        records.emplace_back(text, i % 3 == 0 ? EncryptHelper::Encrypt(text, kPassword)
                                              : EncryptHelper::Encrypt(text));
    }
    for (int i = 59; i >= 0; --i) {
        const auto& [text, record] = records[static_cast<std::size_t>(i)];
        EXPECT_EQ(
            i % 3 == 0 ? EncryptHelper::Decrypt(record, kPassword) : EncryptHelper::Decrypt(record),
            text);
        // A decryption with another key in between changes nothing for the next one. (Its
        // result is garbage; only rarely does the garbage happen to end in valid padding.)
        std::string wrong = EncryptHelper::Decrypt(record, "not the password");
        // A failed decryption gives the empty text, which would equal an empty original, so those
        // records are left out.
        if (!text.empty()) {
            EXPECT_NE(wrong, text);
        }
    }
}

TEST(ValuesEncryptHelperTest, ThreeArgumentFormTakesCipherTextThenIv) {
    // A fixed IV: with a random one, the swapped texts would decrypt to garbage that now and
    // then ends in valid padding.
    AESEncryptedText record = EncryptWithIv("order", kPassword, std::vector<unsigned char>(16, 9));
    // Both texts are strings, so the compiler cannot catch a swapped order. For this one-block
    // text each decodes to 16 bytes, and even the sizes look right when swapped.
    EXPECT_EQ(EncryptHelper::Decrypt(record.EncryptedText, record.IV, kPassword), "order");
    EXPECT_EQ(EncryptHelper::Decrypt(record.IV, record.EncryptedText, kPassword), "");
}

TEST(ValuesEncryptHelperTest, AnyFailureGivesTheEmptyText) {
    const std::vector<unsigned char> iv(16, 0x42);
    const AESEncryptedText good = EncryptWithIv("1234567", kPassword, iv);
    // Shows that the untouched record decrypts, so each failure below comes from the one thing
    // changed in its case.
    ASSERT_EQ(EncryptHelper::Decrypt(good, kPassword), "1234567");
    const std::string shortIv = Base64Encode(std::vector<unsigned char>(8, 1));
    // 19 bytes of text fill two blocks, 32 bytes, which are 44 characters of Base64.
    const std::string twoBlocks = EncryptWithIv("0123456789abcdefXYZ", kPassword, iv).EncryptedText;

    struct Case {
        const char* name;
        AESEncryptedText record;
        std::string_view password;
    };
    // Cutting at a multiple of four characters leaves valid Base64, so the length must be caught
    // later: 20 characters decode to 15 bytes and 24 to 18, neither a whole number of blocks. The
    // "*" replaces a character and keeps the length, while the line break adds one. The shorter
    // password differs from the right key only in its 21st byte.
    const Case cases[] = {
        {"both texts empty", {"", ""}, kPassword},
        {"no cipher text", {good.IV, ""}, kPassword},
        {"no IV", {"", good.EncryptedText}, kPassword},
        {"cipher text cut to 13 bytes", {good.IV, good.EncryptedText.substr(0, 20)}, kPassword},
        {"cipher text cut by one block", {good.IV, twoBlocks.substr(0, 24)}, kPassword},
        {"character outside Base64", {good.IV, "*" + good.EncryptedText.substr(1)}, kPassword},
        {"line break in Base64", {good.IV, good.EncryptedText + "\n"}, kPassword},
        {"IV of 8 bytes", {shortIv, good.EncryptedText}, kPassword},
        {"another password", good, "another-password-of-ours"},
        {"password one byte shorter", good, kPassword.substr(0, kPassword.size() - 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EncryptHelper::Decrypt(c.record, c.password), "");
    }
}

TEST(ValuesEncryptHelperTest, AnotherRecordsIvGarblesOnlyTheFirstBlock) {
    const std::string plain = "first-block-0123second-block-and-the-rest";
    AESEncryptedText a = EncryptWithIv(plain, kPassword, std::vector<unsigned char>(16, 1));
    AESEncryptedText b = EncryptWithIv("other", kPassword, std::vector<unsigned char>(16, 2));
    std::string mixed = EncryptHelper::Decrypt(a.EncryptedText, b.IV, kPassword);
    // The IV enters only the first block; each later block is chained to the cipher block before
    // it. The padding sits in the last block and stays valid, so a wrong IV is not reported as a
    // failure.
    EXPECT_TRUE(mixed.ends_with(plain.substr(16))) << mixed;
    // The two IVs differ by 1 xor 2 = 3 in each byte, so the first letter "f" comes out as "e".
    EXPECT_FALSE(mixed.starts_with(plain.substr(0, 16)));
}

TEST(ValuesEncryptHelperTest, MalformedUtf8BecomesReplacementCharacters) {
    // The literal is split because a hex escape takes in every hex digit that follows, and "abc"
    // would become part of "\xFF".
    AESEncryptedText record = EncryptHelper::Encrypt(
        "\xFF"
        "abc\xE2\x82",
        kPassword);
    // The stray byte becomes one U+FFFD, and the two bytes of an unfinished three-byte character
    // together become one more.
    EXPECT_EQ(EncryptHelper::Decrypt(record, kPassword),
              "\xEF\xBF\xBD"
              "abc\xEF\xBF\xBD");
}

TEST(ValuesEncryptHelperTest, KeyIsThePasswordBytesCutOrZeroPaddedTo32) {
    struct Case {
        const char* name;
        std::string password;
        std::string key;
    };
    const std::string thirtyTwo = "0123456789abcdefghijklmnopqrstuv";
    // Keys are given as std::string with a length, so that zero bytes take part in the comparison.
    // In the last case 20 letters and six two-byte characters make exactly 32 bytes, and the
    // three-byte character after them is cut off.
    const Case cases[] = {
        {"21 bytes are zero-padded", std::string(kPassword),
         std::string(kPassword) + std::string(11, '\0')},
        {"32 bytes are the key", thirtyTwo, thirtyTwo},
        {"40 bytes are cut after the 32nd", thirtyTwo + "wxyz0123", thirtyTwo},
        {"empty is all zero", "", std::string(32, '\0')},
        {"UTF-8 bytes count, not characters", std::string(20, 'a') + "éééééé€",
         std::string(20, 'a') + "éééééé"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Dravikon::CipherKey key = Dravikon::ConvertToKeyBytes(c.password);
        EXPECT_EQ(std::string(key.begin(), key.end()), c.key);
    }
    // The fitting is what makes a long password and its first 32 bytes interchangeable.
    AESEncryptedText record = EncryptHelper::Encrypt("same key", thirtyTwo + "wxyz0123");
    EXPECT_EQ(EncryptHelper::Decrypt(record, thirtyTwo), "same key");
}

TEST(ValuesEncryptHelperTest, SetPassphraseChangesTheOneArgumentForms) {
    // The passphrase stays changed after this test. Other tests are unaffected as long as they
    // make the records they read.
    EncryptHelper::SetPassphrase("first passphrase for the test");
    AESEncryptedText first = EncryptHelper::Encrypt("kept");
    // The passphrase is turned into a key in the same way as an explicit password, so either form
    // can read the other's records.
    EXPECT_EQ(EncryptHelper::Decrypt(first, "first passphrase for the test"), "kept");
    EXPECT_EQ(EncryptHelper::Decrypt(first), "kept");

    EncryptHelper::SetPassphrase("second passphrase");
    AESEncryptedText second = EncryptHelper::Encrypt("new");
    EXPECT_EQ(EncryptHelper::Decrypt(second, "second passphrase"), "new");
    EXPECT_EQ(EncryptHelper::Decrypt(second), "new");
}

TEST(ValuesPassphraseSourceTest, EnvironmentValueElseRandomBytesPerCall) {
    EXPECT_EQ(Dravikon::DefaultPassphrase("from the environment"), "from the environment");
    std::string a = Dravikon::DefaultPassphrase(nullptr);
    // An empty value counts as unset, like a null pointer.
    std::string b = Dravikon::DefaultPassphrase("");
    EXPECT_EQ(a.size(), 32u);
    EXPECT_EQ(b.size(), 32u);
    // Each call draws new bytes, so a caller must keep the result: a second call would give a
    // passphrase that cannot read the first one's records.
    EXPECT_NE(a, b);
}

TEST(ValuesEncryptHelperTest, ThreadsDoNotShareCipherState) {
    std::vector<std::thread> threads;
    // One counter per thread, and the vector is not resized while they run, so the threads write
    // to separate elements and need no lock.
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t) {
        // t is copied because the loop changes it while the threads run.
        threads.emplace_back([t, &failures] {
            std::string password = "thread password " + std::to_string(t);
            for (int i = 0; i < 300; ++i) {
                // Texts differ between threads, for example 100005 and 200005, so a result that
                // crossed over from another thread would be counted.
                std::string text = std::to_string(t * 100000 + i);
                if (EncryptHelper::Decrypt(EncryptHelper::Encrypt(text)) != text) ++failures[t];
                if (EncryptHelper::Decrypt(EncryptHelper::Encrypt(text, password), password) !=
                    text) {
                    ++failures[t];
                }
            }
        });
    }
    // All threads must be joined before the counters are read; destroying a thread that is still
    // joinable would also end the program.
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}

}  // namespace
