/*
 * Encrypts, decrypts and digests passwords. Encryption sets random padding before the password and
 * its length behind it, salts and encrypts the block and encodes it as Base64; decryption goes the
 * same way back and uses the length to find the password. Most steps run inside wrappers that
 * trace a failure and then let the exception go on to the caller. The trial at the end runs the
 * same primitives on random data.
 */
#include "crypt/zqencrypt.h"

#include <new>

#include "crypt/cipher.h"
#include "crypt/key_settings.h"
#include "crypt/random.h"
#include "crypt/trace.h"
#include "util/base64.h"
#include "util/exception.h"

namespace zqxml {
namespace {

// Padding and password together fill this size, so with the length field each block has 40 bytes
// and its size does not tell how long the password is. An empty password gets 36 random bytes, one
// of 30 gets 6.
constexpr size_t kPaddedPasswordSize = 36;
constexpr size_t kLengthFieldSize = 4;
constexpr size_t kDigestSaltSize = 5;
constexpr size_t kTrialKeySize = 16;  // A DES key and its IV, as key blocks begin.

// Runs a step, and tells `report` the message number if it fails.
auto ReportingFailure(auto step, auto report) {
  try {
    // Exceptions of other types pass through without a report.
    return step();
  } catch (const ZQXMLException& failure) {
    report(static_cast<int>(failure.Code()));
    throw;
  } catch (const std::bad_alloc&) {
    report(ZQ_MSG_NO_MEMORY);
    throw;
  }
}

// Nested steps each write their own failure line, innermost first: empty key data given to
// EncryptCharPasswordEx traces EncryptPasswordEx, then EncryptCharPasswordEx, then the password
// line.
auto Traced(const char* name, auto step) {
  CryptoTrace(kTraceEntry, "%s\n", name);
  return ReportingFailure(step, [name](int code) { CryptoTrace(kTraceFailure, "-->%s Failed:(%d)\n", name, code); });
}

CryptBuffer CRYPTLIB_SaltBuffer(ByteView data, CryptBuffer (*saltStep)(ByteView)) {
  return Traced("CRYPTLIB_SaltBuffer", [&] { return saltStep(data); });
}

// Encrypts a block of random padding, the data and the data's length, lowest byte first.
CryptBuffer CRYPTLIB_EncryptBuffer(const CryptKeyInfo& key, ByteView data, size_t padLength) {
  return Traced("CRYPTLIB_EncryptBuffer", [&] {
    CryptBuffer block = GenRandomBytes(padLength);
    AppendBytes(block, data);
    // For the password "abc" the block is 33 random bytes, the 3 letters and 03 00 00 00.
    for (size_t i = 0; i < kLengthFieldSize; ++i) block.push_back(static_cast<uint8_t>(data.size() >> (8 * i)));
    return EncryptData(key, CRYPTLIB_SaltBuffer(block, SaltEncrypt));
  });
}

CryptBuffer CRYPTLIB_DecryptBuffer(const CryptKeyInfo& key, ByteView encrypted) {
  const CryptBuffer block =
      Traced("CRYPTLIB_DecryptBuffer", [&] { return CRYPTLIB_SaltBuffer(DecryptData(key, encrypted), SaltDecrypt); });

  uint64_t length = 0;
  // A block too short for the field leaves the length at 0; needed is then 4, which the check
  // below refuses.
  if (block.size() >= kLengthFieldSize) {
    const ByteView field = ByteView(block).last(kLengthFieldSize);
    for (size_t i = 0; i < kLengthFieldSize; ++i) length |= uint64_t{field[i]} << (8 * i);
  }
  // The sum has 64 bits so that it cannot wrap: a length of 4294967295 gives 4294967299 and is
  // refused.
  const uint64_t needed = length + kLengthFieldSize;
  if (needed > block.size()) {
    CryptoTrace(kTraceFailure, "-->CRYPTLIB_DecryptBuffer Failed:(%d) bufSize (%lu) > unsaltedBufitem (%zu)\n",
                ZQ_MSG_CRYPT_BAD_LENGTH, static_cast<unsigned long>(needed), block.size());
    throw ZQXMLException(Message::CryptBadLength);
  }
  // In a block of 40 bytes with length 3, this takes the last 7 bytes and of those the first 3.
  // The padding is not looked at.
  const ByteView data = ByteView(block).last(needed).first(length);
  return {data.begin(), data.end()};
}

std::string EncryptPasswordEx(ByteView keyData, ByteView password) {
  return Traced("EncryptPasswordEx", [&] {
    if (keyData.empty()) throw ZQXMLException(Message::CryptMissingInput);
    // Must come before the subtraction below, which is unsigned and would wrap for a password
    // longer than 36 bytes.
    if (password.size() > kMaxPasswordLength) throw ZQXMLException(Message::CryptBadLength);
    return Base64Encode(CRYPTLIB_EncryptBuffer({keyData}, password, kPaddedPasswordSize - password.size()));
  });
}

// The salt, followed by the digest of the salt and the padded password.
CryptBuffer SaltedPasswordDigest(std::string_view password) {
  const std::optional<uint8_t>& padByte = GetKeySettings().padByte;
  if (!padByte) throw ZQXMLException(Message::CryptMissingInput);

  CryptBuffer result = GenRandomBytes(kDigestSaltSize);
  // The salt leads both the result and the digest's input, so whoever checks a password can read
  // it from the result and repeat the digest.
  CryptBuffer input = result;
  AppendBytes(input, AsBytes(password.substr(0, kMaxPasswordLength)));
  input.resize(kDigestSaltSize + kMaxPasswordLength, *padByte);
  // 5 bytes of salt and the 16 of MD5 make 21, which Base64 turns into 28 characters.
  AppendBytes(result, Md5Digest(input));
  return result;
}

// Runs a step of the trial; any failure of it but a lack of memory is one of OpenSSL.
template <class Step>
auto Trial(std::string_view failure, Step step) {
  try {
    return step();
  } catch (const ZQXMLException&) {
    throw ZQXMLException(Message::EncryptionFailed, failure);
  }
}

// Both directions write this line.
void TracePasswordFailure() { CryptoTrace(kTracePassword, "Decrypt Password:[FAILED]\n"); }

}  // namespace

std::string EncryptCharPasswordEx(std::string_view password, ByteView keyData) {
  return ReportingFailure(
      [&] { return Traced("EncryptCharPasswordEx", [&] { return EncryptPasswordEx(keyData, AsBytes(password)); }); },
      [](int /*code*/) { TracePasswordFailure(); });
}

CryptBuffer DecryptPasswordEx(ByteView keyData, std::string_view text) {
  CryptoTrace(kTraceEntry, "DecryptPasswordEx\n");
  // Checked before the empty text, so a missing key is an error even when there is nothing to
  // decrypt.
  if (keyData.empty()) {
    CryptoTrace(kTraceFailure, "-->DecryptPasswordEx Failed:(%d) item:[encryptKeyData]\n", ZQ_MSG_CRYPT_MISSING_INPUT);
    CryptoTrace(kTracePassword, "DecryptPasswordEx() NULL input\n");
    throw ZQXMLException(Message::CryptMissingInput);
  }
  if (text.empty()) return {};

  return ReportingFailure([&] { return CRYPTLIB_DecryptBuffer({keyData}, Base64Decode(text).View()); },
                          [](int code) {
                            CryptoTrace(kTraceFailure, "-->DecryptPasswordEx Failed:(%d)\n", code);
                            CryptoTrace(kTracePassword, "DecryptPasswordEx() failed Error:%d\n", code);
                            TracePasswordFailure();
                          });
}

std::string HashPassword(std::string_view password) {
  CryptoTrace(kTraceEntry, "HashPassword\n");
  return Base64Encode(SaltedPasswordDigest(password));
}

void TryPasswordCrypto() {
  const SilentTrace silent;  // The trace is the callers': it opens on their first call and shows only their calls.
  const CryptBuffer keyData = Trial("OpenSSL draws no random bytes", [] { return GenRandomBytes(kTrialKeySize); });
  const CryptBuffer value = Trial("OpenSSL draws no random bytes", [] { return GenRandomBytes(kMaxPasswordLength); });
  const CryptKeyInfo key = {keyData};
  const CryptBuffer encrypted = Trial("OpenSSL cannot encrypt", [&] { return EncryptData(key, value); });
  const CryptBuffer decrypted = Trial("OpenSSL cannot decrypt", [&] { return DecryptData(key, encrypted); });
  // The digest itself is dropped; the step only shows whether this OpenSSL set-up still offers
  // MD5.
  Trial("OpenSSL cannot digest", [&] { return Md5Digest(value); });
  // Catches a cipher that reports success on both ways but does not give the value back.
  if (decrypted != value) throw ZQXMLException(Message::EncryptionFailed, "OpenSSL decrypts another value");
}

}  // namespace zqxml
