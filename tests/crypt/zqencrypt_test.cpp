#include "crypt/zqencrypt.h"

#include <cstdlib>
#include <string>

#include <gmock/gmock.h>
#include <openssl/err.h>

#include "crypt/cipher.h"
#include "crypt/key_settings.h"
#include "support/documents.h"
#include "support/failures.h"
#include "support/surroundings.h"
#include "util/base64.h"

namespace zqxml::test {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// The vectors in this file were made with "openssl enc -des-cbc" and "openssl dgst -md5" from the tests' key file.
constexpr std::string_view kOpenSesame =
    "wboyLVxYdaHbULemS5eeu3GZMViAHyxQzGQUA+qb5JN1HW7gqrtA1VCq5LWGN8JOreeXEvhOCESi+xdpUJ1Zjrmp9coWltIzTgsQH9RdoDO+"
    "yno/x87TVQ==";

ByteView Key() { return GetKeySettings().keyBlocks.password; }
std::string Decrypt(std::string_view text) { return std::string(AsText(DecryptPasswordEx(Key(), text))); }

TEST(Encryption, AgreesWithIndependentVectors) {
  EXPECT_EQ(Decrypt(kOpenSesame), "open sesame");
  EXPECT_EQ(Base64Encode(EncryptData({Key()}, AsBytes("Twenty bytes of data"))),
            "tQaZ3jyHchyk9AkwDYIh8JLMTusv380ohVzVbeH2e+sds6pyiWCGzJT01a2B0GFx");
  EXPECT_EQ(Base64Encode(Md5Digest(AsBytes("\1\2\3\4\5open sesame..................."))), "DTsvkopjaO8NwrWDBFdmig==");
}

TEST(Encryption, EveryLengthGivesAFreshTextThatDecrypts) {
  for (size_t length = 0; length <= kMaxPasswordLength; ++length) {
    const std::string password(length, '\xE9');
    const std::string text = EncryptCharPasswordEx(password, Key());
    EXPECT_EQ(text.size(), kEncryptedPasswordLength);
    EXPECT_NE(text, EncryptCharPasswordEx(password, Key()));
    EXPECT_EQ(Decrypt(text), password);
  }
  EXPECT_EQ(Decrypt(""), "");
}

TEST(Encryption, ADigestCoversItsSaltAndThirtyPaddedBytes) {
  const std::pair<std::string, std::string> kCases[] = {{"open sesame", "open sesame..................."},
                                                        {Repeat("0123456789", 4), Repeat("0123456789", 3)}};
  for (const auto& [password, field] : kCases) {
    const std::string text = HashPassword(password);
    const std::string salt(AsText(Base64Decode(text).View().first(5)));
    EXPECT_EQ(text, Base64Encode(AsBytes(salt + std::string(AsText(Md5Digest(AsBytes(salt + field)))))));
    EXPECT_NE(text, HashPassword(password));
  }
}

TEST(Encryption, RefusesDamagedDataAndLeavesTheHostsErrorQueueAlone) {
  ERR_raise(ERR_LIB_USER, 77);
  const DecodedBytes sound = Base64Decode(kOpenSesame);
  for (size_t i = 0; i < sound.size; ++i) {
    CryptBuffer damaged(sound.View().begin(), sound.View().end());
    damaged[i] ^= 0x10;
    EXPECT_EQ(ThrownNumber([&] { DecryptData({Key()}, damaged); }), 9004U) << "flipped " << i;
    EXPECT_EQ(ThrownNumber([&] { DecryptData({Key()}, sound.View().first(i)); }), 9004U) << "cut to " << i;
  }
  EXPECT_EQ(ERR_GET_REASON(ERR_get_error()), 77);
  EXPECT_EQ(ERR_get_error(), 0U);
}

TEST(Encryption, ReportsEachKindOfFailure) {
  const auto decryptSealed = [](ByteView salted) {
    return ThrownNumber([&] { Decrypt(Base64Encode(EncryptData({Key()}, salted))); });
  };
  EXPECT_EQ(decryptSealed(AsBytes("no key")), 9014U);
  EXPECT_EQ(decryptSealed(SaltEncrypt(AsBytes("abc"))), 9014U);
  EXPECT_EQ(decryptSealed(SaltEncrypt(AsBytes({"ab\3\0\0\0", 6}))), 9014U);
  EXPECT_EQ(decryptSealed(SaltEncrypt(AsBytes("ab\xFE\xFF\xFF\xFF"))), 9014U);

  // A MAC part that decrypts to 23 bytes: the first 24 bytes that 23 clear ones encrypt to.
  CryptBuffer longMac = EncryptData({Key()}, AsBytes("x"));
  longMac.resize(8);
  AppendBytes(longMac, ByteView(EncryptData({Key()}, CryptBuffer(23))).first(24));
  EXPECT_EQ(ThrownNumber([&] { DecryptData({Key()}, longMac); }), 9004U);

  EXPECT_EQ(ThrownNumber([] { Decrypt(Repeat("!", 120)); }), 9004U);
  EXPECT_EQ(ThrownNumber([] { DecryptPasswordEx(GetKeySettings().keyBlocks.secondPassword, kOpenSesame); }), 9004U);
  EXPECT_EQ(ThrownNumber([] { EncryptData({Key(), 2}, AsBytes("x")); }), 9007U);
  EXPECT_EQ(ThrownNumber([] { EncryptCharPasswordEx(Repeat("x", 31), Key()); }), 9014U);
  EXPECT_EQ(ThrownNumber([] { EncryptCharPasswordEx("x", Key().first(15)); }), 9014U);
}

// The trace opens on first use, so each test needs a process of its own.
std::string TraceOfAFailedDecryption(const char* level) {
  const TemporaryDirectory directory;
  const std::string path = directory / "trace.log";
  WriteFile(path, "earlier\n");
  setenv("ZQCRYPTOTRACE", path.c_str(), 1);
  setenv("ZQCRYPTOTRACELEVEL", level, 1);
  const std::string text = EncryptCharPasswordEx("open sesame", Key());
  Decrypt(text);
  HashPassword("open sesame");
  EXPECT_EQ(ThrownNumber([&] { Decrypt(text.substr(4)); }), 9004U);

  std::string trace = ReadFile(path);
  EXPECT_THAT(trace, Not(HasSubstr("sesame")));
  EXPECT_THAT(trace, Not(HasSubstr(text.substr(8, 16))));
  return trace;
}

TEST(EncryptionTrace, HoldsOnlyFailuresByDefault) {
  if (!InChildProcess({})) return;
  const std::string stamp = R"([A-Z][a-z]{2} [A-Z][a-z]{2} [0-9]{2} [0-9]{4} [0-9:]{8} \([0-9]+:[0-9]+\) )";
  EXPECT_THAT(TraceOfAFailedDecryption(""),
              testing::MatchesRegex("earlier\n" + stamp + "Trace file Opened TraceLevel\\(3\\)\n-{57}\n" + stamp +
                                    "DecryptData: macVerifierLocal <> macVerifierRemote\n" + stamp +
                                    "-->CRYPTLIB_DecryptBuffer Failed:\\(9004\\)\n" + stamp +
                                    "-->DecryptPasswordEx Failed:\\(9004\\)\n"));
}

TEST(EncryptionTrace, ShowsEveryStepButNoSecretAtTheHighestLevel) {
  if (!InChildProcess({})) return;
  EXPECT_THAT(TraceOfAFailedDecryption("960"),
              ContainsRegex("TraceLevel\\(979\\).* EncryptCharPasswordEx\n.* DynEvpEncrypt\n.*"
                            "vlen:24,ctlen:88,d-ctlen:64\n.* HashPassword\n.*Decrypt Password:\\[FAILED\\]\n"));
}

}  // namespace
}  // namespace zqxml::test
