#pragma once

// The program's cryptography: random bytes, SHA-256, AES-256 (GCM and CBC),
// scrypt and HMAC-SHA-256, done by OpenSSL's libcrypto in the cryptography
// module (CryptoModule.h), which the first call loads. When the module
// cannot be loaded every operation fails (false, an empty result or an
// object that is not valid) and ModuleFailure says why.

#include <QByteArray>
#include <QString>

#include "platform/CryptoModule.h"

namespace orma::crypto {

// Why the cryptography module cannot be used; empty when it can.
QString ModuleFailure();

// count bytes from the system's random source into out.
bool RandomBytes(unsigned char* out, int count);

// A SHA-256 digest taken piece by piece.
class Sha256
{
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    bool IsValid() const { return m_context != nullptr; }
    bool Add(const char* bytes, qint64 count);
    // The 32 bytes of the digest; empty on failure.
    QByteArray Result();

private:
    const cryptomodule::Operations* m_operations;
    void* m_context = nullptr;
};

// One message through a cipher, keyed at its making (see
// cryptomodule::Operations::cipherNew).
class CipherRun
{
public:
    CipherRun(cryptomodule::Cipher cipher, bool encrypt, const unsigned char* key, const unsigned char* iv,
              int ivLength, bool padding = true);
    ~CipherRun();
    CipherRun(const CipherRun&) = delete;
    CipherRun& operator=(const CipherRun&) = delete;

    bool IsValid() const { return m_context != nullptr; }
    // GCM's associated data, before the message.
    bool AddAssociated(const unsigned char* bytes, int count);
    bool Update(unsigned char* out, int* outLength, const unsigned char* in, int inLength);
    bool Final(unsigned char* out, int* outLength);
    bool GetTag(unsigned char* tag, int length);
    bool SetTag(const unsigned char* tag, int length);

private:
    const cryptomodule::Operations* m_operations;
    void* m_context = nullptr;
};

// The scrypt key of keyLength bytes; empty on failure.
QByteArray Scrypt(const QByteArray& password, const QByteArray& salt, quint64 n, quint64 r, quint64 p,
                  quint64 maxMemory, int keyLength);
// The 32 bytes of HMAC-SHA-256 of data under key; empty on failure.
QByteArray HmacSha256(const QByteArray& key, const QByteArray& data);

} // namespace orma::crypto
